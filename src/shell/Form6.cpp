#include "shell/Form6.h"

#include "platform/DocumentSurface.h"
#include "platform/Logos.h"
#include "platform/Printer.h"
#include "shell/MessageBox.h"
#include "shell/ScreenImage.h"
#include "model/TheModel.h"
#include "shell/DesignStyles.h"

#include <exception>

using namespace platform;

namespace {

void Button(CommandButton& b, const QString& caption, float left, float top)
{
    b.SetCaption(caption);
    b.Move(left, top, 3015, 615);
    b.SetTag(design::ButtonMarker);
}

void Panel(Frame& f, float left, float top, float width, float height)
{
    f.SetCaption(QString());
    f.Move(left, top, width, height);
}

void PreviewBox(PictureBox& p, float left, float top, float width, float height)
{
    p.Move(left, top, width, height);
    p.SetBackColor(design::White);
}

} // namespace

Form6::Form6() : Form("Form6")
{
    SetCaption(QStringLiteral("Print Screen Images"));
    SetClientSize(11880, 8430);
    SetFixedDialog(true);

    Panel(Frame1, 360, 120, 7695, 3615);
    PreviewBox(Picture1, 3480, 360, 3880, 3040);
    Button(Command1, QStringLiteral("Print Report LANDSCAPE"), 240, 1500);

    Panel(Frame2, 360, 3840, 7695, 4335);
    PreviewBox(Picture2, 3960, 240, 3040, 3880);
    Button(Command3, QStringLiteral("Print Report PORTRAIT"), 240, 1860);

    Panel(Frame5, 8160, 120, 3495, 3615);
    Button(Command2, QStringLiteral("Show Your Printers Setup Dialog"), 240, 600);
    Button(Command4, QStringLiteral("Cancel Print And Return"), 240, 2160);

    Panel(Frame3, 8160, 3840, 3495, 4335);
    imgLogo.Move(1260, 480, 960, 960);
    imgLogo.SetStretch(true);
    imgLogo.SetPicture(PrintScreenLogo());
    lblVersion.SetCaption(QStringLiteral("Kestrum 2024"));
    lblVersion.Move(240, 1800, 3015, 375);
    lblVersion.SetAlignment(2);
    lblVersion.SetFontSize(12.0f);
    lblVersion.SetFontBold(true);
    lblCompanyProduct.SetCaption(QStringLiteral("Pellanor"));
    lblCompanyProduct.Move(240, 2400, 3015, 375);
    lblCompanyProduct.SetAlignment(2);
    lblCompanyProduct.SetFontSize(12.0f);

    Picture3.Move(4080, 0, 7695, 7815);
    Picture3.SetVisible(false);

    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

void Form6::Command1_Click()
{
    PrintImage(2);
}

void Form6::Command3_Click()
{
    PrintImage(1);
}

void Form6::PrintImage(int Orientation)
{
    CommonDialog1.CancelError = true;
    try {
        CommonDialog1.Flags = cdl::PDNoSelection | cdl::PDDisablePrintToFile;  // &H80004
        CommonDialog1.FromPage = 1;
        CommonDialog1.ToPage = 1;
        CommonDialog1.Min = 1;
        CommonDialog1.Max = 1;
        CommonDialog1.ShowPrinter();
        Printer().UsePrinter(SelectedPrinter());
        if (Orientation == 2)
            PrintImageLandscape();
        else
            PrintImagePortrait();
    } catch (const DialogCancelled&) {
        // Nothing printed; the window closes and the caller comes back.
    } catch (const std::exception&) {
    }
    CommonDialog1.CancelError = false;
    if (IsLoaded())
        Unload();
}

void Form6::PrintImageLandscape()
{
    PrinterObject& prn = Printer();
    prn.SetOrientation(PageOrientation::Landscape);
    prn.PaintPicture(Picture3.Picture(), 0, 0, prn.ScaleWidth(), prn.ScaleHeight());
    // A printer that fails is said so; the window still returns to its caller.
    if (!prn.EndDoc())
        ShowMessage(QStringLiteral("The screen image could not be printed. Please check your printer and try again."),
                    0, QStringLiteral("Print Error"));
    Unload();
}

void Form6::PrintImagePortrait()
{
    PrinterObject& prn = Printer();
    prn.SetOrientation(PageOrientation::Portrait);
    prn.PaintPicture(Picture3.Picture(), 0, 0, prn.ScaleWidth(), prn.ScaleHeight());
    if (!prn.EndDoc())
        ShowMessage(QStringLiteral("The screen image could not be printed. Please check your printer and try again."),
                    0, QStringLiteral("Print Error"));
    Unload();
}

void Form6::Command2_Click()
{
    CommonDialog1.Flags = cdl::PDPrintSetup;
    if (CommonDialog1.ShowPrinter())
        Printer().UsePrinter(SelectedPrinter());
    CommonDialog1.Flags = 0;
}

void Form6::Command4_Click()
{
    Unload();
}

void Form6::Form_Unload(int& /*Cancel*/)
{
    if (returned_)
        return;
    returned_ = true;
    ReturnToScreenImageCaller(TheModel().PrintScreenCaller);
}
