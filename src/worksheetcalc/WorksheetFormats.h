#pragma once
// How the worksheet reads an amount typed into a box and the number patterns its boxes show.
// Plain C++, no Qt.

#include <optional>
#include <string>
#include <string_view>

namespace worksheetcalc {

// Computed amounts: cents only when the setting "WSRounding" is exactly "ShowCents".
inline constexpr std::string_view kMoneyCentsPattern = "$ ###,###.#0";
inline constexpr std::string_view kMoneyWholePattern = "$ ###,##0";
std::string_view MoneyPattern(std::string_view wsRounding);

// Shares and time percentages (the value is a fraction: 0.4 shows as 40.00%).
inline constexpr std::string_view kSharePattern = "##.#0%";

// An entry box after it is read: whole dollars, a zero showing the placeholder "$" alone; an
// amount with cents keeps them, so that reading the box again gives the same amount.
inline constexpr std::string_view kEntryWholePattern = "$###,###";
inline constexpr std::string_view kEntryCentsPattern = "$###,##0.00";
// Worksheet B's overnights boxes after they are read.
inline constexpr std::string_view kOvernightsPattern = "###,###.#0";

// The largest amount a box may hold; beyond it, or not finite, a text is not a number, so that
// no infinity or NaN reaches the form.
inline constexpr double kAmountLimit = 1e30;

// A box text as an amount: every ",", "$", "%" and blank removed, then a number as the program
// reads one (sign, digits, point, exponent; the forms runtime::CDbl takes), finite and within
// kAmountLimit. nullopt for anything else.
std::optional<double> ReadAmountText(std::string_view text);

}  // namespace worksheetcalc
