/*
 * Turns the alimony run's figures in the case model into display strings: dollar amounts, the
 * award sentence, each party's income column, and the short codes and captions picked by filing
 * status or custody type. Each party's values are taken from the Claim or Payer fields of the same
 * results, chosen by one flag. PartyColumn reads the expense totals that StoreExpensesPaid writes
 * into CSResult, so that store must run before any column is built.
 */
#include "alimony/AlimonyTexts.h"

#include "runtime/NumberFormat.h"

namespace {

// Whether a row deducts or adds is carried by the pattern chosen, not by the value's sign;
// ChildSupportRow and StateTax pass a magnitude and pick the pattern from the sign.
constexpr const char* kAdds = "$##,###,##0";      // adds to the party's income
constexpr const char* kDeducts = "-$##,###,##0";  // deducted from it
constexpr const char* kRefund = "+$##,###,##0";   // a state refund
constexpr const char* kRule = "------------";
constexpr const char* kAward = "$###,###,##0";

// Stored single-precision figures are shown at their 7 significant digits, sums formed in
// double precision at theirs.
std::string Money(float value, const char* pattern)
{
    return runtime::Format(value, pattern);
}
std::string Money(double value, const char* pattern)
{
    return runtime::Format(value, pattern);
}

// Child support as each party's column shows it, from the monthly figure of the alimony run:
// received by one party, paid by the other. In "NonCust" the figure is what the Claimant pays.
AmountRow ChildSupportRow(const CaseModel& m, bool claim)
{
    // The monthly estimate is made yearly, and its sign says who pays. With CustodyType "Cust" and
    // EstChildSupportMo -250: c is -3000, positive is false, claimantPays is true and shown is
    // 3000. The Claimant's column then deducts 3,000 and the Other party's adds it. "NonCust"
    // reverses which sign means the Claimant pays.
    const double c = 12.0 * m.AlimonyResults.EstChildSupportMo;
    const bool positive = c > 0.0;
    const bool claimantPays = m.CustodyType == "NonCust" ? positive : !positive;
    const double shown = positive ? c : -c;
    const bool deducted = claim ? claimantPays : !claimantPays;
    // The label gains "Est." once AlimonyRunFlag is set.
    return {m.AlimonyRunFlag != 0 ? " Est. Child Support" : " Child Support", Money(shown, deducted ? kDeducts : kAdds)};
}

// State and local tax: a tax is deducted, a refund (refundable credits above the tax) adds.
std::string StateTax(float tax)
{
    // A negative tax is a refund: -120 is shown as 120 under the "+" pattern.
    return tax >= 0.0f ? Money(tax, kDeducts) : Money(-tax, kRefund);
}

} // namespace

void StoreExpensesPaid(CaseModel& m)
{
    // These are monthly totals; PartyColumn multiplies them by 12 and subtracts them from net
    // income.
    m.CSResult.ClaimExpensesPaidMo =
        m.ClaimHealthInsMo + m.ClaimDayCareMo + m.ClaimExtraordMedMo + m.ClaimAddlExpensesMo + m.ClaimCashMedMo;
    m.CSResult.PayerExpensesPaidMo =
        m.PayerHealthInsMo + m.PayerDayCareMo + m.PayerExtraordMedMo + m.PayerAddlExpensesMo + m.PayerCashMedMo;
}

std::string AwardSentence(float caseScore, float suggestedAwardYr, AwardSentenceStyle style)
{
    // The negated test sends a zero, negative or NaN award to the no-alimony sentence.
    if (!(suggestedAwardYr > 0.0f))
        return style == AwardSentenceStyle::Window ? " No Alimony Is Recommended." : " No Alimony Is Recommended";
    const std::string yearly = Money(suggestedAwardYr, kAward);
    // The monthly figure is the yearly one divided by 12 in float, so 30000 gives 2500.
    const std::string monthly = Money(suggestedAwardYr / 12.0f, kAward);
    // A score of exactly 25 already gives the recommendation wording.
    if (caseScore >= 25.0f)
        return " Recommended Alimony Is " + yearly + " Per Year  Or  " + monthly + " Per Month.";
    return " If Alimony Is Awarded, " + yearly + " Per Year  Or  " + monthly + " Per Month Is Suggested.";
}

std::vector<AmountRow> PartyColumn(const CaseModel& m, IncomeParty party)
{
    const bool claim = party == IncomeParty::Claim;
    const AlimonyResult& a = m.AlimonyResults;
    const ChildSupportResult& cs = m.CSResult;
    const PartyTaxResult& tax = m.TaxOf(party);
    const double gross = claim ? a.ScoreClaimGrossYr : a.ScorePayerGrossYr;
    const double priorMaintMo = claim ? a.ClaimPriorMaintPaidMo : a.PayerPriorMaintPaidMo;
    const double priorSupportMo = claim ? cs.ClaimPriorChildSupportMo : cs.PayerPriorChildSupportMo;
    const double expensesYr = 12.0 * (claim ? cs.ClaimExpensesPaidMo : cs.PayerExpensesPaidMo);
    const double net = claim ? a.ClaimNetAfterAlimonyYr : a.PayerNetAfterAlimonyYr;

    // Gross is the score gross less twelve months of prior maintenance and prior child support.
    // For example, 60000 with 500 and 200 a month shows 51,600. The award row adds in the
    // Claimant's column and deducts in the Other party's.
    std::vector<AmountRow> rows = {
        {" Gross Income", Money(gross - 12.0 * priorMaintMo - 12.0 * priorSupportMo, kAdds)},
        {" FICA/SE", Money(tax.FICATaxYr, kDeducts)},
        {" Alimony", Money(a.AlimonyAwardYr, claim ? kAdds : kDeducts)},
        {" State/Local Tax", StateTax(tax.StateTaxYr)},
        {" Federal Tax", Money(tax.FedTaxYr, kDeducts)},
        {" Fed Tax Credits", Money(tax.FedCreditsYr, kAdds)},
    };
    // Without minors, neither the child support row nor the expenses row appears, but expensesYr
    // is still subtracted from the net below.
    if (m.CustodyType != "NoMinors") {
        rows.push_back(ChildSupportRow(m, claim));
        rows.push_back({" Expenses Paid", Money(expensesYr, kDeducts)});
    }
    rows.push_back({"", kRule});
    // The Other party's label ends in a blank and the Claimant's does not, so the two texts
    // differ.
    rows.push_back({claim ? " Net Income" : " Net Income ", Money(net - expensesYr, kAdds)});
    return rows;
}

std::string FilingStatusCode(const std::string& filingStatus)
{
    if (filingStatus == "Single")
        return "S";
    if (filingStatus == "Head")
        return "HH";
    if (filingStatus == "MFJ")
        return "MFJ";
    if (filingStatus == "MarriedSep")
        return "MFS";
    // Any other status, including an empty one, gives an empty code.
    return {};
}

std::string CaregiverLine(int32_t caregiverCode)
{
    switch (caregiverCode) {
    case 1:
        return " Primary Caregiver: Claimant";
    case 2:
        return " Caregiving: Shared Equally";
    case 3:
        return " Primary Caregiver: Other";
    default:
        return {};
    }
}

PartyTexts WindowPartyCaptions(const std::string& custodyType)
{
    if (custodyType == "NoMinors")
        return {"Claimant (no minors)", "Other (no minors)"};
    if (custodyType == "Cust")
        return {"Claimant (custodial)", "Other (noncustodial)"};
    if (custodyType == "NonCust")
        return {"Claimant (noncustodial)", "Other (custodial)"};
    if (custodyType == "Shared")
        return {"Claimant (shared cust.)", "Other (shared custody)"};
    if (custodyType == "Split")
        return {"Claimant (split custody)", "Other (split custody)"};
    // An unknown custody type falls back to plain captions, whereas ReportCustodyWords returns two
    // empty words for it.
    return {"Claimant", "Other Party"};
}

PartyTexts ReportCustodyWords(const std::string& custodyType)
{
    if (custodyType == "NoMinors")
        return {"(no minors)", "(no minors)"};
    if (custodyType == "Cust")
        return {"(custodial)", "(non-custodial)"};
    if (custodyType == "NonCust")
        return {"(non-custodial)", "(custodial)"};
    if (custodyType == "Shared")
        return {"(shared custody)", "(shared custody)"};
    if (custodyType == "Split")
        return {"(split custody)", "(split custody)"};
    return {};
}

bool GrossIncomesAdjusted(const CaseModel& m)
{
    // Prior child support counts only when positive, but prior maintenance counts when it is
    // nonzero, so a negative maintenance figure also marks the incomes as adjusted.
    const bool none = m.CSResult.ClaimPriorChildSupportMo <= 0.0f && m.CSResult.PayerPriorChildSupportMo <= 0.0f &&
                      m.AlimonyResults.ClaimPriorMaintPaidMo == 0.0f && m.AlimonyResults.PayerPriorMaintPaidMo == 0.0f;
    return !none;
}
