// The program: the application object, the bundled Tahoma where the system has none, then
// start-up (the splash window) and the event loop until the program is ended.
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kestrum 2024 MD"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.41"));
    // Windows are hidden and shown again all the time; the program ends only by its own commands.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RegisterBundledFonts();

    Main();
    int rc = 0;
    if (!ProgramEndRequested())
        rc = QApplication::exec();
    // Ending drops every window without its unload handlers.
    platform::DiscardAllForms();
    return rc;
}
