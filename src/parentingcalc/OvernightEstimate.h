#pragma once
// The overnight-count estimate: how many overnights a year a child spends with one parent, from
// that parent's school-year schedule, the way each vacation is shared and the overnights not
// covered by either. The estimator window hands over what its boxes and options hold and shows
// what comes back: the boxes as reading left them, then either the total or the one message
// that stopped the estimate, with the box to put the focus in.
//
// Plain C++: no Qt, no window, no case. The estimate reads nothing of the case and writes
// nothing into it.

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
enum class OvernightBox { None, SchoolWeeks, SchoolNights, XMassNights, BreakNights, SummerNights, OtherNights };

struct OvernightEstimate {
    // The boxes after reading: a weeks box that is not a number holds its usual count again, any
    // other box that is not a number is emptied. They stay so whether or not the estimate ends.
    OvernightEntries Boxes;
    // The overnights a year, when every entry passed.
    std::optional<double> Total;
    // Otherwise the message, shown under "Entry Error" with one OK button, its box, and whether
    // the window beeps before it (the check of the total does not).
    std::string Message;
    OvernightBox Focus = OvernightBox::None;
    bool Beep = false;
};

// The estimate of the entries, checked in the order the window has them. A negative entry is
// refused with the message of the check its box belongs to.
OvernightEstimate EstimateOvernights(const OvernightEntries& typed);

// The total as the window shows it ("###.0": 104.0, 126.5, .0).
std::string TotalNightsText(double total);
