// The button colour and palette window: the style it opens on, trying out styles and colours,
// the apply button restyling the long-lived windows, and the palette choice recolouring them
// at once (there and back to exactly what they were).
#include "ShellTestSupport.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "platform/ControlDump.h"
#include "shell/Form20.h"
#include "shell/ScaleTheme.h"
#include "shell/TabHook.h"

#include <functional>

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr const char* Look = "Pellanor2024";
constexpr OleColor Sys2 = SystemColor(2), Sys15 = SystemColor(15), Sys18 = SystemColor(18);

// The parenting-time window as the palette and the button style see it: designed in system
// colours, with its own background, a plain black label and buttons with and without marker.
class StandInForm16 : public Form {
public:
    StandInForm16() : Form("Form16")
    {
        SetBackColor(Sys15);
        Heading.SetForeColor(Sys2);
        Body.SetForeColor(Sys18);
        Body.SetBackColor(Sys15);
        Plain.SetForeColor(0);
        Plain.SetBackColor(FromRGB(255, 255, 255));
        Marked.SetTag("1000");
        Unmarked.SetTag("Help");
        Unmarked.SetBackColor(FromRGB(9, 9, 9));
    }
    Label Heading{this, "Heading"};
    Label Body{this, "Body"};
    Label Plain{this, "Plain"};
    CommandButton Marked{this, "Marked"};
    CommandButton Unmarked{this, "Unmarked"};
};

class PaletteWindowTest : public ShellTest {
protected:
    void StoreButtonSettings(const char* theme, const char* back, const char* fore, const char* visual,
                             const char* border)
    {
        Put(Look, "ThemeColor", theme);
        Put(Look, "BackColor", back);
        Put(Look, "ForeColor", fore);
        Put(Look, "VisualStyle", visual);
        Put(Look, "BorderStyle", border);
    }

    // Opens the window modal and runs `work` in it; the work closes it (or the test does here).
    static void WithColorWindow(const std::function<void(Form20&)>& work)
    {
        pt::AnswerNextModal("Form20", [&](Form& f) {
            auto& w = static_cast<Form20&>(f);
            work(w);
            if (IsInstanceLoaded<Form20>())
                pt::CloseByUser(w);
        });
        ShowButtonColorWindow(nullptr);
        EXPECT_FALSE(IsInstanceLoaded<Form20>());
    }
};

TEST_F(PaletteWindowTest, OpensOnTheStoredStyleOfferingItsColours)
{
    enum { Themed, Standard, Solid };
    const struct {
        const char* visual;
        const char* border;
        int look;
    } cases[] = {
        {"True", "5", Standard}, {"True", "3", Standard}, {"False", "3", Solid}, {"False", "3.0", Solid},
        {"False", "5", Themed},  {"False", "7", Themed},  {"", "", Themed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.visual << "' '" << c.border << "'");
        StoreButtonSettings("8421504", "12632319", "0", c.visual, c.border);
        WithColorWindow([&](Form20& w) {
            EXPECT_EQ(w.Option1.Value(), c.look == Themed);
            EXPECT_EQ(w.Option2.Value(), c.look == Standard);
            EXPECT_EQ(w.Option3.Value(), c.look == Solid);
            // Themed offers the theme and back colours; the others the back and font colours.
            EXPECT_EQ(w.ButtonPlus1.Enabled(), c.look == Themed);
            EXPECT_EQ(w.Picture1.Visible(), c.look == Themed);
            EXPECT_TRUE(w.ButtonPlus2.Enabled());
            EXPECT_EQ(w.ButtonPlus3.Enabled(), c.look != Themed);
            EXPECT_EQ(w.Picture3.Visible(), c.look != Themed);
        });
    }
}

TEST_F(PaletteWindowTest, TriedStylesAndColoursReachTheProgramOnlyThroughApply)
{
    StoreButtonSettings("255", "65280", "16711680", "False", "5");
    Form1& f1 = FormInstance<Form1>();
    StandInForm16& f16 = FormInstance<StandInForm16>();
    const OleColor unmarkedBack = f16.Unmarked.BackColor();

    WithColorWindow([&](Form20& w) {
        EXPECT_TRUE(w.Option1.Value());
        EXPECT_EQ(w.Picture1.BackColor(), 255);
        EXPECT_EQ(w.Button4.BackColor(), 65280);

        // A sample button chooses its style.
        pt::Click(w.Button2);
        EXPECT_TRUE(w.Option2.Value());
        EXPECT_FALSE(w.ButtonPlus1.Enabled());
        EXPECT_TRUE(w.Button4.UseVisualStyles());

        // Colours go into the swatch and onto the four buttons; each dialog opens on its last
        // colour; a cancelled dialog changes nothing.
        pt::AnswerNextColorDialog(FromRGB(10, 20, 30));
        pt::Click(w.ButtonPlus2);
        pt::AnswerNextColorDialog(FromRGB(1, 2, 3));
        pt::Click(w.ButtonPlus3);
        pt::AnswerNextColorDialogCancel();
        pt::Click(w.ButtonPlus3);
        const auto dialogs = pt::ShownOfKind("Color");
        ASSERT_EQ(dialogs.size(), 3u);
        EXPECT_EQ(dialogs[1].text, "0");
        EXPECT_EQ(dialogs[2].text, QString::number(FromRGB(1, 2, 3)));
        EXPECT_EQ(w.Picture2.BackColor(), FromRGB(10, 20, 30));
        EXPECT_EQ(w.Picture3.BackColor(), FromRGB(1, 2, 3));
        for (const CommandButton* b : {&w.Button, &w.Button2, &w.Button3, &w.Button4}) {
            EXPECT_EQ(b->BackColor(), FromRGB(10, 20, 30)) << b->Name().toStdString();
            EXPECT_EQ(b->ForeColor(), FromRGB(1, 2, 3)) << b->Name().toStdString();
        }
        // The samples keep their own styles.
        EXPECT_EQ(w.Button.BorderStyle(), 5);
        EXPECT_EQ(w.Button3.BorderStyle(), 3);
        EXPECT_FALSE(w.Button3.UseVisualStyles());

        // Nothing reached the program yet.
        EXPECT_EQ(Get(Look, "BackColor"), "65280");
        EXPECT_NE(f1.EdSkillsCommand.BackColor(), FromRGB(10, 20, 30));

        pt::ChooseOption(w.Option3);
        pt::Click(w.Button4);
    });

    EXPECT_EQ(Get(Look, "ThemeColor"), "255");
    EXPECT_EQ(Get(Look, "BackColor"), "1971210");
    EXPECT_EQ(Get(Look, "ForeColor"), "197121");
    EXPECT_EQ(Get(Look, "VisualStyle"), "False");
    EXPECT_EQ(Get(Look, "BorderStyle"), "3");
    for (const CommandButton* b : {&f1.EdSkillsCommand, &f1.ChildSupportButton, &f16.Marked}) {
        SCOPED_TRACE(b->Name().toStdString());
        EXPECT_EQ(b->BackColor(), FromRGB(10, 20, 30));
        EXPECT_EQ(b->ForeColor(), FromRGB(1, 2, 3));
        EXPECT_EQ(b->ThemeColor(), 255);
        EXPECT_EQ(b->BorderStyle(), 3);
        EXPECT_FALSE(b->UseVisualStyles());
    }
    EXPECT_EQ(f16.Unmarked.BackColor(), unmarkedBack);
}

TEST_F(PaletteWindowTest, SetDefaultShowsTheOriginalLookAndSavesOnlyThroughApply)
{
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applied" : "closed");
        StoreButtonSettings("255", "65280", "16711680", "True", "3");
        WithColorWindow([&](Form20& w) {
            pt::Click(w.SetDefault);
            EXPECT_TRUE(w.Option1.Value());
            EXPECT_EQ(w.Picture1.BackColor(), 8421504);
            EXPECT_EQ(w.Picture2.BackColor(), 12632319);
            EXPECT_EQ(w.Picture3.BackColor(), 0);
            EXPECT_EQ(w.Button4.BorderStyle(), 5);
            EXPECT_FALSE(w.Button4.UseVisualStyles());
            if (apply)
                pt::Click(w.Button4);
        });
        const char* expected[5][2] = {{"ThemeColor", "8421504"}, {"BackColor", "12632319"}, {"ForeColor", "0"},
                                      {"VisualStyle", "False"},  {"BorderStyle", "5"}};
        const char* kept[5] = {"255", "65280", "16711680", "True", "3"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Get(Look, expected[i][0]), apply ? expected[i][1] : kept[i]) << expected[i][0];
    }
}

TEST_F(PaletteWindowTest, OpeningReappliesTheStoredPalette)
{
    const struct {
        const char* stored;
        const char* after;
        bool program;
    } cases[] = {{"PN", "PN", true}, {"Sys", "Sys", false}, {"", "Sys", false}, {"Classic", "Sys", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        Put(Look, "ScreenDefault", c.stored);
        StandInForm16& f16 = FormInstance<StandInForm16>();
        WithColorWindow([&](Form20& w) {
            EXPECT_EQ(w.FormDefault.Value(), c.program);
            EXPECT_EQ(w.FormWin.Value(), !c.program);
        });
        EXPECT_EQ(Get(Look, "ScreenDefault"), c.after);
        EXPECT_EQ(f16.Heading.ForeColor(), c.program ? OwnTitleBlue : Sys2);
        EXPECT_EQ(f16.BackColor(), c.program ? OwnBackGrey : Sys15);
        EXPECT_EQ(TheModel().PaletteBackColor, c.program ? OwnBackGrey : Sys15);
    }
}

TEST_F(PaletteWindowTest, PaletteChoiceRecoloursTheLongLivedWindowsAtOnceAndBack)
{
    Put(Look, "ScreenDefault", "PN");
    Form1& f1 = FormInstance<Form1>();
    ScaleAndThemeForm(f1);
    Form12& f12 = FormInstance<Form12>();
    ScaleAndThemeTabForm(f12);
    StandInForm16& f16 = FormInstance<StandInForm16>();
    ScaleAndThemeForm(f16);
    const QStringList own1 = DumpControls(f1), own12 = DumpControls(f12), own16 = DumpControls(f16);
    ASSERT_EQ(f1.Frame4.ForeColor(), OwnTitleBlue);
    ASSERT_EQ(f16.Body.BackColor(), OwnBackGrey);

    WithColorWindow([&](Form20& w) {
        pt::ChooseOption(w.FormWin);
        EXPECT_EQ(Get(Look, "ScreenDefault"), "Sys");
        EXPECT_EQ(f1.Frame4.ForeColor(), Sys2);
        EXPECT_EQ(f1.Frame4.BackColor(), Sys15);
        EXPECT_EQ(f16.Heading.ForeColor(), Sys2);
        EXPECT_EQ(f16.Body.ForeColor(), Sys18);
        EXPECT_EQ(f16.Body.BackColor(), Sys15);
        EXPECT_EQ(f16.BackColor(), Sys15);
        EXPECT_EQ(f16.Plain.ForeColor(), 0);
        EXPECT_EQ(f16.Plain.BackColor(), FromRGB(255, 255, 255));
        EXPECT_EQ(w.Frame1.ForeColor(), Sys2);  // the window itself follows
        EXPECT_TRUE(IsTabHooked(f12.SSTab1));
        EXPECT_EQ(TabSolidColorOf(f12.SSTab1), OleColorToRGB(Sys15));
        EXPECT_EQ(TheModel().PaletteBackColor, Sys15);
        EXPECT_EQ(w.Picture4.BackColor(), OwnBackGrey);
        EXPECT_EQ(w.Picture5.BackColor(), Sys15);

        pt::ChooseOption(w.FormDefault);
        EXPECT_EQ(Get(Look, "ScreenDefault"), "PN");
        EXPECT_EQ(TabSolidColorOf(f12.SSTab1), OwnBackGrey);
        EXPECT_EQ(TheModel().PaletteBackColor, OwnBackGrey);
        EXPECT_EQ(w.Picture4.BackColor(), OwnBackGrey);
        EXPECT_EQ(w.Picture5.BackColor(), Sys15);
    });
    // There and back: every control exactly as it was.
    EXPECT_EQ(DumpControls(f1), own1);
    EXPECT_EQ(DumpControls(f12), own12);
    EXPECT_EQ(DumpControls(f16), own16);
}

} // namespace
