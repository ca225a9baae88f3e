/*
 * Computes one party's qualified business income deduction. GetBusinessDeduction takes taxable
 * income as AGI less the larger of the standard and itemized deductions. It nets the four
 * businesses' gains and losses and calls BusDeduction once per business with that business's
 * wages, assets and service flag. The floored per-business amounts plus 20 percent of REIT income
 * are capped and stored with the loss carryover.
 */
#include "incomecalc/BusinessDeduction.h"

#include <algorithm>

namespace {

// Fields in order: standard deduction, age-65 addition, threshold, phase-in end.
constexpr QbiStatusFigures kSingle{14600.0f, 1950.0f, 191950.0f, 241950.0f};
constexpr QbiStatusFigures kHead{21900.0f, 1950.0f, 191950.0f, 241950.0f};
constexpr QbiStatusFigures kMarriedSep{14600.0f, 1550.0f, 191950.0f, 241950.0f};
constexpr QbiStatusFigures kJoint{29200.0f, 1550.0f, 383900.0f, 483900.0f};
constexpr QbiStatusFigures kUnknown{0.0f, 0.0f, 191950.0f, 241950.0f};

constexpr double kQbiRate = 0.20;
constexpr double kWageRate = 0.50;
constexpr double kWageShareRate = 0.25;
constexpr double kPropertyRate = 0.025;

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

}  // namespace

QbiStatusFigures QbiFiguresFor(std::string_view filingStatus) {
    if (filingStatus == "Single") return kSingle;
    if (filingStatus == "Head") return kHead;
    if (filingStatus == "MarriedSep") return kMarriedSep;
    if (filingStatus == "MFJ") return kJoint;
    return kUnknown;
}

// Only a flag of exactly -1 adds the addition; any other value gives the bare standard deduction.
float QbiStandardDeduction(std::string_view filingStatus, int16_t age65Flag) {
    const QbiStatusFigures figures = QbiFiguresFor(filingStatus);
    if (age65Flag == -1)
        return static_cast<float>(static_cast<double>(figures.StandardDeduction) + figures.Age65Addition);
    return figures.StandardDeduction;
}

float BusDeduction(float TaxableGross, float QBI, float Wages, float Property,
                   std::string_view StatusQuestion, int16_t Trade) {
    // The range is fixed here rather than taken from QbiFiguresFor: every status except MFJ,
    // unknown ones included, uses the single range.
    const bool joint = StatusQuestion == "MFJ";
    const double T = joint ? 383900.0 : 191950.0;
    const double E = joint ? 483900.0 : 241950.0;

    const float U = static_cast<float>(kQbiRate * QBI);
    if (TaxableGross < T) return U;  // a loss gives a negative result; the caller floors it

    // The wage/asset limit, unless it does not bind.
    const double fifth = kQbiRate * QBI;
    const double halfWages = kWageRate * Wages;
    const double wagesAndAssets = kWageShareRate * Wages + kPropertyRate * Property;
    float L = U;
    // The limit replaces U only when 20 percent of QBI exceeds both 50 percent of wages and 25
    // percent of wages plus 2.5 percent of property; L is then the larger of those two. For QBI
    // 100000, wages 20000 and property 0, 20000 beats 10000 and 5000, so L = 10000.
    if (!(fifth <= wagesAndAssets || halfWages >= fifth))
        L = static_cast<float>(halfWages >= wagesAndAssets ? halfWages : wagesAndAssets);

    const double progress = (static_cast<double>(TaxableGross) - T) / (E - T);
    float deduction;
    // Non-service: U slides linearly toward L. For a single filer with TaxableGross 216950,
    // progress is 0.5, so 20000 - 10000 x 0.5 = 15000.
    if (Trade == 0) {
        const double f = Clamp01(progress);
        deduction = static_cast<float>(U - (static_cast<double>(U) - L) * f);
    } else {
        // Service trade: U and L both shrink by r and the blend weight is 1 - r. With r = 0.5 this
        // gives 10000 - 5000 x 0.5 = 7500; from the phase-in end on, r is 0 and so is the result.
        const double r = Clamp01(1.0 - progress);
        deduction = static_cast<float>(r * U - (r * U - r * L) * (1.0 - r));
    }
    return deduction < 0.0f ? 0.0f : deduction;
}

void GetBusinessDeduction(float AGI, std::string_view filingStatus, PartyIncome& income,
                          const BusinessIncome& c, const ServiceTrades& trades) {
    const float standard = QbiStandardDeduction(filingStatus, income.Age65Flag);
    const float taken = standard < income.ItemizedAmt ? income.ItemizedAmt : standard;
    const float TI = static_cast<float>(static_cast<double>(AGI) - taken);

    // Net the losses: each gaining business bears its pro rata share of the losing ones.
    const std::array<float, 4> qualified = {c.AWages, c.BWages, c.CPass, c.DPass};
    double gains = 0.0;
    double losses = 0.0;
    for (float amount : qualified) (amount >= 0.0f ? gains : losses) += amount;
    const float P = static_cast<float>(gains);
    const float N = static_cast<float>(losses);

    const double net = static_cast<double>(P) + N;
    income.BusinessLossCarryover = net < 0.0 ? static_cast<float>(net) : 0.0f;

    const std::array<float, 4> wages = {
        c.AW2, c.BW2, static_cast<float>(static_cast<double>(c.CW2) + c.CWages),
        static_cast<float>(static_cast<double>(c.DW2) + c.DWages)};
    const std::array<float, 4> property = {c.ACap, c.BCap, c.CCap, c.DCap};

    double sum = 0.0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        // Only positive businesses take a share, so P is above 0 whenever it is divided by. With A
        // 30000, B 10000 and C -8000, A bears -6000 and B -2000, leaving 24000 and 8000, while C
        // keeps -8000.
        const double share = qualified[i] > 0.0f ? qualified[i] / static_cast<double>(P) * N : 0.0;
        const float qbi = static_cast<float>(qualified[i] + share);
        const float one = BusDeduction(TI, qbi, wages[i], property[i], filingStatus, trades[i]);
        sum += one < 0.0f ? 0.0 : one;
    }
    // REIT-type income adds its 20 percent unfloored: a negative REIT lowers the sum.
    float D = static_cast<float>(sum + kQbiRate * c.REIT);

    // Caps: 20 percent of taxable income, then of taxable income less long-term gains.
    const float capTI = static_cast<float>(kQbiRate * TI);
    // The second cap binds only when long-term gains are positive; the final floor keeps a
    // negative REIT or negative taxable income from storing a value below 0.
    if (D > capTI) D = capTI;
    const float capOrdinary = static_cast<float>(kQbiRate * (static_cast<double>(TI) - income.LTAmt));
    if (D > capOrdinary) D = capOrdinary;
    if (D <= 0.0f) D = 0.0f;
    income.BusinessDeduction = D;
}
