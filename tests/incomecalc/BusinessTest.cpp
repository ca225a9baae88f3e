/*
 * Tests how the business columns of a case are summed, how income figures are derived from them,
 * and how a period change rescales them. AddBusinessTotals fills each column's totals and sets the
 * party's SelfAmt from the first column's GrandTotal. AssignNewVars then reads SelfAmt as stored
 * and the first column's totals, so it must run after the totals. BusinessTimeAdjust and
 * ChangeBusinessPeriod multiply both columns by a PeriodFactor; the second also records that
 * factor in the model.
 */
#include <gtest/gtest.h>

#include "incomecalc/BusinessTotals.h"
#include "incomecalc/IncomePeriods.h"
#include "model/CaseModel.h"

namespace {

// AWages 50,000, ANot 10,000, CWages 30,000, CPass 20,000, REIT 5,000:
//   TotalWages = 50,000 + 10,000 + 30,000 = 90,000; TotalPass = 20,000 + 5,000 = 25,000;
//   TotalSCorpWages = 30,000; GrandTotal = SelfAmt = 115,000.
// With STAmt 1,000 and EarnedAmt 40,000:
//   SEIncome = 115,000 - (25,000 + 30,000) = 60,000; STPassThru = 26,000; FicaWages = 70,000.
class BusinessExample : public ::testing::Test {
protected:
    void SetUp() override {
        columns[0].AWages = 50000.0f;
        columns[0].ANot = 10000.0f;
        columns[0].CWages = 30000.0f;
        columns[0].CPass = 20000.0f;
        columns[0].REIT = 5000.0f;
        columns[1].BWages = 7000.0f;  // the new-spouse column totals apart
        income.STAmt = 1000.0f;
        income.EarnedAmt = 40000.0f;
    }
    std::array<BusinessIncome, 2> columns{};
    PartyIncome income;
};

TEST_F(BusinessExample, TotalsAndDerivedIncome) {
    AddBusinessTotals(columns, income);
    EXPECT_EQ(columns[0].TotalWages, 90000.0f);
    EXPECT_EQ(columns[0].TotalPass, 25000.0f);
    EXPECT_EQ(columns[0].TotalSCorpWages, 30000.0f);
    EXPECT_EQ(columns[0].GrandTotal, 115000.0f);
    // Column 1 gets its own grand total, but SelfAmt is column 0's 115,000 alone; the 7,000 is not
    // added in.
    EXPECT_EQ(columns[1].GrandTotal, 7000.0f);
    EXPECT_EQ(income.SelfAmt, 115000.0f);

    AssignNewVars(income, columns[0]);
    EXPECT_EQ(income.SEIncome, 60000.0f);
    EXPECT_EQ(income.STPassThru, 26000.0f);
    EXPECT_EQ(income.FicaWages, 70000.0f);
}

TEST_F(BusinessExample, ASelfAmountApartFromTheGrandTotalGoesIntoSEIncome) {
    AddBusinessTotals(columns, income);
    income.SelfAmt = 50000.0f;  // read back from the income window's box
    AssignNewVars(income, columns[0]);
    // SEIncome is SelfAmt less TotalPass and TotalSCorpWages with no floor: 50,000 - (25,000 +
    // 30,000) = -5,000.
    EXPECT_EQ(income.SEIncome, -5000.0f);
}

TEST_F(BusinessExample, EmployeeWagesAndAssetsChangeNoTotal) {
    // W-2 wages and asset amounts are excluded from every total, so even a million in each leaves
    // GrandTotal at 115,000.
    columns[0].AW2 = columns[0].BW2 = columns[0].CW2 = columns[0].DW2 = 1.0e6f;
    columns[0].ACap = columns[0].BCap = columns[0].CCap = columns[0].DCap = 1.0e6f;
    AddBusinessTotals(columns, income);
    EXPECT_EQ(columns[0].GrandTotal, 115000.0f);
}

TEST_F(BusinessExample, NothingEnteredPassesTheIncomeThrough) {
    std::array<BusinessIncome, 2> empty{};
    AddBusinessTotals(empty, income);
    income.SelfAmt = 0.0f;
    // With empty columns, nothing is subtracted or added: SEIncome is 0, STPassThru is STAmt alone
    // and FicaWages is EarnedAmt alone.
    AssignNewVars(income, empty[0]);
    EXPECT_EQ(income.SEIncome, 0.0f);
    EXPECT_EQ(income.STPassThru, 1000.0f);
    EXPECT_EQ(income.FicaWages, 40000.0f);
}

TEST_F(BusinessExample, PeriodChangeConvertsAmountsAndShownTotalsOfBothColumns) {
    AddBusinessTotals(columns, income);
    columns[1].AWages = 100000.0f;
    BusinessTimeAdjust(columns, PeriodFactor(IncomePeriod::Yearly, IncomePeriod::Monthly));
    // Both columns are scaled, including amounts entered after the totals; 100,000 times the
    // single-precision 1/12 stores as 8,333.334, and TotalWages 90,000 gives exactly 7,500.
    EXPECT_EQ(static_cast<double>(columns[1].AWages), 8333.333984375);
    EXPECT_EQ(columns[0].TotalWages, 7500.0f);
    EXPECT_EQ(columns[0].TotalPass, ScaleAmount(25000.0f, 1.0f / 12.0f));
    // Not converted until the next totals.
    EXPECT_EQ(columns[0].TotalSCorpWages, 30000.0f);
    EXPECT_EQ(columns[0].GrandTotal, 115000.0f);

    BusinessTimeAdjust(columns, PeriodFactor(IncomePeriod::Monthly, IncomePeriod::Yearly));
    // Converting back by 12 does not undo the rounding: 8,333.334 x 12 stores as 100,000.0078 and
    // 50,000 returns as 50,000.0039.
    EXPECT_EQ(static_cast<double>(columns[1].AWages), 100000.0078125);
    EXPECT_EQ(static_cast<double>(columns[0].AWages), 50000.00390625);
}

}  // namespace

namespace {

TEST(ChangeBusinessPeriod, WeeklyToSemiWeeklyDoublesAndLeavesTheIncomeFactorAlone) {
    CaseModel m;
    std::array<BusinessIncome, 2>& columns = m.ClaimBusiness;
    columns[0].CPass = 1000.5f;
    columns[1].REIT = 250.25f;
    m.IncomePeriodFactor = 12.0f;
    IncomePeriod period = IncomePeriod::Weekly;
    // Weekly to semi-weekly is a factor of 2, so 1,000.5 becomes 2,001 and 250.25 becomes 500.5,
    // while the income record's factor of 12 stays put.
    EXPECT_TRUE(ChangeBusinessPeriod(columns, m.BusinessPeriodFactor, period, IncomePeriod::SemiWeekly));
    EXPECT_EQ(m.BusinessPeriodFactor, 2.0f);
    EXPECT_EQ(m.IncomePeriodFactor, 12.0f);
    EXPECT_EQ(columns[0].CPass, 2001.0f);
    EXPECT_EQ(columns[1].REIT, 500.5f);
    // The first call moved period to SemiWeekly, so choosing it again returns false and the stored
    // factor falls back to 1.
    EXPECT_FALSE(ChangeBusinessPeriod(columns, m.BusinessPeriodFactor, period, IncomePeriod::SemiWeekly));
    EXPECT_EQ(m.BusinessPeriodFactor, 1.0f);
}

}  // namespace
