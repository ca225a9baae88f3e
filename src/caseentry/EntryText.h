// How the case window reads its boxes: each text whole, by the one figure rule of
// runtime/FigureText.h, with the signs the box takes; a text that does not read whole so is no
// figure, never the number at its start. Reading never changes a box.
#pragma once

#include "platform/RuntimeQt.h"
#include "runtime/FigureText.h"
#include "shell/FigureEntry.h"
#include "shell/HelpersQt.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace entry {

// Amounts: "$1,500", "$ 5,000.00", " .00".
inline constexpr runtime::FigureRules kAmount{};
// Amounts that may fall below zero: the gross incomes, the last child support, the current alimony.
inline constexpr runtime::FigureRules kSignedAmount{.Negative = true};
// Counts, ages, years, scores, nights and fractions of the year: no "$", no minus; a point ("2.5"
// years of marriage).
inline constexpr runtime::FigureRules kPlain{.Currency = false};
// The day-care children: a negative count claims no credit, and is taken.
inline constexpr runtime::FigureRules kCareCount{.Negative = true, .Currency = false};

// The whole text's figure; nullopt for anything else, an empty box included.
inline std::optional<double> Figure(const QString& text, runtime::FigureRules rules)
{
    return figures::Value(text, rules);
}

// A count: the figure rounded to a whole number, a half to the even neighbour. nullopt when the
// text is no figure or the count does not fit 16 bits: such a count is refused, never wrapped.
inline std::optional<int16_t> Count(const QString& text)
{
    const std::optional<double> value = Figure(text, kPlain);
    return value ? runtime::CInt(*value) : std::nullopt;
}

// The old readers, for the windows that still read their boxes so: the numeric test of a whole
// text, the number at its start, a cleaned copy of a typed amount, and a count.

// The whole text reads as a number (a cleaned text ends at its first code-0 character).
inline bool ReadsAsNumber(const QString& text)
{
    return runtime::IsNumeric(text);
}

// The number at the start of the text; 0 when it starts with none.
inline double ValueOf(const QString& text)
{
    return runtime::Val(text);
}

// A copy of a typed amount with "$", ",", "%" and blanks taken out (same length, code-0 padded).
inline QString Cleaned(QString text)
{
    runtime::RemoveCurrencyChars(text);
    return text;
}

// A count: the text's value rounded to a whole number, a half to the even neighbour. nullopt
// when the count does not fit 16 bits: such a count is refused, never wrapped round.
inline std::optional<int16_t> CountOf(const QString& text)
{
    return runtime::CInt(runtime::Val(text));
}

} // namespace entry
