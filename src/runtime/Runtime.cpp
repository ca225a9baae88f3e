/*
 * Reads numbers from text and turns doubles into whole numbers. Val and CDbl both cut the text at
 * its first code-0 character and scan it into a digit string, a count of digits before the point
 * and a decimal exponent. DecimalToDouble turns those three into a double through std::from_chars.
 * "&H"/"&O" digits go instead through RadixValue, which reads short numbers as signed 16- or
 * 32-bit patterns. Val is lenient: it skips blanks anywhere, stops at the first unusable character
 * and falls back to 0. CDbl is strict and gives nullopt for any leftover character. CInt and CLng
 * round halves to even through RoundHalfEven and then check their range; Int and Fix floor or
 * truncate.
 */
#include "runtime/Runtime.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {

namespace {

// Blanks that Val skips wherever they stand in a number.
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// White space allowed around a number in CDbl.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// -0.0 compares equal to 0.0, so both zeros come back as +0.0; without this Val("-0") or Fix(-0.5)
// would hand back a negative zero.
double NoNegativeZero(double x) { return x == 0.0 ? 0.0 : x; }

// Exponent digits are accumulated with std::min against this cap so a long run of them cannot
// overflow long long; the cap already lies far past the ±400 limits DecimalToDouble checks.
constexpr long long kExponentCap = 100000;

// A decimal number given as its digits (intCount of them before the point) times
// 10^exponent, converted with correct rounding. overflow is set when it is too large for a
// double (the result is then +-infinity); values too small become 0.
double DecimalToDouble(bool negative, std::string_view digits, long long intCount, long long exponent,
                       bool& overflow)
{
    overflow = false;
    // Leading zeros are dropped and intCount shrinks with them, and trailing zeros are cut; e.g.
    // "001.25e2" arrives as digits "00125", intCount 3, exponent 2, leaving "125" with intCount 1,
    // so lead = 2, e10 = 0 and from_chars reads "125e0" = 125.
    size_t first = digits.find_first_not_of('0');
    // All zeros (or no digits) give +0.0 whatever the sign.
    if (first == std::string_view::npos) return 0.0;
    digits.remove_prefix(first);
    intCount -= static_cast<long long>(first);
    size_t last = digits.find_last_not_of('0');
    digits = digits.substr(0, last + 1);
    // Decimal exponent of the leading digit.
    long long lead = intCount - 1 + exponent;
    // Doubles end near 1.8e308, so a leading exponent above 400 is certainly too large and below
    // -400 certainly rounds to 0; the range between is left to from_chars.
    if (lead > 400) {
        overflow = true;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (lead < -400) return 0.0;
    if (digits.size() > 800) digits = digits.substr(0, 800);  // far beyond a double's precision
    // e10 uses the digit count after truncation, so the leading digit keeps its place even when
    // digits were cut.
    long long e10 = lead - static_cast<long long>(digits.size()) + 1;
    std::string s(digits);
    s += 'e';
    s += std::to_string(e10);
    double value = 0.0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars reports both overflow and underflow as result_out_of_range and then leaves value
    // untouched, so the sign of lead decides between infinity and 0.
    if (res.ec == std::errc::result_out_of_range) {
        if (lead > 0) {
            overflow = true;
            value = std::numeric_limits<double>::infinity();
        } else {
            value = 0.0;
        }
    }
    return negative ? -value : value;
}

// The value of hexadecimal or octal digits read as the runtime does: short hexadecimal
// numbers are 16-bit or 32-bit patterns, so "&HFFFF" is -1 and "&H8000" is -32768.
double RadixValue(unsigned long long v, int significantDigits, int base)
{
    // Hexadecimal goes by the count of significant digits: up to four digits are a 16-bit pattern
    // ("&HFFFF" = 65535 becomes -1), five to eight a 32-bit one, more stay unsigned. Octal goes by
    // value instead: 0o177777 = 65535 becomes -1 and 0o100000 = 32768 becomes -32768.
    if (base == 16) {
        if (significantDigits <= 4) {
            if (v > 0x7FFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
        } else if (significantDigits <= 8) {
            if (v > 0x7FFFFFFF) return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
        }
        return static_cast<double>(v);
    }
    if (v <= 0xFFFF) {
        if (v > 0x7FFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    } else if (v <= 0xFFFFFFFFULL) {
        if (v > 0x7FFFFFFF) return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
    }
    return static_cast<double>(v);
}

// Val after "&": text[i] names the radix. Blanks between the digits are skipped.
double ValRadix(std::string_view text, size_t i)
{
    if (i >= text.size()) return 0.0;
    char r = text[i];
    int base = (r == 'H' || r == 'h') ? 16 : (r == 'O' || r == 'o') ? 8 : 0;
    if (base == 0) return 0.0;
    // 16 hexadecimal digits fill 64 bits and 21 octal digits 63 bits, so v cannot overflow;
    // significant digits past the limit are not read.
    const int maxDigits = base == 16 ? 16 : 21;
    unsigned long long v = 0;
    int count = 0;
    for (++i; i < text.size() && count < maxDigits; ++i) {
        char c = text[i];
        if (IsValBlank(c)) continue;
        int d = HexDigit(c);
        if (d < 0 || d >= base) break;
        // Leading zeros neither add to v nor count as digits, so "&H0000FFFF" still counts four
        // digits and reads as -1.
        if (d == 0 && count == 0) continue;  // leading zeros are not significant
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        ++count;
    }
    return RadixValue(v, count, base);
}

}  // namespace

std::string_view UntilNul(std::string_view text)
{
    size_t p = text.find('\0');
    return p == std::string_view::npos ? text : text.substr(0, p);
}

void TrimAtNul(std::string& text)
{
    size_t p = text.find('\0');
    if (p != std::string::npos) text.resize(p);
}

double Val(std::string_view text)
{
    text = UntilNul(text);
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && IsValBlank(text[i])) ++i;
    if (i >= n) return 0.0;
    // The radix prefix is taken only before any sign: "-&H10" stops at "&" with no digits and
    // gives 0.
    if (text[i] == '&') return ValRadix(text, i + 1);

    bool negative = false;
    if (text[i] == '-') {
        negative = true;
        ++i;
    } else if (text[i] == '+') {
        ++i;
    }

    std::string digits;
    long long intCount = 0;
    bool point = false;
    bool exponentFollows = false;
    for (; i < n; ++i) {
        char c = text[i];
        // Blanks inside the number are skipped, so "1 2.5" reads 12.5; a second point ends the
        // number ("1.2.3" gives 1.2).
        if (IsValBlank(c)) continue;
        if (IsDigit(c)) {
            digits += c;
            if (!point) ++intCount;
            continue;
        }
        if (c == '.') {
            if (point) break;
            point = true;
            continue;
        }
        // E or D starts an exponent even when no digits follow ("12E" gives 12). The explicit ++i
        // steps past the letter because the break skips the loop's own increment.
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
            exponentFollows = true;
            ++i;
        }
        break;
    }

    long long exponent = 0;
    if (exponentFollows) {
        bool signSeen = false, digitSeen = false, expNegative = false;
        for (; i < n; ++i) {
            char c = text[i];
            if (IsValBlank(c)) continue;
            if (IsDigit(c)) {
                digitSeen = true;
                exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
                continue;
            }
            // One sign is allowed, and only before any exponent digit: "1E+-2" stops at "-" with
            // exponent 0 and gives 1.
            if ((c == '+' || c == '-') && !signSeen && !digitSeen) {
                signSeen = true;
                expNegative = c == '-';
                continue;
            }
            break;
        }
        if (expNegative) exponent = -exponent;
    }

    // A sign, a point or an exponent with no mantissa digits ("-", ".", "E5") gives 0.
    if (digits.empty()) return 0.0;
    bool overflow = false;
    // Overflow is ignored here, so a huge number gives ±infinity.
    return NoNegativeZero(DecimalToDouble(negative, digits, intCount, exponent, overflow));
}

std::optional<double> CDbl(std::string_view text)
{
    text = UntilNul(text);
    const size_t n = text.size();
    size_t i = 0;
    // Past the end at() yields '\0', which no branch accepts, so every loop below stops at the end
    // without its own bounds check; the text holds no other '\0' after UntilNul.
    auto at = [&](size_t k) { return k < n ? text[k] : '\0'; };

    bool plus = false, minus = false, currency = false, parens = false, parensClosed = false;
    bool point = false;

    // Leading symbols: white space, one "+", one "-", one "$", one "(", in any order; a
    // point ends them. A thousands separator may not come before the first digit.
    for (;;) {
        char c = at(i);
        // A point ends the leading symbols and is consumed here, so ".5" reads 0.5 and the radix
        // prefix is no longer looked for.
        if (c == '.') {
            point = true;
            ++i;
            break;
        }
        if (IsSpace(c)) {
            while (IsSpace(at(i))) ++i;
            continue;
        }
        // A separator before any digit makes the text not a number (",5", "$,5").
        if (c == ',') return std::nullopt;
        if (c == '+' && !plus) { plus = true; ++i; continue; }
        // Each symbol is taken once; a repeat ends the scan and later fails the i != n test, so
        // "--5" is not a number.
        if (c == '-' && !minus) { minus = true; ++i; continue; }
        if (c == '$' && !currency) { currency = true; ++i; continue; }
        if (c == '(' && !parens) { parens = true; ++i; continue; }
        break;
    }

    int base = 10;
    if (!currency && !point && at(i) == '&') {
        char r = at(i + 1);
        if (r == 'H' || r == 'h') base = 16;
        else if (r == 'O' || r == 'o') base = 8;
        if (base != 10) i += 2;
    }

    bool haveDigit = false;
    std::string digits;
    long long intCount = 0;
    long long exponent = 0;
    unsigned long long radixValue = 0;
    int radixDigits = 0;

    if (base == 10) {
        bool exponentSeen = false;
        for (;;) {
            char c = at(i);
            if (IsDigit(c)) {
                haveDigit = true;
                digits += c;
                if (!point) ++intCount;
                ++i;
            } else if (c == ',' && !point && !exponentSeen) {
                ++i;
            } else if (c == '.' && !point && !exponentSeen) {
                point = true;
                ++i;
            } else if ((c == 'e' || c == 'E') && !exponentSeen && !currency) {
                ++i;
                bool expNegative = false;
                if (at(i) == '+' || at(i) == '-') {
                    expNegative = at(i) == '-';
                    ++i;
                }
                // Unlike Val, "1E" and "1E+" are refused.
                if (!IsDigit(at(i))) return std::nullopt;  // an exponent needs digits
                while (IsDigit(at(i))) {
                    exponent = std::min(exponent * 10 + (at(i) - '0'), kExponentCap);
                    ++i;
                }
                if (expNegative) exponent = -exponent;
                exponentSeen = true;
            } else {
                break;
            }
        }
    } else {
        for (;;) {
            int d = HexDigit(at(i));
            if (d < 0 || d >= base) break;
            haveDigit = true;
            if (d != 0 || radixDigits > 0) {
                // A 17th significant hexadecimal or 22nd octal digit makes the text not a number
                // rather than wrapping the value.
                if (++radixDigits > (base == 16 ? 16 : 21)) return std::nullopt;
                radixValue = radixValue * static_cast<unsigned>(base) + static_cast<unsigned>(d);
            }
            ++i;
        }
    }

    // Trailing symbols: separators, white space, a sign not given in front, the closing
    // parenthesis, a "$" not given in front.
    for (;;) {
        char c = at(i);
        // Separators are also accepted after the digits, even after a point ("1.5," reads 1.5),
        // but not after radix digits.
        if (c == ',' && base == 10) { ++i; continue; }
        if (IsSpace(c)) {
            while (IsSpace(at(i))) ++i;
            continue;
        }
        // A sign may trail when none led: "5-" reads -5, while "-5-" is refused.
        if (c == '+' && !plus) { plus = true; ++i; continue; }
        if (c == '-' && !minus) { minus = true; ++i; continue; }
        if (c == ')' && parens && !parensClosed) { parensClosed = true; ++i; continue; }
        if (c == '$' && !currency && base == 10) { currency = true; ++i; continue; }
        break;
    }

    // An opening parenthesis needs its closing one: "(5" is not a number.
    if (parens && !parensClosed) return std::nullopt;
    if (i != n) return std::nullopt;
    // Texts with symbols but no digit ("$", "()", ".") are refused here.
    if (!haveDigit) return std::nullopt;

    // A minus and parentheses together still mean negative: "(-5)" reads -5.
    const bool negative = minus || parens;
    // The sign is applied after the pattern reading, so "-&HFFFF" gives -(-1) = 1.
    if (base != 10) {
        double v = RadixValue(radixValue, radixDigits, base);
        return NoNegativeZero(negative ? -v : v);
    }
    bool overflow = false;
    double v = DecimalToDouble(negative, digits, intCount, exponent, overflow);
    // Only overflow is refused; a tiny value such as "1E-500" quietly becomes 0.
    if (overflow) return std::nullopt;
    return NoNegativeZero(v);
}

bool IsNumeric(std::string_view text) { return CDbl(text).has_value(); }

double RoundHalfEven(double x)
{
    // Infinities and NaN come back unchanged.
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double d = x - f;
    double r;
    // The fraction d against one half picks the neighbour; on an exact half fmod tells whether
    // floor is even: 2.5 gives 2, 3.5 gives 4, -2.5 has floor -3 (odd) and gives -2.
    if (d > 0.5) r = f + 1.0;
    else if (d < 0.5) r = f;
    else r = std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
    return NoNegativeZero(r);
}

std::optional<int16_t> CInt(double x)
{
    // Comparisons with NaN are false, so without this check NaN would pass the range test and
    // reach the cast.
    if (!std::isfinite(x)) return std::nullopt;
    double r = RoundHalfEven(x);
    // The range is checked after rounding: 32767.4 gives 32767, 32767.5 rounds to 32768 and fails,
    // while -32768.5 rounds to the even -32768 and passes.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int16_t> CInt(std::string_view text)
{
    // A text that is not a number and one that overflows both give nullopt.
    auto v = CDbl(text);
    if (!v) return std::nullopt;
    return CInt(*v);
}

std::optional<int32_t> CLng(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    double r = RoundHalfEven(x);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

// Int floors and Fix truncates, so Int(-2.5) = -3 and Fix(-2.5) = -2.
double Int(double x) { return NoNegativeZero(std::floor(x)); }
float Int(float x)
{
    float r = std::floor(x);
    // The float overloads drop the negative zero in float arithmetic instead of going through
    // NoNegativeZero.
    return r == 0.0f ? 0.0f : r;
}
double Fix(double x) { return NoNegativeZero(std::trunc(x)); }
float Fix(float x)
{
    float r = std::trunc(x);
    return r == 0.0f ? 0.0f : r;
}

}  // namespace runtime
