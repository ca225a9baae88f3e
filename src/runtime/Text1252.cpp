/*
 * Converts between Windows-1252 bytes and UTF-8 using one 32-entry table for the bytes 0x80 to
 * 0x9F; every other byte stands for the code point of the same value. Utf8FromWin1252 writes each
 * byte's character with AppendUtf8. Win1252FromUtf8 decodes with DecodeUtf8 and looks up
 * characters outside the two direct ranges in the same table. HasWin1252Byte applies the same
 * range tests and table lookup, so it tells in advance whether Win1252FromUtf8 will write a
 * replacement for a character.
 */
#include "runtime/Text1252.h"

#include <cstdint>

namespace runtime {

namespace {

// Characters of the bytes 0x80 to 0x9F; above them 1252 equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c)
{
    // The code point's range picks one to four bytes: 0xE9 is below 0x800 and becomes 0xC3 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at s[i]; advances i. Returns -1 for an invalid sequence
// (i then moves past its first byte).
long DecodeUtf8(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t c = 0;
    char32_t min = 0;
    // The lead byte fixes the length and the smallest code point that length may carry;
    // continuation bytes (0x80..0xBF) and bytes 0xF8 and up as leads are invalid.
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; min = 0x10000; }
    else { ++i; return -1; }
    // A sequence cut off by the end of the text is invalid.
    if (i + static_cast<size_t>(len) > s.size()) { ++i; return -1; }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        // On failure i moves past the lead byte only, so the bytes after it are decoded afresh and
        // one bad byte costs one replacement.
        if ((b & 0xC0) != 0x80) { ++i; return -1; }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms (C0 80 gives c = 0 below min 0x80), code points past 0x10FFFF and surrogates
    // are refused.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return -1; }
    i += static_cast<size_t>(len);
    return static_cast<long>(c);
}

}  // namespace

std::string Utf8FromWin1252(std::string_view bytes)
{
    std::string out;
    // The extra quarter allows for bytes from 0x80 up, which take two or three UTF-8 bytes; more
    // is handled by the string's own growth.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) AppendUtf8(out, kHigh[b - 0x80]);
        else AppendUtf8(out, b);
    }
    return out;
}

bool HasWin1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char32_t high : kHigh)
        if (high == c)
            return true;
    return false;
}

std::string Win1252FromUtf8(std::string_view utf8, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const long c = DecodeUtf8(utf8, i);
        if (c < 0) {
            out += replacement;
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
        } else {
            char byte = replacement;
            // A linear search of the 32 entries; a character absent from the table keeps the
            // replacement byte.
            for (int k = 0; k < 32; ++k) {
                if (kHigh[k] == static_cast<char32_t>(c)) {
                    byte = static_cast<char>(0x80 + k);
                    break;
                }
            }
            out += byte;
        }
    }
    return out;
}

}  // namespace runtime
