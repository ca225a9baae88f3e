// Tests of the program on a real X server with a window manager, driven by the X server's own
// keyboard and mouse (xdotool), as a user at the screen drives it.
//
// The program runs as it does for a user: not in test mode, modal windows wait in their own
// event loops, the window manager decides when a window is active. So that a test can go on
// while a modal window waits, its body runs on a thread of its own (RunScenario) and reaches the
// program only through OnGui (or PostToGui to open a window that waits); the program's thread
// meanwhile runs its event loops and takes the X server's keys and clicks.
//
//   TEST_F(RealScreenTest, Something)
//   {
//       RunScenario([&] {
//           Form1& f1 = StartAtCaseWindow();
//           ClickOn(f1.EnterClaimIncome);
//           Form12& w = WaitForActive<Form12>();
//           XType("5000");
//           EXPECT_TRUE(WaitFor([&] { return w.ClaimEarned.Text() == "$5000"; }));
//       });
//   }
//
// Every wait is for a condition, with a time limit; none sleeps for a fixed time.
#pragma once

#include "platform/Forms.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Form1;

namespace realscreen {

// ---- the program's thread ----------------------------------------------------------------------

// Runs `f` on the program's thread and returns its result once it has run (at once when called
// there). `f` must not open a window that waits (PostToGui does).
template <class F>
auto OnGui(F&& f) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return f();
    if constexpr (std::is_void_v<R>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&f] { f(); }, Qt::BlockingQueuedConnection);
    } else {
        R result{};
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&f, &result] { result = f(); },
                                  Qt::BlockingQueuedConnection);
        return result;
    }
}

// Runs `f` on the program's thread later, without waiting for it (it may open a modal window).
void PostToGui(std::function<void()> f);

// Runs `body` on a thread of its own while the program's thread runs its event loop, then
// closes the modal windows the body left open.
void RunScenario(const std::function<void()>& body);

// Waits until `condition` (run on the program's thread) holds; false after `timeoutMs`.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// ---- the user's keyboard and mouse, through the X server ---------------------------------------

// Keys by their X names ("Tab", "shift+Tab", "Return", "Escape", "ctrl+v"), to whatever window
// has the X server's focus.
void XKey(const QString& keys);
// A fast typist's rollover: `held` goes down, then `next` goes down before `held` is let go, then
// both are let go in that order ("0" then "Tab": the 0's release reaches the next box).
void XKeyRollover(const QString& held, const QString& next);
// Wheel steps with the mouse resting at a point of the screen: negative turns up, positive down.
void XWheel(QPoint screenPoint, int steps);
// Types the text, character by character, to the window that has the focus.
void XType(const QString& text);
// A left click at a point of the screen.
void XClickAt(QPoint screenPoint);
// A click of the middle button (X11's paste of the primary selection) at a point of the screen.
void XMiddleClickAt(QPoint screenPoint);
// A left double-click at a point of the screen: two clicks within the double-click time.
void XDoubleClickAt(QPoint screenPoint);

// ---- the program's windows ---------------------------------------------------------------------

// Where a control's middle is on the screen (the point a user clicks).
QPoint MiddleOf(const platform::Control& c);
// A left click in the middle of the control.
void ClickOn(const platform::Control& c);
// Where on the screen a click puts the caret just before the character at `position` of a box's
// text (after the text when it is the text's length); (-1, -1) when the box shows no text.
QPoint TextPointOf(const platform::TextBox& box, int position);
// The middle of the character at `position` of a single-line box's text on the screen, where a
// double-click on that character lands.
QPoint CharacterPointOf(const platform::TextBox& box, int position);
// A menu command, run as choosing it runs it (its action triggered, later, on the program's
// thread): the command may open a window that waits.
void ChooseMenu(const platform::Menu& item);

// True when the window is on the screen, the active window of the program and of the X server
// (the window manager has given it the keyboard).
bool IsActiveOnScreen(const platform::Form& f);

// The control of `f` whose widget has Qt's keyboard focus (nullptr when none has).
platform::Control* QtFocusedControl(const platform::Form& f);

// True when the control has the keyboard, as its window knows it and as Qt's focus has it.
bool HasKeyboard(const platform::Control& c);

// The X server's id of the window's top-level widget.
unsigned long XIdOf(const platform::Form& f);
// "WxH at X,Y", for failure messages.
std::string Described(const QRect& r);

// Waits until the window of class T is loaded, shown and active; returns it (nullptr, with a
// test failure, when it does not come).
template <class T>
T* WaitForActive(int timeoutMs = 15000)
{
    T* found = nullptr;
    const bool up = WaitFor(
        [&] {
            found = platform::LoadedInstance<T>();
            return found != nullptr && IsActiveOnScreen(*found);
        },
        timeoutMs);
    if (!up) {
        ADD_FAILURE() << "the window " << typeid(T).name() << " did not become active on the screen";
        return nullptr;
    }
    return found;
}

// ---- the fixture -------------------------------------------------------------------------------

// Each test starts with fresh settings and the model as the program starts, and ends with every
// window gone. The program's end (its quit commands) is caught instead of leaving the event loop.
class RealScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Start-up as the user sees it (the splash window), then a click on "Enter Case Data"; returns
    // the case window once it is active.
    static Form1* StartAtCaseWindow();

private:
    std::unique_ptr<QTemporaryDir> settings_;
};

} // namespace realscreen
