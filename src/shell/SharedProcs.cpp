/*
 * Thin wrappers that hand the window check, the folder dialog and the printer's text settings to
 * the platform layer.
 */
#include "shell/SharedProcs.h"

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"

#include <QDir>

#include <exception>

bool IsFormLoaded(const QString& FormName)
{
    return platform::IsFormLoaded(FormName);
}

QString BrowseForFolder(platform::Form* OwnerWindow, const QString& Title)
{
    const auto chosen = platform::BrowseForFolderDialog(Title, QDir::rootPath(), OwnerWindow);
    // A cancelled dialog gives an empty optional, which becomes an empty string.
    return chosen ? *chosen : QString();
}

void ResetPrinterFont()
{
    platform::PrinterObject* printer = nullptr;
    // When the printer cannot be reached, platform::Printer throws and the function returns with
    // nothing changed.
    try {
        printer = &platform::Printer();
    } catch (const std::exception&) {
        return;
    }
    printer->SetFontBold(false);
    printer->SetFontItalic(false);
    printer->SetFontUnderline(false);
    printer->SetFontStrikethru(false);
    printer->SetFontTransparent(true);
    printer->SetDrawStyle(0);
}
