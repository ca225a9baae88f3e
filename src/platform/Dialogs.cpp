/*
 * Shows the program's standard dialogs (message boxes, open and save pickers, printer and page
 * setup, font, colour, folder and text input) through Qt, or answers them from a scripted test
 * harness when IsTestMode() is true. In test mode each function logs its request with testing::Log
 * and takes the next scripted answer for its kind from testing::TakeDialogAnswer; a missing or
 * cancelled answer counts as a cancelled dialog. CommonDialog copies its public fields into an
 * options struct, calls the matching free function, writes the result back into its fields and
 * passes acceptance through Finish. Both printer dialogs work on one lazily created printer, so
 * settings chosen in one carry into the other.
 */
#include "platform/Dialogs.h"

#include "platform/Printer.h"

#include "platform/Form.h"
#include "platform/TestHarness.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace platform {

namespace {
// The form's Window() becomes the dialog's parent; with no owner the dialog has no parent.
QWidget* OwnerWidget(Form* owner)
{
    return owner != nullptr ? owner->Window() : nullptr;
}

// Builds the button-set text for the test log from the low three bits; any value not listed falls
// to plain "OK". Example: YesNo with HelpButton gives "Yes/No/Help".
QString ButtonsText(int buttons)
{
    QString s;
    switch (buttons & 7) {
    case msgbox::OKCancel: s = QStringLiteral("OK/Cancel"); break;
    case 2: s = QStringLiteral("Abort/Retry/Ignore"); break;
    case msgbox::YesNoCancel: s = QStringLiteral("Yes/No/Cancel"); break;
    case msgbox::YesNo: s = QStringLiteral("Yes/No"); break;
    case 5: s = QStringLiteral("Retry/Cancel"); break;
    default: s = QStringLiteral("OK"); break;
    }
    if ((buttons & msgbox::HelpButton) != 0)
        s += QStringLiteral("/Help");
    return s;
}

// Only the family, point size (narrowed to float) and these style flags are carried over; other
// QFont properties are dropped.
FontSpec FromQFont(const QFont& f)
{
    FontSpec s;
    s.name = f.family();
    s.size = static_cast<float>(f.pointSizeF());
    s.bold = f.bold();
    s.italic = f.italic();
    s.underline = f.underline();
    s.strikethrough = f.strikeOut();
    return s;
}

// Shared body of the open and save pickers. In test mode the log shows the file name, or the start
// folder when no name is given, and the scripted text is returned as the chosen path without any
// check.
std::optional<QString> RunFileDialog(bool save, const FileDialogOptions& o, Form* owner)
{
    if (IsTestMode()) {
        testing::Log(save ? QStringLiteral("Save") : QStringLiteral("Open"), o.title,
                     o.fileName.isEmpty() ? o.initDir : o.fileName, o.filter);
        const testing::DialogAnswer a = testing::TakeDialogAnswer(QStringLiteral("File"), o.title);
        if (!a.found || a.cancel)
            return std::nullopt;
        return a.text;
    }
    QFileDialog dlg(OwnerWidget(owner), o.title);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog can insist on an existing file; a save dialog always accepts a new name.
    dlg.setFileMode(save ? QFileDialog::AnyFile : (o.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    const QStringList filters = ToQtNameFilters(o.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // filterIndex is 1-based, so 2 selects filters.at(1); 0 or an index past the last filter
        // leaves Qt's default selection.
        if (o.filterIndex >= 1 && o.filterIndex <= filters.size())
            dlg.selectNameFilter(filters.at(o.filterIndex - 1));
    }
    if (!o.initDir.isEmpty())
        dlg.setDirectory(o.initDir);
    if (!o.fileName.isEmpty())
        dlg.selectFile(o.fileName);
    if (!o.defaultExt.isEmpty())
        dlg.setDefaultSuffix(o.defaultExt);
    // Qt asks before overwriting by default, so the prompt has to be switched off explicitly when
    // it isn't wanted.
    if (save && !o.overwritePrompt)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}
} // namespace

// ---- message box ---------------------------------------------------------------------------------

void ShowMissingHelpFile(const QString& helpFile)
{
    // Only the file's name, not its folder, is shown to the user.
    MsgBox(QStringLiteral("The help file \"%1\" could not be found.").arg(QFileInfo(helpFile).fileName()),
           msgbox::OKOnly | msgbox::Exclamation, QStringLiteral("Help File Not Found"));
}

// The existence check comes first, so a missing file shows the message box and returns false even
// in test mode. helpContext is only logged in test mode; the desktop opener gets just the file.
bool OpenHelpFile(const QString& helpFile, int helpContext)
{
    if (!QFileInfo::exists(helpFile)) {
        ShowMissingHelpFile(helpFile);
        return false;
    }
    if (IsTestMode()) {
        testing::Log(QStringLiteral("Help"), helpFile, QString::number(helpContext));
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}

int MsgBox(const QString& text, int buttons, const QString& title, const QString& helpFile, int helpContext)
{
    // The lambda holds its own copies of the file and context, so it doesn't depend on the
    // caller's strings staying alive.
    return MsgBox(text, buttons, title, [helpFile, helpContext] { OpenHelpFile(helpFile, helpContext); });
}

// Returns a msgbox result code. Pressing Help never closes the box: it runs onHelp and the box
// waits for another button.
int MsgBox(const QString& text, int buttons, const QString& title, HelpAction onHelp)
{
    const bool hasHelp = (buttons & msgbox::HelpButton) != 0;
    if (IsTestMode()) {
        testing::Log(QStringLiteral("MsgBox"), title, text, ButtonsText(buttons));
        for (;;) {
            const testing::DialogAnswer a =
                testing::TakeDialogAnswer(QStringLiteral("MsgBox"), title + QStringLiteral(": ") + text);
            // Running out of scripted answers reads as Cancel.
            if (!a.found)
                return msgbox::Cancel;
            if (!a.help)
                return a.code;
            // Help leaves the box up: the next answer is for the same box.
            if (!hasHelp) {
                // A scripted Help press on a box without Help is reported as a test failure and
                // skipped, and the loop takes the next answer for the same box.
                testing::ReportFailure(QStringLiteral("Help pressed on a message box without a Help button: ") + title);
                continue;
            }
            testing::Log(QStringLiteral("MsgBoxHelp"), title);
            if (onHelp)
                onHelp();
        }
    }
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    // The bits under 0x70 choose the icon; none, or a value not listed, leaves the box without an
    // icon.
    switch (buttons & 0x70) {
    case msgbox::Critical: box.setIcon(QMessageBox::Critical); break;
    case msgbox::Question: box.setIcon(QMessageBox::Question); break;
    case msgbox::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case msgbox::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    QMessageBox::StandardButtons std;
    // Button sets not listed here fall back to a single OK.
    switch (buttons & 7) {
    case msgbox::OKCancel: std = QMessageBox::Ok | QMessageBox::Cancel; break;
    case msgbox::YesNoCancel: std = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case msgbox::YesNo: std = QMessageBox::Yes | QMessageBox::No; break;
    default: std = QMessageBox::Ok; break;
    }
    box.setStandardButtons(std);
    QPushButton* help = nullptr;
    if (hasHelp) {
        // A help button that opens the help and leaves the message up.
        help = box.addButton(QMessageBox::Help);
        // Removing the button's existing connections keeps QMessageBox from treating the click as
        // a choice and closing; only the slot below then runs.
        help->disconnect();
        // The by-reference capture of onHelp is only used while box.exec() runs, which is inside
        // this call.
        QObject::connect(help, &QPushButton::clicked, &box, [&] {
            if (onHelp)
                onHelp();
        });
    }
    box.exec();
    // A click on any button other than the four listed, or no clicked button, falls through to the
    // close-box answers below.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return msgbox::Yes;
    case QMessageBox::No: return msgbox::No;
    case QMessageBox::Cancel: return msgbox::Cancel;
    case QMessageBox::Ok: return msgbox::OK;
    default: break;
    }
    // Closed with the close box: the escape answer.
    if ((buttons & 7) == msgbox::YesNo)
        return msgbox::No;
    if ((buttons & 7) == msgbox::OKOnly)
        return msgbox::OK;
    // Every other set, such as OKCancel or YesNoCancel, reads the close box as Cancel.
    return msgbox::Cancel;
}

// ---- file dialogs --------------------------------------------------------------------------------

QStringList ToQtNameFilters(const QString& vbFilter)
{
    // Turns alternating labels and ';'-separated pattern lists, split by '|', into Qt filters
    // "Label (patterns)". Example: "Text (*.txt)|*.txt;*.Log" gives "Text (*.txt *.TXT *.Log *.log
    // *.LOG)": each pattern is kept as written, then its lower and upper forms are added if new.
    QStringList out;
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    // Steps over label/pattern pairs; a trailing label without a pattern list is dropped, and an
    // empty filter yields an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            if (!patterns.contains(t))
                patterns << t;
            // Linux matches names case-sensitively: offer both spellings of an extension.
            for (const QString& v : {t.toLower(), t.toUpper()})
                if (!patterns.contains(v) && t != QLatin1String("*.*"))
                    patterns << v;
        }
        QString label = parts.at(i).trimmed();
        // A label that already lists its patterns in parentheses would confuse Qt's parser.
        label.remove(QRegularExpression(QStringLiteral("\\s*\\(.*\\)\\s*$")));
        out << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
    }
    return out;
}

std::optional<QString> ShowOpenDialog(const FileDialogOptions& options, Form* owner)
{
    return RunFileDialog(false, options, owner);
}

std::optional<QString> ShowSaveDialog(const FileDialogOptions& options, Form* owner)
{
    return RunFileDialog(true, options, owner);
}

// ---- printer -------------------------------------------------------------------------------------

QPrinter& SelectedPrinter()
{
    // Created on first use and kept for the rest of the process, so the print and page setup
    // dialogs edit the same printer and its settings persist between calls.
    static std::unique_ptr<QPrinter> printer;
    if (!printer)
        printer = NewPrinter();
    return *printer;
}

bool ShowPrinterDialog(const PrinterDialogOptions& options, Form* owner)
{
    // In test mode the options are ignored and only accept or cancel is scripted.
    if (IsTestMode()) {
        testing::Log(QStringLiteral("Printer"), QStringLiteral("Print"));
        const testing::DialogAnswer a = testing::TakeDialogAnswer(QStringLiteral("Printer"), QStringLiteral("Print"));
        return a.found && !a.cancel;
    }
    QPrintDialog dlg(&SelectedPrinter(), OwnerWidget(owner));
    QAbstractPrintDialog::PrintDialogOptions opts = dlg.options();
    if (options.disableSelection)
        opts &= ~QAbstractPrintDialog::PrintSelection;
    if (options.disablePrintToFile)
        opts &= ~QAbstractPrintDialog::PrintToFile;
    if (options.disablePageNumbers)
        opts &= ~QAbstractPrintDialog::PrintPageRange;
    dlg.setOptions(opts);
    // The page limits and range are passed to the dialog as given, with no range checks here.
    dlg.setMinMax(options.minPage, options.maxPage);
    dlg.setFromTo(options.fromPage, options.toPage);
    // The copy count is written to the shared printer before the dialog opens, and whatever the
    // dialog leaves there stays for later prints.
    SelectedPrinter().setCopyCount(options.copies);
    return dlg.exec() == QDialog::Accepted;
}

bool ShowPrinterSetupDialog(Form* owner)
{
    if (IsTestMode()) {
        testing::Log(QStringLiteral("PrinterSetup"), QStringLiteral("Page Setup"));
        const testing::DialogAnswer a =
            testing::TakeDialogAnswer(QStringLiteral("PrinterSetup"), QStringLiteral("Page Setup"));
        return a.found && !a.cancel;
    }
    QPageSetupDialog dlg(&SelectedPrinter(), OwnerWidget(owner));
    return dlg.exec() == QDialog::Accepted;
}

// ---- font, colour, folder, input -----------------------------------------------------------------

std::optional<FontSpec> ShowFontDialog(const FontSpec& initial, Form* owner)
{
    if (IsTestMode()) {
        testing::Log(QStringLiteral("Font"), QStringLiteral("Font"), initial.name);
        // The starting font's name is the key for the scripted answer, and the scripted FontSpec
        // is returned whole.
        const testing::DialogAnswer a = testing::TakeDialogAnswer(QStringLiteral("Font"), initial.name);
        if (!a.found || a.cancel)
            return std::nullopt;
        return a.font;
    }
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ToQFont(initial), OwnerWidget(owner));
    if (!ok)
        return std::nullopt;
    return FromQFont(f);
}

std::optional<OleColor> ShowColorDialog(OleColor initial, Form* owner)
{
    if (IsTestMode()) {
        testing::Log(QStringLiteral("Color"), QStringLiteral("Color"), QString::number(initial));
        const testing::DialogAnswer a = testing::TakeDialogAnswer(QStringLiteral("Color"), QString::number(initial));
        if (!a.found || a.cancel)
            return std::nullopt;
        return a.color;
    }
    const QColor c = QColorDialog::getColor(ToQColor(initial), OwnerWidget(owner));
    // getColor reports cancel by returning an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return FromQColor(c);
}

std::optional<QString> BrowseForFolderDialog(const QString& prompt, const QString& startDir, Form* owner)
{
    // Example of the trimming below: "C:\Data\" becomes "C:\Data", while "C:\" and "/" are left as
    // they are.
    QString dir;
    if (IsTestMode()) {
        testing::Log(QStringLiteral("Folder"), prompt, startDir);
        const testing::DialogAnswer a = testing::TakeDialogAnswer(QStringLiteral("Folder"), prompt);
        if (!a.found || a.cancel)
            return std::nullopt;
        dir = a.text;
    } else {
        // An empty path means the user cancelled.
        dir = QFileDialog::getExistingDirectory(OwnerWidget(owner), prompt, startDir, QFileDialog::ShowDirsOnly);
        if (dir.isEmpty())
            return std::nullopt;
    }
    // No trailing separator, except for a root.
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\'))) &&
           !(dir.size() == 3 && dir.at(1) == QLatin1Char(':')))
        dir.chop(1);
    return dir;
}

// Cancel and an empty entry both return an empty string, so callers can't tell them apart; the
// real dialog has no parent window.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (IsTestMode()) {
        testing::Log(QStringLiteral("Input"), title, prompt);
        const testing::DialogAnswer a = testing::TakeDialogAnswer(QStringLiteral("Input"), prompt);
        if (!a.found || a.cancel)
            return QString();
        return a.text;
    }
    bool ok = false;
    const QString t = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? t : QString();
}

// ---- CommonDialog --------------------------------------------------------------------------------

bool CommonDialog::Finish(bool accepted)
{
    // With CancelError set, cancelling throws DialogCancelled instead of returning false;
    // acceptance always returns true.
    if (!accepted && CancelError)
        throw DialogCancelled();
    return accepted;
}

bool CommonDialog::ShowOpen()
{
    FileDialogOptions o;
    // An empty DialogTitle falls back to "Open".
    o.title = DialogTitle.isEmpty() ? QStringLiteral("Open") : DialogTitle;
    o.filter = Filter;
    o.filterIndex = FilterIndex;
    o.defaultExt = DefaultExt;
    o.initDir = InitDir;
    o.fileName = FileName;
    // OFNFileMustExist is the only flag that affects the open dialog.
    o.fileMustExist = (Flags & cdl::OFNFileMustExist) != 0;
    const auto r = ShowOpenDialog(o, owner_);
    if (r) {
        FileName = *r;
        // FileTitle is the chosen file's name without its folder.
        FileTitle = QFileInfo(*r).fileName();
    }
    return Finish(r.has_value());
}

bool CommonDialog::ShowSave()
{
    FileDialogOptions o;
    // An empty DialogTitle falls back to "Save As".
    o.title = DialogTitle.isEmpty() ? QStringLiteral("Save As") : DialogTitle;
    o.filter = Filter;
    o.filterIndex = FilterIndex;
    o.defaultExt = DefaultExt;
    o.initDir = InitDir;
    o.fileName = FileName;
    // OFNOverwritePrompt is the only flag that affects the save dialog.
    o.overwritePrompt = (Flags & cdl::OFNOverwritePrompt) != 0;
    auto r = ShowSaveDialog(o, owner_);
    if (r) {
        // The default extension is added to a name typed without one.
        if (!DefaultExt.isEmpty() && QFileInfo(*r).suffix().isEmpty())
            *r += QLatin1Char('.') + DefaultExt;
        FileName = *r;
        FileTitle = QFileInfo(*r).fileName();
    }
    return Finish(r.has_value());
}

bool CommonDialog::ShowPrinter()
{
    // With PDPrintSetup the page setup dialog is shown instead, and the page and copy fields are
    // not used.
    if ((Flags & cdl::PDPrintSetup) != 0)
        return Finish(ShowPrinterSetupDialog(owner_));
    PrinterDialogOptions o;
    o.disableSelection = (Flags & cdl::PDNoSelection) != 0;
    // Disabling and hiding print-to-file both just remove the option from the dialog.
    o.disablePrintToFile = (Flags & (cdl::PDDisablePrintToFile | cdl::PDHidePrintToFile)) != 0;
    o.disablePageNumbers = (Flags & cdl::PDNoPageNums) != 0;
    o.fromPage = FromPage;
    o.toPage = ToPage;
    o.minPage = Min;
    o.maxPage = Max;
    o.copies = Copies;
    return Finish(ShowPrinterDialog(o, owner_));
}

bool CommonDialog::ShowColor()
{
    // Color is left unchanged when the dialog is cancelled.
    const auto r = ShowColorDialog(Color, owner_);
    if (r)
        Color = *r;
    return Finish(r.has_value());
}

bool CommonDialog::ShowFont()
{
    // Font is left unchanged when the dialog is cancelled.
    const auto r = ShowFontDialog(Font, owner_);
    if (r)
        Font = *r;
    return Finish(r.has_value());
}

} // namespace platform
