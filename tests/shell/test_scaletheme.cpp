// Scaling windows to the screen and theming them with the user's button look and palette.
#include "ShellTestSupport.h"

#include "shell/ScaleTheme.h"
#include "shell/SharedProcs.h"
#include "platform/Printer.h"
#include "model/TheModel.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr OleColor Sys2 = SystemColor(2);
constexpr OleColor Sys15 = SystemColor(15);
constexpr OleColor Sys18 = SystemColor(18);

// A window with one control of each colour case the palette swap knows, and marked and
// unmarked buttons.
class SampleWindow : public Form {
public:
    explicit SampleWindow(const QString& name) : Form(name)
    {
        SetClientSize(6000, 4000);
        Move(300, 600, 6120, 4440);
        Title.Move(120, 120, 3000, 300);
        Title.SetForeColor(Sys2);
        Body.Move(120, 480, 3000, 300);
        Body.SetForeColor(Sys18);
        Body.SetBackColor(Sys15);
        Plain.Move(120, 840, 3000, 300);
        Plain.SetForeColor(0);
        Plain.SetBackColor(FromRGB(255, 255, 255));
        Group.Move(3240, 120, 2500, 2000);
        Inside.Move(120, 240, 1200, 285);
        Marked.Move(120, 2400, 1500, 420);
        // The tag "1000" marks this button as one that takes the five button settings; the "Help"
        // tag on Unmarked and Untagged's lack of a tag both leave a button as designed, as
        // MarkedButtonsTakeTheFiveButtonSettings checks.
        Marked.SetTag("1000");
        Marked.SetBackColor(Sys15);
        Unmarked.Move(1800, 2400, 1500, 420);
        Unmarked.SetTag("Help");
        Untagged.Move(3480, 2400, 1500, 420);
        // The ruler runs across the window at y = 3000 twips; WindowAndControlsStretch expects its
        // ends unchanged after scaling.
        Ruler.SetPoints(0, 3000, 6000, 3000);
    }
    Label Title{this, "Title"};
    Label Body{this, "Body"};
    Label Plain{this, "Plain"};
    Frame Group{this, "Group"};
    // Inside is parented on Group, so its Left and Top are measured from the frame and scale the
    // same as a control placed on the window.
    Label Inside{&Group, "Inside"};
    CommandButton Marked{this, "Marked"};
    CommandButton Unmarked{this, "Unmarked"};
    CommandButton Untagged{this, "Untagged"};
    Line Ruler{this, "Ruler"};
};

// A window with the four-page tab control.
class TabWindow : public Form {
public:
    TabWindow() : Form("TabWindow")
    {
        SetClientSize(9000, 6000);
        SSTab1.Move(120, 120, 8000, 5000);
        SSTab1.SetTabs(4);
        SSTab1.SetTabMaxWidth(2000);
        SSTab1.SetTabHeight(300);
        OnFirst.Move(240, 480, 1500, 285);
        OnThird.Move(600, 960, 1500, 285);
        // The window opens on the first page; after ScaleAndThemeTabForm the selected page is 2,
        // as TabWalkRunsNoTabClick checks.
        SSTab1.SetTab(0);
    }
    TabControl SSTab1{this, "SSTab1"};
    // OnTab puts OnFirst on page 0 and OnThird on page 2, leaving pages 1 and 3 empty, so the last
    // control the tab walk visits lives on page 2.
    TextBox OnFirst{OnTab(SSTab1, 0), "OnFirst"};
    TextBox OnThird{OnTab(SSTab1, 2), "OnThird"};
};

class ScaleThemeTest : public ShellTest {};

// The expected factors are the screen size in twips over a 12000 x 9000 design: 1024 px x 15 =
// 15360, and 15360 / 12000 = 1.28; 640 x 12 / 12000 = 0.64. Only 1280 x 1024 differs between axes:
// x = 19200 / 12000 = 1.6 and y = 15360 / 9000 ≈ 1.707, and the minimum takes the smaller value,
// 1.6.
TEST_F(ScaleThemeTest, FactorsFromTheScreen)
{
    CaseModel& m = TheModel();
    const struct {
        ScreenInfo screen;
        float x, y, min;
    } cases[] = {
        {{800, 600, 15, 15}, 1.0f, 1.0f, 1.0f},
        {{1024, 768, 15, 15}, 1.28f, 1.28f, 1.28f},
        {{1280, 1024, 15, 15}, 1.6f, 1024.0f * 15 / 9000, 1.6f},
        {{1280, 960, 12, 12}, 1.28f, 1.28f, 1.28f},
        {{1280, 960, 15, 15}, 1.6f, 1.6f, 1.6f},
        {{640, 480, 15, 15}, 0.8f, 0.8f, 0.8f},
        {{640, 480, 12, 12}, 0.64f, 0.64f, 0.64f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.widthPx << "x" << c.screen.heightPx << "@"
                                          << c.screen.twipsPerPixelX);
        SetFakeScreen(c.screen);
        // The window is never loaded here, yet ScaleAndThemeForm still sets the model's factors
        // and screen fields.
        SampleWindow w("Sample");
        ScaleAndThemeForm(w);
        EXPECT_EQ(static_cast<float>(m.DisplayScaleX), c.x);
        EXPECT_EQ(static_cast<float>(m.DisplayScaleY), c.y);
        EXPECT_EQ(static_cast<float>(m.DisplayScaleMin), c.min);
        EXPECT_EQ(m.ScreenWidthPx, static_cast<float>(c.screen.widthPx));
        EXPECT_EQ(m.ScreenTwipsPerPixelX, static_cast<float>(c.screen.twipsPerPixelX));
        // Unloading matters because a window is scaled only once per load; without it, the next
        // case would not be scaled afresh.
        w.Unload();
    }
}

TEST_F(ScaleThemeTest, ScreenAdjustmentOnlyWithinHalfToOne)
{
    const ScreenInfo wide{1024, 768, 15, 15}, large{1280, 1024, 15, 15};
    const struct {
        ScreenInfo screen;
        const char* monAdj;
        double x, y;
    } cases[] = {
        {wide, "0.8", 1.28 * 0.8, 1.28 * 0.8},
        {wide, "1", 1.28, 1.28},
        {wide, "0.4", 1.28, 1.28},
        {wide, "1.5", 1.28, 1.28},
        {wide, "abc", 1.28, 1.28},
        {wide, "", 1.28, 1.28},
        {large, "0.5", 0.8, 1024.0 / 600 * 0.5},
        // 1.28 x 0.5 is the factor of a 640 x 480 large-font screen, at which the program
        // refuses to start: on a wider screen that adjustment is not applied.
        {wide, "0.5", 1.28, 1.28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.widthPx << " '" << c.monAdj << "'");
        SetFakeScreen(c.screen);
        // The adjustment is stored as text, so cases that do not parse reach the same code path as
        // valid ones.
        Put("Kestrum_Md", "MonAdj", c.monAdj);
        SampleWindow w("Sample");
        ScaleAndThemeForm(w);
        EXPECT_NEAR(TheModel().DisplayScaleX, c.x, 1e-6);
        EXPECT_NEAR(TheModel().DisplayScaleY, c.y, 1e-6);
        EXPECT_NEAR(TheModel().DisplayScaleMin, std::min(c.x, c.y), 1e-6);
        w.Unload();
    }
}

TEST_F(ScaleThemeTest, WindowAndControlsStretch)
{
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    SampleWindow w("Sample");
    w.Load();
    // The baseline is read after Load, so the expectations compare against the loaded design size
    // rather than the constructor's values alone.
    const float left = w.Left(), top = w.Top(), width = w.Width(), height = w.Height();
    const float fontSize = w.Body.FontSize();

    ScaleAndThemeForm(w);

    const float k = 1.28f;
    EXPECT_FLOAT_EQ(w.Left(), left);  // the window's own left edge stays
    EXPECT_NEAR(w.Top(), top * k, 1.0);
    EXPECT_NEAR(w.Width(), width * k, 1.0);
    EXPECT_NEAR(w.Height(), height * k, 1.0);
    // The child rectangles are multiplied exactly: Body at 120, 480, 3000 x 300 twips becomes
    // 153.6, 614.4, 3840 x 384 at 1.28.
    EXPECT_FLOAT_EQ(w.Body.Left(), 120 * k);
    EXPECT_FLOAT_EQ(w.Body.Top(), 480 * k);
    EXPECT_FLOAT_EQ(w.Body.Width(), 3000 * k);
    EXPECT_FLOAT_EQ(w.Body.Height(), 300 * k);
    EXPECT_NEAR(w.Body.FontSize(), fontSize * k, 1e-4);
    // Inside a frame: relative to the frame, scaled the same.
    EXPECT_FLOAT_EQ(w.Inside.Left(), 120 * k);
    EXPECT_FLOAT_EQ(w.Inside.Top(), 240 * k);
    // Lines are left to their owners.
    EXPECT_FLOAT_EQ(w.Ruler.X2(), 6000);
    EXPECT_FLOAT_EQ(w.Ruler.Y1(), 3000);
}

// A window named Form5 takes slightly smaller font factors on 1280 x 960 screens: 1.24 instead of
// 1.28 at 12 twips per pixel, and 1.58 instead of 1.6 at 15. On 1280 x 1024 it takes the plain
// 1.28. With MonAdj 0.8 the font shrinks to 1.24 x 0.8 = 0.992, yet the minimum factor reported
// afterwards stays 1.28.
TEST_F(ScaleThemeTest, ResultsWindowFontsOnTheCommon1280By960Screen)
{
    const struct {
        ScreenInfo screen;
        const char* monAdj;
        float fontFactor;
        float minAfter;
    } cases[] = {
        {{1280, 960, 12, 12}, "1", 1.24f, 1.28f},
        {{1280, 960, 15, 15}, "1", 1.58f, 1.6f},
        {{1280, 960, 12, 12}, "0.8", 1.24f * 0.8f, 1.28f},  // below 1: shrinks before moving
        {{1280, 1024, 12, 12}, "1", 1.28f, 1.28f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.heightPx << "@" << c.screen.twipsPerPixelX << " " << c.monAdj);
        SetFakeScreen(c.screen);
        Put("Kestrum_Md", "MonAdj", c.monAdj);
        SampleWindow w("Form5");
        w.Load();
        const float size = w.Body.FontSize();
        ScaleAndThemeForm(w);
        EXPECT_NEAR(w.Body.FontSize(), size * c.fontFactor, 1e-3);
        EXPECT_EQ(static_cast<float>(TheModel().DisplayScaleMin), c.minAfter);
        w.Unload();
    }
}

// A window named FormVS keeps the screen factor 1.28 and scales Body's width by it, whatever
// MonAdj says.
TEST_F(ScaleThemeTest, PreviewWindowIgnoresTheAdjustment)
{
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    Put("Kestrum_Md", "MonAdj", "0.8");
    SampleWindow w("FormVS");
    ScaleAndThemeForm(w);
    EXPECT_EQ(static_cast<float>(TheModel().DisplayScaleX), 1.28f);
    EXPECT_FLOAT_EQ(w.Body.Width(), 3000 * 1.28f);
}

// The five settings are read from the "Pellanor2024" section. The values are arbitrary but
// distinct, so each one can be traced to the property it should land on.
TEST_F(ScaleThemeTest, MarkedButtonsTakeTheFiveButtonSettings)
{
    Put("Pellanor2024", "ThemeColor", "65280");
    Put("Pellanor2024", "BackColor", "12632319");
    Put("Pellanor2024", "ForeColor", "255");
    Put("Pellanor2024", "VisualStyle", "True");
    Put("Pellanor2024", "BorderStyle", "3");
    SampleWindow w("Sample");
    w.Load();
    // The unmarked button's theme colour and border are captured after Load, so the loop below can
    // show that scaling left them untouched.
    const OleColor unmarkedTheme = w.Unmarked.ThemeColor();
    const int unmarkedBorder = w.Unmarked.BorderStyle();

    ScaleAndThemeForm(w);

    EXPECT_EQ(w.Marked.ThemeColor(), 65280);
    EXPECT_EQ(w.Marked.BackColor(), 12632319);
    EXPECT_EQ(w.Marked.ForeColor(), 255);
    EXPECT_TRUE(w.Marked.UseVisualStyles());
    EXPECT_EQ(w.Marked.BorderStyle(), 3);
    for (CommandButton* b : {&w.Unmarked, &w.Untagged}) {
        SCOPED_TRACE(b->Name().toStdString());
        EXPECT_EQ(b->ThemeColor(), unmarkedTheme);
        EXPECT_EQ(b->BorderStyle(), unmarkedBorder);
        EXPECT_NE(b->ForeColor(), 255);
    }
}

// With only ThemeColor stored, the theme colour still reaches the marked button, while its missing
// BackColor and BorderStyle keep the loaded design values.
TEST_F(ScaleThemeTest, EmptyButtonSettingKeepsTheDesign)
{
    Put("Pellanor2024", "ThemeColor", "65280");
    Put("Pellanor2024", "ScreenDefault", "Other");
    SampleWindow w("Sample");
    w.Load();
    const OleColor back = w.Marked.BackColor();
    const int border = w.Marked.BorderStyle();
    ScaleAndThemeForm(w);
    EXPECT_EQ(w.Marked.ThemeColor(), 65280);
    EXPECT_EQ(w.Marked.BackColor(), back);
    EXPECT_EQ(w.Marked.BorderStyle(), border);
}

// FromRGB puts red in the low byte: 1 + 0 x 256 + 192 x 65536 = 12582913, and 237 + 233 x 256 +
// 216 x 65536 = 14215661. The assertions pin these packed values before they are used as
// expectations.
TEST_F(ScaleThemeTest, PaletteSwapByScreenDefault)
{
    const OleColor ownBlue = FromRGB(1, 0, 192), ownGrey = FromRGB(237, 233, 216), ownBlack = FromRGB(1, 0, 0);
    ASSERT_EQ(ownBlue, 12582913);
    ASSERT_EQ(ownGrey, 14215661);
    ASSERT_EQ(ownBlack, 1);

    // Designed in system colours, then shown under each palette.
    const struct {
        const char* screenDefault;
        OleColor title, bodyFore, bodyBack, windowBack;
    } cases[] = {
        {"PN", ownBlue, ownBlack, ownGrey, ownGrey},
        {"Sys", Sys2, Sys18, Sys15, Sys15},
        {"", Sys2, Sys18, Sys15, FromRGB(10, 20, 30)},
        {"MS", Sys2, Sys18, Sys15, FromRGB(10, 20, 30)},
    };
    // Box, frmSplash and Form16 have their background replaced under "PN" and "Sys", while a
    // window named Other keeps the colour set on it.
    for (const char* name : {"Box", "frmSplash", "Form16", "Other"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << name << " '" << c.screenDefault << "'");
            Put("Pellanor2024", "ScreenDefault", c.screenDefault);
            SampleWindow w(name);
            // The window background is set to a colour no palette produces, so a replaced
            // background is easy to tell from a kept one.
            w.SetBackColor(FromRGB(10, 20, 30));
            ScaleAndThemeForm(w);
            EXPECT_EQ(w.Title.ForeColor(), c.title);
            EXPECT_EQ(w.Body.ForeColor(), c.bodyFore);
            EXPECT_EQ(w.Body.BackColor(), c.bodyBack);
            EXPECT_EQ(w.Plain.ForeColor(), 0);  // plain black is never a system colour
            EXPECT_EQ(w.Plain.BackColor(), FromRGB(255, 255, 255));
            EXPECT_EQ(w.BackColor(), QString(name) == "Other" ? FromRGB(10, 20, 30) : c.windowBack);
            w.Unload();
        }
    }

    // Only the program's exact colours turn back into system colours.
    Put("Pellanor2024", "ScreenDefault", "Sys");
    // Under "Sys" the swap also runs backwards, but only on exact matches: FromRGB(0, 0, 192)
    // differs from ownBlue by one unit of red and stays as it is.
    SampleWindow w("Sample");
    w.Title.SetForeColor(ownBlue);
    w.Body.SetForeColor(ownBlack);
    w.Body.SetBackColor(ownGrey);
    w.Plain.SetForeColor(FromRGB(0, 0, 192));
    ScaleAndThemeForm(w);
    EXPECT_EQ(w.Title.ForeColor(), Sys2);
    EXPECT_EQ(w.Body.ForeColor(), Sys18);
    EXPECT_EQ(w.Body.BackColor(), Sys15);
    EXPECT_EQ(w.Plain.ForeColor(), FromRGB(0, 0, 192));
}

// Form16 is maximised by ScaleAndThemeForm with no screen or setting prepared.
TEST_F(ScaleThemeTest, ParentingWindowIsMaximised)
{
    SampleWindow w("Form16");
    ScaleAndThemeForm(w);
    EXPECT_EQ(w.WindowState(), Form::Maximized);
}

// On the 640 x 480 screens the tab control's width is multiplied by the factor a second time: 8000
// x 0.8 x 0.8 = 5120 and 8000 x 0.64 x 0.64 ≈ 3277. Its tab width, tab height and font are scaled
// once.
TEST_F(ScaleThemeTest, TabWindowScalesEveryPageAndTheTabStrip)
{
    const struct {
        ScreenInfo screen;
        float k;
        float extraWidth;  // the tab control's width is cut once more on the smallest screens
    } cases[] = {
        {{1024, 768, 15, 15}, 1.28f, 1.0f},
        {{640, 480, 15, 15}, 0.8f, 0.8f},
        {{640, 480, 12, 12}, 0.64f, 0.64f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        SetFakeScreen(c.screen);
        TabWindow w;
        w.Load();
        const float tabFont = w.SSTab1.FontSize();

        ScaleAndThemeTabForm(w);

        // Each control's position is read with its own page selected, the same way the walk finds
        // it.
        w.SSTab1.SetTab(2);
        EXPECT_NEAR(w.OnThird.Left(), 600 * c.k, 0.01);
        EXPECT_NEAR(w.OnThird.Top(), 960 * c.k, 0.01);
        w.SSTab1.SetTab(0);
        EXPECT_NEAR(w.OnFirst.Left(), 240 * c.k, 0.01);
        EXPECT_NEAR(w.OnFirst.Width(), 1500 * c.k, 0.01);
        EXPECT_NEAR(w.SSTab1.Width(), 8000 * c.k * c.extraWidth, 0.05);
        EXPECT_NEAR(w.SSTab1.TabMaxWidth(), 2000 * c.k, 0.01);
        EXPECT_NEAR(w.SSTab1.TabHeight(), 300 * c.k, 0.01);
        EXPECT_NEAR(w.SSTab1.FontSize(), tabFont * c.k, 1e-3);  // once, as every font
        w.Unload();
    }
}

// A window still loaded that its opener passes through the scaling again keeps its size: it is
// scaled once per load, and the opener gets the factors it was scaled with. A window unloaded
// and loaded again is scaled afresh, with the factors of the moment.
TEST_F(ScaleThemeTest, WindowIsScaledOncePerLoad)
{
    // The tab window and the plain window are both scaled first at 1.28; what follows checks that
    // they are not scaled again.
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    SampleWindow w("Sample");
    TabWindow t;
    w.Load();
    t.Load();
    const float width = w.Width(), tabWidth = t.Width();
    ScaleAndThemeForm(w);
    ScaleAndThemeTabForm(t);
    ASSERT_NEAR(w.Width(), width * 1.28f, 1.0);
    ASSERT_NEAR(t.SSTab1.Width(), 8000 * 1.28f, 0.05);

    // Setting MonAdj to 0.8 and forcing the model's factors to 2 makes any second scaling visible.
    // Each call instead puts back the 1.28 the window was scaled with, on both passes of the loop.
    Put("Kestrum_Md", "MonAdj", "0.8");
    for (int again = 0; again < 2; ++again) {
        TheModel().DisplayScaleX = TheModel().DisplayScaleY = 2;
        ScaleAndThemeForm(w);
        EXPECT_NEAR(TheModel().DisplayScaleX, 1.28, 1e-6);
        TheModel().DisplayScaleX = TheModel().DisplayScaleY = 2;
        ScaleAndThemeTabForm(t);
        EXPECT_NEAR(TheModel().DisplayScaleY, 1.28, 1e-6);
    }
    EXPECT_NEAR(w.Width(), width * 1.28f, 1.0);
    EXPECT_FLOAT_EQ(w.Body.Left(), 120 * 1.28f);
    // 8.25 is taken here as Body's loaded font size, so 8.25 x 1.28 = 10.56 shows that the font
    // was scaled exactly once.
    EXPECT_NEAR(w.Body.FontSize(), 8.25f * 1.28f, 1e-4);
    EXPECT_NEAR(t.SSTab1.Width(), 8000 * 1.28f, 0.05);
    t.SSTab1.SetTab(0);
    EXPECT_NEAR(t.OnFirst.Left(), 240 * 1.28f, 0.01);
    EXPECT_NEAR(t.SSTab1.FontSize(), 8.25f * 1.28f, 1e-4);
    // The tab window's outer width is checked only after it is returned to the normal state.
    t.SetWindowState(Form::Normal);
    EXPECT_NEAR(t.Width(), tabWidth * 1.28f, 1.0);

    w.Unload();
    w.Load();
    // After a reload the window is scaled with the current factor, 1.28 x 0.8 = 1.024. The size it
    // already carries, 1.28 times its design, is multiplied by 1.024.
    ScaleAndThemeForm(w);
    EXPECT_NEAR(TheModel().DisplayScaleX, 1.024, 1e-6);
    EXPECT_NEAR(w.Width(), width * 1.28f * 1.024f, 1.0);
    EXPECT_NEAR(w.Body.Left(), 120 * 1.28f * 1.024f, 0.01);
}

// The walk selects pages only to find where the tab control keeps each control: no Click runs
// (the income windows' Click builds the other income window), and the page it ends on (that of
// the last control, here the third) is the one shown.
TEST_F(ScaleThemeTest, TabWalkRunsNoTabClick)
{
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    TabWindow w;
    int clicks = 0;
    // The Click handler is attached before Load, so any page change made during loading or scaling
    // would be counted.
    w.SSTab1.Click = [&](int) { ++clicks; };
    w.Load();
    ScaleAndThemeTabForm(w);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    // isVisibleTo relative to the tab control shows which page is displayed: only the controls of
    // the selected page are visible.
    EXPECT_TRUE(w.OnThird.Widget()->isVisibleTo(w.SSTab1.Widget()));
    EXPECT_FALSE(w.OnFirst.Widget()->isVisibleTo(w.SSTab1.Widget()));
    w.SSTab1.SetTab(0);  // a page selected afterwards runs it
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(w.OnFirst.Widget()->isVisibleTo(w.SSTab1.Widget()));
}

// A window too large for the screen's work area at the screen's factors is scaled with the
// factors that fit it (frame and caption included); the caller reads those. Shown, it lies
// inside the work area.
TEST_F(ScaleThemeTest, ScaledWindowsFitTheWorkArea)
{
    // The four extra ScreenInfo numbers describe a work area smaller than the screen, such as one
    // left by a taskbar. The last case uses an adjustment that is not applied on a 1024-pixel-wide
    // screen.
    const struct {
        ScreenInfo screen;
        const char* monAdj;
    } cases[] = {
        {{1920, 1080, 15, 15}, "1"},
        {{1920, 1080, 15, 15, 0, 0, 1920, 1040}, "1"},  // taskbar at the bottom
        {{1366, 768, 15, 15}, "1"},
        {{1366, 768, 15, 15, 0, 32, 1366, 736}, "1"},   // taskbar at the top
        {{1366, 768, 15, 15, 0, 32, 1366, 736}, "0.75"},
        {{1024, 768, 15, 15}, "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.widthPx << "x" << c.screen.heightPx << " work "
                                          << c.screen.workHeightPx << " MonAdj " << c.monAdj);
        SetFakeScreen(c.screen);
        Put("Kestrum_Md", "MonAdj", c.monAdj);
        // As large as the case window: an inner area of 12000 x 8550 with a menu bar.
        SampleWindow w("Sample");
        // The menu bar adds to the outer height, so the fit has to allow for it as well as for the
        // frame and caption.
        Menu menu{&w, "FileMenu", "File"};
        w.SetClientSize(12000, 8550);
        // The window starts at the origin; with a taskbar at the top, Show must push it down to
        // the work area's top edge.
        w.Move(0, 0);
        w.Load();
        const float width = w.Width(), height = w.Height();
        ScaleAndThemeForm(w);
        const WorkArea a = ScreenWorkArea();
        const CaseModel& m = TheModel();
        EXPECT_LE(w.Width(), a.width + 0.5);
        EXPECT_LE(w.Height(), a.height + 0.5);
        EXPECT_NEAR(w.Width(), width * m.DisplayScaleX, 1.0);
        EXPECT_NEAR(w.Height(), height * m.DisplayScaleY, 1.0);
        EXPECT_NEAR(w.Body.Left(), 120 * m.DisplayScaleX, 0.01);
        EXPECT_NEAR(w.Body.FontSize(), 8.25 * m.DisplayScaleMin, 1e-3);
        // full is the largest factor allowed: the screen width in twips over 12000, times the
        // adjustment. For 1920 px that is 28800 / 12000 = 2.4, at which a 12000-twip window plus
        // its frame would overflow the screen, so a smaller factor is used.
        const double full = (c.screen.widthPx * 15.0 / 12000) * ScreenAdjustment();
        EXPECT_LE(m.DisplayScaleX, full + 1e-6);
        // A window that fits keeps the screen's factors.
        if (width * full <= a.width) {
            EXPECT_NEAR(m.DisplayScaleX, full, 1e-6);
        }

        w.Show();
        EXPECT_GE(w.Left(), a.left);
        EXPECT_GE(w.Top(), a.top);
        EXPECT_LE(w.Left() + w.Width(), a.left + a.width + 0.5);
        EXPECT_LE(w.Top() + w.Height(), a.top + a.height + 0.5);
        w.Unload();
    }
}

// The loaded-window lookup ignores case in both directions, and returns false again once the
// window is unloaded.
TEST_F(ScaleThemeTest, IsFormLoadedIgnoresCase)
{
    SampleWindow w("FormOnight");
    EXPECT_FALSE(::IsFormLoaded("formonight"));
    w.Load();
    EXPECT_TRUE(::IsFormLoaded("formonight"));
    w.Unload();
    EXPECT_FALSE(::IsFormLoaded("FORMONIGHT"));
}

TEST_F(ScaleThemeTest, BrowseForFolderGivesTheChoiceOrNothing)
{
    // The fake dialog answers the next folder choice; after a cancel, the result is an empty
    // string.
    pt::AnswerNextFolderDialog("/home/user/Cases");
    EXPECT_EQ(BrowseForFolder(nullptr, "Pick A Folder"), "/home/user/Cases");
    pt::AnswerNextFolderDialogCancel();
    EXPECT_EQ(BrowseForFolder(nullptr, "Pick A Folder"), "");
}

// All style flags are set first so that each reset is visible. Transparent is the one flag that
// ResetPrinterFont turns on rather than off.
TEST_F(ScaleThemeTest, ResetPrinterFontClearsStylesButKeepsTheFont)
{
    PrinterObject& p = Printer();
    p.SetFontName("Tahoma");
    p.SetFontSize(10);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.SetFontUnderline(true);
    p.SetFontStrikethru(true);
    p.SetFontTransparent(false);
    p.SetDrawStyle(2);

    ResetPrinterFont();

    EXPECT_FALSE(p.FontBold());
    EXPECT_FALSE(p.FontItalic());
    EXPECT_FALSE(p.FontUnderline());
    EXPECT_FALSE(p.FontStrikethru());
    EXPECT_TRUE(p.FontTransparent());
    EXPECT_EQ(p.DrawStyle(), 0);
    EXPECT_EQ(p.FontName(), "Tahoma");
    EXPECT_EQ(p.FontSize(), 10.0);
}

} // namespace
