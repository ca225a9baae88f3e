#pragma once
// A year of overnights split between the two parties, given by any one of four figures: the
// Claimant's nights, the Other party's nights, or either party's share of the year. The
// parenting-time window, the case window's shared panel and the what-if tool all take a typed
// figure through here: its range, and the other three that follow from it.
//
// Plain C++: no Qt, no window.

namespace parentingcalc {

inline constexpr float kNightsInYear = 365.0f;

enum class TimeFigure { ClaimNights, ClaimShare, PayerNights, PayerShare };

inline bool IsNights(TimeFigure f) { return f == TimeFigure::ClaimNights || f == TimeFigure::PayerNights; }

// Nights 0 to 365, shares 0 to 1.
inline double RangeTop(TimeFigure f) { return IsNights(f) ? kNightsInYear : 1.0; }
inline bool InRange(TimeFigure f, double value) { return value >= 0 && value <= RangeTop(f); }

struct TimeSplit {
    float ClaimNights = 0, ClaimShare = 0, PayerNights = 0, PayerShare = 0;
};

// The four figures from the one given, in single precision as the windows keep them.
TimeSplit SplitFrom(TimeFigure given, float value);

// The other party's nights as the what-if tool shows them: the rest of the year, a hair over so
// that the two-decimal texts of both boxes still add up to 365.
float RestOfYear(float nights);

} // namespace parentingcalc
