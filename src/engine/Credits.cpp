// Federal credits, tax year 2024: child tax credit, child and dependent care credit, earned income
// credit, and the credit totals with the additional child tax credit.
#include "engine/TaxFunctions.h"

#include "incomecalc/TaxTables2024.h"
#include "runtime/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The earned income credit at one income figure x, for one row of the table.
double EICAt(double x, const Tax2024::EICRow& row, double start, double end)
{
    const double maxCredit = row.maxCredit;
    if (x <= 0.0)
        return 0.0;
    // Below earnedAtMax the credit rises in proportion to x; at half of earnedAtMax it is half of
    // maxCredit.
    if (x < row.earnedAtMax)
        return x * (maxCredit / row.earnedAtMax);
    if (x <= start)
        return maxCredit;
    // The credit falls in a straight line from maxCredit at start to zero at end; halfway between
    // them it is half of maxCredit.
    if (x <= end)
        return maxCredit - (x - start) * (maxCredit / (end - start));
    return 0.0;
}

}  // namespace

void CalcChildTaxCredit(float FedAGI, const std::string& Status, std::int16_t ChildrenUnder17,
                        float& ChildTaxCreditYr)
{
    using namespace Tax2024;

    // Formed in 32 bits: a count the case window lets through cannot overflow it.
    double credit = static_cast<double>(std::int32_t{kCTCPerChild} * ChildrenUnder17);

    // Only the first threshold whose status text matches is used; a status not in the table gets
    // no phase-out reduction.
    for (const StatusThreshold& t : kCTCPhaseOutThreshold) {
        if (t.status == Status) {
            if (FedAGI > t.amount) {
                // Each thousand of AGI above the threshold removes kCTCReductionPer1000.
                // kCTCFractionCarry is added before flooring and so decides how a partial thousand
                // counts.
                const double steps = std::floor((static_cast<double>(FedAGI) - t.amount) / 1000.0 + kCTCFractionCarry);
                credit -= kCTCReductionPer1000 * steps;
            }
            break;
        }
    }
    // A large enough reduction would drive the credit negative, so it is held at zero.
    if (credit < 0.0)
        credit = 0.0;
    ChildTaxCreditYr = static_cast<float>(runtime::RoundToWhole(credit));
}

void CalcCareCredit(float FedAGI, float DayCareYr, std::int16_t CareChildren, float& CareCreditYr)
{
    using namespace Tax2024;

    double base = 0.0;
    // A count of zero or a negative count leaves the base at zero, so the credit is zero.
    if (CareChildren == 1)
        base = std::min(static_cast<double>(DayCareYr), kCareExpenseLimitOne);
    else if (CareChildren >= 2)
        base = std::min(static_cast<double>(DayCareYr), kCareExpenseLimitTwo);

    double rate = kCareRateFloor;
    // The first band in table order whose agiUpTo is at least the AGI sets the rate; an AGI above
    // every band gets kCareRateFloor.
    for (const CareRateBand& band : kCareRateBands) {
        if (FedAGI <= band.agiUpTo) {
            rate = band.rate;
            break;
        }
    }

    const float credit = static_cast<float>(base * rate);
    CareCreditYr = static_cast<float>(runtime::RoundToWhole(credit));
}

void CalcEIC(float FedAGI, float EarnedIncome, float InvestmentIncome, float HalfSETax,
             const std::string& Status, std::int16_t EICChildren, float& EICYr)
{
    using namespace Tax2024;

    // The count picks the table row, so a negative count uses row 0 and more than three children
    // uses row 3.
    const int children = std::clamp<int>(EICChildren, 0, 3);
    const EICRow& row = kEIC[children];
    const bool joint = Status == "MFJ";
    const double start = joint ? row.phaseOutStartMFJ : row.phaseOutStart;
    const double end = joint ? row.phaseOutEndMFJ : row.phaseOutEnd;

    // Half the self-employment tax is taken off earned income before the credit is looked up.
    const double earned = static_cast<double>(EarnedIncome) - HalfSETax;
    double credit = 0.0;
    // Earned income past the phase-out end gives no credit at all. When AGI is past the phase-out
    // start, the lower of the credits at earned income and at AGI is kept.
    if (earned <= end) {
        credit = EICAt(earned, row, start, end);
        if (FedAGI > start)
            credit = std::min(credit, EICAt(FedAGI, row, start, end));
    }
    // Investment income over the limit, or the "MarriedSep" status, cancels the credit whatever
    // was computed.
    if (InvestmentIncome > kEICInvestmentIncomeLimit || Status == "MarriedSep")
        credit = 0.0;

    // Unlike the other credits, the EIC is stored unrounded.
    EICYr = static_cast<float>(credit);
}

void CalcAddlChildCredit(float Wages, float SEIncome, std::int16_t ChildrenUnder17, float FedTaxYr,
                         float FICATaxYr, float HalfSETaxYr, float& CareCreditYr, float ChildTaxCreditYr,
                         float EICYr, float OtherCreditsAmt, float& FedCreditsYr, float& AddlChildCreditYr)
{
    using namespace Tax2024;

    const double tax = FedTaxYr;

    // Nonrefundable credits in turn, each sum limited to the tax: care credit, other credits, CTC.
    if (CareCreditYr >= tax)
        CareCreditYr = FedTaxYr;
    // CareCreditYr is a reference, so the caller gets the capped care credit back.
    double credits = static_cast<double>(CareCreditYr) + OtherCreditsAmt;
    if (credits >= tax)
        credits = tax;
    credits += ChildTaxCreditYr;
    double excess = 0.0;
    // The part of the child tax credit that does not fit under the tax becomes the excess. For
    // example, with a tax of 1000, care credit 300, other credits 0 and CTC 2000, credits reach
    // 2300, giving an excess of 1300 and credits of 1000.
    if (credits >= tax) {
        excess = credits - tax;
        credits = tax;
    }

    // Refundable part of the child tax credit.
    double limit = (static_cast<double>(Wages) + SEIncome - HalfSETaxYr - kACTCEarnedFloor) * kACTCRate;
    if (limit < 0.0)
        limit = 0.0;
    // With enough children, payroll taxes less half the SE tax and the EIC can replace the
    // earned-income limit when they are larger.
    if (ChildrenUnder17 >= kACTCPayrollAlternativeChildren) {
        const double payroll = static_cast<double>(FICATaxYr) - HalfSETaxYr - EICYr;
        if (payroll > limit)
            limit = payroll;
    }
    double additional = excess;
    if (additional >= limit)
        additional = limit;
    // Once the average per child reaches kACTCPerChildCap, the refundable part is set to the cap
    // times the number of children.
    if (ChildrenUnder17 >= 1 && additional / ChildrenUnder17 >= kACTCPerChildCap)
        additional = static_cast<double>(std::int32_t{kACTCPerChildCap} * ChildrenUnder17);

    // The total is the nonrefundable credits held to the tax, plus the refundable child credit,
    // plus the EIC.
    FedCreditsYr = static_cast<float>((credits + additional) + EICYr);
    AddlChildCreditYr = static_cast<float>(additional);
}
