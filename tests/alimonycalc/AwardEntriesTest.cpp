// The results window's entries the arithmetic decides on: the user's award, the monthly award
// carried back into the case, and the present value of the award with its checks.
#include <gtest/gtest.h>

#include <string>

#include "alimonycalc/AwardEntries.h"
#include "model/CaseModel.h"

namespace {

// The award is read whole as one figure: "$" and thousands commas, nothing else. A text that
// is none is refused with a beep, never read as the number it begins with or as its digits.
TEST(CheckNewAward, AWholeFigureOfAtLeastZero)
{
    // A refusal with this text is for any entry that is not one whole figure; every such case
    // below expects a beep before the message.
    const std::string again = "Please Enter The New Alimony";
    // A refusal with this text is for an entry that reads as a figure below zero: a leading minus,
    // a trailing minus, or parentheses, with or without "$". These cases expect no beep.
    const std::string negative = "Alimony Must Be $0 or Greater";
    struct AwardCase {
        std::string typed;
        // An empty text means CheckNewAward must return no refusal at all.
        std::string message;  // empty: accepted
        bool beepFirst;
    };
    // Accepted entries may carry one "$", thousands commas, cents and spaces around them. Refused
    // entries include a space inside the figure, an exponent, comma groups that are not three
    // digits ("5,5", "5,00"), "%", a "&H" prefix, a second "$", nothing but "$" or nothing at all,
    // and a 40-digit figure.
    const AwardCase cases[] = {
        {"$60,000", "", false},
        {"60000", "", false},
        {"0", "", false},
        {" $ 12,500.50 ", "", false},
        {"12 500.50", again, true},
        {"1e00", again, true},
        {"5,5", again, true},
        {"5,00", again, true},
        {"50%", again, true},
        {"&H10", again, true},
        {"$$60,000", again, true},
        {"abc", again, true},
        {"", again, true},
        {"$", again, true},
        {"1" + std::string(39, '0'), again, true},  // beyond any amount the program holds
        {"-5", negative, false},
        {"-100", negative, false},
        {"(100)", negative, false},
        {"($5)", negative, false},
        {"100-", negative, false},
        {" 100- ", negative, false},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // An accepted entry gives an empty optional; a refused one gives an EntryMessage carrying
        // its text, title and beep choice.
        const std::optional<EntryMessage> refusal = CheckNewAward(c.typed);
        if (c.message.empty()) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        // ASSERT stops this case here, so refusal is never dereferenced when it is empty.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Text, c.message);
        EXPECT_EQ(refusal->Title, "Entry Error");
        EXPECT_EQ(refusal->BeepFirst, c.beepFirst);
    }
}

// The yearly award is divided by 12 and shown in whole dollars with "$" and commas. 50,000 / 12 =
// 4,166.67 gives $4,167, and 9,006 / 12 = 750.5 gives $751, so a half rounds up.
TEST(CurrentMaintTransferText, TheYearlyAwardInForceAMonth)
{
    struct TransferCase {
        float awardYr;
        std::string text;
    };
    const TransferCase cases[] = {{30000.0f, "$2,500"}, {50000.0f, "$4,167"}, {0.0f, "$0"}, {9006.0f, "$751"}};
    for (const TransferCase& c : cases) {
        AlimonyResult a;
        a.AlimonyAwardYr = c.awardYr;
        EXPECT_EQ(CurrentMaintTransferText(a), c.text) << c.awardYr;
    }
}

// Every case starts from a reset model with a yearly award of 12,000, which is 1,000 a month.
class PresentValueCase : public ::testing::Test {
protected:
    CaseModel m;

    void SetUp() override
    {
        m.Reset();
        m.AlimonyResults.AlimonyAwardYr = 12000.0f;
    }
};

TEST_F(PresentValueCase, ChecksTheBoxesInOrderAndStopsAtTheFirstRefusal)
{
    const std::string duration = "Please ReEnter The Duration In Years For A Present Value Calculation";
    const std::string tax = "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)";
    const std::string discount = "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)";
    struct EntryCase {
        PresentValueEntries typed;
        PresentValueBox refused;
        std::string message;
    };
    // The duration must be above 0 and at most 100 years. Each rate must be a decimal from 0 up
    // to, but not including, 1 ("0.999" passes, "1" fails). Boxes are read in the order duration,
    // tax rate, discount rate, and only the first refused box is reported. Leading dots and
    // surrounding spaces are accepted; exponents, commas, "%" and parentheses are not.
    const EntryCase cases[] = {
        {{"10", "0.25", "0.05"}, PresentValueBox::None, ""},
        {{"0.5", "0", "0"}, PresentValueBox::None, ""},
        {{"100", "0.999", "0.5"}, PresentValueBox::None, ""},
        {{"abc", "25", "x"}, PresentValueBox::Duration, duration},  // the duration is looked at first
        {{"0", "0.25", "0.05"}, PresentValueBox::Duration, duration},
        {{"-2", "0.25", "0.05"}, PresentValueBox::Duration, duration},
        {{"100.01", "0.25", "0.05"}, PresentValueBox::Duration, duration},  // a payment a month is summed
        {{"1e9", "0.25", "0.05"}, PresentValueBox::Duration, duration},
        {{"10", "25", "0.05"}, PresentValueBox::TaxRate, tax},  // a rate is a decimal
        {{"10", "1", "0.05"}, PresentValueBox::TaxRate, tax},
        {{"10", "-0.1", "0.05"}, PresentValueBox::TaxRate, tax},
        {{"10", "", "0.05"}, PresentValueBox::TaxRate, tax},
        {{"10", "0.25", "1"}, PresentValueBox::DiscountRate, discount},
        {{"10", "0.25", "5%"}, PresentValueBox::DiscountRate, discount},
        {{"1e1", "0.25", "0.05"}, PresentValueBox::Duration, duration},  // never 10 years
        {{"10", "0,25", "0.05"}, PresentValueBox::TaxRate, tax},
        {{"10", "0.25", "(0.05)"}, PresentValueBox::DiscountRate, discount},
        {{" 10 ", ".25", "0.05 "}, PresentValueBox::None, ""},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE("\"" + c.typed.Duration + "\", \"" + c.typed.TaxRate + "\", \"" + c.typed.DiscountRate + "\"");
        // Result is 0 when all three boxes pass and 1 on a refusal. A refusal always has the
        // "Entry Error" title and a beep.
        const PresentValueCheck check = CheckPresentValueEntry(m, c.typed);
        EXPECT_EQ(check.Refused, c.refused);
        EXPECT_EQ(check.Result, c.message.empty() ? 0 : 1);
        if (c.message.empty()) {
            EXPECT_FALSE(check.Message.has_value());
            continue;
        }
        ASSERT_TRUE(check.Message.has_value());
        EXPECT_EQ(check.Message->Text, c.message);
        EXPECT_EQ(check.Message->Title, "Entry Error");
        EXPECT_TRUE(check.Message->BeepFirst);
    }
}

// Each box that passes is stored in the model before the next box is read. Here the refused
// discount box leaves PVDiscountRate at its earlier 0.07, while duration and tax rate are already
// written.
TEST_F(PresentValueCase, BoxesAcceptedBeforeARefusalKeepTheirFigures)
{
    AlimonyResult& a = m.AlimonyResults;
    a.PVDiscountRate = 0.07f;
    const PresentValueCheck check = CheckPresentValueEntry(m, {"5", "0.3", "x"});
    EXPECT_EQ(check.Refused, PresentValueBox::DiscountRate);
    EXPECT_EQ(a.PVDurationYears, 5.0f);
    EXPECT_EQ(a.PVTaxRate, 0.3f);
    EXPECT_EQ(a.PVDiscountRate, 0.07f);
}

// The monthly payment is the yearly award / 12 x (1 - tax rate). The number of payments is the
// duration in whole months, with any part month dropped (2.55 years = 30.6 gives 30; 0.05 years =
// 0.6 gives none). With a discount rate of 0.05, the 120 payments of 750 give 750 x (1 - (1 -
// 0.05/12)^120) / (0.05/12), about 70,938. The shown text is two spaces, "$" and whole dollars
// with commas.
TEST_F(PresentValueCase, MonthlyAfterTaxPaymentsEachDiscountedOnceMore)
{
    struct ValueCase {
        const char* name;
        float awardYr;
        PresentValueEntries typed;
        double value;
        std::string shown;
    };
    const ValueCase cases[] = {
        // 12 payments of 1,000, factor 0.995 a month: 1,000 x (1 - 0.995^12) / 0.005.
        {"one year at 6%", 12000.0f, {"1", "0", "0.06"}, 11675.4386, "  $11,675"},
        // 120 payments of 750 at (1 - 0.05 / 12) a month.
        {"ten years, taxed", 12000.0f, {"10", "0.25", "0.05"}, 70938.4623, "  $70,938"},
        {"no discount: the plain sum", 12000.0f, {"3", "0.1", "0"}, 32400.0, "  $32,400"},
        {"2.5 years: 30 payments", 12000.0f, {"2.5", "0", "0"}, 30000.0, "  $30,000"},
        {"2.55 years: still 30", 12000.0f, {"2.55", "0", "0"}, 30000.0, "  $30,000"},
        {"under a month: none", 12000.0f, {"0.05", "0", "0.05"}, 0.0, "  $0"},
        {"no award", 0.0f, {"10", "0.25", "0.05"}, 0.0, "  $0"},
        {"a hundred years", 12000.0f, {"100", "0", "0"}, 1200000.0, "  $1,200,000"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        m.AlimonyResults.AlimonyAwardYr = c.awardYr;
        // Only entries that pass the check are valued, so any case that fails stops here and never
        // reaches CalculatePresentValue.
        ASSERT_EQ(CheckPresentValueEntry(m, c.typed).Result, 0);
        const std::string shown = CalculatePresentValue(m, c.typed);
        ASSERT_TRUE(m.AlimonyResults.PresentValueAmt.has_value());
        EXPECT_NEAR(*m.AlimonyResults.PresentValueAmt, c.value, 0.001);
        EXPECT_EQ(shown, c.shown);
    }
}

// After valuing, PVDiscountRate holds the monthly rate, 0.06 / 12 = 0.005. Doubling the award to
// 24,000 doubles the value. A second call gives the same value, because the rate is read again
// from the typed box; dividing the stored monthly rate by 12 again would give a larger value.
TEST_F(PresentValueCase, KeepsTheMonthlyRateAndValuesTheAwardInForce)
{
    AlimonyResult& a = m.AlimonyResults;
    a.AlimonyAwardYr = 24000.0f;
    const PresentValueEntries typed{"1", "0", "0.06"};
    ASSERT_EQ(CheckPresentValueEntry(m, typed).Result, 0);
    CalculatePresentValue(m, typed);
    EXPECT_EQ(a.PVDiscountRate, 0.06f / 12.0f);
    EXPECT_NEAR(*a.PresentValueAmt, 2.0 * 11675.4386, 0.001);
    // Valued again from the boxes, not from the monthly rate left behind.
    CalculatePresentValue(m, typed);
    EXPECT_NEAR(*a.PresentValueAmt, 2.0 * 11675.4386, 0.001);
}

}  // namespace
