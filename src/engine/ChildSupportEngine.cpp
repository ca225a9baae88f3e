#include "engine/ChildSupportEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/TheModel.h"
#include "engine/EngineSeam.h"
#include "engine/Schedule.h"
#include "engine/TaxFunctions.h"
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
    CaseModel& m = TheModel();
    return double(m.ClaimAddlExpensesMo) + m.ClaimDayCareMo + m.ClaimExtraordMedMo + m.ClaimHealthInsMo + m.ClaimCashMedMo;
}

double PayerExpensesMo()
{
    CaseModel& m = TheModel();
    return double(m.PayerAddlExpensesMo) + m.PayerDayCareMo + m.PayerExtraordMedMo + m.PayerHealthInsMo + m.PayerCashMedMo;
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
    CaseModel& m = TheModel();
    // 1. Payroll and self-employment tax; a business loss is 0 from here on.
    float claimWages = static_cast<float>(double(m.ClaimIncome.EarnedExemptAmt) + m.ClaimIncome.FicaWages);
    CalcFICA(m.ClaimFilingStatus, claimWages, m.ClaimIncome.SEIncome, m.ClaimTax.FICATaxYr, m.ClaimTax.HalfSETaxYr);
    float payerWages = static_cast<float>(double(m.PayerIncome.EarnedExemptAmt) + m.PayerIncome.FicaWages);
    CalcFICA(m.PayerFilingStatus, payerWages, m.PayerIncome.SEIncome, m.PayerTax.FICATaxYr, m.PayerTax.HalfSETaxYr);

    // 2. Non-taxable Social Security benefits.
    const double claimAdjustments = static_cast<float>(double(m.ClaimIncome.AGIAdjustTotal) + m.ClaimTax.HalfSETaxYr);
    const double payerAdjustments = static_cast<float>(double(m.PayerIncome.AGIAdjustTotal) + m.PayerTax.HalfSETaxYr);
    double claimNonTaxableSS = 0.0;
    double payerNonTaxableSS = 0.0;
    CalcTaxableSS(m.ClaimIncome.SSAmt, static_cast<float>(double(m.ClaimIncome.TotalAmt) - m.ClaimIncome.SSAmt), m.ClaimFilingStatus,
                  claimAdjustments, claimNonTaxableSS);
    CalcTaxableSS(m.PayerIncome.SSAmt, static_cast<float>(double(m.PayerIncome.TotalAmt) - m.PayerIncome.SSAmt), m.PayerFilingStatus,
                  payerAdjustments, payerNonTaxableSS);

    // 3. Incomes; this case's alimony counts only when it is taxed to the payee.
    const bool taxedToPayee = seam.OptionTaxedToPayeeSelected();
    const double alimonyYr = kMonthsPerYear * m.AlimonyResults.AlimonyTransferMo;
    const double taxedAlimony = taxedToPayee ? alimonyYr : 0.0;
    m.ClaimTax.FedAGI = static_cast<float>(double(m.ClaimIncome.FedIncomeBase) - m.ClaimTax.HalfSETaxYr - claimNonTaxableSS + taxedAlimony);
    m.PayerTax.FedAGI = static_cast<float>(double(m.PayerIncome.FedIncomeBase) - m.PayerTax.HalfSETaxYr - payerNonTaxableSS - taxedAlimony);
    m.ClaimTax.StateIncome = static_cast<float>(double(m.ClaimIncome.StateIncomeBase) - m.ClaimTax.HalfSETaxYr + taxedAlimony);
    m.PayerTax.StateIncome = static_cast<float>(double(m.PayerIncome.StateIncomeBase) - m.PayerTax.HalfSETaxYr - taxedAlimony);
    m.ClaimTax.StateAGI = static_cast<float>(double(m.ClaimTax.FedAGI) + m.ClaimIncome.OSMuniAmt);
    m.PayerTax.StateAGI = static_cast<float>(double(m.PayerTax.FedAGI) + m.PayerIncome.OSMuniAmt);

    // 4. Qualified business income deduction.
    seam.ClaimGetBusinessDeduction(m.ClaimTax.FedAGI);
    seam.PayerGetBusinessDeduction(m.PayerTax.FedAGI);

    // 5. Federal income tax; the deduction lowers the taxable income only, not the AGI.
    m.ClaimTax.FedAGI = static_cast<float>(double(m.ClaimTax.FedAGI) - m.ClaimIncome.BusinessDeduction);
    m.PayerTax.FedAGI = static_cast<float>(double(m.PayerTax.FedAGI) - m.PayerIncome.BusinessDeduction);
    CalcFederalTax(m.ClaimTax.FedAGI, m.ClaimIncome.LTAmt, m.ClaimIncome.ItemizedAmt, m.ClaimIncome.ItemizedNoLimitAmt, m.ClaimIncome.RealSDFlag,
                   m.ClaimIncome.Age65Flag, m.ClaimFilingStatus, Count16(m.ClaimStateExemptions), m.ClaimTax.HalfSETaxYr,
                   m.ClaimTax.FedTaxYr, m.ClaimIncome.NIIBase);
    CalcFederalTax(m.PayerTax.FedAGI, m.PayerIncome.LTAmt, m.PayerIncome.ItemizedAmt, m.PayerIncome.ItemizedNoLimitAmt, m.PayerIncome.RealSDFlag,
                   m.PayerIncome.Age65Flag, m.PayerFilingStatus, Count16(m.PayerStateExemptions), m.PayerTax.HalfSETaxYr,
                   m.PayerTax.FedTaxYr, m.PayerIncome.NIIBase);
    m.ClaimTax.FedAGI = static_cast<float>(double(m.ClaimTax.FedAGI) + m.ClaimIncome.BusinessDeduction);
    m.PayerTax.FedAGI = static_cast<float>(double(m.PayerTax.FedAGI) + m.PayerIncome.BusinessDeduction);

    // 6, 7. Child tax credit and care credit.
    CalcChildTaxCredit(m.ClaimTax.FedAGI, m.ClaimFilingStatus, Count16(m.ClaimChildrenUnder17), m.ClaimTax.ChildTaxCreditYr);
    CalcChildTaxCredit(m.PayerTax.FedAGI, m.PayerFilingStatus, Count16(m.PayerChildrenUnder17), m.PayerTax.ChildTaxCreditYr);
    const float claimDayCareYr = static_cast<float>(kMonthsPerYear * m.ClaimDayCareMo);
    const float payerDayCareYr = static_cast<float>(kMonthsPerYear * m.PayerDayCareMo);
    CalcCareCredit(m.ClaimTax.FedAGI, claimDayCareYr, Count16(m.ClaimCareChildren), m.ClaimTax.CareCreditYr);
    CalcCareCredit(m.PayerTax.FedAGI, payerDayCareYr, Count16(m.PayerCareChildren), m.PayerTax.CareCreditYr);

    // 8. Earned income credit, only where the party's income window asks for it.
    const float claimEarned = static_cast<float>(double(m.ClaimIncome.EarnedExemptAmt) + m.ClaimIncome.FicaWages + m.ClaimIncome.SEIncome);
    const float payerEarned = static_cast<float>(double(m.PayerIncome.EarnedExemptAmt) + m.PayerIncome.FicaWages + m.PayerIncome.SEIncome);
    if (seam.ClaimEICCheckValue() == 1) {
        const float investment = static_cast<float>(double(m.ClaimIncome.LTAmt) + m.ClaimIncome.STPassThru + m.ClaimIncome.FreeAmt);
        CalcEIC(m.ClaimTax.FedAGI, claimEarned, investment, m.ClaimTax.HalfSETaxYr, m.ClaimFilingStatus, m.ClaimIncome.EICChildren,
                m.ClaimTax.EICYr);
    } else {
        m.ClaimTax.EICYr = 0.0f;
    }
    if (seam.PayerEICCheckValue() == 1) {
        const float investment = static_cast<float>(double(m.PayerIncome.LTAmt) + m.PayerIncome.STPassThru + m.PayerIncome.FreeAmt);
        CalcEIC(m.PayerTax.FedAGI, payerEarned, investment, m.PayerTax.HalfSETaxYr, m.PayerFilingStatus, m.PayerIncome.EICChildren,
                m.PayerTax.EICYr);
    } else {
        m.PayerTax.EICYr = 0.0f;
    }

    // 9. No care credit for the parent without the children in sole custody, nor when filing
    // married separately.
    if (m.ClaimFilingStatus == "MarriedSep" || m.CustodyType == "NonCust")
        m.ClaimTax.CareCreditYr = 0.0f;
    if (m.PayerFilingStatus == "MarriedSep" || m.CustodyType == "Cust")
        m.PayerTax.CareCreditYr = 0.0f;

    // 10. Credit totals.
    CalcAddlChildCredit(static_cast<float>(double(m.ClaimIncome.EarnedExemptAmt) + m.ClaimIncome.FicaWages),
                        m.ClaimIncome.SEIncome, Count16(m.ClaimChildrenUnder17), m.ClaimTax.FedTaxYr, m.ClaimTax.FICATaxYr,
                        m.ClaimTax.HalfSETaxYr, m.ClaimTax.CareCreditYr, m.ClaimTax.ChildTaxCreditYr, m.ClaimTax.EICYr,
                        m.ClaimIncome.OtherCreditsAmt, m.ClaimTax.FedCreditsYr, m.ClaimTax.AddlChildCreditYr);
    CalcAddlChildCredit(static_cast<float>(double(m.PayerIncome.EarnedExemptAmt) + m.PayerIncome.FicaWages),
                        m.PayerIncome.SEIncome, Count16(m.PayerChildrenUnder17), m.PayerTax.FedTaxYr, m.PayerTax.FICATaxYr,
                        m.PayerTax.HalfSETaxYr, m.PayerTax.CareCreditYr, m.PayerTax.ChildTaxCreditYr, m.PayerTax.EICYr,
                        m.PayerIncome.OtherCreditsAmt, m.PayerTax.FedCreditsYr, m.PayerTax.AddlChildCreditYr);

    // 11. State and local tax, the Other party first.
    if (seam.PayerStateTaxComboText() == "Maryland") {
        CalcStateTax(m.PayerTax.StateIncome, m.PayerIncome.StateItemizedAmt, m.PayerIncome.ItemizedNoLimitAmt, m.PayerTax.StateAGI, payerEarned,
                     m.PayerFilingStatus, Count16(m.PayerStateExemptions), Count16(m.PayerChildrenUnder6),
                     m.PayerIncome.Age65Flag, m.PayerIncome.NotFullTimeFlag, payerDayCareYr, Count16(m.PayerCareChildren),
                     m.PayerTax.CareCreditYr, m.PayerTax.EICYr, m.PayerCountyCode, m.PayerTax.StateTaxYr);
    } else {
        m.PayerTax.StateTaxYr = EnteredStateTax(m.PayerStateTaxEntered, double(m.PayerTax.FedAGI) + alimonyYr, m.PayerTax.FedAGI,
                                          taxedToPayee);
    }
    if (seam.ClaimStateTaxComboText() == "Maryland") {
        CalcStateTax(m.ClaimTax.StateIncome, m.ClaimIncome.StateItemizedAmt, m.ClaimIncome.ItemizedNoLimitAmt, m.ClaimTax.StateAGI, claimEarned,
                     m.ClaimFilingStatus, Count16(m.ClaimStateExemptions), Count16(m.ClaimChildrenUnder6),
                     m.ClaimIncome.Age65Flag, m.ClaimIncome.NotFullTimeFlag, claimDayCareYr, Count16(m.ClaimCareChildren),
                     m.ClaimTax.CareCreditYr, m.ClaimTax.EICYr, m.ClaimCountyCode, m.ClaimTax.StateTaxYr);
    } else {
        m.ClaimTax.StateTaxYr = EnteredStateTax(m.ClaimStateTaxEntered, double(m.ClaimTax.FedAGI) - alimonyYr, m.ClaimTax.FedAGI,
                                          taxedToPayee);
    }

    // 12. Net incomes per month, the Other party first.
    m.CSResult.PayerNetIncomeMo = static_cast<float>(
        (double(m.PayerIncome.GrossIncYr) - kMonthsPerYear * m.CSResult.PayerAlimonyAdjMo - kMonthsPerYear * m.CSResult.PayerPriorChildSupportMo -
         (double(m.PayerTax.FICATaxYr) + m.PayerTax.StateTaxYr + m.PayerTax.FedTaxYr - m.PayerTax.FedCreditsYr)) /
        kMonthsPerYear);
    m.CSResult.PayerNetIncomeMoVar = m.CSResult.PayerNetIncomeMo;
    m.CSResult.ClaimNetIncomeMo = static_cast<float>(
        (double(m.ClaimIncome.GrossIncYr) - kMonthsPerYear * m.CSResult.ClaimAlimonyAdjMo - kMonthsPerYear * m.CSResult.ClaimPriorChildSupportMo -
         (double(m.ClaimTax.FICATaxYr) + m.ClaimTax.StateTaxYr + m.ClaimTax.FedTaxYr - m.ClaimTax.FedCreditsYr)) /
        kMonthsPerYear);
    m.CSResult.ClaimNetIncomeMoVar = m.CSResult.ClaimNetIncomeMo;
}

// Basic support, expenses, obligations and transfer of the family of the k youngest minors.
void FamilySize(int32_t k)
{
    CaseModel& m = TheModel();
    const bool split = m.CustodyType == "Split";
    const bool shared = m.CustodyType == "Shared";

    // Basic support. In split custody each family gets the schedule amount of the children
    // living in it, for one child as for several: the one youngest child counts in the family
    // it lives with.
    if (split) {
        const int32_t claimChildren = m.ClaimTierChildren[k - 1];
        const int32_t payerChildren = m.PayerTierChildren[k - 1];
        LookupSchedule2022(claimChildren, m.CSResult.ScheduleBasicMo, m.CSResult.CombinedAdjIncomeMo, m.ExtrapolateFlag);
        LookupSchedule2022(payerChildren, m.CSResult.OtherScheduleBasicMo, m.CSResult.CombinedAdjIncomeMo, m.ExtrapolateFlag);
        if (claimChildren < 1)
            m.CSResult.ScheduleBasicMo = 0.0f;
        if (payerChildren < 1)
            m.CSResult.OtherScheduleBasicMo = 0.0f;
    } else {
        LookupSchedule2022(m.MinorChildren, m.CSResult.ScheduleBasicMo, m.CSResult.CombinedAdjIncomeMo, m.ExtrapolateFlag);
    }
    if (shared)
        m.CSResult.ScheduleBasicMo = static_cast<float>(m.CSResult.ScheduleBasicMo * kSharedBasicFactor);

    const double claimPaid = ClaimExpensesMo();
    const double payerPaid = PayerExpensesMo();
    m.CSResult.FamilyExpensesMo = static_cast<float>(
        (double(m.PayerExtraordMedMo) + m.ClaimExtraordMedMo + m.ClaimHealthInsMo + m.PayerHealthInsMo + m.ClaimCashMedMo +
         m.PayerCashMedMo) +
        (double(m.PayerDayCareMo) + m.ClaimDayCareMo) + (double(m.PayerAddlExpensesMo) + m.ClaimAddlExpensesMo));
    m.CSResult.OtherFamilyExpensesMo = 0.0f;
    m.CSResult.FamilyBasicMo = m.CSResult.ScheduleBasicMo;

    if (!split) {
        m.CSResult.ClaimBasicShareMo = WholeShare(m.CSResult.FamilyBasicMo, m.CSResult.ClaimIncomeShare);
        m.CSResult.PayerBasicShareMo = WholeShare(m.CSResult.FamilyBasicMo, m.CSResult.PayerIncomeShare);
    } else {
        // Dual worksheets: one per family, each party's expenses in the family it pays for.
        m.CSResult.FamilyBasicMo = m.CSResult.ScheduleBasicMo;
        m.CSResult.OtherFamilyBasicMo = m.CSResult.OtherScheduleBasicMo;
        m.CSResult.FamilyExpensesMo = static_cast<float>(claimPaid);
        m.CSResult.OtherFamilyExpensesMo = static_cast<float>(payerPaid);
        m.CSResult.ClaimBasicShareMo = WholeShare(m.CSResult.FamilyBasicMo, m.CSResult.ClaimIncomeShare);
        m.CSResult.PayerBasicShareMo = WholeShare(m.CSResult.FamilyBasicMo, m.CSResult.PayerIncomeShare);
        m.CSResult.ClaimOtherFamilyShareMo = WholeShare(m.CSResult.OtherFamilyBasicMo, m.CSResult.ClaimIncomeShare);
        m.CSResult.PayerOtherFamilyShareMo = WholeShare(m.CSResult.OtherFamilyBasicMo, m.CSResult.PayerIncomeShare);
    }

    m.CSResult.ClaimExpensesPaidMo = static_cast<float>(claimPaid);
    m.CSResult.PayerExpensesPaidMo = static_cast<float>(payerPaid);
    const double allExpenses = double(m.CSResult.OtherFamilyExpensesMo) + m.CSResult.FamilyExpensesMo;
    m.CSResult.ClaimExpenseShareMo = WholeShare(allExpenses, m.CSResult.ClaimIncomeShare);
    m.CSResult.PayerExpenseShareMo = WholeShare(allExpenses, m.CSResult.PayerIncomeShare);

    m.CSResult.ClaimObligationMo = static_cast<float>(double(m.CSResult.ClaimExpenseShareMo) + m.CSResult.ClaimBasicShareMo - m.CSResult.ClaimExpensesPaidMo);
    m.CSResult.PayerObligationMo = static_cast<float>(double(m.CSResult.PayerExpenseShareMo) + m.CSResult.PayerBasicShareMo - m.CSResult.PayerExpensesPaidMo);

    if (m.CustodyType == "Cust") {
        m.CSResult.CSTransferMo = m.CSResult.PayerObligationMo;
    } else if (m.CustodyType == "NonCust") {
        m.CSResult.CSTransferMo = -m.CSResult.ClaimObligationMo;
    } else if (split) {
        // Each party owes its share of the other family's basic support and half its net
        // expense share.
        m.CSResult.ClaimObligationMo = static_cast<float>((double(m.CSResult.ClaimExpenseShareMo) - m.CSResult.ClaimExpensesPaidMo) / kSplitExpenseDivisor +
                                               m.CSResult.ClaimOtherFamilyShareMo);
        m.CSResult.PayerObligationMo = static_cast<float>((double(m.CSResult.PayerExpenseShareMo) - m.CSResult.PayerExpensesPaidMo) / kSplitExpenseDivisor +
                                               m.CSResult.PayerBasicShareMo);
        m.CSResult.CSTransferMo = static_cast<float>(double(m.CSResult.PayerObligationMo) - m.CSResult.ClaimObligationMo);
    } else if (shared) {
        m.CSResult.ClaimAvgNights = m.ClaimTierNights[k];
        m.CSResult.PayerAvgNights = m.PayerTierNights[k];
        m.CSResult.ClaimNightsFactor = OvernightsMultiplier(m.CSResult.ClaimAvgNights);
        m.CSResult.PayerNightsFactor = OvernightsMultiplier(m.CSResult.PayerAvgNights);
        m.CSResult.ClaimObligationMo = static_cast<float>(double(m.CSResult.ClaimNightsFactor) * m.CSResult.ClaimBasicShareMo + m.CSResult.ClaimExpenseShareMo -
                                               m.CSResult.ClaimExpensesPaidMo);
        m.CSResult.PayerObligationMo = static_cast<float>(double(m.CSResult.PayerNightsFactor) * m.CSResult.PayerBasicShareMo + m.CSResult.PayerExpenseShareMo -
                                               m.CSResult.PayerExpensesPaidMo);
        // The averages add up to 365 once parenting time is filled in; with none entered for
        // this family size there are no nights to weigh, and so no transfer.
        const double nights = double(m.CSResult.ClaimAvgNights) + m.CSResult.PayerAvgNights;
        m.CSResult.CSTransferMo = nights == 0.0
                           ? 0.0f
                           : static_cast<float>((double(m.CSResult.ClaimAvgNights) * m.CSResult.PayerObligationMo -
                                                 double(m.CSResult.PayerAvgNights) * m.CSResult.ClaimObligationMo) /
                                                nights);
    }

    // Tiered support: the transfer less the Other party's net expense obligation.
    const double payerNetExpense = double(m.CSResult.PayerExpenseShareMo) - m.CSResult.PayerExpensesPaidMo;
    m.CSResult.TierSupportMo(k) = static_cast<float>(m.CSResult.CSTransferMo - payerNetExpense);
    if (k == 1)
        m.CSResult.PayerNetExpenseMo = static_cast<float>(payerNetExpense);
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
    CaseModel& m = TheModel();
    EngineSeam& seam = TheEngineSeam();
    // The family-size loop walks MinorChildren; the case keeps its own count afterwards.
    RestoreOnExit<int32_t> keepMinors(m.MinorChildren);

    // 1. Start: clear the run's results; alimony and prior support per month.
    m.CSResult.CSTransferMo = 0.0f;
    m.ClaimTax.HalfSETaxYr = 0.0f;
    m.PayerTax.HalfSETaxYr = 0.0f;
    for (int k = 1; k <= kLargestFamily; ++k)
        m.CSResult.TierSupportMo(k) = 0.0f;
    m.CSResult.PayerAlimonyAdjMo = static_cast<float>(double(m.PayerIncome.PriorMaintPaid2Amt) / kMonthsPerYear +
                                           double(m.PayerIncome.PriorMaintPaidAmt) / kMonthsPerYear + m.AlimonyResults.AlimonyTransferMo);
    m.CSResult.ClaimAlimonyAdjMo = static_cast<float>(double(m.ClaimIncome.PriorMaintPaid2Amt) / kMonthsPerYear +
                                           double(m.ClaimIncome.PriorMaintPaidAmt) / kMonthsPerYear - m.AlimonyResults.AlimonyTransferMo);
    m.CSResult.PayerPriorChildSupportMo = static_cast<float>(m.PayerIncome.PriorChildSupportAmt / kMonthsPerYear);
    m.CSResult.ClaimPriorChildSupportMo = static_cast<float>(m.ClaimIncome.PriorChildSupportAmt / kMonthsPerYear);

    // 2. Taxes and net incomes.
    TaxPass(seam);

    // 3. Extend the schedule unless Form1's "Don't Extrapolate" is checked.
    m.ExtrapolateFlag = seam.Form1DontChecked() ? 0 : 1;

    // 4. Adjusted actual incomes and shares, the Other party first.
    m.CSResult.PayerAdjIncomeMo = static_cast<float>(double(m.PayerIncome.GrossIncYr) / kMonthsPerYear - m.CSResult.PayerAlimonyAdjMo -
                                          m.CSResult.PayerPriorChildSupportMo);
    m.CSResult.ClaimAdjIncomeMo = static_cast<float>(double(m.ClaimIncome.GrossIncYr) / kMonthsPerYear - m.CSResult.ClaimAlimonyAdjMo -
                                          m.CSResult.ClaimPriorChildSupportMo);
    m.CSResult.PayerAdjIncomeYr = static_cast<float>(double(m.CSResult.PayerAdjIncomeMo) * kMonthsPerYear);
    m.CSResult.ClaimAdjIncomeYr = static_cast<float>(double(m.CSResult.ClaimAdjIncomeMo) * kMonthsPerYear);
    m.CSResult.CombinedAdjIncomeMo = static_cast<float>(double(m.CSResult.ClaimAdjIncomeMo) + m.CSResult.PayerAdjIncomeMo);
    if (m.CSResult.CombinedAdjIncomeMo == 0.0f)
        m.CSResult.CombinedAdjIncomeMo = kZeroCombinedIncome;
    m.CSResult.ClaimIncomeShare = static_cast<float>(double(m.CSResult.ClaimAdjIncomeMo) / m.CSResult.CombinedAdjIncomeMo);
    m.CSResult.PayerIncomeShare = static_cast<float>(double(m.CSResult.PayerAdjIncomeMo) / m.CSResult.CombinedAdjIncomeMo);

    // 5. Every family size up to the number of minors; the last one's figures stand.
    m.CSResult.ScheduleBasicMo = 0.0f;
    m.CSResult.OtherScheduleBasicMo = 0.0f;
    const int32_t n = std::min(m.MinorChildren, kLargestFamily);
    for (int32_t k = 1; k <= n; ++k) {
        m.MinorChildren = k;
        FamilySize(k);
    }

    // 6. A shared case from the child support button is compared with sole custody when a
    // party's overnights earn a multiplier: rerun as sole custody, then as shared again.
    float sharedTransfer = 0.0f;
    float soleTransfer = 0.0f;
    if (m.CustodyType == "Shared" && m.CompareSoleFlag == 1 && (m.CSResult.ClaimNightsFactor > 1.0f || m.CSResult.PayerNightsFactor > 1.0f)) {
        RestoreOnExit<std::string> keepCustody(m.CustodyType);
        sharedTransfer = m.CSResult.CSTransferMo;
        m.CustodyType = sharedTransfer >= 0.0f ? "Cust" : "NonCust";
        m.CompareSoleFlag = 0;
        CalculateCS();
        soleTransfer = m.CSResult.CSTransferMo;
        m.CustodyType = "Shared";
        m.CompareSoleFlag = 0;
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
    if (m.AlimonyRunFlag != 0)
        m.AlimonyResults.EstChildSupportMo = m.CSResult.CSTransferMo;
    else
        seam.SetChildSupportText(runtime::Format(m.CSResult.CSTransferMo, "$###,##0"));

    // 10. The alimony computation takes a custodial Other party's support as positive.
    if (m.CustodyType == "NonCust" && m.AlimonyResults.EstChildSupportMo < 0.0f)
        m.AlimonyResults.EstChildSupportMo = -m.AlimonyResults.EstChildSupportMo;
}
