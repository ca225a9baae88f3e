/*
 * Works out a party's yearly overnights from the estimator's ten boxes, or refuses them. Every box
 * is first read into a Reading. The checks then run in a fixed order: the four week counts, school
 * nights, each vacation's option and nights, the uninterrupted weeks, the other nights and the
 * total. The first failure returns through Refuse with its message, the box to focus and whether
 * to beep, so a later box's fault shows only once the earlier ones pass. On success only Total is
 * set.
 */
#include "parentingcalc/OvernightEstimate.h"

#include "parentingcalc/NightsAndShares.h"
#include "runtime/NumberFormat.h"

#include <utility>

namespace {

constexpr double kYearWeeks = 52.0;
constexpr double kFortnightNights = 14.0;
constexpr double kWeekNights = 7.0;
constexpr double kYearNights = parentingcalc::kNightsInYear;

// One box read whole. Empty (or blanks only) counts 0; anything else that is no figure is refused
// by its box's check.
struct Reading {
    double value = 0.0;
    bool empty = false;
    // Set false only for text that is neither blank nor a whole figure; the value is then 0.
    bool figure = true;  // empty or a whole figure
};

// Only spaces and tabs count as blank; the empty string counts as well.
Reading Read(const std::string& box)
{
    const runtime::FigureReading r = runtime::ReadFigure(box, kOvernightFigureRules);
    if (r.State == runtime::FigureState::Whole)
        return {r.Value, false, true};
    if (box.find_first_not_of(" \t") == std::string::npos)
        return {0.0, true, true};
    return {0.0, false, false};
}

// Total keeps its default; only the message, focus and beep say what went wrong.
OvernightEstimate Refuse(const char* message, OvernightBox focus, bool beep = true)
{
    OvernightEstimate e;
    e.Message = message;
    e.Focus = focus;
    e.Beep = beep;
    return e;
}

constexpr const char* kWeeksMessage = "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The "
                                      "Number Of School, Break And Vacation Period Weeks.";
constexpr const char* kSchoolNightsMessage =
    "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.";
constexpr const char* kSchoolNightsLimitMessage =
    "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More Than 14 "
    "Days.";
constexpr const char* kXMassNightsMessage = "Please Enter The Number Of XMass Vacation Overnights.";
constexpr const char* kXMassOptionMessage = "Please Select Option For XMass Vacation Overnights.";
constexpr const char* kXMassLimitMessage =
    "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week.";
constexpr const char* kBreakNightsMessage = "Please Enter The Number Of School Break Overnights.";
constexpr const char* kBreakOptionMessage = "Please Select Option For School Break Overnights.";
constexpr const char* kBreakLimitMessage =
    "Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days Per Week.";
constexpr const char* kSummerNightsMessage = "Please Enter The Number Of Summer Vacation Overnights.";
constexpr const char* kSummerOptionMessage = "Please Select Option Of Summer Vacation Overnights.";
constexpr const char* kSummerLimitMessage =
    "Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 Days Per Week.";
constexpr const char* kUninterruptedMessage =
    "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be More "
    "Than 1/2 The Number Of Weeks In The Summer Vacation Period.";
constexpr const char* kOtherNightsMessage = "Please Enter The Number Of Other Possible Overnights.";
constexpr const char* kTotalMessage =
    "Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.";

} // namespace

OvernightEstimate EstimateOvernights(const OvernightEntries& typed)
{
    const OvernightEntries& b = typed;
    const Reading schoolWeeks = Read(b.SchoolWeeks);
    const Reading schoolNights = Read(b.SchoolNights);
    const Reading xmassWeeks = Read(b.XMassWeeks);
    const Reading xmassNights = Read(b.XMassNights);
    const Reading breakWeeks = Read(b.BreakWeeks);
    const Reading breakNights = Read(b.BreakNights);
    const Reading uninterrupted = Read(b.SummerConWeeks);
    const Reading summerWeeks = Read(b.SummerWeeks);
    const Reading summerNights = Read(b.SummerNights);
    const Reading otherNights = Read(b.OtherNights);

    const double SW = schoolWeeks.value, SN = schoolNights.value;
    const double XW = xmassWeeks.value, XN = xmassNights.value;
    const double BW = breakWeeks.value, BN = breakNights.value;
    const double UW = uninterrupted.value, VW = summerWeeks.value, VN = summerNights.value;
    const double ON = otherNights.value;

    const std::pair<const Reading*, OvernightBox> periods[] = {{&schoolWeeks, OvernightBox::SchoolWeeks},
                                                               {&xmassWeeks, OvernightBox::XMassWeeks},
                                                               {&breakWeeks, OvernightBox::BreakWeeks},
                                                               {&summerWeeks, OvernightBox::SummerWeeks}};
    // A week box that is no figure is focused itself; a blank one counts 0 and can still pass when
    // the others make 52.
    for (const auto& [weeks, box] : periods)
        if (!weeks->figure)
            return Refuse(kWeeksMessage, box);
    // A week count below 0 could balance another above its period to make 52.
    if (SW < 0 || XW < 0 || BW < 0 || VW < 0 || SW + XW + BW + VW != kYearWeeks)
        return Refuse(kWeeksMessage, OvernightBox::SchoolWeeks);

    if (schoolNights.empty || !schoolNights.figure || SN < 0)
        return Refuse(kSchoolNightsMessage, OvernightBox::SchoolNights);
    if (SN > kFortnightNights)
        return Refuse(kSchoolNightsLimitMessage, OvernightBox::SchoolNights);
    // With 37 weeks and 6 nights per fortnight, this gives 18.5 x 6 = 111.
    const double S = SW / 2 * SN;

    double X = 0;
    // The "Plus" option counts here as plain continuation; only the summer gives it uninterrupted
    // weeks. With Halves, 2 weeks give 7 nights.
    switch (typed.XMass) {
    case VacationShare::Continuation:
    case VacationShare::ContinuationPlus:
        X = XW / 2 * SN;
        break;
    case VacationShare::Halves:
        X = XW / 2 * kWeekNights;
        break;
    case VacationShare::Other:
        if (xmassNights.empty)
            return Refuse(kXMassNightsMessage, OvernightBox::XMassNights);
        X = XN;
        break;
    case VacationShare::NotChosen:
        return Refuse(kXMassOptionMessage, OvernightBox::None);
    }
    // The nights box is checked whatever option is chosen, so bad or excessive text there refuses
    // even when the option ignores it; a blank box reads 0 and passes. With 2 weeks, the limit is
    // 14 nights.
    if (!xmassNights.figure || XN < 0)
        return Refuse(kXMassNightsMessage, OvernightBox::XMassNights);
    if (XN > kWeekNights * XW)
        return Refuse(kXMassLimitMessage, OvernightBox::XMassNights);

    double B = 0;
    switch (typed.Break) {
    case VacationShare::Continuation:
    case VacationShare::ContinuationPlus:
        B = BW / 2 * SN;
        break;
    case VacationShare::Halves:
        B = BW / 2 * kWeekNights;
        break;
    case VacationShare::Other:
        if (breakNights.empty)
            return Refuse(kBreakNightsMessage, OvernightBox::BreakNights);
        B = BN;
        break;
    case VacationShare::NotChosen:
        return Refuse(kBreakOptionMessage, OvernightBox::None);
    }
    if (!breakNights.figure || BN < 0)
        return Refuse(kBreakNightsMessage, OvernightBox::BreakNights);
    if (BN > kWeekNights * BW)
        return Refuse(kBreakLimitMessage, OvernightBox::BreakNights);

    double V = 0;
    switch (typed.Summer) {
    case VacationShare::Continuation:
        // With 11 weeks, 2 uninterrupted weeks and 6 nights per fortnight, this gives 14 + (11 -
        // 4) / 2 x 6 = 35.
        V = VW / 2 * SN;
        break;
    case VacationShare::ContinuationPlus:
        // Each parent's own uninterrupted weeks in full, the rest on the school-year schedule.
        V = kWeekNights * UW + (VW - 2 * UW) / 2 * SN;
        break;
    case VacationShare::Halves:
        V = VW / 2 * kWeekNights;
        break;
    case VacationShare::Other:
        if (summerNights.empty)
            return Refuse(kSummerNightsMessage, OvernightBox::SummerNights);
        V = VN;
        break;
    case VacationShare::NotChosen:
        return Refuse(kSummerOptionMessage, OvernightBox::None);
    }
    if (!summerNights.figure || VN < 0)
        return Refuse(kSummerNightsMessage, OvernightBox::SummerNights);
    if (VN > kWeekNights * VW)
        return Refuse(kSummerLimitMessage, OvernightBox::SummerNights);
    // Checked after the switch for every summer option. With 11 summer weeks, at most 5.5
    // uninterrupted weeks are taken.
    if (!uninterrupted.figure || UW < 0 || UW > VW / 2)
        return Refuse(kUninterruptedMessage, OvernightBox::SummerConWeeks);

    // Unlike the vacation nights boxes, this one may not be left blank.
    if (otherNights.empty || !otherNights.figure || ON < 0)
        return Refuse(kOtherNightsMessage, OvernightBox::OtherNights);

    // For example, 111 + 7 + 7 + 35 + 0 = 160.
    const double T = S + X + B + V + ON;
    // Exactly 365 is accepted. A larger total focuses the other nights box without a beep.
    if (T > kYearNights)
        return Refuse(kTotalMessage, OvernightBox::OtherNights, false);
    OvernightEstimate e;
    // The total is kept unrounded; only TotalNightsText reduces it to one decimal.
    e.Total = T;
    return e;
}

std::string TotalNightsText(double total)
{
    return runtime::Format(total, "###.0");
}
