/*
 * Splits a year of overnights from one given figure and settles the other party's nights.
 * SplitFrom fills all four figures. MakeUpTheYear is the sum check that RestOfYear uses when it
 * chooses between the nearest rest and SplitFrom's rest. RestOfYearText gives the two-decimal text
 * of the rest.
 */
#include "parentingcalc/NightsAndShares.h"

#include "runtime/NumberFormat.h"

namespace parentingcalc {

TimeSplit SplitFrom(TimeFigure given, float value)
{
    TimeSplit s;
    switch (given) {
    case TimeFigure::ClaimNights:
        s.ClaimNights = value;
        s.PayerNights = kNightsInYear - s.ClaimNights;
        break;
    case TimeFigure::PayerNights:
        s.PayerNights = value;
        s.ClaimNights = kNightsInYear - s.PayerNights;
        break;
    case TimeFigure::PayerShare:
        s.PayerShare = value;
        s.ClaimShare = 1.0f - s.PayerShare;
        // A share case returns at once, keeping the shares exactly value and 1 - value. For
        // example, ClaimShare 0.4 gives PayerShare 0.6, PayerNights 365 - 146 = 219 and
        // ClaimNights 146.
        s.ClaimNights = kNightsInYear - s.PayerShare * kNightsInYear;
        s.PayerNights = kNightsInYear - s.ClaimNights;
        return s;
    case TimeFigure::ClaimShare:
        s.ClaimShare = value;
        s.PayerShare = 1.0f - s.ClaimShare;
        s.PayerNights = kNightsInYear - s.ClaimShare * kNightsInYear;
        s.ClaimNights = kNightsInYear - s.PayerNights;
        return s;
    }
    s.PayerShare = s.PayerNights / kNightsInYear;
    s.ClaimShare = s.ClaimNights / kNightsInYear;
    return s;
}

bool MakeUpTheYear(float claimNights, float payerNights)
{
    // Added in double first, so only the one rounding to single precision decides whether the sum
    // is 365.
    return static_cast<float>(static_cast<double>(claimNights) + payerNights) == kNightsInYear;
}

float RestOfYear(double nights)
{
    const auto typed = static_cast<float>(nights);
    const auto nearest = static_cast<float>(kNightsInYear - nights);
    if (MakeUpTheYear(typed, nearest))
        return nearest;
    return SplitFrom(TimeFigure::ClaimNights, typed).PayerNights;
}

std::string RestOfYearText(float nights)
{
    // The extra 0.00001 tips a rest lying just under a rounding point past it before it is shown.
    return runtime::Format(static_cast<float>(365.00001 - static_cast<double>(nights)), "##0.00");
}

} // namespace parentingcalc
