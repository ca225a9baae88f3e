#pragma once
// The language runtime the program's code leans on: reading numbers from typed text, the
// whole-number conversions with their rounding rules, texts padded with code-0 characters
// and today's date. Plain C++ (no Qt) so that the computations can use it too.
//
// Texts are UTF-8 std::string / std::string_view. A text may hold characters of code 0
// (amount cleaning pads with them): the number readers stop at the first one, while a
// comparison with the empty text counts them (IsEmptyText).

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// ---- texts padded with code-0 characters --------------------------------------------

// The text up to (not including) its first character of code 0; the whole text when it has none.
std::string_view UntilNul(std::string_view text);
// Cuts the text at its first character of code 0.
void TrimAtNul(std::string& text);
// Comparison with the empty text: characters of code 0 count, so "\0" is not empty.
inline bool IsEmptyText(std::string_view text) { return text.empty(); }

// ---- reading numbers from text --------------------------------------------------------

// The number at the start of the text: blanks, tabs, line feeds and carriage returns are
// skipped anywhere in it; an optional sign, digits with one point, an optional exponent
// (E or D, optional sign); "&H" / "&O" read hexadecimal / octal. Reading stops at the first
// character that cannot continue the number and at the first character of code 0. 0 when
// the text starts with no number. A number too large for a double gives +-infinity.
double Val(std::string_view text);
inline double Val(const char* text) { return Val(std::string_view(text)); }

// The whole text as a number, as the US-English conversion of text to number accepts it:
// surrounding white space, a leading or trailing sign, a leading or trailing "$",
// parentheses for a negative value, "," thousands separators (not before the first digit),
// one decimal point, an exponent with E, "&H" / "&O" prefixes. Empty, blank-only or
// sign-only texts, "." alone and anything with other characters are not numbers. The text
// ends at its first character of code 0. nullopt when the text is not a number (or too
// large for a double).
std::optional<double> CDbl(std::string_view text);
inline std::optional<double> CDbl(const char* text) { return CDbl(std::string_view(text)); }

// True when CDbl reads the text as a number.
bool IsNumeric(std::string_view text);
inline bool IsNumeric(const char* text) { return IsNumeric(std::string_view(text)); }

// ---- whole-number conversions ---------------------------------------------------------

// Round to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);

// 16-bit count: rounded with halves to even, nullopt when the result lies outside
// -32768..32767 or x is not finite (the caller decides what an overflow means).
std::optional<int16_t> CInt(double x);
// Text to a 16-bit count: CDbl of the text, then CInt; nullopt when not a number or overflow.
std::optional<int16_t> CInt(std::string_view text);
inline std::optional<int16_t> CInt(const char* text) { return CInt(std::string_view(text)); }
template <std::integral T>
std::optional<int16_t> CInt(T x) { return CInt(static_cast<double>(x)); }

// 32-bit whole number: halves to even, nullopt outside -2147483648..2147483647.
std::optional<int32_t> CLng(double x);
template <std::integral T>
std::optional<int32_t> CLng(T x) { return CLng(static_cast<double>(x)); }

// Int: the greatest whole number not above x. Fix: x with its fraction dropped (toward zero).
double Int(double x);
float Int(float x);
double Fix(double x);
float Fix(float x);
template <std::integral T> T Int(T x) { return x; }
template <std::integral T> T Fix(T x) { return x; }

// To single precision (nearest float).
inline float CSng(double x) { return static_cast<float>(x); }

// ---- today's date ---------------------------------------------------------------------

// Today's local date; tests may pin it with SetTodayForTesting.
std::chrono::year_month_day Today();
// Pins the date Today() returns (nullopt gives the clock back).
void SetTodayForTesting(std::optional<std::chrono::year_month_day> date);

// US short date "M/d/yyyy", no leading zeros on month and day: 3/5/2024, 12/12/2026.
std::string ShortDate(std::chrono::year_month_day date);
// Today's short date.
std::string ShortDate();

}  // namespace runtime
