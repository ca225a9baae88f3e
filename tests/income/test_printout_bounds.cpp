// The direct printouts (income detail, tax credits, the two bonus calculations, parenting time)
// with a case name and preparer lines longer than the page is wide, printed to a PDF file in
// place of the printer: every word stays inside the printable width, and the case name is
// printed whole, shrunk to 6 points and broken over lines.
#include "../platform/test_pdf_tools.h"

#include "alimony/FormBonusAlm.h"
#include "caseentry/Form1.h"
#include "engineui/TaxCreditPrintout.h"
#include "income/IncomePrintout.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "results/FormBonusCS.h"
#include "WindowTest.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>

using namespace platform;

namespace {

// The case name and preparer boxes take any length.
const QString kLongName = QStringLiteral("Montgomery-Whitfield-Fitzgerald Abernathy ").repeated(6).trimmed();
const std::string kLongPreparer = QStringLiteral("Preparer ").repeated(30).toStdString();

struct PrintoutCase {
    const char* name;
    std::function<bool()> print;
};

void PrintTo(const PrintoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintoutBoundsTest : public platform::testing::WindowTest, public ::testing::WithParamInterface<PrintoutCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        qputenv("MDCALC_SETTINGS_DIR", dir_.path().toUtf8());
        platform::RegisterBundledFonts();
        TheModel().Reset();
        pdf_ = dir_.filePath(QStringLiteral("printout.pdf"));
        Printer().SetOutputPdf(pdf_);
        FormInstance<Form1>().ClaimantName.SetText(kLongName);
        SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", kLongPreparer);
        SaveSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", kLongPreparer);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        Printer().SetOutputPdf(QString());
        TheModel().Reset();
        qunsetenv("MDCALC_SETTINGS_DIR");
    }

    QTemporaryDir dir_;
    QString pdf_;
};

TEST_P(PrintoutBoundsTest, TheCaseNameAndPreparerLinesStayInsideThePrintableWidth)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    ASSERT_TRUE(GetParam().print());
    const QRectF printable = Printer().QtPrinter().pageLayout().paintRectPoints();
    const std::vector<pdftools::Word> words = pdftools::Words(pdf_, 1);
    ASSERT_FALSE(words.empty());
    QStringList text;
    for (const pdftools::Word& w : words) {
        EXPECT_LE(w.box.right(), printable.right() + 0.5) << w.text.toStdString();
        EXPECT_GE(w.box.left(), printable.left() - 0.5) << w.text.toStdString();
        text << w.text;
    }
    // The font's "fi" and "fl" glyphs come back as ligature characters.
    const QString all = text.join(QLatin1Char(' '))
                            .replace(QChar(0xFB01), QStringLiteral("fi"))
                            .replace(QChar(0xFB02), QStringLiteral("fl"));
    EXPECT_TRUE(all.contains(QStringLiteral("Case Name: ") + kLongName)) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromStdString(kLongPreparer).trimmed())) << all.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ByPrintout, PrintoutBoundsTest,
    ::testing::Values(PrintoutCase{"IncomeDetail", [] { return PrintIncomeDetail(); }},
                      PrintoutCase{"TaxCredits",
                                   [] { return PrintTaxCreditPage(kLongName.toStdString(), true); }},
                      PrintoutCase{"ChildSupportBonus",
                                   [] {
                                       platform::testing::AnswerNextPrinterDialog(true);
                                       FormInstance<FormBonusCS>().PrintTest_Click();
                                       return true;
                                   }},
                      PrintoutCase{"AlimonyBonus", [] { return FormBonusAlm::PrintBonusAlm(); }},
                      PrintoutCase{"ParentingTime",
                                   [] {
                                       FormInstance<Form16>().PrintTime();
                                       return true;
                                   }}),
    [](const ::testing::TestParamInfo<PrintoutCase>& p) { return std::string(p.param.name); });

}  // namespace
