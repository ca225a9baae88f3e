// Federal income tax before credits (CalcFederalTax).
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FedCase {
    const char* what;
    std::string status;
    float agi;
    float ltGains;
    float itemized;
    std::int16_t age65;
    float nii;
    float expected;
};

float FedTaxOf(const FedCase& c)
{
    float tax = -1.0f;
    CalcFederalTax(c.agi, c.ltGains, c.itemized, 0.0f, 0, c.age65, c.status, 1, 0.0f, tax, c.nii);
    return tax;
}

// Bracket-top taxes for "Single": 1,160; 5,426; 17,168.50; 39,110.50; 55,678.50; 183,647.25.
const FedCase kOrdinaryCases[] = {
    {"no income", "Single", 0, 0, 0, 0, 0, 0},
    {"negative income", "Single", -5000, 0, 0, 0, 0, 0},
    {"deduction takes all", "Single", 14600, 0, 0, 0, 0, 0},
    {"first bound exactly", "Single", 26200, 0, 0, 0, 0, 1160},
    {"second bound exactly", "Single", 61750, 0, 0, 0, 0, 5426},
    // O = 100,525: 17,168.50 rounds up.
    {"third bound, half rounds up", "Single", 115125, 0, 0, 0, 0, 17169},
    // D = 14,600 + 1,950; O = 83,450: 5,426 + 0.22 x 36,300.
    {"Single 65+", "Single", 100000, 0, 0, -1, 0, 13412},
    // Age flag other than -1 means younger: O = 85,400: 5,426 + 0.22 x 38,250 = 13,841.
    {"age flag 1 is not 65+", "Single", 100000, 0, 0, 1, 0, 13841},
    // D = 23,850; O = 16,150 at 10%.
    {"Head 65+", "Head", 40000, 0, 0, -1, 0, 1615},
    // D = 16,150; O = 23,850: 1,160 + 0.12 x 12,250.
    {"MarriedSep 65+", "MarriedSep", 40000, 0, 0, -1, 0, 2630},
    // D = 30,750; O = 29,250: 2,320 + 0.12 x 6,050.
    {"MFJ 65+", "MFJ", 60000, 0, 0, -1, 0, 3046},
    // O = 30,000: 1,160 + 0.12 x 18,400.
    {"itemized larger", "Single", 50000, 0, 20000, 0, 0, 3368},
    // O = 35,400: 1,160 + 0.12 x 23,800, as with the standard deduction.
    {"itemized equal to standard", "Single", 50000, 0, 14600, 0, 0, 4016},
    {"standard deduction", "Single", 50000, 0, 0, 0, 0, 4016},
    // MarriedSep 35% bracket ends at 365,600: O = 385,400 -> T6 + 0.37 x 19,800.
    // T6 = 55,678.50 + 0.35 x 121,875 = 98,334.75; + 7,326 = 105,660.75.
    {"MarriedSep top bracket", "MarriedSep", 400000, 0, 0, 0, 0, 105661},
    // Head 22% bracket ends at 100,500 (not 100,525): O = 100,600 -> T3 + 0.24 x 100.
    // T3 = 1,655 + 5,586 + 8,228 = 15,469; + 24 = 15,493.
    {"Head 24% bracket", "Head", 122500, 0, 0, 0, 0, 15493},
};

const FedCase kGainsCases[] = {
    // O = 25,400 (2,816); O + G = 45,400 <= 47,025: gains at 0%.
    {"gains all at 0%", "Single", 60000, 20000, 0, 0, 0, 2816},
    // O = 35,400 (4,016); 0.15 x (65,400 - 47,025) = 2,756.25.
    {"gains straddle C1", "Single", 80000, 30000, 0, 0, 0, 6772},
    // Deduction exceeds the 5,000 of ordinary income: O = 0, G = 15,400, all at 0%.
    {"deduction eats into gains", "Single", 30000, 25000, 0, 0, 0, 0},
    // O = 5,400 (540); 0.20 x 66,500 + 0.15 x 471,875 = 84,081.25; NIIT 0.038 x 400,000 = 15,200.
    {"gains span both thresholds", "Single", 600000, 580000, 0, 0, 580000, 99821},
    // O = 385,400 (105,264.75); 0.15 x 133,500 + 0.20 x 66,500 = 33,325; NIIT 7,600.
    {"O above C1, gains cross C2", "Single", 600000, 200000, 0, 0, 200000, 146190},
    // O = 585,400 > C2: 175,264.75 + 20,000 + 3,800.
    {"O above C2, all gains at 20%", "Single", 700000, 100000, 0, 0, 100000, 199065},
    // O = 41,100 (1,655 + 0.12 x 24,550 = 4,601); O + G = 46,100 <= 63,000: gains at 0%.
    {"Head C1 is 63,000", "Head", 68000, 5000, 0, 0, 0, 4601},
    // O = 50,000 (5,426 + 0.22 x 2,850 = 6,053); O above C1, O + G below C2: 0.15 x 10,000.
    {"O above C1, gains below C2", "Single", 74600, 10000, 0, 0, 0, 7553},
};

const FedCase kInvestmentCases[] = {
    // O = 208,100: 37,417 + 0.32 x 16,150 = 42,585; excess 30,000 < NII 50,000: + 1,140.
    {"NIIT on the excess", "Head", 230000, 0, 0, 0, 50000, 43725},
    // NII 10,000 < excess: + 380.
    {"NIIT on the NII", "Head", 230000, 0, 0, 0, 10000, 42965},
    // O = 185,400: 17,168.50 + 0.24 x 84,875 = 37,538.50, rounds to 37,539; no NIIT at the threshold.
    {"AGI at the NIIT threshold", "Single", 200000, 0, 0, 0, 50000, 37539},
    // O = 185,500: 37,562.50 + 0.038 x 100 = 37,566.30.
    {"AGI just above the threshold", "Single", 200100, 0, 0, 0, 50000, 37566},
    // MarriedSep threshold 125,000: O = 115,400: 17,168.50 + 0.24 x 14,875 = 20,738.50; NIIT 0.038 x 5,000 = 190.
    {"MarriedSep NIIT threshold", "MarriedSep", 130000, 0, 0, 0, 20000, 20929},
    // MFJ threshold 250,000: O = 230,800: 2,320 + 8,532 + 23,485 + 0.24 x 29,750 = 41,477; NIIT 0.038 x 10,000.
    {"MFJ NIIT threshold", "MFJ", 260000, 0, 0, 0, 40000, 41857},
    {"no NII, no NIIT", "Single", 200100, 0, 0, 0, 0, 37563},
};

// An unknown status: no deduction, zero bounds and thresholds.
const FedCase kUnknownStatusCases[] = {
    {"all ordinary at 37%", "single", 10000, 0, 0, 0, 0, 3700},
    // O = 5,000 at 37% (1,850) + G 5,000 at 20% (1,000) + NIIT 0.038 x 5,000 (190).
    {"gains at 20%, NIIT from the first dollar", "MFS", 10000, 5000, 0, 0, 5000, 3040},
};

// A net long-term loss: the AGI handed in holds it only up to the capital loss limit (the tax bases
// limit it); the tax stacks no gains on it and does not limit it again.
const FedCase kCapitalLossCases[] = {
    // Wages 50,000, loss 3,000: AGI 47,000, O = 32,400: 1,160 + 0.12 x 20,800.
    {"loss within the limit", "Single", 47000, -3000, 0, 0, 0, 3656},
    // Wages 50,000, loss 20,000: the AGI holds 3,000 of it, 47,000; the same 3,656, not the tax on
    // 30,000 nor on 44,000 (the limit taken once more).
    {"loss beyond the limit", "Single", 47000, -20000, 0, 0, 0, 3656},
    {"the same AGI without a loss", "Single", 47000, 0, 0, 0, 0, 3656},
    // Wages 50,000, loss 1,000: O = 34,400: 1,160 + 0.12 x 22,800.
    {"small loss", "Single", 49000, -1000, 0, 0, 0, 3896},
    // "MarriedSep", wages 50,000, loss 10,000: AGI 48,500; O = 33,900: 1,160 + 0.12 x 22,300.
    {"MarriedSep limit 1,500", "MarriedSep", 48500, -10000, 0, 0, 0, 3836},
    // Wages 600,000, loss 3,000: O = 582,400 at 35%: 55,678.50 + 0.35 x 338,675 = 174,214.75.
    // (The loss is an ordinary deduction, not a 20% gain reduction.)
    {"loss at a high income", "Single", 597000, -3000, 0, 0, 0, 174215},
    // Wages 10,000, loss 3,000: AGI 7,000 below the deduction: 0.
    {"loss below the deduction", "Single", 7000, -3000, 0, 0, 0, 0},
    // Wages 210,000, loss 20,000: AGI 207,000 exceeds the NIIT threshold by 7,000; NII 5,000 -> + 190.
    // O = 192,400: 39,110.50 + 0.32 x 450 = 39,254.50; total 39,444.50.
    {"limited loss counts for the NIIT test", "Single", 207000, -20000, 0, 0, 5000, 39445},
};

void RunCases(const FedCase* begin, const FedCase* end)
{
    for (const FedCase* c = begin; c != end; ++c)
        EXPECT_FLOAT_EQ(FedTaxOf(*c), c->expected) << c->what << " (" << c->status << ", AGI " << c->agi << ")";
}

}  // namespace

TEST(FederalTax, OrdinaryBracketsAndDeductions)
{
    RunCases(std::begin(kOrdinaryCases), std::end(kOrdinaryCases));
}

TEST(FederalTax, LongTermGainsStackOnOrdinaryIncome)
{
    RunCases(std::begin(kGainsCases), std::end(kGainsCases));
}

TEST(FederalTax, NetInvestmentIncomeTax)
{
    RunCases(std::begin(kInvestmentCases), std::end(kInvestmentCases));
}

TEST(FederalTax, UnknownStatusHasNoDeductionOrBounds)
{
    RunCases(std::begin(kUnknownStatusCases), std::end(kUnknownStatusCases));
}

TEST(FederalTax, NetCapitalLossIsLimitedOnce)
{
    RunCases(std::begin(kCapitalLossCases), std::end(kCapitalLossCases));
}

TEST(FederalTax, UnusedArgumentsDoNotChangeTheResult)
{
    float a = 0, b = 0;
    CalcFederalTax(80000, 0, 0, 0, 0, 0, "Single", 1, 0.0f, a, 0);
    CalcFederalTax(80000, 0, 0, 50000, -1, 0, "Single", 9, 12345.0f, b, 0);
    EXPECT_FLOAT_EQ(a, b);
    // O = 65,400: 5,426 + 0.22 x 18,250 = 9,441.
    EXPECT_FLOAT_EQ(a, 9441);
}
