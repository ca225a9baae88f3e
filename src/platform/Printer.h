// The program's system printer object for direct printouts (no preview): a drawing state in the
// printer's own units, pages recorded as they are drawn and sent to the printer when the document
// ends. Positions are measured from the top-left corner of the printable area.
//
// The Qt printer behind it is made when something first needs it (a page size, a printout, a
// dialog): loading the print system takes time the program's start should not spend. It prints
// on US Letter, whatever paper the printer takes by default: the reports and court forms are
// laid out for it.
#pragma once

#include "platform/DocumentSurface.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QPrinter;

namespace platform {

class PrinterObject {
public:
    // Units of positions and sizes, numbered as the program's scale modes.
    enum class ScaleUnit { Twips = 1, Points = 2, Pixels = 3, Inches = 5, Millimeters = 6, Centimeters = 7 };

    PrinterObject();
    ~PrinterObject();
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    // --- Units and position ---
    ScaleUnit ScaleMode() const { return scale_; }
    void SetScaleMode(ScaleUnit unit) { scale_ = unit; }
    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    // --- Font ---
    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    bool FontStrikethru() const { return font_.strikethru; }
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }
    void SetFontStrikethru(bool on) { font_.strikethru = on; }
    void SetFontTransparent(bool on) { fontTransparent_ = on; }

    // --- Drawing look ---
    // Line style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid.
    int DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int style);
    // Line width in printer dots (see PrintQuality()).
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int dots) { drawWidth_ = dots < 1 ? 1 : dots; }
    // Text and line colour, red + 256 x green + 65536 x blue.
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t rgbValue) { foreColor_ = rgbValue; }
    // Fill of boxes: 0 solid, 1 transparent; fill colour as ForeColor.
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style) { fillStyle_ = style; }
    std::uint32_t FillColor() const { return fillColor_; }
    void SetFillColor(std::uint32_t rgbValue) { fillColor_ = rgbValue; }

    // --- Output ---
    // Prints the text at the current position. With a line end the position then moves to the
    // left edge (X = 0) one line of the current font lower; without it X stands just after the
    // text and Y stays (the "Print text;" form). Print() alone is a line end.
    void Print(const QString& text = QString(), bool lineEnd = true);
    void PrintText(const QString& text) { Print(text, false); }
    // Prints texts as one line from the current position that keeps inside the printable
    // width: shrunk down to kSmallestLineSize, then broken over lines that start at the current
    // X (DocumentSurface::PrintParagraphWithin); the position then goes to the start of the
    // next line. The font size stays as it was.
    void PrintWithin(const QStringList& texts);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("N")) const;
    void Line(double x1, double y1, double x2, double y2);
    // A box with corners (x1, y1) and (x2, y2), filled per the fill style, or with the fore colour.
    void Box(double x1, double y1, double x2, double y2, bool fillWithForeColor = false);
    // A picture stretched into the rectangle; a width or height of 0 or less keeps its own size.
    void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);
    void NewPage();
    // Ends the document and sends its pages to the printer (or to the test PDF file). Returns
    // false when printing failed. Ending with nothing drawn prints nothing and succeeds.
    bool EndDoc();
    // Drops the document without printing.
    void KillDoc();
    // Prints a finished document surface (a preview's) on this printer, or on the test PDF file
    // it stands for: first this printer follows the one chosen in the printer dialog
    // (SelectedPrinter()), then the pages chosen there are printed. Returns false when printing
    // failed or there was nothing to print.
    bool PrintSurface(const DocumentSurface& surface);
    int Page() const;  // the page being drawn, 1-based; 0 before any drawing

    // --- Page ---
    PageOrientation Orientation() const;
    void SetOrientation(PageOrientation orientation);
    void SetOrientation(int orientation) { SetOrientation(orientation == 2 ? PageOrientation::Landscape : PageOrientation::Portrait); }
    // Paper size of the current orientation, twips.
    double Width() const;
    double Height() const;
    // Printable area, in the current scale unit.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Resolution in dots per inch.
    int PrintQuality() const;
    QString DeviceName() const;

    // --- The printer behind it ---
    // The Qt printer the printer and printer set-up dialogs may work on directly.
    QPrinter& QtPrinter() { return Device(); }
    // Follows a printer chosen in a dialog: name, orientation, margins, output, copies, colour,
    // both sides; the paper stays US Letter.
    void UsePrinter(const QPrinter& chosen);
    // Sends later documents to a PDF file instead of the printer (empty: the printer again).
    // Without it, the environment variable MDCALC_PRINT_TO_PDF names such a file.
    void SetOutputPdf(const QString& fileName) { outputPdf_ = fileName; }
    QString OutputPdf() const;

    // The recorded pages of the document being drawn (pages are in twips of the printable area).
    const DocumentSurface& Document() const { return doc_; }

private:
    double ToTwips(double v) const;
    double FromTwips(double v) const;
    void EnsureDoc();
    void ApplyLook();
    QPrinter& Device() const;  // made on first use
    // A print that could not begin leaves a Qt printer "active" for good, refusing every later
    // choice of printer, file, copies or colours: a new printer with the same choices replaces it.
    void ReadyAfterPrinting();

    mutable std::unique_ptr<QPrinter> printer_;
    DocumentSurface doc_;
    QString outputPdf_;
    ScaleUnit scale_ = ScaleUnit::Twips;
    DocFont font_;
    bool fontTransparent_ = true;
    int drawStyle_ = 0;
    int drawWidth_ = 1;
    std::uint32_t foreColor_ = 0;
    int fillStyle_ = 1;
    std::uint32_t fillColor_ = 0;
    double x_ = 0;  // twips
    double y_ = 0;
};

// The program-wide printer object.
PrinterObject& Printer();

// A new printer for the program: the system's default printer (with none, a PDF printer given
// no file yet), on US Letter, the paper of Maryland's courts and offices, whatever paper the
// printer itself defaults to (Qt's own choice is A4).
std::unique_ptr<QPrinter> NewPrinter();

}  // namespace platform
