// The document surface: a document is recorded once, page by page, as a list of drawing
// operations in twips (1440 to the inch, from the page's top-left corner), and replayed
// identically to the preview, a printer and a PDF file.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPainter;
class QPrinter;

namespace platform {

// Twips per point and per inch.
inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kTwipsPerInch = 1440.0;
// US Letter, portrait.
inline constexpr double kLetterWidthTwips = 12240.0;
inline constexpr double kLetterHeightTwips = 15840.0;

enum class PageOrientation { Portrait = 1, Landscape = 2 };

enum class TextAlign { Left = 0, Right = 1, Center = 2, Justify = 3 };

// Outline styles, numbered as the drawing-style codes the program passes around.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };

// Fill styles: 0 filled with the fill colour, 1 outline only.
enum class FillStyle { Solid = 0, Transparent = 1 };

// A colour as the program stores it: red + 256 x green + 65536 x blue.
QColor ColorFromRgbValue(std::uint32_t value);
std::uint32_t RgbValueFromColor(const QColor& color);

struct DocFont {
    QString name = QStringLiteral("Tahoma");
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    // The Qt font sized in twips (pixel size = points x 20), so that its metrics are twips.
    QFont ToQFont() const;
    bool operator==(const DocFont&) const = default;
};

// One stretch of text with one look, for rich paragraphs. A tab is '\t', a forced line
// break inside the paragraph is '\n'.
struct TextRun {
    QString text;
    DocFont font;
    QColor color = Qt::black;
};

struct ParagraphFormat {
    TextAlign align = TextAlign::Left;
    double leftIndent = 0;   // twips, from the left margin
    double rightIndent = 0;  // twips, from the right margin
    double firstIndent = 0;  // twips, added to the left indent on the first line (may be negative)
    double spaceBefore = 0;  // twips
    double spaceAfter = 0;   // twips
};

// The smallest size, in points, a line of a report or printout is shrunk to so that it keeps
// inside the page; a line still too long is broken over lines at this size.
inline constexpr double kSmallestLineSize = 6.0;

// A text made to fit a width (DocumentSurface::FitText).
struct FittedText {
    double size = 0;    // points
    QStringList lines;  // the lines to write: one, unless the text had to be broken
    double width = 0;   // twips, of the widest line at that size
};

// The result of a text search: page 0 when nothing was found.
struct FindResult {
    int page = 0;
    QRectF rect;          // twips, on that page
    int endPosition = 0;  // where a following search on the same page continues
};

// One recorded drawing operation, in twips.
struct DrawOp {
    enum class Kind { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    // Text: top-left of the text cell and its measured size. Rect/Image: the rectangle.
    QRectF rect;
    QLineF line;
    QString text;
    DocFont font;
    QColor color = Qt::black;  // text colour or outline colour
    bool opaqueText = false;   // text drawn over a white background
    double penWidth = 0;       // twips; 0 draws the thinnest line the device has
    PenStyle penStyle = PenStyle::Solid;
    bool filled = false;
    QColor fillColor = Qt::white;
    QImage image;
};

struct DocumentPage {
    double width = kLetterWidthTwips;
    double height = kLetterHeightTwips;
    PageOrientation orientation = PageOrientation::Portrait;
    std::vector<DrawOp> ops;       // the page and the overlays added to it for good
    std::vector<DrawOp> markOps;   // the one replaceable overlay (the find mark)
};

class DocumentSurface : public QObject {
    Q_OBJECT
public:
    explicit DocumentSurface(QObject* parent = nullptr);
    ~DocumentSurface() override;

    // --- Document ---
    // Starts a new, empty document with one page; the position goes to the top-left margins.
    void StartDoc();
    // Ends the document: the pagination is final. Ending it again changes nothing.
    void EndDoc();
    // Discards the document.
    void KillDoc();
    bool IsDocOpen() const { return docOpen_; }
    bool IsDocEnded() const { return docEnded_; }
    // Later drawing goes onto a new empty page; the position goes to the top-left margins.
    void NewPage();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return currentPage_; }  // 1-based; 0 without a document
    const DocumentPage* Page(int page) const;          // 1-based; null when out of range

    // Preview mode (the document is shown on screen as it is drawn).
    void SetPreview(bool on) { preview_ = on; }
    bool Preview() const { return preview_; }

    // --- Page set-up (applies to pages started from now on, and to the current page while it is empty) ---
    void SetOrientation(PageOrientation orientation);
    PageOrientation Orientation() const { return orientation_; }
    // Paper size in portrait, twips (Letter by default).
    void SetPaperSize(double widthTwips, double heightTwips);
    double PageWidth() const;   // of the current orientation
    double PageHeight() const;

    double MarginLeft() const { return marginLeft_; }
    double MarginRight() const { return marginRight_; }
    double MarginTop() const { return marginTop_; }
    double MarginBottom() const { return marginBottom_; }
    void SetMarginLeft(double twips) { marginLeft_ = twips; }
    void SetMarginRight(double twips) { marginRight_ = twips; }
    void SetMarginTop(double twips) { marginTop_ = twips; }
    void SetMarginBottom(double twips) { marginBottom_ = twips; }

    // --- Current position, twips from the page's top-left corner ---
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double twips) { x_ = twips; }
    void SetCurrentY(double twips) { y_ = twips; }

    // --- Font and text look ---
    const DocFont& Font() const { return font_; }
    void SetFont(const DocFont& font) { font_ = font; }
    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    bool FontStrikethru() const { return font_.strikethru; }
    void SetFontName(const QString& name);
    void SetFontSize(double points);  // sizes of 0 or less are refused
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }
    void SetFontStrikethru(bool on) { font_.strikethru = on; }
    QColor TextColor() const { return textColor_; }
    void SetTextColor(const QColor& color) { textColor_ = color; }
    void SetTextColor(std::uint32_t rgbValue) { textColor_ = ColorFromRgbValue(rgbValue); }
    // Alignment of wrapped paragraphs and of text boxes.
    TextAlign TextAlignment() const { return align_; }
    void SetTextAlignment(TextAlign align) { align_ = align; }

    // --- Outline and fill of lines and boxes ---
    double PenWidth() const { return penWidth_; }
    void SetPenWidth(double twips) { penWidth_ = twips < 0 ? 0 : twips; }
    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& color) { penColor_ = color; }
    void SetPenColor(std::uint32_t rgbValue) { penColor_ = ColorFromRgbValue(rgbValue); }
    platform::PenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(platform::PenStyle style) { penStyle_ = style; }
    platform::FillStyle FillStyle() const { return fillStyle_; }
    void SetFillStyle(platform::FillStyle style) { fillStyle_ = style; }
    QColor FillColor() const { return fillColor_; }
    void SetFillColor(const QColor& color) { fillColor_ = color; }
    void SetFillColor(std::uint32_t rgbValue) { fillColor_ = ColorFromRgbValue(rgbValue); }

    // --- Text ---
    // Draws the text at the current position; X moves to its end, Y stays. Never wraps.
    void PrintText(const QString& text);
    // Draws the text at the current position, then ends the line: X goes to the left margin
    // and Y down one line of the current font (TextHeight("N")). An empty text only ends
    // the line. Never wraps, never starts a page.
    void PrintParagraph(const QString& text = QString());
    void PrintLine(const QString& text = QString()) { PrintParagraph(text); }
    // Flowing text: word-wrapped between the margins, aligned by TextAlignment(), starting at
    // the current Y; a new page is started when a line would pass the bottom margin. Y ends
    // below the last line, X at the left margin. '\n' breaks a line, '\t' goes to the next tab stop.
    void PrintWrapped(const QString& text);
    // The same for text of several looks.
    void PrintRichParagraph(const std::vector<TextRun>& runs, const ParagraphFormat& format);
    // Text inside a rectangle (a table cell), aligned in it, wrapped at its width when asked;
    // the current position does not move.
    void TextBox(const QString& text, double left, double top, double width, double height,
                 TextAlign align = TextAlign::Left, bool wrap = false);
    // Measuring in the current font, twips. The height of a text is its number of lines
    // times the font's line height.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("N")) const;

    // --- Fitting a text into a width ---
    // The text in the current font made to fit `width` twips: at the current size when it fits;
    // else at the largest size (in twentieths of a point) down to `smallest` points at which it
    // fits on one line; else at `smallest`, broken into lines of that width (between words where it
    // can). A `smallest` of 0 never breaks the text: it is set as small as it needs to be.
    FittedText FitText(const QString& text, double width, double smallest = 0) const;
    // Writes the text at the current position on one line that ends by `right`, shrunk as far
    // as it needs (FitText without a floor), on the baseline of the current font. X moves to
    // its end, Y stays; the font size stays as it was.
    void PrintTextWithin(const QString& text, double right);
    // Writes the text so that it ends at `edge`, shrunk as far as it needs to start no further
    // left than `left`, on the baseline of the current font; X moves to the edge, Y stays.
    void PrintTextEndingAt(const QString& text, double left, double edge);
    // Writes texts of the current look from the current position as one line that ends by
    // `right` (FitText down to `smallest`; broken lines start at the current X), then ends the
    // line: X to the left margin, Y down by one line of the current size or by the lines
    // written, whichever is more. The font size stays as it was.
    void PrintParagraphWithin(const QStringList& texts, double right, double smallest);

    // --- Graphics ---
    void DrawLine(double x1, double y1, double x2, double y2);
    // A box with corners (x1, y1) and (x2, y2): outlined with the pen, then filled per the fill style.
    void DrawRectangle(double x1, double y1, double x2, double y2);
    // A picture at its own size (96 pixels to the inch: 15 twips a pixel), top-left at (x, y).
    void DrawPicture(const QImage& picture, double x, double y);
    // A picture stretched into a rectangle.
    void DrawPicture(const QImage& picture, double x, double y, double width, double height);

    // --- Overlays on finished pages ---
    // Drawing between StartOverlay and EndOverlay goes onto the given page (1-based), over what
    // is there, in the same coordinates. A plain overlay stays for good (page numbers); a
    // replaceable overlay replaces the page's previous replaceable one, so an empty replaceable
    // overlay removes it (the find mark).
    void StartOverlay(int page, bool replaceable = false);
    void EndOverlay();
    bool InOverlay() const { return overlayPage_ > 0; }

    // --- Search ---
    // Finds text, without regard to case, from page startPage at position startPos of that
    // page's text; later pages are searched from their start. Texts of one page are searched
    // as one text in drawing order, so a phrase spread over several runs or lines is found.
    FindResult FindText(const QString& text, int startPage = 1, int startPos = 0) const;
    // The text of a page, as the search sees it.
    QString PageText(int page) const;
    // The texts drawn on a page, one entry per drawing operation, in drawing order.
    QStringList PageTexts(int page) const;

    // --- Preview ---
    int PreviewPage() const { return previewPage_; }
    void SetPreviewPage(int page);
    // Asks the preview to bring a rectangle of the shown page into view.
    void ScrollIntoView(const QRectF& rectTwips);

    // --- Rich text ---
    // Renders a whole RTF text into the document from the current position.
    void RenderRtf(const QString& rtf);

    // --- Output ---
    // Replays a page onto a painter whose coordinates are twips of that page.
    void RenderPage(QPainter& painter, int page) const;
    // The page as an image at the given resolution, on white.
    QImage RenderPageImage(int page, double dpi = 96.0) const;
    // Prints the document (the printer's page range, when one is set) on a printer.
    bool PrintDocument(QPrinter& printer) const;
    // Writes the document as a PDF file; false when it cannot be written.
    bool SaveAsPdf(const QString& fileName) const;

signals:
    void documentChanged();
    void previewPageChanged(int page);
    void scrollIntoViewRequested(QRectF rectTwips);

private:
    struct LaidLine;
    bool CanDraw();
    DocumentPage& Target();
    std::vector<DrawOp>& TargetOps();
    void AddOp(DrawOp op);
    DrawOp MakePenOp(DrawOp::Kind kind) const;
    void AddPage();
    std::vector<LaidLine> LayoutLines(const std::vector<TextRun>& runs, const ParagraphFormat& format,
                                      double left, double right) const;
    void EmitLine(const LaidLine& line, double top);
    // Writes one text at the current position in the current font at `size` points, its
    // baseline on the current font's; X moves to its end.
    void PrintTextAtSize(const QString& text, double size);

    std::vector<DocumentPage> pages_;
    bool docOpen_ = false;
    bool docEnded_ = false;
    bool preview_ = true;
    int currentPage_ = 0;
    int overlayPage_ = 0;
    bool overlayReplaceable_ = false;
    std::vector<DrawOp> overlayOps_;
    int previewPage_ = 1;

    PageOrientation orientation_ = PageOrientation::Portrait;
    double paperWidth_ = kLetterWidthTwips;
    double paperHeight_ = kLetterHeightTwips;
    double marginLeft_ = 1440;
    double marginRight_ = 1440;
    double marginTop_ = 1440;
    double marginBottom_ = 1440;
    double x_ = 1440;
    double y_ = 1440;

    DocFont font_;
    QColor textColor_ = Qt::black;
    TextAlign align_ = TextAlign::Left;
    double penWidth_ = 0;
    QColor penColor_ = Qt::black;
    platform::PenStyle penStyle_ = PenStyle::Solid;
    platform::FillStyle fillStyle_ = FillStyle::Transparent;
    QColor fillColor_ = Qt::white;
};

// Replays a list of operations onto a painter in twips (shared by the surface and the printer object).
void RenderOps(QPainter& painter, const std::vector<DrawOp>& ops);

}  // namespace platform
