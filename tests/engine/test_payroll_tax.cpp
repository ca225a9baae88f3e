// Payroll and self-employment tax (CalcFICA).
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FicaCase {
    const char* what;
    std::string status;
    float wages;
    float seIncome;
    float expectedFica;
    float expectedHalfSE;
};

const FicaCase kFicaCases[] = {
    {"nothing", "Single", 0, 0, 0, 0},
    // 0.0765 x 168,600 = 12,897.90.
    {"wages at the wage base", "Single", 168600, 0, 12898, 0},
    // 12,897.90 + 0.0145 x 31,400 = 13,353.20; E + W equals the threshold: no additional Medicare.
    {"wages at the additional Medicare threshold", "Single", 200000, 0, 13353, 0},
    // 13,498.20 + 0.009 x 10,000.
    {"additional Medicare", "Single", 210000, 0, 13588, 0},
    {"Head threshold 200,000", "Head", 210000, 0, 13588, 0},
    // 9,945 + 0.009 x 5,000.
    {"MarriedSep threshold 125,000", "MarriedSep", 130000, 0, 9990, 0},
    // 12,897.90 + 0.0145 x 81,400 = 14,078.20; at the MFJ threshold, not above it: none added.
    {"MFJ at its threshold", "MFJ", 250000, 0, 14078, 0},
    // E = 92,350: S = 11,451.40, M = 2,678.15.
    {"business income only", "Single", 0, 100000, 14130, 7064.775f},
    // E = 46,175, R = 18,600: S = 2,306.40, M = 1,339.075; 11,475 + 3,645.475.
    {"wage base partly used", "Single", 150000, 50000, 15120, 1822.7375f},
    // R = 0: S = 0, M = 0.029 x 18,470 = 535.63; 13,063.20 + 535.63.
    {"wages above the base", "Single", 180000, 20000, 13599, 267.815f},
    // 13,933.20 + 535.63 + 0.009 x 8,470 (76.23).
    {"MFJ additional Medicare with business income", "MFJ", 240000, 20000, 14545, 267.815f},
    // Additional Medicare on E + W = 0.9235 x 54,000 + 150,000 = 199,869, below 200,000 (it would be
    // 204,000 on the business income itself). S = 2,306.40, M = 0.029 x 49,869 = 1,446.201.
    {"additional Medicare measured on E", "Single", 150000, 54000, 15228, 1876.3005f},
    // 13,353.20 + 535.63 + 0.009 x 18,470 (166.23) = 14,055.06.
    {"additional Medicare on E above the threshold", "Head", 200000, 20000, 14055, 267.815f},
    // 0.0765 x 50,000; the loss counts as 0.
    {"negative business income", "Single", 50000, -10000, 3825, 0},
    {"negative wages", "Single", -5000, 0, 0, 0},
    // An unknown status: no additional Medicare tax. 12,897.90 + 0.0145 x 131,400.
    {"unknown status", "Other", 300000, 0, 14803, 0},
    // Same wages under "Single": + 0.009 x 100,000.
    {"same wages, Single", "Single", 300000, 0, 15703, 0},
};

}  // namespace

TEST(PayrollTax, WagesSelfEmploymentAndAdditionalMedicare)
{
    for (const FicaCase& c : kFicaCases) {
        float wages = c.wages;
        float se = c.seIncome;
        float fica = -1, half = -1;
        CalcFICA(c.status, wages, se, fica, half);
        EXPECT_FLOAT_EQ(fica, c.expectedFica) << c.what;
        EXPECT_FLOAT_EQ(half, c.expectedHalfSE) << c.what;
    }
}

TEST(PayrollTax, NegativeInputsAreClearedInPlace)
{
    float wages = -5000, se = -10000, fica = 1, half = 1;
    CalcFICA("Single", wages, se, fica, half);
    EXPECT_EQ(wages, 0.0f);
    EXPECT_EQ(se, 0.0f);
    EXPECT_EQ(fica, 0.0f);
    EXPECT_EQ(half, 0.0f);

    // Positive inputs are left as they are.
    wages = 40000;
    se = 10000;
    CalcFICA("Single", wages, se, fica, half);
    EXPECT_EQ(wages, 40000.0f);
    EXPECT_EQ(se, 10000.0f);
}
