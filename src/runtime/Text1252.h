#pragma once
// Windows-1252 ("ANSI" code page of US Windows) to and from UTF-8. Case data files and the
// program's text documents are in Windows-1252; the program works in UTF-8. Plain C++.

#include <string>
#include <string_view>

namespace runtime {

// Every byte becomes its character; the five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so any byte string
// survives the round trip.
std::string Utf8FromWin1252(std::string_view bytes);

// True when 1252 has a byte for the character.
bool HasWin1252Byte(char32_t c);

// Every character that 1252 has becomes its byte; any other character, and any byte that
// is not valid UTF-8, becomes `replacement`.
std::string Win1252FromUtf8(std::string_view utf8, char replacement = '?');

}  // namespace runtime
