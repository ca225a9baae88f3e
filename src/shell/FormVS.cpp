#include "shell/FormVS.h"

#include "caseentry/Form1.h"
#include "casefile/CaseFileCommands.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/RtfReader.h"
#include "platform/Wait.h"
#include "shell/Form17.h"
#include "shell/FormFind.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "model/TheModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>

using namespace platform;

namespace {

std::map<std::string, std::function<void()>>& PreviewCallers()
{
    static std::map<std::string, std::function<void()>> callers;
    return callers;
}

void ShowLoaded(const char* name)
{
    if (Form* f = FindForm(QString::fromLatin1(name)))
        f->Show();
}

// The name the PDF dialog proposes: the case name, as saving the case proposes it, with ".pdf";
// nothing when there is no case name (or no case window yet).
QString ProposedPdfName()
{
    const Form1* f1 = LoadedInstance<Form1>();
    const QString name = f1 != nullptr ? casefile::ProposedFileName(f1->ClaimantName.Text()) : QString();
    return name.trimmed().isEmpty() ? QString() : name + QStringLiteral(".pdf");
}

} // namespace

// ---- FormVS ------------------------------------------------------------------------------------

FormVS::FormVS() : Form("FormVS")
{
    SetCaption(QStringLiteral("Print And Preview Document"));
    Move(0, 0, 12000, 8640);
    VS.Move(0, 0, ScaleWidth(), ScaleHeight());

    Exit.Click = [this] { Exit_Click(); };
    PrintDocument.Click = [this] { PrintDocument_Click(); };
    Findtxt.Click = [this] { Findtxt_Click(); };
    SaveAsPDF.Click = [this] { SaveAsPDF_Click(); };
}

void FormVS::Form_Resize()
{
    VS.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void FormVS::Exit_Click()
{
    Unload();
}

void FormVS::Form_Unload(int& /*Cancel*/)
{
    CaseModel& m = TheModel();
    // However the window is left, this happens once.
    if (left_)
        return;
    left_ = true;
    VS.KillDoc();
    ShowPreviewCaller(m.PreviewCaller);
    // The preview was scaled for the bare screen; the windows scaled from now on, and the code
    // reading the factors, use the adjusted ones. Worked out afresh from the screen, so a window
    // scaled while the preview was open (the PDF notice, the find dialog) does not get the
    // adjustment twice.
    const ScreenFactors f = ReadScreenFactors();
    const double adj = ScreenAdjustment();
    m.DisplayScaleX = f.x * adj;
    m.DisplayScaleY = f.y * adj;
    m.DisplayScaleMin = f.min * adj;
}

void FormVS::PrintDocument_Click()
{
    PrinterDialogOptions options;
    options.disableSelection = true;
    options.disablePrintToFile = true;
    options.minPage = 1;
    options.fromPage = 1;
    options.maxPage = std::max(1, VS.PageCount());
    options.toPage = options.maxPage;
    if (!ShowPrinterDialog(options, this))
        return;  // cancelled: nothing printed
    if (!Printer().PrintSurface(VS))
        ShowMessage(QStringLiteral("The document could not be printed. Please check your printer and try again."), 0,
                    QStringLiteral("Print Error"));
}

void FormVS::SaveAsPDF_Click()
{
    CommonDialog1.CancelError = true;
    try {
        if (prefs::Get(prefs::AppMd, "FileSaveDefault") == "UserDefault") {
            TheModel().DataFolderPath = prefs::Get(prefs::AppMd2024, "DataLoc");
            QDir::setCurrent(QString::fromStdString(TheModel().DataFolderPath));
            CommonDialog1.FileName = ProposedPdfName();
            CommonDialog1.InitDir = QString::fromStdString(TheModel().DataFolderPath);
        } else {
            CommonDialog1.FileName = ProposedPdfName();
            CommonDialog1.InitDir = QString();
        }
        CommonDialog1.DefaultExt = QStringLiteral("pdf");
        CommonDialog1.Filter = QStringLiteral("Portable Document File (PDF)|*.pdf");
        CommonDialog1.Flags = 0;  // no overwrite question
        CommonDialog1.ShowSave();

        QString fileName = CommonDialog1.FileName;
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += QStringLiteral(".pdf");

        auto& notice = FormInstance<Form17>();
        ScaleAndThemeForm(notice);
        ShowOver(notice, *this);
        notice.OK.SetVisible(false);
        notice.Label1.SetVisible(true);
        PumpEventsFor(0.5);  // the notice paints before the writing holds the program up

        QString problem;
        const bool written = VSPDF.Convert(VS, fileName, &problem);
        notice.Label1.SetVisible(false);
        notice.OK.SetVisible(true);
        if (!written)
            ShowMessage(QStringLiteral("The PDF file could not be saved as %1: %2. No file was changed. Please choose "
                                       "another name or folder and save again.")
                            .arg(QDir::toNativeSeparators(fileName), problem),
                        0, QStringLiteral("PDF Not Saved"));
    } catch (const DialogCancelled&) {
        // Cancelled: no file, no notice.
    }
    CommonDialog1.CancelError = false;
}

void FormVS::Findtxt_Click()
{
    const double width = VS.PenWidth();
    const auto color = VS.PenColor();
    const platform::PenStyle style = VS.PenStyle();
    const platform::FillStyle fill = VS.FillStyle();

    VS.SetPenWidth(50);
    VS.SetPenColor(std::uint32_t{200});
    VS.SetPenStyle(platform::PenStyle::Solid);
    VS.SetFillStyle(platform::FillStyle::Transparent);

    auto& find = FormInstance<FormFind>();
    ScaleAndThemeForm(find);
    find.SetSurface(&VS);
    // Over the middle of the page, clear of the menus and the page buttons above it.
    ShowModalOver(find, *this);
    if (FormFind* still = LoadedInstance<FormFind>())
        still->Unload();

    VS.SetPenWidth(width);
    VS.SetPenColor(color);
    VS.SetPenStyle(style);
    VS.SetFillStyle(fill);
}

// ---- the protocol ------------------------------------------------------------------------------

FormVS& OpenPreview(const std::string& CallerTag)
{
    TheModel().PreviewCaller = CallerTag;
    auto& f = FormInstance<FormVS>();
    ScaleAndThemeForm(f);
    f.Show();
    f.VS.SetPreview(true);
    f.VS.StartDoc();
    return f;
}

QString ProgramFolderPath(const QString& FileName)
{
    if (QFileInfo(FileName).isAbsolute())
        return FileName;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + FileName;
}

void PreviewRtfDocument(const QString& FileName, const std::string& CallerTag)
{
    // Line ends are kept: joined lines could run a control word into the next line's text.
    const QString rtf = ReadRtfFile(ProgramFolderPath(FileName));
    FormVS& f = OpenPreview(CallerTag);
    f.VS.SetMarginBottom(RtfMarginBottom);
    f.VS.SetMarginTop(RtfMarginTop);
    f.VS.SetMarginLeft(RtfMarginLeft);
    f.VS.SetMarginRight(RtfMarginRight);
    if (!rtf.isEmpty())
        f.VS.RenderRtf(rtf);
    f.VS.EndDoc();
}

void ShowUserManual(const std::string& CallerTag)
{
    PreviewRtfDocument(QString::fromLatin1(UserManualFile), CallerTag);
}

void RegisterPreviewCaller(const std::string& Tag, std::function<void()> ShowCaller)
{
    PreviewCallers()[Tag] = std::move(ShowCaller);
}

void ClearPreviewCallers()
{
    PreviewCallers().clear();
}

void ShowPreviewCaller(const std::string& Tag)
{
    const auto it = PreviewCallers().find(Tag);
    if (it != PreviewCallers().end() && it->second) {
        const std::function<void()> show = it->second;
        show();
        return;
    }
    if (Tag == "Manual") {
        ShowLoaded("Form1");
    } else if (Tag == "Form5" || Tag == "Form3") {
        ShowLoaded(Tag.c_str());
    } else if (Tag == "Form9") {
        ShowLoaded("Form9");
        ShowLoaded("MDIForm1");
        if (Form* f9 = FindForm(QStringLiteral("Form9")))
            f9->SetTop(0);
    }
}

const std::string& PreviewDataFolderPath()
{
    return TheModel().DataFolderPath;
}
