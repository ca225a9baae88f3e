#include "engine/ChildSupportEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "caseentry/CaseVars.h"
#include "engine/EngineRecords.h"
#include "engine/EngineSeam.h"
#include "engine/Schedule.h"
#include "engine/TaxFunctions.h"
#include "income/PartyIncome.h"
#include "runtime/NumberFormat.h"
#include "runtime/Helpers.h"

namespace {

constexpr double kMonthsPerYear = 12.0;
constexpr float kZeroCombinedIncome = 1e-12f;
constexpr int32_t kLargestFamily = 6;
constexpr double kSharedBasicFactor = 1.5;
constexpr double kSplitExpenseDivisor = 2.0;

// Puts a program-wide value back when the scope ends, whichever way it ends.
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
double ClaimExpensesMo()
{
    return double(ClaimAddlExpensesMo) + ClaimDayCareMo + ClaimExtraordMedMo + ClaimHealthInsMo + ClaimCashMedMo;
}

double PayerExpensesMo()
{
    return double(PayerAddlExpensesMo) + PayerDayCareMo + PayerExtraordMedMo + PayerHealthInsMo + PayerCashMedMo;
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
void TaxPass(EngineSeam& seam)
{
    // 1. Payroll and self-employment tax; a business loss is 0 from here on.
    float claimWages = static_cast<float>(double(ClaimEarnedExemptAmt) + ClaimFicaWages);
    CalcFICA(ClaimFilingStatus, claimWages, ClaimSEIncome, ClaimFICATaxYr, ClaimHalfSETaxYr);
    float payerWages = static_cast<float>(double(PayerEarnedExemptAmt) + PayerFicaWages);
    CalcFICA(PayerFilingStatus, payerWages, PayerSEIncome, PayerFICATaxYr, PayerHalfSETaxYr);

    // 2. Non-taxable Social Security benefits.
    const double claimAdjustments = static_cast<float>(double(ClaimAGIAdjustTotal) + ClaimHalfSETaxYr);
    const double payerAdjustments = static_cast<float>(double(PayerAGIAdjustTotal) + PayerHalfSETaxYr);
    double claimNonTaxableSS = 0.0;
    double payerNonTaxableSS = 0.0;
    CalcTaxableSS(ClaimSSAmt, static_cast<float>(double(ClaimTotalAmt) - ClaimSSAmt), ClaimFilingStatus,
                  claimAdjustments, claimNonTaxableSS);
    CalcTaxableSS(PayerSSAmt, static_cast<float>(double(PayerTotalAmt) - PayerSSAmt), PayerFilingStatus,
                  payerAdjustments, payerNonTaxableSS);

    // 3. Incomes; this case's alimony counts only when it is taxed to the payee.
    const bool taxedToPayee = seam.OptionTaxedToPayeeSelected();
    const double alimonyYr = kMonthsPerYear * AlimonyTransferMo;
    const double taxedAlimony = taxedToPayee ? alimonyYr : 0.0;
    ClaimFedAGI = static_cast<float>(double(ClaimFedIncomeBase) - ClaimHalfSETaxYr - claimNonTaxableSS + taxedAlimony);
    PayerFedAGI = static_cast<float>(double(PayerFedIncomeBase) - PayerHalfSETaxYr - payerNonTaxableSS - taxedAlimony);
    ClaimStateIncome = static_cast<float>(double(ClaimStateIncomeBase) - ClaimHalfSETaxYr + taxedAlimony);
    PayerStateIncome = static_cast<float>(double(PayerStateIncomeBase) - PayerHalfSETaxYr - taxedAlimony);
    ClaimStateAGI = static_cast<float>(double(ClaimFedAGI) + ClaimOSMuniAmt);
    PayerStateAGI = static_cast<float>(double(PayerFedAGI) + PayerOSMuniAmt);

    // 4. Qualified business income deduction.
    seam.ClaimGetBusinessDeduction(ClaimFedAGI);
    seam.PayerGetBusinessDeduction(PayerFedAGI);

    // 5. Federal income tax; the deduction lowers the taxable income only, not the AGI.
    ClaimFedAGI = static_cast<float>(double(ClaimFedAGI) - ClaimBusinessDeduction);
    PayerFedAGI = static_cast<float>(double(PayerFedAGI) - PayerBusinessDeduction);
    CalcFederalTax(ClaimFedAGI, ClaimLTAmt, ClaimItemizedAmt, ClaimItemizedNoLimitAmt, ClaimRealSDFlag,
                   ClaimAge65Flag, ClaimFilingStatus, Count16(ClaimStateExemptions), ClaimHalfSETaxYr,
                   ClaimFedTaxYr, ClaimNIIBase);
    CalcFederalTax(PayerFedAGI, PayerLTAmt, PayerItemizedAmt, PayerItemizedNoLimitAmt, PayerRealSDFlag,
                   PayerAge65Flag, PayerFilingStatus, Count16(PayerStateExemptions), PayerHalfSETaxYr,
                   PayerFedTaxYr, PayerNIIBase);
    ClaimFedAGI = static_cast<float>(double(ClaimFedAGI) + ClaimBusinessDeduction);
    PayerFedAGI = static_cast<float>(double(PayerFedAGI) + PayerBusinessDeduction);

    // 6, 7. Child tax credit and care credit.
    CalcChildTaxCredit(ClaimFedAGI, ClaimFilingStatus, Count16(ClaimChildrenUnder17), ClaimChildTaxCreditYr);
    CalcChildTaxCredit(PayerFedAGI, PayerFilingStatus, Count16(PayerChildrenUnder17), PayerChildTaxCreditYr);
    const float claimDayCareYr = static_cast<float>(kMonthsPerYear * ClaimDayCareMo);
    const float payerDayCareYr = static_cast<float>(kMonthsPerYear * PayerDayCareMo);
    CalcCareCredit(ClaimFedAGI, claimDayCareYr, Count16(ClaimCareChildren), ClaimCareCreditYr);
    CalcCareCredit(PayerFedAGI, payerDayCareYr, Count16(PayerCareChildren), PayerCareCreditYr);

    // 8. Earned income credit, only where the party's income window asks for it.
    const float claimEarned = static_cast<float>(double(ClaimEarnedExemptAmt) + ClaimFicaWages + ClaimSEIncome);
    const float payerEarned = static_cast<float>(double(PayerEarnedExemptAmt) + PayerFicaWages + PayerSEIncome);
    if (seam.ClaimEICCheckValue() == 1) {
        const float investment = static_cast<float>(double(ClaimLTAmt) + ClaimSTPassThru + ClaimFreeAmt);
        CalcEIC(ClaimFedAGI, claimEarned, investment, ClaimHalfSETaxYr, ClaimFilingStatus, ClaimEICChildren,
                ClaimEICYr);
    } else {
        ClaimEICYr = 0.0f;
    }
    if (seam.PayerEICCheckValue() == 1) {
        const float investment = static_cast<float>(double(PayerLTAmt) + PayerSTPassThru + PayerFreeAmt);
        CalcEIC(PayerFedAGI, payerEarned, investment, PayerHalfSETaxYr, PayerFilingStatus, PayerEICChildren,
                PayerEICYr);
    } else {
        PayerEICYr = 0.0f;
    }

    // 9. No care credit for the parent without the children in sole custody, nor when filing
    // married separately.
    if (ClaimFilingStatus == "MarriedSep" || CustodyType == "NonCust")
        ClaimCareCreditYr = 0.0f;
    if (PayerFilingStatus == "MarriedSep" || CustodyType == "Cust")
        PayerCareCreditYr = 0.0f;

    // 10. Credit totals.
    CalcAddlChildCredit(static_cast<float>(double(ClaimEarnedExemptAmt) + ClaimFicaWages),
                        ClaimSEIncome, Count16(ClaimChildrenUnder17), ClaimFedTaxYr, ClaimFICATaxYr,
                        ClaimHalfSETaxYr, ClaimCareCreditYr, ClaimChildTaxCreditYr, ClaimEICYr,
                        ClaimOtherCreditsAmt, ClaimFedCreditsYr, ClaimAddlChildCreditYr);
    CalcAddlChildCredit(static_cast<float>(double(PayerEarnedExemptAmt) + PayerFicaWages),
                        PayerSEIncome, Count16(PayerChildrenUnder17), PayerFedTaxYr, PayerFICATaxYr,
                        PayerHalfSETaxYr, PayerCareCreditYr, PayerChildTaxCreditYr, PayerEICYr,
                        PayerOtherCreditsAmt, PayerFedCreditsYr, PayerAddlChildCreditYr);

    // 11. State and local tax, the Other party first.
    if (seam.PayerStateTaxComboText() == "Maryland") {
        CalcStateTax(PayerStateIncome, PayerStateItemizedAmt, PayerItemizedNoLimitAmt, PayerStateAGI, payerEarned,
                     PayerFilingStatus, Count16(PayerStateExemptions), Count16(PayerChildrenUnder6),
                     PayerAge65Flag, PayerNotFullTimeFlag, payerDayCareYr, Count16(PayerCareChildren),
                     PayerCareCreditYr, PayerEICYr, PayerCountyCode, PayerStateTaxYr);
    } else {
        PayerStateTaxYr = EnteredStateTax(PayerStateTaxEntered, double(PayerFedAGI) + alimonyYr, PayerFedAGI,
                                          taxedToPayee);
    }
    if (seam.ClaimStateTaxComboText() == "Maryland") {
        CalcStateTax(ClaimStateIncome, ClaimStateItemizedAmt, ClaimItemizedNoLimitAmt, ClaimStateAGI, claimEarned,
                     ClaimFilingStatus, Count16(ClaimStateExemptions), Count16(ClaimChildrenUnder6),
                     ClaimAge65Flag, ClaimNotFullTimeFlag, claimDayCareYr, Count16(ClaimCareChildren),
                     ClaimCareCreditYr, ClaimEICYr, ClaimCountyCode, ClaimStateTaxYr);
    } else {
        ClaimStateTaxYr = EnteredStateTax(ClaimStateTaxEntered, double(ClaimFedAGI) - alimonyYr, ClaimFedAGI,
                                          taxedToPayee);
    }

    // 12. Net incomes per month, the Other party first.
    PayerNetIncomeMo = static_cast<float>(
        (double(PayerGrossIncYr) - kMonthsPerYear * PayerAlimonyAdjMo - kMonthsPerYear * PayerPriorChildSupportMo -
         (double(PayerFICATaxYr) + PayerStateTaxYr + PayerFedTaxYr - PayerFedCreditsYr)) /
        kMonthsPerYear);
    PayerNetIncomeMoVar = PayerNetIncomeMo;
    ClaimNetIncomeMo = static_cast<float>(
        (double(ClaimGrossIncYr) - kMonthsPerYear * ClaimAlimonyAdjMo - kMonthsPerYear * ClaimPriorChildSupportMo -
         (double(ClaimFICATaxYr) + ClaimStateTaxYr + ClaimFedTaxYr - ClaimFedCreditsYr)) /
        kMonthsPerYear);
    ClaimNetIncomeMoVar = ClaimNetIncomeMo;
}

// Basic support, expenses, obligations and transfer of the family of the k youngest minors.
void FamilySize(int32_t k)
{
    const bool split = CustodyType == "Split";
    const bool shared = CustodyType == "Shared";

    // Basic support. In split custody each family gets the schedule amount of the children
    // living in it, for one child as for several: the one youngest child counts in the family
    // it lives with.
    if (split) {
        const int32_t claimChildren = ClaimTierChildren[k - 1];
        const int32_t payerChildren = PayerTierChildren[k - 1];
        LookupSchedule2022(claimChildren, ScheduleBasicMo, CombinedAdjIncomeMo, ExtrapolateFlag);
        LookupSchedule2022(payerChildren, OtherScheduleBasicMo, CombinedAdjIncomeMo, ExtrapolateFlag);
        if (claimChildren < 1)
            ScheduleBasicMo = 0.0f;
        if (payerChildren < 1)
            OtherScheduleBasicMo = 0.0f;
    } else {
        LookupSchedule2022(MinorChildren, ScheduleBasicMo, CombinedAdjIncomeMo, ExtrapolateFlag);
    }
    if (shared)
        ScheduleBasicMo = static_cast<float>(ScheduleBasicMo * kSharedBasicFactor);

    const double claimPaid = ClaimExpensesMo();
    const double payerPaid = PayerExpensesMo();
    FamilyExpensesMo = static_cast<float>(
        (double(PayerExtraordMedMo) + ClaimExtraordMedMo + ClaimHealthInsMo + PayerHealthInsMo + ClaimCashMedMo +
         PayerCashMedMo) +
        (double(PayerDayCareMo) + ClaimDayCareMo) + (double(PayerAddlExpensesMo) + ClaimAddlExpensesMo));
    OtherFamilyExpensesMo = 0.0f;
    FamilyBasicMo = ScheduleBasicMo;

    if (!split) {
        ClaimBasicShareMo = WholeShare(FamilyBasicMo, ClaimIncomeShare);
        PayerBasicShareMo = WholeShare(FamilyBasicMo, PayerIncomeShare);
    } else {
        // Dual worksheets: one per family, each party's expenses in the family it pays for.
        FamilyBasicMo = ScheduleBasicMo;
        OtherFamilyBasicMo = OtherScheduleBasicMo;
        FamilyExpensesMo = static_cast<float>(claimPaid);
        OtherFamilyExpensesMo = static_cast<float>(payerPaid);
        ClaimBasicShareMo = WholeShare(FamilyBasicMo, ClaimIncomeShare);
        PayerBasicShareMo = WholeShare(FamilyBasicMo, PayerIncomeShare);
        ClaimOtherFamilyShareMo = WholeShare(OtherFamilyBasicMo, ClaimIncomeShare);
        PayerOtherFamilyShareMo = WholeShare(OtherFamilyBasicMo, PayerIncomeShare);
    }

    ClaimExpensesPaidMo = static_cast<float>(claimPaid);
    PayerExpensesPaidMo = static_cast<float>(payerPaid);
    const double allExpenses = double(OtherFamilyExpensesMo) + FamilyExpensesMo;
    ClaimExpenseShareMo = WholeShare(allExpenses, ClaimIncomeShare);
    PayerExpenseShareMo = WholeShare(allExpenses, PayerIncomeShare);

    ClaimObligationMo = static_cast<float>(double(ClaimExpenseShareMo) + ClaimBasicShareMo - ClaimExpensesPaidMo);
    PayerObligationMo = static_cast<float>(double(PayerExpenseShareMo) + PayerBasicShareMo - PayerExpensesPaidMo);

    if (CustodyType == "Cust") {
        CSTransferMo = PayerObligationMo;
    } else if (CustodyType == "NonCust") {
        CSTransferMo = -ClaimObligationMo;
    } else if (split) {
        // Each party owes its share of the other family's basic support and half its net
        // expense share.
        ClaimObligationMo = static_cast<float>((double(ClaimExpenseShareMo) - ClaimExpensesPaidMo) / kSplitExpenseDivisor +
                                               ClaimOtherFamilyShareMo);
        PayerObligationMo = static_cast<float>((double(PayerExpenseShareMo) - PayerExpensesPaidMo) / kSplitExpenseDivisor +
                                               PayerBasicShareMo);
        CSTransferMo = static_cast<float>(double(PayerObligationMo) - ClaimObligationMo);
    } else if (shared) {
        ClaimAvgNights = ClaimTierNights[k];
        PayerAvgNights = PayerTierNights[k];
        ClaimNightsFactor = OvernightsMultiplier(ClaimAvgNights);
        PayerNightsFactor = OvernightsMultiplier(PayerAvgNights);
        ClaimObligationMo = static_cast<float>(double(ClaimNightsFactor) * ClaimBasicShareMo + ClaimExpenseShareMo -
                                               ClaimExpensesPaidMo);
        PayerObligationMo = static_cast<float>(double(PayerNightsFactor) * PayerBasicShareMo + PayerExpenseShareMo -
                                               PayerExpensesPaidMo);
        // The averages add up to 365 once parenting time is filled in; with none entered for
        // this family size there are no nights to weigh, and so no transfer.
        const double nights = double(ClaimAvgNights) + PayerAvgNights;
        CSTransferMo = nights == 0.0
                           ? 0.0f
                           : static_cast<float>((double(ClaimAvgNights) * PayerObligationMo -
                                                 double(PayerAvgNights) * ClaimObligationMo) /
                                                nights);
    }

    // Tiered support: the transfer less the Other party's net expense obligation.
    const double payerNetExpense = double(PayerExpenseShareMo) - PayerExpensesPaidMo;
    TierSupportMo(k) = static_cast<float>(CSTransferMo - payerNetExpense);
    if (k == 1)
        PayerNetExpenseMo = static_cast<float>(payerNetExpense);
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

void CalculateCS()
{
    EngineSeam& seam = TheEngineSeam();
    // The family-size loop walks MinorChildren; the case keeps its own count afterwards.
    RestoreOnExit<int32_t> keepMinors(MinorChildren);

    // 1. Start: clear the run's results; alimony and prior support per month.
    CSTransferMo = 0.0f;
    ClaimHalfSETaxYr = 0.0f;
    PayerHalfSETaxYr = 0.0f;
    for (int k = 1; k <= kLargestFamily; ++k)
        TierSupportMo(k) = 0.0f;
    PayerAlimonyAdjMo = static_cast<float>(double(PayerPriorMaintPaid2Amt) / kMonthsPerYear +
                                           double(PayerPriorMaintPaidAmt) / kMonthsPerYear + AlimonyTransferMo);
    ClaimAlimonyAdjMo = static_cast<float>(double(ClaimPriorMaintPaid2Amt) / kMonthsPerYear +
                                           double(ClaimPriorMaintPaidAmt) / kMonthsPerYear - AlimonyTransferMo);
    PayerPriorChildSupportMo = static_cast<float>(PayerPriorChildSupportAmt / kMonthsPerYear);
    ClaimPriorChildSupportMo = static_cast<float>(ClaimPriorChildSupportAmt / kMonthsPerYear);

    // 2. Taxes and net incomes.
    TaxPass(seam);

    // 3. Extend the schedule unless Form1's "Don't Extrapolate" is checked.
    ExtrapolateFlag = seam.Form1DontChecked() ? 0 : 1;

    // 4. Adjusted actual incomes and shares, the Other party first.
    PayerAdjIncomeMo = static_cast<float>(double(PayerGrossIncYr) / kMonthsPerYear - PayerAlimonyAdjMo -
                                          PayerPriorChildSupportMo);
    ClaimAdjIncomeMo = static_cast<float>(double(ClaimGrossIncYr) / kMonthsPerYear - ClaimAlimonyAdjMo -
                                          ClaimPriorChildSupportMo);
    PayerAdjIncomeYr = static_cast<float>(double(PayerAdjIncomeMo) * kMonthsPerYear);
    ClaimAdjIncomeYr = static_cast<float>(double(ClaimAdjIncomeMo) * kMonthsPerYear);
    CombinedAdjIncomeMo = static_cast<float>(double(ClaimAdjIncomeMo) + PayerAdjIncomeMo);
    if (CombinedAdjIncomeMo == 0.0f)
        CombinedAdjIncomeMo = kZeroCombinedIncome;
    ClaimIncomeShare = static_cast<float>(double(ClaimAdjIncomeMo) / CombinedAdjIncomeMo);
    PayerIncomeShare = static_cast<float>(double(PayerAdjIncomeMo) / CombinedAdjIncomeMo);

    // 5. Every family size up to the number of minors; the last one's figures stand.
    ScheduleBasicMo = 0.0f;
    OtherScheduleBasicMo = 0.0f;
    const int32_t n = std::min(MinorChildren, kLargestFamily);
    for (int32_t k = 1; k <= n; ++k) {
        MinorChildren = k;
        FamilySize(k);
    }

    // 6. A shared case from the child support button is compared with sole custody when a
    // party's overnights earn a multiplier: rerun as sole custody, then as shared again.
    float sharedTransfer = 0.0f;
    float soleTransfer = 0.0f;
    if (CustodyType == "Shared" && CompareSoleFlag == 1 && (ClaimNightsFactor > 1.0f || PayerNightsFactor > 1.0f)) {
        RestoreOnExit<std::string> keepCustody(CustodyType);
        sharedTransfer = CSTransferMo;
        CustodyType = sharedTransfer >= 0.0f ? "Cust" : "NonCust";
        CompareSoleFlag = 0;
        CalculateCS();
        soleTransfer = CSTransferMo;
        CustodyType = "Shared";
        CompareSoleFlag = 0;
        CalculateCS();
    }

    // 7. Draw the results window.
    seam.ShowCSResults();

    // 8. Tell the user when sole custody would give the lower support.
    if (std::fabs(soleTransfer) < std::fabs(sharedTransfer)) {
        const std::string text = "The Child Support Amount In A Sole Custody Case With The Same Case Data Would Be " +
                                 runtime::Format(std::fabs(soleTransfer), "$###,###") +
                                 " Which Is Lower Than The Shared Custody Support Of " +
                                 runtime::Format(std::fabs(sharedTransfer), "$###,###") +
                                 " Just Calculated. You Probably Want To Run This Case As Sole Custody. ";
        seam.ShowMessage(text, 0, "Case Type Notice");
    }

    // 9. Hand the transfer on.
    if (AlimonyRunFlag != 0)
        EstChildSupportMo = CSTransferMo;
    else
        seam.SetChildSupportText(runtime::Format(CSTransferMo, "$###,##0"));

    // 10. The alimony computation takes a custodial Other party's support as positive.
    if (CustodyType == "NonCust" && EstChildSupportMo < 0.0f)
        EstChildSupportMo = -EstChildSupportMo;
}
