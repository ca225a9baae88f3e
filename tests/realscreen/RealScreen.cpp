/*
 * Carries out the real-screen helpers. RunScenario runs the scenario on a worker thread while the
 * program's thread runs a QEventLoop, and the helpers reach widgets through OnGui, polling with
 * WaitFor instead of sleeping. The input helpers build xdotool argument lists and report a failed
 * run as a non-fatal expectation, so the scenario goes on. The position helpers map a widget's
 * geometry to global screen points and give (-1, -1) when there is nothing to aim at. The fixture
 * gives each test a temporary settings folder and a reset model before StartAtCaseWindow goes from
 * the splash window to the case window.
 */
#include "RealScreen.h"

#include "XSession.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/ControlSupport.h"
#include "shell/Startup.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace realscreen {

void PostToGui(std::function<void()> f)
{
    // Queued, so this returns at once and `f` runs when the program's event loop next handles
    // events; `f` may then open a modal window without blocking the caller.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

namespace {

bool AnyModalShown()
{
    for (platform::Form* f : platform::LoadedForms())
        if (f->IsModalShown())
            return true;
    return false;
}

// Hides every modal window, so that their event loops end and the program's thread gets back to
// where the scenario started.
void HideModalWindows()
{
    const std::vector<platform::Form*> loaded = platform::LoadedForms();
    // Goes from the end of the loaded list back to its start, hiding only the forms shown modally.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if ((*it)->IsModalShown())
            (*it)->Hide();
}

} // namespace

void RunScenario(const std::function<void()>& body)
{
    // Runs on the calling thread, so RunScenario must be called on the program's thread. This loop
    // serves the worker's blocking OnGui calls; without it those calls could never finish.
    QEventLoop loop;
    std::thread worker([&] {
        try {
            // An exception is caught so that the cleanup below still runs and the loop still
            // quits; an exception leaving a std::thread would end the whole process.
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the scenario stopped: " << e.what();
        }
        // Called from the worker, so OnGui blocks until the windows are hidden.
        OnGui(HideModalWindows);
        if (!WaitFor([] { return !AnyModalShown(); }, 5000))
            ADD_FAILURE() << "a modal window would not close";
        // A window the scenario asked for and never waited for may open after this; it is
        // closed again before the loop ends.
        QMetaObject::invokeMethod(
            &loop,
            [&loop] {
                // Runs on the program's thread in the outer loop, after the nested modal loops
                // have returned.
                HideModalWindows();
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec();
    // exec returns only after the worker has queued the quit, so the join does not wait long.
    worker.join();
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // The deadline is fixed once. The condition is checked before the time is, so it runs at least
    // once even when timeoutMs is 0.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (OnGui(condition))
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        // With the default 10000 ms this polls about 2000 times.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// ---- keyboard and mouse -------------------------------------------------------------------------

void XKey(const QString& keys)
{
    EXPECT_TRUE(RunXdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys}))
        << "xdotool key " << keys.toStdString();
}

void XKeyRollover(const QString& held, const QString& next)
{
    EXPECT_TRUE(RunXdotool({QStringLiteral("keydown"), held, QStringLiteral("keydown"), next, QStringLiteral("keyup"),
                            held, QStringLiteral("keyup"), next}))
        << "xdotool rollover " << held.toStdString() << " then " << next.toStdString();
}

void XWheel(QPoint p, int steps)
{
    // X buttons 4 and 5 are the wheel. For steps -3 the list is one mousemove and three clicks of
    // button 4; for 0 it is only the move.
    const QString button = steps < 0 ? QStringLiteral("4") : QStringLiteral("5");  // up, down
    QStringList args{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    for (int i = 0; i < std::abs(steps); ++i)
        args << QStringLiteral("click") << button;
    EXPECT_TRUE(RunXdotool(args)) << "xdotool wheel at " << p.x() << "," << p.y();
}

void XType(const QString& text)
{
    EXPECT_TRUE(RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}))
        << "xdotool type " << text.toStdString();
}

void XClickAt(QPoint p)
{
    EXPECT_TRUE(RunXdotool({QStringLiteral("mousemove"), QString::number(p.x()),
                            QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")}))
        << "xdotool click at " << p.x() << "," << p.y();
}

void XMiddleClickAt(QPoint p)
{
    EXPECT_TRUE(RunXdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                            QStringLiteral("click"), QStringLiteral("2")}))
        << "xdotool middle click at " << p.x() << "," << p.y();
}

void XDoubleClickAt(QPoint p)
{
    // Two clicks of button 1, 50 ms apart.
    EXPECT_TRUE(RunXdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                            QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                            QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("1")}))
        << "xdotool double-click at " << p.x() << "," << p.y();
}

// ---- windows ------------------------------------------------------------------------------------

QPoint MiddleOf(const platform::Control& c)
{
    return OnGui([&c] {
        const QWidget* w = c.Widget();
        return w != nullptr ? w->mapToGlobal(w->rect().center()) : QPoint(-1, -1);
    });
}

void ClickOn(const platform::Control& c)
{
    const QPoint at = MiddleOf(c);
    // ASSERT in a void helper leaves only ClickOn, not the test; the failure is still recorded.
    ASSERT_GE(at.x(), 0) << "clicking " << c.Name().toStdString() << ": it has no widget";
    XClickAt(at);
}

QPoint TextPointOf(const platform::TextBox& box, int position)
{
    return OnGui([&box, position] {
        QWidget* w = box.Widget();
        if (w == nullptr || box.Text().isEmpty())
            return QPoint(-1, -1);
        if (auto* editor = qobject_cast<QPlainTextEdit*>(w)) {
            QTextCursor at(editor->document());
            // characterCount counts the document's final paragraph separator, so the largest
            // position is one past the last character.
            at.setPosition(std::clamp(position, 0, editor->document()->characterCount() - 1));
            const QRect caret = editor->cursorRect(at);
            return editor->viewport()->mapToGlobal(QPoint(caret.left(), caret.center().y()));
        }
        const std::vector<platform::ShownText> shown = box.ShownTexts();
        const platform::ShownText& line = shown.front();
        const int at = std::clamp(position, 0, static_cast<int>(line.text.size()));
        // x is the line's left edge plus the width of the text before `position`; for position 3
        // of "5000" that is the width of "500".
        const int x = line.needed.left() + w->fontMetrics().horizontalAdvance(line.text.left(at));
        return w->mapToGlobal(QPoint(x, line.needed.center().y()));
    });
}

QPoint CharacterPointOf(const platform::TextBox& box, int position)
{
    const QPoint before = TextPointOf(box, position);
    const QPoint after = TextPointOf(box, position + 1);
    // Halfway between the carets around the character, e.g. x 100 and 108 give 104.
    return QPoint((before.x() + after.x()) / 2, before.y());
}

void ChooseMenu(const platform::Menu& item)
{
    QAction* action = OnGui([&item] { return item.Action(); });
    // Only the lookup blocks; the trigger is posted, so a command that opens a modal window leaves
    // the scenario thread free.
    PostToGui([action] { action->trigger(); });
}

bool IsActiveOnScreen(const platform::Form& f)
{
    const QWidget* w = f.Window();
    // Reads Qt state, so it is meant for the program's thread, as WaitForActive runs it inside
    // WaitFor.
    return f.Visible() && w != nullptr && w->isVisible() && w->isActiveWindow() &&
           QApplication::activeWindow() == w->window() && platform::ActiveForm() == &f;
}

platform::Control* QtFocusedControl(const platform::Form& f)
{
    // Focus may sit on a child of a control's widget, so parents are searched up to the first
    // widget that maps to a control of `f`.
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (platform::Control* c = platform::internal::ControlOf(w); c != nullptr && c->ParentForm() == &f)
            return c;
    return nullptr;
}

bool HasKeyboard(const platform::Control& c)
{
    const platform::Form* f = c.ParentForm();
    // Both the form's active control and Qt's focus must name `c`.
    return f != nullptr && f->ActiveControl() == &c && QtFocusedControl(*f) == &c;
}

unsigned long XIdOf(const platform::Form& f)
{
    return OnGui([&f] { return static_cast<unsigned long>(f.Window()->winId()); });
}

std::string Described(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// ---- fixture ------------------------------------------------------------------------------------

void RealScreenTest::SetUp()
{
    settings_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(settings_->isValid());
    // Points the program's settings at the temporary folder, which this test owns.
    qputenv("MDCALC_SETTINGS_DIR", settings_->path().toLocal8Bit());
    TheModel().Reset();
    ResetProgramEndRequest();
    // An empty handler catches the program's quit commands instead of letting them leave the event
    // loop.
    SetEndProgramHandler([] {});
    SplashPauseSeconds = 0;
}

void RealScreenTest::TearDown()
{
    platform::DiscardAllForms();
    platform::FlushUnloadedForms();
    SetEndProgramHandler({});
    // The variable is cleared before the folder it names is deleted.
    qunsetenv("MDCALC_SETTINGS_DIR");
    settings_.reset();
}

Form1* RealScreenTest::StartAtCaseWindow()
{
    // Main runs through OnGui and blocks until it returns, so it must return without waiting in a
    // modal loop.
    OnGui([] { Main(); });
    frmSplash* splash = WaitForActive<frmSplash>();
    // WaitForActive has already recorded the failure.
    if (splash == nullptr)
        return nullptr;
    ClickOn(splash->Command3);
    return WaitForActive<Form1>();
}

} // namespace realscreen
