/*
 * Tests the earned-income imputation figures: lookups that return display strings for a
 * jurisdiction's minimum wage or a census median income band, ReadFigure to turn those strings
 * into numbers, and the monthly and yearly conversions. ImputeEarnedIncome combines them,
 * returning the amount to enter and the period the income window should switch to for that choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "incomecalc/Imputation.h"

namespace {

struct WageCase {
    const char* jurisdiction;
    const char* hourly;
    double monthlyShown;  // "$###,##0" of the unrounded monthly figure
    double yearlyShown;   // twelve times the unrounded monthly figure, rounded for display
};

TEST(MinimumWage, FiguresOfAJurisdiction) {
    const WageCase cases[] = {
        {"Alabama", "$7.25", 1260.0, 15121.0},  // not 12 x 1,260
        {"Maryland", "$15.00", 2607.0, 31286.0},
        {"Wash D.C.", "$17.00", 2955.0, 35457.0},
        {"Washington DC", "$16.10", 2798.0, 33580.0},
        {"WA-Tukwila (+500 employees)", "$20.29", 3527.0, 42319.0},
    };
    for (const WageCase& c : cases) {
        SCOPED_TRACE(c.jurisdiction);
        const auto hourly = MinimumWageFor(c.jurisdiction);
        ASSERT_TRUE(hourly.has_value());
        EXPECT_EQ(*hourly, c.hourly);
        const double h = ReadFigure(*hourly);
        EXPECT_EQ(std::nearbyint(MinimumWageMonthly(h)), c.monthlyShown);
        // Monthly is the hourly rate times kImputedMonthlyHours, 40 x 365 / 84; yearly is twelve
        // times the unrounded monthly, so Alabama's 1,260.119 x 12 = 15,121.43 shows 15,121, not
        // 15,120.
        EXPECT_EQ(std::nearbyint(MinimumWageYearly(h)), c.yearlyShown);
    }
    EXPECT_DOUBLE_EQ(kImputedMonthlyHours, 173.8095238095238);
    EXPECT_DOUBLE_EQ(MinimumWageMonthly(7.25), 1260.1190476190477);
}

TEST(MinimumWage, ListMatchesExactly) {
    EXPECT_EQ(kMinimumWageTable.size(), 68u);
    EXPECT_EQ(kMinimumWageTable.front().Jurisdiction, "Alabama");
    EXPECT_EQ(kMinimumWageTable.back().Jurisdiction, "Wyoming");
    // Lookup matches the name exactly: a different case, a trailing space or an empty name finds
    // nothing.
    EXPECT_FALSE(MinimumWageFor("maryland").has_value());
    EXPECT_FALSE(MinimumWageFor("Maryland ").has_value());
    EXPECT_FALSE(MinimumWageFor("").has_value());
}

struct MedianCase {
    MedianGroup group;
    MedianSex sex;
    const char* band;
    const char* yearly;
    double monthly;
};

TEST(CensusMedian, YearlyAndMonthlyFigures) {
    const MedianCase cases[] = {
        {MedianGroup::AllWorkers, MedianSex::Male, "15-24", "$22,490", 1874.0},
        {MedianGroup::AllWorkers, MedianSex::Female, "15-24", "$18,990", 1583.0},  // 1,582.5 up
        {MedianGroup::FullTime, MedianSex::Male, "65+", "$83,580", 6965.0},
        {MedianGroup::FullTime, MedianSex::Female, "40-44", "$61,220", 5102.0},
        {MedianGroup::AllWorkers, MedianSex::Female, "60-64", "$47,350", 3946.0},
    };
    for (const MedianCase& c : cases) {
        SCOPED_TRACE(c.band);
        const auto yearly = MedianIncomeFor(c.group, c.sex, c.band);
        ASSERT_TRUE(yearly.has_value());
        EXPECT_EQ(*yearly, c.yearly);
        // 22,490 / 12 = 1,874.17 shows 1,874; 18,990 / 12 = 1,582.5 rounds up to 1,583.
        EXPECT_EQ(MedianMonthly(ReadFigure(*yearly)), c.monthly);
    }
    // A band must match whole; "65" without its plus sign finds nothing.
    EXPECT_FALSE(MedianIncomeFor(MedianGroup::AllWorkers, MedianSex::Male, "65").has_value());
}

TEST(CensusMedian, MonthlyRoundsTheYearlyFigureFirstAndHalvesAwayFromZero) {
    EXPECT_EQ(MedianMonthly(18989.6), 1583.0);  // 18,990 / 12 = 1,582.5
    EXPECT_EQ(MedianMonthly(18989.4), 1582.0);  // 18,989 / 12 = 1,582.42
    // A half rounds away from zero on a negative figure too: -1,582.5 becomes -1,583.
    EXPECT_EQ(MedianMonthly(-18990.0), -1583.0);
}

TEST(ImputeEarnedIncome, ClosingTheDialog) {
    ImputationOutcome out = ImputeEarnedIncome(ImputeChoice::DoNotImpute, "$15.00", "$22,490");
    EXPECT_EQ(out.EarnedAmt, 0.0f);
    EXPECT_FALSE(out.SwitchTo.has_value());

    // The minimum-wage choice enters a monthly amount, $15 x 365 / 84 x 40 = 2,607.14, and asks
    // for the monthly period.
    out = ImputeEarnedIncome(ImputeChoice::MinimumWage, "$15.00", "$22,490");
    EXPECT_EQ(out.SwitchTo, IncomePeriod::Monthly);
    EXPECT_EQ(out.EarnedAmt, static_cast<float>(15.0 * 365.0 / 84.0 * 40.0));
    EXPECT_NEAR(out.EarnedAmt, 2607.14f, 0.01f);

    // The census choice enters the yearly median as it reads, 22,490, and asks for the yearly
    // period.
    out = ImputeEarnedIncome(ImputeChoice::CensusMedian, "$15.00", "$22,490");
    EXPECT_EQ(out.SwitchTo, IncomePeriod::Yearly);
    EXPECT_EQ(out.EarnedAmt, 22490.0f);

    // A figure that is not a number counts as 0.
    out = ImputeEarnedIncome(ImputeChoice::MinimumWage, "", "");
    EXPECT_EQ(out.EarnedAmt, 0.0f);
    // The period switch does not depend on whether the figure parsed.
    EXPECT_EQ(out.SwitchTo, IncomePeriod::Monthly);
}

}  // namespace
