#pragma once
// A year of overnights split between the two parties, given by any one of four figures: the
// Claimant's nights, the Other party's nights, or either party's share of the year. The
// parenting-time window, the case window's shared panel and the what-if tool all take a typed
// figure through here: its range, and the other three that follow from it.
//
// Plain C++: no Qt, no window.

#include "runtime/FigureText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace parentingcalc {

inline constexpr float kNightsInYear = 365.0f;

enum class TimeFigure { ClaimNights, ClaimShare, PayerNights, PayerShare };
inline constexpr std::array<TimeFigure, 4> kTimeFigures = {TimeFigure::ClaimNights, TimeFigure::ClaimShare,
                                                           TimeFigure::PayerNights, TimeFigure::PayerShare};

inline bool IsNights(TimeFigure f) { return f == TimeFigure::ClaimNights || f == TimeFigure::PayerNights; }

// Nights 0 to 365, shares 0 to 1.
inline double RangeTop(TimeFigure f) { return IsNights(f) ? kNightsInYear : 1.0; }
inline bool InRange(TimeFigure f, double value) { return value >= 0 && value <= RangeTop(f); }

// What a box for one of the four figures holds: digits with one point, a "$" in front as these
// boxes have always taken it, and a minus in front, so that a negative figure is refused by its
// range with the box's message rather than as a character.
inline constexpr runtime::FigureRules kTimeFigureRules{.Negative = true, .Parentheses = false, .Point = true,
                                                       .Currency = true};

// The box's text read whole: its figure when it is one within the figure's range, else nullopt.
inline std::optional<double> TimeFigureValue(TimeFigure f, std::string_view text)
{
    const std::optional<double> value = runtime::FigureValue(text, kTimeFigureRules);
    if (!value || !InRange(f, *value))
        return std::nullopt;
    return value;
}

struct TimeSplit {
    float ClaimNights = 0, ClaimShare = 0, PayerNights = 0, PayerShare = 0;
};

// The four figures from the one given, in single precision as the windows keep them.
TimeSplit SplitFrom(TimeFigure given, float value);

// Whether the two parties' nights make up the year as the checks compare them: their sum, rounded
// to single precision, is exactly 365. The nights SplitFrom works out always do.
bool MakeUpTheYear(float claimNights, float payerNights);

// The other party's nights as the what-if tool works them out from the nights typed for one
// party (their figure as read, not yet in single precision): the figure nearest to the rest of the
// year, which is what the rest shown to two decimals reads back as whenever the typed nights have
// no more than two; where single precision cannot make up the year with it, SplitFrom's rest,
// which always can. So "243.333" typed shows "121.67" and is computed with 121.667.
float RestOfYear(double nights);

// The text the what-if tool shows for the rest of the year: two decimals, of a hair over 365 less
// the nights (365.00001).
std::string RestOfYearText(float nights);

} // namespace parentingcalc
