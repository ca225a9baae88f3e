// The tab-control palette hook, and the education and skills table that uses it: its texts,
// that it takes no input, and its tab colours under each palette.
#include "ShellTestSupport.h"

#include "caseentry/Form1.h"
#include "shell/Form2.h"
#include "shell/ScaleTheme.h"
#include "shell/TabHook.h"

#include <QFontMetrics>
#include <QWidget>

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr OleColor Sys15 = SystemColor(15);
const QColor ButtonFace = SystemColorRgb(15);

class TabWindow : public Form {
public:
    TabWindow() : Form("TabWindow")
    {
        SetClientSize(6000, 4000);
        Tabs.Move(120, 120, 5000, 3000);
        Tabs.SetTabs(2);
        OnPage.Move(240, 600, 1500, 300);
        OnPage.SetBackColor(Sys15);
    }
    TabControl Tabs{this, "Tabs"};
    Label OnPage{OnTab(Tabs, 0), "OnPage"};
};

// The colour of the window's pixel at a point of a control (pixels from the control's corner;
// negative counts from the far edge).
QColor PixelOf(Form& form, const Control& c, QPoint at)
{
    const QImage image = pt::Capture(form);
    const QWidget* w = c.Widget();
    const QPoint local(at.x() >= 0 ? at.x() : w->width() + at.x(), at.y() >= 0 ? at.y() : w->height() + at.y());
    return image.pixelColor(w->mapTo(form.ClientWidget(), local));
}

// A point on the page background, clear of the tab strip, the edge and the page's controls.
const QPoint PagePoint(-12, -12);

class TabHookTest : public ShellTest {};

TEST_F(TabHookTest, HookedControlPaintsItsButtonFaceInTheSolidColourReadAtEachPaint)
{
    TabWindow& w = Shown<TabWindow>();
    const QColor edge = PixelOf(w, w.Tabs, QPoint(0, -1));
    ASSERT_EQ(PixelOf(w, w.Tabs, PagePoint), ButtonFace);
    EXPECT_FALSE(IsTabHooked(w.Tabs));

    // Hooked before any colour is given: black.
    HookTabControl(w.Tabs);
    EXPECT_TRUE(IsTabHooked(w.Tabs));
    EXPECT_EQ(PixelOf(w, w.Tabs, PagePoint), QColor(Qt::black));

    SetTabSolidColor(w.Tabs, FromRGB(200, 10, 10));
    EXPECT_EQ(PixelOf(w, w.Tabs, PagePoint), QColor(200, 10, 10));
    // A second hook changes nothing; a new colour shows at the next paint.
    HookTabControl(w.Tabs);
    SetTabSolidColor(w.Tabs, FromRGB(10, 200, 10));
    EXPECT_EQ(PixelOf(w, w.Tabs, PagePoint), QColor(10, 200, 10));
    // Only button-face pixels change: the edge keeps its colour, and the controls on the page
    // paint themselves.
    EXPECT_EQ(PixelOf(w, w.Tabs, QPoint(0, -1)), edge);
    EXPECT_EQ(PixelOf(w, w.OnPage, QPoint(4, 4)), ButtonFace);

    // Another style paints the control as it is.
    SetTabStyle(w.Tabs, 1);
    EXPECT_EQ(PixelOf(w, w.Tabs, PagePoint), ButtonFace);
}

TEST_F(TabHookTest, PaletteDecidesWhetherAndHowTheTabControlIsHooked)
{
    const struct {
        const char* screenDefault;
        bool hooked;
        OleColor solid;
    } cases[] = {
        {"PN", true, OwnBackGrey},
        // The button face as it is when hooked: the control looks unchanged.
        {"Sys", true, FromQColor(ButtonFace)},
        {"", false, 0},
        {"pn", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenDefault);
        Put("Pellanor2024", "ScreenDefault", c.screenDefault);
        TabWindow w;
        EXPECT_EQ(HookTabForPalette(w.Tabs), c.hooked);
        EXPECT_EQ(IsTabHooked(w.Tabs), c.hooked);
        EXPECT_EQ(TabSolidColorOf(w.Tabs), c.solid);
        EXPECT_EQ(TabStyleOf(w.Tabs), 0);
    }
}

// ---- the education and skills table -----------------------------------------------------------

class SkillsTableTest : public ShellTest {
protected:
    Form2& Open()
    {
        Form2& f = FormInstance<Form2>();
        ScaleAndThemeTabForm(f);
        f.Show();
        return f;
    }
};

TEST_F(SkillsTableTest, ShowsBothScoringTablesAndTheExplanation)
{
    Form2& f = Open();
    EXPECT_EQ(f.Caption(), "Education/Skills Reference Table");
    ASSERT_EQ(f.SSTab1.Tabs(), 3);
    EXPECT_EQ(f.SSTab1.TabCaption(0), "About Score");
    EXPECT_EQ(f.SSTab1.TabCaption(1), "Score By Income");
    EXPECT_EQ(f.SSTab1.TabCaption(2), "Score By Education");

    const struct {
        const char* level;
        const char* score;
        const char* range;
    } education[] = {
        {"No High School Diploma", "15", "(13-15)"},
        {"High School Diploma", "12", "(11-13)"},
        {"College Credits (at least 30, but no degree)", "9", "(8-11)"},
        {"College Degree", "6", "(5-8)"},
        {"Master's Degree", "3", "(2-5)"},
        {"PhD/Professional Degree", "0", "(0-2)"},
    };
    const struct {
        const char* band;
        const char* score;
    } income[] = {
        {"$0 - $20,000", "14-15"},      {"$20,000 - $32,000", "11-13"}, {"$32,000 - $45,000", "8-11"},
        {"$45,000 - $55,000", "6-8"},   {"$55,000 - $84,000", "3-6"},   {"$84,000 +", "0-2"},
    };
    EXPECT_EQ(f.Label1.Caption(), "Level of Education");
    EXPECT_EQ(f.Label2.Caption(), "Score");
    EXPECT_EQ(f.Label3.Caption(), "Range");
    EXPECT_EQ(f.Label4.Caption(), "Present Income Potential");
    EXPECT_EQ(f.Label5.Caption(), "Score");
    for (int i = 0; i < Form2::Rows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.EdLevel[i].Caption().toStdString(), education[i].level);
        EXPECT_EQ(f.EdScore[i].Caption().toStdString(), education[i].score);
        EXPECT_EQ(f.EdRange[i].Caption().toStdString(), education[i].range);
        EXPECT_EQ(f.IncomeBand[i].Caption().toStdString(), income[i].band);
        EXPECT_EQ(f.IncomeScore[i].Caption().toStdString(), income[i].score);
        EXPECT_TRUE(f.EdScore[i].FontBold());
        EXPECT_TRUE(f.IncomeScore[i].FontBold());
        // Shown whole, in rows one under the other.
        for (const Label* cell : {&f.EdLevel[i], &f.EdRange[i], &f.IncomeBand[i]})
            EXPECT_LE(QFontMetrics(ToQFont(cell->Font())).horizontalAdvance(cell->Caption()),
                      TwipsToPixelsX(cell->Width()))
                << cell->Caption().toStdString();
        if (i > 0) {
            EXPECT_GT(f.EdLevel[i].Top(), f.EdLevel[i - 1].Top() + f.EdLevel[i - 1].Height());
        }
    }
    EXPECT_TRUE(f.Label1.FontBold());
    EXPECT_EQ(f.RichTextBox1.Text(),
              "The Education Skills Score, in reference to these tables, is a continuum based on how marketable the "
              "claimant is given his/her education and skills. The question to ask is does the claimant possess the "
              "sort of education or training that makes him/her marketable (at the defined level) in the short to "
              "mid run. Education equivalents and/or gross income potential should be considered. The scale should "
              "also be used in relation to the claimant's past labor market history. See the program documentation "
              "for further information and direction on this score.");
    EXPECT_FLOAT_EQ(f.RichTextBox1.FontSize(), 9.0f);
    // The whole explanation fits its page.
    EXPECT_LE(f.RichTextBox1.LineCount() * f.RichTextBox1.FontSize() * 20 * 1.3, f.RichTextBox1.Height());
}

TEST_F(SkillsTableTest, TakesNoInputAndOpensAgainTheSame)
{
    Form2& f = Open();
    const QString text = f.RichTextBox1.Text();
    pt::SelectTab(f.SSTab1, 0);
    pt::TypeInto(f.RichTextBox1, "14");
    EXPECT_EQ(f.RichTextBox1.Text(), text);
    pt::SelectTab(f.SSTab1, 2);
    pt::CloseByUser(f);
    EXPECT_FALSE(IsInstanceLoaded<Form2>());

    Form2& again = Open();
    EXPECT_EQ(again.RichTextBox1.Text(), text);
    EXPECT_EQ(again.EdScore[0].Caption(), "15");
}

// The case window's button, pressed again while the table is still open, brings the table
// forward as it is: it is not stretched a second time.
TEST_F(SkillsTableTest, OpeningTheOpenTableAgainKeepsItsSize)
{
    SetFakeScreen(ScreenInfo{1366, 768, 15, 15});
    Form1& caseWindow = Shown<Form1>();
    pt::Click(caseWindow.EdSkillsCommand);
    Form2& table = FormInstance<Form2>();
    ASSERT_TRUE(table.Visible());
    table.SetWindowState(Form::Normal);
    const float width = table.Width(), height = table.Height(), tabWidth = table.SSTab1.Width();
    const float font = table.SSTab1.FontSize();

    pt::SwitchTo(caseWindow);
    pt::Click(caseWindow.EdSkillsCommand);

    EXPECT_EQ(ActiveForm(), &table);
    table.SetWindowState(Form::Normal);
    EXPECT_FLOAT_EQ(table.Width(), width);
    EXPECT_FLOAT_EQ(table.Height(), height);
    EXPECT_FLOAT_EQ(table.SSTab1.Width(), tabWidth);
    EXPECT_FLOAT_EQ(table.SSTab1.FontSize(), font);
    EXPECT_LE(table.Width(), 1366 * 15);
}

TEST_F(SkillsTableTest, TabPagesTakeThePalettesBackground)
{
    const struct {
        const char* screenDefault;
        bool hooked;
        QColor page;
    } cases[] = {
        {"PN", true, QColor(237, 233, 216)},
        {"Sys", true, ButtonFace},
        {"", false, ButtonFace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenDefault);
        Put("Pellanor2024", "ScreenDefault", c.screenDefault);
        Form2& f = Open();
        EXPECT_EQ(IsTabHooked(f.SSTab1), c.hooked);
        for (int page = 0; page < 3; ++page) {
            pt::SelectTab(f.SSTab1, page);
            EXPECT_EQ(PixelOf(f, f.SSTab1, PagePoint), c.page) << "page " << page;
        }
        pt::CloseByUser(f);
    }
}

} // namespace
