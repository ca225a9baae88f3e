#include "alimonycalc/AlimonyComputation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "alimonycalc/AlimonyAward.h"
#include "alimonycalc/AlimonyTables.h"
#include "alimonycalc/AlimonyTaxPasses.h"
#include "runtime/Helpers.h"
#include "runtime/Runtime.h"

using namespace AlimonyTables;

namespace {

constexpr double kMonthsPerYear = 12.0;

constexpr int16_t kTaxedToPayee = 0;
constexpr int16_t kTaxedToPayer = 2;
constexpr int16_t kTaxedToPayerSecondPass = 3;

// 1 / (1 - rate): what a pre-tax amount must be to leave one dollar after the average rate. An
// income taken wholly (or more) in taxes is held to the least kept share.
double GrossUpFactor(double rate)
{
    return 1.0 / std::max(1.0 - rate, kLeastKeptShare);
}

// Turns an after-tax child cost into its pre-tax equivalent, 1.21 times over.
double ChildCostFactor(const UntaxedAwardFigures& f)
{
    return kChildCostFactor / std::max(1.0 - f.FedRate - f.StateRate, kLeastKeptShare);
}

// Tax-exempt income grossed up: state-exempt income at the state rate, federally exempt
// income and the business deduction at the federal rate.
double ExemptGrossUp(const PartyIncome& p, const UntaxedAwardFigures& f)
{
    const double stateExempt = double(p.FreeAmt) + p.SSAmt + p.GovAmt + f.ExcludedPension;
    const double federalExempt = double(p.OSMuniAmt) + f.NonTaxableSS + p.FreeAmt + p.BusinessDeduction;
    return stateExempt * (GrossUpFactor(f.StateRate) - 1.0) + federalExempt * (GrossUpFactor(f.FedRate) - 1.0);
}

// A party's monthly child costs other than day care.
double ChildCostsMo(float healthIns, float extraordMed, float addlExpenses, float cashMed)
{
    return double(healthIns) + extraordMed + addlExpenses + cashMed;
}

// The income the award shares out: gross plus the exempt gross-up, less payroll tax, support paid
// to earlier families and the pre-tax equivalent of the child costs the party bears.
// netDayCareYr: day care less the party's care credit; childSupportYr: the yearly child support
// the party receives (negative when it pays).
float AlimonyIncome(const PartyIncome& p, const PartyTaxResult& tax, const UntaxedAwardFigures& f,
                    double exemptGrossUp, double netDayCareYr, double childCostsMo, double childSupportYr)
{
    const double g = ChildCostFactor(f);
    const double costs = kMonthsPerYear * childCostsMo;
    return static_cast<float>(double(p.GrossIncYr) + exemptGrossUp - tax.FICATaxYr - p.PriorMaintPaidAmt -
                              p.PriorMaintPaid2Amt - g * p.PriorChildSupportAmt - g * netDayCareYr - g * costs +
                              g * childSupportYr);
}

// The user's award from the results window's box: the number after the currency characters;
// never negative, never beyond single precision.
float UserAward(const std::string& text)
{
    std::string cleaned = text;
    runtime::RemoveCurrencyChars(cleaned);
    const double value = runtime::CDbl(cleaned).value_or(runtime::Val(cleaned));
    const float award = static_cast<float>(value);
    return std::isfinite(award) && award > 0.0f ? award : 0.0f;
}

// Hands the monthly award to the child support engine and takes its child support back in
// whole dollars (halves upward, also for a negative amount).
ChildSupportOutcome HandOff(CaseModel& m, const AlimonyInputs& in, float awardYr)
{
    AlimonyResult& a = m.AlimonyResults;
    a.AlimonyTransferMo = static_cast<float>(runtime::RoundToWhole(awardYr / 12.0f));
    ChildSupportOutcome out = CalculateCS(m, in.Engine);
    a.EstChildSupportMo = static_cast<float>(std::floor(double(a.EstChildSupportMo) + 0.5));
    return out;
}

// Both parties' yearly net incomes after taxes, credits, the award and child support, from the
// gross incomes of the scoring and the tax figures now in force.
void NetIncomes(CaseModel& m, float awardYr)
{
    AlimonyResult& a = m.AlimonyResults;
    ChildSupportResult& cs = m.CSResult;
    const PartyIncome& claim = m.ClaimIncome;
    const PartyIncome& payer = m.PayerIncome;

    a.ClaimPriorMaintPaidMo = claim.PriorMaintPaidAmt / 12.0f + claim.PriorMaintPaid2Amt / 12.0f;
    a.PayerPriorMaintPaidMo = payer.PriorMaintPaidAmt / 12.0f + payer.PriorMaintPaid2Amt / 12.0f;
    cs.ClaimPriorChildSupportMo = claim.PriorChildSupportAmt / 12.0f;
    cs.PayerPriorChildSupportMo = payer.PriorChildSupportAmt / 12.0f;

    double claimSupport = kMonthsPerYear * a.EstChildSupportMo;
    if (m.CustodyType == "NoMinors")
        claimSupport = 0.0;
    else if (m.CustodyType == "NonCust")
        claimSupport = -claimSupport;

    const double w = awardYr;
    const double claimBase = double(a.ScoreClaimGrossYr) - kMonthsPerYear * a.ClaimPriorMaintPaidMo -
                             kMonthsPerYear * cs.ClaimPriorChildSupportMo;
    const double payerBase = double(a.ScorePayerGrossYr) - kMonthsPerYear * a.PayerPriorMaintPaidMo -
                             kMonthsPerYear * cs.PayerPriorChildSupportMo;
    const PartyTaxResult& ct = m.ClaimTax;
    const PartyTaxResult& pt = m.PayerTax;
    a.ClaimNetAfterAlimonyYr = static_cast<float>(claimBase + w - ct.FICATaxYr - ct.StateTaxYr - ct.FedTaxYr +
                                                  ct.FedCreditsYr + claimSupport);
    a.PayerNetAfterAlimonyYr = static_cast<float>(payerBase - w - pt.FICATaxYr - pt.StateTaxYr - pt.FedTaxYr +
                                                  pt.FedCreditsYr - claimSupport);
}

void SetDuration(AlimonyResult& a, float marriageYears, float awardYr)
{
    DurationTexts d = DurationRecommendation(a.AlimonyCaseScore, marriageYears, awardYr);
    a.DurationText1 = std::move(d.Text1);
    a.DurationText2 = std::move(d.Text2);
}

}  // namespace

AlimonyOutcome CalculateAlimony(CaseModel& m, const AlimonyInputs& in)
{
    AlimonyResult& a = m.AlimonyResults;
    AlimonyOutcome out;
    const bool noMinors = m.CustodyType == "NoMinors";
    const bool nonCust = m.CustodyType == "NonCust";
    const bool userAward = a.AwardOverrideFlag == "Y";

    // 1. Every computation starts from the child support without alimony.
    m.ClaimTax.ChildTaxCreditYr = 0.0f;
    m.PayerTax.ChildTaxCreditYr = 0.0f;
    m.ClaimTax.HalfSETaxYr = 0.0f;
    m.PayerTax.HalfSETaxYr = 0.0f;
    a.PresentValueAmt.reset();
    a.AlimonyTaxNote = std::string(" ");
    a.EstChildSupportMo = a.ScoreChildSupportMo;

    // 2. The Claimant's target share.
    const double share = TargetShare(m.CustodyType, m.MinorChildren, m.ClaimSplitChildren, m.PayerSplitChildren,
                                     m.ClaimTimeShare);

    // 3. Average tax rates with all income taxed.
    const TaxPassWithoutAward rates = AlimonyTaxPassWithoutAward(m, in.Engine);

    // 4. No minors: no child support and no child costs.
    if (noMinors) {
        a.EstChildSupportMo = 0.0f;
        m.ClaimCashMedMo = m.PayerCashMedMo = 0.0f;
        m.ClaimAddlExpensesMo = m.PayerAddlExpensesMo = 0.0f;
        m.ClaimExtraordMedMo = m.PayerExtraordMedMo = 0.0f;
        m.ClaimHealthInsMo = m.PayerHealthInsMo = 0.0f;
    }

    // 5, 6. The alimony incomes.
    const double claimExempt = ExemptGrossUp(m.ClaimIncome, rates.Claim);
    const double payerExempt = ExemptGrossUp(m.PayerIncome, rates.Payer);
    const double supportYr = kMonthsPerYear * a.EstChildSupportMo;
    const double claimSupportYr = nonCust ? -supportYr : supportYr;
    const double claimDayCareYr = noMinors ? 0.0 : kMonthsPerYear * m.ClaimDayCareMo - m.ClaimTax.CareCreditYr;
    const double payerDayCareYr = noMinors ? 0.0 : kMonthsPerYear * m.PayerDayCareMo - m.PayerTax.CareCreditYr;
    const float claimIncome =
        AlimonyIncome(m.ClaimIncome, m.ClaimTax, rates.Claim, claimExempt, claimDayCareYr,
                      ChildCostsMo(m.ClaimHealthInsMo, m.ClaimExtraordMedMo, m.ClaimAddlExpensesMo, m.ClaimCashMedMo),
                      claimSupportYr);
    const float payerIncome =
        AlimonyIncome(m.PayerIncome, m.PayerTax, rates.Payer, payerExempt, payerDayCareYr,
                      ChildCostsMo(m.PayerHealthInsMo, m.PayerExtraordMedMo, m.PayerAddlExpensesMo, m.PayerCashMedMo),
                      -claimSupportYr);

    // 7. The income gap and its factor.
    const float gap = static_cast<float>(
        (double(m.PayerIncome.GrossIncYr) + payerExempt - m.PayerTax.FICATaxYr) -
        (double(m.ClaimIncome.GrossIncYr) + claimExempt - m.ClaimTax.FICATaxYr));
    const double gapFactor = GapFactor(gap);

    // 8. The score factor: three points less per minor with the Other party.
    const double scoreFactor =
        nonCust ? (a.AlimonyCaseScore - kNonCustodialPointsPerMinor * m.MinorChildren) / 100.0
                : a.AlimonyCaseScore / 100.0;

    // 9. The shortfall of the Claimant's share, scaled.
    float award = static_cast<float>((share * (double(claimIncome) + payerIncome) - claimIncome) * gapFactor *
                                     scoreFactor);

    // 10. Weak cases and caps.
    const AwardLimitsOutcome limited = LimitAward(award, a.AlimonyCaseScore, m.MinorChildren,
                                                  m.ClaimIncome.GrossIncYr, m.PayerIncome.GrossIncYr);
    award = limited.Award;
    if (limited.Unlikely)
        a.CaseStrengthText = std::string(kUnlikelyCaseText);
    out.RedrawStrength = limited.WeakCase;

    // 11. The duration, before the award is rounded.
    SetDuration(a, m.MarriageYears, award);

    // 12. Whole months.
    award = WholeMonthsAward(award);
    a.SuggestedAwardYr = award;

    // 13. The user's award and the tax note.
    if (a.AlimonyTaxMode == kTaxedToPayee) {
        if (userAward) {
            award = UserAward(in.NewAwardText);
            a.AlimonyTaxNote = std::string(kTaxedToPayeeModifiedNote);
        } else {
            a.AlimonyTaxNote = std::string(kTaxedToPayeeNote);
        }
    }

    // 14. Taxes with the award.
    AlimonyTaxPassWithAward(m, in.Engine, award);

    // 15. The child support with the award.
    if (m.AlimonyRunFlag == 1 && a.AlimonyTaxMode == kTaxedToPayee)
        out.HandOff = HandOff(m, in, award);

    // 16. Net incomes with the award.
    NetIncomes(m, award);

    // 17. Taxed to the payer: the award that leaves the Claimant the share of the combined net
    // incomes the taxable award gave, the nets now taken without any alimony.
    if (a.AlimonyTaxMode == kTaxedToPayer) {
        const double taxedSum = double(a.PayerNetAfterAlimonyYr) + a.ClaimNetAfterAlimonyYr;
        const double claimShare = a.ClaimNetAfterAlimonyYr / (taxedSum + kNetShareEpsilon);

        a.AlimonyTaxMode = kTaxedToPayerSecondPass;
        award = 0.0f;
        AlimonyTaxPassWithAward(m, in.Engine, award);
        NetIncomes(m, award);

        // Without a positive combined net income there is no share to keep.
        double recomputed = 0.0;
        if (taxedSum > 0.0) {
            recomputed = claimShare * (double(a.PayerNetAfterAlimonyYr) + a.ClaimNetAfterAlimonyYr) -
                         a.ClaimNetAfterAlimonyYr;
        }
        award = static_cast<float>(std::max(0.0, recomputed));
        a.AlimonyTaxMode = kTaxedToPayer;
        a.SuggestedAwardYr = award;
        SetDuration(a, m.MarriageYears, award);
        a.AlimonyTaxNote = std::string(kTaxedToPayerNote);
        if (userAward) {
            award = UserAward(in.NewAwardText);
            a.AlimonyTaxNote = std::string(kTaxedToPayerModifiedNote);
        }
        if (m.AlimonyRunFlag == 1)
            out.HandOff = HandOff(m, in, award);
        NetIncomes(m, award);
    }

    // 18. The award in force.
    a.AlimonyAwardYr = award;
    return out;
}

AlimonyRoadOutcome RunAlimonyRoad(CaseModel& m, const AlimonyInputs& in)
{
    AlimonyRoadOutcome out;
    out.ChildSupport = CalculateCS(m, in.Engine);
    out.Score = CalculateCaseScore(m);
    out.Alimony = CalculateAlimony(m, in);
    return out;
}
