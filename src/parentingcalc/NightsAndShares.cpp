#include "parentingcalc/NightsAndShares.h"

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

float RestOfYear(float nights)
{
    return static_cast<float>(365.00001 - static_cast<double>(nights));
}

} // namespace parentingcalc
