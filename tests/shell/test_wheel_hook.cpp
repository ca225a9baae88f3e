// The mouse-wheel hook: a hooked window takes the wheel steps over it (its controls included,
// but not a box that scrolls its own text) as a direction that is taken once, and runs its mouse
// move for each; an unhooked window gets nothing.
#include "ShellTestSupport.h"

#include "shell/WheelHook.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

using namespace platform;

namespace {

class WheelForm : public Form {
public:
    WheelForm() : Form("WheelForm")
    {
        Caption.Move(120, 120, 1200, 255);
        Notes.Move(120, 600, 2400, 900);
        Notes.SetMultiLine(true);
        Notes.SetScrollBars(2);
    }
    Label Caption{this, "Caption"};
    TextBox Notes{this, "Notes"};
};

class WheelHookTest : public ShellTest {
protected:
    static void Wheel(Control& over, int delta)
    {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(over.Widget(), &e);
    }
};

TEST_F(WheelHookTest, EachStepRecordsADirectionTakenOnce)
{
    WheelForm& f = Shown<WheelForm>();
    std::vector<int> seen;
    HookWheel(f, [&] { seen.push_back(TakeWheelDirection(f)); });
    Wheel(f.Caption, 120);
    Wheel(f.Caption, -120);
    Wheel(f.Caption, 0);
    EXPECT_EQ(seen, (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(TakeWheelDirection(f), 0) << "taken already";

    Wheel(f.Notes, -120);  // the box scrolls its own text
    EXPECT_EQ(seen.size(), 3u);

    UnhookWheel(f);
    Wheel(f.Caption, 120);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(TakeWheelDirection(f), 0);
    UnhookWheel(f);  // not hooked: nothing happens
}

TEST_F(WheelHookTest, HookingTwiceKeepsOneHook)
{
    WheelForm& f = Shown<WheelForm>();
    int first = 0;
    int second = 0;
    HookWheel(f, [&] { ++first; });
    HookWheel(f, [&] { ++second; });
    Wheel(f.Caption, -120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    UnhookWheel(f);
    Wheel(f.Caption, -120);
    EXPECT_EQ(second, 1);
}

} // namespace
