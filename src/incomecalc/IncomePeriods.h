#pragma once
// Entry periods of the income and business windows and the conversions between them.
//
// A period stands for a length of time: a year of 365 days, a month of 365/12 days, two weeks
// (SemiWeekly: every two weeks, not twice a week), a week, and one hour of a 40-hour week.
// The factor from one period to another is the new length divided by the old, formed in double
// and held in single precision; each converted amount is the product of two singles rounded once
// to single. The rounding is part of the figures the program shows and saves: a yearly 100,000
// taken to monthly and back is 100,000.0078125. Plain C++, no Qt, no window.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/PartyIncome.h"

enum class IncomePeriod : int16_t { Yearly = 0, Monthly = 1, SemiWeekly = 2, Weekly = 3, Hourly = 4 };

inline constexpr std::array<IncomePeriod, 5> kIncomePeriods = {
    IncomePeriod::Yearly, IncomePeriod::Monthly, IncomePeriod::SemiWeekly, IncomePeriod::Weekly,
    IncomePeriod::Hourly};

// Factor from one period to another, rounded to single precision.
float PeriodFactor(IncomePeriod from, IncomePeriod to);

// Menu caption ("Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly") and the period label
// caption in capitals ("YEARLY", ...).
std::string_view IncomePeriodCaption(IncomePeriod period);
std::string_view IncomePeriodLabel(IncomePeriod period);

// The 18 members a period change converts, the 16 with a box first, in the order the boxes are
// rewritten.
inline constexpr std::array<IncomeMemberBox, 18> kPeriodConvertedMembers = {{
    {"Earned", &PartyIncome::EarnedAmt},
    {"EarnedExempt", &PartyIncome::EarnedExemptAmt},
    {"Self", &PartyIncome::SelfAmt},
    {"Free", &PartyIncome::FreeAmt},
    {"ST", &PartyIncome::STAmt},
    {"PT", &PartyIncome::PTAmt},
    {"Pension", &PartyIncome::PensionAmt},
    {"Gov", &PartyIncome::GovAmt},
    {"OSMuni", &PartyIncome::OSMuniAmt},
    {"LT", &PartyIncome::LTAmt},
    {"PriorMaint", &PartyIncome::PriorMaintAmt},
    {"SS", &PartyIncome::SSAmt},
    {"Total", &PartyIncome::TotalAmt},
    {"PriorChildSupport", &PartyIncome::PriorChildSupportAmt},
    {"PriorMaintPaid", &PartyIncome::PriorMaintPaidAmt},
    {"PriorMaintPaid2", &PartyIncome::PriorMaintPaid2Amt},
    {"", &PartyIncome::FedIncomeBase},
    {"", &PartyIncome::StateIncomeBase},
}};

// Whether a period change converts the member (otherwise it is always yearly).
constexpr bool ConvertsWithPeriod(float PartyIncome::*member) {
    for (const IncomeMemberBox& entry : kPeriodConvertedMembers)
        if (entry.Member == member) return true;
    return false;
}

// Multiplies the 18 period-dependent members by factor (each product rounded once to single).
// Totals and bases are multiplied like the amounts, not recomputed.
void IncomeTimeAdjust(PartyIncome& income, float factor);

// Steps 2-6 of an income window's period handler, once the window has refreshed its totals and
// deductions: sets factor, the model's IncomePeriodFactor (1 when `chosen` is already checked),
// makes `chosen` the checked period and converts the record. Returns whether the period changed, that is whether the
// window must move its check mark and recaption its period labels; either way it then rewrites
// the 16 converted boxes.
bool ChangeIncomePeriod(PartyIncome& income, float& factor, IncomePeriod& checked, IncomePeriod chosen);

// A total held in `period` converted to a month and to a year, in double, left to right as the
// case window's gross income and GrossIncYr are formed.
double MonthlyFromPeriod(double total, IncomePeriod period);
double YearlyFromPeriod(double total, IncomePeriod period);

// Single-precision product a x b, rounded once.
inline float ScaleAmount(float amount, float factor) {
    return static_cast<float>(static_cast<double>(amount) * static_cast<double>(factor));
}
