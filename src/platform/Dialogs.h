// System message box and the common dialogs (open, save, printer, printer set-up, font,
// colour, folder, input box). In test mode every one of them is answered from the harness's
// script (TestHarness.h) and logged; an unscripted one fails the test at once.
#pragma once

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

class QPrinter;

namespace platform {

class Form;

// ---- system message box ----------------------------------------------------------------------
namespace msgbox {
// Buttons argument (add an icon and the Help flag as wanted).
constexpr int OKOnly = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int HelpButton = 16384;
// Results.
constexpr int OK = 1, Cancel = 2, Yes = 6, No = 7;
} // namespace msgbox

// Shows the system message box; returns the code of the button pressed (msgbox::OK, Yes, No,
// Cancel). With HelpButton, Help opens helpFile (at helpContext) and the box stays.
int MsgBox(const QString& text, int buttons = msgbox::OKOnly, const QString& title = {},
           const QString& helpFile = {}, int helpContext = 0);
// The same with HelpButton running `onHelp` (the program's own help) each time Help is pressed;
// the box stays up until one of its other buttons answers it.
using HelpAction = std::function<void()>;
int MsgBox(const QString& text, int buttons, const QString& title, HelpAction onHelp);

// Opens the help file (helpContext 0: its start); returns false when it cannot be opened.
// A missing file is named in a message box (ShowMissingHelpFile).
bool OpenHelpFile(const QString& helpFile, int helpContext);
// The system message box naming a help file that is not there: by its name alone, since the
// folder it was looked for in means nothing to the user.
void ShowMissingHelpFile(const QString& helpFile);

// ---- common dialogs --------------------------------------------------------------------------
// Thrown by CommonDialog when CancelError is set and the user cancels.
struct DialogCancelled : std::runtime_error {
    DialogCancelled() : std::runtime_error("dialog cancelled") {}
};

// File dialog flags (as the windows set them).
namespace cdl {
constexpr int OFNReadOnly = 0x1, OFNOverwritePrompt = 0x2, OFNHideReadOnly = 0x4, OFNNoChangeDir = 0x8,
              OFNPathMustExist = 0x800, OFNFileMustExist = 0x1000, OFNCreatePrompt = 0x2000,
              OFNExplorer = 0x80000;
constexpr int PDAllPages = 0x0, PDSelection = 0x1, PDPageNums = 0x2, PDNoSelection = 0x4,
              PDNoPageNums = 0x8, PDPrintSetup = 0x40, PDDisablePrintToFile = 0x80000,
              PDHidePrintToFile = 0x100000;
constexpr int CCRGBInit = 0x1, CCFullOpen = 0x2;
constexpr int CFScreenFonts = 0x1, CFPrinterFonts = 0x2, CFBoth = 0x3, CFEffects = 0x100;
} // namespace cdl

struct FileDialogOptions {
    QString title;
    QString filter;          // VB style: "Kestrum_2024 Files|*.QDX|All Files|*.*"
    int filterIndex = 1;     // 1-based
    QString defaultExt;      // without the dot: "QDX"
    QString initDir;
    QString fileName;        // proposed name (may include a folder)
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

// Returns the chosen path, or std::nullopt when cancelled.
std::optional<QString> ShowOpenDialog(const FileDialogOptions& options, Form* owner = nullptr);
std::optional<QString> ShowSaveDialog(const FileDialogOptions& options, Form* owner = nullptr);

// Converts a VB filter text into Qt name filters ("Kestrum_2024 Files (*.QDX *.qdx)").
QStringList ToQtNameFilters(const QString& vbFilter);

// The program's printer: every printer dialog and printer set-up dialog updates it.
QPrinter& SelectedPrinter();

struct PrinterDialogOptions {
    bool disableSelection = true;    // selection choice off
    bool disablePrintToFile = true;  // print-to-file off
    bool disablePageNumbers = false; // page range choice off
    int fromPage = 1, toPage = 1, minPage = 1, maxPage = 1;
    int copies = 1;
};
// Returns false when cancelled; on OK SelectedPrinter() follows the chosen printer.
bool ShowPrinterDialog(const PrinterDialogOptions& options = {}, Form* owner = nullptr);
bool ShowPrinterSetupDialog(Form* owner = nullptr);

std::optional<FontSpec> ShowFontDialog(const FontSpec& initial, Form* owner = nullptr);
std::optional<OleColor> ShowColorDialog(OleColor initial, Form* owner = nullptr);

// Folder picker: the folder without a trailing separator, or std::nullopt when cancelled.
std::optional<QString> BrowseForFolderDialog(const QString& prompt, const QString& startDir = {},
                                             Form* owner = nullptr);

// Input box: the text typed, or "" when cancelled (as VB's InputBox).
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// A VB-style common dialog object, kept by a window (CommonDialog1): set the properties, call a
// ShowX. Each ShowX returns false on Cancel; with CancelError set it throws DialogCancelled.
class CommonDialog {
public:
    explicit CommonDialog(Form* owner = nullptr) : owner_(owner) {}

    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitDir;
    QString FileName;   // in: proposed; out: the full path chosen
    QString FileTitle;  // out: the chosen file's name without folder
    int Flags = 0;
    bool CancelError = false;
    int FromPage = 1, ToPage = 1, Min = 1, Max = 1, Copies = 1;
    OleColor Color = 0;
    FontSpec Font;

    bool ShowOpen();
    bool ShowSave();
    bool ShowPrinter();  // with Flags & cdl::PDPrintSetup: the printer set-up dialog
    bool ShowColor();
    bool ShowFont();

private:
    bool Finish(bool accepted);
    Form* owner_;
};

} // namespace platform
