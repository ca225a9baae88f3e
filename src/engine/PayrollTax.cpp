// Payroll tax on wages, self-employment tax and additional Medicare tax, tax year 2024.
#include "engine/TaxFunctions.h"

#include "incomecalc/TaxTables2024.h"
#include "runtime/Helpers.h"

void CalcFICA(const std::string& Status, float& Wages, float& SEIncome, float& FICA, float& HalfSETax)
{
    using namespace Tax2024;

    FICA = 0.0f;
    HalfSETax = 0.0f;
    if (SEIncome < 0.0f)
        SEIncome = 0.0f;
    if (Wages < 0.0f)
        Wages = 0.0f;
    const double w = Wages;

    const float wageTax = static_cast<float>(w <= kSSWageBase ? kWageTaxRate * w
                                                              : kWageTaxAtBase + kMedicareRate * (w - kSSWageBase));

    // Self-employment earnings and what is left of the wage base, in double precision.
    const double earnings = kSEEarningsFactor * SEIncome;
    double baseLeft = kSSWageBase - w;
    if (baseLeft < 0.0)
        baseLeft = 0.0;

    float socialSecurity = 0.0f;
    float medicare = 0.0f;
    if (earnings > 0.0) {
        socialSecurity = static_cast<float>(earnings < baseLeft ? kSESocialSecurityRate * earnings
                                                                : kSESocialSecurityRate * baseLeft);
        medicare = static_cast<float>(kSEMedicareRate * earnings);
    }
    HalfSETax = static_cast<float>(0.5 * (static_cast<double>(socialSecurity) + medicare));

    float additional = 0.0f;
    for (const StatusThreshold& t : kAddlMedicareThreshold) {
        if (t.status == Status) {
            if (earnings + w > t.amount)
                additional = static_cast<float>(kAddlMedicareRate * (earnings + w - t.amount));
            break;
        }
    }

    const float total = static_cast<float>(static_cast<double>(wageTax) + medicare + socialSecurity + additional);
    FICA = static_cast<float>(runtime::RoundToWhole(total));
}
