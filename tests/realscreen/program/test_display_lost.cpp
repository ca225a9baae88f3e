// The program itself (the kestrum2024md built with the tests) on an X server and window manager
// of its own, and the X server going away under it, as at the end of a desktop session or when a
// remote display drops. Qt then ends the program with exit() from inside its event loop. The
// program must end as a program ends, with an exit status and not a signal, without a sanitizer
// report, and leave its settings as a normal quit leaves them.
#include "../XSession.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace realscreen {
namespace {

// Generous: the sanitized debug build starts several times slower. Only a failure waits this long.
constexpr int kWaitMs = 60000;

bool WaitFor(const std::function<bool()>& condition, int ms = kWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The X id of the shown window with exactly this title; empty when there is none.
QString ShownWindow(const QString& title)
{
    QString ids;
    if (!RunXdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                     QLatin1Char('^') + title + QLatin1Char('$')},
                    &ids))
        return {};
    return ids.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Brings the window with this title to the front and presses `key` in it. A window just shown
// cannot be brought forward until the window manager has taken it in: that is waited for.
bool PressIn(const QString& title, const QString& key)
{
    const bool active = WaitFor([&] {
        const QString id = ShownWindow(title);
        return !id.isEmpty() && RunXdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    });
    return active && RunXdotool({QStringLiteral("key"), key});
}

std::string Described(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    return "status " + std::to_string(status);
}

QByteArray Content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class Ending { Quit, DisplayLost };

struct Case {
    const char* name;
    bool questionUp;       // the quit question waits in its own event loop (else the case window)
    bool settingsRefused;  // the settings folder could not be made at start-up, and can be by the end
};

struct Outcome {
    bool ran = false;
    int status = 0;                               // as waitpid gives it
    QByteArray log;                               // what the program printed
    std::map<std::string, std::string> settings;  // the settings folder: file name, content
};

// Starts the program on a fresh X server with settings in a fresh folder, brings it to the case
// window (and the quit question), then ends it: Yes to the question, or the X server ended.
Outcome RunProgram(const Case& c, Ending ending)
{
    Outcome out;
    QTemporaryDir dir;
    XSession session;
    QString error;
    if (!dir.isValid() || !session.Start(QStringLiteral("1920x1080"), error)) {
        ADD_FAILURE() << "no X server for the program: " << error.toStdString();
        return out;
    }
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A file where the folder would have to be made refuses it to every user, root too.
    const QString blocker = dir.filePath(QStringLiteral("blocked"));
    const QString folder =
        c.settingsRefused ? blocker + QStringLiteral("/settings") : dir.filePath(QStringLiteral("settings"));
    if (c.settingsRefused) {
        QFile file(blocker);
        if (!file.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot make " << blocker.toStdString();
            return out;
        }
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    setenv("MDCALC_SETTINGS_DIR", folder.toLocal8Bit().constData(), 1);
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    const QString logPath = dir.filePath(QStringLiteral("program.log"));
    pid_t program = StartChild({MDCALC_PROGRAM}, logPath);
    if (program <= 0) {
        ADD_FAILURE() << "the program did not start";
        return out;
    }
    int status = 0;
    const auto ended = [&] {
        if (program > 0 && waitpid(program, &status, WNOHANG) == program)
            program = -1;
        return program <= 0;
    };
    const auto stop = [&](const char* why) {
        if (!ended()) {
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
        }
        ADD_FAILURE() << why << "\nThe program printed:\n" << Content(logPath).toStdString();
        return out;
    };

    // Start-up is over once it has written the settings or said that it could not.
    const QString told = QStringLiteral("Preferences Not Saved");
    if (c.settingsRefused) {
        if (!WaitFor([&] { return !ShownWindow(told).isEmpty(); }))
            return stop("the settings folder that cannot be made was not told");
        if (!PressIn(told, QStringLiteral("Return")) || !WaitFor([&] { return ShownWindow(told).isEmpty(); }))
            return stop("the message could not be answered");
    } else if (!WaitFor([&] { return QFile::exists(folder + QStringLiteral("/Kestrum_Md.ini")); })) {
        return stop("start-up did not write its settings");
    }
    // "Enter Case Data", the splash window's default button.
    const QString caseWindow = QStringLiteral("Case Data Express Entry");
    if (!PressIn(QStringLiteral("Kestrum 2024 MD"), QStringLiteral("Return")) ||
        !WaitFor([&] { return !ShownWindow(caseWindow).isEmpty(); }))
        return stop("the case window did not come up");
    if (c.questionUp && (!PressIn(caseWindow, QStringLiteral("alt+F4")) ||
                         !WaitFor([&] { return !ShownWindow(QStringLiteral("Exit")).isEmpty(); })))
        return stop("the quit question did not come up");
    if (c.settingsRefused && !QFile::remove(blocker))
        return stop("the blocked settings folder could not be freed");

    if (ending == Ending::Quit) {
        if (!PressIn(QStringLiteral("Exit"), QStringLiteral("Return")))
            return stop("the quit question could not be answered");
    } else {
        session.EndServer();
    }
    if (!WaitFor(ended))
        return stop("the program did not end");
    out.ran = true;
    out.status = status;
    out.log = Content(logPath);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out.settings[name.toStdString()] = Content(folder + QLatin1Char('/') + name).toStdString();
    return out;
}

// What a sanitizer says when it finds a fault.
bool SanitizerReported(const QByteArray& log)
{
    return log.contains("Sanitizer") || log.contains("runtime error:");
}

TEST(DisplayLost, TheProgramEndsWithItsSettingsWrittenAsByAQuit)
{
    const Outcome quit = RunProgram({"a normal quit", true, false}, Ending::Quit);
    ASSERT_TRUE(quit.ran);
    ASSERT_TRUE(WIFEXITED(quit.status) && WEXITSTATUS(quit.status) == 0)
        << "a normal quit ended with " << Described(quit.status) << "\n" << quit.log.toStdString();
    ASSERT_FALSE(SanitizerReported(quit.log)) << quit.log.toStdString();
    ASSERT_EQ(quit.settings.size(), 3u) << "a normal quit leaves three settings files";

    const Case cases[] = {
        {"with the case window up", false, false},
        {"while the quit question waits", true, false},
        {"with settings the folder refused at start-up still unwritten", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome lost = RunProgram(c, Ending::DisplayLost);
        if (!lost.ran)
            continue;
        EXPECT_TRUE(lost.log.contains("The X11 connection broke")) << "not ended by the lost display:\n"
                                                                  << lost.log.toStdString();
        EXPECT_TRUE(WIFEXITED(lost.status) && WEXITSTATUS(lost.status) < 128)
            << "ended with " << Described(lost.status) << "\n" << lost.log.toStdString();
        EXPECT_FALSE(SanitizerReported(lost.log)) << lost.log.toStdString();
        EXPECT_EQ(lost.settings, quit.settings);
    }
}

} // namespace
} // namespace realscreen
