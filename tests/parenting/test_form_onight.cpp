// The overnight estimator as its user meets it: opened beside the case window and the alimony
// results window, scaled once, its entries kept while it is open and gone once it is closed; the
// estimate and its refusals through the window; the options that empty what they do not use;
// clearing; and its screen image.
#include "ParentingTestSupport.h"
#include "RefusedEntry.h"

#include "alimony/Form3.h"
#include "caseentry/Form1.h"
#include "parenting/FormOnight.h"
#include "shell/DesignStyles.h"
#include "shell/Form6.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace platform;
namespace ht = platform::testing;

namespace {

class EstimatorTest : public ParentingToolTest {
protected:
    static FormOnight& Estimator() { return FormInstance<FormOnight>(); }

    static void Calculate(FormOnight& w) { ht::Click(w.OvernightCalc); }

    // A refused estimate: the message answered, then what it said.
    static ht::ShownEntry Refused(FormOnight& w)
    {
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
        Calculate(w);
        return ht::ShownOfKind("Box").back();
    }
};

TEST_F(EstimatorTest, OpensBesideItsOpenerScaledOnceAndStartsAfreshAfterClosing)
{
    struct Opener {
        const char* what;
        std::function<Form&()> open;  // chooses the item, returns the opening window
    };
    const Opener openers[] = {
        {"case window", []() -> Form& {
             Form1& f = Shown<Form1>();
             ht::ChooseMenu(f.OnightE);
             return f;
         }},
        {"alimony results", []() -> Form& {
             Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
             ht::ChooseMenu(f.ONC);
             return f;
         }},
    };
    // A screen twice the design's: scaling doubles a window's width.
    platform::SetFakeScreen(platform::ScreenInfo{1600, 1200, 15, 15});
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.what);
        Form& opener = o.open();
        FormOnight& w = Estimator();
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(w.IsModalShown());
        EXPECT_TRUE(opener.Visible()) << "the opener stays on screen";
        EXPECT_EQ(w.Caption(), "Overnight Count Organizer/Estimator");
        EXPECT_EQ(w.SchoolWeeks.Text(), "37");
        EXPECT_EQ(w.OtherNights.Text(), "0");

        // Opened again while open: the same entries, not stretched a second time.
        ht::ReplaceText(w.SchoolNights, "4");
        const float width = w.Width();
        EXPECT_NEAR(w.ScaleWidth(), 2 * 11400, 400) << "scaled once";
        OpenOvernightEstimator(&opener);
        EXPECT_EQ(&Estimator(), &w);
        EXPECT_EQ(w.SchoolNights.Text(), "4");
        EXPECT_FLOAT_EQ(w.Width(), width);

        ht::CloseByUser(w);
        FlushUnloadedForms();
        EXPECT_FALSE(IsInstanceLoaded<FormOnight>());
        OpenOvernightEstimator(&opener);
        EXPECT_EQ(Estimator().SchoolNights.Text(), "");
        DiscardAllForms();
    }
}

TEST_F(EstimatorTest, EstimatesFromTheScheduleAndTheOptions)
{
    OpenOvernightEstimator(nullptr);
    FormOnight& w = Estimator();
    ht::TypeInto(w.SchoolNights, "4");
    ht::ChooseOption(w.XMassHalf);
    ht::ChooseOption(w.BreakCon);
    ht::ChooseOption(w.SummerConPlus);
    ht::TypeInto(w.SummerConWeeks, "2");
    ht::ReplaceText(w.OtherNights, "$10");
    Calculate(w);
    // 74 school nights, 7 at Christmas, 4 in the breaks, 14 + 14 in the summer, 10 others.
    EXPECT_EQ(w.TotalNights.Text(), "123.0");
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);

    // Letters typed over a weeks box are refused as they are typed: the box keeps its weeks.
    const int beeps = ht::BeepCount();
    ht::ReplaceText(w.SummerWeeks, "eleven");
    EXPECT_EQ(ht::BeepCount() - beeps, 6);
    EXPECT_EQ(w.SummerWeeks.Text(), "11");
    Calculate(w);
    EXPECT_EQ(w.TotalNights.Text(), "123.0");
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);
}

// A slip in a weeks box is refused as it is typed, with a beep, and never makes the box another
// count: what the box keeps is what the estimate uses, an empty box 0 weeks. A paste is taken
// whole or refused whole with one beep.
TEST_F(EstimatorTest, ASlipInAWeeksBoxIsRefusedAsItIsTyped)
{
    OpenOvernightEstimator(nullptr);
    FormOnight& w = Estimator();
    ht::TypeInto(w.SchoolNights, "4");
    for (OptionButton* o : {&w.XMassHalf, &w.BreakHalf, &w.SummerConPlus})
        ht::ChooseOption(*o);
    Calculate(w);
    // 74 school nights, 7 + 7, and the summer on the schedule: no uninterrupted weeks.
    ASSERT_EQ(w.TotalNights.Text(), "110.0");

    struct Case {
        const char* what;
        std::function<void(TextBox&)> enter;
        const char* kept;
        int beeps;
        const char* total;  // the total the estimate then shows
    };
    const auto paste = [](const char* text) {
        return [text](TextBox& box) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            ht::ReplaceText(box, "");
            ht::PressKey(box, 'V', keys::CtrlMask);
        };
    };
    const Case cases[] = {
        {"2o", [](TextBox& box) { ht::ReplaceText(box, "2o"); }, "2", 1, "116.0"},
        {"2 wks", [](TextBox& box) { ht::ReplaceText(box, "2 wks"); }, "2 ", 3, "116.0"},
        {"two", [](TextBox& box) { ht::ReplaceText(box, "two"); }, "", 3, "110.0"},
        {"2o pasted", paste("2o"), "", 1, "110.0"},
        {"2 pasted", paste("2"), "2", 0, "116.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.SummerConWeeks.SetText(QString());
        const int beeps = ht::BeepCount();
        c.enter(w.SummerConWeeks);
        EXPECT_EQ(w.SummerConWeeks.Text(), c.kept);
        EXPECT_EQ(ht::BeepCount() - beeps, c.beeps);
        Calculate(w);
        EXPECT_EQ(w.TotalNights.Text(), c.total);
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);
    }

    // "3o" over the 37 school weeks: the 3 is what was typed, so the weeks no longer make a year.
    const int beeps = ht::BeepCount();
    ht::ReplaceText(w.SchoolWeeks, "3o");
    EXPECT_EQ(w.SchoolWeeks.Text(), "3");
    EXPECT_EQ(ht::BeepCount() - beeps, 1);
    const ht::ShownEntry refused = Refused(w);
    EXPECT_EQ(refused.text, "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of "
                            "School, Break And Vacation Period Weeks.");
    EXPECT_TRUE(ReadyToRetype(w.SchoolWeeks));
    EXPECT_EQ(w.TotalNights.Text(), "116.0");
}

TEST_F(EstimatorTest, ARefusalSaysWhyFocusesTheBoxAndKeepsTheTotal)
{
    OpenOvernightEstimator(nullptr);
    FormOnight& w = Estimator();
    ht::TypeInto(w.SchoolNights, "14");
    for (OptionButton* o : {&w.XMassHalf, &w.BreakHalf, &w.SummerHalf})
        ht::ChooseOption(*o);
    Calculate(w);
    ASSERT_EQ(w.TotalNights.Text(), "311.5");

    struct Case {
        const char* what;
        TextBox* box;
        const char* typed;
        const char* message;
        TextBox* focus;
        int beeps;  // the window's own and the message box's
    };
    const Case cases[] = {
        {"weeks", &w.SchoolWeeks, "36",
         "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And "
         "Vacation Period Weeks.",
         &w.SchoolWeeks, 2},
        {"a negative school schedule", &w.SchoolNights, "-4",
         "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.", &w.SchoolNights, 2},
        // 259 + 7 + 7 + 38.5 + 60 = 371.5: no beep of the window's own.
        {"over a year", &w.OtherNights, "60",
         "Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.",
         &w.OtherNights, 1},
        // A figure only begun is asked for again in its own box, never taken as 0 or emptied.
        {"other overnights a point", &w.OtherNights, ".", "Please Enter The Number Of Other Possible Overnights.",
         &w.OtherNights, 2},
        {"Christmas weeks a minus", &w.XMassWeeks, "-",
         "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of School, Break And "
         "Vacation Period Weeks.",
         &w.XMassWeeks, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString kept = c.box->Text();
        ht::ReplaceText(*c.box, c.typed);
        const int beeps = ht::BeepCount();
        const ht::ShownEntry box = Refused(w);
        EXPECT_EQ(box.title, "Entry Error");
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.buttons, "OK");
        EXPECT_EQ(w.ActiveControl(), c.focus);
        EXPECT_TRUE(ReadyToRetype(*c.focus));
        EXPECT_EQ(ht::BeepCount() - beeps, c.beeps);
        EXPECT_EQ(w.TotalNights.Text(), "311.5");
        EXPECT_EQ(c.box->Text(), c.typed) << "the box was changed";
        c.box->SetText(kept);
    }
    EXPECT_EQ(w.OtherNights.Text(), "0");

    // No option for a vacation: the focus stays where it was.
    w.SummerHalf.SetValue(false);
    ht::ReplaceText(w.SchoolNights, "4");
    EXPECT_EQ(Refused(w).text, "Please Select Option Of Summer Vacation Overnights.");
    EXPECT_EQ(w.ActiveControl(), &w.OvernightCalc);
}

TEST_F(EstimatorTest, OptionsEmptyTheBoxesTheyDoNotUse)
{
    OpenOvernightEstimator(nullptr);
    FormOnight& w = Estimator();
    struct Case {
        OptionButton* option;
        std::vector<TextBox*> emptied;
    };
    const Case cases[] = {
        {&w.XMassCon, {&w.XMassNights}},
        {&w.XMassHalf, {&w.XMassNights}},
        {&w.XMassOther, {}},
        {&w.BreakCon, {&w.BreakNights}},
        {&w.BreakHalf, {&w.BreakNights}},
        {&w.BreakOther, {}},
        {&w.SummerCon, {&w.SummerConWeeks, &w.SummerNights}},
        {&w.SummerConPlus, {&w.SummerNights}},
        {&w.SummerHalf, {&w.SummerConWeeks, &w.SummerNights}},
        {&w.SummerOther, {&w.SummerConWeeks}},
    };
    std::vector<TextBox*> boxes = {&w.XMassNights, &w.BreakNights, &w.SummerConWeeks, &w.SummerNights,
                                   &w.SchoolNights, &w.OtherNights};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option->Name().toStdString());
        for (OptionButton* o : {&w.XMassCon, &w.XMassHalf, &w.XMassOther, &w.BreakCon, &w.BreakHalf, &w.BreakOther,
                                &w.SummerCon, &w.SummerConPlus, &w.SummerHalf, &w.SummerOther})
            o->SetValue(false);
        for (TextBox* b : boxes)
            b->SetText("3");
        ht::ChooseOption(*c.option);
        for (TextBox* b : boxes) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), b) != c.emptied.end();
            EXPECT_EQ(b->Text(), emptied ? "" : "3") << b->Name().toStdString();
        }
    }
}

TEST_F(EstimatorTest, ClearGoesBackToTheDesign)
{
    OpenOvernightEstimator(nullptr);
    FormOnight& w = Estimator();
    for (TextBox* b : {&w.SchoolWeeks, &w.SchoolNights, &w.XMassWeeks, &w.XMassNights, &w.BreakWeeks, &w.BreakNights,
                       &w.SummerWeeks, &w.SummerConWeeks, &w.SummerNights, &w.OtherNights, &w.TotalNights})
        b->SetText("9");
    w.XMassOther.SetValue(true);
    w.BreakHalf.SetValue(true);
    w.SummerConPlus.SetValue(true);
    ht::Click(w.Clear);
    const std::vector<QString> texts = {w.SchoolWeeks.Text(),  w.SchoolNights.Text(),   w.XMassWeeks.Text(),
                                        w.XMassNights.Text(),  w.BreakWeeks.Text(),     w.BreakNights.Text(),
                                        w.SummerWeeks.Text(),  w.SummerConWeeks.Text(), w.SummerNights.Text(),
                                        w.OtherNights.Text(),  w.TotalNights.Text()};
    EXPECT_EQ(texts, (std::vector<QString>{"37", "", "2", "", "2", "", "11", "", "", "0", ""}));
    for (OptionButton* o : {&w.XMassCon, &w.XMassHalf, &w.XMassOther, &w.BreakCon, &w.BreakHalf, &w.BreakOther,
                            &w.SummerCon, &w.SummerConPlus, &w.SummerHalf, &w.SummerOther})
        EXPECT_FALSE(o->Value()) << o->Name().toStdString();
}

TEST_F(EstimatorTest, ScreenImageInPrintLookThenBackAsItWas)
{
    TheModel().PaletteBackColor = FromRGB(237, 233, 216);
    OpenOvernightEstimator(nullptr);
    FormOnight& w = Estimator();
    ht::TypeInto(w.SchoolNights, "4");
    ht::ChooseMenu(w.PrintImage);

    Form6* f6 = LoadedInstance<Form6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_TRUE(f6->Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(TheModel().PrintScreenCaller, 17);
    EXPECT_FALSE(f6->Picture3.Picture().isNull());
    EXPECT_FALSE(w.OvernightCalc.Visible());
    EXPECT_FALSE(w.Clear.Visible());
    for (const Control* c : std::vector<const Control*>{&w.Frame4, &w.Label8, &w.SummerConPlus})
        EXPECT_EQ(c->BackColor(), design::White) << c->Name().toStdString();

    ht::Click(f6->Command4);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.WindowState(), Form::Normal);
    EXPECT_TRUE(w.OvernightCalc.Visible());
    EXPECT_TRUE(w.Clear.Visible());
    for (const Control* c : std::vector<const Control*>{&w.Frame4, &w.Label8, &w.SummerConPlus})
        EXPECT_EQ(c->BackColor(), FromRGB(237, 233, 216)) << c->Name().toStdString();
    EXPECT_EQ(w.SchoolNights.Text(), "4");
}

} // namespace
