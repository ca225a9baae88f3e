#include "alimonycalc/CaseScore.h"

#include <cstddef>
#include <iterator>

#include "alimonycalc/AlimonyTables.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

using namespace AlimonyTables;

double MarriagePoints(float marriageYears)
{
    const double y = marriageYears;
    if (y <= kMarriageNoPointsUpTo)
        return 0.0;
    if (y <= kMarriageFirstUpTo)
        return (y - kMarriageNoPointsUpTo) * kMarriagePerYear * kMarriageWeight;
    if (y < kMarriageSecondBelow)
        return ((y - kMarriageFirstUpTo) * kMarriagePerYear + kMarriageSecondBase) * kMarriageWeight;
    if (y == kMarriageSecondBelow)
        return kMarriageAtTwenty;
    if (y < kMarriageThirdBelow)
        return ((y - kMarriageThirdFrom) * kMarriageThirdPerYear + kMarriageThirdBase) * kMarriageWeight;
    return kMarriageMost;
}

double AgePoints(float claimAgeYears)
{
    const double a = claimAgeYears;
    if (a <= kAgeNoPointsUpTo)
        return 0.0;
    if (a <= kAgeFirstUpTo)
        return (a - kAgeNoPointsUpTo) * kAgeFirstPerYear;
    if (a <= kAgeSecondUpTo)
        return (a - kAgeFirstUpTo) * kAgeSecondPerYear + kAgeSecondBase;
    if (a < kAgeThirdBelow)
        return (a - kAgeSecondUpTo) * kAgeThirdPerYear + kAgeThirdBase;
    return kAgeMost;
}

double ChildrenPoints(int32_t childrenOfMarriage)
{
    constexpr int32_t last = static_cast<int32_t>(std::size(kChildrenPoints)) - 1;
    const int32_t n = childrenOfMarriage < 0 ? 0 : childrenOfMarriage > last ? last : childrenOfMarriage;
    return kChildrenPoints[n];
}

double CaregiverPoints(int32_t caregiverCode)
{
    if (caregiverCode < 0 || caregiverCode >= static_cast<int32_t>(std::size(kCaregiverPoints)))
        return 0.0;
    return kCaregiverPoints[caregiverCode];
}

double NeedPoints(float claimGrossYr, float grossGap)
{
    const double d = grossGap;
    double threshold = 0.0;
    if (d >= kThresholdGapBelow)
        threshold = kThresholdMost;
    else if (d >= kThresholdGapFrom)
        threshold = (d - kThresholdGapFrom) * kThresholdPerDollar + kThresholdBase;

    const double x = claimGrossYr - threshold;
    if (x <= 0.0)
        return kNeedMost;
    if (x >= kNeedNoPointsFrom)
        return 0.0;
    return ((kNeedNoPointsFrom - x) / 1000.0) * kNeedPerThousand;
}

std::string CaseStrengthSentence(float score, float grossGap)
{
    for (const StrengthRow& row : kStrengthSentences) {
        if (row.score.Holds(score) && row.gap.Holds(grossGap))
            return std::string(row.text);
    }
    return std::string(kStrengthSentences[0].text);
}

CaseScoreOutcome CalculateCaseScore(CaseModel& m)
{
    AlimonyResult& a = m.AlimonyResults;

    // The snapshots every computation until the next scoring works from.
    a.ScoreClaimGrossYr = m.ClaimIncome.GrossIncYr;
    a.ScorePayerGrossYr = m.PayerIncome.GrossIncYr;
    a.ScoreChildSupportMo = a.EstChildSupportMo;
    // The earned income credits feed the Maryland tax of the computation's first tax pass; a
    // rerun must see the same credits as the first run, not those its own hand-off left.
    a.ScoreClaimEICYr = m.ClaimTax.EICYr;
    a.ScorePayerEICYr = m.PayerTax.EICYr;

    const float gap = static_cast<float>(double(m.PayerIncome.GrossIncYr) - m.ClaimIncome.GrossIncYr);
    double total = MarriagePoints(m.MarriageYears) + AgePoints(m.ClaimAgeYears) +
                   ChildrenPoints(m.ChildrenOfMarriage) + m.EdSkillPoints + NeedPoints(m.ClaimIncome.GrossIncYr, gap);
    if (m.ChildrenOfMarriage != 0)
        total += CaregiverPoints(m.CaregiverCode);

    float score = static_cast<float>(total);
    if (score <= kLowestScore)
        score = kLowestScore;
    if (score > kHighestScore)
        score = kHighestScore;

    // The sentence goes by the score before rounding: 18.996 reads as a score below 19.
    a.CaseStrengthText = CaseStrengthSentence(score, gap);
    a.AlimonyCaseScore = static_cast<float>(runtime::RoundHalfEven(double(score) * 100.0) / 100.0);
    a.AwardOverrideFlag = std::string("N");

    return {runtime::Format(a.AlimonyCaseScore, "##0.00"), a.CaseStrengthText};
}
