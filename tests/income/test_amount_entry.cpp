// Typing amounts into the income and business windows' boxes as a practitioner does: amounts so
// large that a period change would carry them past the limit.
#include <gtest/gtest.h>

#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"

#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

class AmountEntryTest : public ::testing::Test {
protected:
    void SetUp() override { DiscardAllForms(); }
    void TearDown() override
    {
        ExpectNoPendingAnswers();
        DiscardAllForms();
    }
    static void Enter(TextBox& box) { box.UserKey(keys::Return, 0, QChar(13)); }
};

// A typed amount is refused, as a text that is not a number is, when its single or its
// conversion to any entry period passes 1e30: the member keeps the last amount taken and leaving
// the box empties it. From hourly the year is 2,085.7 times larger, from weekly 52.14 times.
TEST_F(AmountEntryTest, AmountsAConversionWouldCarryPastTheLimitAreRefusedAtEntry)
{
    struct Case {
        const char* what;
        std::function<void()> choosePeriod;
        std::function<TextBox&()> box;
        std::function<void()> leave;
        std::function<float()> stored;
        const char* typed;
        float lastTaken;
    };
    const auto earned = []() -> TextBox& { return FormInstance<Form12>().ClaimEarned; };
    const auto leaveEarned = [] { FormInstance<Form12>().ClaimST.SetFocus(); };
    const auto earnedAmt = [] { return TheModel().ClaimIncome.EarnedAmt; };
    const auto dpass = []() -> TextBox& { return FormInstance<Form26>().DPass[0]; };
    const auto leaveDPass = [] { FormInstance<Form26>().REIT[0].SetFocus(); };
    const auto dpassAmt = [] { return TheModel().ClaimBusiness[0].DPass; };
    const Case cases[] = {
        {"10^30 a year", [] { ChooseMenu(FormInstance<Form12>().Yearly); }, earned, leaveEarned, earnedAmt,
         "1000000000000000000000000000000", 1.0e29f},
        {"5e26 an hour", [] { ChooseMenu(FormInstance<Form12>().Hourly); }, earned, leaveEarned, earnedAmt,
         "500000000000000000000000000", 5.0e25f},
        {"2e28 a week in the business window", [] { ChooseMenu(FormInstance<Form26>().Weekly); }, dpass, leaveDPass,
         dpassAmt, "20000000000000000000000000000", 2.0e27f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardAllForms();
        TheModel().Reset();
        c.choosePeriod();
        ReplaceText(c.box(), QString::fromUtf8(c.typed));
        EXPECT_FLOAT_EQ(c.stored(), c.lastTaken);
        c.leave();
        EXPECT_EQ(c.box().Text(), QString());
        EXPECT_EQ(c.stored(), 0.0f);
    }
}

// An amount taken stays through any period change and refresh: 4e26 an hour is 8.3e29 a year;
// and the largest yearly amount taken drifts a hair past 1e30 through monthly and back, yet the
// box the window wrote keeps it.
TEST_F(AmountEntryTest, AnAmountTakenSurvivesPeriodChanges)
{
    Form12& w = FormInstance<Form12>();
    ChooseMenu(w.Hourly);
    ReplaceText(w.ClaimEarned, QStringLiteral("400000000000000000000000000"));
    ChooseMenu(w.Yearly);
    const float yearly = TheModel().ClaimIncome.EarnedAmt;
    EXPECT_NEAR(yearly, 8.3428574e29f, 1e23f);
    w.AddIncomeVars();
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, yearly);
    EXPECT_NE(w.ClaimEarned.Text(), QString());

    ReplaceText(w.ClaimEarned, QStringLiteral("999999939489602493962365435904"));
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, 9.99999939e29f);
    ChooseMenu(w.Monthly);
    ChooseMenu(w.Yearly);
    EXPECT_GT(static_cast<double>(TheModel().ClaimIncome.EarnedAmt), 1.0e30);
    const float drifted = TheModel().ClaimIncome.EarnedAmt;
    w.AddIncomeVars();
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, drifted);
    EXPECT_NE(w.ClaimEarned.Text(), QString());
}

} // namespace
