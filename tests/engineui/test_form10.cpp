// The tax-credit window: the listing of one party, the rebuilt window, and the printed page of
// both parties with its case-name and preparer lines.
#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "engineui/Form10.h"
#include "engineui/TaxCreditPrintout.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Printer.h"
#include "runtime/Runtime.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"

#include "../platform/test_pdf_tools.h"
#include "WindowTest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace runtime;
namespace ht = platform::testing;

namespace {

// Fixture for the tax-credit window tests. Each test starts with its own settings folder, a fake
// 800 by 600 screen, today pinned to one date and the model holding the figures from FillFigures.
// TearDown undoes each of these, so no later test sees the pinned date, an open printer document
// or this test's settings folder.
class Form10Test : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Preferences saved by Put land in this temporary folder through MDCALC_SETTINGS_DIR; the
        // earlier value is kept so TearDown can restore it.
        settingsDir_ = std::make_unique<QTemporaryDir>();
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        RegisterBundledFonts();
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
        // With today pinned to 5 March 2024, the printed date line reads "Date: 3/5/2024", which
        // the page tests search for.
        SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                       std::chrono::day{5}});
        // Reset comes before FillFigures so no field set by an earlier test survives into this
        // one.
        TheModel().Reset();
        FillFigures();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        // KillDoc drops any document a failed or cancelled print left open, and the PDF path is
        // cleared, so the next test starts with neither.
        Printer().KillDoc();
        Printer().SetOutputPdf(QString());
        // nullopt ends the pinned date.
        SetTodayForTesting(std::nullopt);
        TheModel().Reset();
        screen_.reset();
        qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    // The Claimant: credits against a tax below their sum, a business with a loss carryover.
    // The Other party: credits below the tax, no business income (its business figures must
    // not show).
    static void FillFigures()
    {
        // Claimant: the nonrefundable credits sum to 2,000 + 600 + 500 = 3,100, above the federal
        // tax of 1,800, so the subtotal shows $1,800. The total is 1,800 + 1,400 + 3,995.4 =
        // 7,195.4, listed as $7,195.
        CaseModel& m = TheModel();
        m.ClaimTax.ChildTaxCreditYr = 2000;
        m.ClaimTax.CareCreditYr = 600;
        m.ClaimIncome.OtherCreditsAmt = 500;
        m.ClaimTax.FedTaxYr = 1800;
        m.ClaimTax.AddlChildCreditYr = 1400;
        m.ClaimTax.EICYr = 3995.4f;
        m.ClaimTax.FedCreditsYr = 7195.4f;
        m.ClaimIncome.SelfAmt = 25000;
        m.ClaimIncome.BusinessDeduction = 4321;
        m.ClaimIncome.BusinessLossCarryover = -2500;

        // Other party: 4,000 + 0 + 250 = 4,250 stays below the tax of 12,345, so both the subtotal
        // and the total show $4,250.
        m.PayerTax.ChildTaxCreditYr = 4000;
        m.PayerTax.CareCreditYr = 0;
        m.PayerIncome.OtherCreditsAmt = 250;
        m.PayerTax.FedTaxYr = 12345;
        m.PayerTax.AddlChildCreditYr = 0;
        m.PayerTax.EICYr = 0;
        m.PayerTax.FedCreditsYr = 4250;
        // SelfAmt 0 means no business income, so the deduction of 999 and the carryover of -50
        // below must stay off the listing and the page.
        m.PayerIncome.SelfAmt = 0;
        m.PayerIncome.BusinessDeduction = 999;
        m.PayerIncome.BusinessLossCarryover = -50;
    }

    // A fatal assertion inside this helper returns only from the helper, so a failed save is
    // reported but the test goes on.
    static void Put(const char* key, const std::string& value)
    {
        ASSERT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", key, value));
    }

    // The case window on screen, where the user makes the choices the tax credits depend on.
    Form1& CaseWindow()
    {
        // FormInstance gives the one case window; it is shown before being returned, as the user
        // would see it.
        Form1& f = FormInstance<Form1>();
        f.Show();
        return f;
    }

    QString PdfPath() const { return settingsDir_->filePath(QStringLiteral("credits.pdf")); }

    // Prints through the menu with the printer dialog answered OK; the page's text, each line
    // with its runs of blanks made one and the "fi" ligature spelt out.
    QStringList PrintAndRead(Form10& f)
    {
        // The dialog answer is queued before the menu choice because the printer dialog opens
        // during that choice.
        Printer().SetOutputPdf(PdfPath());
        ht::AnswerNextPrinterDialog(true);
        ht::ChooseMenu(f.PrintCredits);
        QStringList lines;
        // simplified() trims each line and makes each run of blanks one space, so comparisons
        // ignore the page's column spacing; U+FB01 is the single "fi" ligature character the text
        // extraction can give.
        for (const QString& l : pdftools::Text(PdfPath()).split(QLatin1Char('\n')))
            lines << l.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
        return lines;
    }

    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    std::optional<FakeScreenScope> screen_;
};

// Claimant listing with the mother option chosen: Parent 1, sixteen lines. The two business lines
// come last because SelfAmt is 25,000, and the carryover prints with its minus sign before the
// dollar sign.
const std::vector<std::string> kClaimantListing = {
    "Claimant - Parent 1's Tax Credits",
    "",
    " Child Tax Credit = $2,000",
    " Child Care Credit = $600",
    " Other Entered Credits = $500",
    "",
    " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $1,800",
    "",
    " Additional Child Tax Credit = $1,400",
    " Earned Income Tax Credit = $3,995",
    "",
    " Total - All Tax Credits = $7,195",
    "",
    "",
    " Claimant's Business Deduction = $4,321",
    " Claimant's Business Loss Carryover = -$2,500",
};

// The subtotal is the smaller of the three credits' sum and the federal tax: 3,100 against a tax
// of 1,800 gives 1,800, and a tax of 0 gives 0. With no credits the result is 0 even under a tax
// of 900.
TEST(NonrefundableCreditSubtotal, LimitedToTheFederalTax)
{
    struct Case {
        float childCredit, careCredit, otherCredits, fedTax, expected;
    };
    const Case cases[] = {
        {2000, 600, 500, 1800, 1800},  // above the tax: the tax
        {2000, 600, 500, 5000, 3100},  // below: the sum
        {2000, 600, 500, 3100, 3100},  // equal: the sum
        {2000, 600, 500, 0, 0},        // no tax, no nonrefundable credit
        {0, 0, 0, 900, 0},
    };
    for (const Case& c : cases) {
        PartyTaxResult tax;
        tax.ChildTaxCreditYr = c.childCredit;
        tax.CareCreditYr = c.careCredit;
        tax.FedTaxYr = c.fedTax;
        EXPECT_EQ(NonrefundableCreditSubtotal(tax, c.otherCredits), c.expected) << "tax " << c.fedTax;
    }
}

// Choosing the mother option makes the Claimant Parent 1, as the expected title says.
TEST_F(Form10Test, ListsTheClaimantInSixteenLines)
{
    ht::ChooseOption(CaseWindow().OptionMother);
    Form10& f = ShowTaxCredits(IncomeParty::Claim);

    EXPECT_EQ(f.Caption(), QStringLiteral("TAX CREDITS"));
    EXPECT_EQ(f.PrintCred.Caption(), QStringLiteral("Print"));
    EXPECT_EQ(f.PrintCredits.Caption(), QStringLiteral("Print Tax Credits"));
    EXPECT_EQ(f.ListedLines(), kClaimantListing);

    // Sixteen lines of ink: the last line's row is drawn on, the row below it is blank.
    const QImage image = f.Picture1.Image();
    const float lineTwips = f.Picture1.TextHeight(QStringLiteral("N"));
    auto rowHasInk = [&](int line) {
        const int top = static_cast<int>(line * lineTwips / 15.0f);
        const int bottom = static_cast<int>((line + 1) * lineTwips / 15.0f);
        const QRgb white = qRgb(255, 255, 255);
        for (int y = top; y < bottom && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != white)
                    return true;
        return false;
    };
    EXPECT_TRUE(rowHasInk(0));
    EXPECT_FALSE(rowHasInk(1));
    EXPECT_TRUE(rowHasInk(15));
    EXPECT_FALSE(rowHasInk(16));
}

// The mother option makes the Claimant Parent 1 and the Other party Parent 2; the father option
// swaps both.
TEST_F(Form10Test, TitlesFollowWhichPartyIsParentOne)
{
    struct Case {
        bool mother;
        IncomeParty party;
        std::string title;
    };
    const Case cases[] = {
        {true, IncomeParty::Claim, "Claimant - Parent 1's Tax Credits"},
        {false, IncomeParty::Claim, "Claimant - Parent 2's Tax Credits"},
        {true, IncomeParty::Payer, "Other Parent - Parent 2's Tax Credits"},
        {false, IncomeParty::Payer, "Other Parent - Parent 1's Tax Credits"},
    };
    for (const Case& c : cases) {
        ht::ChooseOption(c.mother ? CaseWindow().OptionMother : CaseWindow().OptionFather);
        Form10& f = ShowTaxCredits(c.party);
        ASSERT_FALSE(f.ListedLines().empty());
        EXPECT_EQ(f.ListedLines().front(), c.title);
    }
}

// The first 14 lines are the credit block. With SelfAmt 0 nothing follows, even though a deduction
// is set. A loss of -800 still brings the deduction line but, with a zero carryover, no carryover
// line. Amounts round: 150.5 gives $151 and -0.75 gives -$1.
TEST_F(Form10Test, BusinessLinesOnlyForAPartyWithBusinessIncome)
{
    struct Case {
        float self, deduction, carryover;
        std::vector<std::string> tail;  // the lines after the two empty ones
    };
    const Case cases[] = {
        {0, 4321, -2500, {}},
        {-800, 0, 0, {" Other Party's Business Deduction = $0"}},
        {1200, 150.5f, -0.75f,
         {" Other Party's Business Deduction = $151", " Other Party's Business Loss Carryover = -$1"}},
        {1200, 300, -2500,
         {" Other Party's Business Deduction = $300", " Other Party's Business Loss Carryover = -$2,500"}},
    };
    for (const Case& c : cases) {
        TheModel().PayerIncome.SelfAmt = c.self;
        TheModel().PayerIncome.BusinessDeduction = c.deduction;
        TheModel().PayerIncome.BusinessLossCarryover = c.carryover;
        const std::vector<std::string> lines = TaxCreditListing(IncomeParty::Payer, true);
        ASSERT_EQ(lines.size(), 14 + c.tail.size()) << "business income " << c.self;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.end()), c.tail);
    }
}

// With false as the second argument the Other party's listing stops after its 14 credit lines,
// ending with two empty ones.
TEST_F(Form10Test, OtherPartyListingUsesItsOwnFigures)
{
    const std::vector<std::string> expected = {
        "Other Parent - Parent 1's Tax Credits",
        "",
        " Child Tax Credit = $4,000",
        " Child Care Credit = $0",
        " Other Entered Credits = $250",
        "",
        " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $4,250",
        "",
        " Additional Child Tax Credit = $0",
        " Earned Income Tax Credit = $0",
        "",
        " Total - All Tax Credits = $4,250",
        "",
        "",
    };
    EXPECT_EQ(TaxCreditListing(IncomeParty::Payer, false), expected);
}

// The tag marks the first window. After the second press exactly one Form10 is loaded and its tag
// is empty, so the window was built anew, and it is still not shown modally.
TEST_F(Form10Test, EachPressRebuildsOneModelessWindow)
{
    ht::ChooseOption(CaseWindow().OptionMother);
    Form10& first = ShowTaxCredits(IncomeParty::Claim);
    first.Picture1.SetTag(QStringLiteral("first"));
    EXPECT_TRUE(first.Visible());
    EXPECT_FALSE(first.IsModalShown());

    Form10& second = ShowTaxCredits(IncomeParty::Payer);
    int open = 0;
    for (Form* f : LoadedForms())
        open += f->Name() == QStringLiteral("Form10") ? 1 : 0;
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(second.Picture1.Tag().isEmpty()) << "the window was reused, not built afresh";
    EXPECT_EQ(second.ListedLines().front(), "Other Parent - Parent 2's Tax Credits");
    EXPECT_TRUE(second.Visible());
    EXPECT_FALSE(second.IsModalShown());
    EXPECT_TRUE(ht::ShownOfKind(QStringLiteral("Modal")).empty());

    // It stays open when the case window is hidden, and later figures do not redraw it.
    CaseWindow().Hide();
    TheModel().PayerTax.ChildTaxCreditYr = 1;
    EXPECT_TRUE(second.Visible());
    EXPECT_EQ(second.ListedLines()[2], " Child Tax Credit = $4,000");
}

TEST_F(Form10Test, PageHoldsBothPartiesCaseNameAndPreparerLines)
{
    // The page tests read the PDF through poppler's tools and skip when they are missing.
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    ht::ChooseOption(CaseWindow().OptionMother);
    CaseWindow().ClaimantName.SetText(QStringLiteral("Smith v. Jones"));
    Put("PreparerName", "Pat Preparer");
    Put("PreparerOffice", "Elm Street Office");
    Form10& f = ShowTaxCredits(IncomeParty::Claim);

    const QStringList text = PrintAndRead(f);
    EXPECT_EQ(ht::ShownOfKind(QStringLiteral("Printer")).size(), 1u);
    EXPECT_TRUE(ht::ShownOfKind(QStringLiteral("Box")).empty());
    EXPECT_EQ(TheModel().ReportPreparerName, "Pat Preparer");
    EXPECT_EQ(TheModel().ReportPreparerOffice, "Elm Street Office");

    // In page order: heading lines, the section title, the Claimant's block, the Other party's.
    const QStringList expected = {
        "Case Name: Smith v. Jones",
        "Prepared By: Pat Preparer",
        "Office: Elm Street Office",
        "Date: 3/5/2024",
        "Federal Tax Credits",
        "Claimant - Parent 1's Tax Credits",
        "Child Tax Credit = $2,000",
        "SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $1,800",
        "Total - All Tax Credits = $7,195",
        "Other Parent - Parent 2's Tax Credits",
        "Child Tax Credit = $4,000",
        "SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $4,250",
        "Total - All Tax Credits = $4,250",
    };
    // Each expected line is searched from the line after the previous match, so the order on the
    // page is checked as well. A miss leaves `at` unchanged, so the lines after it are still
    // checked.
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = text.indexOf(line, at);
        EXPECT_GE(found, at) << line.toStdString() << "\n" << text.join('\n').toStdString();
        if (found >= 0)
            at = found + 1;
    }
    // The window listing has the Claimant's two business lines, but the page has none for either
    // party.
    EXPECT_FALSE(text.join('\n').contains(QStringLiteral("Business"))) << "no business lines on the page";
}

TEST_F(Form10Test, PreparerLinesFollowTheirCheckSettings)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    struct Case {
        std::string nameCheck, officeCheck, dateCheck;
        bool name, office, date;
    };
    // Only the exact text "No" hides a line: empty, "Yes" and "no" all print it, as in the second
    // case, where the lowercase "no" date check still prints the date.
    const Case cases[] = {
        {"", "", "", true, true, true},
        {"No", "Yes", "no", false, true, true},
        {"Yes", "No", "No", true, false, false},
    };
    Put("PreparerName", "Pat Preparer");
    // An empty office still prints its label, so the test looks for "Office:" alone.
    Put("PreparerOffice", "");  // an empty office prints its label alone
    for (const Case& c : cases) {
        Put("NameCheck", c.nameCheck);
        Put("OfficeCheck", c.officeCheck);
        Put("DateCheck", c.dateCheck);
        Form10& f = ShowTaxCredits(IncomeParty::Payer);
        const QStringList text = PrintAndRead(f);
        const std::string which = c.nameCheck + "/" + c.officeCheck + "/" + c.dateCheck;
        EXPECT_EQ(text.contains(QStringLiteral("Prepared By: Pat Preparer")), c.name) << which;
        EXPECT_EQ(text.contains(QStringLiteral("Office:")), c.office) << which;
        EXPECT_EQ(text.contains(QStringLiteral("Date: 3/5/2024")), c.date) << which;
        // The PDF is removed so the next case reads only its own output.
        QFile::remove(PdfPath());
    }
}

TEST_F(Form10Test, NoCaseNameLineForAnEmptyOrBlankName)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    // An empty name and a single blank both leave out the Case Name line, while the credits
    // section still prints.
    for (const QString& name : {QString(), QStringLiteral(" ")}) {
        CaseWindow().ClaimantName.SetText(name);
        Form10& f = ShowTaxCredits(IncomeParty::Claim);
        const QStringList text = PrintAndRead(f);
        EXPECT_FALSE(text.join('\n').contains(QStringLiteral("Case Name:")));
        EXPECT_TRUE(text.contains(QStringLiteral("Federal Tax Credits")));
        QFile::remove(PdfPath());
    }
}

// Where the first word `word` sits on the printed page: left and top, in points.
struct WordAt {
    // found stays false, with zero coordinates, when the word is not on the page.
    bool found = false;
    double x = 0, y = 0;
};
// pdftotext -bbox writes each word with its box. The regex captures xMin, yMin and the text, and
// the first word equal to `word` wins; yMin grows down the page.
WordAt FindWord(const QString& pdf, const QString& word)
{
    const QString xml = pdftools::Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(3) == word)
            return {true, m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return {};
}

TEST_F(Form10Test, HeadingAt15MillimetresAndCreditsAt40)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    // Points per millimetre, about 2.835, so 15 mm is about 42.5 points.
    constexpr double mm = 72.0 / 25.4;
    CaseWindow().ClaimantName.SetText(QStringLiteral("Smith"));
    PrintAndRead(ShowTaxCredits(IncomeParty::Claim));
    const WordAt caseName = FindWord(PdfPath(), QStringLiteral("Case"));
    const WordAt prepared = FindWord(PdfPath(), QStringLiteral("Prepared"));
    const WordAt section = FindWord(PdfPath(), QStringLiteral("Federal"));
    ASSERT_TRUE(caseName.found && prepared.found && section.found);
    // The case name starts about 15 mm to the right of the section title, and the preparer line
    // sits more than 10 points below it.
    EXPECT_NEAR(caseName.x - section.x, 15 * mm, 1.5);
    EXPECT_GT(prepared.y, caseName.y + 10);
    QFile::remove(PdfPath());

    CaseWindow().ClaimantName.SetText(QString());
    PrintAndRead(ShowTaxCredits(IncomeParty::Claim));
    const WordAt preparedAlone = FindWord(PdfPath(), QStringLiteral("Prepared"));
    const WordAt sectionAlone = FindWord(PdfPath(), QStringLiteral("Federal"));
    ASSERT_TRUE(preparedAlone.found && sectionAlone.found);
    // With no case name the preparer line takes the case name's place, within 2 points, while the
    // section title keeps its height, within half a point.
    EXPECT_NEAR(preparedAlone.y, caseName.y, 2.0) << "the preparer lines move up to 15 mm";
    EXPECT_NEAR(sectionAlone.y, section.y, 0.5) << "the credits start at 40 mm in every case";
}

// A cancelled dialog writes no PDF, shows no message box and leaves the window open.
TEST_F(Form10Test, CancelledPrinterDialogPrintsAndSaysNothing)
{
    Form10& f = ShowTaxCredits(IncomeParty::Claim);
    Printer().SetOutputPdf(PdfPath());
    ht::AnswerNextPrinterDialog(false);
    ht::ChooseMenu(f.PrintCredits);
    EXPECT_FALSE(QFile::exists(PdfPath()));
    EXPECT_TRUE(ht::ShownOfKind(QStringLiteral("Box")).empty());
    EXPECT_TRUE(f.Visible());
}

TEST_F(Form10Test, FailedPrintIsReported)
{
    Form10& f = ShowTaxCredits(IncomeParty::Claim);
    // A folder that does not exist makes the print fail. The box is answered in advance because it
    // opens during the menu choice, and a page count of 0 afterwards shows the document was
    // closed.
    Printer().SetOutputPdf(settingsDir_->filePath(QStringLiteral("no/such/folder/credits.pdf")));
    ht::AnswerNextPrinterDialog(true);
    ht::AnswerNextModal(QStringLiteral("Box"), ht::ClickButtonAnswer(QStringLiteral("Command1")));
    ht::ChooseMenu(f.PrintCredits);
    const auto boxes = ht::ShownOfKind(QStringLiteral("Box"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Printer Error"));
    EXPECT_EQ(Printer().Page(), 0) << "the failed document is not left open";
}

} // namespace
