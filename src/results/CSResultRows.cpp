/*
 * Turns the model's last-run figures into both parties' column rows, in display order, with every
 * amount already formatted. Value rows give both columns one label, rules put their dashes in the
 * value slots with no labels, and blanks carry nothing. Each optional row is added or skipped for
 * both columns together, so the two lists always have the same length.
 */
#include "results/CSResultRows.h"

#include "runtime/NumberFormat.h"

namespace {

using runtime::Format;

// The sign text comes from the pattern: the second pattern writes a leading minus for a deduction
// and the third a leading plus for an addition.
constexpr const char* kYearly = "$##,###,##0";
constexpr const char* kPaid = "-$##,###,##0";
constexpr const char* kReceived = "+$##,###,##0";

PartyColumnRow Value(const char* label, std::string claim, std::string payer)
{
    return {PartyColumnRow::Kind::Value, label, label, std::move(claim), std::move(payer)};
}

PartyColumnRow Rule(const char* dashes)
{
    return {PartyColumnRow::Kind::Rule, {}, {}, dashes, dashes};
}

PartyColumnRow Blank()
{
    return {PartyColumnRow::Kind::Blank, {}, {}, {}, {}};
}

// A state tax below 0 is a refund: shown as an addition.
std::string StateTax(float tax)
{
    // Example: -120 is negated to 120 and written with the plus pattern, while 0 and above take
    // the minus pattern.
    return tax >= 0.0f ? Format(tax, kPaid) : Format(-static_cast<double>(tax), kReceived);
}

} // namespace

std::vector<PartyColumnRow> IncomeColumnRows(const CaseModel& m, PartyColumnsFor where)
{
    const PartyIncome& ci = m.ClaimIncome;
    const PartyIncome& pi = m.PayerIncome;
    const PartyTaxResult& ct = m.ClaimTax;
    const PartyTaxResult& pt = m.PayerTax;
    const ChildSupportResult& cs = m.CSResult;
    // Twelve months of the transfer. A positive value puts the receipt on the Claimant's side, and
    // a negative one puts the payment there.
    const double alimonyYr = 12.0 * m.AlimonyResults.AlimonyTransferMo;

    std::vector<PartyColumnRow> rows;
    rows.push_back(Value(" Gross Income", Format(ci.GrossIncYr, kYearly), Format(pi.GrossIncYr, kYearly)));
    if (ci.PriorMaintPaidAmt > 0.0f || pi.PriorMaintPaidAmt > 0.0f || ci.PriorMaintPaid2Amt > 0.0f ||
        pi.PriorMaintPaid2Amt > 0.0f) {
        // Each party's two prior amounts are summed, so a party with none shows zero beside the
        // other's.
        const float claim = ci.PriorMaintPaid2Amt + ci.PriorMaintPaidAmt;
        const float payer = pi.PriorMaintPaid2Amt + pi.PriorMaintPaidAmt;
        rows.push_back(Value(" Prior Alimony Paid", Format(claim, kPaid), Format(payer, kPaid)));
    }
    // This case's alimony: one row, received on one side and paid on the other.
    if (alimonyYr > 0.0) {
        rows.push_back({PartyColumnRow::Kind::Value, " Current Alimony Received", " Current Alimony Paid",
                        Format(alimonyYr, kReceived), Format(alimonyYr, kPaid)});
    } else if (alimonyYr < 0.0) {
        // Example: -500 a month gives -6000, formatted with the plain pattern for the Claimant and
        // as 6000 with the plus pattern for the Other party.
        rows.push_back({PartyColumnRow::Kind::Value, " Current Alimony Paid", " Current Alimony Received",
                        Format(alimonyYr, kYearly), Format(-alimonyYr, kReceived)});
    }
    if (cs.ClaimPriorChildSupportMo > 0.0f || cs.PayerPriorChildSupportMo > 0.0f) {
        rows.push_back(Value(" Prior Born Child Support", Format(12.0 * cs.ClaimPriorChildSupportMo, kPaid),
                             Format(12.0 * cs.PayerPriorChildSupportMo, kPaid)));
    }
    rows.push_back(Rule("----------"));
    rows.push_back(Value(" Adj. Gross/Yr", Format(cs.ClaimAdjIncomeYr, kYearly), Format(cs.PayerAdjIncomeYr, kYearly)));
    rows.push_back(Value(" State/Local Tax", StateTax(ct.StateTaxYr), StateTax(pt.StateTaxYr)));
    rows.push_back(Value(" FICA/SE", Format(ct.FICATaxYr, kPaid), Format(pt.FICATaxYr, kPaid)));
    rows.push_back(Value(" Federal Tax", Format(ct.FedTaxYr, kPaid), Format(pt.FedTaxYr, kPaid)));
    rows.push_back(Value(" Federal Tax Credits", Format(ct.FedCreditsYr, kYearly), Format(pt.FedCreditsYr, kYearly)));
    rows.push_back(Rule("----------"));
    rows.push_back(Value(" Net Income/Yr", Format(12.0 * cs.ClaimNetIncomeMo, kYearly),
                         Format(12.0 * cs.PayerNetIncomeMo, kYearly)));
    rows.push_back(Rule("--------------------"));
    // Only the report gets this blank, so from here on its rows sit one lower than the screen's.
    if (where == PartyColumnsFor::Report)
        rows.push_back(Blank());
    rows.push_back(Value(" Income/Month", Format(cs.ClaimNetIncomeMo, kYearly), Format(cs.PayerNetIncomeMo, kYearly)));
    rows.push_back(Value(" Child Support/Month", Format(cs.CSTransferMo, kYearly),
                         Format(-static_cast<double>(cs.CSTransferMo), kYearly)));
    rows.push_back(Value(" Expenses Paid", Format(cs.ClaimExpensesPaidMo, kPaid), Format(cs.PayerExpensesPaidMo, kPaid)));
    rows.push_back(Rule("----------"));
    // Uses the Var monthly incomes, not those of the Income/Month row. The transfer is added for
    // the Claimant and taken from the Other party, then each party's own expenses come off, e.g.
    // 3000 + 400 - 100 = 3300.
    const double claimNet = cs.ClaimNetIncomeMoVar + cs.CSTransferMo - cs.ClaimExpensesPaidMo;
    const double payerNet = cs.PayerNetIncomeMoVar - cs.CSTransferMo - cs.PayerExpensesPaidMo;
    rows.push_back(Value(" Net Income/Month", Format(claimNet, kYearly), Format(payerNet, kYearly)));
    rows.push_back(Blank());
    rows.push_back(Value(" % Of Combined Adj. Gross", Format(cs.ClaimIncomeShare, "##.#0%"),
                         Format(cs.PayerIncomeShare, "##.#0%")));
    return rows;
}
