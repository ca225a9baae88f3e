// Non-taxable part of Social Security benefits (CalcTaxableSS).
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SSCase {
    const char* what;
    std::string status;
    float benefits;
    float otherIncome;
    double adjustments;
    double expectedNonTaxable;
};

// P = benefits / 2 + other income - adjustments.
const SSCase kSSCases[] = {
    {"P 10,000 below the first base", "Single", 20000, 0, 0, 20000},
    {"P exactly the first base", "Single", 20000, 15000, 0, 20000},
    // P = 30,000: X = 5,000 / 2.
    {"50% tier", "Single", 20000, 20000, 0, 17500},
    // P = 34,000: X = 4,500, still the 50% tier.
    {"P exactly the second base", "Single", 20000, 24000, 0, 15500},
    // P = 40,000: min(0.85 x 6,000 + 4,500, 5,100 + 10,000) = 9,600.
    {"85% tier", "Single", 20000, 30000, 0, 10400},
    // P = 60,000: 0.85 x 26,000 + 4,500 = 26,600, capped at 17,000.
    {"85% cap", "Single", 20000, 50000, 0, 3000},
    // P = 32,000: min(3,500, benefits / 2 = 2,000).
    {"50% tier limited by half the benefits", "Single", 4000, 30000, 0, 2000},
    // P = 42,000: min(11,300, 6,800 + 2,000) = 8,800, capped at 3,400.
    {"85% tier limited by the benefits", "Single", 4000, 40000, 0, 600},
    // P = 40,000: (40,000 - 32,000) / 2.
    {"MFJ 50% tier", "MFJ", 20000, 30000, 0, 16000},
    // P = 55,000: min(0.85 x 11,000 + 6,000, 9,350 + 15,000) = 15,350.
    {"MFJ 85% tier", "MFJ", 30000, 40000, 0, 14650},
    {"MarriedSep as Single, 50% tier", "MarriedSep", 20000, 20000, 0, 17500},
    {"MarriedSep as Single, cap", "MarriedSep", 20000, 50000, 0, 3000},
    {"Head as Single", "Head", 20000, 24000, 0, 15500},
    // P = 10,000 - 15,000 < 0.
    {"P negative", "Single", 20000, 0, 15000, 20000},
    {"P exactly 0", "Single", 20000, 5000, 15000, 20000},
    // P = 10,000 + 30,000 - 10,000 = 30,000.
    {"adjustments lower P", "Single", 20000, 30000, 10000, 17500},
    {"no benefits", "Single", 0, 50000, 0, 0},
    // Unknown status: base amounts 0, so X = 0.85 x min(P, benefits); P = 14,000.
    {"unknown status", "single", 20000, 4000, 0, 8100},
};

}  // namespace

TEST(TaxableSS, TiersAndCaps)
{
    for (const SSCase& c : kSSCases) {
        double nonTaxable = -1;
        CalcTaxableSS(c.benefits, c.otherIncome, c.status, c.adjustments, nonTaxable);
        EXPECT_DOUBLE_EQ(nonTaxable, c.expectedNonTaxable) << c.what;
    }
}
