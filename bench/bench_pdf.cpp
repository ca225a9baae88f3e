// A three-page report drawn on the document surface and written as a PDF file.
#include "platform/DocumentSurface.h"
#include "platform/PdfWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Draws three pages of forty rows each, then makes a second pass over the finished pages to add a
// "Page n of m" footer to each, through StartOverlay and EndOverlay, with PageCount as the total.
void DrawReport(platform::DocumentSurface& s, const QImage& seal)
{
    s.StartDoc();
    s.SetMarginBottom(720);
    s.SetMarginTop(720);
    s.SetMarginLeft(700);
    s.SetMarginRight(360);
    for (int page = 1; page <= 3; ++page) {
        // Pages two and three each begin with NewPage; the first has none after StartDoc.
        if (page > 1)
            s.NewPage();
        s.DrawPicture(seal, 720, 720);
        s.SetFontName(QStringLiteral("Tahoma"));
        s.SetFontSize(14);
        s.SetFontBold(true);
        s.SetCurrentX(1800);
        s.SetCurrentY(720);
        s.PrintParagraph(QStringLiteral("CHILD SUPPORT GUIDELINES WORKSHEET"));
        s.SetFontBold(false);
        s.SetFontSize(10);
        s.SetPenWidth(4);
        for (int line = 0; line < 40; ++line) {
            const double y = 1800 + line * 300;
            s.SetCurrentX(900);
            s.SetCurrentY(y);
            s.PrintText(QStringLiteral("%1. Monthly actual income (before taxes)").arg(line + 1));
            // There are two right-aligned amount columns, each 1500 wide, at x 7000 and 9000; row
            // three shows "$ 3702.00" and "$ 2961.00".
            s.TextBox(QStringLiteral("$ %1.00").arg(1234 * (line + 1)), 7000, y, 1500, 300, platform::TextAlign::Right);
            s.TextBox(QStringLiteral("$ %1.00").arg(987 * (line + 1)), 9000, y, 1500, 300, platform::TextAlign::Right);
            s.DrawLine(900, y + 280, 11500, y + 280);
        }
        s.SetFillStyle(platform::FillStyle::Solid);
        s.SetFillColor(QColor(224, 224, 224));
        s.DrawRectangle(8600, 1800, 8900, 13800);
        // The fill goes back to transparent before the outer frame is drawn.
        s.SetFillStyle(platform::FillStyle::Transparent);
        s.DrawRectangle(720, 1700, 11520, 13900);
    }
    s.EndDoc();
    for (int page = 1; page <= s.PageCount(); ++page) {
        s.StartOverlay(page);
        s.SetFontSize(8);
        s.SetCurrentX(6440);
        s.SetCurrentY(14760);
        s.PrintText(QStringLiteral("Page %1 of %2").arg(page).arg(s.PageCount()));
        s.EndOverlay();
    }
}

void BM_ThreePagePdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.pdf"));
    // The seal is a uniform grey 38 x 43 image, made once outside the timed loop.
    QImage seal(38, 43, QImage::Format_Grayscale8);
    seal.fill(128);
    for (auto _ : state) {
        // A fresh surface on each iteration, so every run draws the whole document again from
        // StartDoc.
        platform::DocumentSurface surface;
        DrawReport(surface, seal);
        // Every run overwrites the same file in the temporary folder. A failed write marks the
        // benchmark as an error.
        if (!platform::WritePdf(surface, file))
            state.SkipWithError("PDF not written");
    }
}
BENCHMARK(BM_ThreePagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // This is set before the application object exists, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need a GUI application
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
