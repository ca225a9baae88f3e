#pragma once
// Small text and rounding helpers the whole program shares, the computations included. Plain
// C++: never Qt, never a window. The QString form of RemoveCurrencyChars is in
// shell/HelpersQt.h.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Text without any character of Chars (exact, case-sensitive), the characters of Chars
// removed one after another; an empty Chars gives Text unchanged. Used to turn a case name
// into a file name with Chars = "\\/:*?<>|".
std::string RemoveChars(std::string_view Text, std::string_view Chars);

// X rounded to a whole number, halves away from zero: Int(X + 0.5) for X >= 0,
// -Int(-X + 0.5) for X < 0 (2.5 -> 3, -2.5 -> -3, -2.4 -> -2). The result is a double
// whatever the argument's type, the sum X + 0.5 being formed in double.
double RoundToWhole(double X);
double RoundToWhole(float X);
template <std::integral T>
double RoundToWhole(T X) { return RoundToWhole(static_cast<double>(X)); }
// A missing value (Null) stays missing.
std::optional<double> RoundToWhole(std::optional<double> X);

// Cleans a typed amount in place: every ",", "$", "%" and blank is deleted, the remaining
// characters keep their order at the front and the text keeps its length, the freed places
// at its end holding characters of code 0 ("$1,234.50" -> "1234.50\0\0"). Number readers
// stop at the first code-0 character; a comparison with the empty text counts them.
void RemoveCurrencyChars(std::string& EntryString);

}  // namespace runtime
