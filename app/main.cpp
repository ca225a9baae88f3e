// The program: the application object, the bundled Tahoma where the system has none, then
// start-up (the splash window) and the event loop until the program is ended.
//
// MDCALC_BENCH_EXIT_AT_CASE_WINDOW=1 is for the start-up benchmark only: no splash pause,
// "Enter Case Data" pressed as soon as the splash offers it, and the program ends once the
// case window has painted (exit code 3 when it never got there).
#include "caseentry/Form1.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/NumericLocale.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Ends the event loop right after the first paint of one window.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // exit, not quit: quit first closes every window, and the case window asks before
            // it closes.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

std::unique_ptr<QuitAfterFirstPaint> EnterCaseDataForTheBenchmark()
{
    frmSplash* splash = platform::LoadedInstance<frmSplash>();
    if (!splash)
        return nullptr;
    splash->Command3_Click();
    Form1* caseWindow = platform::LoadedInstance<Form1>();
    return caseWindow ? std::make_unique<QuitAfterFirstPaint>(caseWindow->Window()) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::UseCNumbers();
    QCoreApplication::setApplicationName(QStringLiteral("Kestrum 2024 MD"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.41"));
    // Windows are hidden and shown again all the time; the program ends only by its own commands.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RegisterBundledFonts();

    const bool benchmark = qEnvironmentVariableIntValue("MDCALC_BENCH_EXIT_AT_CASE_WINDOW") == 1;
    if (benchmark)
        SplashPauseSeconds = 0;

    Main();
    std::unique_ptr<QuitAfterFirstPaint> benchmarkExit;
    if (benchmark && !ProgramEndRequested())
        benchmarkExit = EnterCaseDataForTheBenchmark();
    int rc = 0;
    if (!ProgramEndRequested())
        rc = QApplication::exec();
    if (benchmark && !(benchmarkExit && benchmarkExit->Painted()))
        rc = 3;
    benchmarkExit.reset();
    // Ending leaves every window as it is, without its unload handlers; the settings are saved.
    platform::AbandonAllForms();
    return rc;
}
