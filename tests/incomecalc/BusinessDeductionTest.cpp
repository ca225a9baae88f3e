#include <gtest/gtest.h>

#include <string>

#include "incomecalc/BusinessDeduction.h"

namespace {

// One business, single filer: threshold 191,950, end of range 241,950 (MFJ 383,900 / 483,900).
// U = 20% of QBI. Lower limit L = max(50% W, 25% W + 2.5% assets) unless it does not bind.
// Ordinary business: U - (U - L) f; service trade: rU - (rU - rL)(1 - r), r = 1 - f.
struct BusCase {
    const char* name;
    float ti;
    float qbi;
    float wages;
    float property;
    const char* status;
    float ordinary;
    float service;
};

TEST(BusDeduction, BelowInsideAndAboveThePhaseInRange) {
    const BusCase cases[] = {
        // Below the threshold: 20% of QBI, whatever the wages.
        {"below", 100000.0f, 100000.0f, 0.0f, 0.0f, "Single", 20000.0f, 20000.0f},
        {"at the threshold", 191950.0f, 100000.0f, 0.0f, 0.0f, "Single", 20000.0f, 20000.0f},
        // Half-way, f = r = 0.5. W 20,000: L = 10,000 -> 20,000 - 10,000 x .5 = 15,000;
        // service: 10,000 - (10,000 - 5,000) x .5 = 7,500.
        {"half-way, wage limit", 216950.0f, 100000.0f, 20000.0f, 0.0f, "Single", 15000.0f, 7500.0f},
        // W 10,000, assets 400,000: L = 2,500 + 10,000 = 12,500 -> 16,250 and 8,125.
        {"half-way, asset limit", 216950.0f, 100000.0f, 10000.0f, 400000.0f, "Single", 16250.0f,
         8125.0f},
        // A quarter in, f = .25, r = .75: 20,000 - 10,000 x .25 = 17,500;
        // service: 15,000 - (15,000 - 7,500) x .25 = 13,125.
        {"quarter-way", 204450.0f, 100000.0f, 20000.0f, 0.0f, "Single", 17500.0f, 13125.0f},
        // Above the range: the limit alone; a service trade gets nothing.
        {"above, no wages", 300000.0f, 100000.0f, 0.0f, 0.0f, "Single", 0.0f, 0.0f},
        {"above, wages do not bind", 300000.0f, 100000.0f, 100000.0f, 0.0f, "Single", 20000.0f, 0.0f},
        {"above, wage limit", 300000.0f, 100000.0f, 20000.0f, 0.0f, "Single", 10000.0f, 0.0f},
        // Joint filers' range: 433,900 is half-way for them, above the range for a single filer.
        {"MFJ half-way", 433900.0f, 100000.0f, 20000.0f, 0.0f, "MFJ", 15000.0f, 7500.0f},
        {"single at the MFJ half-way", 433900.0f, 100000.0f, 20000.0f, 0.0f, "Single", 10000.0f,
         0.0f},
        {"MFJ below", 300000.0f, 100000.0f, 0.0f, 0.0f, "MFJ", 20000.0f, 20000.0f},
        // A loss inside or above the range gives 0.
        {"loss above", 300000.0f, -5000.0f, 0.0f, 0.0f, "Single", 0.0f, 0.0f},
        {"loss inside", 216950.0f, -5000.0f, 20000.0f, 0.0f, "Single", 0.0f, 0.0f},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(BusDeduction(c.ti, c.qbi, c.wages, c.property, c.status, 0), c.ordinary);
        EXPECT_FLOAT_EQ(BusDeduction(c.ti, c.qbi, c.wages, c.property, c.status, 1), c.service);
    }
}

TEST(BusDeduction, BelowTheThresholdALossStaysNegativeForTheCallerToFloor) {
    EXPECT_EQ(BusDeduction(100000.0f, -5000.0f, 0.0f, 0.0f, "Single", 0), -1000.0f);
}

struct StandardCase {
    const char* status;
    int16_t age65;
    float standard;
};

TEST(QbiStandardDeduction, ByStatusAndAge) {
    const StandardCase cases[] = {
        {"Single", 0, 14600.0f},     {"Single", -1, 16550.0f},    {"Head", 0, 21900.0f},
        {"Head", -1, 23850.0f},      {"MarriedSep", 0, 14600.0f}, {"MarriedSep", -1, 16150.0f},
        {"MFJ", 0, 29200.0f},        {"MFJ", -1, 30750.0f},       {"", 0, 0.0f},
        {"single", -1, 0.0f},        {"Single", 1, 14600.0f},  // only -1 means 65 or older
    };
    for (const StandardCase& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.age65));
        EXPECT_EQ(QbiStandardDeduction(c.status, c.age65), c.standard);
    }
}

class PartyDeduction : public ::testing::Test {
protected:
    void Compute(float agi, const char* status = "Single") {
        GetBusinessDeduction(agi, status, income, column, trades);
    }
    PartyIncome income;
    BusinessIncome column;
    ServiceTrades trades{0, 0, 0, 0};
};

TEST_F(PartyDeduction, LossOfOneBusinessIsSharedByTheGainingOnes) {
    // TI = 100,000 - 14,600 = 85,400. A bears all of B's loss: QBI 40,000 -> 8,000; B's -2,000
    // counts as 0.
    column.AWages = 50000.0f;
    column.BWages = -10000.0f;
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 8000.0f);
    EXPECT_EQ(income.BusinessLossCarryover, 0.0f);
}

TEST_F(PartyDeduction, NetLossIsCarriedOver) {
    column.AWages = 10000.0f;
    column.BWages = -30000.0f;
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 0.0f);
    EXPECT_EQ(income.BusinessLossCarryover, -20000.0f);
}

TEST_F(PartyDeduction, LossesAreSharedProRata) {
    // P = 80,000, N = -40,000: A 60,000 - 30,000 -> 6,000; B 20,000 - 10,000 -> 2,000;
    // C -40,000 -> 0; D at 0 gets no share.
    column.AWages = 60000.0f;
    column.BWages = 20000.0f;
    column.CPass = -40000.0f;
    column.DPass = 0.0f;
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 8000.0f);
    EXPECT_EQ(income.BusinessLossCarryover, 0.0f);
}

TEST_F(PartyDeduction, CapsAtTwentyPercentOfTaxableIncomeThenOfOrdinaryIncome) {
    column.AWages = 100000.0f;  // 20,000 before the caps
    Compute(100000.0f);         // TI 85,400: cap 17,080
    EXPECT_EQ(income.BusinessDeduction, 17080.0f);

    income.LTAmt = 20000.0f;  // 20% of 65,400
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 13080.0f);

    income.LTAmt = -10000.0f;  // a loss never lifts the first cap
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 17080.0f);
}

TEST_F(PartyDeduction, LargerItemizedDeductionAndAgeLowerTaxableIncome) {
    column.AWages = 100000.0f;
    income.ItemizedAmt = 30000.0f;  // TI 70,000: cap 14,000
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 14000.0f);

    income.ItemizedAmt = 0.0f;
    income.Age65Flag = -1;  // TI = 100,000 - 16,550 = 83,450: cap 16,690
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 16690.0f);
}

TEST_F(PartyDeduction, NegativeTaxableIncomeGivesNothing) {
    column.AWages = 50000.0f;
    Compute(10000.0f);  // TI -4,600
    EXPECT_EQ(income.BusinessDeduction, 0.0f);
}

TEST_F(PartyDeduction, ReitIncomeCountsAndANegativeReitLowersTheSum) {
    column.REIT = 10000.0f;
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 2000.0f);

    column.REIT = -10000.0f;
    column.AWages = 50000.0f;
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 8000.0f);
}

TEST_F(PartyDeduction, SCorporationWagesOfTheOwnerCountTowardTheWageLimit) {
    // TI = 316,550 - 14,600 = 301,950, above the range. CPass 100,000 (U 20,000).
    column.CPass = 100000.0f;
    column.CW2 = 20000.0f;
    Compute(316550.0f);
    EXPECT_EQ(income.BusinessDeduction, 10000.0f);  // 50% of 20,000

    column.CWages = 20000.0f;  // 50% of 40,000 reaches U
    Compute(316550.0f);
    EXPECT_EQ(income.BusinessDeduction, 20000.0f);
}

TEST_F(PartyDeduction, ServiceTradeBoxBelongsToItsBusiness) {
    // Above the range with wages that do not bind: ordinary 20,000, service trade 0.
    column.AWages = 100000.0f;
    column.AW2 = 100000.0f;
    column.DPass = 50000.0f;
    column.DW2 = 50000.0f;
    trades = {0, 0, 0, 1};
    Compute(414600.0f);  // TI 400,000
    EXPECT_EQ(income.BusinessDeduction, 20000.0f);
    trades = {1, 0, 0, 0};
    Compute(414600.0f);
    EXPECT_EQ(income.BusinessDeduction, 10000.0f);
}

TEST_F(PartyDeduction, NotQualifiedIncomeAndJointFilers) {
    column.ANot = 500000.0f;  // not qualified: no deduction
    Compute(100000.0f);
    EXPECT_EQ(income.BusinessDeduction, 0.0f);

    column.AWages = 100000.0f;  // MFJ: TI = 329,200 - 29,200 = 300,000, below 383,900
    Compute(329200.0f, "MFJ");
    EXPECT_EQ(income.BusinessDeduction, 20000.0f);
}

}  // namespace
