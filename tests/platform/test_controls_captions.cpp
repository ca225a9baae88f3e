// Captions that do not fit: check boxes, option buttons and command buttons wrap them when the
// control has room for more lines; tab captions wrap within their tabs; TabsPerRow makes rows.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

using namespace platform;
namespace pt = platform::testing;

namespace {

const QString kLong = QStringLiteral("Check Here if Claimant is Age 65 or Older (adds $1950 to Fed Standard Deduction)");
const QString kShort = QStringLiteral("Single");

class CaptionForm : public Form {
public:
    CaptionForm() : Form("CaptionForm")
    {
        SetClientSize(9000, 6000);
        Tall.Move(120, 120, 3000, 600);          // room for several lines
        Flat.Move(120, 840, 3000, 255);          // one line only
        TallShort.Move(120, 1200, 3000, 600);
        TallOption.Move(3300, 120, 3000, 600);
        FlatOption.Move(3300, 840, 3000, 255);
        TallButton.Move(6480, 120, 1500, 600);
        FlatButton.Move(6480, 840, 1500, 300);
        WideButton.Move(6480, 1200, 2400, 600);
        for (CheckBox* c : {&Tall, &Flat})
            c->SetCaption(kLong);
        TallShort.SetCaption(kShort);
        TallOption.SetCaption(kLong);
        FlatOption.SetCaption(kLong);
        TallButton.SetCaption("Enter Claimant's Income and Deductions");
        FlatButton.SetCaption("Enter Claimant's Income and Deductions");
        WideButton.SetCaption("Child Support Calculator ");

        Tabs.Move(120, 1920, 4800, 3000);
        Tabs.SetTabs(4);
        Tabs.SetTabsPerRow(2);
        Tabs.SetTabHeight(480);
        Tabs.SetTabCaption(0, "Gross Income");
        Tabs.SetTabCaption(1, "Adjustments To Gross Income For Fed Tax Calculation");
        Tabs.SetTabCaption(2, "Fed Tax Credits And Deductions");
        Tabs.SetTabCaption(3, "Other");
        Tabs.Click = [this](int previous) { clicks.push_back(previous); };
    }
    CheckBox Tall{this, "Tall"}, Flat{this, "Flat"}, TallShort{this, "TallShort"};
    OptionButton TallOption{this, "TallOption"}, FlatOption{this, "FlatOption"};
    CommandButton TallButton{this, "TallButton"}, FlatButton{this, "FlatButton"}, WideButton{this, "WideButton"};
    TabControl Tabs{this, "Tabs"};
    TextBox OnSecond{OnTab(Tabs, 1), "OnSecond"};
    std::vector<int> clicks;
};

class CaptionsTest : public platform::testing::WindowTest {
protected:
    void TearDown() override { WindowTest::TearDown(); }
};

// The rows of `img` within `r` holding dark text pixels: first and last.
std::pair<int, int> InkRows(const QImage& img, const QRect& r)
{
    int first = -1, last = -1;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
            if (qGray(img.pixel(x, y)) < 80) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST_F(CaptionsTest, LongCaptionsWrapWhenTheControlHasRoomForMoreLines)
{
    CaptionForm f;
    struct Case {
        const char* name;
        const Control& control;
        std::function<QStringList()> lines;
        QString caption;
        bool wraps;
    };
    const Case cases[] = {
        {"tall check box", f.Tall, [&] { return f.Tall.CaptionLines(); }, kLong, true},
        {"one-line check box", f.Flat, [&] { return f.Flat.CaptionLines(); }, kLong, false},
        {"short caption", f.TallShort, [&] { return f.TallShort.CaptionLines(); }, kShort, false},
        {"tall option", f.TallOption, [&] { return f.TallOption.CaptionLines(); }, kLong, true},
        {"one-line option", f.FlatOption, [&] { return f.FlatOption.CaptionLines(); }, kLong, false},
        {"tall button", f.TallButton, [&] { return f.TallButton.CaptionLines(); }, f.TallButton.Caption(), true},
        {"one-line button", f.FlatButton, [&] { return f.FlatButton.CaptionLines(); }, f.FlatButton.Caption(), false},
        {"button wide enough", f.WideButton, [&] { return f.WideButton.CaptionLines(); }, f.WideButton.Caption(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = c.lines();
        if (!c.wraps) {
            EXPECT_EQ(lines, QStringList{c.caption});  // as written, trailing blank and all
            continue;
        }
        EXPECT_GT(lines.size(), 1);
        // Every word is kept, in order, and every line fits within the control.
        EXPECT_EQ(lines.join(QLatin1Char(' ')), c.caption.trimmed());
        const QFontMetrics fm = c.control.Widget()->fontMetrics();
        for (const QString& line : lines)
            EXPECT_LE(fm.horizontalAdvance(line), c.control.Widget()->width()) << line.toStdString();
    }
}

TEST_F(CaptionsTest, WrappedCaptionsAreDrawnOnSeveralLines)
{
    CaptionForm f;
    const QImage img = pt::Capture(f);
    const int lineH = f.Tall.Widget()->fontMetrics().height();
    struct Case {
        const char* name;
        QRect area;  // where the caption is drawn, in the window
        bool severalLines;
    };
    // Caption areas: right of the box for check and option boxes, inside the border for buttons.
    auto textOf = [](const Control& c, int left) {
        return c.Widget()->geometry().adjusted(left, 2, -2, -2);
    };
    const int tabsTop = f.Tabs.Widget()->y(), tabsLeft = f.Tabs.Widget()->x();
    const int tabW = TwipsToPixelsX(f.Tabs.Width()) / 2, tabH = TwipsToPixelsY(f.Tabs.TabHeight());
    const Case cases[] = {
        {"tall check box", textOf(f.Tall, 20), true},
        {"one-line check box", textOf(f.Flat, 20), false},
        {"tall option", textOf(f.TallOption, 20), true},
        {"tall button", textOf(f.TallButton, 3), true},
        {"one-line button", textOf(f.FlatButton, 3), false},
        // tab 1 is on the lower row while tab 0 is current
        {"long tab caption", QRect(tabsLeft + tabW + 3, tabsTop + tabH + 2, tabW - 6, tabH - 4), true},
        {"short tab caption", QRect(tabsLeft + 3, tabsTop + tabH + 2, tabW - 6, tabH - 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [first, last] = InkRows(img, c.area);
        ASSERT_GE(first, 0) << "no caption drawn";
        if (c.severalLines)
            EXPECT_GT(last - first, lineH * 3 / 2);
        else
            EXPECT_LT(last - first, lineH);
    }
}

void PressAt(QWidget* w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

TEST_F(CaptionsTest, TabsPerRowMakesRowsWithTheCurrentRowNextToThePage)
{
    CaptionForm f;
    TabControl& t = f.Tabs;
    EXPECT_EQ(t.TabCaptionLines(0), QStringList{"Gross Income"});
    EXPECT_GT(t.TabCaptionLines(1).size(), 1);
    EXPECT_EQ(t.TabCaptionLines(1).join(QLatin1Char(' ')), t.TabCaption(1));

    // Two tabs to a row: tabs 0 and 1 make the lower row while tab 0 is current, 2 and 3 the upper.
    const int tabW = TwipsToPixelsX(t.Width()) / 2, tabH = TwipsToPixelsY(t.TabHeight());
    const QPoint upperLeft(tabW / 2, tabH / 2), upperRight(tabW * 3 / 2, tabH / 2);
    const QPoint lowerLeft(tabW / 2, tabH * 3 / 2), lowerRight(tabW * 3 / 2, tabH * 3 / 2);
    struct Step {
        QPoint at;
        int tab;
    };
    const Step steps[] = {
        {lowerRight, 1},  // same row: the rows stay
        {upperRight, 3},  // the upper row comes down next to the page
        {lowerLeft, 2},
        {upperLeft, 0},
        {lowerLeft, 0},   // the current tab again: nothing
    };
    for (const Step& s : steps) {
        PressAt(t.Widget(), s.at);
        EXPECT_EQ(t.Tab(), s.tab) << s.at.x() << "," << s.at.y();
    }
    EXPECT_EQ(f.clicks, (std::vector<int>{0, 1, 3, 2}));

    // A disabled tab is not chosen; a hidden one gives its place to the next.
    t.SetTabEnabled(3, false);
    PressAt(t.Widget(), upperRight);
    EXPECT_EQ(t.Tab(), 0);
    t.SetTabVisible(1, false);  // tabs 0, 2 | 3
    PressAt(t.Widget(), lowerRight);
    EXPECT_EQ(t.Tab(), 2);

    // The page's controls are still placed and parked as before.
    t.SetTabVisible(1, true);
    EXPECT_TRUE(t.SetTab(1));
    EXPECT_TRUE(f.OnSecond.Widget()->isVisibleTo(t.Widget()));
}

} // namespace
