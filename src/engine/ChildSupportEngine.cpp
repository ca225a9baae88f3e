#include "engine/ChildSupportEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Schedule.h"
#include "engine/TaxFunctions.h"
#include "incomecalc/BusinessDeduction.h"
#include "incomecalc/IncomeTotals.h"
#include "runtime/Helpers.h"
#include "runtime/NumberFormat.h"

namespace {

constexpr double kMonthsPerYear = 12.0;
constexpr float kZeroCombinedIncome = 1e-12f;
constexpr int32_t kLargestFamily = 6;
constexpr double kSharedBasicFactor = 1.5;
constexpr double kSplitExpenseDivisor = 2.0;

// Puts a value of the case back when the scope ends, whichever way it ends.
template <typename T>
class RestoreOnExit {
public:
    explicit RestoreOnExit(T& var) : var_(var), saved_(var) {}
    ~RestoreOnExit() { var_ = saved_; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& var_;
    T saved_;
};

// The tax functions take 16-bit counts; the case holds them wider, so pass a saturated copy.
int16_t Count16(int32_t n)
{
    return static_cast<int16_t>(std::clamp<int32_t>(n, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// A party's share of an amount, held as a single-precision amount and then made whole. The
// share itself is single precision and falls a little short of the true fraction, so a product
// that should be an exact half (682 x 2,000 / 3,520 = 387.5) comes out as 387.4999963 in double;
// stored first, it is 387.5 again and goes up to 388 like the exact figure.
float WholeShare(double amount, float share)
{
    const float stored = static_cast<float>(amount * share);
    return static_cast<float>(runtime::RoundToWhole(stored));
}

// The five kinds of child expenses one party pays, per month.
double ClaimExpensesMo(const CaseModel& m)
{
    return double(m.ClaimAddlExpensesMo) + m.ClaimDayCareMo + m.ClaimExtraordMedMo + m.ClaimHealthInsMo +
           m.ClaimCashMedMo;
}

double PayerExpensesMo(const CaseModel& m)
{
    return double(m.PayerAddlExpensesMo) + m.PayerDayCareMo + m.PayerExtraordMedMo + m.PayerHealthInsMo +
           m.PayerCashMedMo;
}

// The Maryland tax, or for a party living in another state the tax the user entered; with the
// alimony taxed to the payee the entered tax is scaled from the income before this case's
// alimony (base) to the income with it (agi), unless the ratio is implausible.
float EnteredStateTax(float entered, double incomeBase, float agi, bool taxedToPayee)
{
    if (!taxedToPayee)
        return entered;
    const double ratio = entered / (incomeBase + 1e-7);
    // Held as a single-precision amount before it is made whole: the 1e-7 leaves a scaled tax
    // that should be an exact half a hair below it, which single precision restores.
    float tax = entered;
    if (ratio > 0.0 && ratio < 0.4)
        tax = static_cast<float>(ratio * agi);
    return static_cast<float>(runtime::RoundToWhole(tax));
}

// Both parties' yearly taxes and credits, and their monthly net incomes.
void TaxPass(CaseModel& m, const ChildSupportInputs& in)
{
    PartyIncome& claim = m.ClaimIncome;
    PartyIncome& payer = m.PayerIncome;
    PartyTaxResult& claimTax = m.ClaimTax;
    PartyTaxResult& payerTax = m.PayerTax;
    ChildSupportResult& cs = m.CSResult;

    // 1. Payroll and self-employment tax; a business loss is 0 from here on.
    float claimWages = static_cast<float>(double(claim.EarnedExemptAmt) + claim.FicaWages);
    CalcFICA(m.ClaimFilingStatus, claimWages, claim.SEIncome, claimTax.FICATaxYr, claimTax.HalfSETaxYr);
    float payerWages = static_cast<float>(double(payer.EarnedExemptAmt) + payer.FicaWages);
    CalcFICA(m.PayerFilingStatus, payerWages, payer.SEIncome, payerTax.FICATaxYr, payerTax.HalfSETaxYr);

    // 2. Non-taxable Social Security benefits. The other income counts a net long-term loss only
    // as far as the tax bases do, so that the benefits are measured on the income of the AGI.
    const double claimLossNotAllowed =
        double(LimitedLongTermAmount(claim.LTAmt, m.ClaimFilingStatus)) - claim.LTAmt;
    const double payerLossNotAllowed =
        double(LimitedLongTermAmount(payer.LTAmt, m.PayerFilingStatus)) - payer.LTAmt;
    const double claimAdjustments = static_cast<float>(double(claim.AGIAdjustTotal) + claimTax.HalfSETaxYr);
    const double payerAdjustments = static_cast<float>(double(payer.AGIAdjustTotal) + payerTax.HalfSETaxYr);
    double claimNonTaxableSS = 0.0;
    double payerNonTaxableSS = 0.0;
    CalcTaxableSS(claim.SSAmt, static_cast<float>(double(claim.TotalAmt) - claim.SSAmt + claimLossNotAllowed),
                  m.ClaimFilingStatus, claimAdjustments, claimNonTaxableSS);
    CalcTaxableSS(payer.SSAmt, static_cast<float>(double(payer.TotalAmt) - payer.SSAmt + payerLossNotAllowed),
                  m.PayerFilingStatus, payerAdjustments, payerNonTaxableSS);

    // 3. Incomes; this case's alimony counts only when it is taxed to the payee.
    const bool taxedToPayee = in.TaxedToPayee;
    const double alimonyYr = kMonthsPerYear * m.AlimonyResults.AlimonyTransferMo;
    const double taxedAlimony = taxedToPayee ? alimonyYr : 0.0;
    claimTax.FedAGI =
        static_cast<float>(double(claim.FedIncomeBase) - claimTax.HalfSETaxYr - claimNonTaxableSS + taxedAlimony);
    payerTax.FedAGI =
        static_cast<float>(double(payer.FedIncomeBase) - payerTax.HalfSETaxYr - payerNonTaxableSS - taxedAlimony);
    claimTax.StateIncome = static_cast<float>(double(claim.StateIncomeBase) - claimTax.HalfSETaxYr + taxedAlimony);
    payerTax.StateIncome = static_cast<float>(double(payer.StateIncomeBase) - payerTax.HalfSETaxYr - taxedAlimony);
    claimTax.StateAGI = static_cast<float>(double(claimTax.FedAGI) + claim.OSMuniAmt);
    payerTax.StateAGI = static_cast<float>(double(payerTax.FedAGI) + payer.OSMuniAmt);

    // 4. Qualified business income deduction.
    GetBusinessDeduction(claimTax.FedAGI, m.ClaimFilingStatus, claim, m.ClaimBusiness[0], in.ClaimTrades);
    GetBusinessDeduction(payerTax.FedAGI, m.PayerFilingStatus, payer, m.PayerBusiness[0], in.PayerTrades);

    // 5. Federal income tax; the deduction lowers the taxable income only, not the AGI.
    claimTax.FedAGI = static_cast<float>(double(claimTax.FedAGI) - claim.BusinessDeduction);
    payerTax.FedAGI = static_cast<float>(double(payerTax.FedAGI) - payer.BusinessDeduction);
    CalcFederalTax(claimTax.FedAGI, claim.LTAmt, claim.ItemizedAmt, claim.ItemizedNoLimitAmt, claim.RealSDFlag,
                   claim.Age65Flag, m.ClaimFilingStatus, Count16(m.ClaimStateExemptions), claimTax.HalfSETaxYr,
                   claimTax.FedTaxYr, claim.NIIBase);
    CalcFederalTax(payerTax.FedAGI, payer.LTAmt, payer.ItemizedAmt, payer.ItemizedNoLimitAmt, payer.RealSDFlag,
                   payer.Age65Flag, m.PayerFilingStatus, Count16(m.PayerStateExemptions), payerTax.HalfSETaxYr,
                   payerTax.FedTaxYr, payer.NIIBase);
    claimTax.FedAGI = static_cast<float>(double(claimTax.FedAGI) + claim.BusinessDeduction);
    payerTax.FedAGI = static_cast<float>(double(payerTax.FedAGI) + payer.BusinessDeduction);

    // 6, 7. Child tax credit and care credit.
    CalcChildTaxCredit(claimTax.FedAGI, m.ClaimFilingStatus, Count16(m.ClaimChildrenUnder17),
                       claimTax.ChildTaxCreditYr);
    CalcChildTaxCredit(payerTax.FedAGI, m.PayerFilingStatus, Count16(m.PayerChildrenUnder17),
                       payerTax.ChildTaxCreditYr);
    const float claimDayCareYr = static_cast<float>(kMonthsPerYear * m.ClaimDayCareMo);
    const float payerDayCareYr = static_cast<float>(kMonthsPerYear * m.PayerDayCareMo);
    CalcCareCredit(claimTax.FedAGI, claimDayCareYr, Count16(m.ClaimCareChildren), claimTax.CareCreditYr);
    CalcCareCredit(payerTax.FedAGI, payerDayCareYr, Count16(m.PayerCareChildren), payerTax.CareCreditYr);

    // 8. Earned income credit, only where the party's income window asks for it.
    const float claimEarned = static_cast<float>(double(claim.EarnedExemptAmt) + claim.FicaWages + claim.SEIncome);
    const float payerEarned = static_cast<float>(double(payer.EarnedExemptAmt) + payer.FicaWages + payer.SEIncome);
    if (in.ClaimEICCheck == 1) {
        CalcEIC(claimTax.FedAGI, claimEarned, EICInvestmentIncome(claim), claimTax.HalfSETaxYr, m.ClaimFilingStatus,
                claim.EICChildren, claimTax.EICYr);
    } else {
        claimTax.EICYr = 0.0f;
    }
    if (in.PayerEICCheck == 1) {
        CalcEIC(payerTax.FedAGI, payerEarned, EICInvestmentIncome(payer), payerTax.HalfSETaxYr, m.PayerFilingStatus,
                payer.EICChildren, payerTax.EICYr);
    } else {
        payerTax.EICYr = 0.0f;
    }

    // 9. No care credit for the parent without the children in sole custody, nor when filing
    // married separately.
    if (m.ClaimFilingStatus == "MarriedSep" || m.CustodyType == "NonCust")
        claimTax.CareCreditYr = 0.0f;
    if (m.PayerFilingStatus == "MarriedSep" || m.CustodyType == "Cust")
        payerTax.CareCreditYr = 0.0f;

    // 10. Credit totals.
    CalcAddlChildCredit(static_cast<float>(double(claim.EarnedExemptAmt) + claim.FicaWages),
                        claim.SEIncome, Count16(m.ClaimChildrenUnder17), claimTax.FedTaxYr, claimTax.FICATaxYr,
                        claimTax.HalfSETaxYr, claimTax.CareCreditYr, claimTax.ChildTaxCreditYr, claimTax.EICYr,
                        claim.OtherCreditsAmt, claimTax.FedCreditsYr, claimTax.AddlChildCreditYr);
    CalcAddlChildCredit(static_cast<float>(double(payer.EarnedExemptAmt) + payer.FicaWages),
                        payer.SEIncome, Count16(m.PayerChildrenUnder17), payerTax.FedTaxYr, payerTax.FICATaxYr,
                        payerTax.HalfSETaxYr, payerTax.CareCreditYr, payerTax.ChildTaxCreditYr, payerTax.EICYr,
                        payer.OtherCreditsAmt, payerTax.FedCreditsYr, payerTax.AddlChildCreditYr);

    // 11. State and local tax, the Other party first.
    if (in.PayerInMaryland) {
        CalcStateTax(payerTax.StateIncome, payer.StateItemizedAmt, payer.ItemizedNoLimitAmt, payerTax.FedAGI,
                     payerTax.StateAGI, payerEarned, m.PayerFilingStatus, Count16(m.PayerStateExemptions),
                     Count16(m.PayerChildrenUnder6), payer.Age65Flag, payer.NotFullTimeFlag, payerDayCareYr,
                     Count16(m.PayerCareChildren), payerTax.CareCreditYr, payerTax.EICYr, payer.EICChildren,
                     m.PayerCountyCode, payerTax.StateTaxYr);
    } else {
        payerTax.StateTaxYr = EnteredStateTax(m.PayerStateTaxEntered, double(payerTax.FedAGI) + alimonyYr,
                                              payerTax.FedAGI, taxedToPayee);
    }
    if (in.ClaimInMaryland) {
        CalcStateTax(claimTax.StateIncome, claim.StateItemizedAmt, claim.ItemizedNoLimitAmt, claimTax.FedAGI,
                     claimTax.StateAGI, claimEarned, m.ClaimFilingStatus, Count16(m.ClaimStateExemptions),
                     Count16(m.ClaimChildrenUnder6), claim.Age65Flag, claim.NotFullTimeFlag, claimDayCareYr,
                     Count16(m.ClaimCareChildren), claimTax.CareCreditYr, claimTax.EICYr, claim.EICChildren,
                     m.ClaimCountyCode, claimTax.StateTaxYr);
    } else {
        claimTax.StateTaxYr = EnteredStateTax(m.ClaimStateTaxEntered, double(claimTax.FedAGI) - alimonyYr,
                                              claimTax.FedAGI, taxedToPayee);
    }

    // 12. Net incomes per month, the Other party first.
    cs.PayerNetIncomeMo = static_cast<float>(
        (double(payer.GrossIncYr) - kMonthsPerYear * cs.PayerAlimonyAdjMo -
         kMonthsPerYear * cs.PayerPriorChildSupportMo -
         (double(payerTax.FICATaxYr) + payerTax.StateTaxYr + payerTax.FedTaxYr - payerTax.FedCreditsYr)) /
        kMonthsPerYear);
    cs.PayerNetIncomeMoVar = cs.PayerNetIncomeMo;
    cs.ClaimNetIncomeMo = static_cast<float>(
        (double(claim.GrossIncYr) - kMonthsPerYear * cs.ClaimAlimonyAdjMo -
         kMonthsPerYear * cs.ClaimPriorChildSupportMo -
         (double(claimTax.FICATaxYr) + claimTax.StateTaxYr + claimTax.FedTaxYr - claimTax.FedCreditsYr)) /
        kMonthsPerYear);
    cs.ClaimNetIncomeMoVar = cs.ClaimNetIncomeMo;
}

// Basic support, expenses, obligations and transfer of the family of the k youngest minors.
void FamilySize(CaseModel& m, const ChildSupportInputs& in, int32_t k)
{
    ChildSupportResult& cs = m.CSResult;
    const bool split = m.CustodyType == "Split";
    const bool shared = m.CustodyType == "Shared";

    // Basic support. In split custody each family gets the schedule amount of the children
    // living in it, for one child as for several: the one youngest child counts in the family
    // it lives with.
    if (split) {
        const int32_t claimChildren = m.ClaimTierChildren[k - 1];
        const int32_t payerChildren = m.PayerTierChildren[k - 1];
        LookupSchedule2022(claimChildren, cs.ScheduleBasicMo, cs.CombinedAdjIncomeMo, m.ExtrapolateFlag,
                           in.Extension);
        LookupSchedule2022(payerChildren, cs.OtherScheduleBasicMo, cs.CombinedAdjIncomeMo, m.ExtrapolateFlag,
                           in.Extension);
        if (claimChildren < 1)
            cs.ScheduleBasicMo = 0.0f;
        if (payerChildren < 1)
            cs.OtherScheduleBasicMo = 0.0f;
    } else {
        LookupSchedule2022(m.MinorChildren, cs.ScheduleBasicMo, cs.CombinedAdjIncomeMo, m.ExtrapolateFlag,
                           in.Extension);
    }
    if (shared)
        cs.ScheduleBasicMo = static_cast<float>(cs.ScheduleBasicMo * kSharedBasicFactor);

    const double claimPaid = ClaimExpensesMo(m);
    const double payerPaid = PayerExpensesMo(m);
    cs.FamilyExpensesMo = static_cast<float>(
        (double(m.PayerExtraordMedMo) + m.ClaimExtraordMedMo + m.ClaimHealthInsMo + m.PayerHealthInsMo +
         m.ClaimCashMedMo + m.PayerCashMedMo) +
        (double(m.PayerDayCareMo) + m.ClaimDayCareMo) + (double(m.PayerAddlExpensesMo) + m.ClaimAddlExpensesMo));
    cs.OtherFamilyExpensesMo = 0.0f;
    cs.FamilyBasicMo = cs.ScheduleBasicMo;

    if (!split) {
        cs.ClaimBasicShareMo = WholeShare(cs.FamilyBasicMo, cs.ClaimIncomeShare);
        cs.PayerBasicShareMo = WholeShare(cs.FamilyBasicMo, cs.PayerIncomeShare);
    } else {
        // Dual worksheets: one per family, each party's expenses in the family it pays for.
        cs.FamilyBasicMo = cs.ScheduleBasicMo;
        cs.OtherFamilyBasicMo = cs.OtherScheduleBasicMo;
        cs.FamilyExpensesMo = static_cast<float>(claimPaid);
        cs.OtherFamilyExpensesMo = static_cast<float>(payerPaid);
        cs.ClaimBasicShareMo = WholeShare(cs.FamilyBasicMo, cs.ClaimIncomeShare);
        cs.PayerBasicShareMo = WholeShare(cs.FamilyBasicMo, cs.PayerIncomeShare);
        cs.ClaimOtherFamilyShareMo = WholeShare(cs.OtherFamilyBasicMo, cs.ClaimIncomeShare);
        cs.PayerOtherFamilyShareMo = WholeShare(cs.OtherFamilyBasicMo, cs.PayerIncomeShare);
    }

    cs.ClaimExpensesPaidMo = static_cast<float>(claimPaid);
    cs.PayerExpensesPaidMo = static_cast<float>(payerPaid);
    const double allExpenses = double(cs.OtherFamilyExpensesMo) + cs.FamilyExpensesMo;
    cs.ClaimExpenseShareMo = WholeShare(allExpenses, cs.ClaimIncomeShare);
    cs.PayerExpenseShareMo = WholeShare(allExpenses, cs.PayerIncomeShare);

    cs.ClaimObligationMo =
        static_cast<float>(double(cs.ClaimExpenseShareMo) + cs.ClaimBasicShareMo - cs.ClaimExpensesPaidMo);
    cs.PayerObligationMo =
        static_cast<float>(double(cs.PayerExpenseShareMo) + cs.PayerBasicShareMo - cs.PayerExpensesPaidMo);

    if (m.CustodyType == "Cust") {
        cs.CSTransferMo = cs.PayerObligationMo;
    } else if (m.CustodyType == "NonCust") {
        cs.CSTransferMo = -cs.ClaimObligationMo;
    } else if (split) {
        // Each party owes its share of the other family's basic support and half its net
        // expense share.
        cs.ClaimObligationMo =
            static_cast<float>((double(cs.ClaimExpenseShareMo) - cs.ClaimExpensesPaidMo) / kSplitExpenseDivisor +
                               cs.ClaimOtherFamilyShareMo);
        cs.PayerObligationMo = static_cast<float>(
            (double(cs.PayerExpenseShareMo) - cs.PayerExpensesPaidMo) / kSplitExpenseDivisor + cs.PayerBasicShareMo);
        cs.CSTransferMo = static_cast<float>(double(cs.PayerObligationMo) - cs.ClaimObligationMo);
    } else if (shared) {
        cs.ClaimAvgNights = m.ClaimTierNights[k];
        cs.PayerAvgNights = m.PayerTierNights[k];
        cs.ClaimNightsFactor = OvernightsMultiplier(cs.ClaimAvgNights);
        cs.PayerNightsFactor = OvernightsMultiplier(cs.PayerAvgNights);
        cs.ClaimObligationMo = static_cast<float>(double(cs.ClaimNightsFactor) * cs.ClaimBasicShareMo +
                                                  cs.ClaimExpenseShareMo - cs.ClaimExpensesPaidMo);
        cs.PayerObligationMo = static_cast<float>(double(cs.PayerNightsFactor) * cs.PayerBasicShareMo +
                                                  cs.PayerExpenseShareMo - cs.PayerExpensesPaidMo);
        // The averages add up to 365 once parenting time is filled in; with none entered for
        // this family size there are no nights to weigh, and so no transfer.
        const double nights = double(cs.ClaimAvgNights) + cs.PayerAvgNights;
        cs.CSTransferMo = nights == 0.0
                              ? 0.0f
                              : static_cast<float>((double(cs.ClaimAvgNights) * cs.PayerObligationMo -
                                                    double(cs.PayerAvgNights) * cs.ClaimObligationMo) /
                                                   nights);
    }

    // Tiered support: the transfer less the Other party's net expense obligation.
    const double payerNetExpense = double(cs.PayerExpenseShareMo) - cs.PayerExpensesPaidMo;
    cs.TierSupportMo(k) = static_cast<float>(cs.CSTransferMo - payerNetExpense);
    if (k == 1)
        cs.PayerNetExpenseMo = static_cast<float>(payerNetExpense);
}

}  // namespace

float OvernightsMultiplier(float nights)
{
    if (nights <= 94.0f)
        return 1.1f;
    if (nights <= 98.0f)
        return 1.08f;
    if (nights <= 102.0f)
        return 1.06f;
    if (nights <= 105.0f)
        return 1.04f;
    if (nights <= 109.0f)
        return 1.02f;
    return 1.0f;
}

ChildSupportOutcome CalculateCS(CaseModel& m, const ChildSupportInputs& in)
{
    const PartyIncome& claim = m.ClaimIncome;
    const PartyIncome& payer = m.PayerIncome;
    ChildSupportResult& cs = m.CSResult;
    ChildSupportOutcome out;
    // The family-size loop walks MinorChildren; the case keeps its own count afterwards.
    RestoreOnExit<int32_t> keepMinors(m.MinorChildren);

    // 1. Start: clear the run's results; alimony and prior support per month.
    cs.CSTransferMo = 0.0f;
    m.ClaimTax.HalfSETaxYr = 0.0f;
    m.PayerTax.HalfSETaxYr = 0.0f;
    for (int k = 1; k <= kLargestFamily; ++k)
        cs.TierSupportMo(k) = 0.0f;
    cs.PayerAlimonyAdjMo =
        static_cast<float>(double(payer.PriorMaintPaid2Amt) / kMonthsPerYear +
                           double(payer.PriorMaintPaidAmt) / kMonthsPerYear + m.AlimonyResults.AlimonyTransferMo);
    cs.ClaimAlimonyAdjMo =
        static_cast<float>(double(claim.PriorMaintPaid2Amt) / kMonthsPerYear +
                           double(claim.PriorMaintPaidAmt) / kMonthsPerYear - m.AlimonyResults.AlimonyTransferMo);
    cs.PayerPriorChildSupportMo = static_cast<float>(payer.PriorChildSupportAmt / kMonthsPerYear);
    cs.ClaimPriorChildSupportMo = static_cast<float>(claim.PriorChildSupportAmt / kMonthsPerYear);

    // 2. Taxes and net incomes.
    TaxPass(m, in);

    // 3. Extend the schedule unless Form1's "Don't Extrapolate" is checked.
    m.ExtrapolateFlag = in.DontExtrapolate ? 0 : 1;

    // 4. Adjusted actual incomes and shares, the Other party first.
    cs.PayerAdjIncomeMo = static_cast<float>(double(payer.GrossIncYr) / kMonthsPerYear - cs.PayerAlimonyAdjMo -
                                             cs.PayerPriorChildSupportMo);
    cs.ClaimAdjIncomeMo = static_cast<float>(double(claim.GrossIncYr) / kMonthsPerYear - cs.ClaimAlimonyAdjMo -
                                             cs.ClaimPriorChildSupportMo);
    cs.PayerAdjIncomeYr = static_cast<float>(double(cs.PayerAdjIncomeMo) * kMonthsPerYear);
    cs.ClaimAdjIncomeYr = static_cast<float>(double(cs.ClaimAdjIncomeMo) * kMonthsPerYear);
    cs.CombinedAdjIncomeMo = static_cast<float>(double(cs.ClaimAdjIncomeMo) + cs.PayerAdjIncomeMo);
    if (cs.CombinedAdjIncomeMo == 0.0f)
        cs.CombinedAdjIncomeMo = kZeroCombinedIncome;
    // The shares: an adjusted income below 0 counts as 0, so that each share lies between 0 and
    // 1 (a signed sum near 0 would blow them up); with no income at all both are 0. The schedule
    // still reads the signed combined income above.
    const float claimForShare = std::max(cs.ClaimAdjIncomeMo, 0.0f);
    const float payerForShare = std::max(cs.PayerAdjIncomeMo, 0.0f);
    const float shareBase = static_cast<float>(double(claimForShare) + payerForShare);
    cs.ClaimIncomeShare = shareBase > 0.0f ? static_cast<float>(double(claimForShare) / shareBase) : 0.0f;
    cs.PayerIncomeShare = shareBase > 0.0f ? static_cast<float>(double(payerForShare) / shareBase) : 0.0f;

    // 5. Every family size up to the number of minors; the last one's figures stand.
    cs.ScheduleBasicMo = 0.0f;
    cs.OtherScheduleBasicMo = 0.0f;
    const int32_t n = std::min(m.MinorChildren, kLargestFamily);
    for (int32_t k = 1; k <= n; ++k) {
        m.MinorChildren = k;
        FamilySize(m, in, k);
    }

    // 6. A shared case from the child support button is compared with sole custody, whatever the
    // overnights: shared support may not exceed what sole custody would give, and the 1.5 factor
    // on the basic support can take it above that with no overnights multiplier at all. Rerun as
    // sole custody, then as shared again. The reruns' own outcomes are dropped: the windows show
    // the last figures, which are this run's.
    float sharedTransfer = 0.0f;
    float soleTransfer = 0.0f;
    if (m.CustodyType == "Shared" && m.CompareSoleFlag == 1) {
        RestoreOnExit<std::string> keepCustody(m.CustodyType);
        out.ComparedWithSole = true;
        sharedTransfer = cs.CSTransferMo;
        m.CustodyType = sharedTransfer >= 0.0f ? "Cust" : "NonCust";
        m.CompareSoleFlag = 0;
        CalculateCS(m, in);
        soleTransfer = cs.CSTransferMo;
        m.CustodyType = "Shared";
        m.CompareSoleFlag = 0;
        CalculateCS(m, in);
    }

    // 7. (The windows draw the results from the figures left in the model.)

    // 8. Tell the user when sole custody would give the lower support.
    if (std::fabs(soleTransfer) < std::fabs(sharedTransfer)) {
        SoleCustodyNotice notice;
        notice.SoleTransferMo = soleTransfer;
        notice.SharedTransferMo = sharedTransfer;
        notice.Text = "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be " +
                      runtime::Format(std::fabs(soleTransfer), "$###,###") +
                      " Which Is Lower Than The Shared Custody Support Of " +
                      runtime::Format(std::fabs(sharedTransfer), "$###,###") +
                      " Just Calculated. You Probably Want To Run This Case As Sole Custody. ";
        out.Notice = std::move(notice);
    }

    // 9. Hand the transfer on.
    if (m.AlimonyRunFlag != 0)
        m.AlimonyResults.EstChildSupportMo = cs.CSTransferMo;
    else
        out.ChildSupportText = runtime::Format(cs.CSTransferMo, "$###,##0");

    // 10. The alimony computation takes a custodial Other party's support as positive.
    if (m.CustodyType == "NonCust" && m.AlimonyResults.EstChildSupportMo < 0.0f)
        m.AlimonyResults.EstChildSupportMo = -m.AlimonyResults.EstChildSupportMo;
    return out;
}
