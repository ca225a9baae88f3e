// The results window's own behaviour: its opening for a run, the tier view, the extrapolation
// choice kept in step on the three windows with a rerun, the tax credits, the report preview,
// the screen image, printer set-up, return, quit and the typed double quote.
#include "ResultsTestSupport.h"

#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormFin.h"
#include "caseentry/Form1.h"
#include "engineui/Form10.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "runtime/NumberFormat.h"
#include "shell/DesignStyles.h"
#include "shell/Form14.h"
#include "shell/Form6.h"
#include "shell/FormVS.h"
#include "shell/ScaleTheme.h"
#include "shell/ScreenImage.h"
#include "shell/Startup.h"

#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

// The worksheet's two windows, standing in by name: the worksheet keeps the same three
// extrapolation items.
class StandInForm9 : public Form {
public:
    StandInForm9() : Form(QStringLiteral("Form9")) { dont.SetChecked(true); }
    Menu ExtrapDef{this, "ExtrapDef", "Extrapolation"};
    Menu dont{&ExtrapDef, "dont", "Don't Extrapolate Child Support For Combined Gross > $30,000 "};
    Menu Curve{&ExtrapDef, "Curve", "Curve"};
    Menu Linear{&ExtrapDef, "Linear", "Linear"};
};
class StandInMDIForm1 : public Form {
public:
    StandInMDIForm1() : Form(QStringLiteral("MDIForm1")) {}
};

struct Marks {
    bool dont, curve, linear;
    bool operator==(const Marks&) const = default;
};
Marks MarksOf(Menu& dont, Menu& curve, Menu& linear)
{
    return {dont.Checked(), curve.Checked(), linear.Checked()};
}

class Form5Test : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        SetEndProgramHandler([this] { ++ends_; });
    }
    void TearDown() override
    {
        SetEndProgramHandler({});
        ResetProgramEndRequest();
        ClearScreenImageCallers();
        ResultsTest::TearDown();
    }

    // The case window's child support command as far as this window goes: opened, then run.
    Form5& OpenWithRun(const std::string& custody = "Cust", float claimYr = 24000, float payerYr = 36000)
    {
        Shown<Form1>();
        SetCase(custody, 1, claimYr, payerYr);
        Form5& f = OpenForm5ForRun();
        CalculateCS();
        return f;
    }

    int ends_ = 0;
};

TEST_F(Form5Test, OpeningShowsItOverTheHiddenCaseAndWorksheetWindows)
{
    SaveSetting("Kestrum_2024_Md", "UserPrefs", "Formula", "Proposed");
    Form1& f1 = Shown<Form1>();
    f1.ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
    for (Menu* item : {&f1.dont, &f1.Curve, &f1.Linear})
        item->SetChecked(item == &f1.Linear);
    StandInForm9& f9 = Shown<StandInForm9>();
    StandInMDIForm1& mdi = Shown<StandInMDIForm1>();

    Form5& f = OpenForm5ForRun();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.WindowState(), Form::Maximized);
    EXPECT_FALSE(f1.Visible());
    EXPECT_FALSE(f9.Visible());
    EXPECT_FALSE(mdi.Visible());
    EXPECT_EQ(f.Caption(), "Child Support");
    EXPECT_EQ(f.Frame10.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_EQ(f.ClaimantName.Text(), " Smith v. Smith");
    EXPECT_EQ(MarksOf(f.dont, f.Curve, f.Linear), (Marks{false, false, true}));
    EXPECT_EQ(MarksOf(f9.dont, f9.Curve, f9.Linear), (Marks{false, false, true}));
    EXPECT_FALSE(f.Picture8.Visible());
}

TEST_F(Form5Test, OpeningWithoutTheTablesSettingKeepsTheDesignCaption)
{
    Shown<Form1>();
    Form5& f = OpenForm5ForRun();
    EXPECT_EQ(f.Frame10.Caption(), "Child Support Transfer");
    EXPECT_EQ(f.ClaimantName.Text(), " ") << "an empty case name gives one blank";
}

TEST_F(Form5Test, TierViewShowsTheNetExpenseObligationOfTheMomentItOpens)
{
    struct Case {
        const char* palette;
        float netExpense;
        const char* tierCaption;
        OleColor captionBack;  // the caption colour when the view is hidden again
    };
    const Case cases[] = {
        {"PN", 0.0f, " Tier - Without Net Expense Obligation of $0", OwnTitleBlue},
        {"MS", 1234.6f, " Tier - Without Net Expense Obligation of $1,235", OwnTitleBlue},
        {"Sys", -80.0f, " Tier - Without Net Expense Obligation of -$80", design::GroupCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.palette);
        SaveSetting("Pellanor2024", "UserPrefs", "ScreenDefault", c.palette);
        Form5& f = OpenWithRun();
        TheModel().CSResult.PayerNetExpenseMo = c.netExpense;
        ht::Click(f.ButtonPlus2);
        EXPECT_TRUE(f.Picture8.Visible());
        EXPECT_EQ(f.Frame5.Caption(), c.tierCaption);
        EXPECT_EQ(f.Frame5.ForeColor(), design::Red);
        // A rerun redraws the tiers but leaves the view and its caption as they are.
        CalculateCS();
        EXPECT_TRUE(f.Picture8.Visible());
        EXPECT_EQ(f.Frame5.Caption(), c.tierCaption);
        ht::Click(f.ButtonPlus2);
        EXPECT_FALSE(f.Picture8.Visible());
        EXPECT_EQ(f.Frame5.Caption(), " Monthly Child Support Calculation");
        EXPECT_EQ(f.Frame5.ForeColor(), c.captionBack);
        f.Unload();
    }
}

TEST_F(Form5Test, ExtrapolationChoiceMarksAllThreeWindowsAndRerunsTheCase)
{
    StandInForm9& f9 = FormInstance<StandInForm9>();
    // Above the schedule: the choice changes the transfer.
    Form5& f = OpenWithRun("Cust", 120000, 420000);
    Form1& f1 = FormInstance<Form1>();
    const float limited = TheModel().CSResult.CSTransferMo;
    EXPECT_EQ(Lines(f.Picture3)[1],
              " Combined Gross Income Is Greater Than $30,000.  Basic Support Is Limited By The Schedule Table.");

    ht::ChooseMenu(f.Curve);
    EXPECT_EQ(TheModel().ExtrapolateFlag, 1);
    for (auto* marks : {&f1.dont, &f.dont, &f9.dont})
        EXPECT_FALSE(marks->Checked());
    EXPECT_EQ(MarksOf(f.dont, f.Curve, f.Linear), (Marks{false, true, false}));
    EXPECT_EQ(MarksOf(f1.dont, f1.Curve, f1.Linear), (Marks{false, true, false}));
    EXPECT_EQ(MarksOf(f9.dont, f9.Curve, f9.Linear), (Marks{false, true, false}));
    EXPECT_GT(TheModel().CSResult.CSTransferMo, limited) << "rerun on the extended schedule";
    EXPECT_EQ(Lines(f.Picture3)[1], " Combined Gross Income Is Greater Than $30,000.  Basic Support Parabolically "
                                    "Extrapolated Beyond The Schedule Table.");
    EXPECT_EQ(f1.ChildSupport.Text().toStdString(),
              runtime::Format(TheModel().CSResult.CSTransferMo, "$###,##0"));

    ht::ChooseMenu(f.Linear);
    EXPECT_EQ(MarksOf(f9.dont, f9.Curve, f9.Linear), (Marks{false, false, true}));
    EXPECT_EQ(Lines(f.Picture3)[1], " Combined Gross Income Is Greater Than $30,000.  Basic Support Linearly "
                                    "Extrapolated Beyond The Schedule Table.");

    ht::ChooseMenu(f.dont);
    EXPECT_EQ(TheModel().ExtrapolateFlag, 0);
    EXPECT_EQ(MarksOf(f1.dont, f1.Curve, f1.Linear), (Marks{true, false, false}));
    EXPECT_EQ(TheModel().CSResult.CSTransferMo, limited);

    // Choosing the marked item runs the case again all the same.
    int runs = 0;
    TheEngineWindowHooks().DrawCSResults = [&] { ++runs; };
    ht::ChooseMenu(f.dont);
    EXPECT_EQ(runs, 1);
}

TEST_F(Form5Test, AWindowBuiltByARunElsewhereFollowsTheCaseWindowsChoice)
{
    Form1& f1 = FormInstance<Form1>();
    for (Menu* item : {&f1.dont, &f1.Curve, &f1.Linear})
        item->SetChecked(item == &f1.Curve);
    SetCase("Cust", 1, 120000, 420000);
    TheModel().AlimonyRunFlag = 1;
    CalculateCS();
    Form5& f = Results();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(MarksOf(f.dont, f.Curve, f.Linear), (Marks{false, true, false}));
    EXPECT_EQ(Lines(f.Picture3)[1], " Combined Gross Income Is Greater Than $30,000.  Basic Support Parabolically "
                                    "Extrapolated Beyond The Schedule Table.");
}

TEST_F(Form5Test, CreditButtonsListEachPartyInOneTaxCreditWindow)
{
    Form5& f = OpenWithRun();
    TheModel().PayerTax.ChildTaxCreditYr = 2000.0f;
    ht::Click(f.ClaimCreditButton);
    ASSERT_TRUE(IsInstanceLoaded<Form10>());
    EXPECT_EQ(FormInstance<Form10>().ListedLines()[0], "Claimant - Parent 1's Tax Credits");
    ht::Click(f.OtherCreditButton);
    EXPECT_EQ(FormInstance<Form10>().ListedLines()[0], "Other Parent - Parent 2's Tax Credits");
    EXPECT_EQ(FormInstance<Form10>().ListedLines()[2], " Child Tax Credit = $2,000");
    EXPECT_TRUE(f.Visible()) << "the credits open beside the results";
}

TEST_F(Form5Test, ReportOpensInThePreviewAndLeavingItShowsTheResultsAgain)
{
    Form5& f = OpenWithRun();
    ht::ChooseMenu(f.PreviewCS);
    ASSERT_TRUE(IsInstanceLoaded<FormVS>());
    FormVS& vs = FormInstance<FormVS>();
    EXPECT_EQ(TheModel().PreviewCaller, "Form5");
    EXPECT_TRUE(vs.Visible());
    EXPECT_TRUE(f.Visible()) << "the results stay beneath the preview";
    EXPECT_TRUE(vs.VS.IsDocEnded());
    EXPECT_EQ(vs.VS.PageCount(), 1);
    EXPECT_EQ(vs.VS.MarginLeft(), 700);
    EXPECT_EQ(vs.VS.MarginRight(), 360);
    EXPECT_TRUE(vs.VS.PageText(1).contains("Child Support Is $554 Per Month."));
    f.Hide();
    ht::ChooseMenu(vs.Exit);
    EXPECT_FALSE(IsInstanceLoaded<FormVS>());
    EXPECT_TRUE(f.Visible());
}

TEST_F(Form5Test, ScreenImageHidesTheButtonsAndGivesThemBackWhenTheImageWindowCloses)
{
    SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1");
    TheModel().PaletteBackColor = OwnBackGrey;
    Form5& f = OpenWithRun();
    Frame* frames[] = {&f.Frame1, &f.Frame2, &f.Frame5, &f.Frame6, &f.Frame7, &f.Frame9, &f.Frame10};
    CommandButton* buttons[] = {&f.ReturnToDataCommand, &f.ButtonPlus2, &f.ClaimCreditButton, &f.OtherCreditButton};

    ht::ChooseMenu(f.PrintScreenImage);
    ASSERT_TRUE(IsInstanceLoaded<Form6>());
    EXPECT_TRUE(FormInstance<Form6>().Visible());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(TheModel().PrintScreenCaller, 5);
    for (CommandButton* b : buttons)
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
    EXPECT_TRUE(f.TradeMark.Visible());
    for (Frame* fr : frames)
        EXPECT_EQ(fr->BackColor(), design::White) << fr->Name().toStdString();
    EXPECT_FALSE(FormInstance<Form6>().Picture3.Picture().isNull());

    ht::Click(FormInstance<Form6>().Command4);
    EXPECT_TRUE(f.Visible());
    for (CommandButton* b : buttons)
        EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
    EXPECT_FALSE(f.TradeMark.Visible());
    for (Frame* fr : frames)
        EXPECT_EQ(fr->BackColor(), OwnBackGrey) << fr->Name().toStdString();
}

TEST_F(Form5Test, PrinterSetupCancelledLeavesTheDialogAsItWas)
{
    Form5& f = OpenWithRun();
    ht::AnswerNextPrinterSetupDialog(false);
    ht::ChooseMenu(f.PrinterSetup);
    EXPECT_EQ(f.CommonDialog1.Flags, 0);
    EXPECT_EQ(ht::ShownOfKind("PrinterSetup").size(), 1u);
}

TEST_F(Form5Test, ReturnAndCloseShowTheCaseWindowAndTheNextOpeningStartsAfresh)
{
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "return button");
        Form5& f = OpenWithRun();
        TheModel().IncomeChangeState = 1;
        ht::Click(f.ButtonPlus2);
        if (byCloseBox)
            ht::CloseByUser(f);
        else
            ht::Click(f.ReturnToDataCommand);
        EXPECT_FALSE(IsInstanceLoaded<Form5>());
        EXPECT_TRUE(FormInstance<Form1>().Visible());
        EXPECT_EQ(TheModel().IncomeChangeState, 0);
        FlushUnloadedForms();
        Form5& again = OpenForm5ForRun();
        EXPECT_FALSE(again.Picture8.Visible());
        EXPECT_EQ(again.Frame5.Caption(), "Monthly Child Support Calculation");
        again.Unload();
    }
}

TEST_F(Form5Test, QuitAsksFirstAndEndsOnYes)
{
    Form5& f = OpenWithRun();
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command2"));  // No
    ht::ChooseMenu(f.QuitProgram);
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(TheModel().QuitFlag, 0);
    const ht::ShownEntry asked = ht::ShownOfKind("Box").back();
    EXPECT_EQ(asked.title, "Exit");
    EXPECT_EQ(asked.text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
    EXPECT_EQ(asked.buttons, "Yes/No");

    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));  // Yes
    ht::ChooseMenu(f.QuitProgram);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(TheModel().QuitFlag, 1);
    EXPECT_FALSE(IsInstanceLoaded<Form5>());
    Form1* f1 = LoadedInstance<Form1>();
    EXPECT_TRUE(f1 == nullptr || !f1->Visible()) << "the case window is not shown again while the program ends";
}

TEST_F(Form5Test, ATypedDoubleQuoteBecomesAnApostrophe)
{
    Form5& f = OpenWithRun();
    ht::TypeInto(f.ClaimantName, QStringLiteral("A\"B"));
    EXPECT_EQ(f.ClaimantName.Text(), " A'B");
}

TEST_F(Form5Test, PreparerDefaultsOpenFilledFromTheSettings)
{
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Preparer");
    SaveSetting("Kestrum_Md", "UserPrefs", "ShadedCheck", "No");
    Form5& f = OpenWithRun();
    ht::ChooseMenu(f.ChangeName);
    ASSERT_TRUE(IsInstanceLoaded<Form14>());
    Form14& p = FormInstance<Form14>();
    EXPECT_TRUE(p.Visible());
    EXPECT_TRUE(f.Visible()) << "the results stay beneath it";
    EXPECT_EQ(p.PreparerName.Text(), "Pat Preparer");
    EXPECT_EQ(p.PreparerOffice.Text(), "");
    EXPECT_EQ(p.PrintNameCheck.Value(), 1) << "an empty setting counts as on";
    EXPECT_EQ(p.PrintShadedCheck.Value(), 0);
}

// The overnight estimator and the dependency and overnights calculator open beside the results,
// which stay on screen showing the case as they did; the calculator's comparison leaves them so.
TEST_F(Form5Test, OvernightToolsOpenBesideTheResults)
{
    Form5& f = OpenWithRun("Cust", 24000, 36000);
    const CaseModel before = TheModel();
    const QStringList support = Lines(f.Picture1);

    ht::ChooseMenu(f.ONE);
    ASSERT_TRUE(IsInstanceLoaded<FormOnight>());
    EXPECT_TRUE(FormInstance<FormOnight>().Visible());
    EXPECT_TRUE(f.Visible());

    ht::ChooseMenu(f.FlipCalc);
    ASSERT_TRUE(IsInstanceLoaded<FormDepends>());
    FormDepends& d = FormInstance<FormDepends>();
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(d.Frame1.Caption(), "Initial Dependencies");
    ht::ReplaceText(d.ClaimDependents, "3");
    ht::Click(d.Calculate);
    EXPECT_EQ(d.PanelLines(d.Picture4), std::vector<std::string>{" Child Support = $554 ($6648/Yr)"});
    EXPECT_TRUE(TheModel() == before);
    EXPECT_EQ(Lines(f.Picture1), support);
    EXPECT_TRUE(f.RunCSBonus.Enabled());
    EXPECT_EQ(f.CSBonus.Caption(), " Bonus Calculator");
}

// Each side calculator hides the results window while it is up and gives it back, with
// everything it showed, when the user leaves it.
TEST_F(Form5Test, SideCalculatorsReturnToTheResults)
{
    struct Case {
        const char* name;
        std::function<Menu&(Form5&)> item;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"FormFin", [](Form5& f) -> Menu& { return f.FinCalc; },
         [] { ht::Click(FormInstance<FormFin>().cmdReturn); }},
        {"Form7", [](Form5& f) -> Menu& { return f.DefinedBenefitCalculator; },
         [] { ht::Click(FormInstance<Form7>().Return); }},
        {"Form72t", [](Form5& f) -> Menu& { return f.t72; },
         [] { ht::Click(FormInstance<Form72t>().Return); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form5& f = OpenWithRun();
        const QStringList shown = Lines(f.Picture3);
        ht::ChooseMenu(c.item(f));
        EXPECT_EQ(TheModel().FinCalcCaller, 5);
        Form* calculator = FindForm(QString::fromLatin1(c.name));
        ASSERT_NE(calculator, nullptr);
        EXPECT_TRUE(calculator->Visible());
        EXPECT_FALSE(f.Visible());
        EXPECT_FALSE(FormInstance<Form1>().Visible());
        c.leave();
        EXPECT_FALSE(IsFormLoaded(QString::fromLatin1(c.name)));
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(Lines(f.Picture3), shown);
        f.Unload();
        FlushUnloadedForms();
    }
}

} // namespace
