#pragma once
// The overnight-count estimate: how many overnights a year a child spends with one parent, from
// that parent's school-year schedule, the way each vacation is shared and the overnights not
// covered by either. The estimator window hands over what its boxes and options hold and shows
// what comes back: either the total or the one message that stopped the estimate, with the box to
// put the focus in. Reading never changes a box.
//
// Plain C++: no Qt, no window, no case. The estimate reads nothing of the case and writes
// nothing into it.

#include "runtime/FigureText.h"

#include <optional>
#include <string>

// How a vacation's overnights are counted. Only the summer has the schedule with uninterrupted
// weeks.
enum class VacationShare {
    NotChosen,
    Continuation,      // the school-year schedule goes on
    ContinuationPlus,  // the schedule, less each parent's uninterrupted weeks (summer)
    Halves,            // split into halves: 7 nights a fortnight
    Other,             // the overnights typed into the vacation's box
};

// What every box of the estimator holds: digits with one point, thousands commas, a "$" in front
// as the boxes have always taken it, and a minus in front, so that a negative entry is refused
// with the message of its check rather than as a character.
inline constexpr runtime::FigureRules kOvernightFigureRules{.Negative = true, .Parentheses = false, .Point = true,
                                                            .Currency = true};

// The boxes' texts as typed, and the three choices.
struct OvernightEntries {
    std::string SchoolWeeks, SchoolNights;
    std::string XMassWeeks, XMassNights;
    std::string BreakWeeks, BreakNights;
    std::string SummerWeeks, SummerConWeeks, SummerNights;
    std::string OtherNights;
    VacationShare XMass = VacationShare::NotChosen;
    VacationShare Break = VacationShare::NotChosen;
    VacationShare Summer = VacationShare::NotChosen;
};

// The box a refusal puts the focus in; None leaves it where it is.
enum class OvernightBox {
    None,
    SchoolWeeks,
    SchoolNights,
    XMassWeeks,
    XMassNights,
    BreakWeeks,
    BreakNights,
    SummerWeeks,
    SummerConWeeks,
    SummerNights,
    OtherNights,
};

struct OvernightEstimate {
    // The overnights a year, when every entry passed.
    std::optional<double> Total;
    // Otherwise the message, shown under "Entry Error" with one OK button, its box, and whether
    // the window beeps before it (the check of the total does not).
    std::string Message;
    OvernightBox Focus = OvernightBox::None;
    bool Beep = false;
};

// The estimate of the entries, checked in the order the window has them. Each box is read whole
// (kOvernightFigureRules). An empty box counts 0, as 0 weeks in a weeks box; where an entry is
// needed its check asks for it. A box that holds no figure, or only the start of one (".", "-",
// "1,5"), is refused with the message of the check its box belongs to, the focus in that box, as
// is a negative entry.
OvernightEstimate EstimateOvernights(const OvernightEntries& typed);

// The total as the window shows it ("###.0": 104.0, 126.5, .0).
std::string TotalNightsText(double total);
