#pragma once
// How the worksheet reads an amount typed into a box and the number patterns its boxes show.
// Plain C++, no Qt.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/FigureText.h"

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

// The largest amount a box may hold; beyond it a text is not a number, so that no infinity
// reaches the form.
inline constexpr double kAmountLimit = 1e30;

// The two kinds of entry box: an amount, and Worksheet B's overnights.
enum class EntryKind { Amount, Overnights };

// What an entry box takes, by the one figure rule (runtime/FigureText.h): an amount a "$", a
// minus or "(3000)" for a negative figure, and the "+" the import marks an amount received with
// ("+$ 500"); overnights digits, one point and commas only.
inline constexpr runtime::FigureRules kAmountRules{.Negative = true, .Parentheses = true, .Plus = true};
inline constexpr runtime::FigureRules kOvernightsRules{.Currency = false};
inline constexpr runtime::FigureRules EntryRules(EntryKind kind)
{
    return kind == EntryKind::Amount ? kAmountRules : kOvernightsRules;
}

// An entry box's text, read whole.
enum class EntryState {
    Figure,    // a whole figure within kAmountLimit
    Blank,     // nothing, blanks, or the placeholder "$" alone: counted 0
    NoFigure,  // anything else, a figure only begun ("-", "1,5", "(30") included: not counted
};
struct EntryReading {
    EntryState State = EntryState::NoFigure;
    double Value = 0.0;  // a figure's value, else 0
};
EntryReading ReadEntryText(std::string_view text, EntryKind kind);

// A box text as an amount: a whole figure by the amount rules, within kAmountLimit; nullopt for
// anything else.
std::optional<double> ReadAmountText(std::string_view text);

}  // namespace worksheetcalc
