#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/ScreenCapture.h"

#include "FakePrinters.h"
#include "test_pdf_tools.h"

#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace platform;

namespace {

// Each test prints into its own PDF file and leaves the program's printer as it found it.
class PrinterObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("printout.pdf"));
        Printer().SetOutputPdf(pdf);
        Printer().SetOrientation(PageOrientation::Portrait);
        Printer().SetScaleMode(PrinterObject::ScaleUnit::Millimeters);
        Printer().SetFontName(QStringLiteral("DejaVu Sans"));
        Printer().SetFontSize(10);
        Printer().SetFontBold(false);
    }
    void TearDown() override
    {
        Printer().KillDoc();
        Printer().SetOutputPdf(QString());
        Printer().SetOrientation(PageOrientation::Portrait);
        Printer().SetScaleMode(PrinterObject::ScaleUnit::Twips);
    }
    QTemporaryDir dir;
    QString pdf;
};

TEST_F(PrinterObjectTest, PrintKeepsOrEndsTheLineAsAskedInTheCurrentUnit)
{
    PrinterObject& p = Printer();
    p.SetCurrentX(17);
    p.SetCurrentY(40);
    const double w = p.TextWidth(QStringLiteral("Label "));
    p.PrintText(QStringLiteral("Label "));  // "Print text;"
    EXPECT_NEAR(p.CurrentX(), 17 + w, 1e-9);
    EXPECT_NEAR(p.CurrentY(), 40, 1e-9);
    p.SetCurrentX(147);
    p.Print(QStringLiteral("$1,000"));  // ends the line
    EXPECT_NEAR(p.CurrentX(), 0, 1e-9);
    EXPECT_NEAR(p.CurrentY(), 40 + p.TextHeight(), 1e-9);
    p.Print();  // an empty print is a line end alone
    EXPECT_NEAR(p.CurrentY(), 40 + 2 * p.TextHeight(), 1e-9);
    // A 10-point line is about 4 to 5 millimetres.
    EXPECT_GT(p.TextHeight(), 3.5);
    EXPECT_LT(p.TextHeight(), 5.5);
    p.SetScaleMode(PrinterObject::ScaleUnit::Twips);
    EXPECT_NEAR(p.CurrentX(), 0, 1e-9);
    EXPECT_NEAR(p.CurrentY(), (40 + 2 * p.TextHeight() / (1440 / 25.4)) * 1440 / 25.4, 1e-6);
    EXPECT_EQ(p.Page(), 1);
}

TEST_F(PrinterObjectTest, TwoPagesWithTextLinesAndAPictureReachThePdf)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    PrinterObject& p = Printer();
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);

    p.SetCurrentY(15);
    p.SetCurrentX(15);
    p.PrintText(QStringLiteral("Case Name:  "));
    p.Print(QStringLiteral("Doe v. Doe"));
    p.SetFontBold(true);
    p.SetCurrentX(17);
    p.Print(QStringLiteral("Gross Yearly Income"));
    p.SetFontBold(false);
    p.SetDrawWidth(5);
    p.SetDrawStyle(1);
    p.Box(15, 40, 191, 120);
    p.SetDrawStyle(0);
    p.Line(147, 60, 162, 60);
    p.PaintPicture(picture, 20, 130, 60, 40);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    EXPECT_EQ(p.CurrentY(), 0);
    p.SetCurrentX(15);
    p.SetCurrentY(15);
    p.Print(QStringLiteral("Second page of the printout"));
    ASSERT_TRUE(p.EndDoc());
    EXPECT_EQ(p.Page(), 0);

    EXPECT_EQ(pdftools::InfoField(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    const QString page1 = pdftools::PageText(pdf, 1);
    EXPECT_TRUE(page1.simplified().contains(QStringLiteral("Case Name: Doe v. Doe"))) << page1.toStdString();
    EXPECT_LT(page1.indexOf(QStringLiteral("Doe v. Doe")), page1.indexOf(QStringLiteral("Gross Yearly Income")));
    EXPECT_TRUE(pdftools::PageText(pdf, 2).contains(QStringLiteral("Second page of the printout")));
    EXPECT_TRUE(pdftools::Info(pdf).contains(QStringLiteral("612 x 792")));
}

TEST_F(PrinterObjectTest, LandscapeGivesALandscapePageAndSwapsTheSizes)
{
    PrinterObject& p = Printer();
    const double portraitWidth = p.Width();
    p.SetOrientation(2);
    EXPECT_EQ(p.Orientation(), PageOrientation::Landscape);
    EXPECT_NEAR(p.Height(), portraitWidth, 1);
    EXPECT_GT(p.ScaleWidth(), p.ScaleHeight());

    // A screen image stretched over the whole page, as the screen-image printout does.
    QLabel window(QStringLiteral("Screen Image Text"));
    window.resize(200, 400);
    const QImage shot = CaptureWidget(&window);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(200, 400) * window.devicePixelRatio());
    EXPECT_TRUE(CaptureWidget(nullptr).isNull());
    p.PaintPicture(shot, 0, 0, p.ScaleWidth(), p.ScaleHeight());
    ASSERT_TRUE(p.EndDoc());

    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString size = pdftools::InfoField(pdf, QStringLiteral("Page size"));
    const QString rot = pdftools::InfoField(pdf, QStringLiteral("Page rot"));
    const bool landscape = size.startsWith(QStringLiteral("792 x 612")) ||
                           (size.startsWith(QStringLiteral("612 x 792")) && (rot == "90" || rot == "270"));
    EXPECT_TRUE(landscape) << size.toStdString() << " rot " << rot.toStdString();
}

TEST_F(PrinterObjectTest, EndingWithoutDrawingPrintsNothingAndKillDocDropsThePages)
{
    PrinterObject& p = Printer();
    EXPECT_TRUE(p.EndDoc());
    EXPECT_FALSE(QFile::exists(pdf));
    p.Print(QStringLiteral("dropped"));
    p.KillDoc();
    EXPECT_EQ(p.Page(), 0);
    EXPECT_TRUE(p.EndDoc());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrinterObjectTest, AFailedPrintIsReported)
{
    PrinterObject& p = Printer();
    p.SetOutputPdf(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
    p.Print(QStringLiteral("text"));
    EXPECT_FALSE(p.EndDoc());
}

TEST_F(PrinterObjectTest, FollowsThePrinterChosenInADialog)
{
    QPrinter chosen;
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setPageOrientation(QPageLayout::Landscape);
    chosen.setPageSize(QPageSize(QPageSize::Legal));
    Printer().UsePrinter(chosen);
    EXPECT_EQ(Printer().Orientation(), PageOrientation::Landscape);
    // Paper aside: the printouts are laid out for US Letter.
    EXPECT_NEAR(Printer().Width(), 11 * 1440, 1);
    EXPECT_EQ(Printer().QtPrinter().pageLayout().pageSize().id(), QPageSize::Letter);
    QPrinter letter;
    letter.setOutputFormat(QPrinter::PdfFormat);
    letter.setPageSize(QPageSize(QPageSize::Letter));
    Printer().UsePrinter(letter);
    EXPECT_EQ(Printer().Orientation(), PageOrientation::Portrait);
    Printer().QtPrinter().setOutputFormat(QPrinter::NativeFormat);
}

// The printouts are laid out for US Letter and print on it, whatever paper the printer takes
// by default: here the default printer is one set to A4.
TEST_F(PrinterObjectTest, PrintsOnLetterOnAPrinterSetToA4)
{
    if (!fakeprinters::Available())
        GTEST_SKIP() << "no printers can be set up here";
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    fakeprinters::Scope printers({{QStringLiteral("Office_A4"), QStringLiteral("A4")}});
    {
        const QPrinter system;
        ASSERT_EQ(system.printerName(), QStringLiteral("Office_A4"));
        ASSERT_EQ(QPrinterInfo(system).defaultPageSize().id(), QPageSize::A4);
    }
    const struct {
        const char* name;
        std::function<void(PrinterObject&)> choose;
        const char* pageSize;
    } cases[] = {
        {"the printer as the program finds it", [](PrinterObject&) {}, "612 x 792"},
        {"the printer chosen in a dialog on its own paper",
         [](PrinterObject& p) {
             QPrinter chosen;
             chosen.setPageSize(QPageSize(QPageSize::A4));
             p.UsePrinter(chosen);
         },
         "612 x 792"},
        {"chosen on legal paper, the other way round",
         [](PrinterObject& p) {
             QPrinter chosen;
             chosen.setPageSize(QPageSize(QPageSize::Legal));
             chosen.setPageOrientation(QPageLayout::Landscape);
             p.UsePrinter(chosen);
         },
         "792 x 612"},
        // A file printer given no file is the printer again, which refuses margins narrower than
        // it can print, and with them the layout whole.
        {"a file printer with narrow margins, the other way round",
         [](PrinterObject& p) {
             QPrinter chosen;
             chosen.setOutputFormat(QPrinter::PdfFormat);
             chosen.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Point);
             chosen.setPageOrientation(QPageLayout::Landscape);
             p.UsePrinter(chosen);
         },
         "792 x 612"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        PrinterObject printer;
        c.choose(printer);
        EXPECT_EQ(printer.DeviceName(), QStringLiteral("Office_A4"));
        EXPECT_EQ(printer.QtPrinter().pageLayout().pageSize().id(), QPageSize::Letter);
        EXPECT_NEAR(std::min(printer.Width(), printer.Height()), 12240, 1);
        EXPECT_NEAR(std::max(printer.Width(), printer.Height()), 15840, 1);
        printer.SetOutputPdf(pdf);
        printer.Print(QStringLiteral("Gross Yearly Income"));
        ASSERT_TRUE(printer.EndDoc());
        EXPECT_TRUE(pdftools::InfoField(pdf, QStringLiteral("Page size")).startsWith(QString::fromLatin1(c.pageSize)))
            << pdftools::InfoField(pdf, QStringLiteral("Page size")).toStdString();
    }
    const std::unique_ptr<QPrinter> made = NewPrinter();
    EXPECT_EQ(made->printerName(), QStringLiteral("Office_A4"));
    EXPECT_EQ(made->pageLayout().pageSize().id(), QPageSize::Letter);
}

// A print that could not begin (no printer) leaves the printer ready: the next printer chosen,
// a file with other copies, colours and orientation, is followed and the print succeeds.
TEST_F(PrinterObjectTest, AFailedPrintLeavesThePrinterReadyForTheNextChoice)
{
    // The failed print goes to the system's default printer: only the stand-ins keep the
    // machine's own out of reach.
    if (!fakeprinters::Available())
        GTEST_SKIP() << "the machine's printers cannot be kept out here";
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    DocumentSurface doc;
    doc.StartDoc();
    doc.PrintParagraph(QStringLiteral("User manual page"));
    doc.EndDoc();
    QPrinter& chosen = SelectedPrinter();
    const QPageLayout chosenLayout = chosen.pageLayout();
    const struct {
        const char* name;
        std::function<bool(PrinterObject&)> print;
    } cases[] = {
        {"a printout",
         [](PrinterObject& p) {
             p.Print(QStringLiteral("Gross Yearly Income"));
             return p.EndDoc();
         }},
        {"a preview's document", [&](PrinterObject& p) { return p.PrintSurface(doc); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterObject printer;  // no printer here
        ASSERT_TRUE(printer.OutputPdf().isEmpty());
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(QString());
        chosen.setPageOrientation(QPageLayout::Portrait);
        EXPECT_FALSE(c.print(printer));

        const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(c.name));
        chosen.setOutputFileName(file);
        chosen.setCopyCount(2);
        chosen.setColorMode(QPrinter::GrayScale);
        chosen.setPageOrientation(QPageLayout::Landscape);
        printer.UsePrinter(chosen);
        EXPECT_EQ(printer.QtPrinter().outputFileName(), file);
        EXPECT_EQ(printer.QtPrinter().copyCount(), 2);
        EXPECT_EQ(printer.QtPrinter().colorMode(), QPrinter::GrayScale);
        EXPECT_EQ(printer.Orientation(), PageOrientation::Landscape);
        EXPECT_TRUE(c.print(printer));
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(pdftools::InfoField(file, QStringLiteral("Pages")), QStringLiteral("1"));
    }
    chosen.setOutputFileName(QString());
    chosen.setCopyCount(1);
    chosen.setColorMode(QPrinter::Color);
    chosen.setPageLayout(chosenLayout);
}

// A finished preview document goes to the printer with the pages chosen in the printer dialog;
// a document with no pages, or a printer that cannot print, is reported as not printed.
TEST_F(PrinterObjectTest, PrintSurfacePrintsTheChosenPagesOfADocument)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QPageLayout printerLayout = Printer().QtPrinter().pageLayout();
    QPrinter& chosen = SelectedPrinter();
    const QPageLayout chosenLayout = chosen.pageLayout();
    chosen.setPageSize(QPageSize(QPageSize::Letter));

    DocumentSurface doc;
    EXPECT_FALSE(Printer().PrintSurface(doc));  // nothing drawn
    doc.StartDoc();
    const QStringList texts = {QStringLiteral("Alpha page"), QStringLiteral("Bravo page"),
                               QStringLiteral("Charlie page")};
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0)
            doc.NewPage();
        doc.PrintParagraph(texts[i]);
    }
    doc.EndDoc();

    const struct {
        QPrinter::PrintRange range;
        int from, to;
        QStringList expected;
    } cases[] = {
        {QPrinter::AllPages, 0, 0, texts},
        {QPrinter::PageRange, 2, 3, {texts[1], texts[2]}},
        {QPrinter::PageRange, 3, 3, {texts[2]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        QFile::remove(pdf);
        chosen.setPrintRange(c.range);
        chosen.setFromTo(c.from, c.to);
        ASSERT_TRUE(Printer().PrintSurface(doc));
        ASSERT_EQ(pdftools::InfoField(pdf, QStringLiteral("Pages")), QString::number(c.expected.size()));
        for (int p = 0; p < c.expected.size(); ++p)
            EXPECT_TRUE(pdftools::PageText(pdf, p + 1).contains(c.expected[p])) << p;
    }

    chosen.setPrintRange(QPrinter::AllPages);
    chosen.setFromTo(0, 0);
    Printer().SetOutputPdf(QStringLiteral("/no/such/folder/print.pdf"));
    EXPECT_FALSE(Printer().PrintSurface(doc));

    chosen.setPageLayout(chosenLayout);
    Printer().QtPrinter().setPageLayout(printerLayout);
}

}  // namespace
