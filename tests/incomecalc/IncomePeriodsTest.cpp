/*
 * Tests conversion between the five entry periods and the totals built on it. PeriodFactor gives
 * the multiplier from one period to another as a quotient of period lengths stored in single
 * precision, so a week is 7/365 of a year, a month 1/12 and an hour 1/40 of a week.
 * IncomeTimeAdjust multiplies a fixed list of a party's members by such a factor, AddIncomeTotals
 * sums the income and scales it to monthly and yearly figures, and ChangeIncomePeriod stores the
 * factor and converts one party's record. Repeated conversions keep single-precision drift rather
 * than restoring the entered amounts.
 */
#include <gtest/gtest.h>

#include "incomecalc/IncomePeriods.h"
#include "incomecalc/IncomeTotals.h"
#include "model/CaseModel.h"

namespace {

using P = IncomePeriod;

struct FactorCase {
    P from;
    P to;
    double exact;    // the quotient of period lengths
    float shown;     // the single-precision value as the program keeps it
};

TEST(PeriodFactor, EveryPairIsTheQuotientOfPeriodLengthsInSinglePrecision) {
    const FactorCase cases[] = {
        {P::Yearly, P::Yearly, 1.0, 1.0f},
        {P::Yearly, P::Monthly, 1.0 / 12, 0.083333336f},
        {P::Yearly, P::SemiWeekly, 14.0 / 365, 0.038356163f},
        {P::Yearly, P::Weekly, 7.0 / 365, 0.019178081f},
        {P::Yearly, P::Hourly, 7.0 / 14600, 0.00047945205f},
        {P::Monthly, P::Yearly, 12.0, 12.0f},
        {P::Monthly, P::SemiWeekly, 168.0 / 365, 0.46027398f},
        {P::Monthly, P::Weekly, 84.0 / 365, 0.23013699f},
        {P::Monthly, P::Hourly, 84.0 / 14600, 0.0057534245f},
        {P::SemiWeekly, P::Yearly, 365.0 / 14, 26.071428f},
        {P::SemiWeekly, P::Monthly, 365.0 / 168, 2.1726191f},
        {P::SemiWeekly, P::Weekly, 0.5, 0.5f},
        {P::SemiWeekly, P::Hourly, 1.0 / 80, 0.0125f},
        {P::Weekly, P::Yearly, 365.0 / 7, 52.142857f},
        {P::Weekly, P::Monthly, 365.0 / 84, 4.3452382f},
        {P::Weekly, P::SemiWeekly, 2.0, 2.0f},
        {P::Weekly, P::Hourly, 1.0 / 40, 0.025f},
        {P::Hourly, P::Yearly, 365.0 / 7 * 40, 2085.7144f},
        {P::Hourly, P::Monthly, 365.0 / 84 * 40, 173.80952f},
        {P::Hourly, P::SemiWeekly, 80.0, 80.0f},
        {P::Hourly, P::Weekly, 40.0, 40.0f},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::string(IncomePeriodCaption(c.from)) + " -> " +
                     std::string(IncomePeriodCaption(c.to)));
        // The factor must equal the exact quotient rounded once to single precision, e.g. 84 / 365
        // = 0.2301369... stored as 0.23013699.
        EXPECT_EQ(PeriodFactor(c.from, c.to), static_cast<float>(c.exact));
        EXPECT_EQ(PeriodFactor(c.from, c.to), c.shown);
    }
    for (P p : kIncomePeriods) EXPECT_EQ(PeriodFactor(p, p), 1.0f);
}

TEST(PeriodFactor, LabelsAndCaptions) {
    EXPECT_EQ(IncomePeriodLabel(P::SemiWeekly), "SEMIWEEKLY");
    EXPECT_EQ(IncomePeriodLabel(P::Yearly), "YEARLY");
    EXPECT_EQ(IncomePeriodCaption(P::SemiWeekly), "SemiWeekly");
    EXPECT_EQ(IncomePeriodCaption(P::Hourly), "Hourly");
}

// Converts the record through a chain of periods as the period menu does.
float Through(float amount, std::initializer_list<P> chain) {
    PartyIncome income;
    income.EarnedAmt = amount;
    // The first step converts from the first period to itself, a factor of 1; each later step
    // converts from the previous period to the next.
    P current = *chain.begin();
    for (P next : chain) {
        IncomeTimeAdjust(income, PeriodFactor(current, next));
        current = next;
    }
    return income.EarnedAmt;
}

struct RoundTripCase {
    const char* name;
    float start;
    std::initializer_list<P> chain;
    double expected;  // exact single-precision result
};

TEST(IncomeTimeAdjust, RoundTripsKeepTheSinglePrecisionDrift) {
    // Yearly 100,000 x 0.083333336 stores as 8,333.334, and x 12 as 100,000.0078; a second round
    // trip lands on the same value, 60,000 returns exactly, and hourly 15 goes to 2,607.1428 and
    // back to 14.999999.
    const RoundTripCase cases[] = {
        {"yearly 100,000 to monthly", 100000.0f, {P::Yearly, P::Monthly}, 8333.333984375},
        {"yearly 100,000 to monthly and back", 100000.0f, {P::Yearly, P::Monthly, P::Yearly},
         100000.0078125},
        {"two round trips stay at the drifted value", 100000.0f,
         {P::Yearly, P::Monthly, P::Yearly, P::Monthly, P::Yearly}, 100000.0078125},
        {"60,000 comes back exactly", 60000.0f, {P::Yearly, P::Monthly, P::Yearly}, 60000.0},
        {"hourly 15 to monthly", 15.0f, {P::Hourly, P::Monthly}, 2607.142822265625},
        {"hourly 15 to monthly and back", 15.0f, {P::Hourly, P::Monthly, P::Hourly},
         14.999999046325684},
        {"weekly to semi-weekly doubles exactly", 1234.56f, {P::Weekly, P::SemiWeekly},
         static_cast<double>(1234.56f) * 2},
        {"semi-weekly to weekly halves exactly", 1234.56f, {P::SemiWeekly, P::Weekly},
         static_cast<double>(1234.56f) / 2},
        {"hourly to semi-weekly is times 80", 20.0f, {P::Hourly, P::SemiWeekly}, 1600.0},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<double>(Through(c.start, c.chain)), c.expected);
    }
}

TEST(IncomeTimeAdjust, ConvertsThePeriodMembersAndLeavesTheYearlyOnes) {
    PartyIncome income;
    // Each listed member is reached through its member pointer and set to 1,200, so x 12 must give
    // 14,400 in all 18 of them.
    for (const IncomeMemberBox& m : kPeriodConvertedMembers) income.*(m.Member) = 1200.0f;
    income.IRADeductAmt = 6000.0f;
    income.ItemizedAmt = 20000.0f;
    income.OtherCreditsAmt = 500.0f;
    income.AGIAdjustTotal = 7000.0f;
    income.NIIBase = 900.0f;
    income.GrossIncYr = 14400.0f;
    income.FicaWages = 1200.0f;
    income.BusinessDeduction = 300.0f;

    IncomeTimeAdjust(income, PeriodFactor(P::Monthly, P::Yearly));

    for (const IncomeMemberBox& m : kPeriodConvertedMembers) EXPECT_EQ(income.*(m.Member), 14400.0f);
    // Members outside the list keep their values through a period change, including yearly figures
    // such as GrossIncYr and derived ones such as FicaWages and BusinessDeduction.
    EXPECT_EQ(income.IRADeductAmt, 6000.0f);
    EXPECT_EQ(income.ItemizedAmt, 20000.0f);
    EXPECT_EQ(income.OtherCreditsAmt, 500.0f);
    EXPECT_EQ(income.AGIAdjustTotal, 7000.0f);
    EXPECT_EQ(income.NIIBase, 900.0f);
    EXPECT_EQ(income.GrossIncYr, 14400.0f);
    EXPECT_EQ(income.FicaWages, 1200.0f);
    EXPECT_EQ(income.BusinessDeduction, 300.0f);
    EXPECT_EQ(kPeriodConvertedMembers.size(), 18u);
}

struct GrossCase {
    P period;
    float total;
    double monthly;  // shown on the case window
    double yearly;   // GrossIncYr
};

TEST(AddIncomeTotals, GrossIncomeFromTheCheckedPeriod) {
    // TotalAmt keeps the amount in its entry period; the returned monthly figure and GrossIncYr
    // are scaled from it, e.g. weekly 1,000 x 365 / 84 = 4,345.24 a month and x 365 / 7 =
    // 52,142.86 a year, hourly 20 x 173.81 = 3,476.19 a month.
    const GrossCase cases[] = {
        {P::Yearly, 120000.0f, 10000.0, 120000.0},
        {P::Monthly, 1234.4f, 1234.4, 14812.8},
        {P::SemiWeekly, 2000.0f, 2000.0 * 365 / 168, 2000.0 * 365 / 14},
        {P::Weekly, 1000.0f, 4345.238095, 52142.857143},
        {P::Hourly, 20.0f, 3476.190476, 41714.285714},
    };
    for (const GrossCase& c : cases) {
        SCOPED_TRACE(std::string(IncomePeriodCaption(c.period)));
        PartyIncome income;
        income.EarnedAmt = c.total;
        const double monthly = AddIncomeTotals(income, c.period);
        EXPECT_EQ(income.TotalAmt, c.total);
        EXPECT_NEAR(monthly, c.monthly, 1e-3);
        // GrossIncYr is single precision, so it is compared within float rounding of the exact
        // yearly value.
        EXPECT_FLOAT_EQ(income.GrossIncYr, static_cast<float>(c.yearly));
    }
}

}  // namespace

namespace {

TEST(ChangeIncomePeriod, SetsTheSharedFactorAndConvertsOnlyThatRecord) {
    CaseModel m;
    PartyIncome& claim = m.ClaimIncome;
    PartyIncome& payer = m.PayerIncome;
    claim.EarnedAmt = payer.EarnedAmt = 100000.0f;
    IncomePeriod claimPeriod = IncomePeriod::Yearly;

    // The factor lives in the model, but only the record passed in is converted: the claimant's
    // 100,000 becomes 8,333.334 while the payer's stays 100,000; the period variable is updated to
    // Monthly.
    EXPECT_TRUE(ChangeIncomePeriod(claim, m.IncomePeriodFactor, claimPeriod, IncomePeriod::Monthly));
    EXPECT_EQ(claimPeriod, IncomePeriod::Monthly);
    EXPECT_EQ(m.IncomePeriodFactor, 0.083333336f);
    EXPECT_EQ(static_cast<double>(claim.EarnedAmt), 8333.333984375);
    EXPECT_EQ(payer.EarnedAmt, 100000.0f);

    // Choosing the checked period again converts by 1.
    EXPECT_FALSE(ChangeIncomePeriod(claim, m.IncomePeriodFactor, claimPeriod, IncomePeriod::Monthly));
    // A repeated choice stores a factor of 1 and leaves the amount as it was.
    EXPECT_EQ(m.IncomePeriodFactor, 1.0f);
    EXPECT_EQ(static_cast<double>(claim.EarnedAmt), 8333.333984375);

    EXPECT_TRUE(ChangeIncomePeriod(claim, m.IncomePeriodFactor, claimPeriod, IncomePeriod::Yearly));
    // Back to yearly, the amount keeps the drift of the round trip, 100,000.0078.
    EXPECT_EQ(static_cast<double>(claim.EarnedAmt), 100000.0078125);
}

}  // namespace
