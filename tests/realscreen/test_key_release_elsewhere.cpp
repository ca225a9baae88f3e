// On a real screen, Return whose press something else took (a menu, a message box, a button that
// opens a window) and whose release reaches an amount box, where Enter moves the keyboard along:
// the release does nothing there. The keyboard stays in the box and what is typed next goes to
// it (an amount with its cents written takes no more digits); the box Enter would have moved to
// shows and counts what it did before.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"
#include "shell/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

using namespace platform;

namespace realscreen {
namespace {

QString TextOf(const TextBox& box)
{
    return OnGui([&box] { return box.Text(); });
}

// Where on the screen a menu item is: in the window's menu bar, or in its open menu.
QPoint MenuItemPoint(const Menu& item)
{
    return OnGui([&item] {
        QAction* action = item.Action();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto bars = w->findChildren<QMenuBar*>();
            for (QMenuBar* bar : bars)
                if (bar->isVisible() && bar->actions().contains(action))
                    return bar->mapToGlobal(bar->actionGeometry(action).center());
            if (auto* menu = qobject_cast<QMenu*>(w); menu != nullptr && menu->isVisible() &&
                                                      menu->actions().contains(action))
                return menu->mapToGlobal(menu->actionGeometry(action).center());
        }
        return QPoint(-1, -1);
    });
}

void ClickMenuItem(const Menu& item)
{
    const QPoint at = MenuItemPoint(item);
    ASSERT_GE(at.x(), 0) << "the menu item " << item.Name().toStdString() << " is not on the screen";
    XClickAt(at);
}

bool MenuOpen(const Menu& menu)
{
    return OnGui([&menu] { return menu.SubMenu() != nullptr && menu.SubMenu()->isVisible(); });
}

// Counts the releases of a key as the program takes them from the X server (each reaches its
// window first, once), so that a test knows the program has taken keys that change nothing.
class ReleasesSeen : public QObject {
public:
    explicit ReleasesSeen(int key) : key_(key) { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease && o->isWindowType() && static_cast<QKeyEvent*>(e)->key() == key_ &&
            !static_cast<QKeyEvent*>(e)->isAutoRepeat())
            ++count;
        return false;
    }
    std::atomic<int> count = 0;

private:
    int key_;
};

// The keyboard in a box of the window, as the case leaves it, and the box Enter moves on to.
struct Held {
    const Form* window = nullptr;
    TextBox* box = nullptr;
    TextBox* next = nullptr;
    std::function<float()> nextFigure;
};

struct ElsewhereCase {
    const char* name;
    // Brings the keyboard to the box, then makes Return's press go elsewhere while its release
    // reaches the box.
    std::function<Held(Form1&)> run;
    const char* shows;       // the box once the case has run
    const char* afterTyped;  // the box once "77" is typed (a full amount's cents take no more)
};

void PrintTo(const ElsewhereCase& c, std::ostream* os) { *os << c.name; }

Held EarnedWagesOf(Form12* w)
{
    return {w, &w->ClaimEarned, &w->ClaimEarnedExempt, [] { return TheModel().ClaimIncome.EarnedExemptAmt; }};
}

// The Claimant's income window with "3000" typed in Earned Wages (nullptr when it did not come).
Form12* EarnedWagesTyped(Form1& f1)
{
    auto* w = static_cast<Form12*>(ClaimantIncome().open(f1));
    if (w == nullptr)
        return nullptr;
    EXPECT_TRUE(WaitFor([w] { return QtFocusedControl(*w) == &w->ClaimEarned; }))
        << "the window did not open in Earned Wages";
    XType(QStringLiteral("3000"));
    EXPECT_TRUE(WaitFor([w] { return w->ClaimEarned.Text() == QStringLiteral("$3000"); }, 3000))
        << "Earned Wages shows " << TextOf(w->ClaimEarned).toStdString();
    return w;
}

// Then Yearly chosen from the Entry Time Period menu opened with a click: with Down and Return,
// or with a click on it.
Held YearlyChosen(Form1& f1, bool byKeyboard)
{
    Form12* w = EarnedWagesTyped(f1);
    if (w == nullptr)
        return {};
    ClickMenuItem(w->Time);
    EXPECT_TRUE(WaitFor([w] { return MenuOpen(w->Time); }, 3000)) << "the click did not open Entry Time Period";
    if (byKeyboard) {
        XKey(QStringLiteral("Down"));
        XKey(QStringLiteral("Return"));
    } else {
        ClickMenuItem(w->Yearly);
    }
    EXPECT_TRUE(WaitFor([w] { return w->Yearly.Checked() && !MenuOpen(w->Time); }, 3000)) << "Yearly was not chosen";
    return EarnedWagesOf(w);
}

// Then a message over the window, answered with Return.
Held MessageAnswered(Form1& f1)
{
    Form12* w = EarnedWagesTyped(f1);
    if (w == nullptr)
        return {};
    // Kept by the message's own code too, which may outlive a scenario that stops early.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    PostToGui([answered] {
        ShowMessage(QStringLiteral("The Income Detail Could Not Be Printed. Please Check The Printer And Try Again."),
                    0, QStringLiteral("Printer Error"));
        *answered = true;
    });
    if (WaitForActive<Box>() == nullptr)
        return {};
    XKey(QStringLiteral("Return"));
    EXPECT_TRUE(WaitFor([answered] { return answered->load(); }, 5000)) << "Return did not answer the message";
    EXPECT_TRUE(WaitFor([w] { return IsActiveOnScreen(*w); })) << "the income window did not come back";
    return EarnedWagesOf(w);
}

// A button of the window before, given the keyboard and pressed with Return: the window it opens
// has the keyboard in its first amount box when the key comes up.
Held IncomeWindowOpenedWithReturn(Form1& f1)
{
    OnGui([&f1] { f1.EnterClaimIncome.SetFocus(); });
    EXPECT_TRUE(WaitFor([&f1] { return QtFocusedControl(f1) == &f1.EnterClaimIncome; }))
        << "the button has no keyboard";
    XKey(QStringLiteral("Return"));
    Form12* w = WaitForActive<Form12>();
    return w != nullptr ? EarnedWagesOf(w) : Held{};
}

Held BusinessWindowOpenedWithReturn(Form1& f1)
{
    auto* income = static_cast<Form12*>(ClaimantIncome().open(f1));
    if (income == nullptr)
        return {};
    OnGui([income] { income->ButtonPlus1.SetFocus(); });
    EXPECT_TRUE(WaitFor([income] { return QtFocusedControl(*income) == &income->ButtonPlus1; }))
        << "the button has no keyboard";
    XKey(QStringLiteral("Return"));
    Form26* w = WaitForActive<Form26>();
    if (w == nullptr)
        return {};
    return {w, &w->AWages[0], &w->BWages[0], [] { return TheModel().ClaimBusiness[0].BWages; }};
}

class KeyReleaseElsewhereTest : public RealScreenTest, public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(KeyReleaseElsewhereTest, TheKeyboardStaysInTheBox)
{
    const ElsewhereCase& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        const Held held = c.run(*f1);
        ASSERT_NE(held.box, nullptr);
        TextBox& box = *held.box;
        const Form* w = held.window;
        EXPECT_TRUE(WaitFor([&box, &c] { return box.Text() == QString::fromUtf8(c.shows); }, 3000))
            << "the box shows " << TextOf(box).toStdString();
        const QString nextShows = TextOf(*held.next);
        const float nextFigure = OnGui(held.nextFigure);

        // Typed after the release: where it lands shows where the release left the keyboard.
        auto* sevens = OnGui([] { return new ReleasesSeen(Qt::Key_7); });
        XType(QStringLiteral("77"));
        EXPECT_TRUE(WaitFor([sevens] { return sevens->count == 2; }, 3000)) << "the program did not take 77";
        OnGui([sevens] { delete sevens; });
        EXPECT_EQ(OnGui([w] { return ControlLabel(w->ActiveControl()); }).toStdString(),
                  ControlLabel(&box).toStdString())
            << "the keyboard moved on";
        EXPECT_EQ(TextOf(box).toStdString(), c.afterTyped);
        EXPECT_EQ(TextOf(*held.next), nextShows) << "77 landed in the box Enter moves to";
        EXPECT_EQ(OnGui(held.nextFigure), nextFigure);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Return, KeyReleaseElsewhereTest,
    ::testing::Values(
        ElsewhereCase{"YearlyChosenWithTheKeyboard", [](Form1& f1) { return YearlyChosen(f1, true); }, "$ 36,000.00",
                      "$ 36,000.00"},
        ElsewhereCase{"YearlyClicked", [](Form1& f1) { return YearlyChosen(f1, false); }, "$ 36,000.00",
                      "$ 36,000.00"},
        // The window written anew as it comes back after the message.
        ElsewhereCase{"MessageAnswered", MessageAnswered, "$ 3,000.00", "$ 3,000.00"},
        ElsewhereCase{"IncomeWindowOpened", IncomeWindowOpenedWithReturn, "$ .00", "$77"},
        ElsewhereCase{"BusinessWindowOpened", BusinessWindowOpenedWithReturn, "$ .00", "$77"}),
    [](const ::testing::TestParamInfo<ElsewhereCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
