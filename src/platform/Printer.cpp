#include "platform/Printer.h"

#include "platform/Dialogs.h"
#include "platform/PdfWriter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kPdfResolution = 600;

double TwipsPerUnit(PrinterObject::ScaleUnit unit)
{
    switch (unit) {
    case PrinterObject::ScaleUnit::Twips: return 1.0;
    case PrinterObject::ScaleUnit::Points: return 20.0;
    case PrinterObject::ScaleUnit::Pixels: return 15.0;
    case PrinterObject::ScaleUnit::Inches: return 1440.0;
    case PrinterObject::ScaleUnit::Millimeters: return 1440.0 / 25.4;
    case PrinterObject::ScaleUnit::Centimeters: return 1440.0 / 2.54;
    }
    return 1.0;
}

}  // namespace

PrinterObject::PrinterObject()
{
    doc_.SetMarginLeft(0);
    doc_.SetMarginTop(0);
    doc_.SetMarginRight(0);
    doc_.SetMarginBottom(0);
}

PrinterObject::~PrinterObject() = default;

QPrinter& PrinterObject::Device() const
{
    if (!printer_)
        printer_ = NewPrinter();
    return *printer_;
}

std::unique_ptr<QPrinter> NewPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
}

namespace {

// What the user chooses in the printer dialogs, taken from one printer to another.
void FollowChoices(QPrinter& printer, const QPrinter& chosen)
{
    printer.setPrinterName(chosen.printerName());
    printer.setOutputFormat(chosen.outputFormat());
    if (chosen.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(chosen.outputFileName());
    // A layout the printer refuses whole (margins narrower than it can print) still gives the
    // orientation.
    printer.setPageLayout(chosen.pageLayout());
    printer.setPageOrientation(chosen.pageLayout().orientation());
    printer.setCopyCount(chosen.copyCount());
    printer.setCollateCopies(chosen.collateCopies());
    printer.setColorMode(chosen.colorMode());
    printer.setDuplex(chosen.duplex());
}

}  // namespace

void PrinterObject::ReadyAfterPrinting()
{
    if (!printer_ || printer_->printerState() != QPrinter::Active)
        return;
    std::unique_ptr<QPrinter> fresh = NewPrinter();
    FollowChoices(*fresh, *printer_);
    fresh->setFullPage(printer_->fullPage());
    printer_ = std::move(fresh);
}

double PrinterObject::ToTwips(double v) const
{
    return v * TwipsPerUnit(scale_);
}

double PrinterObject::FromTwips(double v) const
{
    return v / TwipsPerUnit(scale_);
}

double PrinterObject::CurrentX() const
{
    return FromTwips(x_);
}

double PrinterObject::CurrentY() const
{
    return FromTwips(y_);
}

void PrinterObject::SetCurrentX(double x)
{
    x_ = ToTwips(x);
}

void PrinterObject::SetCurrentY(double y)
{
    y_ = ToTwips(y);
}

void PrinterObject::SetFontName(const QString& name)
{
    if (!name.trimmed().isEmpty())
        font_.name = name;
}

void PrinterObject::SetFontSize(double points)
{
    if (points > 0 && std::isfinite(points))
        font_.size = points;
}

void PrinterObject::SetDrawStyle(int style)
{
    drawStyle_ = std::clamp(style, 0, 6);
}

void PrinterObject::EnsureDoc()
{
    if (!doc_.IsDocOpen()) {
        doc_.SetOrientation(Orientation());
        doc_.StartDoc();
    }
}

void PrinterObject::ApplyLook()
{
    doc_.SetFont(font_);
    doc_.SetTextColor(foreColor_);
    doc_.SetPenColor(foreColor_);
    doc_.SetPenStyle(static_cast<platform::PenStyle>(drawStyle_));
    doc_.SetPenWidth(drawWidth_ <= 1 ? 0 : drawWidth_ * kTwipsPerInch / std::max(1, PrintQuality()));
    doc_.SetFillStyle(fillStyle_ == 0 ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
    doc_.SetFillColor(fillColor_);
}

void PrinterObject::Print(const QString& text, bool lineEnd)
{
    EnsureDoc();
    ApplyLook();
    doc_.SetCurrentX(x_);
    doc_.SetCurrentY(y_);
    doc_.PrintText(text);
    x_ = doc_.CurrentX();
    if (lineEnd) {
        x_ = 0;
        y_ += doc_.TextHeight(QStringLiteral("N"));
    }
}

void PrinterObject::PrintWithin(const QStringList& texts)
{
    EnsureDoc();
    ApplyLook();
    doc_.SetCurrentX(x_);
    doc_.SetCurrentY(y_);
    doc_.PrintParagraphWithin(texts, ToTwips(ScaleWidth()), kSmallestLineSize);
    x_ = 0;
    y_ = doc_.CurrentY();
}

double PrinterObject::TextWidth(const QString& text) const
{
    DocumentSurface measure;
    measure.SetFont(font_);
    return FromTwips(measure.TextWidth(text));
}

double PrinterObject::TextHeight(const QString& text) const
{
    DocumentSurface measure;
    measure.SetFont(font_);
    return FromTwips(measure.TextHeight(text));
}

void PrinterObject::Line(double x1, double y1, double x2, double y2)
{
    EnsureDoc();
    ApplyLook();
    doc_.DrawLine(ToTwips(x1), ToTwips(y1), ToTwips(x2), ToTwips(y2));
    x_ = ToTwips(x2);
    y_ = ToTwips(y2);
}

void PrinterObject::Box(double x1, double y1, double x2, double y2, bool fillWithForeColor)
{
    EnsureDoc();
    ApplyLook();
    if (fillWithForeColor) {
        doc_.SetFillStyle(platform::FillStyle::Solid);
        doc_.SetFillColor(foreColor_);
    }
    doc_.DrawRectangle(ToTwips(x1), ToTwips(y1), ToTwips(x2), ToTwips(y2));
    x_ = ToTwips(x2);
    y_ = ToTwips(y2);
}

void PrinterObject::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        return;
    EnsureDoc();
    if (width <= 0 || height <= 0)
        doc_.DrawPicture(picture, ToTwips(x), ToTwips(y));
    else
        doc_.DrawPicture(picture, ToTwips(x), ToTwips(y), ToTwips(width), ToTwips(height));
}

void PrinterObject::NewPage()
{
    EnsureDoc();
    doc_.SetOrientation(Orientation());
    doc_.NewPage();
    x_ = 0;
    y_ = 0;
}

int PrinterObject::Page() const
{
    return doc_.IsDocOpen() ? doc_.CurrentPage() : 0;
}

void PrinterObject::KillDoc()
{
    doc_.KillDoc();
    x_ = 0;
    y_ = 0;
}

QString PrinterObject::OutputPdf() const
{
    if (!outputPdf_.isEmpty())
        return outputPdf_;
    return qEnvironmentVariable("MDCALC_PRINT_TO_PDF");
}

bool PrinterObject::EndDoc()
{
    x_ = 0;
    y_ = 0;
    if (!doc_.IsDocOpen())
        return true;
    doc_.EndDoc();

    const QString pdf = OutputPdf();
    std::unique_ptr<QPrinter> pdfPrinter;
    QPrinter* printer = &Device();
    if (!pdf.isEmpty()) {
        pdfPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdfPrinter->setOutputFormat(QPrinter::PdfFormat);
        pdfPrinter->setOutputFileName(pdf);
        pdfPrinter->setResolution(kPdfResolution);
        pdfPrinter->setPageLayout(Device().pageLayout());
        printer = pdfPrinter.get();
    }
    // A printout into a file is made in memory and written whole.
    const std::unique_ptr<PdfFilePrintout> file = PdfFilePrintout::For(*printer);
    QPagedPaintDevice* target = file ? &file->Device() : printer;
    const int resolution = file ? file->Resolution() : printer->resolution();

    bool ok = true;
    QPainter painter;
    for (int p = 1; p <= doc_.PageCount() && ok; ++p) {
        const DocumentPage* page = doc_.Page(p);
        const QPageLayout::Orientation orientation =
            page->orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        target->setPageOrientation(orientation);
        printer->setPageOrientation(orientation);
        if (p == 1)
            ok = painter.begin(target);
        else
            ok = target->newPage();
        if (!ok)
            break;
        painter.resetTransform();
        const double scale = resolution / kTwipsPerInch;
        painter.scale(scale, scale);
        doc_.RenderPage(painter, p);
    }
    if (painter.isActive())
        ok = painter.end() && ok;
    if (ok && file)
        ok = file->Finish();
    // The printer keeps the orientation it was last given.
    doc_.KillDoc();
    ReadyAfterPrinting();
    return ok;
}

bool PrinterObject::PrintSurface(const DocumentSurface& surface)
{
    const QPrinter& chosen = SelectedPrinter();
    UsePrinter(chosen);
    std::unique_ptr<QPrinter> pdf;
    QPrinter* target = &Device();
    if (!OutputPdf().isEmpty()) {
        pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(OutputPdf());
        target = pdf.get();
    }
    target->setPrintRange(chosen.printRange());
    target->setFromTo(chosen.fromPage(), chosen.toPage());
    const bool ok = surface.PrintDocument(*target);
    ReadyAfterPrinting();
    return ok;
}

PageOrientation PrinterObject::Orientation() const
{
    return Device().pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                           : PageOrientation::Portrait;
}

void PrinterObject::SetOrientation(PageOrientation orientation)
{
    Device().setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    doc_.SetOrientation(orientation);  // the current page follows while nothing is on it
}

double PrinterObject::Width() const
{
    return Device().pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double PrinterObject::Height() const
{
    return Device().pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

double PrinterObject::ScaleWidth() const
{
    return FromTwips(Device().pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint);
}

double PrinterObject::ScaleHeight() const
{
    return FromTwips(Device().pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint);
}

int PrinterObject::PrintQuality() const
{
    if (!OutputPdf().isEmpty())
        return kPdfResolution;
    return Device().resolution();
}

QString PrinterObject::DeviceName() const
{
    if (!OutputPdf().isEmpty())
        return QStringLiteral("PDF");
    return Device().printerName();
}

void PrinterObject::UsePrinter(const QPrinter& chosen)
{
    if (&chosen == &Device())
        return;
    FollowChoices(Device(), chosen);
    // The printouts are laid out for US Letter, whatever paper the printer shows by default.
    Device().setPageSize(QPageSize(QPageSize::Letter));
}

PrinterObject& Printer()
{
    // Never destroyed: the printer may be used until the very end of the program.
    static PrinterObject* printer = new PrinterObject;
    return *printer;
}

}  // namespace platform
