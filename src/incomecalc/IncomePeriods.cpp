/*
 * Converts income amounts between the five entry periods and names each period. ChangeIncomePeriod
 * takes the single-precision factor from the old period to the new one and scales each member in
 * kPeriodConvertedMembers in place. MonthlyFromPeriod and YearlyFromPeriod work in double straight
 * from the period lengths rather than from the table.
 */
#include "incomecalc/IncomePeriods.h"

namespace {

// Each entry as the quotient of period lengths, formed in double (14600 = 365 x 40).
double PeriodFactorDouble(IncomePeriod from, IncomePeriod to) {

    // Rows are the old period and columns the new, indexed by the enum values 0 to 4. Each entry
    // is the amount per new period for 1 per old period, so Weekly to Monthly is 365 / 84, about
    // 4.345.
    static constexpr double kTable[5][5] = {
        // to: Yearly      Monthly          SemiWeekly      Weekly         Hourly
        {1.0, 1.0 / 12.0, 14.0 / 365.0, 7.0 / 365.0, 7.0 / 14600.0},             // from Yearly
        {12.0, 1.0, 168.0 / 365.0, 84.0 / 365.0, 84.0 / 14600.0},                // from Monthly
        {365.0 / 14.0, 365.0 / 168.0, 1.0, 1.0 / 2.0, 1.0 / 80.0},               // from SemiWeekly
        {365.0 / 7.0, 365.0 / 84.0, 2.0, 1.0, 1.0 / 40.0},                       // from Weekly
        {365.0 / 7.0 * 40.0, 365.0 / 84.0 * 40.0, 80.0, 40.0, 1.0},              // from Hourly
    };
    return kTable[static_cast<int>(from)][static_cast<int>(to)];
}

}  // namespace

float PeriodFactor(IncomePeriod from, IncomePeriod to) {
    return static_cast<float>(PeriodFactorDouble(from, to));
}

std::string_view IncomePeriodCaption(IncomePeriod period) {
    switch (period) {
        case IncomePeriod::Yearly: return "Yearly";
        case IncomePeriod::Monthly: return "Monthly";
        case IncomePeriod::SemiWeekly: return "SemiWeekly";
        case IncomePeriod::Weekly: return "Weekly";
        case IncomePeriod::Hourly: return "Hourly";
    }
    // Reached only for a value outside the enum; it falls back to Monthly, as the label function
    // below does.
    return "Monthly";
}

std::string_view IncomePeriodLabel(IncomePeriod period) {
    switch (period) {
        case IncomePeriod::Yearly: return "YEARLY";
        case IncomePeriod::Monthly: return "MONTHLY";
        case IncomePeriod::SemiWeekly: return "SEMIWEEKLY";
        case IncomePeriod::Weekly: return "WEEKLY";
        case IncomePeriod::Hourly: return "HOURLY";
    }
    return "MONTHLY";
}

void IncomeTimeAdjust(PartyIncome& income, float factor) {
    for (const IncomeMemberBox& entry : kPeriodConvertedMembers) {
        float& member = income.*(entry.Member);
        member = ScaleAmount(member, factor);
    }
}

bool ChangeIncomePeriod(PartyIncome& income, float& factor, IncomePeriod& checked, IncomePeriod chosen) {
    const bool changed = checked != chosen;
    // The factor must be read from the old checked period before that period is overwritten; with
    // no change it is 1 and the rescale leaves every value as it is.
    factor = changed ? PeriodFactor(checked, chosen) : 1.0f;
    checked = chosen;
    IncomeTimeAdjust(income, factor);
    return changed;
}

double MonthlyFromPeriod(double total, IncomePeriod period) {
    switch (period) {
        case IncomePeriod::Yearly: return total / 12;
        case IncomePeriod::Monthly: return total;
        case IncomePeriod::SemiWeekly: return total * 365 / 168;
        case IncomePeriod::Weekly: return total * 365 / 84;
        // Each case multiplies before dividing, left to right: a weekly 500 becomes 500 x 365 /
        // 84, about 2172.62.
        case IncomePeriod::Hourly: return total * 365 / 84 * 40;
    }
    return total;
}

double YearlyFromPeriod(double total, IncomePeriod period) {
    switch (period) {
        case IncomePeriod::Yearly: return total;
        case IncomePeriod::Monthly: return total * 12;
        case IncomePeriod::SemiWeekly: return total * 365 / 14;
        case IncomePeriod::Weekly: return total * 365 / 7;
        case IncomePeriod::Hourly: return total * 365 / 7 * 40;
    }
    return total;
}
