#include "parentingcalc/OvernightEstimate.h"

#include "runtime/Helpers.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

namespace {

constexpr double kYearWeeks = 52.0;
constexpr double kFortnightNights = 14.0;
constexpr double kWeekNights = 7.0;
constexpr double kYearNights = 365.0;

// One box read: typed amounts lose their currency characters first. A box that does not read as
// a number is rewritten (its usual count, or emptied) and counts as that.
struct Reading {
    double value = 0.0;
    bool empty = false;
};

Reading Read(std::string& box, const char* usual = nullptr)
{
    std::string cleaned = box;
    runtime::RemoveCurrencyChars(cleaned);
    if (const std::optional<double> v = runtime::CDbl(cleaned))
        return {*v, false};
    box = usual != nullptr ? usual : "";
    return {usual != nullptr ? runtime::Val(usual) : 0.0, usual == nullptr};
}

OvernightEstimate Refuse(OvernightEstimate e, const char* message, OvernightBox focus, bool beep = true)
{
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
    OvernightEstimate e;
    e.Boxes = typed;
    OvernightEntries& b = e.Boxes;

    const Reading schoolWeeks = Read(b.SchoolWeeks, "37");
    const Reading schoolNights = Read(b.SchoolNights);
    const Reading xmassWeeks = Read(b.XMassWeeks, "2");
    const Reading xmassNights = Read(b.XMassNights);
    const Reading breakWeeks = Read(b.BreakWeeks, "2");
    const Reading breakNights = Read(b.BreakNights);
    const Reading uninterrupted = Read(b.SummerConWeeks);
    const Reading summerWeeks = Read(b.SummerWeeks, "11");
    const Reading summerNights = Read(b.SummerNights);
    const Reading otherNights = Read(b.OtherNights);

    const double SW = schoolWeeks.value, SN = schoolNights.value;
    const double XW = xmassWeeks.value, XN = xmassNights.value;
    const double BW = breakWeeks.value, BN = breakNights.value;
    const double UW = uninterrupted.value, VW = summerWeeks.value, VN = summerNights.value;
    const double ON = otherNights.value;

    // A week count below 0 could balance another above its period to make 52.
    if (SW < 0 || XW < 0 || BW < 0 || VW < 0 || SW + XW + BW + VW != kYearWeeks)
        return Refuse(std::move(e), kWeeksMessage, OvernightBox::SchoolWeeks);

    if (schoolNights.empty || SN < 0)
        return Refuse(std::move(e), kSchoolNightsMessage, OvernightBox::SchoolNights);
    if (SN > kFortnightNights)
        return Refuse(std::move(e), kSchoolNightsLimitMessage, OvernightBox::SchoolNights);
    const double S = SW / 2 * SN;

    double X = 0;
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
            return Refuse(std::move(e), kXMassNightsMessage, OvernightBox::XMassNights);
        X = XN;
        break;
    case VacationShare::NotChosen:
        return Refuse(std::move(e), kXMassOptionMessage, OvernightBox::None);
    }
    if (XN < 0)
        return Refuse(std::move(e), kXMassNightsMessage, OvernightBox::XMassNights);
    if (XN > kWeekNights * XW)
        return Refuse(std::move(e), kXMassLimitMessage, OvernightBox::XMassNights);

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
            return Refuse(std::move(e), kBreakNightsMessage, OvernightBox::BreakNights);
        B = BN;
        break;
    case VacationShare::NotChosen:
        return Refuse(std::move(e), kBreakOptionMessage, OvernightBox::None);
    }
    if (BN < 0)
        return Refuse(std::move(e), kBreakNightsMessage, OvernightBox::BreakNights);
    if (BN > kWeekNights * BW)
        return Refuse(std::move(e), kBreakLimitMessage, OvernightBox::BreakNights);

    double V = 0;
    switch (typed.Summer) {
    case VacationShare::Continuation:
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
            return Refuse(std::move(e), kSummerNightsMessage, OvernightBox::SummerNights);
        V = VN;
        break;
    case VacationShare::NotChosen:
        return Refuse(std::move(e), kSummerOptionMessage, OvernightBox::None);
    }
    if (VN < 0)
        return Refuse(std::move(e), kSummerNightsMessage, OvernightBox::SummerNights);
    if (VN > kWeekNights * VW)
        return Refuse(std::move(e), kSummerLimitMessage, OvernightBox::SummerNights);
    if (UW < 0 || UW > VW / 2)
        return Refuse(std::move(e), kUninterruptedMessage, OvernightBox::SummerNights);

    if (otherNights.empty || ON < 0)
        return Refuse(std::move(e), kOtherNightsMessage, OvernightBox::OtherNights);

    const double T = S + X + B + V + ON;
    if (T > kYearNights)
        return Refuse(std::move(e), kTotalMessage, OvernightBox::OtherNights, false);
    e.Total = T;
    return e;
}

std::string TotalNightsText(double total)
{
    return runtime::Format(total, "###.0");
}
