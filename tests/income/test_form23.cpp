// The imputation dialog Form23 opened from an income window's "Impute Income" menu: the figures it
// shows, what closing it writes into the party's earned wages, and a dialog closed untouched.
#include <gtest/gtest.h>

#include "caseentry/Form1.h"
#include "incomecalc/BusinessTotals.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "income/IncomeButtons.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "model/TheModel.h"

#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

class ImputeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from fresh windows. This fixture does not use the window-test base, so
        // it discards the forms itself and clears both parties' income and business records.
        DiscardAllForms();
        TheModel().ClaimIncome = {};
        TheModel().PayerIncome = {};
        TheModel().ClaimBusiness = {};
        TheModel().PayerBusiness = {};
        // The party name is cleared so that the checks of `ImputedParty` see only what this test's
        // dialog wrote.
        ImputedParty.clear();
    }
    void TearDown() override
    {
        // This fails if an answer queued with `AnswerNextModal` was never used, which happens when
        // a window the test expected never opened.
        ExpectNoPendingAnswers();
        DiscardAllForms();
    }

    // Opens the party's income window from the case window; inside it, `beforeImpute` runs, then the
    // imputation dialog is opened and `inDialog` acts on it (the dialog is closed afterwards by the
    // close box), then `afterImpute` looks at the income window before it is closed.
    static void Impute(IncomeParty party, const std::function<void(IncomeWindow&)>& beforeImpute,
                       const std::function<void(Form23&)>& inDialog,
                       const std::function<void(IncomeWindow&)>& afterImpute)
    {
        const char* name = party == IncomeParty::Claim ? "Form12" : "Form13";
        // Both answers are queued before the income window opens. The income window's answer runs
        // first. Its Impute menu opens Form23, which takes the second answer. The lambdas capture
        // the `std::function` parameters by reference, which holds because every call finishes
        // before `Impute` returns.
        AnswerNextModal(name, [&](Form& f) {
            auto& w = static_cast<IncomeWindow&>(f);
            beforeImpute(w);
            ChooseMenu(w.Impute);
            // By this point the dialog has been closed by its close box. The income window is
            // still open, so `afterImpute` sees its boxes before closing turns them yearly.
            afterImpute(w);
            CloseByUser(w);
        });
        AnswerNextModal("Form23", [&](Form& f) {
            auto& d = static_cast<Form23&>(f);
            inDialog(d);
            CloseByUser(d);
        });
        OpenIncomeWindow(party);
    }
    static void TypeWages(IncomeWindow& w, const char* amount) { ReplaceText(w.Earned, QString::fromUtf8(amount)); }
};

TEST_F(ImputeDialogTest, OpensInDesignStateAndClosingUntouchedKeepsTheWages)
{
    // The dialog opens with Do Not Impute chosen and both combos greyed. Its figures are those of
    // the first wage entry, $15.00 an hour, and of the first median entry.
    Impute(
        IncomeParty::Claim, [](IncomeWindow& w) { TypeWages(w, "3000"); },
        [](Form23& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("IMPUTE CLAIMANT'S INCOME"));
            EXPECT_TRUE(d.DoNotImpute.Value());
            EXPECT_EQ(d.WageCombo.Text(), QStringLiteral("Maryland"));
            EXPECT_EQ(d.Hourly.Text(), QStringLiteral("$15.00"));
            EXPECT_EQ(d.MoMin.Text(), QStringLiteral("$2,607"));
            EXPECT_EQ(d.YrMin.Text(), QStringLiteral("$31,286"));
            EXPECT_EQ(d.GrossMedianYr.Text(), QStringLiteral("$22,490"));
            EXPECT_EQ(d.GrossMedian.Text(), QStringLiteral("$1,874"));
            EXPECT_EQ(d.WageCombo.ListCount(), 68);
            EXPECT_EQ(d.AgeCombo.ListCount(), 10);
            EXPECT_FALSE(d.WageCombo.Enabled());
            EXPECT_FALSE(d.AgeCombo.Enabled());
            EXPECT_FALSE(d.YrMin.Enabled());
            EXPECT_FALSE(d.History.Enabled());
            EXPECT_TRUE(d.DoNot.Enabled());
        },
        [](IncomeWindow& w) { EXPECT_EQ(w.Earned.Text(), QStringLiteral("$ 3,000.00")); });
    EXPECT_EQ(ImputedParty, "Claimant");
    // The income window took 3,000 as monthly wages. Closing it stores 3,000 × 12 = 36,000 a year.
    EXPECT_FLOAT_EQ(TheModel().ClaimIncome.EarnedAmt, 36000.0f);  // yearly after closing the income window
}

TEST_F(ImputeDialogTest, DoNotImputeChosenByTheUserClearsTheWages)
{
    Impute(
        IncomeParty::Payer, [](IncomeWindow& w) { TypeWages(w, "3000"); },
        [](Form23& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("IMPUTE OTHER PARTY'S INCOME"));
            // Choosing wage imputation enables the jurisdiction combo and disables DoNot. Going
            // back to Do Not Impute reverses both.
            Click(d.WageImpute);
            EXPECT_TRUE(d.WageCombo.Enabled());
            EXPECT_FALSE(d.DoNot.Enabled());
            Click(d.DoNotImpute);
            EXPECT_FALSE(d.WageCombo.Enabled());
            EXPECT_TRUE(d.DoNot.Enabled());
        },
        [](IncomeWindow& w) {
            EXPECT_EQ(TheModel().PayerIncome.EarnedAmt, 0.0f);
            EXPECT_EQ(w.Earned.Text(), QStringLiteral("$ .00"));
            EXPECT_TRUE(w.Monthly.Checked());
        });
    EXPECT_EQ(ImputedParty, "Other Party");
    EXPECT_EQ(TheModel().PayerIncome.EarnedAmt, 0.0f);
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, 0.0f);
}

TEST_F(ImputeDialogTest, MinimumWageOfTheChosenJurisdictionIsImputedMonthly)
{
    const struct {
        const char* jurisdiction;
        const char* hourly;
        const char* monthly;
        const char* yearly;
        const char* box;  // the earned-wages box after the dialog
    } cases[] = {
        {"Alabama", "$7.25", "$1,260", "$15,121", "$ 1,260.12"},
        {"Wash D.C.", "$17.00", "$2,955", "$35,457", "$ 2,954.76"},
        {"Washington DC", "$16.10", "$2,798", "$33,580", "$ 2,798.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jurisdiction);
        // `Impute` runs once per jurisdiction in this one test, so the windows and the Claimant's
        // income are reset before each case.
        DiscardAllForms();
        TheModel().ClaimIncome = {};
        float imputed = 0.0f;
        Impute(
            IncomeParty::Claim,
            [](IncomeWindow& w) {
                // Weekly is chosen and 999 is typed so that the box the dialog writes can be
                // checked as monthly and as replacing what was typed.
                ChooseMenu(w.Weekly);  // the closing switches to monthly before it writes
                TypeWages(w, "999");
            },
            [&](Form23& d) {
                Click(d.WageImpute);
                PickComboItem(d.WageCombo, QString::fromUtf8(c.jurisdiction));
                EXPECT_EQ(d.Hourly.Text(), QString::fromUtf8(c.hourly));
                EXPECT_EQ(d.MoMin.Text(), QString::fromUtf8(c.monthly));
                EXPECT_EQ(d.YrMin.Text(), QString::fromUtf8(c.yearly));
            },
            [&](IncomeWindow& w) {
                imputed = TheModel().ClaimIncome.EarnedAmt;
                EXPECT_TRUE(w.Monthly.Checked());
                EXPECT_EQ(w.Earned.Text(), QString::fromUtf8(c.box));
            });
        // This drops the dollar sign to get the hourly rate. For Alabama: 7.25 × (365 / 84 × 40) =
        // 7.25 × 173.81 = 1,260.12, shown as "$ 1,260.12". The yearly figure is 1,260.12 × 12 ≈
        // 15,121.
        const double hourly = QString::fromUtf8(c.hourly).mid(1).toDouble();
        EXPECT_EQ(imputed, static_cast<float>(hourly * (365.0 / 84.0 * 40.0)));
    }
}

TEST_F(ImputeDialogTest, TypedJurisdictionChangesNoFigure)
{
    Impute(
        IncomeParty::Claim, [](IncomeWindow&) {},
        [](Form23& d) {
            Click(d.WageImpute);
            // Text typed into the combo, with no item picked, leaves the rate at $15.00. The
            // imputed wages stay 15 × 173.81 ≈ 2,607 a month.
            d.WageCombo.UserType(QStringLiteral("Texas"));
            EXPECT_EQ(d.Hourly.Text(), QStringLiteral("$15.00"));
        },
        [](IncomeWindow&) { EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, static_cast<float>(15.0 * (365.0 / 84.0 * 40.0))); });
}

TEST_F(ImputeDialogTest, CensusMedianIsImputedYearlyAndShownMonthly)
{
    Impute(
        IncomeParty::Payer, [](IncomeWindow& w) { TypeWages(w, "1000"); },
        [](Form23& d) {
            // Median imputation enables the age combo and greys the jurisdiction combo. The
            // minimum-wage figures stay as they were.
            Click(d.MedianImpute);
            EXPECT_TRUE(d.AgeCombo.Enabled());
            EXPECT_FALSE(d.WageCombo.Enabled());
            EXPECT_EQ(d.MoMin.Text(), QStringLiteral("$2,607"));  // greyed, kept

            Click(d.Option2);
            EXPECT_EQ(d.GrossMedianYr.Text(), QStringLiteral("$18,990"));
            EXPECT_EQ(d.GrossMedian.Text(), QStringLiteral("$1,583"));  // 1,582.5 rounded away from zero
            // Clicking Median again while it is selected changes nothing. Clicking Wage resets the
            // sex choice to Option1 and the median back to $22,490.
            Click(d.MedianImpute);  // selected already: nothing runs
            Click(d.WageImpute);    // any option choice selects Male again
            EXPECT_TRUE(d.Option1.Value());
            EXPECT_EQ(d.GrossMedianYr.Text(), QStringLiteral("$22,490"));
            Click(d.MedianImpute);

            // With CPSFull and age 65+, the yearly median is 83,580. The monthly figure is 83,580
            // / 12 = 6,965.
            Click(d.CPSFull);
            PickComboItem(d.AgeCombo, QStringLiteral("65+"));
            EXPECT_EQ(d.GrossMedianYr.Text(), QStringLiteral("$83,580"));
            EXPECT_EQ(d.GrossMedian.Text(), QStringLiteral("$6,965"));
        },
        [](IncomeWindow& w) {
            // Written yearly; the window's activation then shows it monthly.
            EXPECT_TRUE(w.Monthly.Checked());
            EXPECT_FLOAT_EQ(TheModel().PayerIncome.EarnedAmt, 83580.0f / 12.0f);
            EXPECT_EQ(w.Earned.Text(), QStringLiteral("$ 6,965.00"));
        });
    // The dialog wrote 83,580 as a yearly figure. The income window showed it monthly as 6,965,
    // and its closing turns it back to yearly.
    EXPECT_FLOAT_EQ(TheModel().PayerIncome.EarnedAmt, 83580.0f);
}

} // namespace
