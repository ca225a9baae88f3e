// The income windows Form12 / Form13 driven as a user would: typing amounts, Enter and leaving
// boxes, the entry-period menus, the deduction and credit options, the tabs, opening from the
// case window and closing.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <utility>

#include "caseentry/Form1.h"
#include "incomecalc/BusinessTotals.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "income/IncomeButtons.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "runtime/NumberFormat.h"
#include "shell/ScaleTheme.h"
#include "WindowTest.h"
#include "model/TheModel.h"

using namespace platform;
using namespace platform::testing;

namespace {

class IncomeWindowTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        TheModel().ClaimIncome = {};
        TheModel().PayerIncome = {};
        TheModel().ClaimBusiness = {};
        TheModel().PayerBusiness = {};
        TheModel().IncomePeriodFactor = 1.0f;
    }
    void TearDown() override
    {
        WindowTest::TearDown();
    }
    static void PressEnter(TextBox& box) { PressKey(box, keys::Return); }
    // The window on screen, where the user types into it.
};

TEST_F(IncomeWindowTest, TypingStoresKeyByKeyAndEnterTotalsAndMovesOn)
{
    Form12& w = Shown<Form12>();
    Form1& f1 = FormInstance<Form1>();
    ReplaceText(w.ClaimEarned, QString());  // the window opens with "$ .00" in every box
    // A thousands group begun ("$1,2") is no amount yet: the figure stays the last whole one.
    const struct {
        QChar key;
        float stored;
    } steps[] = {{'$', 0.0f}, {'1', 1.0f}, {',', 1.0f}, {'2', 1.0f}, {'3', 1.0f}, {'4', 1234.0f},
                 {'.', 1234.0f}, {'4', 1234.4f}, {'a', 1234.4f}};
    const int beeps = BeepCount();
    for (const auto& s : steps) {
        TypeInto(w.ClaimEarned, QString(s.key));
        EXPECT_FLOAT_EQ(TheModel().ClaimIncome.EarnedAmt, s.stored) << "after " << QString(s.key).toStdString();
    }
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$1,234.4"));  // the letter refused as typed
    EXPECT_EQ(BeepCount(), beeps + 1);

    PressEnter(w.ClaimEarned);
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 1,234.40"));
    EXPECT_EQ(w.ClaimTotal.Text(), QStringLiteral("$ 1,234.40"));
    EXPECT_EQ(f1.ClaimGrossInc.Text(), QStringLiteral("$ 1,234"));  // monthly entry
    EXPECT_NEAR(TheModel().ClaimIncome.GrossIncYr, 14812.8f, 0.01f);
    EXPECT_EQ(w.ActiveControl(), &w.ClaimEarnedExempt);

    // Enter chains: the last income box ends in the total; the prior-support boxes cycle.
    PressEnter(w.ClaimSS);
    EXPECT_EQ(w.ActiveControl(), &w.ClaimTotal);
    SelectTab(w.SSTab1, 3);
    PressEnter(w.ClaimPriorMaintPaid2);
    EXPECT_EQ(w.ActiveControl(), &w.ClaimPriorChildSupport);
    SelectTab(w.SSTab1, 1);
    ReplaceText(w.ClaimOtherDeduct, QStringLiteral("250"));
    PressEnter(w.ClaimOtherDeduct);
    EXPECT_EQ(w.ActiveControl(), &w.ClaimOtherDeduct);
    EXPECT_FLOAT_EQ(TheModel().ClaimIncome.OtherDeductAmt, 250.0f);
}

TEST_F(IncomeWindowTest, LeavingAnIncomeBoxRefreshesAndRefusesWhatIsNotANumber)
{
    CaseModel& m = TheModel();
    Form13& w = Shown<Form13>();
    Form1& f1 = FormInstance<Form1>();

    // A number too large for single precision is refused as it is typed, as a letter is: the
    // digits that would carry it past the limit beep and leave the box as it was.
    ReplaceText(w.PayerST, QStringLiteral("500"));
    const int beeps = BeepCount();
    TypeInto(w.PayerST, QStringLiteral("0000000000000000000000000000000000000000"));
    // The last text still in range once converted: 5e28 a month is 6e29 a year.
    EXPECT_EQ(w.PayerST.Text(), QStringLiteral("$5") + QString(28, QLatin1Char('0')));
    EXPECT_EQ(BeepCount(), beeps + 40 - 26);
    EXPECT_FLOAT_EQ(m.PayerIncome.STAmt, 5e28f);
    w.PayerLT.SetFocus();  // leaving runs the totals: the amount stands
    EXPECT_EQ(w.PayerST.Text(), QString::fromStdString(runtime::Format(static_cast<double>(5e28f), "$ ###,###.#0")));
    EXPECT_FLOAT_EQ(m.PayerIncome.STAmt, 5e28f);

    // A text that is not a number, put there by the program: the gathering keeps the member,
    // the totals clear it.
    ReplaceText(w.PayerLT, QStringLiteral("-250"));
    EXPECT_FLOAT_EQ(m.PayerIncome.LTAmt, -250.0f);
    w.PayerLT.SetText(QStringLiteral("abc"));
    w.AssignPopUpVars();
    EXPECT_FLOAT_EQ(m.PayerIncome.LTAmt, -250.0f);
    w.AddIncomeVars();
    EXPECT_EQ(w.PayerLT.Text(), QString());
    EXPECT_EQ(m.PayerIncome.LTAmt, 0.0f);
    // The short-term 5e28 a month stands in the gross income; the long-term gains count 0.
    EXPECT_EQ(f1.PayGrossInc.Text(), QString::fromStdString(runtime::Format(static_cast<double>(5e28f), "$ ###,##0")));

    // A typed double quote arrives as an apostrophe, which is no amount: refused.
    ReplaceText(w.PayerGov, QStringLiteral("\""));
    EXPECT_EQ(w.PayerGov.Text(), QStringLiteral("$ .00"));
}

TEST_F(IncomeWindowTest, PeriodChangesConvertTheAmountsWithSinglePrecisionDrift)
{
    CaseModel& m = TheModel();
    Form12& w = Shown<Form12>();
    Form13& other = Shown<Form13>();
    ChooseMenu(w.Yearly);
    EXPECT_EQ(w.TimeLabel.Caption(), QStringLiteral("YEARLY"));
    ReplaceText(w.ClaimEarned, QStringLiteral("100000"));
    ReplaceText(w.ClaimST, QStringLiteral("60000"));
    SelectTab(w.SSTab1, 1);
    ReplaceText(w.ClaimIRADeduct, QStringLiteral("5000"));
    SelectTab(w.SSTab1, 0);

    ChooseMenu(w.Monthly);
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, 8333.333984375f);
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 8,333.33"));
    EXPECT_EQ(w.ClaimTotal.Text(), QStringLiteral("$ 13,333.33"));
    EXPECT_EQ(w.TimeLabel.Caption(), QStringLiteral("MONTHLY"));
    EXPECT_EQ(w.TimeLabel2.Caption(), QStringLiteral("MONTHLY"));
    EXPECT_TRUE(w.Monthly.Checked());
    EXPECT_FALSE(w.Yearly.Checked());
    EXPECT_EQ(w.ClaimFree.Text(), QStringLiteral("$ .00"));  // every converted box is written

    ChooseMenu(w.Yearly);
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, 100000.0078125f);
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 100,000.01"));
    EXPECT_EQ(m.ClaimIncome.STAmt, 60000.0f);
    EXPECT_EQ(m.ClaimIncome.IRADeductAmt, 5000.0f);  // yearly entries never convert
    EXPECT_EQ(w.ClaimIRADeduct.Text(), QStringLiteral("$ 5,000"));

    // Hourly and back; weekly / semi-weekly are exact factors.
    ReplaceText(w.ClaimEarned, QStringLiteral("15"));
    ChooseMenu(w.Hourly);  // from yearly: 7/14600
    ChooseMenu(w.Monthly);
    ChooseMenu(w.Hourly);
    EXPECT_EQ(w.TimeLabel.Caption(), QStringLiteral("HOURLY"));
    ChooseMenu(w.Weekly);
    const float weekly = m.ClaimIncome.EarnedAmt;
    ChooseMenu(w.SemiWeekly);
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, weekly * 2);
    EXPECT_EQ(m.IncomePeriodFactor, 2.0f);

    // Choosing the checked item changes nothing but still refreshes with factor 1.
    ChooseMenu(w.SemiWeekly);
    EXPECT_EQ(m.IncomePeriodFactor, 1.0f);
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, weekly * 2);

    // The other party's window keeps its own period.
    EXPECT_TRUE(other.Monthly.Checked());
    EXPECT_EQ(other.TimeLabel.Caption(), QStringLiteral("MONTHLY"));
}

TEST_F(IncomeWindowTest, HourlyFifteenRoundTripsThroughMonthly)
{
    Form12& w = Shown<Form12>();
    ChooseMenu(w.Hourly);
    ReplaceText(w.ClaimEarned, QStringLiteral("15"));
    ChooseMenu(w.Monthly);
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, 2607.142822265625f);
    ChooseMenu(w.Hourly);
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, 14.999999046325684f);
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 15.00"));
}

TEST_F(IncomeWindowTest, CaseWindowShowsTheMonthlyGrossOfEachPeriod)
{
    const struct {
        void (IncomeWindow::*choose)();
        const char* typed;
        const char* gross;
        float yearly;
    } cases[] = {
        {&IncomeWindow::Yearly_Click, "60000", "$ 5,000", 60000.0f},
        {&IncomeWindow::Monthly_Click, "1234.40", "$ 1,234", 14812.8f},
        {&IncomeWindow::Weekly_Click, "1000", "$ 4,345", 52142.86f},
        {&IncomeWindow::Hourly_Click, "20", "$ 3,476", 41714.29f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DiscardAllForms();
        TheModel().ClaimIncome = {};
        TheModel().PayerIncome = {};
        Form13& w = Shown<Form13>();
        (w.*c.choose)();
        ReplaceText(w.PayerPension, QString::fromUtf8(c.typed));  // the period change wrote "$ .00"
        w.AddIncomeVars();
        EXPECT_EQ(FormInstance<Form1>().PayGrossInc.Text(), QString::fromUtf8(c.gross));
        EXPECT_NEAR(TheModel().PayerIncome.GrossIncYr, c.yearly, 0.01f);
        EXPECT_EQ(FormInstance<Form1>().ClaimGrossInc.Text(), QString());  // the other party's box
    }
}

TEST_F(IncomeWindowTest, CapitalLossLimitFollowsThePartysFilingStatus)
{
    // Wages 50,000 and a long-term loss of 20,000: the bases take 3,000 of the loss, 1,500 for a
    // party filing "MarriedSep" on the case window.
    CaseModel& m = TheModel();
    Form13& w = Shown<Form13>();
    ChooseMenu(w.Yearly);
    ReplaceText(w.PayerEarned, QStringLiteral("50000"));
    ReplaceText(w.PayerLT, QStringLiteral("-20000"));
    for (const auto& [status, base] : {std::pair{"Single", 47000.0f}, std::pair{"MarriedSep", 48500.0f}}) {
        m.PayerFilingStatus = status;
        w.AddIncomeVars();
        w.AssignDeductVars();
        EXPECT_EQ(m.PayerIncome.FedIncomeBase, base) << status;
        EXPECT_EQ(m.PayerIncome.StateIncomeBase, base) << status;
        EXPECT_EQ(m.PayerIncome.GrossIncYr, 30000.0f) << status;
    }
}

TEST_F(IncomeWindowTest, DeductionBasesAndTheCaseWindowsBusinessBox)
{
    CaseModel& m = TheModel();
    Form12& w = Shown<Form12>();
    Form1& f1 = FormInstance<Form1>();
    ChooseMenu(w.Yearly);
    ReplaceText(w.ClaimSS, QStringLiteral("10000"));
    ReplaceText(w.ClaimPension, QStringLiteral("30000"));
    ReplaceText(w.ClaimEarnedExempt, QStringLiteral("2000"));
    SelectTab(w.SSTab1, 1);
    ReplaceText(w.ClaimIRADeduct, QStringLiteral("1000"));
    w.ClaimSelfRetirementDeduct.SetText(QStringLiteral("5000"));  // hidden without business income
    SelectTab(w.SSTab1, 3);
    ReplaceText(w.ClaimPriorMaintPaid, QStringLiteral("1200"));
    w.AddIncomeVars();
    w.AssignDeductVars();

    EXPECT_EQ(m.ClaimIncome.SelfRetirementDeductAmt, 0.0f);  // no business income
    EXPECT_EQ(w.ClaimSelfRetirementDeduct.Text(), QStringLiteral("$ 5,000"));
    EXPECT_EQ(m.ClaimIncome.AGIAdjustTotal, 2200.0f);
    EXPECT_EQ(m.ClaimIncome.FedIncomeBase, 42000.0f - 2000.0f - 2200.0f);
    // Pension exclusion 39,500 - 10,000 = 29,500; taxable part 500.
    EXPECT_EQ(m.ClaimIncome.StateIncomeBase, 42000.0f - 2000.0f - 10000.0f - 30000.0f + 500.0f - 2200.0f);
    EXPECT_FALSE(f1.ClaimSelfCheck.Visible());
    EXPECT_EQ(f1.ClaimSelfCheck.Value(), 0);

    // A business loss still counts for the case window's box.
    m.ClaimIncome.SelfAmt = -500.0f;
    w.ClaimSelf.SetText(QStringLiteral("-500"));
    w.AssignDeductVars();
    EXPECT_TRUE(f1.ClaimSelfCheck.Visible());
    EXPECT_EQ(f1.ClaimSelfCheck.Value(), 1);
    EXPECT_EQ(m.ClaimIncome.SelfRetirementDeductAmt, 5000.0f);

    // A prior-support box that is not a number: "$" on the Claimant's window, empty on the other.
    Form13& o = Shown<Form13>();
    w.ClaimPriorChildSupport.SetText(QStringLiteral("x"));
    o.PayerPriorChildSupport.SetText(QStringLiteral("x"));
    w.AssignDeductVars();
    o.AssignDeductVars();
    EXPECT_EQ(w.ClaimPriorChildSupport.Text(), QStringLiteral("$"));
    EXPECT_EQ(o.PayerPriorChildSupport.Text(), QString());
}

TEST_F(IncomeWindowTest, DeductionAndCreditOptions)
{
    CaseModel& m = TheModel();
    Form12& w = Shown<Form12>();
    Form1& f1 = FormInstance<Form1>();
    SelectTab(w.SSTab1, 2);
    EXPECT_TRUE(w.ClaimStandardDeduction.Value());
    EXPECT_FALSE(w.ClaimItemizedAmount.Visible());

    Click(w.ClaimItemizedDeduction);
    EXPECT_TRUE(w.ClaimItemizedAmount.Visible());
    EXPECT_TRUE(w.Label24.Visible());
    EXPECT_TRUE(f1.ClaimItemizedCheck.Visible());
    EXPECT_EQ(f1.ClaimItemizedCheck.Value(), 1);
    ReplaceText(w.ClaimItemizedAmount, QStringLiteral("21000"));
    ReplaceText(w.ClaimStateItemizedAmount, QStringLiteral("18000"));
    Click(w.ClaimantAge65);
    w.AssignDeductVars();
    EXPECT_EQ(m.ClaimIncome.ItemizedAmt, 21000.0f);
    EXPECT_EQ(m.ClaimIncome.StateItemizedAmt, 18000.0f);
    EXPECT_EQ(m.ClaimIncome.Age65Flag, -1);
    EXPECT_EQ(m.ClaimIncome.NotFullTimeFlag, 0);

    Click(w.ClaimStandardDeduction);
    EXPECT_EQ(w.ClaimItemizedAmount.Text(), QString());
    EXPECT_EQ(w.ClaimStateItemizedAmount.Text(), QString());
    EXPECT_FALSE(w.ClaimItemizedAmount.Visible());
    EXPECT_FALSE(f1.ClaimItemizedCheck.Visible());
    EXPECT_EQ(f1.ClaimItemizedCheck.Value(), 0);
    EXPECT_EQ(w.ClaimantAge65.Value(), 1);  // untouched by the deduction choice
    w.AssignDeductVars();
    EXPECT_EQ(m.ClaimIncome.ItemizedAmt, 0.0f);
    EXPECT_EQ(w.ClaimItemizedAmount.Text(), QStringLiteral("$"));

    // The credit: checked with none of the four chosen counts no children.
    m.ClaimIncome.EICChildren = 3;
    Click(w.ClaimEICCheck);
    for (OptionButton* o : {&w.ClaimEICNone, &w.ClaimEICOne, &w.ClaimEICTwo, &w.ClaimEICThree}) {
        EXPECT_TRUE(o->Visible());
        EXPECT_FALSE(o->Value());
    }
    w.AssignDeductVars();
    EXPECT_EQ(m.ClaimIncome.EICChildren, 0);
    Click(w.ClaimEICTwo);
    w.AssignPopUpVars();
    EXPECT_EQ(m.ClaimIncome.EICChildren, 2);
    Click(w.ClaimEICCheck);  // unchecked: the options hide, keep their choice, the count stays
    EXPECT_FALSE(w.ClaimEICTwo.Visible());
    EXPECT_TRUE(w.ClaimEICTwo.Value());
    w.ClaimEICNone.SetValue(true);  // from code while hidden
    w.AssignDeductVars();
    EXPECT_EQ(m.ClaimIncome.EICChildren, 2);
}

TEST_F(IncomeWindowTest, TabsEnableTheirMenusAndTheSelfEmployedFrame)
{
    Form12& w = Shown<Form12>();
    const struct {
        int tab;
        bool time;
        bool impute;
    } cases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {0, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        SelectTab(w.SSTab1, c.tab);
        EXPECT_EQ(w.Time.Enabled(), c.time);
        EXPECT_EQ(w.Impute.Enabled(), c.impute);
        EXPECT_TRUE(w.Yearly.Enabled());
        EXPECT_TRUE(w.ExitOut.Enabled());
        // Controls of the hidden tabs are disabled, those of the tab shown enabled.
        EXPECT_EQ(w.Picture1.Enabled(), c.tab == 0);
        EXPECT_EQ(w.Picture7.Enabled(), c.tab == 3);
    }

    SelectTab(w.SSTab1, 1);
    EXPECT_FALSE(w.SelfDeductionFrame.Enabled());
    EXPECT_FALSE(w.ClaimSelfHealthDeduct.Visible());
    EXPECT_FALSE(w.Text2.Visible());
    TheModel().ClaimIncome.SelfAmt = 1000.0f;
    SelectTab(w.SSTab1, 0);
    SelectTab(w.SSTab1, 1);
    EXPECT_TRUE(w.SelfDeductionFrame.Enabled());
    EXPECT_TRUE(w.ClaimSelfHealthDeduct.Visible());
    EXPECT_TRUE(w.Text3.Visible());
}

// The panels of the tabs are picture boxes holding the boxes: Tab goes round the boxes of the
// tab shown and never stops on a panel.
TEST_F(IncomeWindowTest, TabKeyNeverStopsOnAPanel)
{
    Form12& w = Shown<Form12>();
    for (int tab = 0; tab < w.SSTab1.Tabs(); ++tab) {
        SCOPED_TRACE(tab);
        SelectTab(w.SSTab1, tab);
        for (int i = 0; i < 30; ++i) {
            PressKey(w, keys::Tab);
            ASSERT_NE(w.ActiveControl(), nullptr);
            EXPECT_NE(w.ActiveControl()->Kind(), ControlKind::PictureBox) << w.ActiveControl()->Name().toStdString();
        }
    }
}

TEST_F(IncomeWindowTest, CaseWindowButtonOpensOnFirstTabMonthlyAndClosingLeavesYearly)
{
    // Left by an earlier opening on a weekly entry and the third tab.
    Form12& w = Shown<Form12>();
    ChooseMenu(w.Weekly);
    SelectTab(w.SSTab1, 2);
    w.Hide();
    int opened = 0;
    for (int round = 0; round < 2; ++round) {
        AnswerNextModal("Form12", [&](Form& f) {
            auto& win = static_cast<Form12&>(f);
            ++opened;
            EXPECT_EQ(win.SSTab1.Tab(), 0);
            EXPECT_TRUE(win.Monthly.Checked());
            EXPECT_EQ(win.TimeLabel.Caption(), QStringLiteral("MONTHLY"));
            if (round == 0) {
                ReplaceText(win.ClaimEarned, QStringLiteral("3000"));
                SelectTab(win.SSTab1, 1);
                CloseByUser(win);
            } else {
                EXPECT_EQ(win.ClaimEarned.Text(), QStringLiteral("$ 3,000.00"));  // the entries are kept
                ChooseMenu(win.ExitOut);
            }
        });
        OpenIncomeWindow(IncomeParty::Claim);
        EXPECT_FALSE(w.Visible());
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_TRUE(w.Yearly.Checked());
        EXPECT_EQ(w.TimeLabel.Caption(), QStringLiteral("YEARLY"));
        EXPECT_FLOAT_EQ(TheModel().ClaimIncome.EarnedAmt, 36000.0f);
        EXPECT_FLOAT_EQ(TheModel().ClaimIncome.GrossIncYr, 36000.0f);
        EXPECT_EQ(FormInstance<Form1>().ClaimGrossInc.Text(), QStringLiteral("$ 3,000"));
    }
    EXPECT_EQ(opened, 2);
}

// Opened from their buttons, the income windows and the business windows are ready for the
// first amount: its box has the focus with its " .00" selected, and what is typed at once
// replaces it. Reopened after the user left another tab, the income window is ready again.
TEST_F(IncomeWindowTest, WindowsOpenReadyForTheFirstAmount)
{
    struct Case {
        const char* what;
        IncomeParty party;
        bool business;
        std::function<TextBox&(Form&)> first;
        std::function<float()> stored;
    };
    const Case cases[] = {
        {"Claimant's income", IncomeParty::Claim, false,
         [](Form& f) -> TextBox& { return static_cast<Form12&>(f).ClaimEarned; },
         [] { return TheModel().ClaimIncome.EarnedAmt; }},
        {"Other party's income", IncomeParty::Payer, false,
         [](Form& f) -> TextBox& { return static_cast<Form13&>(f).PayerEarned; },
         [] { return TheModel().PayerIncome.EarnedAmt; }},
        {"Claimant's business", IncomeParty::Claim, true,
         [](Form& f) -> TextBox& { return static_cast<Form26&>(f).AWages[0]; },
         [] { return TheModel().ClaimBusiness[0].AWages; }},
        {"Other party's business", IncomeParty::Payer, true,
         [](Form& f) -> TextBox& { return static_cast<Form27&>(f).AWages[0]; },
         [] { return TheModel().PayerBusiness[0].AWages; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardAllForms();
        TheModel().ClaimIncome = {};
        TheModel().PayerIncome = {};
        TheModel().ClaimBusiness = {};
        TheModel().PayerBusiness = {};
        const QString income = c.party == IncomeParty::Claim ? "Form12" : "Form13";
        const QString business = c.party == IncomeParty::Claim ? "Form26" : "Form27";
        auto typeAtOnce = [&c](Form& f) {
            TextBox& box = c.first(f);
            ASSERT_EQ(f.ActiveControl(), &box);
            EXPECT_EQ(box.Text(), "$ .00");
            EXPECT_EQ(box.SelText(), " .00");
            TypeInto(box, "5000");
            EXPECT_EQ(box.Text(), "$5000");
            EXPECT_FLOAT_EQ(c.stored(), 5000.0f);
        };
        AnswerNextModal(income, [&](Form& f) {
            if (!c.business) {
                typeAtOnce(f);
                return CloseByUser(f);
            }
            AnswerNextModal(business, [&](Form& b) {
                typeAtOnce(b);
                CloseByUser(b);
            });
            Click(static_cast<IncomeWindow&>(f).ButtonPlus1);
            CloseByUser(f);
        });
        OpenIncomeWindow(c.party);
    }

    // Left on another tab, the window opens on the first amount of the first tab again.
    AnswerNextModal("Form12", [](Form& f) {
        auto& w = static_cast<Form12&>(f);
        SelectTab(w.SSTab1, 1);
        Click(w.ClaimIRADeduct);
        CloseByUser(w);
    });
    OpenIncomeWindow(IncomeParty::Claim);
    AnswerNextModal("Form12", [](Form& f) {
        auto& w = static_cast<Form12&>(f);
        EXPECT_EQ(w.ActiveControl(), &w.ClaimEarned);
        CloseByUser(w);
    });
    OpenIncomeWindow(IncomeParty::Claim);
}

TEST_F(IncomeWindowTest, TwinsDifferWhereThePartyMatters)
{
    Form12& c = Shown<Form12>();
    Form13& o = Shown<Form13>();
    EXPECT_EQ(c.Caption(), QStringLiteral("Claimant's Income"));
    EXPECT_EQ(o.Caption(), QStringLiteral("Other Party's Income"));
    EXPECT_EQ(c.ClaimEarned.Name(), QStringLiteral("ClaimEarned"));
    EXPECT_EQ(o.PayerEarned.Name(), QStringLiteral("PayerEarned"));
    EXPECT_EQ(c.FindControl("ClaimantAge65"), &c.ClaimantAge65);
    EXPECT_EQ(o.FindControl("OtherNotFullTime"), &o.OtherNotFullTime);
    EXPECT_EQ(o.FindControl("PayerTotal"), &o.PayerTotal);
    EXPECT_NE(c.FindControl("Label4"), nullptr);
    EXPECT_EQ(o.FindControl("Label4"), nullptr);
    EXPECT_EQ(c.SelfDeductionFrame.Caption(),
              QStringLiteral("Federal Tax Income Deductions Available Only To Self Employed Individuals"));
    EXPECT_EQ(o.SelfDeductionFrame.Caption(),
              QStringLiteral("Federal Tax Income Adjustments Available Only To Self Employed Individuals"));
    EXPECT_EQ(c.Label10.Caption(), QStringLiteral("Enter All As YEARLY Values "));
    EXPECT_EQ(o.Label10.Caption(), QStringLiteral("Enter All As YEARLY Values"));
    EXPECT_EQ(o.PayerEICCheck.Caption(),
              QStringLiteral("Check If You Want Program To Calculate An Earned Income Credit (If Applicable)"));
    EXPECT_EQ(o.OtherNotFullTime.Caption().left(12), QStringLiteral(" Check Here "));
    EXPECT_EQ(c.Impute.Caption(), QStringLiteral("     Impute Income"));
    EXPECT_EQ(c.ExitOut.Caption(), QStringLiteral("          Exit"));
    // Only the rows of the first tab, the adjustments and the prior support run out in periods.
    EXPECT_EQ(c.Label18.Caption(), QStringLiteral("Other Federal Tax Credits Taken on Form 1040"));
    EXPECT_TRUE(c.Label5.Caption().endsWith(QStringLiteral("....")));

    // The Other party's window writes its own case-window boxes.
    const int claimItemizes = FormInstance<Form1>().ClaimItemizedCheck.Value();
    SelectTab(o.SSTab1, 2);
    Click(o.PayerItemizedDeduction);
    EXPECT_EQ(FormInstance<Form1>().PayerItemizedCheck.Value(), 1);
    EXPECT_TRUE(FormInstance<Form1>().PayerItemizedCheck.Visible());
    EXPECT_EQ(FormInstance<Form1>().ClaimItemizedCheck.Value(), claimItemizes);
}

TEST_F(IncomeWindowTest, PublicKeyHandlerStoresOnlyWhileHidden)
{
    Form13& o = FormInstance<Form13>();
    o.PayerEarned.SetText(QStringLiteral("$2,500"));
    o.PayerEarned_KeyUp(0, 0);
    EXPECT_EQ(TheModel().PayerIncome.EarnedAmt, 2500.0f);
    EXPECT_EQ(o.PayerEarned.Text(), QStringLiteral("$2,500"));
    EXPECT_EQ(o.PayerTotal.Text(), QString());  // no totals
    o.PayerPriorChildSupport.SetText(QStringLiteral("400"));
    o.PayerPriorChildSupport_KeyUp();
    EXPECT_EQ(TheModel().PayerIncome.PriorChildSupportAmt, 400.0f);
}

TEST_F(IncomeWindowTest, RendersOffscreen)
{
    Form12& w = Shown<Form12>();
    ReplaceText(w.ClaimEarned, QStringLiteral("4500"));
    w.AddIncomeVars();
    w.Show();
    const QImage image = Capture(w);
    EXPECT_FALSE(image.isNull());
    // MDCALC_RENDER_DIR keeps the pictures for a look by eye.
    const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR");
    if (!dir.isEmpty())
        image.save(dir + QStringLiteral("/form12.png"));
    SelectTab(w.SSTab1, 2);
    Click(w.ClaimItemizedDeduction);
    Click(w.ClaimEICCheck);
    EXPECT_FALSE(Capture(w).isNull());
    if (!dir.isEmpty())
        Capture(w).save(dir + QStringLiteral("/form12_tab2.png"));
    SelectTab(w.SSTab1, 1);
    if (!dir.isEmpty())
        Capture(w).save(dir + QStringLiteral("/form12_tab1.png"));
    w.Hide();
}

} // namespace
