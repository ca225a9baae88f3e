// A window inside an MDI frame: it sits in the frame's work area below the docked bar, the frame
// scrolls it when it is taller than the work area (scrolling moves the child, as on Windows),
// its menus stand on the frame's menu bar, and bringing the frame forward activates the child.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "WindowTest.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>

#include <gtest/gtest.h>

using namespace platform;
namespace pt = platform::testing;

namespace {

QStringList g_log;

class Frame : public Form {
public:
    Frame() : Form("Frame")
    {
        SetClientSize(6000, 4500);
        Bar.Move(0, 0, 6000, 600);
        SetMdiWorkAreaTop(600);
    }
    PictureBox Bar{this, "Bar"};

protected:
    void Form_Activate() override { g_log << "Frame_Activate"; }
    void Form_Deactivate() override { g_log << "Frame_Deactivate"; }
};

class Page : public Form {
public:
    Page() : Form("Page")
    {
        SetClientSize(5000, 20000);
        Box.Move(120, 120, 1500, 300);
        Item.Click = [] { g_log << "Item_Click"; };
    }
    void Embed()
    {
        SetMdiParent(&FormInstance<Frame>());
        Move(0, 0);
    }
    TextBox Box{this, "Box"};
    Menu Main{this, "Main", "Main"};
    Menu Item{&Main, "Item", "Item"};

protected:
    void Form_Activate() override { g_log << "Page_Activate"; }
    void Form_Deactivate() override { g_log << "Page_Deactivate"; }
};

class MdiFrameTest : public pt::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        g_log.clear();
    }
    FakeScreenScope screen_{ScreenInfo{800, 600, 15, 15}};
};

TEST_F(MdiFrameTest, TheChildSitsBelowTheBarAndScrollsOneLineAtATime)
{
    Frame& frame = Shown<Frame>();
    Page& page = FormInstance<Page>();
    page.Embed();
    page.Show();

    const QPoint origin = page.Window()->mapTo(frame.ClientWidget(), QPoint(0, 0));
    EXPECT_EQ(origin.y(), 40);  // 600 twips
    EXPECT_EQ(frame.MdiScrollTop(), 0.0f);
    ASSERT_GT(frame.MdiScrollMax(), 10000.0f);

    frame.ScrollMdiWorkArea(1);
    frame.ScrollMdiWorkArea(1);
    EXPECT_EQ(page.Top(), -1200.0f);
    EXPECT_EQ(frame.MdiScrollTop(), 1200.0f);
    frame.ScrollMdiWorkArea(0);
    EXPECT_EQ(page.Top(), -600.0f);

    // Putting the child back at the top is scrolling to the top.
    page.SetTop(0);
    EXPECT_EQ(frame.MdiScrollTop(), 0.0f);
    frame.ScrollMdiWorkArea(0);
    EXPECT_EQ(page.Top(), 0.0f) << "no scrolling above the top";

    for (int i = 0; i < 2000; ++i)
        frame.ScrollMdiWorkArea(1);
    EXPECT_EQ(frame.MdiScrollTop(), frame.MdiScrollMax()) << "no scrolling past the bottom";
    EXPECT_LT(page.Top(), 0.0f);
}

TEST_F(MdiFrameTest, TheControlTakingTheKeyboardComesIntoView)
{
    Frame& frame = Shown<Frame>();
    Page& page = FormInstance<Page>();
    page.Embed();
    page.Box.Move(120, 15000, 1500, 300);  // far below the work area
    page.Show();                           // the box takes the keyboard
    pt::TypeInto(page.Box, "7");
    const QPoint at = page.Box.Widget()->mapTo(frame.ClientWidget(), QPoint(0, 0));
    EXPECT_GE(at.y(), 40);
    EXPECT_LE(at.y() + page.Box.Widget()->height(), frame.ClientWidget()->height());
    EXPECT_GT(frame.MdiScrollTop(), 0.0f);
}

TEST_F(MdiFrameTest, TheChildsMenusStandOnTheFramesMenuBar)
{
    Frame& frame = Shown<Frame>();
    Page& page = FormInstance<Page>();
    page.Embed();
    page.Show();

    auto* frameWindow = static_cast<QMainWindow*>(frame.Window());
    ASSERT_NE(frameWindow->menuWidget(), nullptr);
    EXPECT_TRUE(frameWindow->menuWidget()->actions().contains(page.Main.Action()));
    pt::ChooseMenu(page.Item);
    EXPECT_EQ(g_log.back(), "Item_Click");
}

TEST_F(MdiFrameTest, BringingTheFrameForwardActivatesTheChild)
{
    Frame& frame = Shown<Frame>();
    Page& page = FormInstance<Page>();
    page.Embed();
    page.Show();
    frame.Show();  // shown again over the child: the child stays the active window
    EXPECT_EQ(ActiveForm(), &page);
    EXPECT_FALSE(g_log.contains("Page_Deactivate"));

    pt::TypeInto(page.Box, "12");
    EXPECT_EQ(page.Box.Text(), "12");

    page.Hide();
    EXPECT_EQ(ActiveForm(), &frame) << "without a child shown the frame itself is active";
}

TEST_F(MdiFrameTest, TheChildComesAndGoesWithItsFrame)
{
    Frame& frame = FormInstance<Frame>();
    Page& page = FormInstance<Page>();
    page.Embed();
    page.Show();
    EXPECT_TRUE(frame.Visible()) << "showing the child shows its frame";
    EXPECT_EQ(ActiveForm(), &page);

    struct Other : Form {
        Other() : Form("Other") {}
    };
    Other& other = FormInstance<Other>();
    other.Show();
    pt::SwitchTo(frame);
    EXPECT_EQ(ActiveForm(), &page);
    g_log.clear();
    frame.Hide();
    EXPECT_EQ(g_log, QStringList{"Page_Deactivate"});
    EXPECT_EQ(ActiveForm(), &other) << "the window used before the frame";
    EXPECT_TRUE(page.Visible());
    frame.Show();
    EXPECT_EQ(ActiveForm(), &page) << "the child is back with its frame";
}

} // namespace
