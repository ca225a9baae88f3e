#pragma once
// The 2024 qualified business income deduction (section 199A) of one party: taxable income from
// the adjusted gross income handed in, gains and losses of the four businesses netted pro rata,
// one deduction per business with the wage/asset limit phased in and the service-trade phase-out,
// 20 percent of REIT-type income, and the caps at 20 percent of taxable income. Plain C++, no Qt,
// no window: the business windows and the child support engine both call it.

#include <array>
#include <cstdint>
#include <string_view>

#include "incomecalc/BusinessTotals.h"
#include "model/PartyIncome.h"

// 2024 figures by filing status ("Single", "Head", "MarriedSep", "MFJ").
struct QbiStatusFigures {
    float StandardDeduction;
    float Age65Addition;
    float Threshold;      // start of the phase-in range
    float PhaseInEnd;     // end of the phase-in range
};

// Figures for a filing status text; any other text gets no standard deduction, no addition and
// the single filer's range.
QbiStatusFigures QbiFiguresFor(std::string_view filingStatus);

// The standard deduction of the status, with the addition when age65Flag is -1 (65 or older).
float QbiStandardDeduction(std::string_view filingStatus, int16_t age65Flag);

// One business's deduction for the party's taxable income (TaxableGross): QBI the business's
// qualified income after its share of losses, Wages its W-2 wages, Property its depreciable
// assets, Trade its "Service Trade" check box value (0: not a service trade). Below the
// threshold the result is simply 20 percent of QBI, negative for a loss (the caller floors it);
// from the threshold on it is never below 0.
float BusDeduction(float TaxableGross, float QBI, float Wages, float Property,
                   std::string_view StatusQuestion, int16_t Trade);

// The service-trade check boxes of the party's column: ATrade, BTrade, CTrade, DTrade (item 0).
using ServiceTrades = std::array<int16_t, 4>;

// GetBusinessDeduction(AGI) of a business window: from the party's filing status, Age65Flag,
// ItemizedAmt and LTAmt and its column 0 figures, stores BusinessDeduction (never below 0) and
// BusinessLossCarryover (the net qualified loss, or 0). Changes nothing else.
void GetBusinessDeduction(float AGI, std::string_view filingStatus, PartyIncome& income,
                          const BusinessIncome& column0, const ServiceTrades& trades);
