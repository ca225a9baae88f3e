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
std::int32_t ExemptionAmount(float fedAGI, const Tax2024::MDExemptionBand (&bands)[N])
{
    for (const Tax2024::MDExemptionBand& band : bands)
        if (fedAGI <= band.fedAGIUpTo)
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

// Graduated brackets: each rate on the part of the income from its bracket's lower bound to the next.
template <std::size_t N>
double GraduatedTax(float taxable, const Tax2024::CountyBracket (&brackets)[N])
{
    const double x = taxable;
    double tax = 0.0;
    for (std::size_t i = 0; i < N; ++i) {
        const double upper = i + 1 < N ? brackets[i + 1].from : x;
        if (x > brackets[i].from)
            tax += brackets[i].rate * (std::min(x, upper) - brackets[i].from);
    }
    return tax;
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
        return kAnneArundelCreditRate;
    if (CountyCode == "9R")
        return head ? BandRate(TaxableIncome, kFrederickHead, kFrederickTop)
                    : BandRate(TaxableIncome, kFrederickSingle, kFrederickTop);
    for (const CountyRate& c : kCountyRates)
        if (c.code == CountyCode)
            return c.rate;
    return 0.0;
}

double MarylandCountyTax(const std::string& CountyCode, const std::string& Status, float TaxableIncome)
{
    using namespace Tax2024;
    if (CountyCode == "7R")
        return Status == "Head" ? GraduatedTax(TaxableIncome, kAnneArundelHead)
                                : GraduatedTax(TaxableIncome, kAnneArundelSingle);
    return static_cast<double>(TaxableIncome) * MarylandCountyRate(CountyCode, Status, TaxableIncome);
}

void CalcStateTax(float StateIncome, float StateItemizedAmt, float ItemizedNoLimitAmt, float FedAGI,
                  float StateAGI, float EarnedIncome, const std::string& Status, std::int16_t StateExemptions,
                  std::int16_t ChildrenUnder6, std::int16_t Age65Flag, std::int16_t NotFullTimeFlag,
                  float DayCareYr, std::int16_t CareChildren, float CareCreditYr, float EICYr,
                  std::int16_t EICChildren, const std::string& CountyCode, float& StateTaxYr)
{
    using namespace Tax2024;

    const bool head = Status == "Head";
    // Only "Single" and "Head" have the state care credit.
    const bool careCredit = Status == "Single" || head;
    // An unmarried filer without a qualifying child takes the whole federal earned income credit.
    const bool childlessEIC = (Status == "Single" || head) && EICChildren <= 0;
    const double stateEICShare = childlessEIC ? kMDChildlessEICShare : kMDStateEICShare;
    const double refundableEICShare = childlessEIC ? kMDChildlessEICShare : kMDRefundableEICShare;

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

    // 3.-5. Exemptions (their amount set by the federal AGI), the age-65 exemption, and the
    // not-full-time allowance.
    const std::int32_t perExemption = head ? ExemptionAmount(FedAGI, kMDExemptionHead)
                                           : ExemptionAmount(FedAGI, kMDExemptionSingle);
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
    tax = AtLeastZero(tax - stateEICShare * EICYr);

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

    // 9.-10. State child and dependent care credit on the federal AGI, refundable at lower incomes.
    float refundableCare = 0.0f;
    if (careCredit) {
        float stateCare = 0.0f;
        if (FedAGI <= kMDCareAGILimit) {
            // One step for each 2,000 or part of 2,000 above 30,000.
            const double steps =
                FedAGI > kMDCarePhaseBase
                    ? std::ceil((static_cast<double>(FedAGI) - kMDCarePhaseBase) / kMDCarePhaseWidth)
                    : 0.0;
            stateCare = static_cast<float>((kMDCareCreditRate - kMDCareCreditStep * steps) * CareCreditYr);
        }
        if (FedAGI > kMDCareRefundableAGILimit) {
            tax = AtLeastZero(static_cast<double>(tax) - stateCare);
        } else if (stateCare <= tax) {
            tax = static_cast<float>(static_cast<double>(tax) - stateCare);
        } else {
            refundableCare = static_cast<float>(static_cast<double>(stateCare) - tax);
            tax = 0.0f;
        }
    }

    // 11. Senior credit, by the federal AGI.
    if (Age65Flag == -1 && FedAGI <= (head ? kMDSeniorLimitHead : kMDSeniorLimitSingle))
        tax = AtLeastZero(tax - (head ? kMDSeniorCreditHead : kMDSeniorCreditSingle));

    // 12.-15. County tax and the local credits, kept in double until rounded.
    const double rate = MarylandCountyRate(CountyCode, Status, taxable);
    double local = MarylandCountyTax(CountyCode, Status, taxable);
    local = std::max(0.0, local - kMDLocalEICFactor * rate * EICYr);
    if (belowPoverty)
        local = std::max(0.0, local - rate * EarnedIncome);
    tax = static_cast<float>(tax + runtime::RoundToWhole(local));

    // 16. Refundable state earned income credit, measured against the tax before credits.
    const double refundableEIC = refundableEICShare * EICYr;
    if (refundableEIC > bracketTax)
        tax = static_cast<float>(tax - (refundableEIC - bracketTax));

    // 17. Young-child credit (refundable) on the federal AGI; the product is formed in 32 bits.
    if (FedAGI <= kMDYoungChildAGILimit && ChildrenUnder6 >= 1)
        tax = static_cast<float>(tax - static_cast<double>(std::int32_t{kMDYoungChildCredit} * ChildrenUnder6));

    // 18. Refundable part of the state care credit.
    tax = static_cast<float>(static_cast<double>(tax) - refundableCare);
    StateTaxYr = static_cast<float>(runtime::RoundToWhole(tax));
}
