// The income detail printout, printed to a PDF file in place of the printer and read back with
// pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "caseentry/Form1.h"
#include "incomecalc/BusinessTotals.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/IncomeButtons.h"
#include "income/IncomePrintout.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "FakePrinters.h"
#include "WindowTest.h"
#include "model/TheModel.h"

using namespace platform;
using namespace platform::testing;

namespace {

class IncomePrintoutTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // This points the settings at the temporary folder, so that the preparer and office
        // settings a test saves stay out of the user's own settings.
        qputenv("MDCALC_SETTINGS_DIR", dir_.path().toUtf8());
        TheModel().ClaimIncome = {};
        TheModel().PayerIncome = {};
        TheModel().ClaimBusiness = {};
        TheModel().PayerBusiness = {};
        pdf_ = dir_.filePath(QStringLiteral("income.pdf"));
        // Every print goes to this PDF in the temporary folder. `TearDown` gives an empty path to
        // send output back to the printer.
        Printer().SetOutputPdf(pdf_);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        Printer().SetOutputPdf(QString());
        qunsetenv("MDCALC_SETTINGS_DIR");
    }

    QString PdfText() const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf_, QStringLiteral("-")});
        // If pdftotext does not finish within 30 seconds, the text comes back empty. Each test's
        // non-empty check then fails.
        if (!p.waitForFinished(30000))
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The line of the text that holds `label`.
    static QString LineWith(const QString& text, const QString& label)
    {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(label))
                return line.simplified();
        return {};
    }

    static QString LineStarting(const QString& text, const QString& start)
    {
        // A line is matched by how it starts, not by containing the label. The "Type of Deduction"
        // line also contains "Itemized" once a party itemizes.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.simplified().startsWith(start))
                return line.simplified();
        return {};
    }

    QTemporaryDir dir_;
    QString pdf_;
};

TEST_F(IncomePrintoutTest, PrintsBothPartiesSideBySide)
{
    CaseModel& m = TheModel();
    FormInstance<Form1>().ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Preparer");
    SaveSetting("Kestrum_Md", "UserPrefs", "OfficeCheck", "No");

    m.ClaimIncome.EarnedAmt = 52000.0f;
    // A half dollar rounds up on the printout: 61,234.5 prints as $61,235, and 60,034.5 as
    // $60,035.
    m.PayerIncome.EarnedAmt = 61234.5f;
    m.PayerIncome.SelfAmt = -1200.0f;
    m.ClaimIncome.TotalAmt = 52000.0f;
    m.PayerIncome.TotalAmt = 60034.5f;
    m.ClaimIncome.IRADeductAmt = 7000.0f;
    m.PayerIncome.ItemizedAmt = 25000.0f;
    m.PayerIncome.PriorChildSupportAmt = 4800.0f;
    Form13& o = FormInstance<Form13>();
    o.PayerItemizedDeduction.SetValue(true);
    FormInstance<Form12>().ClaimEICCheck.SetValue(1);

    ASSERT_TRUE(PrintIncomeDetail());
    ASSERT_TRUE(QFile::exists(pdf_));
    if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty()) {
        QFile::remove(dir + QStringLiteral("/income_detail.pdf"));
        QFile::copy(pdf_, dir + QStringLiteral("/income_detail.pdf"));
    }
    const QString text = PdfText();
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";

    EXPECT_EQ(LineWith(text, "Case Name:"), QStringLiteral("Case Name: Smith v. Smith"));
    EXPECT_EQ(LineWith(text, "Prepared By:"), QStringLiteral("Prepared By: Pat Preparer"));
    // With OfficeCheck set to "No", the Office line is left out altogether.
    EXPECT_EQ(LineWith(text, "Office:"), QString());  // turned off
    EXPECT_FALSE(LineWith(text, "Date:").isEmpty());  // an empty setting prints it
    EXPECT_TRUE(LineWith(text, "Gross Yearly Income").endsWith("Claimant Other Party"));
    EXPECT_TRUE(LineWith(text, "Earned Wages, Salaries and Tips").endsWith("$52,000 $61,235"));
    EXPECT_TRUE(LineWith(text, "Business Income").endsWith("$0 -$1,200"));
    EXPECT_TRUE(LineWith(text, "Total Income From All Sources").endsWith("$52,000 $60,035"));
    EXPECT_TRUE(LineWith(text, "Yearly IRA Tax Deduction").endsWith("$7,000 $0"));
    EXPECT_TRUE(LineWith(text, "Type of Deduction").endsWith("Standard Itemized"));
    EXPECT_EQ(LineStarting(text, "Itemized"), QStringLiteral("Itemized $25,000"));
    EXPECT_TRUE(LineWith(text, "Earned Income Credit").endsWith("Yes No"));
    EXPECT_TRUE(LineWith(text, "Child Support Paid for Prior-born").endsWith("$0 $4,800"));
    EXPECT_FALSE(LineWith(text, "Note: Child Tax and Child Care Credits are Calculated in Program").isEmpty());
    EXPECT_FALSE(LineWith(text, "Retirement Plans, Unemployment, Non-Investment Income (Subject").isEmpty());
}

TEST_F(IncomePrintoutTest, NoCaseNameNoItemizedRow)
{
    // A name of only a space prints no Case Name line. With both deduction checks off, no Itemized
    // row appears and both columns read Standard.
    FormInstance<Form1>().ClaimantName.SetText(QStringLiteral(" "));
    ASSERT_TRUE(PrintIncomeDetail());
    const QString text = PdfText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(LineWith(text, "Case Name:"), QString());
    EXPECT_EQ(LineStarting(text, "Itemized"), QString());
    EXPECT_TRUE(LineWith(text, "Type of Deduction").endsWith("Standard Standard"));
}

TEST_F(IncomePrintoutTest, PopUpPrintsOnlyAfterThePrinterDialog)
{
    ClearLog();
    // If the printer dialog is cancelled, no file is written and no message box is shown.
    AnswerNextPrinterDialog(false);
    PrintIncomePopUp();
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_TRUE(ShownOfKind(QStringLiteral("Box")).empty()) << "a cancelled dialog ends quietly";
    AnswerNextPrinterDialog(true);
    PrintIncomePopUp();
    EXPECT_TRUE(QFile::exists(pdf_));
    EXPECT_TRUE(ShownOfKind(QStringLiteral("Box")).empty());
    // On US Letter (here with no printer; with one set to A4 below).
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf_});
    // Pdfinfo is optional here. If it is missing or fails, the page-size check is skipped. 612 ×
    // 792 points is US Letter.
    if (info.waitForFinished(30000) && info.exitCode() == 0) {
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("612 x 792")));
    }
}

// The printer chosen in the dialog is set to A4, the paper it takes by default: the printout is
// on US Letter all the same.
TEST_F(IncomePrintoutTest, PopUpPrintsOnLetterOnAPrinterSetToA4)
{
    if (!fakeprinters::Available())
        GTEST_SKIP() << "no printers can be set up here";
    fakeprinters::Scope printers({{QStringLiteral("Office_A4"), QStringLiteral("A4")}});
    QPrinter& chosen = SelectedPrinter();
    // The chosen printer's layout is saved so it can be put back at the end of the test.
    const QPageLayout layout = chosen.pageLayout();
    chosen.setPrinterName(QStringLiteral("Office_A4"));
    chosen.setPageSize(QPageSize(QPageSize::A4));
    AnswerNextPrinterDialog(true);
    PrintIncomePopUp();
    // The output still goes to the test's PDF file. The printer's name shows that the chosen
    // printer was taken up.
    EXPECT_EQ(Printer().DeviceName(), QStringLiteral("PDF")) << "the test's file stands in for the printer";
    EXPECT_EQ(Printer().QtPrinter().printerName(), QStringLiteral("Office_A4"));
    // The chosen printer loses its name and layout, and is handed back to the printer object.
    // Later tests then do not inherit Office_A4 or A4 paper.
    chosen.setPrinterName(QString());
    chosen.setPageLayout(layout);
    Printer().UsePrinter(chosen);

    EXPECT_TRUE(ShownOfKind(QStringLiteral("Box")).empty());
    ASSERT_TRUE(QFile::exists(pdf_));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf_});
    if (info.waitForFinished(30000) && info.exitCode() == 0) {
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("612 x 792"))) << text.toStdString();
    }
}

TEST_F(IncomePrintoutTest, FailedPrintIsReported)
{
    ClearLog();
    // A path inside a folder that does not exist makes the print fail. The error box that follows
    // is answered by clicking Command1.
    Printer().SetOutputPdf(dir_.filePath(QStringLiteral("no/such/folder/income.pdf")));
    AnswerNextPrinterDialog(true);
    AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")));
    PrintIncomePopUp();
    const auto boxes = ShownOfKind(QStringLiteral("Box"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Printer Error"));
    // After the failure, the page count is back at 0.
    EXPECT_EQ(Printer().Page(), 0) << "the failed document is not left open";
}

TEST(IncomePrintoutLine, WidthFollowsThePrintQuality)
{
    const struct {
        int quality;
        int dots;
    } cases[] = {{300, 5}, {600, 10}, {1200, 20}, {180, 3}, {150, 3}, {-4, 3}, {390, 6}, {330, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(IncomeDetailLineWidth(c.quality), c.dots) << c.quality;
}

} // namespace
