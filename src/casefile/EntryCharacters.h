#pragma once
// The characters a box whose text the case file holds takes, typed or pasted: only those the
// file's code page (Windows-1252) can hold, so that what the user sees is what is saved. A
// double quote becomes an apostrophe, since in the file it would end the text early; any other
// character the code page lacks is refused, and the user hears it: each refused character typed
// beeps, a paste or a drop that loses any beeps once. Every window of the case calls the first
// from its key handling and hands its boxes to the second.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Wait.h"
#include "runtime/Text1252.h"

#include <QList>
#include <QString>

namespace casefile {

// The character as the file holds it: an apostrophe for a double quote, 0 when refused.
inline char32_t CaseFileCharacter(char32_t c)
{
    if (c == '"')
        return '\'';
    return runtime::HasWin1252Byte(c) ? c : 0;
}

inline void KeepToCaseFileCharacters(int& KeyAscii)
{
    if (KeyAscii <= 0)
        return;
    KeyAscii = static_cast<int>(CaseFileCharacter(static_cast<char32_t>(KeyAscii)));
    if (KeyAscii == 0)
        platform::BeepRefusedCharacter();
}

inline void KeepToCaseFileCharacters(QString& text)
{
    QList<uint> kept;
    const QList<uint> given = text.toUcs4();
    for (uint c : given)
        if (const char32_t taken = CaseFileCharacter(c))
            kept.append(taken);
    if (kept.size() < given.size())
        platform::BeepRefusedCharacter();
    text = QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

// Text pasted or dropped into any box of the window keeps to the same characters.
inline void KeepPastedTextToCaseFileCharacters(platform::Form& window)
{
    for (platform::Control* c : window.Controls())
        if (auto* box = dynamic_cast<platform::TextBox*>(c))
            box->Inserting = [](QString& inserted) { KeepToCaseFileCharacters(inserted); };
}

} // namespace casefile
