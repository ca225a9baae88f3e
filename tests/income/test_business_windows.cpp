// The business-income windows Form26 / Form27 driven as a user would: typing, Enter, leaving
// boxes, period menus, opening and closing, the help window, and the deduction computed from
// what the boxes hold.
#include <gtest/gtest.h>

#include <QImage>

#include "model/TheModel.h"
#include "income/BusinessWindows.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "income/FormBus.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "shell/SetUpDisplay.h"
#include "WindowTest.h"

using namespace platform;
using namespace platform::testing;

namespace {

class BusinessWindowTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        TheModel().ClaimBusiness = {};
        TheModel().PayerBusiness = {};
        TheModel().ClaimIncome = {};
        TheModel().PayerIncome = {};
        TheModel().ClaimFilingStatus = "Single";
        TheModel().PayerFilingStatus = "Single";
    }
    void TearDown() override
    {
        WindowTest::TearDown();
    }

    // Leaves whatever box has the focus by focusing a box of another frame.
    static void Leave(BusinessWindow& w) { w.REIT[0].SetFocus(); }
    static void PressEnter(TextBox& box) { PressKey(box, keys::Return); }
    // The window on screen, where the user types into it.
};

TEST_F(BusinessWindowTest, TypingStoresKeyByKeyAndLeavingRewritesAndTotals)
{
    CaseModel& m = TheModel();
    Form26& w = Shown<Form26>();
    TextBox& box = w.AWages[0];
    ReplaceText(box, QString());  // the window opens with "$ .00" in every box

    // "$1,250" one key at a time: nothing after the dollar sign, then the number so far; a
    // thousands group begun ("$1,25") is no number yet.
    const struct {
        QChar key;
        float stored;
    } steps[] = {{'$', 0.0f}, {'1', 1.0f}, {',', 1.0f}, {'2', 1.0f}, {'5', 1.0f}, {'0', 1250.0f}};
    for (const auto& s : steps) {
        TypeInto(box, QString(s.key));
        EXPECT_EQ(m.ClaimBusiness[0].AWages, s.stored) << "after " << QString(s.key).toStdString();
    }
    EXPECT_EQ(box.Text(), "$1,250");

    // Enter stores nothing new, moves to BWages of the same column and leaves the box
    // formatted; the totals and the party's business income include the amount.
    PressKey(box, keys::Return);
    EXPECT_EQ(w.ActiveControl(), &w.BWages[0]);
    EXPECT_EQ(box.Text(), "$ 1,250.00");
    EXPECT_EQ(w.TotalWages[0].Text(), "$ 1,250.00");
    EXPECT_EQ(m.ClaimIncome.SelfAmt, 1250.0f);

    ReplaceText(w.CPass[0], "2000");
    ReplaceText(w.REIT[0], "500");
    ReplaceText(w.CWages[0], "3000");
    ReplaceText(w.ANot[0], "100");
    ReplaceText(w.AW2[0], "90000");  // limit figures add to no total
    ReplaceText(w.ACap[0], "80000");
    Leave(w);
    EXPECT_EQ(w.TotalWages[0].Text(), "$ 4,350.00");
    EXPECT_EQ(w.TotalPass[0].Text(), "$ 2,500.00");
    EXPECT_EQ(m.ClaimBusiness[0].TotalSCorpWages, 3000.0f);
    EXPECT_EQ(m.ClaimBusiness[0].GrandTotal, 6850.0f);
    EXPECT_EQ(m.ClaimIncome.SelfAmt, 6850.0f);
    EXPECT_EQ(m.PayerIncome.SelfAmt, 0.0f);
    EXPECT_EQ(m.PayerBusiness[0].AWages, 0.0f);  // the twin's record is untouched
}

// Over "$ 7.00": a character that would leave the box no amount is refused as it is typed, with a
// beep; a box left holding the start of an amount goes back to what it held, with a beep; an
// empty box counts 0.
TEST_F(BusinessWindowTest, TextsThatAreNotAmountsAreRefusedAndLeavingSettlesThem)
{
    Form26& w = Shown<Form26>();
    ChooseMenu(w.Yearly);  // amounts typed are yearly: the limit's last amount is 1e29
    const struct {
        const char* typed;
        const char* kept;   // the box once typed
        float whileTyping;  // the stored value after the last key (7 = unchanged)
        int beeps;
        std::string shown;  // the box once left
        float settled;
    } cases[] = {
        {"12%", "12", 12.0f, 1, "$ 12.00", 12.0f},
        {"-800", "-800", -800.0f, 0, "-$ 800.00", -800.0f},
        {"-", "-", 7.0f, 1, "$ 7.00", 7.0f},  // the beep of leaving it
        {"1,5", "1,5", 1.0f, 1, "$ 7.00", 7.0f},
        {"abc", "$ 7.00", 7.0f, 3, "$ 7.00", 7.0f},
        {"1e5", "15", 15.0f, 1, "$ 15.00", 15.0f},
        {"", "", 0.0f, 0, "", 0.0f},
        // the digits that would carry it past 1e30 refused as typed, as a letter is
        {"1000000000000000000000000000000000000000", "100000000000000000000000000000", 1.0e29f, 10,
         BusinessAmountText(1.0e29f).toStdString(), 1.0e29f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TheModel().ClaimBusiness[0].DPass = 7.0f;
        w.DPass[0].SetText("$ 7.00");
        const int beeps = BeepCount();
        ReplaceText(w.DPass[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(w.DPass[0].Text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(TheModel().ClaimBusiness[0].DPass, c.whileTyping);
        Leave(w);
        EXPECT_EQ(BeepCount(), beeps + c.beeps);
        EXPECT_EQ(w.DPass[0].Text(), QString::fromStdString(c.shown));
        EXPECT_EQ(TheModel().ClaimBusiness[0].DPass, c.settled);
    }
}

TEST_F(BusinessWindowTest, EnterRunsThroughFourRingsWithinTheColumn)
{
    Form26& w = Shown<Form26>();
    const struct {
        ControlArray<TextBox>& from;
        ControlArray<TextBox>& to;
    } rings[] = {
        {w.AWages, w.BWages}, {w.DWages, w.CPass}, {w.DPass, w.AWages}, {w.REIT, w.AWages},
        {w.BNot, w.ANot},     {w.DW2, w.AW2},      {w.DCap, w.ACap},    {w.CW2, w.DW2},
    };
    for (const auto& r : rings) {
        for (int column = 0; column < 2; ++column) {
            TextBox& box = r.from[column];
            box.SetText(QString());
            PressEnter(box);
            EXPECT_EQ(w.ActiveControl(), &r.to[column]) << r.from.Name().toStdString() << column;
            EXPECT_EQ(box.Text(), QString()) << "Enter typed a character";
        }
    }
    // Entering a box by Enter puts the caret after its first character.
    TheModel().ClaimBusiness[0].AWages = 5.0f;  // leaving DPass rewrites the column from the record
    w.AWages[0].SetText(QStringLiteral("$ 5.00"));
    PressEnter(w.DPass[0]);
    EXPECT_EQ(w.AWages[0].Text(), QStringLiteral("$ 5.00"));
    EXPECT_EQ(w.AWages[0].SelStart(), 1);
    EXPECT_EQ(w.AWages[0].SelLength(), 0);
}

TEST_F(BusinessWindowTest, OpeningShowsMonthlyAndClosingHandsTheYearlyTotalToTheIncomeWindow)
{
    Form12& income = FormInstance<Form12>();
    // As the case file fills the boxes of a yearly window.
    Form26& loaded = FormInstance<Form26>();
    loaded.AWages[0].SetText("100000");    // drifts through monthly: 8,333.333984375 and back
    loaded.CPass[1].SetText("$60,000");    // comes back exactly; the hidden column converts too
    loaded.BWages[1].SetText("1200");
    loaded.AssignBusinessVars(0);
    loaded.AssignBusinessVars(1);

    for (const bool byExit : {false, true}) {
        AnswerNextModal("Form26", [byExit](Form& f) {
            auto& w = static_cast<Form26&>(f);
            EXPECT_EQ(w.PTimeLabel.Caption(), "MONTHLY");
            EXPECT_TRUE(w.Monthly.Checked());
            EXPECT_FALSE(w.Yearly.Checked());
            EXPECT_FALSE(w.Frame2.Visible());
            EXPECT_FALSE(w.TotalWages[1].Visible());
            EXPECT_FALSE(w.Label16.Visible());
            EXPECT_TRUE(w.TotalWages[0].Visible());
            EXPECT_EQ(w.TotalWages[1].Text(), "$ 100.00");  // 1,200 a year
            EXPECT_EQ(TheModel().ClaimBusiness[0].AWages, 8333.333984375f);
            EXPECT_EQ(w.AWages[0].Text(), "$ 8,333.33");
            EXPECT_EQ(w.BWages[0].Text(), "$ .00");  // every box written, 0 included
            if (byExit)
                ChooseMenu(w.ExitOut);
            else
                CloseByUser(w);
        });
        ShowBusinessWindow(IncomeParty::Claim);

        Form26& w = FormInstance<Form26>();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_FALSE(w.Visible());
        EXPECT_EQ(w.PTimeLabel.Caption(), "YEARLY");
        EXPECT_TRUE(w.Yearly.Checked());
        EXPECT_EQ(TheModel().ClaimBusiness[0].AWages, 100000.0078125f);
        EXPECT_EQ(TheModel().ClaimBusiness[1].CPass, 60000.0f);
        EXPECT_EQ(TheModel().ClaimBusiness[1].BWages, 1200.0f);
        EXPECT_EQ(TheModel().ClaimIncome.SelfAmt, 100000.0078125f);
        EXPECT_EQ(income.ClaimSelf.Text(), "$100,000.01");
        EXPECT_EQ(w.AWages[0].Text(), "$ 100,000.01");
    }
}

TEST_F(BusinessWindowTest, PeriodMenusConvertEveryValueOfBothColumns)
{
    Form27& w = Shown<Form27>();
    ChooseMenu(w.Yearly);  // as closing leaves it
    ReplaceText(w.AWages[0], "52");
    w.AWages[1].SetText(QStringLiteral("104"));
    w.AssignBusinessVars(1);
    Leave(w);
    const float claimBefore = TheModel().ClaimBusiness[0].AWages;

    ChooseMenu(w.Weekly);  // yearly to weekly: 7/365 in single precision
    EXPECT_EQ(TheModel().PayerBusiness[0].AWages, 52.0f * 0.019178081f);
    EXPECT_EQ(w.PTimeLabel.Caption(), "WEEKLY");
    ChooseMenu(w.SemiWeekly);  // doubles exactly
    EXPECT_EQ(TheModel().PayerBusiness[0].AWages, 2.0f * (52.0f * 0.019178081f));
    EXPECT_EQ(TheModel().PayerBusiness[1].AWages, 2.0f * (104.0f * 0.019178081f));
    EXPECT_EQ(w.TotalWages[0].Text(), "$ 1.99");
    ChooseMenu(w.SemiWeekly);  // already checked: factor 1, nothing moves
    EXPECT_EQ(TheModel().BusinessPeriodFactor, 1.0f);
    EXPECT_TRUE(w.SemiWeekly.Checked());
    EXPECT_FALSE(w.Weekly.Checked());

    // The help brings the window back to monthly through yearly, as any reactivation does.
    w.Show();
    AnswerNextModal("FormBus", [](Form& f) { f.Unload(); });
    ChooseMenu(w.Bus);
    EXPECT_TRUE(w.Monthly.Checked());
    EXPECT_FALSE(w.SemiWeekly.Checked());
    EXPECT_EQ(w.PTimeLabel.Caption(), "MONTHLY");
    EXPECT_EQ(LastShown().title, "About The Business Deduction Dialog");
    EXPECT_FALSE(IsInstanceLoaded<FormBus>());
    const float yearly = static_cast<float>(static_cast<double>(2.0f * (52.0f * 0.019178081f)) * 26.071428f);
    EXPECT_EQ(TheModel().PayerBusiness[0].AWages, static_cast<float>(static_cast<double>(yearly) * 0.083333336f));
    EXPECT_EQ(TheModel().ClaimBusiness[0].AWages, claimBefore);  // the Claimant's window is untouched
    w.Hide();
}

TEST_F(BusinessWindowTest, DeductionFromTheBoxes)
{
    // Single, under 65, standard deduction 14,600. Half-way through the phase-in range:
    // TI 216,950 needs an AGI of 231,550.
    Form26& claim = Shown<Form26>();
    ChooseMenu(claim.Yearly);
    ReplaceText(claim.AWages[0], "100000");
    ReplaceText(claim.AW2[0], "20000");
    Leave(claim);
    EXPECT_EQ(GetBusinessDeductionFor(IncomeParty::Claim, 231550.0f), 15000.0f);
    Click(claim.ATrade[0]);  // a service trade
    EXPECT_EQ(GetBusinessDeductionFor(IncomeParty::Claim, 231550.0f), 7500.0f);
    EXPECT_EQ(TheModel().ClaimIncome.BusinessDeduction, 7500.0f);

    // The Other party: an S corporation whose owner's wages count as its W-2 wages, and a loss.
    Form27& payer = Shown<Form27>();
    ChooseMenu(payer.Yearly);
    ReplaceText(payer.CPass[0], "100000");
    ReplaceText(payer.CWages[0], "10000");
    ReplaceText(payer.CCap[0], "400000");  // limit max(5,000, 2,500 + 10,000) = 12,500
    Leave(payer);
    EXPECT_EQ(GetBusinessDeductionFor(IncomeParty::Payer, 231550.0f), 16250.0f);
    Click(payer.CTrade[0]);
    EXPECT_EQ(GetBusinessDeductionFor(IncomeParty::Payer, 231550.0f), 8125.0f);
    EXPECT_EQ(TheModel().ClaimIncome.BusinessDeduction, 7500.0f);  // the Claimant's figure is its own

    // Below the threshold: A 10,000 against B's loss of 30,000 leaves nothing.
    ReplaceText(payer.AWages[0], "10000");
    ReplaceText(payer.BWages[0], "-130000");
    Leave(payer);
    EXPECT_EQ(GetBusinessDeductionFor(IncomeParty::Payer, 100000.0f), 0.0f);
    EXPECT_EQ(TheModel().PayerIncome.BusinessLossCarryover, -20000.0f);

    // Form26's BusDeduction serves as the one-business computation.
    float ti = 300000.0f, qbi = 100000.0f, wages = 100000.0f, property = 0.0f, out = -1.0f;
    std::string status = "Single";
    int16_t trade = 0;
    claim.BusDeduction(ti, qbi, wages, property, status, trade, out);
    EXPECT_EQ(out, 20000.0f);
}

TEST_F(BusinessWindowTest, TheTwinsDifferOnlyInTheirTextsNamesAndParty)
{
    CaseModel& m = TheModel();
    Form26& c = FormInstance<Form26>();
    Form27& o = FormInstance<Form27>();
    const struct {
        QString claimant, other;
    } texts[] = {
        {c.Caption(), o.Caption()},
        {c.Label1.Caption(), o.Label1.Caption()},
        {c.Label2.Caption(), o.Label2.Caption()},
        {c.Frame4.Caption(), o.Frame4.Caption()},
        {c.Label3.Caption(), o.Label3.Caption()},
        {c.Label4.Caption(), o.Label4.Caption()},
        {c.Label33.Caption(), o.Label33.Caption()},
        {c.ExitOut.Caption(), o.ExitOut.Caption()},
        {c.HelpBus.Caption(), o.Bus.Caption()},
    };
    const struct {
        const char* claimant;
        const char* other;
    } expected[] = {
        {"Claimant's Business Income", "Other Party's Business Income"},
        {"Income and Wages from Business Entities in which Claimant Has Ownership (May Qualify for 20% Tax "
         "Deduction)",
         "Income and Wages from Business Entities in which Other Party Has Ownership (May Qualify for 20% Tax "
         "Deduction)"},
        {"Check if Business is in a Service Trade (health, law, consulting, athletics, financial, accounting, "
         "brokerage, trading) Subject to Deduction Phase-out",
         "Check if Business is in a Service Trade (health, law, consulting, athletics, accounting, financial, "
         "brokerage, trading) Subject to Deduction Phase-out"},
        {"Sole Proprietorship, LLC, or Partnership Where Net Business Income Is Subject to SE Taxes Payable by the "
         "Individual",
         "Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as Earned Wages Subject to SE taxes "
         "Payable by the Individual"},
        {"Claimant's Business Income", "Other's Business Income"},
        {"Claimant's Allocable Share Of", "Other's Allocable Share Of"},
        {"Claimant", "Other Party"},
        {"           Exit", "     Exit"},
        {"           Help With Business Deduction", "     Help With Business Deduction"},
    };
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(texts[i].claimant, QString::fromUtf8(expected[i].claimant)) << i;
        EXPECT_EQ(texts[i].other, QString::fromUtf8(expected[i].other)) << i;
    }
    EXPECT_EQ(c.FindControl("HelpBus"), &c.HelpBus);
    EXPECT_EQ(c.FindControl("Bus"), nullptr);
    EXPECT_EQ(o.FindControl("Bus"), &o.Bus);
    EXPECT_EQ(o.FindControl("HelpBus"), nullptr);
    // The shared texts are the same.
    EXPECT_EQ(c.Frame5.Caption(), o.Frame5.Caption());
    EXPECT_EQ(c.Frame6.Caption(), o.Frame6.Caption());
    EXPECT_EQ(c.Time.Caption(), "Entry Time Period");
    EXPECT_FALSE(o.Hourly.Visible());
    EXPECT_FALSE(o.Hourly.Enabled());

    // Each window writes its own party's records and reads its own party's filing status.
    o.Show();
    ChooseMenu(o.Yearly);
    ReplaceText(o.AWages[0], "50000");
    Leave(o);
    EXPECT_EQ(m.PayerBusiness[0].AWages, 50000.0f);
    EXPECT_EQ(m.PayerIncome.SelfAmt, 50000.0f);
    EXPECT_EQ(m.ClaimBusiness[0].AWages, 0.0f);
    EXPECT_EQ(m.ClaimIncome.SelfAmt, 0.0f);
    m.PayerFilingStatus = "Head";  // 21,900: TI 78,100, 20% of it caps nothing here
    GetBusinessDeductionFor(IncomeParty::Payer, 100000.0f);
    EXPECT_EQ(m.PayerIncome.BusinessDeduction, 10000.0f);
    m.PayerIncome.LTAmt = 40000.0f;  // cap 20% of (78,100 - 40,000) = 7,620
    GetBusinessDeductionFor(IncomeParty::Payer, 100000.0f);
    EXPECT_EQ(m.PayerIncome.BusinessDeduction, 7620.0f);

    // The case-file reader's road: boxes filled, then assigned and totalled, then derived.
    o.BNot[0].SetText(QStringLiteral("$ 1,000.00"));
    o.CWages[0].SetText(QStringLiteral("abc"));
    o.AssignBusinessVars(0);
    EXPECT_EQ(m.PayerBusiness[0].BNot, 1000.0f);
    o.AddBusinessVars(0);
    EXPECT_EQ(o.CWages[0].Text(), "");
    m.PayerIncome.EarnedAmt = 40000.0f;
    o.AssignNewVars();
    EXPECT_EQ(m.PayerIncome.SEIncome, 51000.0f);
    EXPECT_EQ(m.PayerIncome.FicaWages, 40000.0f);
}

TEST_F(BusinessWindowTest, HelpWindowExplainsTheDeduction)
{
    Form26& w = FormInstance<Form26>();
    w.Show();
    AnswerNextModal("FormBus", [](Form& f) {
        auto& help = static_cast<FormBus&>(f);
        EXPECT_EQ(help.Caption(), "About The Business Deduction Dialog");
        EXPECT_TRUE(help.RichTextBox1.Text().startsWith("About The Data Fields In The Business Deduction Dialog:"));
        EXPECT_FLOAT_EQ(help.RichTextBox1.FontSize(), static_cast<float>(10.0 * TheModel().DisplayScaleMin));
        EXPECT_EQ(help.RichTextBox1.SelStart(), 0);
        f.Unload();
    });
    w.HelpBus_Click();
    w.Hide();

    // The topics in their order.
    const QString& text = FormBus::HelpText();
    qsizetype at = 0;
    for (const char* topic : {"PURPOSE", "BUSINESSES A AND B", "BUSINESSES C AND D", "SERVICE TRADE",
                              "EMPLOYEE W-2 WAGES", "191,950", "383,900", "THE DEDUCTION", "20 percent",
                              "long-term capital gains", "Wage and asset limit", "$50,000", "$100,000",
                              "Ordinary business", "Service trade:"}) {
        const qsizetype next = text.indexOf(QString::fromLatin1(topic), at);
        EXPECT_GE(next, at) << topic;
        at = next < 0 ? at : next;
    }
}

TEST_F(BusinessWindowTest, StartUpLoadsAndScalesBothWindowsWithoutShowingThem)
{
    SetUpDisplay();
    for (Form* w : {static_cast<Form*>(LoadedInstance<Form26>()), static_cast<Form*>(LoadedInstance<Form27>())}) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->Visible());
    }
    EXPECT_TRUE(FormInstance<Form27>().Yearly.Checked());
}

TEST_F(BusinessWindowTest, RenderForm26)
{
    Form26& w = FormInstance<Form26>();
    w.AWages[0].SetText("120000");
    w.CWages[0].SetText("30000");
    w.CPass[0].SetText("24000");
    w.REIT[0].SetText("600");
    w.AW2[0].SetText("48000");
    w.AssignBusinessVars(0);
    w.HideNewSpouseColumn();
    w.Show();
    w.CTrade[0].SetValue(1);
    const QImage image = Capture(w);
    EXPECT_FALSE(image.isNull());
    if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty())
        image.save(dir + QStringLiteral("/form26.png"));
    EXPECT_EQ(w.AWages[0].Text(), "$ 10,000.00");
    w.Hide();
}

} // namespace
