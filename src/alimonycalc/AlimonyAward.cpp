/*
 * Turns case figures into the parts of an alimony award: the Claimant's target share by custody
 * arrangement, the income-gap factor, the limits and caps, whole-month rounding and the duration
 * lines. Each function reads only its arguments and the constant tables of AlimonyTables. The
 * helpers pick a table entry by number of minors, work out a shared-custody share from the
 * Claimant's time, and fill the years into a duration line.
 */
#include "alimonycalc/AlimonyAward.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "alimonycalc/AlimonyTables.h"
#include "runtime/Helpers.h"
#include "runtime/NumberFormat.h"

using namespace AlimonyTables;

namespace {

// A share by the number of minors 1, 2, ...; a larger count takes the last entry.
double ByMinors(std::span<const double> shares, int32_t minors)
{
    // minors - 1 is held to the table, so 0 or fewer minors takes the first entry, and 5 minors
    // with 4 entries take the fourth.
    const int32_t last = static_cast<int32_t>(shares.size()) - 1;
    return shares[std::clamp(minors - 1, 0, last)];
}

double SharedCustodyShare(float t, int32_t n)
{
    // Both slopes move by kSharedPerChild for each minor beyond the first. Between them the share
    // steps through three fixed values, and every branch is held to the least and most shares.
    const double children = n - 1;
    double s = 0.0;
    if (t > kSharedMostlyClaimantAbove)
        s = ByMinors(kSharedMostlyClaimant, n);
    else if (t < kSharedMostlyPayerBelow)
        s = ByMinors(kSharedMostlyPayer, n);
    else if (t < kSharedLowerSlopeBelow)
        s = kSharedLowerBase - kSharedPerChild * children - (kSharedLowerPivot - t) / kSharedSlopeDivisor;
    else if (t <= kSharedStepUpTo[0])
        s = kSharedSteps[0];
    else if (t <= kSharedStepUpTo[1])
        s = kSharedSteps[1];
    else if (t <= kSharedStepUpTo[2])
        s = kSharedSteps[2];
    else
        s = kSharedUpperBase + kSharedPerChild * children + (t - kSharedUpperPivot) / kSharedSlopeDivisor;
    return std::clamp(s, kSharedLeastShare, kSharedMostShare);
}

std::string LineText(const DurationLine& line, float years)
{
    std::string text(line.before);
    const TermOfYears& term = line.term;
    if (term.kind == TermOfYears::Kind::Double) {
        // In the Double kind the number is years × times / over, and a floor above 0 that the
        // value does not exceed puts its own text in place of the number. Example: 10 years with
        // times 1 and over 2 give 5.0.
        const double value = double(years) * term.times / term.over;
        if (term.floor > 0.0 && !(value > term.floor))
            text += term.floorText;
        else
            text += runtime::Format(value, "#0.0");
    } else if (term.kind == TermOfYears::Kind::Single) {
        // The Single kind rounds both the product and the quotient to float, so its number can
        // differ in the last digit from the Double kind's.
        const float product = static_cast<float>(double(years) * term.times);
        const float value = static_cast<float>(double(product) / term.over);
        text += runtime::Format(value, "#0.0");
    }
    text += line.after;
    return text;
}

}  // namespace

double TargetShare(std::string_view custodyType, int32_t minorChildren, int32_t claimSplitChildren,
                   int32_t payerSplitChildren, float claimTimeShare)
{
    // For split custody, the Claimant's fraction of the split children picks the first row whose
    // range holds it; 1 of 3 children gives 0.333. With no children counted, it returns before the
    // division.
    if (custodyType == "Split") {
        const double all = double(claimSplitChildren) + payerSplitChildren;
        if (!(all > 0.0))
            return kNoMinorsShare;
        const double r = claimSplitChildren / all;
        for (const SplitShareRow& row : kSplitShares) {
            if (row.r.Holds(r))
                return row.share;
        }
        return kNoMinorsShare;
    }
    if (custodyType == "Cust")
        return ByMinors(kCustodialShares, minorChildren);
    if (custodyType == "NonCust")
        return ByMinors(kNonCustodialShares, minorChildren);
    if (custodyType == "Shared")
        return SharedCustodyShare(claimTimeShare, minorChildren);
    return kNoMinorsShare;
}

double GapFactor(double incomeGap)
{
    double f = kLeastGapFactor;
    // The first row whose upper bound reaches the gap gives a straight line across its span, so a
    // gap halfway through yields atStart less half of drop. A gap past every row, or a result
    // under the floor, gives kLeastGapFactor.
    for (const GapFactorRow& row : kGapFactors) {
        if (incomeGap <= row.upTo) {
            f = row.atStart - ((incomeGap - row.start) / row.span) * row.drop;
            break;
        }
    }
    return f < kLeastGapFactor ? kLeastGapFactor : f;
}

AwardLimitsOutcome LimitAward(float award, float caseScore, int32_t minorChildren, float claimGrossYr,
                              float payerGrossYr)
{
    AwardLimitsOutcome out;
    float w = award;
    const double d = static_cast<float>(double(payerGrossYr) - claimGrossYr);

    // 1. A weak case: cut by what a weak score would need of the gap beyond the actual gap.
    if (caseScore < kWeakScoreBelow) {
        out.WeakCase = true;
        // The score is held to kLowestScore so it never divides by zero. The award falls by rate
        // for each dollar the needed gap v exceeds the actual gap d, and stops at 0.
        const double v = kWeakScoreNumerator / std::max<double>(caseScore, kLowestScore);
        if (v > d) {
            const double rate = minorChildren == 0 ? kWeakCutNoMinors : kWeakCutWithMinors;
            w = static_cast<float>(w - (v - d) * rate);
            if (w < 0.0f)
                w = 0.0f;
        }
        out.Unlikely = w < kLeastAward;
    }
    // 2. Too small to award.
    if (w < kLeastAward)
        w = 0.0f;
    // 3. A very weak case needs a large gap.
    if (caseScore < kVeryWeakScoreBelow && d < kVeryWeakGapFrom)
        w = 0.0f;
    // 4. A Claimant with a high income needs less.
    if (w > 0.0f && claimGrossYr > kHighIncomeAbove) {
        const double cut =
            std::min((claimGrossYr - kHighIncomeBase) * kHighIncomeCutRate / kHighIncomeCutSpan, kHighIncomeMostCut);
        w = static_cast<float>(w * (1.0 - cut));
    }
    // 5. Never more than half the Other party's gross income, and never below 0 for an Other
    // party whose gross income is negative.
    const float most = static_cast<float>(std::max(0.0, kMostShareOfPayerGross * payerGrossYr));
    if (w > most)
        w = most;
    out.Award = w;
    return out;
}

float WholeMonthsAward(float awardYr)
{
    const float monthly = awardYr / 12.0f;
    // Example: 12,100 / 12 = 1,008.33, which rounds to 1,008 and gives 12,096.
    return static_cast<float>(runtime::RoundToWhole(monthly) * 12.0);
}

DurationTexts DurationRecommendation(float caseScore, float marriageYears, float awardYr)
{
    const bool award = awardYr > 0.0f;
    // The rule list depends on whether the award is above 0. The first rule whose score range and
    // measured years both hold supplies the lines, and with no match the list's first rule does.
    // The lines always use the unscaled marriage years.
    const std::span<const DurationRule> rules = award ? std::span<const DurationRule>(kDurationsWithAward)
                                                      : std::span<const DurationRule>(kDurationsWithoutAward);
    for (const DurationRule& rule : rules) {
        const double measured = rule.measure == YearsMeasure::Years ? double(marriageYears)
                                                                    : double(marriageYears) * kThreeTenths;
        if (rule.score.Holds(caseScore) && rule.years.Holds(measured))
            return {LineText(rule.first, marriageYears), LineText(rule.second, marriageYears)};
    }
    return {LineText(rules.front().first, marriageYears), LineText(rules.front().second, marriageYears)};
}
