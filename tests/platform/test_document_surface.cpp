#include "platform/DocumentSurface.h"
#include "platform/DocumentView.h"
#include "platform/PdfWriter.h"

#include "test_pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++dark;
    return dark;
}

QRect ToPixels(const QRectF& twips, double dpi)
{
    const double s = dpi / 1440.0;
    return QRectF(twips.left() * s, twips.top() * s, twips.width() * s, twips.height() * s).toAlignedRect();
}

// A three-page document: titles, a text line, rules, boxes, a shaded box and a picture.
class ThreePageDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture = QImage(40, 20, QImage::Format_RGB32);
        picture.fill(QColor(220, 0, 0));

        s.StartDoc();
        s.SetMarginLeft(700);
        s.SetMarginTop(720);
        s.SetFontName(QStringLiteral("DejaVu Sans"));
        s.SetFontSize(14);
        s.SetFontBold(true);
        s.SetCurrentX(1440);
        s.SetCurrentY(1440);
        titleRect = QRectF(1440, 1440, s.TextWidth(QStringLiteral("First Page Title")), s.TextHeight());
        s.PrintParagraph(QStringLiteral("First Page Title"));
        s.SetFontBold(false);
        s.SetFontSize(10);
        s.SetCurrentX(1440);
        s.PrintText(QStringLiteral("Amount due: "));
        s.PrintParagraph(QStringLiteral("$1,234"));
        s.SetPenWidth(20);
        s.DrawLine(1440, 3000, 10800, 3000);
        s.SetFillStyle(FillStyle::Transparent);
        s.DrawRectangle(1440, 3200, 5000, 4200);
        s.SetFillStyle(FillStyle::Solid);
        s.SetFillColor(QColor(192, 192, 192));
        s.DrawRectangle(6000, 3200, 9000, 4200);
        s.DrawPicture(picture, 1440, 5000, 2880, 1440);  // stretched to 2 x 1 inch

        s.NewPage();
        s.SetCurrentX(1440);
        s.SetCurrentY(1440);
        s.PrintParagraph(QStringLiteral("Second Page Body"));
        s.NewPage();
        s.SetCurrentX(1440);
        s.SetCurrentY(1440);
        s.PrintParagraph(QStringLiteral("Third Page End"));
        s.EndDoc();
    }

    DocumentSurface s;
    QImage picture;
    QRectF titleRect;
};

TEST_F(ThreePageDocument, PreviewImageShowsWhatWasDrawnWhereItWasDrawn)
{
    ASSERT_EQ(s.PageCount(), 3);
    const double dpi = 96;
    const QImage page = s.RenderPageImage(1, dpi);
    ASSERT_EQ(page.size(), QSize(816, 1056));  // Letter at 96 dpi

    EXPECT_GT(DarkPixels(page, ToPixels(titleRect, dpi)), 30) << "the title's glyphs";
    EXPECT_EQ(DarkPixels(page, ToPixels(QRectF(1440, 10000, 8000, 3000), dpi)), 0) << "nothing drawn there";
    // The 20-twip rule at Y 3000 crosses the page.
    EXPECT_LT(qGray(page.pixel(ToPixels(QRectF(6000, 3000, 1, 1), dpi).topLeft())), 100);
    // The shaded box is grey inside; the outlined box is white inside.
    const QColor shaded = page.pixelColor(ToPixels(QRectF(7500, 3700, 1, 1), dpi).topLeft());
    EXPECT_NEAR(shaded.red(), 192, 3);
    EXPECT_EQ(page.pixelColor(ToPixels(QRectF(3200, 3700, 1, 1), dpi).topLeft()), QColor(Qt::white));
    // The picture is stretched to 2 x 1 inch.
    const QColor inside = page.pixelColor(ToPixels(QRectF(1440 + 2800, 5000 + 1400, 1, 1), dpi).topLeft());
    EXPECT_EQ(inside, QColor(220, 0, 0));
    const QColor beyond = page.pixelColor(ToPixels(QRectF(1440 + 2950, 5000 + 700, 1, 1), dpi).topLeft());
    EXPECT_EQ(beyond, QColor(Qt::white));
}

TEST_F(ThreePageDocument, PdfHasThreeLetterPagesWithTheTextsInOrderAndEmbeddedFonts)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("three.pdf"));
    ASSERT_TRUE(s.SaveAsPdf(pdf));
    EXPECT_EQ(pdftools::InfoField(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_TRUE(pdftools::InfoField(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")));

    const QString text = pdftools::Text(pdf);
    const QStringList order = {QStringLiteral("First Page Title"), QStringLiteral("Amount due: $1,234"),
                               QStringLiteral("Second Page Body"), QStringLiteral("Third Page End")};
    int at = 0;
    for (const QString& t : order) {
        const int found = text.indexOf(t, at);
        EXPECT_GE(found, 0) << t.toStdString() << " in\n" << text.toStdString();
        if (found >= 0)
            at = found;
    }
    EXPECT_TRUE(pdftools::PageText(pdf, 2).contains(QStringLiteral("Second Page Body")));

    const QStringList fontLines = pdftools::Fonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString& line : fontLines)
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded: " << line.toStdString();
}

TEST_F(ThreePageDocument, PageNumbersAddedAfterTheEndStayThroughFindMarks)
{
    for (int i = 1; i <= s.PageCount(); ++i) {
        s.StartOverlay(i);
        s.SetCurrentX(6440);
        s.SetCurrentY(14760);
        s.PrintText(QStringLiteral("Page %1 of %2").arg(i).arg(s.PageCount()));
        s.EndOverlay();
    }
    // A find mark on page 2, then its removal by an empty replaceable overlay.
    s.StartOverlay(2, true);
    s.SetPenColor(QColor(200, 0, 0));
    s.DrawRectangle(1000, 1000, 2000, 2000);
    s.EndOverlay();
    EXPECT_EQ(s.Page(2)->markOps.size(), 1u);
    s.StartOverlay(2, true);
    s.EndOverlay();
    EXPECT_TRUE(s.Page(2)->markOps.empty());

    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(s.PageTexts(i).contains(QStringLiteral("Page %1 of 3").arg(i))) << i;
    s.EndDoc();  // a second end changes nothing
    EXPECT_EQ(s.PageCount(), 3);
    EXPECT_TRUE(s.PageTexts(3).contains(QStringLiteral("Page 3 of 3")));

    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("numbered.pdf"));
    ASSERT_TRUE(WritePdf(s, pdf));
    EXPECT_TRUE(pdftools::PageText(pdf, 2).contains(QStringLiteral("Page 2 of 3")));
}

TEST_F(ThreePageDocument, PrintingGoesThroughThePrinterWithItsPageRange)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    struct Case {
        int from, to;
        const char* pages;
        const char* firstText;
    };
    for (const Case c : {Case{0, 0, "3", "First Page Title"}, Case{2, 3, "2", "Second Page Body"}}) {
        const QString pdf = dir.filePath(QStringLiteral("printed%1.pdf").arg(c.from));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        ASSERT_TRUE(s.PrintDocument(printer));
        EXPECT_EQ(pdftools::InfoField(pdf, QStringLiteral("Pages")), QString::fromLatin1(c.pages));
        EXPECT_TRUE(pdftools::PageText(pdf, 1).contains(QString::fromLatin1(c.firstText)));
    }
}

TEST_F(ThreePageDocument, OverlayOnAPageOutsideTheDocumentDrawsNothing)
{
    s.StartOverlay(7);
    EXPECT_FALSE(s.InOverlay());
    s.PrintText(QStringLiteral("lost"));  // the document is ended: nothing is drawn
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(s.PageTexts(i).contains(QStringLiteral("lost")));
}

TEST(DocumentSurface, TextAndParagraphMoveThePositionAndNeverWrapOrStartAPage)
{
    DocumentSurface s;
    s.StartDoc();
    s.SetMarginLeft(700);
    s.SetMarginRight(360);
    s.SetCurrentX(2000);
    s.SetCurrentY(14500);
    const double w = s.TextWidth(QStringLiteral("Hello"));
    s.PrintText(QStringLiteral("Hello"));
    EXPECT_DOUBLE_EQ(s.CurrentX(), 2000 + w);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 14500);
    const QString longText(300, QLatin1Char('x'));
    s.PrintParagraph(longText);  // far past the right margin and close to the bottom
    EXPECT_DOUBLE_EQ(s.CurrentX(), 700);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 14500 + s.TextHeight(QStringLiteral("N")));
    s.PrintParagraph();  // an empty paragraph only ends the line
    EXPECT_DOUBLE_EQ(s.CurrentY(), 14500 + 2 * s.TextHeight(QStringLiteral("N")));
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_EQ(s.PageTexts(1), (QStringList{QStringLiteral("Hello"), longText}));

    s.NewPage();
    EXPECT_EQ(s.CurrentPage(), 2);
    EXPECT_DOUBLE_EQ(s.CurrentX(), s.MarginLeft());
    EXPECT_DOUBLE_EQ(s.CurrentY(), s.MarginTop());
}

TEST(DocumentSurface, MeasuringFollowsTheFont)
{
    DocumentSurface s;
    s.SetFontName(QStringLiteral("DejaVu Sans"));
    s.SetFontSize(10);
    const double w10 = s.TextWidth(QStringLiteral("Worksheet"));
    const double h10 = s.TextHeight();
    s.SetFontSize(20);
    EXPECT_NEAR(s.TextWidth(QStringLiteral("Worksheet")), 2 * w10, 0.02 * w10);
    EXPECT_NEAR(s.TextHeight(), 2 * h10, 0.05 * h10);
    EXPECT_NEAR(s.TextHeight(QStringLiteral("a\nb")), 2 * s.TextHeight(), 0.001);
    s.SetFontBold(true);
    EXPECT_GT(s.TextWidth(QStringLiteral("Worksheet")), 2 * w10);
    s.SetFontSize(0);  // refused
    EXPECT_EQ(s.FontSize(), 20);
    // A 10-point line is a little more than 10 points (200 twips) high.
    EXPECT_GT(h10, 200);
    EXPECT_LT(h10, 300);
}

TEST(DocumentSurface, WrappedParagraphsStayInsideTheMarginsAndContinueOnANewPage)
{
    struct Case {
        TextAlign align;
        const char* name;
    };
    for (const Case c : {Case{TextAlign::Left, "left"}, Case{TextAlign::Right, "right"},
                         Case{TextAlign::Center, "center"}, Case{TextAlign::Justify, "justify"}}) {
        SCOPED_TRACE(c.name);
        DocumentSurface s;
        s.StartDoc();
        s.SetMarginLeft(1440);
        s.SetMarginRight(1440);
        s.SetFontName(QStringLiteral("DejaVu Sans"));
        s.SetFontSize(12);
        s.SetTextAlignment(c.align);
        s.SetCurrentY(14000);
        QString text;
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("word%1 ").arg(i);
        s.PrintWrapped(text.trimmed());
        ASSERT_EQ(s.PageCount(), 2) << "the lines below the bottom margin go onto a new page";
        const double right = s.PageWidth() - 1440;
        std::vector<QRectF> lines;
        for (int p = 1; p <= 2; ++p)
            for (const DrawOp& op : s.Page(p)->ops) {
                EXPECT_GE(op.rect.left(), 1440 - 0.5);
                EXPECT_LE(op.rect.right(), right + 0.5);
                EXPECT_LE(op.rect.bottom(), s.PageHeight() - 1440 + 0.5);
                if (lines.empty() || std::abs(lines.back().top() - op.rect.top()) > 1)
                    lines.push_back(op.rect);
                else
                    lines.back() = lines.back().united(op.rect);
            }
        ASSERT_GE(lines.size(), 4u);
        const QRectF& line = lines[1];  // a full line in the middle
        if (c.align == TextAlign::Right || c.align == TextAlign::Justify) {
            EXPECT_NEAR(line.right(), right, 1);
        }
        if (c.align == TextAlign::Left || c.align == TextAlign::Justify) {
            EXPECT_NEAR(line.left(), 1440, 1);
        }
        if (c.align == TextAlign::Center) {
            EXPECT_NEAR((line.left() + line.right()) / 2, (1440 + right) / 2, 1);
        }
        // All the words, in order, once.
        QString all = s.PageText(1) + QLatin1Char(' ') + s.PageText(2);
        EXPECT_EQ(all.simplified(), text.simplified());
        EXPECT_DOUBLE_EQ(s.CurrentX(), 1440);
    }
}

// ---- fitting a text into a width ----------------------------------------------------------------

double WidthAt(const DocumentSurface& s, double size, const QString& text)
{
    DocFont font = s.Font();
    font.size = size;
    return QFontMetricsF(font.ToQFont()).horizontalAdvance(text);
}

struct FitCase {
    const char* name;
    QString text;
    double width;     // twips
    double smallest;  // points
    enum { Kept, Shrunk, Broken } outcome;
};

// A text keeps its size when it fits; else it takes the largest size that fits, down to the
// floor; past the floor it is broken into lines of the width at the floor, every character
// kept. Without a floor it always stays on one line.
TEST(DocumentSurface, FitTextShrinksToTheLargestSizeThatFitsThenBreaksAtTheFloor)
{
    const QString name = QStringLiteral("Montgomery-Whitfield and Fitzgerald-Abernathy v. Montgomery-Whitfield");
    const QString word(120, QLatin1Char('W'));
    const FitCase cases[] = {
        {"fits", QStringLiteral("Smith v. Smith"), 6000, 6, FitCase::Kept},
        {"shrunk", name, 8000, 6, FitCase::Shrunk},
        {"broken between words", name + QLatin1Char(' ') + name, 6000, 6, FitCase::Broken},
        {"one long word broken between letters", word, 6000, 6, FitCase::Broken},
        {"no floor: one line however long", word + word, 1000, 0, FitCase::Shrunk},
        {"an amount", QStringLiteral("$ 9,876,543.21"), 992, 0, FitCase::Shrunk},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentSurface s;
        s.SetFontName(QStringLiteral("DejaVu Sans"));
        s.SetFontSize(12);
        const FittedText fit = s.FitText(c.text, c.width, c.smallest);
        EXPECT_DOUBLE_EQ(s.FontSize(), 12) << "the surface's font is left alone";
        EXPECT_LE(fit.width, c.width);
        for (const QString& line : fit.lines)
            EXPECT_LE(WidthAt(s, fit.size, line), c.width + 0.01) << line.toStdString();
        switch (c.outcome) {
        case FitCase::Kept:
            EXPECT_DOUBLE_EQ(fit.size, 12);
            EXPECT_EQ(fit.lines, QStringList{c.text});
            break;
        case FitCase::Shrunk:
            EXPECT_LT(fit.size, 12);
            EXPECT_GE(fit.size, c.smallest);
            EXPECT_EQ(fit.lines, QStringList{c.text});
            EXPECT_GT(WidthAt(s, fit.size + 0.05, c.text), c.width) << "the largest size that fits";
            break;
        case FitCase::Broken:
            EXPECT_DOUBLE_EQ(fit.size, c.smallest);
            EXPECT_GT(WidthAt(s, c.smallest, c.text), c.width);
            EXPECT_GT(fit.lines.size(), 1);
            EXPECT_EQ(fit.lines.join(QString()).remove(QLatin1Char(' ')), QString(c.text).remove(QLatin1Char(' ')))
                << "every character kept, in order";
            break;
        }
    }
}

// A shrunk text stands on the line's baseline, the position moving on by its width; the
// paragraph form ends the line one line of the full size down, or below all its broken lines,
// and keeps its runs apart while they fit on one line.
TEST(DocumentSurface, ShrunkTextsStandOnTheLinesBaselineAndEndTheLineBelowThemselves)
{
    DocumentSurface s;
    s.StartDoc();
    s.SetMarginLeft(700);
    s.SetFontName(QStringLiteral("DejaVu Sans"));
    s.SetFontSize(12);
    const QString amount = QStringLiteral("$ 9,876,543.21");
    const double ascent12 = QFontMetricsF(s.Font().ToQFont()).ascent();
    s.SetCurrentX(1000);
    s.SetCurrentY(2000);
    s.PrintTextWithin(amount, 1000 + s.TextWidth(amount) / 2);
    const DrawOp& shrunk = s.Page(1)->ops.back();
    EXPECT_EQ(shrunk.text, amount);
    EXPECT_LT(shrunk.font.size, 7);
    EXPECT_NEAR(shrunk.rect.top() + QFontMetricsF(shrunk.font.ToQFont()).ascent(), 2000 + ascent12, 0.01);
    EXPECT_DOUBLE_EQ(s.CurrentX(), shrunk.rect.right());
    EXPECT_DOUBLE_EQ(s.CurrentY(), 2000);
    EXPECT_DOUBLE_EQ(s.FontSize(), 12);

    // Ending at an edge: in full when there is room after `left`, else shrunk to start there.
    for (const double left : {1000.0, 5000.0}) {
        s.SetCurrentY(2000);
        s.PrintTextEndingAt(amount, left, 6000);
        const DrawOp& ending = s.Page(1)->ops.back();
        EXPECT_NEAR(ending.rect.right(), 6000, 0.01);
        EXPECT_GE(ending.rect.left(), left - 0.01);
        EXPECT_EQ(ending.font.size < 12, left == 5000.0) << left;
        EXPECT_NEAR(s.CurrentX(), 6000, 0.01);
    }

    const double line12 = s.TextHeight();
    const QStringList title = {QStringLiteral("Report For:  "), QStringLiteral("A Long Case Name v. Another")};
    s.SetCurrentX(700);
    s.PrintParagraphWithin(title, 700 + s.TextWidth(title.join(QString())) * 0.8, 6);
    const auto& ops = s.Page(1)->ops;
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[ops.size() - 2].text, title[0]) << "the runs stay apart";
    EXPECT_EQ(ops.back().text, title[1]);
    EXPECT_LT(ops.back().font.size, 12);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 2000 + line12) << "a shrunk line takes the full line";
    EXPECT_DOUBLE_EQ(s.CurrentX(), 700);

    const double top = s.CurrentY();
    const size_t before = ops.size();
    s.SetCurrentX(900);
    s.PrintParagraphWithin({QStringLiteral("word ").repeated(200)}, 6000, 6);
    ASSERT_GT(s.Page(1)->ops.size(), before + 2);
    double bottom = 0;
    for (size_t i = before; i < s.Page(1)->ops.size(); ++i) {
        const DrawOp& op = s.Page(1)->ops[i];
        EXPECT_DOUBLE_EQ(op.rect.left(), 900) << "each broken line starts where the text began";
        EXPECT_LE(op.rect.right(), 6000 + 0.01);
        EXPECT_DOUBLE_EQ(op.font.size, 6);
        bottom = std::max(bottom, op.rect.bottom());
    }
    EXPECT_GT(bottom, top + line12);
    EXPECT_NEAR(s.CurrentY(), bottom, 0.01);
}

TEST(DocumentSurface, TextBoxAlignsInItsRectangleWithoutMovingThePosition)
{
    DocumentSurface s;
    s.StartDoc();
    s.SetCurrentX(100);
    s.SetCurrentY(200);
    s.TextBox(QStringLiteral("$12,345"), 6000, 3000, 1500, 300, TextAlign::Right);
    s.TextBox(QStringLiteral("Centred"), 6000, 3400, 1500, 300, TextAlign::Center);
    ASSERT_EQ(s.Page(1)->ops.size(), 2u);
    EXPECT_NEAR(s.Page(1)->ops[0].rect.right(), 7500, 0.5);
    EXPECT_NEAR(s.Page(1)->ops[0].rect.top(), 3000, 0.5);
    EXPECT_NEAR(s.Page(1)->ops[1].rect.center().x(), 6750, 0.5);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 100);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 200);
}

TEST(DocumentSurface, LandscapeSwapsThePageAndLaterDrawingLiesOverEarlier)
{
    DocumentSurface s;
    s.SetOrientation(PageOrientation::Landscape);
    s.StartDoc();
    EXPECT_EQ(s.PageWidth(), kLetterHeightTwips);
    EXPECT_EQ(s.Page(1)->width, kLetterHeightTwips);
    s.SetCurrentX(1440);
    s.SetCurrentY(1440);
    s.SetFontSize(20);
    s.PrintText(QStringLiteral("HIDDEN"));
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(QColor(Qt::white));
    s.SetPenStyle(PenStyle::Transparent);
    s.DrawRectangle(1400, 1400, 5000, 2200);
    s.EndDoc();
    const QImage image = s.RenderPageImage(1, 96);
    EXPECT_EQ(image.size(), QSize(1056, 816));
    EXPECT_EQ(DarkPixels(image, ToPixels(QRectF(1400, 1400, 3600, 800), 96)), 0);
}

// Find: "needle" on pages 2 and 3, never on page 1.
class FindInDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.StartDoc();
        s.SetFontName(QStringLiteral("DejaVu Sans"));
        s.PrintParagraph(QStringLiteral("Nothing to see on the first page"));
        s.NewPage();
        s.SetCurrentX(2000);
        s.SetCurrentY(3000);
        s.PrintText(QStringLiteral("The "));
        needleX = s.CurrentX();
        needleW = s.TextWidth(QStringLiteral("Needle"));
        s.PrintParagraph(QStringLiteral("Needle in a haystack"));
        s.NewPage();
        s.PrintText(QStringLiteral("A second "));
        s.SetFontBold(true);
        s.PrintText(QStringLiteral("nee"));
        s.SetFontBold(false);
        s.PrintParagraph(QStringLiteral("dle, split over two runs"));
        s.EndDoc();
    }
    DocumentSurface s;
    double needleX = 0;
    double needleW = 0;
};

TEST_F(FindInDocument, FirstNextAndNotFound)
{
    const FindResult first = s.FindText(QStringLiteral("NEEDLE"), 1, 0);
    ASSERT_EQ(first.page, 2);
    EXPECT_NEAR(first.rect.left(), needleX, 0.5);
    EXPECT_NEAR(first.rect.width(), needleW, 0.5);
    EXPECT_NEAR(first.rect.top(), 3000, 0.5);

    const FindResult next = s.FindText(QStringLiteral("needle"), first.page, first.endPosition);
    ASSERT_EQ(next.page, 3) << "continues after the first match";
    EXPECT_GT(next.rect.width(), s.TextWidth(QStringLiteral("nee")));

    const FindResult none = s.FindText(QStringLiteral("needle"), next.page, next.endPosition);
    EXPECT_EQ(none.page, 0);
    EXPECT_EQ(s.FindText(QStringLiteral("haystacks"), 1, 0).page, 0);
    EXPECT_EQ(s.FindText(QString(), 1, 0).page, 0);
    // Searching again from page 1 finds the first one again.
    EXPECT_EQ(s.FindText(QStringLiteral("needle"), 1, 0).page, 2);
}

TEST_F(FindInDocument, PreviewShowsThePageWithTheFindMark)
{
    const FindResult found = s.FindText(QStringLiteral("needle"), 1, 0);
    ASSERT_EQ(found.page, 2);
    s.StartOverlay(found.page, true);
    s.SetPenWidth(50);
    s.SetPenColor(QColor(200, 0, 0));
    s.SetFillStyle(FillStyle::Transparent);
    s.DrawRectangle(found.rect.left(), found.rect.top(), found.rect.right(), found.rect.bottom());
    s.EndOverlay();

    DocumentView view;
    view.resize(900, 700);
    view.SetSurface(&s);
    view.SetZoom(1.0);
    s.SetPreviewPage(found.page);
    EXPECT_EQ(view.Page(), 2);
    s.ScrollIntoView(found.rect);
    const QImage shot = view.widget()->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 60 && c.blue() < 60)
                ++red;
        }
    EXPECT_GT(red, 20) << "the red mark";
    view.NextPage();
    EXPECT_EQ(view.Page(), 3);
    view.NextPage();
    EXPECT_EQ(view.Page(), 3) << "paging stays within the document";
}

TEST(PdfWriter, AnUnwritablePlaceOrAnEmptyDocumentIsReportedAsFailure)
{
    DocumentSurface s;
    QTemporaryDir dir;
    EXPECT_FALSE(WritePdf(s, dir.filePath(QStringLiteral("empty.pdf"))));
    s.StartDoc();
    s.PrintParagraph(QStringLiteral("text"));
    s.EndDoc();
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    EXPECT_FALSE(s.SaveAsPdf(missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_FALSE(PdfWriter().Convert(s, dir.path()));  // a folder, not a file
    EXPECT_TRUE(PdfWriter().Convert(s, dir.filePath(QStringLiteral("ok.pdf"))));
}

}  // namespace
