#include "platform/DocumentSurface.h"

#include "platform/PdfWriter.h"
#include "platform/RtfReader.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kTabStep = 720.0;  // default tab stops every half inch
constexpr double kTwipsPerPicturePixel = 15.0;

QFontMetricsF Metrics(const DocFont& font)
{
    return QFontMetricsF(font.ToQFont());
}

double LineSpacing(const DocFont& font)
{
    return Metrics(font).lineSpacing();
}

Qt::PenStyle QtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Transparent: return Qt::NoPen;
    case PenStyle::Solid:
    case PenStyle::InsideSolid: return Qt::SolidLine;
    }
    return Qt::SolidLine;
}

QPen MakePen(const DrawOp& op)
{
    QPen pen(op.color);
    pen.setStyle(QtPenStyle(op.penStyle));
    if (op.penWidth <= 0) {
        pen.setWidthF(0);
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(op.penWidth);
    }
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

bool IsSpace(QChar c)
{
    return c == QLatin1Char(' ');
}

}  // namespace

QColor ColorFromRgbValue(std::uint32_t value)
{
    if (value & 0x80000000u)  // a system colour: the window system's, here plain black
        return QColor(Qt::black);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t RgbValueFromColor(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

QFont DocFont::ToQFont() const
{
    QFont f(name);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * kTwipsPerPoint))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikethru);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void RenderOps(QPainter& painter, const std::vector<DrawOp>& ops)
{
    for (const DrawOp& op : ops) {
        switch (op.kind) {
        case DrawOp::Kind::Text: {
            if (op.text.isEmpty())
                break;
            const QFont f = op.font.ToQFont();
            if (op.opaqueText)
                painter.fillRect(op.rect, Qt::white);
            painter.setFont(f);
            painter.setPen(op.color);
            painter.drawText(QPointF(op.rect.left(), op.rect.top() + QFontMetricsF(f).ascent()), op.text);
            break;
        }
        case DrawOp::Kind::Line:
            painter.setPen(MakePen(op));
            painter.drawLine(op.line);
            break;
        case DrawOp::Kind::Rect:
            if (op.filled)
                painter.fillRect(op.rect, op.fillColor);
            if (op.penStyle != PenStyle::Transparent) {
                painter.setPen(MakePen(op));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(op.rect);
            }
            break;
        case DrawOp::Kind::Image:
            if (!op.image.isNull())
                painter.drawImage(op.rect, op.image);
            break;
        }
    }
}

// One laid-out line of a paragraph: pieces at absolute X positions.
struct DocumentSurface::LaidLine {
    struct Piece {
        QString text;  // empty for a tab's gap
        DocFont font;
        QColor color;
        double x = 0;
        double width = 0;
        bool space = false;
    };
    std::vector<Piece> pieces;
    double left = 0;    // where the line may start (first-line indent included)
    double right = 0;   // where it must end
    double height = 0;
    double ascent = 0;
    bool justify = false;  // a wrapped line of a justified paragraph (not its last, not before a break)
};

DocumentSurface::DocumentSurface(QObject* parent) : QObject(parent) {}

DocumentSurface::~DocumentSurface() = default;

// --- Document ---

void DocumentSurface::StartDoc()
{
    pages_.clear();
    overlayPage_ = 0;
    overlayOps_.clear();
    docOpen_ = true;
    docEnded_ = false;
    previewPage_ = 1;
    AddPage();
}

void DocumentSurface::EndDoc()
{
    if (!docOpen_ || docEnded_)
        return;
    if (InOverlay())
        EndOverlay();
    docEnded_ = true;
    emit documentChanged();
}

void DocumentSurface::KillDoc()
{
    pages_.clear();
    overlayPage_ = 0;
    overlayOps_.clear();
    docOpen_ = false;
    docEnded_ = false;
    currentPage_ = 0;
    previewPage_ = 1;
    emit documentChanged();
}

void DocumentSurface::AddPage()
{
    DocumentPage page;
    page.orientation = orientation_;
    page.width = PageWidth();
    page.height = PageHeight();
    pages_.push_back(std::move(page));
    currentPage_ = static_cast<int>(pages_.size());
    x_ = marginLeft_;
    y_ = marginTop_;
}

void DocumentSurface::NewPage()
{
    if (!CanDraw() || InOverlay())
        return;
    AddPage();
}

const DocumentPage* DocumentSurface::Page(int page) const
{
    if (page < 1 || page > PageCount())
        return nullptr;
    return &pages_[static_cast<size_t>(page - 1)];
}

bool DocumentSurface::CanDraw()
{
    if (InOverlay())
        return true;
    if (docEnded_)
        return false;
    if (!docOpen_)
        StartDoc();  // drawing without a started document starts one
    return true;
}

DocumentPage& DocumentSurface::Target()
{
    const int page = InOverlay() ? overlayPage_ : currentPage_;
    return pages_[static_cast<size_t>(page - 1)];
}

std::vector<DrawOp>& DocumentSurface::TargetOps()
{
    return InOverlay() ? overlayOps_ : Target().ops;
}

void DocumentSurface::AddOp(DrawOp op)
{
    if (!CanDraw())
        return;
    TargetOps().push_back(std::move(op));
}

// --- Page set-up ---

void DocumentSurface::SetOrientation(PageOrientation orientation)
{
    orientation_ = orientation;
    if (docOpen_ && !docEnded_ && currentPage_ > 0) {
        DocumentPage& page = pages_[static_cast<size_t>(currentPage_ - 1)];
        if (page.ops.empty()) {
            page.orientation = orientation_;
            page.width = PageWidth();
            page.height = PageHeight();
        }
    }
}

void DocumentSurface::SetPaperSize(double widthTwips, double heightTwips)
{
    if (widthTwips <= 0 || heightTwips <= 0)
        return;
    paperWidth_ = std::min(widthTwips, heightTwips);
    paperHeight_ = std::max(widthTwips, heightTwips);
    SetOrientation(orientation_);
}

double DocumentSurface::PageWidth() const
{
    return orientation_ == PageOrientation::Landscape ? paperHeight_ : paperWidth_;
}

double DocumentSurface::PageHeight() const
{
    return orientation_ == PageOrientation::Landscape ? paperWidth_ : paperHeight_;
}

void DocumentSurface::SetFontName(const QString& name)
{
    if (!name.trimmed().isEmpty())
        font_.name = name;
}

void DocumentSurface::SetFontSize(double points)
{
    if (points > 0 && std::isfinite(points))
        font_.size = points;
}

// --- Text ---

double DocumentSurface::TextWidth(const QString& text) const
{
    const QFontMetricsF fm = Metrics(font_);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

double DocumentSurface::TextHeight(const QString& text) const
{
    const double lines = static_cast<double>(text.count(QLatin1Char('\n')) + 1);
    return lines * LineSpacing(font_);
}

void DocumentSurface::PrintText(const QString& text)
{
    if (!CanDraw())
        return;
    const QFontMetricsF fm = Metrics(font_);
    const double width = fm.horizontalAdvance(text);
    if (!text.isEmpty()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.rect = QRectF(x_, y_, width, fm.lineSpacing());
        op.text = text;
        op.font = font_;
        op.color = textColor_;
        AddOp(std::move(op));
    }
    x_ += width;
}

// --- Fitting a text into a width ---

namespace {

constexpr double kFitStep = 0.05;  // points: a twip of font height, the finest size a font takes

double FloorToStep(double points)
{
    return std::floor(points / kFitStep) * kFitStep;
}

}  // namespace

FittedText DocumentSurface::FitText(const QString& text, double width, double smallest) const
{
    DocFont font = font_;
    const auto widthAt = [&](double size) {
        font.size = size;
        return Metrics(font).horizontalAdvance(text);
    };
    const double size = font_.size;
    const double full = widthAt(size);
    if (full <= width || text.isEmpty())
        return {size, {text}, full};

    // Text widths follow the size closely: start from the proportional size, then step to the
    // largest size that fits.
    const double floor = smallest > 0 ? std::min(smallest, size) : kFitStep;
    const double room = std::max(width, 0.0);
    double fit = std::clamp(FloorToStep(size * room / full), floor, size);
    while (fit > floor && widthAt(fit) > room)
        fit = std::max(floor, fit - kFitStep);
    while (fit + kFitStep < size && widthAt(fit + kFitStep) <= room)
        fit += kFitStep;
    const double fitWidth = widthAt(fit);
    if (fitWidth <= room || smallest <= 0)
        return {fit, {text}, fitWidth};

    // Too long even at the smallest size: broken into lines of the width.
    font.size = floor;
    FittedText broken{floor, {}, 0};
    ParagraphFormat format;
    for (const LaidLine& line : LayoutLines({TextRun{text, font, textColor_}}, format, 0, std::max(room, 1.0))) {
        QString joined;
        for (const LaidLine::Piece& piece : line.pieces)
            joined += piece.text;
        broken.lines << joined;
        broken.width = std::max(broken.width, Metrics(font).horizontalAdvance(joined));
    }
    return broken;
}

void DocumentSurface::PrintTextAtSize(const QString& text, double size)
{
    const double y = y_;
    DocFont small = font_;
    small.size = size;
    y_ += Metrics(font_).ascent() - Metrics(small).ascent();
    const DocFont kept = font_;
    font_ = small;
    PrintText(text);
    font_ = kept;
    y_ = y;
}

void DocumentSurface::PrintTextWithin(const QString& text, double right)
{
    if (!CanDraw())
        return;
    const FittedText fitted = FitText(text, right - x_);
    PrintTextAtSize(fitted.lines.value(0), fitted.size);
}

void DocumentSurface::PrintTextEndingAt(const QString& text, double left, double edge)
{
    if (!CanDraw())
        return;
    const FittedText fitted = FitText(text, edge - left);
    x_ = edge - fitted.width;
    PrintTextAtSize(fitted.lines.value(0), fitted.size);
}

void DocumentSurface::PrintParagraphWithin(const QStringList& texts, double right, double smallest)
{
    if (!CanDraw())
        return;
    const double top = y_;
    const double left = x_;
    const FittedText fitted = FitText(texts.join(QString()), right - left, smallest);
    DocFont small = font_;
    small.size = fitted.size;
    double written = LineSpacing(font_);
    if (fitted.lines.size() == 1) {
        for (const QString& text : texts)
            PrintTextAtSize(text, fitted.size);
    } else {
        const double step = LineSpacing(small);
        for (qsizetype i = 0; i < fitted.lines.size(); ++i) {
            x_ = left;
            y_ = top + static_cast<double>(i) * step;
            PrintTextAtSize(fitted.lines.at(i), fitted.size);
        }
        written = std::max(written, Metrics(font_).ascent() - Metrics(small).ascent() +
                                        static_cast<double>(fitted.lines.size()) * step);
    }
    x_ = marginLeft_;
    y_ = top + written;
}

void DocumentSurface::PrintParagraph(const QString& text)
{
    if (!CanDraw())
        return;
    PrintText(text);
    x_ = marginLeft_;
    y_ += LineSpacing(font_);
}

void DocumentSurface::PrintWrapped(const QString& text)
{
    ParagraphFormat format;
    format.align = align_;
    PrintRichParagraph({TextRun{text, font_, textColor_}}, format);
}

std::vector<DocumentSurface::LaidLine> DocumentSurface::LayoutLines(const std::vector<TextRun>& runs,
                                                                    const ParagraphFormat& format,
                                                                    double left, double right) const
{
    // Tokens: words (glued to a following word of another run), spaces, tabs, breaks.
    enum class Kind { Word, Space, Tab, Break };
    struct Token {
        Kind kind;
        QString text;
        size_t run;
    };
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const QString& t = runs[r].text;
        int i = 0;
        while (i < t.size()) {
            const QChar c = t[i];
            if (c == QLatin1Char('\n') || c == QChar(QChar::LineSeparator)) {
                tokens.push_back({Kind::Break, QString(), r});
                ++i;
            } else if (c == QLatin1Char('\t')) {
                tokens.push_back({Kind::Tab, QString(), r});
                ++i;
            } else if (IsSpace(c)) {
                int j = i;
                while (j < t.size() && IsSpace(t[j]))
                    ++j;
                tokens.push_back({Kind::Space, t.mid(i, j - i), r});
                i = j;
            } else {
                int j = i;
                while (j < t.size() && !IsSpace(t[j]) && t[j] != QLatin1Char('\t') && t[j] != QLatin1Char('\n') &&
                       t[j] != QChar(QChar::LineSeparator))
                    ++j;
                tokens.push_back({Kind::Word, t.mid(i, j - i), r});
                i = j;
            }
        }
    }

    const DocFont baseFont = runs.empty() ? font_ : runs.front().font;
    std::vector<LaidLine> lines;
    LaidLine line;
    const double firstLeft = left + format.firstIndent;
    line.left = firstLeft;
    line.right = right;
    double x = firstLeft;
    DocFont lastFont = baseFont;

    auto finishLine = [&](bool wrapped) {
        while (!line.pieces.empty() && line.pieces.back().space)
            line.pieces.pop_back();
        double height = 0;
        double ascent = 0;
        for (const auto& p : line.pieces) {
            const QFontMetricsF fm = Metrics(p.font);
            height = std::max(height, fm.lineSpacing());
            ascent = std::max(ascent, fm.ascent());
        }
        if (height <= 0) {
            const QFontMetricsF fm = Metrics(lastFont);
            height = fm.lineSpacing();
            ascent = fm.ascent();
        }
        line.height = height;
        line.ascent = ascent;
        line.justify = wrapped && format.align == TextAlign::Justify;
        lines.push_back(std::move(line));
        line = LaidLine();
        line.left = left;
        line.right = right;
        x = left;
    };
    auto addPiece = [&](const QString& text, const TextRun& run, double width, bool space) {
        LaidLine::Piece p;
        p.text = text;
        p.font = run.font;
        p.color = run.color;
        p.x = x;
        p.width = width;
        p.space = space;
        line.pieces.push_back(std::move(p));
        x += width;
        lastFont = run.font;
    };
    auto hasContent = [&] {
        return std::any_of(line.pieces.begin(), line.pieces.end(), [](const auto& p) { return !p.space; });
    };

    size_t i = 0;
    while (i < tokens.size()) {
        const Token& tok = tokens[i];
        const TextRun& run = runs[tok.run];
        switch (tok.kind) {
        case Kind::Break:
            lastFont = run.font;
            finishLine(false);
            ++i;
            break;
        case Kind::Space:
            addPiece(tok.text, run, Metrics(run.font).horizontalAdvance(tok.text), true);
            ++i;
            break;
        case Kind::Tab: {
            double stop = left + (std::floor((x - left) / kTabStep) + 1) * kTabStep;
            if (stop > right && hasContent()) {
                finishLine(true);
                stop = left + kTabStep;
            }
            addPiece(QString(), run, stop - x, false);
            ++i;
            break;
        }
        case Kind::Word: {
            // The glued group of words that cannot be broken between.
            size_t j = i;
            double groupWidth = 0;
            while (j < tokens.size() && tokens[j].kind == Kind::Word) {
                groupWidth += Metrics(runs[tokens[j].run].font).horizontalAdvance(tokens[j].text);
                ++j;
            }
            if (x + groupWidth > line.right && hasContent())
                finishLine(true);
            if (x + groupWidth > line.right) {
                // Longer than a whole line: break it between characters.
                for (size_t k = i; k < j; ++k) {
                    const TextRun& r = runs[tokens[k].run];
                    const QFontMetricsF fm = Metrics(r.font);
                    QString part;
                    for (QChar c : tokens[k].text) {
                        const double w = fm.horizontalAdvance(part + c);
                        if (x + w > line.right && (!part.isEmpty() || hasContent())) {
                            if (!part.isEmpty())
                                addPiece(part, r, fm.horizontalAdvance(part), false);
                            part.clear();
                            finishLine(true);
                        }
                        part += c;
                    }
                    if (!part.isEmpty())
                        addPiece(part, r, fm.horizontalAdvance(part), false);
                }
            } else {
                for (size_t k = i; k < j; ++k) {
                    const TextRun& r = runs[tokens[k].run];
                    addPiece(tokens[k].text, r, Metrics(r.font).horizontalAdvance(tokens[k].text), false);
                }
            }
            i = j;
            break;
        }
        }
    }
    finishLine(false);
    return lines;
}

void DocumentSurface::EmitLine(const LaidLine& line, double top)
{
    std::vector<LaidLine::Piece> pieces = line.pieces;
    if (pieces.empty())
        return;
    if (line.justify) {
        // Spread the room left on the line over its gaps.
        const double room = line.right - (pieces.back().x + pieces.back().width);
        const auto spaces = std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.space; });
        if (room > 0 && spaces > 0) {
            const double extra = room / static_cast<double>(spaces);
            double offset = 0;
            for (auto& p : pieces) {
                p.x += offset;
                if (p.space) {
                    p.width += extra;
                    offset += extra;
                }
            }
        }
    }

    // Merge neighbouring pieces of one look into single runs of text.
    struct Out {
        QString text;
        DocFont font;
        QColor color;
        double x;
        double width;
    };
    std::vector<Out> outs;
    for (const auto& p : pieces) {
        if (p.text.isEmpty())
            continue;  // a tab's gap
        if (p.space && line.justify)
            continue;  // stretched gaps are left blank
        if (!outs.empty()) {
            Out& last = outs.back();
            if (last.font == p.font && last.color == p.color && std::abs(last.x + last.width - p.x) < 0.01) {
                last.text += p.text;
                last.width += p.width;
                continue;
            }
        }
        outs.push_back({p.text, p.font, p.color, p.x, p.width});
    }
    for (const Out& o : outs) {
        if (o.text.trimmed().isEmpty())
            continue;
        const QFontMetricsF fm = Metrics(o.font);
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.rect = QRectF(o.x, top + line.ascent - fm.ascent(), o.width, fm.lineSpacing());
        op.text = o.text;
        op.font = o.font;
        op.color = o.color;
        AddOp(std::move(op));
    }
}

namespace {

// Moves a laid-out line sideways for right and centred alignment.
template <typename Line>
void AlignLine(Line& line, TextAlign align)
{
    if (line.pieces.empty() || align == TextAlign::Left || align == TextAlign::Justify)
        return;
    const double end = line.pieces.back().x + line.pieces.back().width;
    const double room = line.right - end;
    const double shift = align == TextAlign::Right ? room : room / 2;
    for (auto& p : line.pieces)
        p.x += shift;
}

}  // namespace

void DocumentSurface::PrintRichParagraph(const std::vector<TextRun>& runs, const ParagraphFormat& format)
{
    if (!CanDraw())
        return;
    const double left = marginLeft_ + format.leftIndent;
    double right = PageWidth() - marginRight_ - format.rightIndent;
    if (right <= left + 1)
        right = left + 1;
    std::vector<LaidLine> lines = LayoutLines(runs, format, left, right);
    double top = y_ + format.spaceBefore;
    for (LaidLine& line : lines) {
        const double bottom = Target().height - marginBottom_;
        if (!InOverlay() && top + line.height > bottom && top > marginTop_ + 0.5) {
            NewPage();
            top = marginTop_;
        }
        AlignLine(line, format.align);
        EmitLine(line, top);
        top += line.height;
    }
    y_ = top + format.spaceAfter;
    x_ = marginLeft_;
}

void DocumentSurface::TextBox(const QString& text, double left, double top, double width, double height,
                              TextAlign align, bool wrap)
{
    (void)height;
    if (!CanDraw())
        return;
    ParagraphFormat format;
    format.align = align;
    const double right = left + std::max(1.0, width);
    std::vector<LaidLine> lines =
        LayoutLines({TextRun{text, font_, textColor_}}, format, left, wrap ? right : 1.0e12);
    double y = top;
    for (LaidLine& line : lines) {
        line.right = right;
        if (!wrap)
            line.justify = false;
        AlignLine(line, align);
        EmitLine(line, y);
        y += line.height;
    }
}

// --- Graphics ---

DrawOp DocumentSurface::MakePenOp(DrawOp::Kind kind) const
{
    DrawOp op;
    op.kind = kind;
    op.color = penColor_;
    op.penWidth = penWidth_;
    op.penStyle = penStyle_;
    return op;
}

void DocumentSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    DrawOp op = MakePenOp(DrawOp::Kind::Line);
    op.line = QLineF(x1, y1, x2, y2);
    AddOp(std::move(op));
}

void DocumentSurface::DrawRectangle(double x1, double y1, double x2, double y2)
{
    DrawOp op = MakePenOp(DrawOp::Kind::Rect);
    op.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    op.filled = fillStyle_ == FillStyle::Solid;
    op.fillColor = fillColor_;
    AddOp(std::move(op));
}

void DocumentSurface::DrawPicture(const QImage& picture, double x, double y)
{
    DrawPicture(picture, x, y, picture.width() * kTwipsPerPicturePixel, picture.height() * kTwipsPerPicturePixel);
}

void DocumentSurface::DrawPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        return;
    DrawOp op;
    op.kind = DrawOp::Kind::Image;
    op.rect = QRectF(x, y, width, height).normalized();
    op.image = picture;
    AddOp(std::move(op));
}

// --- Overlays ---

void DocumentSurface::StartOverlay(int page, bool replaceable)
{
    if (InOverlay())
        EndOverlay();
    if (page < 1 || page > PageCount())
        return;
    overlayPage_ = page;
    overlayReplaceable_ = replaceable;
    overlayOps_.clear();
}

void DocumentSurface::EndOverlay()
{
    if (!InOverlay())
        return;
    DocumentPage& page = pages_[static_cast<size_t>(overlayPage_ - 1)];
    if (overlayReplaceable_) {
        page.markOps = std::move(overlayOps_);
    } else {
        for (DrawOp& op : overlayOps_)
            page.ops.push_back(std::move(op));
    }
    overlayOps_.clear();
    overlayPage_ = 0;
    emit documentChanged();
}

// --- Search ---

namespace {

struct PageIndex {
    QString text;
    std::vector<std::pair<int, int>> map;  // per character: (op index, character in op), or (-1, -1)
};

PageIndex BuildIndex(const DocumentPage& page)
{
    PageIndex index;
    const DrawOp* prev = nullptr;
    for (size_t i = 0; i < page.ops.size(); ++i) {
        const DrawOp& op = page.ops[i];
        if (op.kind != DrawOp::Kind::Text || op.text.isEmpty())
            continue;
        if (prev) {
            const bool sameLine = std::abs(op.rect.top() - prev->rect.top()) < prev->rect.height() / 2;
            const bool touching = std::abs(op.rect.left() - prev->rect.right()) < 1.0;
            if (!(sameLine && touching)) {
                index.text += QLatin1Char(' ');
                index.map.emplace_back(-1, -1);
            }
        }
        for (int c = 0; c < op.text.size(); ++c) {
            index.text += op.text[c];
            index.map.emplace_back(static_cast<int>(i), c);
        }
        prev = &op;
    }
    return index;
}

}  // namespace

FindResult DocumentSurface::FindText(const QString& text, int startPage, int startPos) const
{
    FindResult result;
    if (text.isEmpty())
        return result;
    if (startPage < 1)
        startPage = 1;
    for (int p = startPage; p <= PageCount(); ++p) {
        const DocumentPage& page = pages_[static_cast<size_t>(p - 1)];
        const PageIndex index = BuildIndex(page);
        const int from = p == startPage ? std::max(0, startPos) : 0;
        if (from >= index.text.size())
            continue;
        const int at = index.text.indexOf(text, from, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // The rectangle: the union of the matched characters' cells.
        QRectF rect;
        int opFirst = -1;
        int chFirst = 0;
        int chLast = 0;
        auto flush = [&] {
            if (opFirst < 0)
                return;
            const DrawOp& op = page.ops[static_cast<size_t>(opFirst)];
            const QFontMetricsF fm = Metrics(op.font);
            const double x0 = op.rect.left() + fm.horizontalAdvance(op.text.left(chFirst));
            const double x1 = op.rect.left() + fm.horizontalAdvance(op.text.left(chLast + 1));
            rect = rect.united(QRectF(x0, op.rect.top(), x1 - x0, op.rect.height()));
        };
        for (int k = at; k < at + text.size(); ++k) {
            const auto [opIndex, ch] = index.map[static_cast<size_t>(k)];
            if (opIndex < 0)
                continue;
            if (opIndex != opFirst) {
                flush();
                opFirst = opIndex;
                chFirst = ch;
            }
            chLast = ch;
        }
        flush();
        result.page = p;
        result.rect = rect;
        result.endPosition = at + static_cast<int>(text.size());
        return result;
    }
    return result;
}

QString DocumentSurface::PageText(int page) const
{
    const DocumentPage* p = Page(page);
    return p ? BuildIndex(*p).text : QString();
}

QStringList DocumentSurface::PageTexts(int page) const
{
    QStringList texts;
    if (const DocumentPage* p = Page(page)) {
        for (const DrawOp& op : p->ops)
            if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty())
                texts << op.text;
    }
    return texts;
}

// --- Preview ---

void DocumentSurface::SetPreviewPage(int page)
{
    if (page < 1)
        page = 1;
    if (PageCount() > 0 && page > PageCount())
        page = PageCount();
    previewPage_ = page;
    emit previewPageChanged(page);
}

void DocumentSurface::ScrollIntoView(const QRectF& rectTwips)
{
    emit scrollIntoViewRequested(rectTwips);
}

// --- Rich text ---

void DocumentSurface::RenderRtf(const QString& rtf)
{
    RenderRtfDocument(*this, ParseRtf(rtf));
}

// --- Output ---

void DocumentSurface::RenderPage(QPainter& painter, int page) const
{
    const DocumentPage* p = Page(page);
    if (!p)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    RenderOps(painter, p->ops);
    if (InOverlay() && overlayPage_ == page && !overlayReplaceable_)
        RenderOps(painter, overlayOps_);
    RenderOps(painter, p->markOps);
    painter.restore();
}

QImage DocumentSurface::RenderPageImage(int page, double dpi) const
{
    const DocumentPage* p = Page(page);
    if (!p || dpi <= 0)
        return QImage();
    const double scale = dpi / kTwipsPerInch;
    QImage image(std::max(1, static_cast<int>(std::lround(p->width * scale))),
                 std::max(1, static_cast<int>(std::lround(p->height * scale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    RenderPage(painter, page);
    painter.end();
    return image;
}

namespace {

QPageLayout LayoutFor(const DocumentPage& page)
{
    const double w = std::min(page.width, page.height) / kTwipsPerPoint;
    const double h = std::max(page.width, page.height) / kTwipsPerPoint;
    const QPageSize size(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size,
                       page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

namespace {

// Pages first to last on a device of the given resolution, each page in its own layout.
bool PrintPages(const DocumentSurface& surface, QPagedPaintDevice& device, int resolution, int first, int last)
{
    device.setPageLayout(LayoutFor(*surface.Page(first)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int p = first; p <= last; ++p) {
        if (p > first) {
            device.setPageLayout(LayoutFor(*surface.Page(p)));
            if (!device.newPage()) {
                painter.end();
                return false;
            }
        }
        painter.resetTransform();
        const double scale = resolution / kTwipsPerInch;
        painter.scale(scale, scale);
        surface.RenderPage(painter, p);
    }
    return painter.end();
}

}  // namespace

bool DocumentSurface::PrintDocument(QPrinter& printer) const
{
    if (PageCount() == 0)
        return false;
    int first = 1;
    int last = PageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(PageCount(), printer.toPage() > 0 ? printer.toPage() : PageCount());
    }
    if (first > last)
        return false;
    if (const std::unique_ptr<PdfFilePrintout> file = PdfFilePrintout::For(printer))
        return PrintPages(*this, file->Device(), file->Resolution(), first, last) && file->Finish();
    printer.setFullPage(true);
    return PrintPages(*this, printer, printer.resolution(), first, last);
}

bool DocumentSurface::SaveAsPdf(const QString& fileName) const
{
    return WritePdf(*this, fileName);
}

}  // namespace platform
