#pragma once
// The two tax passes of the alimony computation, each party with its own figures, through the
// engine's tax functions. Plain C++: never Qt, never a window, never TheModel().
//
// The pass without the award taxes all of a party's income as if it were taxable and turns the
// taxes into average rates on gross income, with which the award grosses tax-exempt income and
// after-tax child costs up. The pass with the award treats the award as taxable income of the
// Claimant and a deduction of the Other party. Both leave their figures in the model's
// PartyTaxResult of each party and in each party's BusinessDeduction.

#include "engine/ChildSupportEngine.h"
#include "model/CaseModel.h"

// What the pass without the award hands the award, per party.
struct UntaxedAwardFigures {
    double NonTaxableSS = 0.0;     // Social Security benefits not taxed federally
    float ExcludedPension = 0.0f;  // pension excluded from the Maryland income
    double FedRate = 0.0;          // federal tax / gross income
    double StateRate = 0.0;        // state and local tax / gross income
};
struct TaxPassWithoutAward {
    UntaxedAwardFigures Claim;
    UntaxedAwardFigures Payer;
};

// The pass without the award. Writes each party's FICATaxYr, HalfSETaxYr, FedAGI, FedTaxYr,
// CareCreditYr, StateIncome, StateAGI and StateTaxYr, and BusinessDeduction; the Maryland tax
// takes the earned income credits the scoring kept. Reads of the windows' inputs only the state
// combos (ClaimInMaryland, PayerInMaryland) and the service-trade boxes.
TaxPassWithoutAward AlimonyTaxPassWithoutAward(CaseModel& m, const ChildSupportInputs& in);

// The pass with the yearly award W. Keeps the payroll taxes of the pass without the award and
// recomputes everything else of PartyTaxResult; the earned income credit only where the party's
// income window asks for it. A negative state tax is taken as 0.
void AlimonyTaxPassWithAward(CaseModel& m, const ChildSupportInputs& in, float awardYr);

// The pension excluded from the Maryland income: what is left of the pension exclusion after
// the Social Security benefits, at most the pension itself.
float ExcludedPension(float ssAmt, float pensionAmt);

// Another state's entered tax with the award: scaled from the income before it (incomeBefore)
// to the federal AGI with it when it is above 0 and below 40 percent of the income before;
// otherwise as entered. Whole dollars.
float EnteredStateTaxWithAward(float entered, double incomeBefore, float fedAGI);
