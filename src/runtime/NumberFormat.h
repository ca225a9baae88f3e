#pragma once
// Numbers as text: picture patterns ("$###,##0", ".##0", "##.#0%"), the printed form of a
// number (leading blank, no zero before the point) and the plain text of a number.
// Plain C++ (no Qt).
//
// Precision: a float is taken at 7 significant digits and a double at 15 before anything
// else, so 100000.0078125f shows as 100000 and 2.675 rounds up to 2.68; a float of 10,000,000
// or more is a whole number and keeps all its digits under a pattern (12345678f shows as
// 12,345,678, while Str and CStr give 1.234568E+07).
//
// Patterns: "0" a digit always shown, "#" a digit shown only when significant, "," between
// digit places groups the whole part by thousands (commas right before the point or after
// the last whole digit place divide by 1000 each), "." the decimal point, always shown when
// the pattern has one, "%" multiplies by 100 and shows itself, "\x" and "text" in double
// quotes are literal, every other character is shown where it stands. The value is rounded
// to the pattern's last decimal place, halves away from zero; decimal places are shown up
// to the last "0" after the point and further only when significant. A whole part of 0 shows
// no digit under "#" (0.5 with ".###" is ".5", 0 with "###.0" is ".0"). Digits that do not
// fit the whole-part places all go to the leftmost one. A negative value gets "-" before the
// whole text, also before a literal sign of the pattern ("-$##,###,##0" gives "--$1,234" for
// -1234); a negative value that rounds to zero shows without the sign. Up to four sections
// separated by ";" give the pattern for positive, negative, zero and missing values; the
// negative section shows no automatic sign. An empty pattern gives CStr of the value.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

std::string Format(double value, std::string_view pattern);
std::string Format(float value, std::string_view pattern);
std::string FormatInteger(long long value, std::string_view pattern);
template <std::integral T>
std::string Format(T value, std::string_view pattern) { return FormatInteger(static_cast<long long>(value), pattern); }
// A missing value (Null): the fourth section of the pattern, else the empty text.
std::string Format(std::optional<double> value, std::string_view pattern);

// Str: the number's shortest decimal form (7 significant digits for a float, 15 for a
// double, exponent form "1E+07" / "1E-05" when needed), no zero before the point of a value
// between -1 and 1, a blank in front of a value of 0 or more and "-" in front of a negative
// one: Str(12.5) = " 12.5", Str(0.5) = " .5", Str(-0.25) = "-.25".
std::string Str(double value);
std::string Str(float value);
std::string StrInteger(long long value);
template <std::integral T>
std::string Str(T value) { return StrInteger(static_cast<long long>(value)); }

// A number printed by itself into a picture or onto a page: Str followed by one blank
// (" 12.5 ", " .5 ", "-3 ").
template <typename T>
std::string PrintedNumber(T value) { return Str(value) + " "; }

// CStr: the plain text of a number, as it goes into a box or is joined into a sentence:
// shortest decimal form with up to 7 (float) or 15 (double) significant digits, zero kept
// before the point, no blanks: "12", "7.5", "0.25", "-0.5", "1E+07".
std::string CStr(double value);
std::string CStr(float value);
std::string CStrInteger(long long value);
template <std::integral T>
std::string CStr(T value) { return CStrInteger(static_cast<long long>(value)); }

}  // namespace runtime
