// main() of the tests on a real screen: an X server and a window manager of their own, Qt's X11
// platform on it (whatever the caller's QT_QPA_PLATFORM says), then GoogleTest. Without the X
// server, the window manager or xdotool the tests fail here; they are never skipped. The screen
// is 1920x1080 unless MDCALC_REALSCREEN_SIZE gives another ("1366x768").
#include "XSession.h"

#include "platform/Fonts.h"
#include "platform/NumericLocale.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does it while building) needs no screen.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    realscreen::XSession session;
    QString error;
    const QString size = qEnvironmentVariableIsEmpty("MDCALC_REALSCREEN_SIZE")
                             ? QStringLiteral("1920x1080")
                             : qEnvironmentVariable("MDCALC_REALSCREEN_SIZE");
    if (!session.Start(size, error)) {
        std::fprintf(stderr, "No real screen for the tests: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt wants a private runtime folder on X11; a fresh one of the test's own.
    QTemporaryDir runtime;
    if (runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    if (qEnvironmentVariableIsEmpty("MDCALC_TEST_SOURCE_DIR"))
        qputenv("MDCALC_TEST_SOURCE_DIR", MDCALC_SOURCE_DIR);

    int rc = 1;
    {
        QApplication app(argc, argv);
        platform::UseCNumbers();  // as the program does
        QApplication::setQuitOnLastWindowClosed(false);
        platform::RegisterBundledFonts();  // the windows are designed in Tahoma
        rc = RUN_ALL_TESTS();
    }
    session.Stop();
    return rc;
}
