// Maryland state and county (local) income tax, tax year 2024.
#include "engine/TaxFunctions.h"

#include "incomecalc/TaxTables2024.h"
#include "runtime/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Replaces a negative amount by 0, storing it back in single precision.
float AtLeastZero(double x)
{
    return x < 0.0 ? 0.0f : static_cast<float>(x);
}

template <std::size_t N>
std::int32_t ExemptionAmount(float netIncome, const Tax2024::MDExemptionBand (&bands)[N])
{
    for (const Tax2024::MDExemptionBand& band : bands)
        if (netIncome <= band.netIncomeUpTo)
            return band.amount;
    return 0;
}

template <std::size_t N>
double BracketTax(float taxable, const Tax2024::MDBracket (&rows)[N])
{
    // The row with the largest bound below the income (the first row for 0).
    std::size_t k = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (rows[i].bound < taxable)
            k = i;
    return rows[k].taxAtBound + rows[k].rate * (static_cast<double>(taxable) - rows[k].bound);
}

template <std::size_t N>
double BandRate(float taxable, const Tax2024::CountyBand (&bands)[N], double top)
{
    for (const Tax2024::CountyBand& band : bands)
        if (taxable <= band.upTo)
            return band.rate;
    return top;
}

}  // namespace

double MarylandStandardDeduction(float Income, const std::string& Status)
{
    const Tax2024::MDStandardDeduction& t =
        Status == "Head" ? Tax2024::kMDStdDeductionHead : Tax2024::kMDStdDeductionSingle;
    return std::clamp(Tax2024::kMDStandardDeductionRate * Income, t.minimum, t.maximum);
}

double MarylandCountyRate(const std::string& CountyCode, const std::string& Status, float TaxableIncome)
{
    using namespace Tax2024;
    const bool head = Status == "Head";
    if (CountyCode == "7R")
        return head ? BandRate(TaxableIncome, kAnneArundelHead, kAnneArundelTop)
                    : BandRate(TaxableIncome, kAnneArundelSingle, kAnneArundelTop);
    if (CountyCode == "9R")
        return head ? BandRate(TaxableIncome, kFrederickHead, kFrederickTop)
                    : BandRate(TaxableIncome, kFrederickSingle, kFrederickTop);
    for (const CountyRate& c : kCountyRates)
        if (c.code == CountyCode)
            return c.rate;
    return 0.0;
}

void CalcStateTax(float StateIncome, float StateItemizedAmt, float ItemizedNoLimitAmt, float StateAGI,
                  float EarnedIncome, const std::string& Status, std::int16_t StateExemptions,
                  std::int16_t ChildrenUnder6, std::int16_t Age65Flag, std::int16_t NotFullTimeFlag,
                  float DayCareYr, std::int16_t CareChildren, float CareCreditYr, float EICYr,
                  const std::string& CountyCode, float& StateTaxYr)
{
    using namespace Tax2024;

    const bool head = Status == "Head";
    // Only "Single" and "Head" have the state care credit.
    const bool careCredit = Status == "Single" || head;

    // 1. Child-care subtraction.
    double care = 0.0;
    if (CareChildren == 1)
        care = std::min(static_cast<double>(DayCareYr), kMDCareSubtractionOne);
    else if (CareChildren >= 2)
        care = std::min(static_cast<double>(DayCareYr), kMDCareSubtractionTwo);
    const float income = AtLeastZero(static_cast<double>(StateIncome) - care);

    // 2. Standard deduction, or the itemized deduction when it is larger.
    float deduction = static_cast<float>(MarylandStandardDeduction(income, Status));
    if (StateItemizedAmt > deduction)
        deduction = StateItemizedAmt;
    const float net = AtLeastZero(static_cast<double>(income) - deduction);

    // 3.-5. Exemptions, the age-65 exemption, and the not-full-time allowance.
    const std::int32_t perExemption = head ? ExemptionAmount(net, kMDExemptionHead)
                                           : ExemptionAmount(net, kMDExemptionSingle);
    double x = static_cast<double>(net) - static_cast<double>(std::int32_t{StateExemptions} * perExemption);
    if (Age65Flag == -1)
        x -= kMDAge65Exemption;
    float taxable = AtLeastZero(x);
    if (NotFullTimeFlag == -1)
        taxable = AtLeastZero(static_cast<double>(taxable) - kMDNotFullTimeSubtraction);

    // 6. State brackets; B keeps the tax before any credit.
    float tax = static_cast<float>(head ? BracketTax(taxable, kMDBracketsHead) : BracketTax(taxable, kMDBracketsSingle));
    const float bracketTax = tax;

    // 7. State earned income credit, nonrefundable part.
    tax = AtLeastZero(tax - kMDStateEICShare * EICYr);

    // 8. Poverty-level credit.
    const float measure = StateAGI > EarnedIncome ? StateAGI : EarnedIncome;
    float poverty = 0.0f;
    if (StateExemptions == 1)
        poverty = static_cast<float>(kMDPovertyFirst);
    else if (StateExemptions >= 2)
        poverty = static_cast<float>(kMDPovertyFirst + kMDPovertyEach * (StateExemptions - 1));
    const bool belowPoverty = measure <= poverty;
    if (belowPoverty)
        tax = AtLeastZero(tax - kMDPovertyCreditRate * EarnedIncome);

    // 9.-10. State child and dependent care credit, refundable at lower incomes.
    float refundableCare = 0.0f;
    if (careCredit) {
        float stateCare = 0.0f;
        if (StateAGI < kMDCareFullRateBelow) {
            stateCare = static_cast<float>(kMDCareCreditRate * CareCreditYr);
        } else if (StateAGI < kMDCareNoneFrom) {
            const double steps = std::floor((static_cast<double>(StateAGI) - kMDCarePhaseBase) / kMDCarePhaseWidth) + 1.0;
            stateCare = static_cast<float>((kMDCareCreditRate - kMDCareCreditStep * steps) * CareCreditYr);
        }
        if (StateAGI >= kMDCareRefundableBelow) {
            tax = AtLeastZero(static_cast<double>(tax) - stateCare);
        } else if (stateCare <= tax) {
            tax = static_cast<float>(static_cast<double>(tax) - stateCare);
        } else {
            refundableCare = static_cast<float>(static_cast<double>(stateCare) - tax);
            tax = 0.0f;
        }
    }

    // 11. Senior credit.
    if (Age65Flag == -1 && income <= (head ? kMDSeniorLimitHead : kMDSeniorLimitSingle))
        tax = AtLeastZero(tax - kMDSeniorCredit);

    // 12.-15. County tax and the local credits, kept in double until rounded.
    const double rate = MarylandCountyRate(CountyCode, Status, taxable);
    double local = static_cast<double>(taxable) * rate;
    local = std::max(0.0, local - kMDLocalEICFactor * rate * EICYr);
    if (belowPoverty)
        local = std::max(0.0, local - rate * EarnedIncome);
    tax = static_cast<float>(tax + runtime::RoundToWhole(local));

    // 16. Refundable state earned income credit, measured against the tax before credits.
    const double refundableEIC = kMDRefundableEICShare * EICYr;
    if (refundableEIC > bracketTax)
        tax = static_cast<float>(tax - (refundableEIC - bracketTax));

    // 17. Young-child credit (refundable); the product is formed in 32 bits.
    if (StateAGI <= kMDYoungChildAGILimit && ChildrenUnder6 >= 1)
        tax = static_cast<float>(tax - static_cast<double>(std::int32_t{kMDYoungChildCredit} * ChildrenUnder6));

    // 18. Refundable part of the state care credit.
    tax = static_cast<float>(static_cast<double>(tax) - refundableCare);
    StateTaxYr = static_cast<float>(runtime::RoundToWhole(tax));
}
