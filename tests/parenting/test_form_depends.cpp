// The dependency and overnights calculator as its user meets it: filled from the case for each
// custody arrangement, the comparison drawn while the case, the case window and the results stay
// exactly as they were (after the alimony road too), the refusals and warnings of the revised
// values and a refused value typed again, the nights boxes that keep to the year and the rest of
// the year the window works out, Reset, and the screen image.
#include "ParentingTestSupport.h"
#include "RefusedEntry.h"

#include "alimony/Form3.h"
#include "caseentry/EntryText.h"
#include "caseentry/Form1.h"
#include "parenting/FormDepends.h"
#include "parentingcalc/DependsChange.h"
#include "results/Form5.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/DesignStyles.h"
#include "shell/Form6.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

using TextLines = std::vector<std::string>;

// Shared custody with the Claimant holding the given nights, every other fact at AlimonyFacts'
// defaults; the tests pass a default AlimonyFacts for the arrangement whose nights boxes stay
// hidden.
AlimonyFacts Shared(float claimNights)
{
    AlimonyFacts facts;
    facts.Custody = "Shared";
    facts.ClaimNights = claimNights;
    return facts;
}

// Builds on ParentingToolTest, which supplies the settings folder, the design screen and the case
// entry; each test reaches the calculator as the user does, from the results window after a child
// support run.
class DependsCalculatorTest : public ParentingToolTest {
protected:
    // The case entered and run from the child support button, then the calculator opened.
    static FormDepends& Opened(const AlimonyFacts& facts)
    {
        // The order matters: the calculator's "before" support is read from the case window's
        // child support box, which only the run fills, so the case is entered and run before the
        // window is opened.
        EnterCase(facts);
        RunChildSupport();
        return Reopened();
    }
    static FormDepends& Reopened()
    {
        // Opened from the results window the run left loaded; the calculator is placed over that
        // window, which the first test checks by comparing the two centres.
        OpenDependsCalculator(platform::LoadedInstance<Form5>());
        return FormInstance<FormDepends>();
    }

    static bool Drawn(const FormDepends& w)
    {
        // A comparison counts as drawn when either the support panel or the Claimant's panel holds
        // a line; a refused value leaves both empty, and Reset empties both.
        return !w.PanelLines(w.Picture4).empty() || !w.PanelLines(w.Pictures[0]).empty();
    }

    // What the calculator draws of a comparison: amounts after a tab.
    static TextLines PartyLines(const DependsComparison& c, int picture)
    {
        // Rebuilds a party panel as the window draws it: a line with an amount becomes the label,
        // a tab and the amount; a line with no amount, such as the heading, stays the label alone.
        TextLines lines;
        for (const AdjustmentLine& l : c.PartyLines[static_cast<std::size_t>(picture)])
            lines.push_back(l.Amount.empty() ? l.Label : l.Label + "\t" + l.Amount);
        return lines;
    }
};

TEST_F(DependsCalculatorTest, OpensWithTheCasesValuesForItsCustody)
{
    // One arrangement per case: which parent the Claimant is, the lines of both party panels, the
    // six boxes in the order read below, whether the nights controls are shown, and the three
    // frame captions.
    struct Case {
        const char* what;
        AlimonyFacts facts;
        bool claimantIsParent1;
        TextLines claimant, other;
        std::vector<QString> boxes;
        bool nights;
        QString frame1, frame3, frame2;
    };
    // Shared at 200 nights gives the Other party 365 - 200 = 165; only the shared case adds an
    // overnights line to the panels and names overnights in the captions, while in the other case
    // the Claimant's panel keeps a trailing empty line and the Other party's does not.
    const Case cases[] = {
        {"shared", Shared(200), true,
         {" Parent 1 (Claimant)", "   Total State Tax Exemptions = \t 3 ", "   Children Under Age 17 = \t 2 ", "",
          "   Av. Overnights = 200.0"},
         {" Parent 2 (Other Party)", "   Total State Tax Exemptions = \t 1 ", "   Children Under Age 17 = \t 0 ", "",
          "   Av. Overnights = 165.0"},
         {"3", "1", "2", "0", "200.0", "165.0"}, true, "Initial Overnights and Dependencies",
         "New Overnights and/or Dependencies",
         "Resulting Difference in Shared Child Support and Net Incomes (after taxes)"},
        {"sole, the Claimant Parent 2", AlimonyFacts{}, false,
         {" Parent 2 (Claimant)", "   Total State Tax Exemptions = \t 3 ", "   Children Under Age 17 = \t 2 ", ""},
         {" Parent 1 (Other Party)", "   Total State Tax Exemptions = \t 1 ", "   Children Under Age 17 = \t 0 "},
         {"3", "1", "2", "0", "0.0", "0.0"}, false, "Initial Dependencies", "New Dependencies",
         "Child Support and Resulting Difference in Net Incomes (after taxes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh model for each case, so one case's entries never reach the next; the Claimant's
        // parent is set before the entry, since the panel headings name Parent 1 or Parent 2 from
        // it.
        TheModel().Reset();
        CaseWindow().OptionMother.SetValue(c.claimantIsParent1);
        FormDepends& w = Opened(c.facts);
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(w.IsModalShown());
        EXPECT_EQ(w.Caption(), "Change In Dependency And/Or Shared Overnights Calculator");
        // Over the results window it is opened from, not at the screen's top.
        const Form& results = FormInstance<Form5>();
        // Centred within 15 units of the results window's centre, both across and down.
        EXPECT_NEAR(w.Left() + w.Width() / 2, results.Left() + results.Width() / 2, 15);
        EXPECT_NEAR(w.Top() + w.Height() / 2, results.Top() + results.Height() / 2, 15);
        EXPECT_EQ(w.PanelLines(w.Picture1), c.claimant);
        EXPECT_EQ(w.PanelLines(w.Picture5), c.other);
        const std::vector<QString> boxes = {w.ClaimDependents.Text(), w.PayerDependents.Text(), w.ClaimDepend17.Text(),
                                            w.PayerDepend17.Text(),   w.ClaimNights.Text(),     w.PayerNights.Text()};
        EXPECT_EQ(boxes, c.boxes);
        // The two nights labels and boxes are visible only for shared custody.
        for (const Control* n : std::vector<const Control*>{&w.Label4, &w.Label5, &w.ClaimNights, &w.PayerNights})
            EXPECT_EQ(n->Visible(), c.nights) << n->Name().toStdString();
        EXPECT_EQ(w.Frame1.Caption(), c.frame1);
        EXPECT_EQ(w.Frame3.Caption(), c.frame3);
        EXPECT_EQ(w.Frame2.Caption(), c.frame2);
        // Every window is discarded so the next case opens fresh ones.
        DiscardAllForms();
    }
}

TEST_F(DependsCalculatorTest, DrawsTheDifferencesAndLeavesTheCaseAsItWas)
{
    struct Case {
        const char* what;
        AlimonyFacts facts;
        std::function<void(FormDepends&)> revise;
    };
    // Shared: the Claimant's nights cut from 200 to 100. Default facts: one child moved from the
    // Claimant to the Other party, exemptions going from 3 and 1 to 2 and 2, children under 17
    // from 2 and 0 to 1 and 1.
    const Case cases[] = {
        {"fewer overnights with the Claimant", Shared(200),
         [](FormDepends& w) { ht::ReplaceText(w.ClaimNights, "100"); }},
        {"a child claimed by the Other party instead", AlimonyFacts{},
         [](FormDepends& w) {
             ht::ReplaceText(w.ClaimDependents, "2");
             ht::ReplaceText(w.PayerDependents, "2");
             ht::ReplaceText(w.ClaimDepend17, "1");
             ht::ReplaceText(w.PayerDepend17, "1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheModel().Reset();
        FormDepends& w = Opened(c.facts);
        c.revise(w);

        // A copy of the whole model, compared after Calculate with ==: the calculator's own child
        // support runs must write nothing back into the case, and the case window's box must keep
        // its text.
        const CaseModel before = TheModel();
        const QString supportBox = CaseWindow().ChildSupport.Text();
        ht::Click(w.Calculate);
        EXPECT_TRUE(TheModel() == before) << "the case changed";
        EXPECT_EQ(CaseWindow().ChildSupport.Text(), supportBox);

        // The figures of the two runs, drawn as laid out; the "before" side is the case's support.
        const DependsRevision revised{w.NewClaimDependents, w.NewPayerDependents, w.NewClaimDepend17,
                                      w.NewPayerDepend17,   w.NewClaimNights,     w.NewPayerNights};
        const DependsComparison expected = CompareDependsChange(before, ReadChildSupportInputs(), revised, true);
        // The "before" figure is the case window's box text, cleaned and parsed, narrowed to
        // float.
        EXPECT_EQ(w.OrigChildSupportMo, static_cast<float>(runtime::Val(entry::Cleaned(supportBox).toStdString())));
        EXPECT_EQ(w.OrigChildSupportMo, expected.OrigChildSupportMo);
        EXPECT_GT(w.OrigChildSupportMo, 0.0f) << "the Other party pays";
        EXPECT_EQ(w.PanelLines(w.Picture4), expected.SupportLines);
        EXPECT_EQ(w.PanelLines(w.Picture2), expected.Notes);
        // The notes are as large as the figures above them, made smaller only as far as they
        // need to fit the panel.
        EXPECT_EQ(w.Picture2.FontName(), w.Picture4.FontName());
        EXPECT_LE(w.Picture2.FontSize(), w.Picture4.FontSize());
        EXPECT_GE(w.Picture2.FontSize(), 0.75f * w.Picture4.FontSize());
        for (const std::string& note : expected.Notes)
            EXPECT_LE(w.Picture2.TextWidth(QString::fromStdString(note)), w.Picture2.ScaleWidth()) << note;
        EXPECT_LE(static_cast<float>(expected.Notes.size()) * w.Picture2.TextHeight("X"), w.Picture2.ScaleHeight());
        EXPECT_EQ(w.PanelLines(w.Pictures[0]), PartyLines(expected, kClaimantPicture));
        EXPECT_EQ(w.PanelLines(w.Pictures[1]), PartyLines(expected, kOtherPartyPicture));
        // Five lines: the heading, the support change, the tax change, the rule and the net
        // income, as the alimony test below spells out.
        EXPECT_EQ(w.PanelLines(w.Pictures[0]).size(), 5u);
        // Shared: the support itself changes, and two notes appear because 100 nights is below
        // half of 365. Otherwise the moved exemption changes both parties' tax.
        if (c.facts.Custody == "Shared") {
            EXPECT_NE(expected.NewChildSupportMo, expected.OrigChildSupportMo);
            EXPECT_EQ(w.PanelLines(w.Picture2).size(), 2u) << "the Claimant fell below half the year";
        } else {
            EXPECT_NE(expected.ClaimTaxChangeYr, 0.0f);
            EXPECT_NE(expected.PayerTaxChangeYr, 0.0f);
        }

        // Opened again from the results, the comparison stays on show.
        const TextLines support = w.PanelLines(w.Picture4);
        // Opening again neither clears nor redraws the panels.
        Reopened();
        EXPECT_EQ(w.PanelLines(w.Picture4), support);
        DiscardAllForms();
    }
}

// After the alimony road the case window's box still holds the support of the last child
// support run, without the award; the calculator's "before" is its own run with the award in
// force, so the case's own values show no difference at all.
TEST_F(DependsCalculatorTest, AfterTheAlimonyRoadTheCasesValuesShowNoDifference)
{
    // The case run first without the award, its support kept as the box shows it, then the alimony
    // command; the flag set to 1 and a non-zero transfer are asserted as the test's preconditions.
    EnterCase(AlimonyFacts{});
    RunChildSupport();
    const QString withoutAward = CaseWindow().ChildSupport.Text();
    RunAlimonyCommand();
    ASSERT_EQ(TheModel().AlimonyRunFlag, 1);
    ASSERT_NE(TheModel().AlimonyResults.AlimonyTransferMo, 0.0f);

    // Calculate with the case's own values, nothing revised.
    FormDepends& w = Reopened();
    const CaseModel before = TheModel();
    ht::Click(w.Calculate);
    // The model, including the alimony run's flag, and the case window's box are unchanged by the
    // calculation.
    EXPECT_TRUE(TheModel() == before) << "the case or the alimony run's flag changed";
    EXPECT_EQ(CaseWindow().ChildSupport.Text(), withoutAward);

    // The support line shows the monthly figure as whole dollars and twelve times it for the year,
    // e.g. 500 a month reads "$500 ($6000/Yr)".
    const std::string shown = runtime::Format(w.OrigChildSupportMo, "$####0");
    EXPECT_EQ(w.PanelLines(w.Picture4), (TextLines{" Child Support = " + shown + " (" +
                                                   runtime::Format(12 * w.OrigChildSupportMo, "$####0") + "/Yr)"}));
    // The support the alimony results use, with the award.
    EXPECT_EQ(w.OrigChildSupportMo, before.AlimonyResults.EstChildSupportMo);
    EXPECT_NE(w.OrigChildSupportMo, static_cast<float>(runtime::Val(entry::Cleaned(withoutAward).toStdString())))
        << "the award moves the support";
    // With no revision every line of both panels reads "No Change" at $0.
    EXPECT_EQ(w.PanelLines(w.Pictures[0]),
              (TextLines{" Parent 1's (Claimant) Income Adjustments /Yr", "  No Change In Child Support Received/Yr   \t$0",
                     "  No Change In Tax Paid/Yr   \t$0", "\t----------", "  No Change In Net Income/Yr:   \t$0"}));
    EXPECT_EQ(w.PanelLines(w.Pictures[1]),
              (TextLines{" Parent 2's (Other Party) Income Adjustments/Yr", "  No Change In Child Support Paid/Yr   \t$0",
                     "  No Change In Tax Paid/Yr   \t$0", "\t----------", "  No Change In Net Income/Yr:   \t$0"}));
    // The alimony window the alimony command left loaded is discarded at the end.
    FormInstance<Form3>().Discard();
}

TEST_F(DependsCalculatorTest, RefusedValuesStopTheCalculation)
{
    // Each case names how the bad value gets in, the message expected and the box that must hold
    // the keyboard afterwards.
    struct Case {
        const char* what;
        bool shared;
        std::function<void(FormDepends&)> enter;
        const char* message;
        std::function<TextBox&(FormDepends&)> focus;
    };
    // Counts are refused when negative, not a number, empty, too large, written with a comma or an
    // exponent; nights when a point or minus stands alone, beyond 365, written with an exponent,
    // or when both sides do not sum to 365, as 182.3 + 182.8 = 365.1.
    const Case cases[] = {
        {"negative exemptions", false, [](FormDepends& w) { ht::ReplaceText(w.ClaimDependents, "-1"); },
         "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
         [](FormDepends& w) -> TextBox& { return w.ClaimDependents; }},
        {"exemptions not a number", false, [](FormDepends& w) { ht::ReplaceText(w.PayerDependents, "x"); },
         "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other Party)",
         [](FormDepends& w) -> TextBox& { return w.PayerDependents; }},
        {"more children than a count holds", false, [](FormDepends& w) { ht::ReplaceText(w.ClaimDepend17, "40000"); },
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child "
         "Tax Credit), Or Enter 0 If None",
         [](FormDepends& w) -> TextBox& { return w.ClaimDepend17; }},
        {"children left empty", false, [](FormDepends& w) { ht::ReplaceText(w.PayerDepend17, ""); },
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Other Party (For The Federal "
         "Child Tax Credit), Or Enter 0 If None",
         [](FormDepends& w) -> TextBox& { return w.PayerDepend17; }},
        {"exemptions with a comma for a point", false,
         [](FormDepends& w) { ht::ReplaceText(w.ClaimDependents, "2,5"); },
         "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
         [](FormDepends& w) -> TextBox& { return w.ClaimDependents; }},
        {"children with an exponent", false, [](FormDepends& w) { ht::ReplaceText(w.ClaimDepend17, "1e1"); },
         "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The Federal Child "
         "Tax Credit), Or Enter 0 If None",
         [](FormDepends& w) -> TextBox& { return w.ClaimDepend17; }},
        {"a point alone for the Claimant's nights", true, [](FormDepends& w) { ht::ReplaceText(w.ClaimNights, "."); },
         "Please ReEnter The Revised Overnights For The Claimant",
         [](FormDepends& w) -> TextBox& { return w.ClaimNights; }},
        {"a minus alone for the Other party's nights", true,
         [](FormDepends& w) { ht::ReplaceText(w.PayerNights, "-"); },
         "Please ReEnter The Revised Overnights For The Other Party",
         [](FormDepends& w) -> TextBox& { return w.PayerNights; }},
        // Put in by the program, not typed: the check refuses it in its own box.
        {"400 nights for the Claimant", true, [](FormDepends& w) { w.ClaimNights.SetText("400"); },
         "Please ReEnter The Revised Overnights For The Claimant",
         [](FormDepends& w) -> TextBox& { return w.ClaimNights; }},
        {"an exponent for the Other party's nights", true, [](FormDepends& w) { w.PayerNights.SetText("1e2"); },
         "Please ReEnter The Revised Overnights For The Other Party",
         [](FormDepends& w) -> TextBox& { return w.PayerNights; }},
        {"one-decimal values a tenth over the year", true,
         [](FormDepends& w) {
             w.ClaimNights.SetText("182.3");
             w.PayerNights.SetText("182.8");
         },
         "Total Sum Of Claimant's and Other Party's Overnights Must Equal 365",
         [](FormDepends& w) -> TextBox& { return w.ClaimNights; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheModel().Reset();
        // Shared cases start at 182.5 nights each side, so only the box the case enters differs
        // from the year split evenly.
        FormDepends& w = Opened(c.shared ? Shared(182.5f) : AlimonyFacts{});
        c.enter(w);
        const int beeps = ht::BeepCount();
        // Queued before the click, since the message box is modal: OK on the error box.
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
        ht::Click(w.Calculate);
        const ht::ShownEntry box = ht::ShownOfKind("Box").back();
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.title, "Entry Error");
        EXPECT_EQ(box.buttons, "OK");
        EXPECT_EQ(w.ActiveControl(), &c.focus(w));
        EXPECT_TRUE(ReadyToRetype(c.focus(w)));
        // Two beeps, the refusal's and the message's.
        EXPECT_EQ(ht::BeepCount() - beeps, 2);
        // A refused value stops the calculation before anything is drawn.
        EXPECT_FALSE(Drawn(w));
        DiscardAllForms();
    }
}

TEST_F(DependsCalculatorTest, ARefusedValueRetypedReplacesTheRefusedText)
{
    // Typed behind the refused -1, the 2 would read -12 and be refused again.
    FormDepends& w = Opened(AlimonyFacts{});
    ExpectRetypedEntryTaken(w.ClaimDependents, "-1", [&w] { ht::Click(w.Calculate); },
                            "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including "
                            "Claimant)",
                            "2");
    // After the retyped 2, Calculate runs through to a drawn comparison.
    EXPECT_TRUE(Drawn(w));
}

TEST_F(DependsCalculatorTest, WarningsAgainstTheNumberOfMinors)
{
    // The three warnings, each offering Yes to re-enter and No to go on.
    const QString claimTooMany = "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less "
                                 "Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To "
                                 "Continue With Calculation. Click Yes, To ReEnter.";
    const QString payerTooMany = "Number Of Children That Are Other Party's Revised Dependents Under Age 17 Should Be "
                                 "Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No "
                                 "To Continue With Calculation. Click Yes, To ReEnter.";
    const QString sumTooMany = "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be "
                               "Less Than Or Equal To The Total Number Of Minors. Do You Want To ReEnter? Click No To "
                               "Continue With Calculation. Click Yes, To ReEnter.";
    struct Case {
        const char* claim17;
        const char* payer17;
        // A Yes answer clicks Command1 and leaves the user in the named box; a No clicks Command2
        // and goes on to the next check or the calculation.
        std::vector<bool> answersYes;  // one per warning shown, in order
        std::vector<QString> warnings;
        const char* focus;  // after a Yes
        bool calculated;
    };
    // Two minors in the case.
    const Case cases[] = {
        {"3", "0", {true}, {claimTooMany}, "ClaimDepend17", false},
        {"3", "0", {false}, {claimTooMany}, nullptr, true},  // no sum warning after a No
        {"0", "3", {true}, {payerTooMany}, "PayerDepend17", false},
        {"0", "3", {false}, {payerTooMany}, nullptr, true},
        {"3", "3", {false, false}, {claimTooMany, payerTooMany}, nullptr, true},
        {"2", "1", {true}, {sumTooMany}, "ClaimDepend17", false},
        {"2", "1", {false}, {sumTooMany}, nullptr, true},
        {"2.5", "0", {false}, {claimTooMany}, nullptr, true},  // the unrounded value is compared
        {"1", "1", {}, {}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.claim17) + " and " + c.payer17);
        TheModel().Reset();
        ht::ClearLog();
        FormDepends& w = Opened(AlimonyFacts{});
        ht::ReplaceText(w.ClaimDepend17, c.claim17);
        ht::ReplaceText(w.PayerDepend17, c.payer17);
        // All answers are queued before the click, one per warning in the order they will show.
        for (bool yes : c.answersYes)
            ht::AnswerNextModal("Box", ht::ClickButtonAnswer(yes ? "Command1" : "Command2"));
        ht::Click(w.Calculate);
        const std::vector<ht::ShownEntry> shown = ht::ShownOfKind("Box");
        ASSERT_EQ(shown.size(), c.warnings.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, c.warnings[i]);
            EXPECT_EQ(shown[i].title, "Entry Warning");
            EXPECT_EQ(shown[i].buttons, "Yes/No");
        }
        if (c.focus != nullptr) {
            EXPECT_EQ(w.ActiveControl()->Name(), c.focus);
            // The box is found by name and cast to a TextBox; after a Yes its whole text is
            // selected for retyping.
            EXPECT_TRUE(ReadyToRetype(*dynamic_cast<TextBox*>(w.FindControl(c.focus))));
        }
        EXPECT_EQ(Drawn(w), c.calculated);
        DiscardAllForms();
    }
}

TEST_F(DependsCalculatorTest, NightsBoxesKeepToTheYear)
{
    // One window for all the cases below, each typed over the text the one before left.
    FormDepends& w = Opened(Shared(182.5f));
    struct Case {
        TextBox* typedInto;
        const char* typed;
        const char* kept;  // what the box holds after the typing
        TextBox* other;
        const char* shown;
        int beeps;  // a letter is refused as it is typed
    };
    // Each row gives the text typed, what the box keeps, the other box's two-decimal rest of the
    // year and the beeps: 100 gives 265.00; each letter of "abc" is refused, keeping 100; "2o0"
    // loses the o, leaving 20 and 345.00; the $ is let through and read past; an empty box gives
    // the whole 365.00; "1e2" loses the e, leaving 12 and 353.00.
    const Case cases[] = {
        {&w.ClaimNights, "100", "100", &w.PayerNights, "265.00", 0},
        {&w.ClaimNights, "abc", "100", &w.PayerNights, "265.00", 3},
        {&w.ClaimNights, "2o0", "20", &w.PayerNights, "345.00", 1},
        {&w.ClaimNights, "$100", "$100", &w.PayerNights, "265.00", 0},
        {&w.ClaimNights, "", "", &w.PayerNights, "365.00", 0},
        {&w.PayerNights, "300", "300", &w.ClaimNights, "65.00", 0},
        {&w.PayerNights, "1e2", "12", &w.ClaimNights, "353.00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int beeps = ht::BeepCount();
        ht::ReplaceText(*c.typedInto, c.typed);
        EXPECT_EQ(c.typedInto->Text(), c.kept);
        EXPECT_EQ(c.other->Text(), c.shown);
        EXPECT_EQ(ht::BeepCount() - beeps, c.beeps);
    }
    // None of these raised a message box, refused letters only beep.
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);

    // The other box follows each change the user makes, not only a key's release: a paste, and
    // Backspace.
    QGuiApplication::clipboard()->setText(QStringLiteral("150"));
    ht::ReplaceText(w.ClaimNights, "");
    ht::PressKey(w.ClaimNights, 'V', keys::CtrlMask);
    EXPECT_EQ(w.PayerNights.Text(), "215.00");
    ht::PressKey(w.ClaimNights, keys::Back);
    EXPECT_EQ(w.PayerNights.Text(), "350.00");
    // Typed nights and the rest of the year shown add up to the year.
    ht::ReplaceText(w.ClaimNights, "100");
    // Calculate takes the typed 100 and the 265 worked out for the other side.
    ht::Click(w.Calculate);
    EXPECT_TRUE(Drawn(w));
    EXPECT_FLOAT_EQ(w.NewClaimNights, 100.0f);
    EXPECT_FLOAT_EQ(w.NewPayerNights, 265.0f);
}

// Nights typed with more decimals than the rest is shown with: the other box shows the rest of the
// year to two decimals, and Calculate takes the typed nights and the rest the window worked out,
// whichever box they went into: a sum the window made is never refused.
TEST_F(DependsCalculatorTest, TheRestOfTheYearTheWindowWorkedOutPassesItsOwnCheck)
{
    struct Case {
        const char* typed;
        bool claimant;      // typed into the Claimant's box, else the Other party's
        const char* shown;  // in the other box
    };
    // The other box rounds to two decimals: 365 - 243.333 = 121.667 shows 121.67, 365 - 100.123 =
    // 264.877 shows 264.88, 365 - 0.004 = 364.996 shows 365.00; the other side is expected at 365
    // - typed, worked in double and narrowed, not at the rounded text.
    const Case cases[] = {
        {"243.333", true, "121.67"}, {"100.123", true, "264.88"}, {"0.004", true, "365.00"},
        {"182.5", true, "182.50"},   {"365", true, "0.00"},       {"0", true, "365.00"},
        {"100.123", false, "264.88"}, {"256", false, "109.00"},
    };
    FormDepends& w = Opened(Shared(182.5f));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typed << (c.claimant ? " for the Claimant" : " for the Other party"));
        // Reset puts the case's nights back before each case, and clearing the log limits the
        // message count to this case.
        ht::Click(w.Reset);
        ht::ClearLog();
        TextBox& box = c.claimant ? w.ClaimNights : w.PayerNights;
        TextBox& other = c.claimant ? w.PayerNights : w.ClaimNights;
        ht::ReplaceText(box, c.typed);
        EXPECT_EQ(other.Text(), c.shown);
        ht::Click(w.Calculate);
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u) << "refused";
        EXPECT_TRUE(Drawn(w));
        const double typed = std::stod(c.typed);
        EXPECT_EQ(c.claimant ? w.NewClaimNights : w.NewPayerNights, static_cast<float>(typed));
        EXPECT_EQ(c.claimant ? w.NewPayerNights : w.NewClaimNights, static_cast<float>(365.0 - typed));
    }
}

// The boxes show the case's nights to one decimal; left as they are, they stand for the case's
// nights: no sum of rounded texts is refused, and no change the user did not make is drawn.
TEST_F(DependsCalculatorTest, TheCasesNightsLeftInTheBoxesAreTheCasesNights)
{
    // Nights with more decimals than the boxes' one decimal show; Calculate must take the case's
    // own values, not the rounded texts.
    for (const float nights : {243.333f, 100.25f, 182.5f}) {
        SCOPED_TRACE(nights);
        TheModel().Reset();
        ht::ClearLog();
        FormDepends& w = Opened(Shared(nights));
        ht::Click(w.Calculate);
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u) << "refused";
        EXPECT_EQ(w.NewClaimNights, nights);
        EXPECT_EQ(w.NewPayerNights, 365.0f - nights);
        for (int picture : {kClaimantPicture, kOtherPartyPicture}) {
            const TextLines lines = w.PanelLines(w.Pictures[picture]);
            ASSERT_GE(lines.size(), 2u);
            // Left unchanged, each party panel's support line reads "No Change" and ends at $0.
            EXPECT_TRUE(lines[1].starts_with("  No Change In Child Support ")) << lines[1];
            EXPECT_TRUE(lines[1].ends_with("\t$0")) << lines[1];
        }
        DiscardAllForms();
    }
}

// Nights beyond the year, typed, pasted or left by a Delete, are refused at once in the box they
// went into, with that box's message; both boxes go back to what they held when the box took the
// keyboard, and the keyboard stays in it, its text selected.
TEST_F(DependsCalculatorTest, NightsBeyondTheYearAreRefusedInTheBoxTheyWentInto)
{
    // Each case names the box, how the nights get in and that box's message.
    struct Case {
        const char* what;
        TextBox& (*box)(FormDepends&);
        std::function<void(FormDepends&, TextBox&)> enter;
        const char* message;
    };
    // Makes an entry that replaces the box's whole text with the given text, as typed.
    const auto typed = [](const char* text) {
        return [text](FormDepends&, TextBox& box) { ht::ReplaceText(box, text); };
    };
    const char* claimant = "Please ReEnter The Revised Overnights For The Claimant";
    const char* other = "Please ReEnter The Revised Overnights For The Other Party";
    const Case cases[] = {
        {"500 for the Claimant", [](FormDepends& w) -> TextBox& { return w.ClaimNights; }, typed("500"), claimant},
        {"500 for the Other party", [](FormDepends& w) -> TextBox& { return w.PayerNights; }, typed("500"), other},
        {"365.5 for the Claimant", [](FormDepends& w) -> TextBox& { return w.ClaimNights; }, typed("365.5"),
         claimant},
        {"-5 for the Other party", [](FormDepends& w) -> TextBox& { return w.PayerNights; }, typed("-5"), other},
        {"1000 pasted for the Claimant", [](FormDepends& w) -> TextBox& { return w.ClaimNights; },
         [](FormDepends&, TextBox& box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("1000"));
             ht::ReplaceText(box, "");
             ht::PressKey(box, 'V', keys::CtrlMask);
         },
         claimant},
        {"a point deleted from 40.5", [](FormDepends& w) -> TextBox& { return w.PayerNights; },
         [](FormDepends&, TextBox& box) {
             // The caret goes after "40", so Delete removes the point and leaves 405, beyond the
             // year.
             ht::ReplaceText(box, "40.5");
             ht::ClickInText(box, 2);
             ht::PressKey(box, keys::Delete);
         },
         other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheModel().Reset();
        ht::ClearLog();
        FormDepends& w = Opened(Shared(182.5f));
        TextBox& box = c.box(w);
        const int beeps = ht::BeepCount();
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
        c.enter(w, box);
        const std::vector<ht::ShownEntry> shown = ht::ShownOfKind("Box");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.back().text, c.message);
        EXPECT_EQ(shown.back().title, "Entry Error");
        EXPECT_EQ(ht::BeepCount() - beeps, 2);  // the window's and the message's
        // Both boxes go back to 182.5, the text they held when the box took the keyboard.
        EXPECT_EQ(w.ClaimNights.Text(), "182.5");
        EXPECT_EQ(w.PayerNights.Text(), "182.5");
        EXPECT_TRUE(ReadyToRetype(box));

        // Typed again where the keyboard was left: taken, and the calculation runs on it.
        ht::TypeInto(box, "100");
        EXPECT_EQ(box.Text(), "100");
        ht::Click(w.Calculate);
        // Still the one message from the refusal: the log was not cleared, and the calculation
        // adds none.
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 1u) << "another message";
        EXPECT_TRUE(Drawn(w));
        EXPECT_FLOAT_EQ(&box == &w.ClaimNights ? w.NewClaimNights : w.NewPayerNights, 100.0f);
        // The other side is the rest of the year, 365 - 100 = 265.
        EXPECT_FLOAT_EQ(&box == &w.ClaimNights ? w.NewPayerNights : w.NewClaimNights, 265.0f);
        DiscardAllForms();
    }
}

TEST_F(DependsCalculatorTest, ResetClearsTheComparisonAndPutsTheCaseBack)
{
    FormDepends& w = Opened(Shared(200));
    const TextLines claimant = w.PanelLines(w.Picture1);
    ht::ReplaceText(w.ClaimNights, "150");
    ht::ReplaceText(w.ClaimDependents, "2");
    ht::Click(w.Calculate);
    ASSERT_TRUE(Drawn(w));

    // Reset empties the support, notes and party panels and puts back the case's exemptions and
    // nights, the nights at one decimal, with the panel drawn at opening unchanged.
    ht::Click(w.Reset);
    for (const PictureBox* p : {&w.Picture4, &w.Picture2, &w.Pictures[0], &w.Pictures[1]})
        EXPECT_TRUE(w.PanelLines(*p).empty()) << p->Name().toStdString();
    EXPECT_EQ(w.ClaimDependents.Text(), "3");
    EXPECT_EQ(w.ClaimNights.Text(), "200.0");
    EXPECT_EQ(w.PayerNights.Text(), "165.0");
    EXPECT_EQ(w.PanelLines(w.Picture1), claimant);
    EXPECT_TRUE(w.ClaimNights.Visible());
}

TEST_F(DependsCalculatorTest, ScreenImageInPrintLookThenBackAsItWas)
{
    // The palette's grey is set before opening, so the restore check can tell it from the white of
    // the print look.
    TheModel().PaletteBackColor = FromRGB(237, 233, 216);
    FormDepends& w = Opened(AlimonyFacts{});
    ht::Click(w.Calculate);
    const TextLines support = w.PanelLines(w.Picture4);
    // The print command hides the calculator and shows its image in the print-screen window, with
    // Calculate and Reset hidden and the frames and label turned white.
    ht::ChooseMenu(w.PrintRevised);

    Form6* f6 = LoadedInstance<Form6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_TRUE(f6->Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(TheModel().PrintScreenCaller, 22);
    EXPECT_FALSE(f6->Picture3.Picture().isNull());
    EXPECT_FALSE(w.Calculate.Visible());
    EXPECT_FALSE(w.Reset.Visible());
    for (const Control* c : std::vector<const Control*>{&w.Frame1, &w.Frame3, &w.Label7})
        EXPECT_EQ(c->BackColor(), design::White) << c->Name().toStdString();

    // Command4 returns to the calculator in the normal state, its buttons and grey restored and
    // the drawn comparison kept.
    ht::Click(f6->Command4);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.WindowState(), Form::Normal);
    EXPECT_TRUE(w.Calculate.Visible());
    EXPECT_TRUE(w.Reset.Visible());
    for (const Control* c : std::vector<const Control*>{&w.Frame1, &w.Frame3, &w.Label7})
        EXPECT_EQ(c->BackColor(), FromRGB(237, 233, 216)) << c->Name().toStdString();
    EXPECT_EQ(w.PanelLines(w.Picture4), support);
}

} // namespace
