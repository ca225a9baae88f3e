#include "alimonycalc/AlimonyTaxPasses.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "alimonycalc/AlimonyTables.h"
#include "engine/TaxFunctions.h"
#include "incomecalc/BusinessDeduction.h"
#include "incomecalc/IncomeTotals.h"
#include "runtime/Helpers.h"

using namespace AlimonyTables;

namespace {

constexpr double kMonthsPerYear = 12.0;

// The tax functions take 16-bit counts; the case holds them wider.
int16_t Count16(int32_t n)
{
    return static_cast<int16_t>(std::clamp<int32_t>(n, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// One party's records and case figures, so that both parties run through the same steps.
struct Party {
    PartyIncome& income;
    PartyTaxResult& tax;
    const BusinessIncome& column0;
    const ServiceTrades& trades;
    const std::string& status;
    const std::string& county;
    int16_t exemptions;
    int16_t under17;
    int16_t under6;
    int16_t careChildren;
    float stateTaxEntered;
    float dayCareYr;
    float healthInsMo;
    bool inMaryland;
    bool eicAsked;
    bool noCareCredit;  // filing married separately, or without the children in sole custody
    double incomeEpsilon;
    float eicAtScoring;
};

Party ClaimParty(CaseModel& m, const ChildSupportInputs& in)
{
    return {m.ClaimIncome,
            m.ClaimTax,
            m.ClaimBusiness[0],
            in.ClaimTrades,
            m.ClaimFilingStatus,
            m.ClaimCountyCode,
            Count16(m.ClaimStateExemptions),
            Count16(m.ClaimChildrenUnder17),
            Count16(m.ClaimChildrenUnder6),
            Count16(m.ClaimCareChildren),
            m.ClaimStateTaxEntered,
            static_cast<float>(kMonthsPerYear * m.ClaimDayCareMo),
            m.ClaimHealthInsMo,
            in.ClaimInMaryland,
            in.ClaimEICCheck == 1,
            m.ClaimFilingStatus == "MarriedSep" || m.CustodyType == "NonCust",
            kClaimIncomeEpsilon,
            m.AlimonyResults.ScoreClaimEICYr};
}

Party PayerParty(CaseModel& m, const ChildSupportInputs& in)
{
    return {m.PayerIncome,
            m.PayerTax,
            m.PayerBusiness[0],
            in.PayerTrades,
            m.PayerFilingStatus,
            m.PayerCountyCode,
            Count16(m.PayerStateExemptions),
            Count16(m.PayerChildrenUnder17),
            Count16(m.PayerChildrenUnder6),
            Count16(m.PayerCareChildren),
            m.PayerStateTaxEntered,
            static_cast<float>(kMonthsPerYear * m.PayerDayCareMo),
            m.PayerHealthInsMo,
            in.PayerInMaryland,
            in.PayerEICCheck == 1,
            m.PayerFilingStatus == "MarriedSep" || m.CustodyType == "Cust",
            kPayerIncomeEpsilon,
            m.AlimonyResults.ScorePayerEICYr};
}

float Wages(const PartyIncome& p)
{
    return static_cast<float>(double(p.EarnedExemptAmt) + p.FicaWages);
}

float EarnedIncome(const PartyIncome& p)
{
    return static_cast<float>(double(p.EarnedExemptAmt) + p.FicaWages + p.SEIncome);
}

double NonTaxableSocialSecurity(const Party& p)
{
    const PartyIncome& income = p.income;
    const double adjustments = static_cast<float>(double(income.AGIAdjustTotal) + p.tax.HalfSETaxYr);
    double nonTaxable = 0.0;
    CalcTaxableSS(income.SSAmt, static_cast<float>(double(income.TotalAmt) - income.SSAmt), p.status, adjustments,
                  nonTaxable);
    return nonTaxable;
}

// The federal tax on FedAGI less the qualified business income deduction, which lowers the
// taxable income only: FedAGI is the same afterwards.
void FederalTax(Party& p)
{
    PartyIncome& income = p.income;
    PartyTaxResult& tax = p.tax;
    GetBusinessDeduction(tax.FedAGI, p.status, income, p.column0, p.trades);
    tax.FedAGI = static_cast<float>(double(tax.FedAGI) - income.BusinessDeduction);
    CalcFederalTax(tax.FedAGI, income.LTAmt, income.ItemizedAmt, income.ItemizedNoLimitAmt, income.RealSDFlag,
                   income.Age65Flag, p.status, p.exemptions, tax.HalfSETaxYr, tax.FedTaxYr, income.NIIBase);
    tax.FedAGI = static_cast<float>(double(tax.FedAGI) + income.BusinessDeduction);
}

void CareCredit(Party& p)
{
    CalcCareCredit(p.tax.FedAGI, p.dayCareYr, p.careChildren, p.tax.CareCreditYr);
    if (p.noCareCredit)
        p.tax.CareCreditYr = 0.0f;
}

void MarylandTax(Party& p, float eic)
{
    PartyIncome& income = p.income;
    PartyTaxResult& tax = p.tax;
    CalcStateTax(tax.StateIncome, income.StateItemizedAmt, income.ItemizedNoLimitAmt, tax.FedAGI, tax.StateAGI,
                 EarnedIncome(income), p.status, p.exemptions, p.under6, income.Age65Flag, income.NotFullTimeFlag,
                 p.dayCareYr, p.careChildren, tax.CareCreditYr, eic, income.EICChildren, p.county, tax.StateTaxYr);
}

// A tax as a share of the gross income; a gross income that the small constant brings to
// exactly 0 has no rate.
double AverageRate(float taxYr, float grossYr, double epsilon)
{
    const double base = double(grossYr) + epsilon;
    return base == 0.0 ? 0.0 : taxYr / base;
}

// Steps 1 to 9 of the pass without the award, for one party.
UntaxedAwardFigures UntaxedIncome(Party& p)
{
    PartyIncome& income = p.income;
    PartyTaxResult& tax = p.tax;
    UntaxedAwardFigures out;

    float wages = Wages(income);
    CalcFICA(p.status, wages, income.SEIncome, tax.FICATaxYr, tax.HalfSETaxYr);
    out.NonTaxableSS = NonTaxableSocialSecurity(p);

    // The taxable income as the return shows it, for the care credit's limit.
    tax.FedAGI = static_cast<float>(double(income.FedIncomeBase) - tax.HalfSETaxYr - out.NonTaxableSS);
    FederalTax(p);
    CareCredit(p);
    if (tax.CareCreditYr >= tax.FedTaxYr)
        tax.CareCreditYr = tax.FedTaxYr;

    // All income taxed: Social Security in full, tax-exempt income and out-of-state interest.
    tax.FedAGI = static_cast<float>(double(income.FedIncomeBase) - tax.HalfSETaxYr + income.FreeAmt +
                                    income.OSMuniAmt);
    FederalTax(p);
    out.FedRate = AverageRate(tax.FedTaxYr, income.GrossIncYr, p.incomeEpsilon);

    out.ExcludedPension = ExcludedPension(income.SSAmt, income.PensionAmt);
    tax.StateIncome = static_cast<float>(double(income.StateIncomeBase) - tax.HalfSETaxYr + income.FreeAmt +
                                         income.SSAmt + income.GovAmt + out.ExcludedPension);
    tax.StateAGI = tax.FedAGI;
    return out;
}

void UntaxedStateTax(Party& p, UntaxedAwardFigures& out)
{
    if (p.inMaryland)
        MarylandTax(p, p.eicAtScoring);
    else
        p.tax.StateTaxYr = p.stateTaxEntered;
    out.StateRate = AverageRate(p.tax.StateTaxYr, p.income.GrossIncYr, p.incomeEpsilon);
}

// Steps 1 to 9 of the pass with the award for one party; received is +W for the Claimant and
// -W for the Other party.
void TaxedIncome(Party& p, double received)
{
    PartyIncome& income = p.income;
    PartyTaxResult& tax = p.tax;

    const double nonTaxableSS = NonTaxableSocialSecurity(p);
    tax.FedAGI = static_cast<float>(double(income.FedIncomeBase) + received - tax.HalfSETaxYr - nonTaxableSS);
    tax.StateIncome = static_cast<float>(double(income.StateIncomeBase) - tax.HalfSETaxYr + received -
                                         kMonthsPerYear * p.healthInsMo);
    tax.StateAGI = static_cast<float>(double(tax.FedAGI) + income.OSMuniAmt);
    FederalTax(p);
    CareCredit(p);
    CalcChildTaxCredit(tax.FedAGI, p.status, p.under17, tax.ChildTaxCreditYr);
    if (p.eicAsked) {
        CalcEIC(tax.FedAGI, EarnedIncome(income), EICInvestmentIncome(income), tax.HalfSETaxYr, p.status,
                income.EICChildren, tax.EICYr);
    } else {
        tax.EICYr = 0.0f;
    }
    CalcAddlChildCredit(Wages(income), income.SEIncome, p.under17, tax.FedTaxYr, tax.FICATaxYr, tax.HalfSETaxYr,
                        tax.CareCreditYr, tax.ChildTaxCreditYr, tax.EICYr, income.OtherCreditsAmt, tax.FedCreditsYr,
                        tax.AddlChildCreditYr);
}

// incomeBefore: the party's federal AGI without this case's award.
void TaxedStateTax(Party& p, double incomeBefore)
{
    PartyTaxResult& tax = p.tax;
    if (p.inMaryland)
        MarylandTax(p, tax.EICYr);
    else
        tax.StateTaxYr = EnteredStateTaxWithAward(p.stateTaxEntered, incomeBefore, tax.FedAGI);
    if (tax.StateTaxYr < 0.0f)
        tax.StateTaxYr = 0.0f;
}

}  // namespace

float ExcludedPension(float ssAmt, float pensionAmt)
{
    const double exclusionLeft = std::max(0.0, kPensionExclusion - ssAmt);
    const double taxablePension = std::max(0.0, pensionAmt - exclusionLeft);
    return static_cast<float>(pensionAmt - taxablePension);
}

float EnteredStateTaxWithAward(float entered, double incomeBefore, float fedAGI)
{
    const double ratio = entered / (incomeBefore + kEnteredStateTaxBaseEpsilon);
    // Held as a single-precision amount before it is made whole: the small constant leaves a
    // scaled tax that should be whole a hair below it, which single precision restores.
    float tax = entered;
    if (ratio > 0.0 && ratio < kEnteredStateTaxMostRatio)
        tax = static_cast<float>(fedAGI * ratio);
    return static_cast<float>(runtime::RoundToWhole(tax));
}

TaxPassWithoutAward AlimonyTaxPassWithoutAward(CaseModel& m, const ChildSupportInputs& in)
{
    Party claim = ClaimParty(m, in);
    Party payer = PayerParty(m, in);
    TaxPassWithoutAward out;
    out.Claim = UntaxedIncome(claim);
    out.Payer = UntaxedIncome(payer);
    // State and local tax, the Other party first.
    UntaxedStateTax(payer, out.Payer);
    UntaxedStateTax(claim, out.Claim);
    return out;
}

void AlimonyTaxPassWithAward(CaseModel& m, const ChildSupportInputs& in, float awardYr)
{
    Party claim = ClaimParty(m, in);
    Party payer = PayerParty(m, in);
    const double w = awardYr;
    TaxedIncome(claim, w);
    TaxedIncome(payer, -w);
    // State and local tax, the Other party first.
    TaxedStateTax(payer, double(payer.tax.FedAGI) + w);
    TaxedStateTax(claim, double(claim.tax.FedAGI) - w);
}
