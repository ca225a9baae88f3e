// Federal income tax before credits, tax year 2024.
#include "engine/TaxFunctions.h"

#include "incomecalc/TaxTables2024.h"
#include "runtime/Helpers.h"

#include <algorithm>
#include <cstddef>

namespace {

template <typename Row, std::size_t N>
const Row* FindStatus(const Row (&rows)[N], const std::string& status)
{
    for (const Row& row : rows)
        if (row.status == status)
            return &row;
    return nullptr;
}

// Ordinary tax on O by the seven brackets. The bracket-top taxes are rebuilt from the single-precision
// rates and bounds on every call, each stored in single precision.
float OrdinaryTax(float o, const float (&bound)[6])
{
    const float(&rate)[7] = Tax2024::kFederalBracketRates;
    float top[6];
    top[0] = static_cast<float>(static_cast<double>(rate[0]) * bound[0]);
    for (int k = 1; k < 6; ++k)
        top[k] = static_cast<float>(top[k - 1] + static_cast<double>(rate[k]) *
                                                     (static_cast<double>(bound[k]) - bound[k - 1]));

    if (o <= bound[0])
        return static_cast<float>(static_cast<double>(rate[0]) * o);
    for (int k = 1; k < 6; ++k)
        if (o > bound[k - 1] && o <= bound[k])
            return static_cast<float>(top[k - 1] + static_cast<double>(rate[k]) *
                                                       (static_cast<double>(o) - bound[k - 1]));
    return static_cast<float>(top[5] + static_cast<double>(rate[6]) * (static_cast<double>(o) - bound[5]));
}

// Tax on the long-term gains G stacked on top of the ordinary taxable income O.
double GainsTax(float o, float g, float c1, float c2)
{
    const double r15 = Tax2024::kCapitalGainRate15;
    const double r20 = Tax2024::kCapitalGainRate20;
    const double O = o, G = g, C1 = c1, C2 = c2;
    if (O + G <= C1)
        return 0.0;
    if (O > C2)
        return r20 * G;
    if (O + G <= C2)
        return O <= C1 ? r15 * (O + G - C1) : r15 * G;
    if (O <= C1)
        return r20 * (O + G - C2) + r15 * (C2 - C1);
    return r15 * (C2 - O) + r20 * (O + G - C2);
}

}  // namespace

void CalcFederalTax(float AGI, float LTGains, float ItemizedAmt, float ItemizedNoLimitAmt,
                    std::int16_t RealSDFlag, std::int16_t Age65Flag, const std::string& Status,
                    std::int16_t StateExemptions, float HalfSETax, float& FedTax, float NIIBase)
{
    using namespace Tax2024;

    // A status text outside the four has no deduction, zero bounds and zero thresholds.
    static constexpr float kNoBounds[6] = {0, 0, 0, 0, 0, 0};
    const StandardDeduction* sd = FindStatus(kFederalStandardDeduction, Status);
    const FederalBrackets* br = FindStatus(kFederalBrackets, Status);
    const CapitalGainBreakpoints* cg = FindStatus(kCapitalGainBreakpoints, Status);
    const StatusThreshold* nt = FindStatus(kNIITThreshold, Status);

    float standard = 0.0f;
    if (sd)
        standard = sd->basic + (Age65Flag == -1 ? sd->age65Addition : 0.0f);
    const float deduction = standard < ItemizedAmt ? ItemizedAmt : standard;

    // A net long-term loss is in the AGI already, as far as the tax bases allow it: here it is
    // simply no gain to stack.
    const float income = AGI;
    const float gains = LTGains < 0.0f ? 0.0f : LTGains;

    float ordinary;
    float gainPart;
    if (static_cast<double>(income) - gains >= deduction) {
        ordinary = static_cast<float>(static_cast<double>(income) - deduction - gains);
        gainPart = gains;
    } else {
        ordinary = 0.0f;
        gainPart = static_cast<float>(std::max(0.0, static_cast<double>(income) - deduction));
    }

    float tax = OrdinaryTax(ordinary, br ? br->bound : kNoBounds);
    tax = static_cast<float>(tax + GainsTax(ordinary, gainPart, cg ? cg->c1 : 0.0f, cg ? cg->c2 : 0.0f));

    const double threshold = nt ? nt->amount : 0.0;
    if (NIIBase > 0.0f && income > threshold) {
        const double excess = static_cast<double>(income) - threshold;
        const double niit = excess < NIIBase ? kNIITRate * excess : kNIITRate * NIIBase;
        tax = static_cast<float>(tax + niit);
    }

    if (tax < 0.0f)
        tax = 0.0f;
    FedTax = static_cast<float>(runtime::RoundToWhole(tax));
}
