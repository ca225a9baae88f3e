#include "runtime/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Length of the UTF-8 character that starts with byte b (1 for a stray byte).
size_t Utf8Length(unsigned char b)
{
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsCurrencyChar(char c) { return c == ',' || c == '$' || c == '%' || c == ' '; }

}  // namespace

namespace runtime {

std::string RemoveChars(std::string_view Text, std::string_view Chars)
{
    std::string result(Text);
    // Whole characters of Chars, so a multi-byte character removes only itself.
    size_t i = 0;
    while (i < Chars.size()) {
        const size_t len = Utf8Length(static_cast<unsigned char>(Chars[i]));
        if (i + len > Chars.size()) break;  // a character cut short matches nothing
        const std::string_view ch = Chars.substr(i, len);
        i += len;
        std::string kept;
        kept.reserve(result.size());
        size_t pos = 0;
        for (;;) {
            size_t hit = result.find(ch, pos);
            if (hit == std::string::npos) {
                kept.append(result, pos, std::string::npos);
                break;
            }
            kept.append(result, pos, hit - pos);
            pos = hit + ch.size();
        }
        result = std::move(kept);
    }
    return result;
}

double RoundToWhole(double X)
{
    double R = std::floor(X + 0.5);
    if (X < 0) R = -1.0 * std::floor(0.5 + (-1.0 * X));
    return R + 0.0;  // no negative zero
}

double RoundToWhole(float X) { return RoundToWhole(static_cast<double>(X)); }

std::optional<double> RoundToWhole(std::optional<double> X)
{
    if (!X) return std::nullopt;
    return RoundToWhole(*X);
}

void RemoveCurrencyChars(std::string& EntryString)
{
    const size_t n = EntryString.size();
    auto end = std::remove_if(EntryString.begin(), EntryString.end(), IsCurrencyChar);
    EntryString.erase(end, EntryString.end());
    EntryString.resize(n, '\0');
}

}  // namespace runtime
