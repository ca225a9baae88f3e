// Taxable part of Social Security benefits, tax year 2024.
#include "engine/TaxFunctions.h"

#include "incomecalc/TaxTables2024.h"

#include <algorithm>

void CalcTaxableSS(float Benefits, float OtherIncome, const std::string& Status, double Adjustments,
                   double& NonTaxableSS)
{
    using namespace Tax2024;

    const float halfBenefits = Benefits / 2.0f;
    const double provisional = halfBenefits + (static_cast<double>(OtherIncome) - Adjustments);
    if (provisional <= 0.0) {
        NonTaxableSS = Benefits;
        return;
    }

    // A status text outside the four has base amounts of 0.
    double b1 = 0.0, b2 = 0.0;
    for (const SSBaseAmounts& row : kSSBaseAmounts) {
        if (row.status == Status) {
            b1 = row.base1;
            b2 = row.base2;
            break;
        }
    }

    double taxable;
    if (provisional < b1) {
        taxable = 0.0;
    } else if (provisional <= b2) {
        taxable = std::min(kSSTier1Share * (provisional - b1), static_cast<double>(halfBenefits));
    } else {
        const double over = kSSTier2Share * (provisional - b2);
        taxable = std::min(over + kSSTier1Share * (b2 - b1), over + halfBenefits);
    }
    const double cap = kSSTier2Share * Benefits;
    if (cap <= taxable)
        taxable = cap;

    NonTaxableSS = static_cast<double>(Benefits) - taxable;
}
