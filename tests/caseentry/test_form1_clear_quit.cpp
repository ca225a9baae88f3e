// "Clear All Data", the quit question and the computation options of the case window's menus.
#include "CaseWindowTest.h"

#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "parenting/Form16.h"
#include "platform/ControlDump.h"
#include "platform/Settings.h"

#include <QStringList>

#include <array>
#include <map>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Checks three things on the case window's menus. First, the Clear All Data question and what each
// answer leaves in the case window and its companion windows. Second, the quit question, reached
// from the menu or by closing the window. Third, the extrapolation and schedule options, which
// must agree with another window that carries them. ClearAllTest fills every window through
// FilledCase and then compares Dumps snapshots or single controls. Each test sets up the answer to
// a message box before the action that raises it, then reads LastBox and BoxCount for what was
// shown.
class ClearAllTest : public CaseWindowTest {
protected:
    // A shared-custody case with something in every window the clear empties.
    static Form1& FilledCase()
    {
        // Every check after a clear is measured against these entries, so each window the clear
        // reaches gets at least one value that differs from its default.
        Form1& f = form();
        f.ClaimantName.SetText("Roe v. Roe");
        f.NumChild.SetText("3");
        f.MinChild.SetText("2");
        f.SharedOption.SetValue(true);
        f.ClaimDays.SetText("200");
        f.PercentOfTimeValue.SetText(".548");
        f.ClaimAge.SetText("40");
        f.CharOption2.SetValue(true);
        f.OptionFather.SetValue(true);
        f.ClaimHeadHouse.SetValue(true);
        f.PayerMarried.SetValue(true);
        f.ClaimDependents.SetText("2");
        f.ClaimDayCare.SetText("$300");
        f.OtherSpecial.SetText("$25");
        f.CurrentMaintTransfer.SetText("$1,000");
        // The third split-custody row's Claimant choice; the Yes test requires the clear to unset
        // it.
        f.ClaimChild[2].SetValue(true);
        AnswerOk();  // the note on alimony taxed to the payee
        f.OptionTaxedToPayee.SetValue(true);
        // Picking a county writes the model's county code: the No test expects "21R" to survive,
        // and the Yes test expects it emptied.
        ht::PickComboItem(f.ClaimLocalTaxCombo, "Cecil County");
        // Choosing Other for the payer's state goes with the typed PayerStateTax amount; after a
        // Yes the test expects that box empty and hidden.
        ht::PickComboItem(f.PayerStateTaxCombo, "Other");
        f.PayerStateTax.SetText("$4,000");

        Form12& claim = FormInstance<Form12>();
        claim.ClaimEarned.SetText("$50,000");
        claim.ClaimEarnedExempt.SetText("$1,000");
        claim.ClaimItemizedDeduction.SetValue(true);
        claim.ClaimItemizedAmount.SetText("$20,000");
        // Check boxes take 1 for checked; ClaimEICTwo is set after its check box, and the Yes test
        // expects it unset and hidden once the check box is back to 0.
        claim.ClaimEICCheck.SetValue(1);
        claim.ClaimEICTwo.SetValue(true);
        claim.ClaimantAge65.SetValue(1);
        FormInstance<Form13>().PayerPriorMaintPaid2.SetText("$600");

        Form16& f16 = FormInstance<Form16>();
        f16.ClaimDays[0].SetText("200");
        // Form16::Average picks the average column of the parenting-time window, not a child's
        // column.
        f16.PayerPerCent[Form16::Average].SetText(".452");

        Form26& business = FormInstance<Form26>();
        business.AWages[0].SetText("$10,000");
        business.REIT[1].SetText("$500");
        // Index 1 is the second column of the business window, so the clear is checked on both
        // columns.
        business.CTrade[1].SetValue(1);
        FormInstance<Form27>().DCap[0].SetText("$7");
        return f;
    }

    // Builds a snapshot of the six windows the clear reaches, keyed by window name, with each
    // window's DumpControls text as the value. Two snapshots are equal only when every dumped
    // control matches in every window.
    static std::map<QString, QStringList> Dumps()
    {
        std::map<QString, QStringList> dumps;
        for (Form* w : std::initializer_list<Form*>{&FormInstance<Form1>(), &FormInstance<Form12>(),
                                                    &FormInstance<Form13>(), &FormInstance<Form16>(),
                                                    &FormInstance<Form26>(), &FormInstance<Form27>()})
            dumps[w->Name()] = DumpControls(*w);
        return dumps;
    }
};

TEST_F(ClearAllTest, AnsweringNoLeavesEveryWindowAsItWas)
{
    Form1& f = FilledCase();
    const std::map<QString, QStringList> before = Dumps();
    // The answer is set before the click because the question is asked during it; No must change
    // nothing at all.
    AnswerNo();
    ht::Click(f.ClearAll);
    EXPECT_EQ(LastBox().title, "Clear All Data?");
    EXPECT_EQ(LastBox().text, "Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?");
    EXPECT_EQ(LastBox().buttons, "Yes/No");
    // Whole snapshots are compared rather than chosen controls, so any control the No path touched
    // would fail here.
    EXPECT_EQ(Dumps(), before);
    EXPECT_EQ(TheModel().ClaimCountyCode, "21R");
}

TEST_F(ClearAllTest, AnsweringYesEmptiesTheCase)
{
    Form1& f = FilledCase();
    AnswerYes();
    ht::Click(f.ClearAll);

    // The case window: empty boxes, sole custody laid out, Parent 1, nothing else chosen.
    for (TextBox* b : {&f.ClaimantName, &f.NumChild, &f.MinChild, &f.ClaimAge, &f.ClaimDays, &f.PercentOfTimeValue,
                       &f.ClaimDependents, &f.ClaimDayCare, &f.OtherSpecial, &f.CurrentMaintTransfer,
                       &f.ChildSupport, &f.ClaimantPossessionSplit, &f.PayerStateTax})
        EXPECT_EQ(b->Text(), "") << b->Name().toStdString();
    // After the clear, sole custody with the Claimant custodial is the chosen arrangement, which
    // is why the shared panel and its button are hidden.
    EXPECT_TRUE(f.CustodialOption.Value());
    EXPECT_FALSE(f.SharedOption.Value());
    EXPECT_FALSE(f.ShareSplitFrame.Visible());
    EXPECT_FALSE(f.SharedCalc.Visible());
    EXPECT_TRUE(f.ClaimDayCare.Visible());
    EXPECT_TRUE(f.OptionMother.Value());
    EXPECT_FALSE(f.OptionFather.Value());
    for (OptionButton* o : {&f.CharOption1, &f.CharOption2, &f.CharOption3, &f.ClaimHeadHouse, &f.ClaimSingle,
                            &f.ClaimMarried, &f.PayerHeadHouse, &f.PayerSingle, &f.PayerMarried, &f.ClaimChild[2]})
        EXPECT_FALSE(o->Value()) << o->Name().toStdString();
    // The itemized and self-employment check boxes are both unchecked (0) and hidden after the
    // clear.
    for (CheckBox* c : {&f.ClaimItemizedCheck, &f.PayerItemizedCheck, &f.ClaimSelfCheck, &f.PayerSelfCheck}) {
        EXPECT_EQ(c->Value(), 0) << c->Name().toStdString();
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    }
    EXPECT_TRUE(f.OptionTaxedToPayee.Value());  // the alimony taxability stays

    // Both parties in the Maryland layout with no county, and no county code either.
    for (ComboBox* state : {&f.ClaimStateTaxCombo, &f.PayerStateTaxCombo})
        EXPECT_EQ(state->Text(), "Maryland");
    for (ComboBox* county : {&f.ClaimLocalTaxCombo, &f.PayerLocalTaxCombo}) {
        EXPECT_EQ(county->Text(), "Select County");
        EXPECT_TRUE(county->Visible());
    }
    EXPECT_FALSE(f.PayerStateTax.Visible());
    for (Label* l : {&f.Label25, &f.Label22, &f.Label21, &f.Label26})
        EXPECT_TRUE(l->Visible()) << l->Name().toStdString();
    // Both county codes are emptied along with the "Select County" prompt, so no earlier county's
    // code remains in the model.
    EXPECT_EQ(TheModel().ClaimCountyCode, "");
    EXPECT_EQ(TheModel().PayerCountyCode, "");

    // The income windows: empty, standard deduction, no earned income credit.
    Form12& claim = FormInstance<Form12>();
    for (TextBox* b : {&claim.ClaimEarned, &claim.ClaimEarnedExempt, &claim.ClaimItemizedAmount})
        EXPECT_EQ(b->Text(), "") << b->Name().toStdString();
    EXPECT_EQ(FormInstance<Form13>().PayerPriorMaintPaid2.Text(), "");
    EXPECT_TRUE(claim.ClaimStandardDeduction.Value());
    EXPECT_FALSE(claim.ClaimItemizedDeduction.Value());
    EXPECT_EQ(claim.ClaimEICCheck.Value(), 0);
    EXPECT_FALSE(claim.ClaimEICTwo.Value());
    // ClaimEICTwo goes hidden together with the unchecked ClaimEICCheck.
    EXPECT_FALSE(claim.ClaimEICTwo.Visible());
    EXPECT_EQ(claim.ClaimantAge65.Value(), 0);

    // The parenting-time window and the business windows, both columns.
    Form16& f16 = FormInstance<Form16>();
    EXPECT_EQ(f16.ClaimDays[0].Text(), "");
    EXPECT_EQ(f16.PayerPerCent[Form16::Average].Text(), "");
    Form26& business = FormInstance<Form26>();
    EXPECT_EQ(business.AWages[0].Text(), "");
    EXPECT_EQ(business.REIT[1].Text(), "");
    EXPECT_EQ(business.CTrade[1].Value(), 0);
    EXPECT_EQ(FormInstance<Form27>().DCap[0].Text(), "");

    // One question, nothing else shown.
    EXPECT_EQ(BoxCount(), 2u);  // the payee note while filling, then the question
}

// ---- quitting -----------------------------------------------------------------------------------

class QuitTest : public CaseWindowTest {};

// All four combinations run in one test, so every pass first resets the windows, the model's
// QuitFlag, the end counter and the message log left by the previous pass.
TEST_F(QuitTest, QuitMenuAndClosingAskTheSameQuestion)
{
    struct Case {
        const char* name;
        bool byClosing;
        bool yes;
    };
    for (const Case c : {Case{"menu, no", false, false}, Case{"menu, yes", false, true},
                         Case{"close box, no", true, false}, Case{"close box, yes", true, true}}) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        // A Yes pass leaves QuitFlag at 1. WhileQuittingClosingAsksNothing shows that a set flag
        // makes closing ask nothing, so without this reset later passes would see no question.
        TheModel().QuitFlag = 0;
        // endCount_ is the fixture's count of program ends; a Yes pass must raise it to exactly 1,
        // and a No pass must leave it at 0.
        endCount_ = 0;
        ht::ClearLog();
        Form1& f = form();
        f.ClaimantName.SetText("Keep Me");
        // Windows whose closing only hides them (the income, business and parenting-time
        // windows); quitting unloads them all the same.
        const auto hidingWindowsLoaded = [] {
            return std::array<bool, 5>{IsInstanceLoaded<Form12>(), IsInstanceLoaded<Form13>(),
                                       IsInstanceLoaded<Form26>(), IsInstanceLoaded<Form27>(),
                                       IsInstanceLoaded<Form16>()};
        };
        // The five hiding windows are loaded before the question, so the check afterwards can tell
        // whether the answer unloaded them.
        FormInstance<Form12>();
        FormInstance<Form13>();
        FormInstance<Form26>();
        FormInstance<Form27>();
        FormInstance<Form16>();
        c.yes ? AnswerYes() : AnswerNo();
        if (c.byClosing)
            ht::CloseByUser(f);
        else
            ht::ChooseMenu(f.Quit);

        EXPECT_EQ(LastBox().title, "Exit");
        EXPECT_EQ(LastBox().text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
        EXPECT_EQ(LastBox().buttons, "Yes/No");
        EXPECT_EQ(endCount_, c.yes ? 1 : 0);
        EXPECT_EQ(TheModel().QuitFlag, c.yes ? 1 : 0);
        const bool stay = !c.yes;
        // On No all five stay loaded; on Yes none is left loaded.
        EXPECT_EQ(hidingWindowsLoaded(), (std::array<bool, 5>{stay, stay, stay, stay, stay}));
        // The case window never closes by itself; on No it stays with the case.
        EXPECT_TRUE(IsInstanceLoaded<Form1>());
        if (!c.yes) {
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(f.ClaimantName.Text(), "Keep Me");
        }
    }
}

// With QuitFlag already 1, closing shows no box and ends nothing again, and the case window stays
// loaded.
TEST_F(QuitTest, WhileQuittingClosingAsksNothing)
{
    Form1& f = form();
    TheModel().QuitFlag = 1;
    ht::CloseByUser(f);
    EXPECT_EQ(BoxCount(), 0u);
    EXPECT_EQ(endCount_, 0);
    EXPECT_TRUE(IsInstanceLoaded<Form1>());
}

// ---- computation options --------------------------------------------------------------------------

// A window other than the case window that carries the extrapolation items and the schedule
// caption, as the results window and the worksheet window do.
class ExtrapolationWindow : public Form {
public:
    explicit ExtrapolationWindow(const QString& name) : Form(name) {}
    // Frame10 holds the schedule caption that ScheduleItemNamesTheTablesInUse reads. The three
    // items sit under ExtrapDef and carry the same names as the case window's dont, Curve and
    // Linear items.
    Frame Frame10{this, "Frame10"};
    Menu ExtrapDef{this, "ExtrapDef", "Extrapolation"};
    Menu dont{&ExtrapDef, "dont", "dont"};
    Menu Curve{&ExtrapDef, "Curve", "Curve"};
    Menu Linear{&ExtrapDef, "Linear", "Linear"};
};

class OptionsMenuTest : public CaseWindowTest {};

TEST_F(OptionsMenuTest, ExtrapolationMarksStayInStepOnEveryWindowThatHasThem)
{
    Form1& f = form();
    // Named Form5 and loaded so it is among the open windows while the case window's items are
    // chosen; it is unloaded at the end because it lives on the stack.
    ExtrapolationWindow results(QStringLiteral("Form5"));
    results.Load();
    // Starting with dont checked here means the first pass (Linear) must also clear this mark.
    results.dont.SetChecked(true);

    struct Case {
        Menu Form1::*item;
        int flag;
    };
    // The order Linear, Curve, dont moves the mark away from the previous choice on every pass.
    // Linear and Curve both set ExtrapolateFlag to 1; dont sets it to 0.
    for (const Case c : {Case{&Form1::Linear, 1}, Case{&Form1::Curve, 1}, Case{&Form1::dont, 0}}) {
        SCOPED_TRACE((f.*c.item).Name().toStdString());
        ht::ChooseMenu(f.*c.item);
        EXPECT_EQ(TheModel().ExtrapolateFlag, c.flag);
        const QString chosen = (f.*c.item).Name();
        EXPECT_EQ(f.dont.Checked(), chosen == "dont");
        EXPECT_EQ(f.Curve.Checked(), chosen == "Curve");
        EXPECT_EQ(f.Linear.Checked(), chosen == "Linear");
        EXPECT_EQ(results.dont.Checked(), chosen == "dont");
        EXPECT_EQ(results.Curve.Checked(), chosen == "Curve");
        EXPECT_EQ(results.Linear.Checked(), chosen == "Linear");
    }
    results.Unload();
}

TEST_F(OptionsMenuTest, ScheduleItemNamesTheTablesInUse)
{
    Form1& f = form();
    ExtrapolationWindow results(QStringLiteral("Form5"));
    results.Load();
    // The stored preference starts as something other than "Proposed", so the final check proves
    // the menu wrote it.
    ASSERT_TRUE(SaveSetting("Kestrum_2024_Md", "UserPrefs", "Formula", "Other"));
    // Unchecked first, so the check mark after the menu choice comes from the choice itself.
    f.ProposedTables.SetChecked(false);

    ht::ChooseMenu(f.ProposedTables);
    EXPECT_TRUE(f.ProposedTables.Checked());
    EXPECT_EQ(f.Frame7.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_EQ(results.Frame10.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_EQ(GetSetting("Kestrum_2024_Md", "UserPrefs", "Formula"), "Proposed");
    results.Unload();
}

} // namespace
