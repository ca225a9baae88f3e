// The alimony results window's commands, as a user works them: the user's own award and the
// way back to the suggested one, the present value with its refusals and a refused rate typed
// again, the return to the case window with the monthly award, the close box and a refused run
// giving the case its alimony back, the tax credits, the present-value help, the preparer
// defaults, the screen image, quitting.
#include "AlimonyWindowTest.h"
#include "RefusedEntry.h"

#include "alimony/Form4.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "engineui/Form10.h"
#include "runtime/NumberFormat.h"
#include "shell/DesignStyles.h"
#include "shell/Form14.h"
#include "shell/Form6.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

// Each test runs the alimony command on a case, then works the results window through its controls
// and reads the outcome back from TheModel() and the window's pictures.
class Form3Test : public AlimonyWindowTest {
protected:
    // The default case (custodial Claimant, 30,000 against 120,000, taxed to the payer).
    Form3& Run() { return RunAlimonyCommandFor(AlimonyFacts{}); }

    // Replaces whatever the award box holds and clicks ChangeAward. Tests that expect a refusal
    // register the modal box's answer before clicking, so they do not use this helper.
    static void PutInForce(Form3& f, const QString& award)
    {
        ReplaceText(f.NewAward, award);
        Click(f.ChangeAward);
    }

    // Builds an expected table line from a model figure, so a test does not depend on a
    // hand-worked number.
    static std::string Money(float amount, const char* pattern) { return runtime::Format(amount, pattern); }
};

TEST_F(Form3Test, UsersAwardReplacesTheSuggestedOneInTheTableButNotInTheSentence)
{
    Form3& f = Run();
    // Kept before the override so the test can show that a user's award leaves SuggestedAwardYr
    // alone while AlimonyAwardYr takes the typed figure.
    const float suggested = TheModel().AlimonyResults.SuggestedAwardYr;
    const std::vector<std::string> sentence = Lines(f.Picture3);
    PutInForce(f, "$60,000");

    const AlimonyResult& a = TheModel().AlimonyResults;
    EXPECT_EQ(a.AwardOverrideFlag, "Y");
    EXPECT_EQ(a.AlimonyAwardYr, 60000.0f);
    EXPECT_EQ(a.SuggestedAwardYr, suggested);
    EXPECT_EQ(f.NewAward.Text(), "$60,000");
    EXPECT_EQ(Lines(f.Picture3), sentence);
    // Row 2 of each table holds the alimony line. Picture6 shows the same figure negated, so
    // $60,000 appears as -$60,000.
    EXPECT_EQ(Lines(f.Picture5)[2], " Alimony\t$60,000");
    EXPECT_EQ(Lines(f.Picture6)[2], " Alimony\t-$60,000");
    EXPECT_EQ(Lines(f.Picture9), std::vector<std::string>{"The Calculation Shown Has Alimony Taxed To Payer. The "
                                                          "Suggested Alimony Award Has Been Modified."});

    // UseSuggested clears the override flag and the award box, and puts the suggested award back
    // in the table. The tax note drops its "Modified" sentence.
    Click(f.UseSuggested);
    EXPECT_EQ(a.AwardOverrideFlag, "N");
    EXPECT_EQ(f.NewAward.Text(), "");
    EXPECT_EQ(a.AlimonyAwardYr, suggested);
    EXPECT_EQ(Lines(f.Picture5)[2], " Alimony\t" + Money(suggested, "$##,###,##0"));
    EXPECT_EQ(Lines(f.Picture9), std::vector<std::string>{"The Calculation Shown Has Alimony Taxed To Payer."});
}

TEST_F(Form3Test, AnAwardOfNothingIsAnAward)
{
    Form3& f = Run();
    // "0" is read as a real award of nothing, not as an empty box. The tables then show $0 and
    // -$0.
    PutInForce(f, "0");
    EXPECT_EQ(TheModel().AlimonyResults.AlimonyAwardYr, 0.0f);
    EXPECT_EQ(Lines(f.Picture5)[2], " Alimony\t$0");
    EXPECT_EQ(Lines(f.Picture6)[2], " Alimony\t-$0");
}

// Every refused award, a negative one too, leaves the keyboard in the award box with its text
// selected, the award in force and the table as they were. A text is read whole or refused:
// "5,5" is not 55 nor "50%" 50.
TEST_F(Form3Test, RefusedAwardsChangeNothing)
{
    // beepFirst marks texts that cannot be read as a figure. These beep once before the box, which
    // beeps again. Readable negatives beep only with the box, so they add one beep, not two.
    const char* again = "Please Enter The New Alimony";
    const char* negative = "Alimony Must Be $0 or Greater";
    struct Case {
        std::string typed;
        const char* message;
        bool beepFirst;
    };
    const Case cases[] = {
        {"", again, true},
        {"lots", again, true},
        {"1e39", again, true},
        {"1e00", again, true},
        {"5,5", again, true},
        {"5,00", again, true},
        {"50%", again, true},
        {"&H10", again, true},
        {"12 000", again, true},
        {"-5", negative, false},
        {"-100", negative, false},
        {"(100)", negative, false},
        {"100-", negative, false},
    };
    Form3& f = Run();
    // An award of 40,000 is put in force first, so each refusal can be shown to keep 40,000 rather
    // than fall back to the suggested figure.
    PutInForce(f, "$40,000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The whole result is copied so that operator== can prove no field changed, not only the
        // award.
        const AlimonyResult before = TheModel().AlimonyResults;
        const std::vector<std::string> column = Lines(f.Picture5);
        ReplaceText(f.NewAward, QString::fromStdString(c.typed));
        const int beeps = BeepCount();
        // Registered before the click because the box is modal. Answering with Command1 dismisses
        // it and lets Click return.
        AnswerNextModal("Box", ClickButtonAnswer("Command1"));
        Click(f.ChangeAward);

        // back() takes the newest box, so earlier cases' boxes do not affect the check.
        const ShownEntry shown = ShownOfKind("Box").back();
        EXPECT_EQ(shown.text.toStdString(), c.message);
        EXPECT_EQ(shown.title, "Entry Error");
        EXPECT_EQ(f.ActiveControl(), &f.NewAward);
        EXPECT_TRUE(ReadyToRetype(f.NewAward));
        EXPECT_EQ(BeepCount() - beeps, c.beepFirst ? 2 : 1);  // the message box beeps too
        EXPECT_TRUE(TheModel().AlimonyResults == before);
        EXPECT_EQ(TheModel().AlimonyResults.AlimonyAwardYr, 40000.0f);
        EXPECT_EQ(Lines(f.Picture5), column);
    }
}

// An award is taken as the figure it shows, "$" and thousands commas read, nothing more.
TEST_F(Form3Test, AwardsAreTakenAsTheFigureTheyShow)
{
    struct Case {
        const char* typed;
        float award;
    };
    // " $ 1,500.50 " shows that spaces around the figure and after "$" are read and cents are
    // kept. "12 000" is refused above, so a space between digits is not read.
    const Case cases[] = {{"$60,000", 60000.0f}, {" $ 1,500.50 ", 1500.5f}, {"55", 55.0f}, {"500", 500.0f},
                          {"1000", 1000.0f}};
    Form3& f = Run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case replaces the award left by the one before. No box may appear, and the override
        // flag stays "Y".
        PutInForce(f, c.typed);
        EXPECT_TRUE(ShownOfKind("Box").empty());
        EXPECT_EQ(TheModel().AlimonyResults.AwardOverrideFlag, "Y");
        EXPECT_EQ(TheModel().AlimonyResults.AlimonyAwardYr, c.award);
    }
}

// An award corrected as people do, a click into "$15,000" and one key there, is taken as the
// digits left; an award copied with the no-break spaces of a web page or a PDF, and pasted over
// the blank box, is taken as the figure it shows; an award taken as a word (Ctrl+Backspace, a
// double-click) and typed anew is the award typed.
TEST_F(Form3Test, AnAwardCorrectedOrPastedIsTakenAsTheFigureItShows)
{
    // Every case starts again from $15,000 in force (the PutInForce call inside the loop). Each
    // edit is then made on that text.
    Form3& f = Run();
    const struct {
        const char* what;
        std::function<void()> edit;
        const char* shown;
        float award;
    } cases[] = {
        {"a zero taken out", [&f] { ClickInText(f.NewAward, 5); PressKey(f.NewAward, keys::Back); }, "$1,500", 1500.0f},
        {"a digit put in", [&f] { ClickInText(f.NewAward, 5); TypeInto(f.NewAward, QStringLiteral("5")); }, "$150,500",
         150500.0f},
        {"pasted with no-break spaces", [&f] {
             // The box is emptied first so the paste stands alone. The clipboard text has a
             // no-break space (U+00A0) on each side, and it must still read as 15,000 with no box
             // shown.
             ReplaceText(f.NewAward, QString());
             QGuiApplication::clipboard()->setText(QStringLiteral("\u00a0$15,000\u00a0"));
             PressKey(f.NewAward, 'V', keys::CtrlMask);
         }, " $15,000 ", 15000.0f},
        {"typed, End, Ctrl+Backspace, typed anew", [&f] {
             // End puts the caret after "15000", and Ctrl+Backspace removes that whole word. The
             // keys typed next are therefore the only text left.
             ReplaceText(f.NewAward, QStringLiteral("15000"));
             PressKey(f.NewAward, keys::End);
             PressKey(f.NewAward, keys::Back, keys::CtrlMask);
             TypeInto(f.NewAward, QStringLiteral("2500"));
         }, "2500", 2500.0f},
        {"a double-click on the 5, typed anew", [&f] {
             // A double-click at index 2 selects the word around it. The expected text "2500"
             // shows that the whole figure was selected and replaced.
             DoubleClickInText(f.NewAward, 2);
             TypeInto(f.NewAward, QStringLiteral("2500"));
         }, "2500", 2500.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutInForce(f, QStringLiteral("$15,000"));
        c.edit();
        // The text is checked before ChangeAward, so a wrong edit is told apart from a wrong
        // reading of the figure.
        EXPECT_EQ(f.NewAward.Text(), QString::fromUtf8(c.shown));
        Click(f.ChangeAward);
        EXPECT_TRUE(ShownOfKind("Box").empty());
        EXPECT_EQ(TheModel().AlimonyResults.AlimonyAwardYr, c.award);
    }
}

// A refused award typed again: the keys after the OK replace the refused text.
TEST_F(Form3Test, AnAwardRetypedAfterItsRefusalReplacesTheRefusedText)
{
    Form3& f = Run();
    for (const char* refused : {"5,5", "-100"}) {
        SCOPED_TRACE(refused);
        // The message expected depends on the refusal: a leading '-' gets the negative-award
        // message. After the OK, "5500" is typed. An award of exactly 5,500 shows the keys
        // replaced "5,5" or "-100" instead of adding to it.
        ExpectRetypedEntryTaken(f.NewAward, refused, [&f] { Click(f.ChangeAward); },
                                refused[0] == '-' ? "Alimony Must Be $0 or Greater" : "Please Enter The New Alimony",
                                "5500");
        EXPECT_EQ(TheModel().AlimonyResults.AlimonyAwardYr, 5500.0f);
    }
}

TEST_F(Form3Test, ReturnCarriesTheMonthlyAwardIntoTheCase)
{
    struct Case {
        const char* award;  // the user's yearly award
        const char* monthly;
    };
    // The monthly figure is the yearly award divided by 12 and shown in whole dollars. For
    // example, 50,000 / 12 = 4,166.67, shown as $4,167.
    const Case cases[] = {{"30000", "$2,500"}, {"50,000", "$4,167"}, {"0", "$0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.award);
        // The command is run anew for each case because Return unloads Form3. FlushUnloadedForms
        // clears the unloaded instance before the next run.
        Form3& f = Run();
        PutInForce(f, c.award);
        Click(f.ReturnToDataCommand);
        EXPECT_EQ(CaseWindow().CurrentMaintTransfer.Text().toStdString(), c.monthly);
        EXPECT_TRUE(CaseWindow().Visible());
        EXPECT_FALSE(IsInstanceLoaded<Form3>());
        FlushUnloadedForms();
    }
}

TEST_F(Form3Test, LeavingWithoutTheAwardGivesTheCaseItsAlimonyBack)
{
    // The close box, after the command emptied the case's current alimony.
    EnterCase(AlimonyFacts{});
    // A current alimony is set before the run so the test can show it comes back once the window
    // closes without an award.
    CaseWindow().CurrentMaintTransfer.SetText("$1,200");
    Form3& f = RunAlimonyCommand();
    // ASSERT, because the restore check below proves nothing unless the command really emptied the
    // box.
    ASSERT_EQ(CaseWindow().CurrentMaintTransfer.Text(), "");
    CloseByUser(f);
    EXPECT_EQ(CaseWindow().CurrentMaintTransfer.Text(), "$1,200");
    EXPECT_TRUE(CaseWindow().Visible());
    FlushUnloadedForms();

    // A check refusing the case.
    CaseWindow().CurrentMaintTransfer.SetText("700");
    // The same emptying happens when a run begins. A refused run then puts back "700" exactly as
    // typed, not reformatted.
    BeginAlimonyRun();
    EXPECT_EQ(CaseWindow().CurrentMaintTransfer.Text(), "");
    RefuseAlimonyRun();
    EXPECT_EQ(CaseWindow().CurrentMaintTransfer.Text(), "700");
    EXPECT_TRUE(CaseWindow().Visible());
}

TEST_F(Form3Test, PresentValueOfTheAwardInForce)
{
    Form3& f = Run();
    PutInForce(f, "12000");
    // One year, no tax, 6% discount on 12,000 a year gives 11,675.44. At 24,000 the value shown is
    // $23,351, twice that figure rounded (23,350.88).
    ReplaceText(f.PresentValueDuration, "1");
    ReplaceText(f.PresentValueTax, "0");
    ReplaceText(f.PresentValueDiscount, ".06");
    Click(f.PresentValueButton);
    const AlimonyResult& a = TheModel().AlimonyResults;
    ASSERT_TRUE(a.PresentValueAmt.has_value());
    EXPECT_NEAR(*a.PresentValueAmt, 11675.44, 0.01);
    EXPECT_EQ(Lines(f.Picture8), std::vector<std::string>{"  $11,675"});

    // Another award makes the value shown stale: it goes until asked for again.
    PutInForce(f, "24000");
    // Changing the award clears the value from both the picture and the model. Nothing is
    // recomputed until the button is clicked again.
    EXPECT_TRUE(Lines(f.Picture8).empty());
    EXPECT_FALSE(a.PresentValueAmt.has_value());
    Click(f.PresentValueButton);
    EXPECT_EQ(Lines(f.Picture8), std::vector<std::string>{"  $23,351"});
}

TEST_F(Form3Test, RefusedPresentValueEntriesKeepTheValueShown)
{
    struct Case {
        const char *duration, *tax, *discount;
        const char* message;
        // Member pointer to the box that must take the keyboard after the refusal. It is applied
        // to f with .* below.
        TextBox Form3::*refused;
    };
    const char* kDuration = "Please ReEnter The Duration In Years For A Present Value Calculation";
    const char* kTax = "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)";
    const char* kDiscount = "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)";
    // The boxes are checked in the order duration, tax, discount. In each case only the named box
    // is invalid, so the boxes before it are valid.
    const Case cases[] = {
        {"0", ".25", ".05", kDuration, &Form3::PresentValueDuration},
        {"ten", ".25", ".05", kDuration, &Form3::PresentValueDuration},
        {"1000000000", ".25", ".05", kDuration, &Form3::PresentValueDuration},  // no end of monthly payments
        {"1e1", ".25", ".05", kDuration, &Form3::PresentValueDuration},         // never 10 years
        {"10", "0,25", ".05", kTax, &Form3::PresentValueTax},
        {"10", ".25", "5%", kDiscount, &Form3::PresentValueDiscount},
        {"10", "25", ".05", kTax, &Form3::PresentValueTax},
        {"10", "1", ".05", kTax, &Form3::PresentValueTax},
        {"10", ".25", "-.01", kDiscount, &Form3::PresentValueDiscount},
        {"10", ".25", "", kDiscount, &Form3::PresentValueDiscount},
    };
    Form3& f = Run();
    // A valid value is computed first, with 5 years and no tax or discount, so every refusal can
    // be shown to keep it on screen and in the model.
    ReplaceText(f.PresentValueDuration, "5");
    ReplaceText(f.PresentValueTax, "0");
    ReplaceText(f.PresentValueDiscount, "0");
    Click(f.PresentValueButton);
    const std::vector<std::string> shown = Lines(f.Picture8);
    ASSERT_EQ(shown.size(), 1u);
    const AlimonyResult& a = TheModel().AlimonyResults;
    // Copied by value so later runs cannot move the figure it is compared with.
    const double value = *a.PresentValueAmt;

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.duration) + " " + c.tax + " " + c.discount);
        ReplaceText(f.PresentValueDuration, c.duration);
        ReplaceText(f.PresentValueTax, c.tax);
        ReplaceText(f.PresentValueDiscount, c.discount);
        AnswerNextModal("Box", ClickButtonAnswer("Command1"));
        Click(f.PresentValueButton);
        const ShownEntry box = ShownOfKind("Box").back();
        EXPECT_EQ(box.text.toStdString(), c.message);
        EXPECT_EQ(box.title, "Entry Error");
        EXPECT_EQ(f.ActiveControl(), &(f.*c.refused));
        EXPECT_TRUE(ReadyToRetype(f.*c.refused));
        EXPECT_EQ(Lines(f.Picture8), shown);
        EXPECT_EQ(*a.PresentValueAmt, value);
    }
    // The boxes before the refused one are taken all the same.
    EXPECT_EQ(a.PVDurationYears, 10.0f);
    // The last case has duration 10 and tax .25, both valid, before the empty discount is refused.
    // So these values stay stored even though no value is computed.
    EXPECT_EQ(a.PVTaxRate, 0.25f);
}

TEST_F(Form3Test, ATaxRateRetypedAfterItsRefusalReplacesTheRefusedText)
{
    // A rate typed behind the refused 25 would read 25.25 and be refused again.
    Form3& f = Run();
    // Duration and discount are valid, so only the tax box is refused, with "25" read as 25 rather
    // than 0.25.
    ReplaceText(f.PresentValueDuration, "5");
    ReplaceText(f.PresentValueDiscount, "0");
    ExpectRetypedEntryTaken(f.PresentValueTax, "25", [&f] { Click(f.PresentValueButton); },
                            "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)", ".25");
    EXPECT_EQ(TheModel().AlimonyResults.PVTaxRate, 0.25f);
    // One line in Picture8 shows the value was computed after the retyped rate was taken.
    EXPECT_EQ(Lines(f.Picture8).size(), 1u);
}

TEST_F(Form3Test, CreditButtonsListEachPartyInTheTaxCreditWindow)
{
    Form3& f = Run();
    Click(f.ClaimCreditButton);
    Form10* credits = LoadedInstance<Form10>();
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->Visible());
    EXPECT_EQ(credits->ListedLines().front(), "Claimant - Parent 1's Tax Credits");
    EXPECT_EQ(credits->ListedLines()[2],
              " Child Tax Credit = " + Money(TheModel().ClaimTax.ChildTaxCreditYr, "$##,###,##0"));

    // SwitchTo brings the results window forward so its second button can be clicked. The window
    // stays visible under the credit list.
    SwitchTo(f);
    Click(f.OtherCreditButton);
    EXPECT_EQ(LoadedInstance<Form10>()->ListedLines().front(), "Other Parent - Parent 2's Tax Credits");
    EXPECT_TRUE(f.Visible());
}

TEST_F(Form3Test, PresentValueHelpOpensBesideTheWindow)
{
    Form3& f = Run();
    Click(f.PVHelp);
    Form4* help = LoadedInstance<Form4>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->Caption(), "About Present Value");
    EXPECT_TRUE(help->RichTextBox1.Text().startsWith("Keys To Data Entry"));
    EXPECT_FLOAT_EQ(help->RichTextBox1.FontSize(), 12.0f);  // the design screen: no scaling
    EXPECT_TRUE(f.Visible());
}

TEST_F(Form3Test, PreparerDefaultsOpenOverTheResults)
{
    // Preparer values are stored before the run. The test expects Form14 to open already filled
    // with them.
    Put("Kestrum_Md", "PreparerName", "Pat Preparer");
    Put("Kestrum_Md", "PreparerOffice", "Main Street Office");
    Form3& f = Run();
    ChooseMenu(f.ChangeName);
    ASSERT_TRUE(IsInstanceLoaded<Form14>());
    Form14& p = FormInstance<Form14>();
    EXPECT_TRUE(p.Visible());
    EXPECT_TRUE(f.Visible()) << "the results stay beneath it";
    EXPECT_EQ(p.PreparerName.Text(), "Pat Preparer");
    EXPECT_EQ(p.PreparerOffice.Text(), "Main Street Office");
}

TEST_F(Form3Test, ScreenImageTakesAPrintLookAndGivesItBack)
{
    Form3& f = Run();
    // The command buttons that the print look hides and the return from the image shows again.
    std::vector<Control*> buttons = {&f.ChangeAward,  &f.PresentValueButton, &f.ReturnToDataCommand, &f.UseSuggested,
                                     &f.PVHelp,       &f.ClaimCreditButton,  &f.OtherCreditButton};
    ChooseMenu(f.PrintScreenImage);
    Form6* image = LoadedInstance<Form6>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->Visible());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(TheModel().PrintScreenCaller, 3);
    EXPECT_TRUE(f.TradeMark.Visible());
    for (Control* b : buttons)
        EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
    EXPECT_EQ(f.Frame5.BackColor(), design::White);
    EXPECT_EQ(f.Label4.BackColor(), design::White);
    // The image window must hold a captured picture, not an empty one.
    EXPECT_FALSE(image->Picture3.Picture().isNull());

    Click(image->Command4);  // "Cancel Print And Return"
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(f.TradeMark.Visible());
    for (Control* b : buttons)
        EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
    // The colours go back to the model's palette colour, not to a fixed design colour.
    EXPECT_EQ(f.Frame5.BackColor(), TheModel().PaletteBackColor);
    EXPECT_EQ(f.Label4.BackColor(), TheModel().PaletteBackColor);
}

TEST_F(Form3Test, SideCalculatorsStandInForTheWindowUntilTheirReturn)
{
    struct Case {
        // The menu item is a member pointer. The lambda finds the calculator that the menu choice
        // loaded, and the return button is found by name because the calculators name it
        // differently.
        Menu Form3::*item;
        std::function<Form*()> calculator;
        const char* returnButton;
    };
    const Case cases[] = {
        {&Form3::FinCalc, [] { return static_cast<Form*>(LoadedInstance<FormFin>()); }, "cmdReturn"},
        {&Form3::DefinedBenefitCalculator, [] { return static_cast<Form*>(LoadedInstance<Form7>()); }, "Return"},
        {&Form3::linnnnnn, [] { return static_cast<Form*>(LoadedInstance<Form72t>()); }, "Return"},
    };
    Form3& f = Run();
    for (const Case& c : cases) {
        SCOPED_TRACE((f.*c.item).Caption().toStdString());
        ChooseMenu(f.*c.item);
        Form* calculator = c.calculator();
        ASSERT_NE(calculator, nullptr);
        EXPECT_TRUE(calculator->Visible());
        EXPECT_FALSE(f.Visible());
        EXPECT_FALSE(CaseWindow().Visible());
        EXPECT_EQ(TheModel().FinCalcCaller, 3);
        // Returning shows the results window again, but the case window stays hidden while the
        // results window is up.
        Click(*dynamic_cast<CommandButton*>(calculator->FindControl(c.returnButton)));
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(CaseWindow().Visible());
    }
}

TEST_F(Form3Test, QuittingAsksFirst)
{
    Form3& f = Run();
    // Command2 declines the question: ends_ stays 0 and the window stays. Command1 below confirms
    // it, sets QuitFlag and ends the program once.
    AnswerNextModal("Box", ClickButtonAnswer("Command2"));
    ChooseMenu(f.QuitProgram);
    EXPECT_EQ(ShownOfKind("Box").back().text, "Have You Saved Your Case Data? -  Do You Want To Quit Program?");
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(f.Visible());

    AnswerNextModal("Box", ClickButtonAnswer("Command1"));
    ChooseMenu(f.QuitProgram);
    EXPECT_EQ(TheModel().QuitFlag, 1);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(IsInstanceLoaded<Form3>());
    EXPECT_TRUE(IsInstanceLoaded<Form1>());  // the case window never unloads itself; the program ends anyway
}

TEST_F(Form3Test, TypedDoubleQuoteBecomesAnApostrophe)
{
    Form3& f = Run();
    // The typed quote marks come in as apostrophes and are added after the name already in the
    // box.
    TypeInto(f.ClaimantName, "\"A\"");
    EXPECT_EQ(f.ClaimantName.Text(), " Doe v. Doe'A'");
}

} // namespace
