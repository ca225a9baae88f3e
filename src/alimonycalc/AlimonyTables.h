// The figures and sentences of the alimony guideline: case score points, strength sentences,
// target shares, the income-gap factor, the weak-case limits, the duration recommendations, and
// the figures of the tax passes and the present value. Plain C++, no Qt; data only, no logic
// beyond the band test every table shares.
//
// Source: the program's own alimony guideline (scoring, award and duration rules). No statute or
// published schedule sets these figures; the one exception, the Maryland pension exclusion, is
// marked where it stands. Change a figure only together with the tests that pin it. Sentences
// keep their leading blank and their capitals exactly.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "incomecalc/TaxTables2024.h"

namespace AlimonyTables {

inline constexpr double kNone = std::numeric_limits<double>::infinity();

// An interval of a figure, each edge included or not. The defaults hold for every number.
struct Band {
    double low = -kNone;
    bool lowIncluded = true;
    double high = kNone;
    bool highIncluded = false;

    constexpr bool Holds(double x) const
    {
        return (lowIncluded ? x >= low : x > low) && (highIncluded ? x <= high : x < high);
    }
};
// [low, high): the usual band of a score table.
constexpr Band From(double low, double high) { return {low, true, high, false}; }
constexpr Band Below(double high) { return {-kNone, true, high, false}; }
constexpr Band AtLeast(double low) { return {low, true, kNone, false}; }
constexpr Band Exactly(double x) { return {x, true, x, true}; }
constexpr Band Open(double low, double high) { return {low, false, high, false}; }

// ---------------------------------------------------------------------------------------------
// Case score
// ---------------------------------------------------------------------------------------------

// Marriage points by years y. The pieces do not join: 10 years give 8.225, just above 10 about
// 8.155; exactly 20 years give 24.5.
inline constexpr double kMarriageNoPointsUpTo = 5.0;
inline constexpr double kMarriageFirstUpTo = 10.0;    // (y - 5) x 4.7 x 0.35
inline constexpr double kMarriageSecondBelow = 20.0;  // ((y - 10) x 4.7 + 23.3) x 0.35
inline constexpr double kMarriagePerYear = 4.7;
inline constexpr double kMarriageSecondBase = 23.3;
inline constexpr double kMarriageWeight = 0.35;
inline constexpr double kMarriageAtTwenty = 24.5;
inline constexpr double kMarriageThirdBelow = 30.0;   // ((y - 21) x 3 + 73) x 0.35
inline constexpr double kMarriageThirdFrom = 21.0;
inline constexpr double kMarriageThirdPerYear = 3.0;
inline constexpr double kMarriageThirdBase = 73.0;
inline constexpr double kMarriageMost = 35.0;

// Age points by the Claimant's age a.
inline constexpr double kAgeNoPointsUpTo = 30.0;
inline constexpr double kAgeFirstUpTo = 35.0;    // (a - 30) x 0.2
inline constexpr double kAgeFirstPerYear = 0.2;
inline constexpr double kAgeSecondUpTo = 45.0;   // (a - 35) x 3 x 0.1 + 1
inline constexpr double kAgeSecondPerYear = 3.0 * 0.1;
inline constexpr double kAgeSecondBase = 1.0;
inline constexpr double kAgeThirdBelow = 60.0;   // (a - 45) x 0.4 + 4
inline constexpr double kAgeThirdPerYear = 0.4;
inline constexpr double kAgeThirdBase = 4.0;
inline constexpr double kAgeMost = 10.0;

// Points by the number of children of the marriage: 0, 1, 2, 3, 4, more than 4.
inline constexpr double kChildrenPoints[] = {-5.0, 5.0, 7.5, 10.0, 12.5, 15.0};

// Caregiver points by code (1 the Claimant, 2 shared, 3 the Other party); counted only with
// children of the marriage. Any other code gives none.
inline constexpr double kCaregiverPoints[] = {0.0, 0.0, -1.0, -15.0};

// Need points. The income threshold grows with the gap d between the parties' gross incomes;
// the points fall with the Claimant's income above it.
inline constexpr double kThresholdGapFrom = 20000.0;
inline constexpr double kThresholdGapBelow = 193354.0;
inline constexpr double kThresholdPerDollar = 0.2393939;
inline constexpr double kThresholdBase = 500.0;
inline constexpr double kThresholdMost = 42000.0;
inline constexpr double kNeedNoPointsFrom = 42000.0;
inline constexpr double kNeedPerThousand = 0.71428571428;
inline constexpr double kNeedMost = 30.0;

inline constexpr float kLowestScore = 1.0f;
inline constexpr float kHighestScore = 100.0f;

// The case-strength sentence by the clamped score (before rounding) and the gap d. The first
// row that holds applies; only 55 is an included upper edge.
struct StrengthRow {
    Band score;
    Band gap;
    std::string_view text;  // lines joined by "\r\n"
};
inline constexpr StrengthRow kStrengthSentences[] = {
    {Below(19), Below(70000), " This Represents A Very Weak Claim For Alimony."},
    {Below(19), AtLeast(70000), " This Is A Very Weak Case. Only Income Differential Is Compelling."},
    {From(19, 25), Below(70000), " This Represents A Very Weak Claim For Alimony."},
    {From(19, 25), AtLeast(70000),
     " This Is A Weak Case. Income Differential May Merit Some Consideration."},
    {From(25, 42), AtLeast(30000),
     " This Represents An Arguable Case For Alimony,\r\n Due To The Parties' Income Differential."},
    {From(25, 42), Below(30000),
     " This Is A Moderately Weak Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance."},
    {From(42, 50), AtLeast(30000), " This Is A Fair Case For Short Term Alimony."},
    {From(42, 50), Below(30000), " This Is An Arguable/Possible Case For Short Term Alimony."},
    {{50, true, 55, true}, {}, " This Is A Good Case For Short Term Alimony."},
    {Open(55, 60), {}, " This Is A Very Good Case For Short Term Alimony."},
    {From(60, 66), {},
     " This Is A Strong Case For Alimony In Some Term Of Years.\r\n Long Term Alimony Is Possible."},
    {From(66, 73), {},
     " This Is A Very Good Case For Long Term Alimony.\r\n"
     " Certain Cases Where The Marriage Exceeds 20 Years And Children Were Born,\r\n"
     " Deserve Review For A Permanent Alimony Award."},
    {From(73, 78), {},
     " This Represents A Very Strong Case For Long Term Alimony.\r\n A Permanent Award Is Possible."},
    {From(78, 83), {},
     " This Is A Good Case For Permanent Alimony.\r\n At A Minimum, A Long Term Award Is Justified."},
    {AtLeast(83), {}, " Permanent Alimony Is Justified."},
};

// A weak case whose award comes out below the least award gets this sentence instead.
inline constexpr std::string_view kUnlikelyCaseText =
    " This Is An Unlikely Alimony Case,\r\n Barring Some Unusual Or Compelling Circumstance.";

// ---------------------------------------------------------------------------------------------
// Target share of the combined alimony incomes that the Claimant should end up with
// ---------------------------------------------------------------------------------------------

// Split custody, by r = the Claimant's minors / all minors (1/3 and 2/3 as double quotients).
struct SplitShareRow {
    Band r;
    double share;
};
inline constexpr SplitShareRow kSplitShares[] = {
    {{-kNone, true, 0.2, true}, 0.36},
    {Open(0.2, 0.25), 0.37},
    {Exactly(0.25), 0.38},
    {Open(0.25, 1.0 / 3.0), 0.40},
    {Exactly(1.0 / 3.0), 0.45},
    {Open(1.0 / 3.0, 0.4), 0.46},
    {Exactly(0.4), 0.47},
    {Open(0.4, 0.5), 0.48},
    {Exactly(0.5), 0.50},
    {Open(0.5, 0.6), 0.52},
    {Exactly(0.6), 0.53},
    {Open(0.6, 2.0 / 3.0), 0.54},
    {Exactly(2.0 / 3.0), 0.55},
    {Open(2.0 / 3.0, 0.75), 0.60},
    {Exactly(0.75), 0.62},
    {Open(0.75, 0.8), 0.63},
    {AtLeast(0.8), 0.64},
};

// Sole custody by the number of minors 1, 2, 3, 4, more than 4.
inline constexpr double kCustodialShares[] = {0.55, 0.60, 0.64, 0.65, 0.66};     // "Cust"
inline constexpr double kNonCustodialShares[] = {0.45, 0.40, 0.36, 0.35, 0.34};  // "NonCust"
inline constexpr double kNoMinorsShare = 0.50;

// Shared custody by the Claimant's fraction t of the year (single precision) and the minors n.
// Mostly with the Claimant or mostly with the Other party: by n = 1, 2, 3 or more.
inline constexpr float kSharedMostlyClaimantAbove = 0.65f;
inline constexpr float kSharedMostlyPayerBelow = 0.35f;
inline constexpr double kSharedMostlyClaimant[] = {0.55, 0.60, 0.64};
inline constexpr double kSharedMostlyPayer[] = {0.45, 0.40, 0.36};
// In between: 0.48 - 0.02 (n - 1) - (0.45 - t) / 5 below 0.45; steps 0.48, 0.50, 0.52 up to
// 0.48, 0.52 and 0.55 (included); 0.52 + 0.02 (n - 1) + (t - 0.55) / 5 up to 0.65.
inline constexpr float kSharedLowerSlopeBelow = 0.45f;
inline constexpr double kSharedLowerBase = 0.48;
inline constexpr double kSharedLowerPivot = 0.45;
inline constexpr float kSharedStepUpTo[] = {0.48f, 0.52f, 0.55f};
inline constexpr double kSharedSteps[] = {0.48, 0.50, 0.52};
inline constexpr double kSharedUpperBase = 0.52;
inline constexpr double kSharedUpperPivot = 0.55;
inline constexpr double kSharedPerChild = 0.02;
inline constexpr double kSharedSlopeDivisor = 5.0;
inline constexpr double kSharedLeastShare = 0.36;
inline constexpr double kSharedMostShare = 0.64;

// ---------------------------------------------------------------------------------------------
// Award
// ---------------------------------------------------------------------------------------------

// After-tax child costs count as this many times their pre-tax equivalent.
inline constexpr double kChildCostFactor = 1.21;

// Gap factor by the income gap g: the first row whose upper edge (included) is not below g;
// factor = atStart - ((g - start) / span) x drop. Never below kLeastGapFactor (reached at a
// gap of 835,000).
struct GapFactorRow {
    double upTo;
    double atStart;
    double start;
    double span;
    double drop;
};
inline constexpr GapFactorRow kGapFactors[] = {
    {20000.0, 1.00, 0.0, 1.0, 0.0},
    {25000.0, 0.98, 0.0, 1.0, 0.0},
    {30000.0, 0.96, 0.0, 1.0, 0.0},
    {35000.0, 0.94, 0.0, 1.0, 0.0},
    {40000.0, 0.92, 0.0, 1.0, 0.0},
    {90000.0, 0.91, 0.0, 1.0, 0.0},
    {290000.0, 0.91, 90000.0, 200000.0, 0.212},
    {kNone, 0.698, 290000.0, 25000.0, 0.01},
};
inline constexpr double kLeastGapFactor = 0.48;

// The score counts three points less per minor when the Other party has custody.
inline constexpr double kNonCustodialPointsPerMinor = 3.0;

// Weak cases: below this score the award is cut by the amount by which v = 1,250,000 / score
// exceeds the gross gap, times the rate without or with minors.
inline constexpr double kWeakScoreBelow = 42.0;
inline constexpr double kWeakScoreNumerator = 1250000.0;
inline constexpr double kWeakCutNoMinors = 0.35;
inline constexpr double kWeakCutWithMinors = 0.2;
// An award below this is no award.
inline constexpr double kLeastAward = 250.0;
// A very weak case gets no award unless the gross gap reaches kVeryWeakGapFrom.
inline constexpr double kVeryWeakScoreBelow = 19.0;
inline constexpr double kVeryWeakGapFrom = 70000.0;
// A Claimant earning above kHighIncomeAbove loses one percentage point per 10,000 above
// kHighIncomeBase, at most 90 percent.
inline constexpr double kHighIncomeAbove = 80000.0;
inline constexpr double kHighIncomeBase = 70000.0;
inline constexpr double kHighIncomeCutRate = 0.02;
inline constexpr double kHighIncomeCutSpan = 20000.0;
inline constexpr double kHighIncomeMostCut = 0.9;
// The award never exceeds this share of the Other party's gross income.
inline constexpr double kMostShareOfPayerGross = 0.5;

// ---------------------------------------------------------------------------------------------
// Duration recommendation, by the score, the years of marriage y and whether there is an award
// ---------------------------------------------------------------------------------------------

// What a years condition measures: y itself (single precision), or y x 0.3 in double.
enum class YearsMeasure : uint8_t { Years, ThreeTenths };
inline constexpr double kThreeTenths = 0.3;

// The number of years a line shows, F(x) = x in "#0.0". Double: y x times / over in double
// precision; Single: y x times, then / over, each in single precision. A line with a floor
// shows floorText instead when the term is not above the floor.
struct TermOfYears {
    enum class Kind : uint8_t { None, Double, Single };
    Kind kind = Kind::None;
    double times = 0.0;
    double over = 1.0;
    double floor = 0.0;
    std::string_view floorText;
};
struct DurationLine {
    std::string_view before;
    TermOfYears term;
    std::string_view after;
};
constexpr TermOfYears Dbl(double times, double over = 1.0) { return {TermOfYears::Kind::Double, times, over, 0.0, {}}; }
constexpr TermOfYears Sgl(double times, double over) { return {TermOfYears::Kind::Single, times, over, 0.0, {}}; }
constexpr TermOfYears AtLeastSix(double times)
{
    return {TermOfYears::Kind::Double, times, 1.0, 6.0, "6"};
}
constexpr DurationLine Text(std::string_view text) { return {text, {}, {}}; }

struct DurationRule {
    Band score;
    YearsMeasure measure;
    Band years;
    DurationLine first;
    DurationLine second;
};

// With an award. Exactly one rule holds for any score and years.
inline constexpr DurationRule kDurationsWithAward[] = {
    {AtLeast(83), YearsMeasure::Years, {}, Text(" Alimony Should Not Be Limited By Any Term Of Years."), {}},
    {From(78, 83), YearsMeasure::Years, AtLeast(22), Text(" Permanent Alimony Is Advised."),
     {" A Term, If Chosen, Should Run For ", Dbl(0.5), " Years."}},
    {From(78, 83), YearsMeasure::Years, Below(22), Text(" Permanent Alimony Should Be Considered."),
     {" Long Term Alimony Should Run For ", Dbl(0.48), " Years"}},
    {From(73, 78), YearsMeasure::Years, AtLeast(20), Text(" Permanent Alimony Could Be Considered."),
     {" Alimony Should Continue For ", AtLeastSix(0.46), " Years."}},
    {From(73, 78), YearsMeasure::Years, Below(20), {" Alimony Should Continue For ", AtLeastSix(0.45), " Years."},
     {}},
    {From(66, 73), YearsMeasure::Years, {}, {" Alimony Should Run For A Period Of ", Dbl(0.395), " Years."}, {}},
    {From(60, 66), YearsMeasure::Years, AtLeast(double(17.8f)),
     {" Alimony Should Run For A period Between 6 And ", Dbl(3.5, 10.0), " Years."}, {}},
    {From(60, 66), YearsMeasure::Years, Below(double(17.8f)),
     {" Alimony Should Run For A Period Between ", Dbl(3.3, 10.0), " And 5 Years."}, {}},
    {From(50, 60), YearsMeasure::ThreeTenths, {-kNone, true, 5.0, true},
     {" Alimony Should Run For ", Sgl(3, 10), " To 5 Years."}, {}},
    {From(50, 60), YearsMeasure::ThreeTenths, Open(5.0, kNone),
     {" Alimony Should Run For 5 To ", Sgl(32, 100), " Years."}, {}},
    {From(25, 50), YearsMeasure::ThreeTenths, Below(3.0), {" Alimony Should Run For ", Sgl(3, 10), " Years."},
     Text(" Assuming An Award, The Maximum Duration Is 3 Years.")},
    {From(25, 50), YearsMeasure::ThreeTenths, {3.0, true, 4.2, true},
     Text(" Three Years Of Alimony Should Be Awarded."), {}},
    {From(25, 50), YearsMeasure::ThreeTenths, Open(4.2, kNone), Text(" Alimony Should Run From 3 To 5 Years."), {}},
    {From(19, 25), YearsMeasure::ThreeTenths, Below(3.0),
     {" If Alimony Is Awarded, Alimony Should Run For ", Sgl(3, 10), " Years."},
     Text(" Assuming An Award, A Period No Longer Than 3 Years is Suggested.")},
    {From(19, 25), YearsMeasure::ThreeTenths, {3.0, true, 4.2, true},
     Text(" If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested."), {}},
    {From(19, 25), YearsMeasure::ThreeTenths, Open(4.2, kNone),
     Text(" If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested."), {}},
    {Below(19), YearsMeasure::ThreeTenths, Below(3.0), Text(" No Alimony Is Recommended."),
     {" But If Awarded, Alimony Should Run For ", Sgl(3, 10), " Years."}},
    {Below(19), YearsMeasure::ThreeTenths, {3.0, true, 4.2, true}, Text(" No Alimony Is Recommended."),
     Text(" But If Awarded, A Maximum Duration Of 3 Years Is Suggested.")},
    {Below(19), YearsMeasure::ThreeTenths, Open(4.2, kNone), Text(" No Alimony Is Recommended."),
     Text(" But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.")},
};

// Without an award.
inline constexpr DurationRule kDurationsWithoutAward[] = {
    {Below(50), YearsMeasure::Years, {},
     Text(" Barring Unusual Circumstances, This Case Does Not Justify An Award"), {}},
    {AtLeast(50), YearsMeasure::Years, {}, Text(" While This Case Has Alimony Aspects, No Award Is Suggested."),
     Text(" A Greater Income Differential Would Justify An Award.")},
};

// ---------------------------------------------------------------------------------------------
// Tax passes
// ---------------------------------------------------------------------------------------------

// Added to a gross income before it divides, so that no income divides safely.
inline constexpr double kClaimIncomeEpsilon = 0.00001;
inline constexpr double kPayerIncomeEpsilon = 0.0000001;

// Maryland's pension exclusion, of which Social Security benefits use up their own amount: the
// same 2024 maximum as the income windows' tax bases (TaxTables2024.h).
inline constexpr double kPensionExclusion = Tax2024::kMDPensionExclusion;

// Another state's entered tax follows the income with the award while it is a plausible share of
// the income before it (above 0 and below this); otherwise it stays as entered.
inline constexpr double kEnteredStateTaxMostRatio = 0.4;
inline constexpr double kEnteredStateTaxBaseEpsilon = 0.0000001;

// The average tax rates hold back at most this much of an income when they gross amounts up,
// so that an income taken (almost) wholly in taxes grosses up at most a hundredfold.
inline constexpr double kLeastKeptShare = 0.01;

// Added to the sum of the nets before the Claimant's share of it is taken (taxed to the payer).
inline constexpr double kNetShareEpsilon = 0.0000001;

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------

inline constexpr std::string_view kTaxedToPayeeNote = "The Calculation Shown Has Alimony Taxed To Payee.";
inline constexpr std::string_view kTaxedToPayeeModifiedNote =
    "The Calculation Shown Has Alimony Taxed To Payee. The Suggested Alimony Award Has Been Modified.";
inline constexpr std::string_view kTaxedToPayerNote = "The Calculation Shown Has Alimony Taxed To Payer.";
inline constexpr std::string_view kTaxedToPayerModifiedNote =
    "The Calculation Shown Has Alimony Taxed To Payer. The Suggested Alimony Award Has Been Modified.";

// ---------------------------------------------------------------------------------------------
// Present value
// ---------------------------------------------------------------------------------------------

// The longest duration valued: a payment a month is summed, so the duration bounds the work.
inline constexpr double kMostPresentValueYears = 100.0;

}  // namespace AlimonyTables
