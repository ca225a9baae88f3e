// How controls look on screen: a combo box as tall as its font needs, disabled controls greyed,
// menu separators as lines, and picture boxes that make their drawing image only when drawn on.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>
#include <QPushButton>
#include <QLineEdit>
#include <QLabel>
#include <QComboBox>
#include <QCheckBox>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <optional>

using namespace platform;
namespace pt = platform::testing;

namespace {

class LookForm : public Form {
public:
    LookForm() : Form("LookForm")
    {
        SetClientSize(9000, 6000);
        SetBackColor(FromRGB(255, 255, 255));
        State.Move(120, 120, 3000, 315);
        State.AddItem("Maryland");
        State.SetText("Maryland");
        for (Control* c : std::initializer_list<Control*>{&Caption, &Name, &Itemizes, &Frame1}) {
            c->SetBackColor(FromRGB(255, 255, 255));
            c->SetForeColor(0);
        }
        Caption.Move(120, 900, 3000, 300);
        Caption.SetCaption("WWWWWWWW");
        Name.Move(120, 1400, 3000, 315);
        Name.SetText("WWWWWWWW");
        Itemizes.Move(120, 1900, 3000, 300);
        Itemizes.SetCaption("WWWWWWWW");
        Frame1.Move(120, 2400, 3000, 1000);
        Frame1.SetCaption("WWWWWWWW");
        Drawing.Move(4000, 120, 3000, 3000);
    }
    ComboBox State{this, "State"};
    Label Caption{this, "Caption"};
    TextBox Name{this, "Name"};
    CheckBox Itemizes{this, "Itemizes"};
    Frame Frame1{this, "Frame1"};
    PictureBox Drawing{this, "Drawing"};
    Menu FIle{this, "FIle", "      File"};
    Menu Save{&FIle, "Save", "Save Client Data To File"};
    Menu Sep1{&FIle, "Sep1", "-"};
    Menu Quit{&FIle, "Quit", "Quit Program"};
};

class ControlsLookTest : public pt::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        screen_.reset();
    }
    std::optional<FakeScreenScope> screen_;
};

// The darkest grey in the control's place on the window's picture.
int DarkestIn(const QImage& window, const Control& c)
{
    const QRect r = c.Widget()->geometry().intersected(window.rect());
    int darkest = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            darkest = std::min(darkest, qGray(window.pixel(x, y)));
    return darkest;
}

TEST_F(ControlsLookTest, ComboBoxIsAsTallAsItsFontNeeds)
{
    LookForm f;
    // As the scaling does it: the combo moves first, its font grows after.
    for (const float size : {8.25f, 12.0f, 16.0f, 24.0f}) {
        SCOPED_TRACE(size);
        f.State.Move(f.State.Left(), f.State.Top(), f.State.Width(), 315);
        f.State.SetFontSize(size);
        const QWidget* w = f.State.Widget();
        EXPECT_GE(w->height(), w->sizeHint().height());
        EXPECT_EQ(TwipsToPixelsY(f.State.Height()), w->height());
    }
}

TEST_F(ControlsLookTest, DisabledControlsShowTheirTextGreyed)
{
    LookForm f;
    f.Show();
    for (Control* c : std::initializer_list<Control*>{&f.Caption, &f.Name, &f.Itemizes, &f.Frame1}) {
        SCOPED_TRACE(c->Name().toStdString());
        c->SetEnabled(true);
        const int live = DarkestIn(pt::Capture(f), *c);
        c->SetEnabled(false);
        const int greyed = DarkestIn(pt::Capture(f), *c);
        EXPECT_LT(live, 60);
        EXPECT_GT(greyed, 100);
    }
}

TEST_F(ControlsLookTest, AMenuSeparatorIsALineWithoutText)
{
    LookForm f;
    ASSERT_NE(f.Sep1.Action(), nullptr);
    EXPECT_TRUE(f.Sep1.Action()->isSeparator());
    EXPECT_TRUE(f.Sep1.Action()->text().isEmpty());
    EXPECT_EQ(f.Sep1.Caption(), "-");  // the program still reads its caption
    EXPECT_EQ(f.Save.Action()->text(), "Save Client Data To File");
}

TEST_F(ControlsLookTest, PictureBoxMakesItsDrawingImageOnlyWhenDrawnOn)
{
    LookForm f;
    f.Drawing.SetBackColor(FromRGB(255, 255, 255));
    f.Drawing.Move(4000, 120, 4500, 4500);
    f.Drawing.Cls();
    f.Show();
    const QImage before = pt::Capture(f);  // painted without one
    EXPECT_FALSE(f.Drawing.HasDrawingSurface());
    EXPECT_EQ(f.Drawing.Image().size(), QSize(300, 300));
    EXPECT_FALSE(f.Drawing.HasDrawingSurface());

    f.Drawing.SetForeColor(0);
    f.Drawing.DrawBox(0, 0, 1500, 1500, -1, true);
    EXPECT_TRUE(f.Drawing.HasDrawingSurface());
    EXPECT_EQ(qGray(f.Drawing.Image().pixel(50, 50)), 0);
    f.Drawing.Move(4000, 120, 3000, 3000);  // the drawing keeps what was drawn at the new size
    EXPECT_EQ(f.Drawing.Image().size(), QSize(200, 200));
    EXPECT_EQ(qGray(f.Drawing.Image().pixel(50, 50)), 0);
}

// A picture box that holds controls is a panel the Tab key passes by; one used for drawing
// keeps its tab stop.
TEST_F(ControlsLookTest, TabPassesByAPictureBoxHoldingControls)
{
    class PanelForm : public Form {
    public:
        PanelForm() : Form("PanelForm")
        {
            SetClientSize(9000, 6000);
            Panel.Move(120, 120, 4000, 2000);
            First.Move(120, 120, 1500, 315);
            Second.Move(120, 600, 1500, 315);
            After.Move(120, 2400, 1500, 315);
            Drawing.Move(4500, 120, 3000, 3000);
        }
        PictureBox Panel{this, "Panel"};
        TextBox First{&Panel, "First"};
        TextBox Second{&Panel, "Second"};
        TextBox After{this, "After"};
        PictureBox Drawing{this, "Drawing"};
    };
    PanelForm f;
    f.Show();
    EXPECT_FALSE(f.Panel.TabStop());
    EXPECT_TRUE(f.Drawing.TabStop());
    ASSERT_EQ(f.ActiveControl(), &f.First);
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        pt::PressKey(f, keys::Tab);
        visited << f.ActiveControl()->Name();
    }
    EXPECT_EQ(visited.join(' '), "Second After Drawing First");
}

// A button drawn in the user's button look shows the dotted focus frame while it has the
// focus, as Windows draws it, and none without it.
TEST_F(ControlsLookTest, ButtonShowsItsFocusFrame)
{
    class ButtonForm : public Form {
    public:
        ButtonForm() : Form("ButtonForm")
        {
            SetClientSize(6000, 3000);
            for (CommandButton* b : {&Yes, &No}) {
                b->SetBackColor(FromRGB(255, 192, 192));
                b->SetForeColor(0);
                b->SetStyle(1);
                b->SetCaption("Go");
            }
            Yes.Move(120, 120, 1050, 420);
            No.Move(1500, 120, 1050, 420);
        }
        CommandButton Yes{this, "Yes"};
        CommandButton No{this, "No"};
    };
    // The dark pixels of the row just inside the border, where the frame runs.
    auto frameDots = [](const CommandButton& b) {
        const QImage img = b.Widget()->grab().toImage();
        int dark = 0;
        for (int x = 4; x < img.width() - 4; ++x)
            dark += qGray(img.pixel(x, 3)) < 100 ? 1 : 0;
        return dark;
    };
    ButtonForm f;
    f.Show();
    ASSERT_TRUE(f.Yes.HasFocus());
    EXPECT_GT(frameDots(f.Yes), 10);
    EXPECT_EQ(frameDots(f.No), 0);
    pt::PressKey(f, keys::Tab);
    ASSERT_TRUE(f.No.HasFocus());
    EXPECT_EQ(frameDots(f.Yes), 0);
    EXPECT_GT(frameDots(f.No), 10);
}

// An option button and a check box show a dotted frame round their caption while they have the
// focus, the caption on one line or wrapped, and none once the focus has left.
TEST_F(ControlsLookTest, OptionsAndCheckBoxesShowTheFocus)
{
    class ToggleForm : public Form {
    public:
        ToggleForm() : Form("ToggleForm")
        {
            SetClientSize(6000, 3000);
            SetBackColor(FromRGB(255, 255, 255));
            for (Control* c : std::initializer_list<Control*>{&Single, &Married, &Itemizes}) {
                c->SetBackColor(FromRGB(255, 255, 255));
                c->SetForeColor(0);
            }
            Name.Move(120, 120, 1500, 285);
            Single.Move(120, 600, 1200, 240);
            Single.SetCaption("Single");
            Married.Move(120, 1000, 1500, 500);
            Married.SetCaption("Married Filing Separately");
            Itemizes.Move(120, 1700, 1200, 240);
            Itemizes.SetCaption("Itemizes");
        }
        TextBox Name{this, "Name"};
        OptionButton Single{this, "Single"};
        OptionButton Married{this, "Married"};
        CheckBox Itemizes{this, "Itemizes"};
    };
    const auto differing = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    };
    ToggleForm f;
    f.Show();
    ASSERT_EQ(f.Married.CaptionLines().size(), 2);  // wrapped
    for (Control* c : std::initializer_list<Control*>{&f.Single, &f.Married, &f.Itemizes}) {
        SCOPED_TRACE(c->Name().toStdString());
        f.Name.SetFocus();
        const QImage without = c->Widget()->grab().toImage();
        c->SetFocus();
        const QImage with = c->Widget()->grab().toImage();
        EXPECT_GT(differing(without, with), 20);
        f.Name.SetFocus();
        EXPECT_EQ(differing(without, c->Widget()->grab().toImage()), 0);
    }
}

// A window built and set up but not shown has no widgets yet; when it is shown, each widget
// is made from what its control holds, whatever was set before: nothing set early is lost.
TEST_F(ControlsLookTest, WidgetsMadeAtFirstShowCarryEverythingSetBefore)
{
    class LateForm : public Form {
    public:
        LateForm() : Form("LateForm")
        {
            SetClientSize(9000, 6000);
            Tabs.Move(120, 120, 8000, 5000);
            Tabs.SetTabs(2);
            Tabs.SetTabCaption(0, "First");
            Tabs.SetTabCaption(1, "Second");
            Name.Move(240, 600, 3000, 315);
            Note.Move(240, 1000, 3000, 300);
            Panel.Move(240, 1400, 4000, 1200);
            Amount.Move(120, 120, 1500, 315);
            State.Move(240, 2800, 3000, 315);
            Itemizes.Move(240, 3300, 3000, 300);
            Single.Move(240, 3700, 3000, 300);
            Go.Move(240, 4100, 1500, 420);
            Later.Move(240, 600, 3000, 315);
        }
        TabControl Tabs{this, "Tabs"};
        TextBox Name{OnTab(Tabs, 0), "Name"};
        Label Note{OnTab(Tabs, 0), "Note"};
        PictureBox Panel{OnTab(Tabs, 0), "Panel"};
        TextBox Amount{&Panel, "Amount"};
        ComboBox State{OnTab(Tabs, 0), "State"};
        CheckBox Itemizes{OnTab(Tabs, 0), "Itemizes"};
        OptionButton Single{OnTab(Tabs, 0), "Single"};
        CommandButton Go{OnTab(Tabs, 0), "Go"};
        TextBox Later{OnTab(Tabs, 1), "Later"};
    };
    LateForm f;
    f.Load();
    f.Name.SetText("Smith");
    f.Name.SetAlignment(1);
    f.Name.SetLocked(true);
    f.Name.SetFontSize(12);
    f.Name.SetColors(FromRGB(192, 255, 255), FromRGB(255, 0, 0));
    f.Note.SetCaption("Total");
    f.Note.SetAlignment(2);
    f.Amount.SetText("$ .00");
    f.Amount.Move(300, 150, 1800, 315);
    f.State.AddItem("Maryland");
    f.State.AddItem("Virginia");
    f.State.SetListIndex(1);
    f.Itemizes.SetCaption("Itemizes");
    f.Itemizes.SetValue(1);
    f.Single.SetCaption("Single");
    f.Single.SetValue(true);
    f.Go.SetCaption("Go");
    f.Go.SetEnabled(false);
    f.Later.SetText("on the second page");
    f.Tabs.SetTab(1);
    f.Tabs.SetTab(0);
    EXPECT_FALSE(f.WidgetsMade());

    f.Show();
    ASSERT_TRUE(f.WidgetsMade());
    auto* name = qobject_cast<QLineEdit*>(f.Name.Widget());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Smith");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_TRUE(name->alignment() & Qt::AlignRight);
    EXPECT_DOUBLE_EQ(name->font().pointSizeF(), 12.0);
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(name->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(name->geometry(), QRect(16, 40, 200, 21));
    auto* note = qobject_cast<QLabel*>(f.Note.Widget());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Total");
    EXPECT_TRUE(note->alignment() & Qt::AlignHCenter);
    auto* amount = qobject_cast<QLineEdit*>(f.Amount.Widget());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->parentWidget(), f.Panel.Widget());
    EXPECT_EQ(amount->geometry(), QRect(20, 10, 120, 21));
    auto* state = qobject_cast<QComboBox*>(f.State.Widget());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->count(), 2);
    EXPECT_EQ(state->currentText(), "Virginia");
    auto* itemizes = qobject_cast<QCheckBox*>(f.Itemizes.Widget());
    ASSERT_NE(itemizes, nullptr);
    EXPECT_EQ(itemizes->text(), "Itemizes");
    EXPECT_EQ(itemizes->checkState(), Qt::Checked);
    auto* single = qobject_cast<QRadioButton*>(f.Single.Widget());
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->isChecked());
    auto* go = qobject_cast<QPushButton*>(f.Go.Widget());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->text(), "Go");
    EXPECT_FALSE(go->isEnabled());
    // The second page's box waits hidden with its text; picking the page shows it.
    auto* later = qobject_cast<QLineEdit*>(f.Later.Widget());
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->text(), "on the second page");
    EXPECT_FALSE(later->isVisibleTo(f.Tabs.Widget()));
    pt::SelectTab(f.Tabs, 1);
    EXPECT_TRUE(later->isVisibleTo(f.Tabs.Widget()));
    // A control added to a window on screen gets its widget at once.
    TextBox added{&f, "Added"};
    added.SetText("now");
    EXPECT_EQ(qobject_cast<QLineEdit*>(added.Widget())->text(), "now");
    EXPECT_TRUE(added.Widget()->isVisibleTo(f.ClientWidget()));
}

// A tab control whose painting goes through a filter (the palette hook) is drawn as it would be
// without one: a filter that changes nothing leaves every pixel, captions included, as it was.
TEST_F(ControlsLookTest, FilteredTabControlLooksTheSameBeforeItsFilter)
{
    class TwoTabs : public Form {
    public:
        TwoTabs() : Form("TwoTabs")
        {
            SetClientSize(9000, 3000);
            for (TabControl* t : {&Plain, &Filtered}) {
                t->SetTabs(2);
                t->SetTabHeight(600);
                t->SetTabCaption(0, "Adjustments To Gross Income For Fed Tax Calculation");
                t->SetTabCaption(1, "Fed Tax Credits And Deductions");
                t->SetFont(FontSpec{QStringLiteral("Tahoma"), 12.0f, false});
            }
            Plain.Move(120, 120, 4200, 2500);
            Filtered.Move(4500, 120, 4200, 2500);
            Filtered.SetPaintFilter([](QImage&) {});
        }
        TabControl Plain{this, "Plain"};
        TabControl Filtered{this, "Filtered"};
    };
    TwoTabs f;
    f.Show();
    const QImage plain = f.Plain.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage filtered = f.Filtered.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(plain.size(), filtered.size());
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            differing += plain.pixel(x, y) != filtered.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

} // namespace
