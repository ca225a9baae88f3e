#pragma once
// The characters a box whose text the case file holds takes from the keyboard: only those the
// file's code page (Windows-1252) can hold, so that what the user sees is what is saved. A
// double quote becomes an apostrophe, since in the file it would end the text early; any other
// character the code page lacks is refused. Every window of the case calls this from its key
// handling.

#include "runtime/Text1252.h"

namespace casefile {

inline void KeepToCaseFileCharacters(int& KeyAscii)
{
    if (KeyAscii == '"')
        KeyAscii = '\'';
    else if (KeyAscii > 0 && !runtime::HasWin1252Byte(static_cast<char32_t>(KeyAscii)))
        KeyAscii = 0;
}

} // namespace casefile
