#pragma once
// The rules of the alimony award, each on its own inputs: the Claimant's target share of the
// combined alimony incomes, the income-gap factor, the weak-case limits and caps, the rounding to
// whole months, and the duration recommendation. Plain C++, no Qt, no model: the computation
// (AlimonyComputation.h) feeds them from the case.

#include <cstdint>
#include <string>
#include <string_view>

// The share of the two parties' combined alimony incomes the Claimant should end up with, by the
// custody arrangement: split custody by the Claimant's part of the minors, sole custody by the
// number of minors, shared custody by the Claimant's fraction of the year and the number of
// minors, 0.5 without minors. A split case without children counted, or an arrangement the case
// window never sets, gets the equal share.
double TargetShare(std::string_view custodyType, int32_t minorChildren, int32_t claimSplitChildren,
                   int32_t payerSplitChildren, float claimTimeShare);

// The factor by which the shortfall is scaled for the income gap (gross plus tax-exempt gross-up
// less payroll tax, the Other party's less the Claimant's): 1 up to 20,000, falling to 0.48.
double GapFactor(double incomeGap);

// The weak-case rules and caps, applied in order to the computed award.
struct AwardLimitsOutcome {
    float Award = 0.0f;
    // Scored below 42: the strength panel is printed again.
    bool WeakCase = false;
    // Scored below 42 and the award came out below 250 before the other limits: the strength
    // sentence becomes the "Unlikely Alimony Case" pair.
    bool Unlikely = false;
};
AwardLimitsOutcome LimitAward(float award, float caseScore, int32_t minorChildren, float claimGrossYr,
                              float payerGrossYr);

// The award made a whole number of months (each month rounded to whole dollars, halves away from
// zero): 10,005 gives 10,008, 10,001 gives 9,996.
float WholeMonthsAward(float awardYr);

// The two lines of the duration recommendation; the second may be empty.
struct DurationTexts {
    std::string Text1;
    std::string Text2;
};
DurationTexts DurationRecommendation(float caseScore, float marriageYears, float awardYr);
