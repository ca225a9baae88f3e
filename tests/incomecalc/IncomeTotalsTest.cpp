#include <gtest/gtest.h>

#include <string>

#include "incomecalc/IncomeTotals.h"

namespace {

struct ParseCase {
    std::string text;
    bool numeric;
    float value;
};

TEST(ParseAmount, ReadsBoxTextsWholeByTheFigureRule) {
    const ParseCase cases[] = {
        {"$ 1,234.40", true, 1234.4f},
        {"1234.40", true, 1234.4f},
        {"$ 10,000", true, 10000.0f},
        {"-2,500", true, -2500.0f},
        {"-$ 800.00", true, -800.0f},  // the window's own text for a loss
        {".5", true, 0.5f},
        {"5.", true, 5.0f},
        {"$ .00", true, 0.0f},
        {"  $5000 ", true, 5000.0f},
        {std::string("12\0" "34", 5), true, 12.0f},  // the text ends at a code-0 character
        {"", false, 0.0f},
        {"   ", false, 0.0f},
        {"$", false, 0.0f},
        {"-", false, 0.0f},
        {".", false, 0.0f},
        {"1,5", false, 0.0f},  // a decimal comma, or a thousands group begun: no amount
        {"0,05", false, 0.0f},
        {"1 000", false, 0.0f},
        {"+7", false, 0.0f},
        {"12%", false, 0.0f},
        {"(3000)", false, 0.0f},
        {"abc", false, 0.0f},
        {"12a", false, 0.0f},
        {"6O000", false, 0.0f},
        {"1.2.3", false, 0.0f},
        {"1e5", false, 0.0f},
        {"--5", false, 0.0f},
        {"5-", false, 0.0f},
        {"inf", false, 0.0f},
        {"nan", false, 0.0f},
        {"0x10", false, 0.0f},
        {"&H10", false, 0.0f},
        // Magnitudes beyond any amount are refused like any other non-number.
        {std::string(31, '9'), false, 0.0f},
        {"-" + std::string(31, '9'), false, 0.0f},
        {std::string(400, '9'), false, 0.0f},
        // The limit holds for the single the box stores: 10^30 and 30 nines both store
        // 1,000,000,015,047,466,219,876,688,855,040, above it; the single just below is taken.
        {"1" + std::string(30, '0'), false, 0.0f},
        {std::string(30, '9'), false, 0.0f},
        {"999999939489602493962365435904", true, 9.99999939e29f},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        float out = -42.0f;
        EXPECT_EQ(ParseAmount(c.text, out), c.numeric);
        EXPECT_EQ(out, c.numeric ? c.value : -42.0f);  // a refused text leaves the value alone
    }
}

TEST(ParseAmount, CleaningRemovesOnlyCurrencyCharacters) {
    EXPECT_EQ(CleanAmountText("$ 1,234.50"), "1234.50");
    EXPECT_EQ(CleanAmountText("1 2%3,4$"), "1234");
    EXPECT_EQ(CleanAmountText(std::string("7\0" "8", 3)), "7");
    EXPECT_EQ(CleanAmountText("a-b"), "a-b");
    EXPECT_EQ(CleanAmountText(""), "");
}

// What typing may leave in a box, what the box may be left holding, and what counts 0.
TEST(ParseAmount, TypingLeavingAndBlankBoxes) {
    const struct {
        const char* text;
        bool mayBecome;  // typing may leave it
        bool settles;    // the keyboard may leave it
        bool blank;
    } cases[] = {
        {"", true, true, true},
        {"  ", true, true, true},
        {"$", true, false, false},
        {"-", true, false, false},
        {"$-", true, false, false},
        {".", true, false, false},
        {"1,", true, false, false},
        {"1,5", true, false, false},
        {"$5,000", true, true, false},
        {"-$ 800.00", true, true, false},
        {"6O", false, false, false},
        {"6e", false, false, false},
        {"6000-", false, false, false},
        {"6.000.", false, false, false},
        {"12%", false, false, false},
        {"(3", false, false, false},
        {"100000000000000000000000000000", true, true, false},   // 1e29
        {"1000000000000000000000000000000", false, false, false},  // 1e30 stores above the limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
        EXPECT_EQ(MayBecomeAmount(c.text), c.mayBecome);
        EXPECT_EQ(SettlesAsAmount(c.text), c.settles);
        EXPECT_EQ(IsBlankAmountText(c.text), c.blank);
    }
    // The limit of the period the box enters in: 5e26 an hour is 1.04e30 a year.
    EXPECT_TRUE(MayBecomeAmount("500000000000000000000000000", IncomePeriod::Weekly));
    EXPECT_FALSE(MayBecomeAmount("500000000000000000000000000", IncomePeriod::Hourly));
}

TEST(ParseAmount, BoxRulesOfTheRefreshProcedures) {
    float member = 500.0f;
    EXPECT_TRUE(KeepsAmount("$ 9,999.00", member));
    EXPECT_EQ(member, 500.0f);  // the stored value wins over the text
    EXPECT_FALSE(KeepsAmount("abc", member));
    EXPECT_EQ(member, 0.0f);
    member = 500.0f;
    EXPECT_FALSE(KeepsAmount("", member));
    EXPECT_EQ(member, 0.0f);

    // A box the program wrote from its member stays, even when period changes have since
    // carried the member a hair past the limit; a typed amount past it is refused.
    member = 1.00000006e30f;
    EXPECT_TRUE(KeepsAmount("$ 1,000,000,060,000,000,000,000,000,000,000.00", member));
    EXPECT_EQ(member, 1.00000006e30f);
    EXPECT_FALSE(KeepsAmount("$ 2,000,000,000,000,000,000,000,000,000,000.00", member));
    EXPECT_EQ(member, 0.0f);

    member = 500.0f;
    EXPECT_TRUE(ReadsAmount("$ 1,200", member));
    EXPECT_EQ(member, 1200.0f);
    EXPECT_FALSE(ReadsAmount("$", member));
    EXPECT_EQ(member, 0.0f);
}

// An amount is taken only when it stays within the limit in every entry period it can be
// converted to; the hourly-to-yearly factor is 2,085.7144, monthly-to-yearly 12.
TEST(ParseAmount, RefusesWhatAPeriodChangeWouldCarryPastTheLimit) {
    const struct {
        const char* text;
        IncomePeriod period;
        bool taken;
    } cases[] = {
        {"500000000000000000000000000", IncomePeriod::Yearly, true},    // 5e26 a year
        {"500000000000000000000000000", IncomePeriod::Weekly, true},    // 2.6e28 a year
        {"500000000000000000000000000", IncomePeriod::Hourly, false},   // 1.04e30 a year
        {"83000000000000000000000000000", IncomePeriod::Monthly, true},  // 9.96e29 a year
        {"84000000000000000000000000000", IncomePeriod::Monthly, false}, // 1.008e30 a year
        {"-84000000000000000000000000000", IncomePeriod::Monthly, false},
        {"$ 1,250.00", IncomePeriod::Hourly, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in period " + std::to_string(static_cast<int>(c.period)));
        float out = -42.0f;
        EXPECT_EQ(ParseAmount(c.text, out, c.period), c.taken);
        EXPECT_EQ(out != -42.0f, c.taken);
        float member = 3.0f;
        EXPECT_EQ(KeepsAmount(c.text, member, c.period), c.taken);
        EXPECT_EQ(member, c.taken ? 3.0f : 0.0f);
    }
}

TEST(ParseAmount, ZeroAmountTexts) {
    for (const char* zero : {"$ .00", "$ 0", "0", "-0", "$0.00"})
        EXPECT_TRUE(IsZeroAmountText(zero)) << zero;
    for (const char* other : {"$", "", "$ .01", "abc", "$ 1,200.00"})
        EXPECT_FALSE(IsZeroAmountText(other)) << other;
}

// A party on yearly entry with wages, business income, social security, pensions and
// adjustments. Worked by hand:
//   TotalAmt  = 5,000 + 60,000 + 20,000 + 1,500 + 3,000 + 30,000 + 4,000 + 700 + 2,500 + 800
//               + 0 + 10,000                                                  = 137,500
//   AGIAdjustTotal = other 1,000 + IRA 6,000 + SE retirement 2,000 + SE health 3,000
//               + alimony paid (pre-2019) 4,800                               =  16,800
//   FedIncomeBase  = 137,500 - 5,000 - 800 - 700 - 16,800                     = 114,200
//   pension exclusion = 39,500 - 10,000 = 29,500; taxable pension = 30,000 - 29,500 = 500
//   StateIncomeBase = 137,500 - 5,000 - 800 - 10,000 - 4,000 - 30,000 + 500 - 16,800 = 71,400
//   NIIBase = 1,500 + 2,500 = 4,000;  GrossIncYr = 137,500, 11,458.33 a month
class PartyTotals : public ::testing::Test {
protected:
    void SetUp() override {
        p.EarnedAmt = 60000.0f;
        p.EarnedExemptAmt = 5000.0f;
        p.SelfAmt = 20000.0f;
        p.STAmt = 1500.0f;
        p.LTAmt = 2500.0f;
        p.PTAmt = 3000.0f;
        p.PensionAmt = 30000.0f;
        p.GovAmt = 4000.0f;
        p.OSMuniAmt = 700.0f;
        p.FreeAmt = 800.0f;
        p.PriorMaintAmt = 0.0f;
        p.SSAmt = 10000.0f;
        p.IRADeductAmt = 6000.0f;
        p.OtherDeductAmt = 1000.0f;
        p.SelfRetirementDeductAmt = 2000.0f;
        p.SelfHealthDeductAmt = 3000.0f;
        p.PriorMaintPaidAmt = 4800.0f;
        p.PriorMaintPaid2Amt = 2400.0f;
        p.ItemizedAmt = 25000.0f;
        p.StateItemizedAmt = 9000.0f;
        p.ItemizedNoLimitAmt = 77.0f;
        p.RealSDFlag = 1;
        options.StandardDeduction = false;
        options.EICCheck = true;
        options.EICOption = 2;
        options.Age65 = true;
        options.NotFullTime = false;
    }

    DeductionOutcome Run() {
        monthly = AddIncomeTotals(p, IncomePeriod::Yearly);
        return ApplyDeductionRules(p, options);
    }

    PartyIncome p;
    DeductionOptions options;
    double monthly = 0.0;
};

TEST_F(PartyTotals, TotalsAndBasesOfAFullParty) {
    const DeductionOutcome out = Run();
    EXPECT_EQ(p.TotalAmt, 137500.0f);
    EXPECT_EQ(p.GrossIncYr, 137500.0f);
    EXPECT_NEAR(monthly, 11458.333333, 1e-6);
    EXPECT_EQ(p.AGIAdjustTotal, 16800.0f);
    EXPECT_EQ(p.FedIncomeBase, 114200.0f);
    EXPECT_EQ(out.PensionExclusion, 29500.0f);
    EXPECT_EQ(out.TaxablePension, 500.0f);
    EXPECT_EQ(p.StateIncomeBase, 71400.0f);
    EXPECT_EQ(p.NIIBase, 4000.0f);
    EXPECT_TRUE(out.SelfCheck);
    EXPECT_EQ(p.ItemizedAmt, 25000.0f);
    EXPECT_EQ(p.StateItemizedAmt, 9000.0f);
    EXPECT_EQ(p.ItemizedNoLimitAmt, 0.0f);
    EXPECT_EQ(p.RealSDFlag, 0);
    EXPECT_EQ(p.EICChildren, 2);
    EXPECT_EQ(p.Age65Flag, -1);
    EXPECT_EQ(p.NotFullTimeFlag, 0);
    EXPECT_EQ(p.PriorMaintPaid2Amt, 2400.0f);  // no federal adjustment for post-2018 orders
}

TEST_F(PartyTotals, StandardDeductionDropsTheItemizedAmounts) {
    options.StandardDeduction = true;
    Run();
    EXPECT_EQ(p.ItemizedAmt, 0.0f);
    EXPECT_EQ(p.StateItemizedAmt, 0.0f);
    EXPECT_EQ(p.ItemizedNoLimitAmt, 0.0f);
}

TEST_F(PartyTotals, SelfEmployedDeductionsNeedBusinessIncome) {
    // Without business income: total 117,500; adjustments 1,000 + 6,000 + 4,800 = 11,800.
    p.SelfAmt = 0.0f;
    DeductionOutcome out = Run();
    EXPECT_FALSE(out.SelfCheck);
    EXPECT_EQ(p.SelfRetirementDeductAmt, 0.0f);
    EXPECT_EQ(p.SelfHealthDeductAmt, 0.0f);
    EXPECT_EQ(p.AGIAdjustTotal, 11800.0f);
    EXPECT_EQ(p.FedIncomeBase, 117500.0f - 5000.0f - 800.0f - 700.0f - 11800.0f);

    // A business loss still counts as business income.
    SetUp();
    p.SelfAmt = -3000.0f;
    out = Run();
    EXPECT_TRUE(out.SelfCheck);
    EXPECT_EQ(p.SelfRetirementDeductAmt, 2000.0f);
    EXPECT_EQ(p.AGIAdjustTotal, 16800.0f);
}

struct PensionCase {
    float ss;
    float pension;
    float exclusion;
    float taxable;
};

TEST(ApplyDeductionRules, MarylandPensionExclusion) {
    // The 2024 exclusion of 39,500, less the Social Security benefits.
    const PensionCase cases[] = {
        {10000.0f, 30000.0f, 29500.0f, 500.0f},
        {0.0f, 30000.0f, 39500.0f, 0.0f},
        {0.0f, 45000.0f, 39500.0f, 5500.0f},
        {39499.0f, 30000.0f, 1.0f, 29999.0f},  // just below
        {39500.0f, 30000.0f, 0.0f, 30000.0f},  // at the exclusion: nothing left
        {40000.0f, 30000.0f, 0.0f, 30000.0f},  // above: never a negative exclusion
        {10000.0f, 0.0f, 29500.0f, 0.0f},
    };
    for (const PensionCase& c : cases) {
        SCOPED_TRACE(c.ss);
        PartyIncome p;
        p.SSAmt = c.ss;
        p.PensionAmt = c.pension;
        p.TotalAmt = c.ss + c.pension;
        const DeductionOutcome out = ApplyDeductionRules(p, DeductionOptions{});
        EXPECT_EQ(out.PensionExclusion, c.exclusion);
        EXPECT_EQ(out.TaxablePension, c.taxable);
        EXPECT_EQ(p.StateIncomeBase, c.taxable);  // only the taxable pension part remains
        EXPECT_EQ(p.FedIncomeBase, c.ss + c.pension);
    }
}

TEST(ApplyDeductionRules, NetLongTermLossLimitedInEveryTaxBase) {
    // Wages 50,000 and a long-term amount; the federal and Maryland bases and the investment
    // income take a loss only up to 3,000 (1,500 "MarriedSep"); the total keeps all of it.
    struct Case {
        const char* status;
        float st;
        float lt;
        float incomeBase;  // federal and Maryland alike here
        float nii;
    };
    const Case cases[] = {
        {"Single", 0.0f, 5000.0f, 55000.0f, 5000.0f},      // a gain counts whole
        {"Single", 0.0f, -2000.0f, 48000.0f, -2000.0f},    // within the limit
        {"Single", 0.0f, -3000.0f, 47000.0f, -3000.0f},    // at the limit
        {"Single", 0.0f, -20000.0f, 47000.0f, -3000.0f},   // beyond: 3,000 of it
        {"Head", 0.0f, -20000.0f, 47000.0f, -3000.0f},
        {"MarriedSep", 0.0f, -20000.0f, 48500.0f, -1500.0f},
        {"", 0.0f, -20000.0f, 47000.0f, -3000.0f},         // no status chosen yet
        {"Single", 4000.0f, -20000.0f, 51000.0f, 1000.0f}, // short-term gains are not netted away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.status << "' ST " << c.st << " LT " << c.lt);
        PartyIncome p;
        p.EarnedAmt = 50000.0f;
        p.STAmt = c.st;
        p.LTAmt = c.lt;
        AddIncomeTotals(p, IncomePeriod::Yearly);
        DeductionOptions options;
        options.FilingStatus = c.status;
        ApplyDeductionRules(p, options);
        EXPECT_EQ(p.FedIncomeBase, c.incomeBase);
        EXPECT_EQ(p.StateIncomeBase, c.incomeBase);
        EXPECT_EQ(p.NIIBase, c.nii);
        EXPECT_EQ(p.TotalAmt, 50000.0f + c.st + c.lt);
        EXPECT_EQ(p.GrossIncYr, p.TotalAmt) << "the gross income keeps the whole loss";
    }
}

TEST(EICInvestmentIncome, CapitalLossesCountAsZero) {
    // The long-term amount and the short-term and pass-through amount each count at least 0; the
    // tax-free income counts whole.
    struct Case {
        float lt;
        float st;
        float free;
        float investment;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 12000.0f, 12000.0f},
        {-5000.0f, 0.0f, 12000.0f, 12000.0f},  // a long-term loss lowers nothing
        {0.0f, -5000.0f, 12000.0f, 12000.0f},  // nor a short-term or pass-through loss
        {-5000.0f, 2000.0f, 0.0f, 2000.0f},    // nor does it net a short-term gain away
        {5000.0f, -2000.0f, 0.0f, 5000.0f},
        {3000.0f, 2000.0f, 1000.0f, 6000.0f},
    };
    for (const Case& c : cases) {
        PartyIncome p;
        p.LTAmt = c.lt;
        p.STPassThru = c.st;
        p.FreeAmt = c.free;
        EXPECT_EQ(EICInvestmentIncome(p), c.investment) << c.lt << " " << c.st << " " << c.free;
    }
}

TEST(ApplyEICChoice, CountChangesOnlyWhileTheBoxIsChecked) {
    PartyIncome p;
    ApplyEICChoice(p, true, 2);
    EXPECT_EQ(p.EICChildren, 2);
    ApplyEICChoice(p, false, 3);
    EXPECT_EQ(p.EICChildren, 2);
    ApplyEICChoice(p, true, 3);
    EXPECT_EQ(p.EICChildren, 3);
    ApplyEICChoice(p, true, -1);  // checked with no option chosen
    EXPECT_EQ(p.EICChildren, 0);
}

TEST(AddIncomeTotals, TotalIsTheSumOfTheTwelveSources) {
    PartyIncome p;
    float value = 1.0f;
    for (const IncomeMemberBox& box : kIncomeSourceBoxes) {
        p.*(box.Member) = value;
        value *= 2.0f;
    }
    p.PriorChildSupportAmt = 100000.0f;  // support paid is no income
    AddIncomeTotals(p, IncomePeriod::Monthly);
    EXPECT_EQ(p.TotalAmt, 4095.0f);
    EXPECT_EQ(p.GrossIncYr, 4095.0f * 12);
}

}  // namespace
