// Federal credits: child tax credit, care credit, earned income credit, credit totals.
#include "engine/TaxFunctions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- Child tax credit ----------------------------------------------------------------------

struct CTCCase {
    const char* what;
    std::string status;
    float agi;
    std::int16_t children;
    float expected;
};

const CTCCase kCTCCases[] = {
    {"no children", "Single", 100000, 0, 0},
    {"no children, high AGI", "MFJ", 900000, 0, 0},
    {"AGI at the threshold", "Single", 200000, 2, 4000},
    // A fraction of a dollar above already loses 50: Int(0.0000156 + 0.999999) = 1.
    {"a cent above the threshold", "Single", 200000.02f, 2, 3950},
    // Int(1 + 0.999999) = 1.
    {"1,000 above", "Single", 201000, 2, 3950},
    // Int(1.001 + 0.999999) = 2.
    {"1,001 above", "Single", 201001, 2, 3900},
    // 80 steps of 50 = 4,000.
    {"phased out to 0", "Head", 280000, 2, 0},
    {"never negative", "Head", 300000, 2, 0},
    {"MarriedSep threshold 200,000", "MarriedSep", 201001, 2, 3900},
    {"MFJ below its threshold", "MFJ", 250000, 2, 4000},
    {"MFJ 1,000 above 400,000", "MFJ", 401000, 2, 3950},
    {"unknown status: no phase-out", "mfj", 1000000, 2, 4000},
    {"AGI 0", "Single", 0, 3, 6000},
    {"negative AGI", "Single", -20000, 1, 2000},
    // 2,000 x 20 no longer fits 16 bits; formed wide.
    {"count above 16", "Single", 50000, 20, 40000},
};

// ---- Care credit ---------------------------------------------------------------------------

struct CareCase {
    const char* what;
    float agi;
    float expenses;
    std::int16_t persons;
    float expected;
};

const CareCase kCareCases[] = {
    {"one person, base limited to 3,000 at 35%", 10000, 5000, 1, 1050},
    {"two persons, base limited to 6,000 at 34%", 16000, 7200, 2, 2040},
    {"three persons use the 6,000 limit", 100000, 10000, 3, 1200},
    {"AGI 15,000 is still 35%", 15000, 3000, 1, 1050},
    {"AGI 15,001 is 34%", 15001, 3000, 1, 1020},
    {"AGI 17,000 is 34%", 17000, 3000, 1, 1020},
    {"AGI 17,000.50 is 33%", 17000.5f, 3000, 1, 990},
    {"AGI 43,000 is 21%", 43000, 3000, 1, 630},
    {"AGI 43,001 is 20%", 43001, 3000, 1, 600},
    {"AGI 0 is 35%", 0, 3000, 1, 1050},
    {"negative AGI is 35%", -5000, 3000, 1, 1050},
    {"no qualifying person", 10000, 5000, 0, 0},
    {"negative count", 10000, 5000, -1, 0},
    {"expenses below the limit", 30000, 2000, 1, 540},
    // 1,234 x 20% = 246.80.
    {"cents round to the nearest dollar", 50000, 1234, 1, 247},
    // 1,237.50 x 20% = 247.50, half rounds up.
    {"half a dollar rounds up", 50000, 1237.5f, 1, 248},
};

// ---- Earned income credit ------------------------------------------------------------------

struct EICCase {
    const char* what;
    std::string status;
    float agi;
    float earned;
    float investment;
    float halfSE;
    std::int16_t children;
    float expected;
};

const EICCase kEICCases[] = {
    {"no earned income", "Single", 20000, 0, 0, 0, 1, 0},
    // 5,000 x 632 / 8,260.
    {"phase-in, no child", "Single", 5000, 5000, 0, 0, 0, 382.5666f},
    {"plateau start, no child", "Single", 8260, 8260, 0, 0, 0, 632},
    {"plateau end, no child", "Single", 10330, 10330, 0, 0, 0, 632},
    // 632 - 1 x 632 / 8,261.
    {"phase-out starts, no child", "Single", 10331, 10331, 0, 0, 0, 631.9235f},
    {"phase-out end, no child", "Single", 18591, 18591, 0, 0, 0, 0},
    {"past the end, no child", "Single", 18592, 18592, 0, 0, 0, 0},
    // C(AGI) = 4,213 - 7,280 x 4,213 / 26,364.
    {"AGI above the start limits the credit", "Single", 30000, 20000, 0, 0, 1, 3049.647f},
    {"AGI below the start plays no part", "Single", 15000, 20000, 0, 0, 1, 4213},
    {"MFJ plateau reaches 29,640", "MFJ", 29640, 29640, 0, 0, 2, 6960},
    // 6,960 - 6,920 x 6,960 / 33,048.
    {"same incomes under Single", "Single", 29640, 29640, 0, 0, 2, 5502.6289f},
    {"same incomes under Head", "Head", 29640, 29640, 0, 0, 2, 5502.6289f},
    // 0.4 x 15,000.
    {"investment income at the limit keeps it", "Single", 15000, 15000, 11600, 0, 2, 6000},
    {"investment income above the limit", "Single", 15000, 15000, 11600.5f, 0, 2, 0},
    {"MarriedSep gets nothing", "MarriedSep", 15000, 15000, 0, 0, 2, 0},
    // e = 10,000 - 1,000: 0.4 x 9,000.
    {"half SE tax lowers e", "Single", 10000, 10000, 0, 1000, 2, 3600},
    {"negative earned figure", "Single", 0, -500, 0, 0, 1, 0},
    {"three children phase-in 45%", "Single", 10000, 10000, 0, 0, 3, 4500},
    {"three children phase-out end", "Single", 59899, 59899, 0, 0, 3, 0},
    {"a count above 3 is three or more", "Single", 10000, 10000, 0, 0, 5, 4500},
    // e above the end of the range: 0 whatever the AGI.
    {"e past the end, AGI low", "Single", 1000, 50000, 0, 0, 1, 0},
};

// ---- Credit totals and additional child tax credit -----------------------------------------

struct TotalsCase {
    const char* what;
    float wages;
    float se;
    std::int16_t children;
    float fedTax;
    float fica;
    float halfSE;
    float care;
    float ctc;
    float eic;
    float other;
    float expectedCare;
    float expectedTotal;
    float expectedAddl;
};

const TotalsCase kTotalsCases[] = {
    // No tax: care to 0, all CTC is excess; A = 0.15 x 27,500 = 4,125; 2,000 per child capped at 1,700.
    {"no federal tax", 30000, 0, 2, 0, 2295, 0, 500, 4000, 1000, 0, 0, 4400, 3400},
    // Credits 3,000, excess 2,050, A = 4,125: additional 2,050 (1,025 per child).
    {"excess below the earned-income amount", 30000, 0, 2, 3000, 2295, 0, 1050, 4000, 0, 0, 1050, 5050, 2050},
    {"same with an EIC", 30000, 0, 2, 3000, 2295, 0, 1050, 4000, 500, 0, 1050, 5550, 2050},
    // Care written back as 800; excess 4,000; A = 7,125; 2,000 per child capped: 3,400.
    {"care credit above the tax", 50000, 0, 2, 800, 3825, 0, 1200, 4000, 0, 0, 800, 4200, 3400},
    {"credits below the tax", 80000, 0, 1, 10000, 6120, 0, 1000, 2000, 0, 500, 1000, 3500, 0},
    // A = 225, B = 306: the payroll alternative.
    {"three children, payroll alternative", 4000, 0, 3, 0, 306, 0, 0, 6000, 0, 0, 0, 306, 306},
    // A = 1,425, B = 918 - 5,400 < 0.
    {"three children, EIC above payroll", 12000, 0, 3, 0, 918, 0, 0, 6000, 5400, 0, 0, 6825, 1425},
    // A = 14,625; excess 6,000 is 2,000 per child: capped to 5,100.
    {"three children, per-child cap", 100000, 0, 3, 0, 7650, 0, 0, 6000, 0, 0, 0, 5100, 5100},
    // 2,000 + 1,000 - 500 - 2,500 = 0.
    {"earned amount at 2,500", 2000, 1000, 2, 0, 300, 500, 0, 4000, 0, 0, 0, 0, 0},
    {"no child", 40000, 0, 0, 500, 3060, 0, 200, 0, 0, 0, 200, 200, 0},
    {"care equal to the tax", 40000, 0, 0, 1000, 3060, 0, 1000, 0, 0, 0, 1000, 1000, 0},
    {"care and other credits above the tax", 40000, 0, 0, 1000, 3060, 0, 600, 0, 0, 600, 600, 1000, 0},
    // A = (20,000 - 1,500 - 2,500) x 0.15 = 2,400.
    {"self-employed, half SE lowers A", 0, 20000, 2, 0, 3000, 1500, 0, 4000, 0, 0, 0, 2400, 2400},
    // Excess 4,000 / 20 children = 200 per child: no cap; 1,700 x 20 formed wide.
    {"many children", 100000, 0, 20, 0, 7650, 0, 0, 4000, 0, 0, 0, 4000, 4000},
};

}  // namespace

TEST(Credits, ChildTaxCreditPhaseOut)
{
    for (const CTCCase& c : kCTCCases) {
        float credit = -1;
        CalcChildTaxCredit(c.agi, c.status, c.children, credit);
        EXPECT_FLOAT_EQ(credit, c.expected) << c.what;
    }
}

TEST(Credits, CareCreditBaseAndRateBands)
{
    for (const CareCase& c : kCareCases) {
        float credit = -1;
        CalcCareCredit(c.agi, c.expenses, c.persons, credit);
        EXPECT_FLOAT_EQ(credit, c.expected) << c.what;
    }
}

TEST(Credits, EarnedIncomeCredit)
{
    for (const EICCase& c : kEICCases) {
        float credit = -1;
        CalcEIC(c.agi, c.earned, c.investment, c.halfSE, c.status, c.children, credit);
        EXPECT_NEAR(credit, c.expected, 0.001) << c.what;
    }
}

TEST(Credits, EarnedIncomeCreditKeepsItsFraction)
{
    float credit = 0;
    CalcEIC(5000, 5000, 0, 0, "Single", 0, credit);
    EXPECT_NE(credit, 383.0f);
    EXPECT_NE(credit, 382.0f);
}

TEST(Credits, TotalsAndAdditionalChildTaxCredit)
{
    for (const TotalsCase& c : kTotalsCases) {
        float care = c.care;
        float total = -1, addl = -1;
        CalcAddlChildCredit(c.wages, c.se, c.children, c.fedTax, c.fica, c.halfSE, care, c.ctc, c.eic, c.other,
                            total, addl);
        EXPECT_FLOAT_EQ(care, c.expectedCare) << c.what;
        EXPECT_FLOAT_EQ(total, c.expectedTotal) << c.what;
        EXPECT_FLOAT_EQ(addl, c.expectedAddl) << c.what;
    }
}
