// The child support report: what each part of the page holds for each custody arrangement,
// where its amounts end, the notes, the tiered support and the footer, drawn onto a document
// of its own; then the report as the results window previews it and saves it as a PDF file.
#include "ResultsTestSupport.h"

#include "../platform/test_pdf_tools.h"

#include "caseentry/Form1.h"
#include "platform/DocumentSurface.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "results/CSReport.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/Form17.h"
#include "shell/FormVS.h"

#include <QFile>
#include <QRegularExpression>

#include <chrono>

using namespace platform;
namespace ht = platform::testing;
namespace lay = csreport;

namespace {

// Each test sets a small case on the model, then draws the report with Draw and reads the page's
// recorded draw operations through Find, Op, Has, ExpectInOrder and After, which all search ops_
// as the latest Draw left it.
class CSReportTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        // The case name keeps its leading space, as the results window's name box holds it; the
        // title line expects it written that way.
        context_.CaseName = " Smith v. Smith";
        context_.Preparer.Name = "Pat Preparer";
        context_.Preparer.Office = "Main Street Office";
        context_.Date = "3/5/2024";
    }

    // Runs the case through the engine and draws the report onto a fresh letter page with the
    // results window's margins.
    void Draw()
    {
        // CalculateCS fills the model's results from the case set before, so Draw must follow
        // SetCase and SetNights or SetSplit.
        CalculateCS();
        doc_.StartDoc();
        // Page units are twips: 720 is half an inch. A letter page is 12,240 wide, so with a right
        // margin of 360 the right edge of the text is 11,880, as the footer test checks.
        doc_.SetMarginTop(720);
        doc_.SetMarginBottom(720);
        doc_.SetMarginLeft(700);
        doc_.SetMarginRight(360);
        DrawCSReport(doc_, TheModel(), context_);
        doc_.EndDoc();
        // The report must fit one page; if it does not, Draw stops here and ops_ keeps the
        // previous page's operations.
        ASSERT_EQ(doc_.PageCount(), 1);
        // Only page 1's operations are kept, in the order they were drawn, which is the order
        // every search below relies on.
        ops_ = doc_.Page(1)->ops;
    }

    // The first text written at or after `from` that equals `text`; ops_.size() when none.
    size_t Find(const QString& text, size_t from = 0) const
    {
        // An exact match on the whole text of one operation, so a label and its amount are found
        // as separate operations.
        for (size_t i = from; i < ops_.size(); ++i)
            if (ops_[i].text == text)
                return i;
        return ops_.size();
    }
    const DrawOp& Op(const QString& text, size_t from = 0) const
    {
        const size_t i = Find(text, from);
        // On a miss the failure is recorded and a shared default operation is returned, so the
        // caller can still read its font and rect and the test goes on to report more.
        if (i == ops_.size()) {
            ADD_FAILURE() << "not on the page: " << text.toStdString();
            static const DrawOp none;
            return none;
        }
        return ops_[i];
    }
    bool Has(const QString& text) const { return Find(text) < ops_.size(); }
    // The texts in this order, each after the one before.
    void ExpectInOrder(const QStringList& texts) const
    {
        // Each search starts one past the last match, so a repeated text such as " Gross Income"
        // matches its next occurrence rather than the one already used.
        size_t at = 0;
        for (const QString& t : texts) {
            const size_t i = Find(t, at);
            ASSERT_LT(i, ops_.size()) << "missing or out of order: " << t.toStdString();
            at = i + 1;
        }
    }
    // The text written right after `label` on the same line.
    QString After(const QString& label, size_t from = 0) const
    {
        const size_t i = Find(label, from);
        // This also covers a label that is not found: Find then returns ops_.size(), and i + 1 is
        // past the end, so an empty text comes back.
        if (i + 1 >= ops_.size())
            return {};
        return ops_[i + 1].text;
    }

    // Case name, preparer, date and extrapolation choice handed to DrawCSReport; tests change its
    // fields before a later Draw.
    CSReportContext context_;
    DocumentSurface doc_;
    std::vector<DrawOp> ops_;
};

TEST_F(CSReportTest, SoleCustodyPageFromTitleToFooter)
{
    // Yearly incomes of 24,000 and 36,000 are 2,000 and 3,000 a month, shares of 40% and 60%. With
    // a basic support of 924, the Claimant's 40% is 369.6, shown as $370, and the Other's 60% is
    // 554.4, shown as $554.
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    Draw();
    ExpectInOrder({"Child Support Report For:  ", " Smith v. Smith", "    Prepared By:  ", "Pat Preparer",
                   "    Office:  ", "Main Street Office", "    Date:  ", "3/5/2024", "Claimant ", "(custodial)",
                   "Other Parent ", "(non-custodial)", "Case Data", " Gross Income", "$24,000", " % Of Combined Adj. Gross",
                   "40.00%", " Gross Income", "$36,000", "60.00%", " Number Of Children", " = 1",
                   " Claimant's File Status: ", "HH", " Other's File Status: ", "S",
                   "Presumed Monthly Child Support Calculation", "Total Support ", " Claimant's Expenses Obligation ",
                   " Other's Expenses Credits  ", " Claimant's Presumed Obligation ", "$370", " Other's Presumed Obligation  ",
                   "$554", "Child Support Transfer ", "(Using The Post 7/1/22 Tables)",
                   "Child Support Is $554 Per Month. ", "Payable By Other Parent.", "Basic Support: ", "$924",
                   "Additional Expenses: ", "Total Support: ",
                   "Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent."});
    // Tiers are only written for more than one minor.
    EXPECT_FALSE(Has("Tiered Child Support ")) << "one minor: no tiers";
    EXPECT_FALSE(Has("You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers."));

    // Fonts: the title 12, the party words 14 bold, the custody words 13, the body 10, notes 8.
    EXPECT_EQ(Op("Child Support Report For:  ").font.size, 12.0);
    EXPECT_TRUE(Op("Claimant ").font.bold);
    EXPECT_EQ(Op("Claimant ").font.size, 14.0);
    EXPECT_EQ(Op("(custodial)").font.size, 13.0);
    EXPECT_FALSE(Op("(custodial)").font.bold);
    EXPECT_EQ(Op(" Gross Income").font.size, 10.0);
    EXPECT_EQ(Op("(Using The Post 7/1/22 Tables)").font.size, 12.0);
    EXPECT_EQ(Op("Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent.").font.size, 8.0);
    EXPECT_EQ(Op("Claimant ").font.name, "Tahoma");

    // A heading line is as tall as its largest text: the sentence under it does not overlap it.
    EXPECT_GE(Op("Child Support Is $554 Per Month. ").rect.top(), Op("Child Support Transfer ").rect.bottom() - 0.5);
    EXPECT_GE(Op(" Claimant's Expenses Obligation ").rect.top(),
              Op("Presumed Monthly Child Support Calculation").rect.bottom() - 0.5);
}

TEST_F(CSReportTest, AmountsEndAtTheirColumnsAndTheColumnsStandLevel)
{
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    // An alimony of 500 a month, which the report shows yearly: 500 x 12 = 6,000, plus on the
    // receiving side and minus on the paying side.
    TheModel().AlimonyResults.AlimonyTransferMo = 500.0f;
    Draw();
    const DrawOp& claimGross = Op("$24,000");
    const DrawOp& payerGross = Op("$36,000");
    EXPECT_NEAR(claimGross.rect.right(), lay::ClaimAmountEdge, 0.5);
    EXPECT_NEAR(payerGross.rect.right(), lay::OtherAmountEdge, 0.5);
    EXPECT_DOUBLE_EQ(claimGross.rect.top(), payerGross.rect.top());
    // Searching from the Claimant's amount finds the second " Gross Income", the Other's label,
    // which must begin at the Other's column.
    EXPECT_EQ(Op(" Gross Income", Find("$24,000")).rect.left(), lay::OtherColumnX);

    // This case's alimony: received on the Claimant's side, paid on the other, on one line.
    const DrawOp& received = Op(" Current Alimony Received");
    const DrawOp& paid = Op(" Current Alimony Paid");
    EXPECT_DOUBLE_EQ(received.rect.top(), paid.rect.top());
    EXPECT_EQ(After(" Current Alimony Received"), "+$6,000");
    EXPECT_EQ(After(" Current Alimony Paid"), "-$6,000");

    // The case data column starts beside the party columns and the calculation starts under the
    // longer party column, not under the case data.
    EXPECT_DOUBLE_EQ(Op(" Number Of Children").rect.top(), Op(" Gross Income").rect.top());
    EXPECT_EQ(Op(" Number Of Children").rect.left(), lay::ThirdColumnX);
    // The Other's share label is the second occurrence; the operation right after it is its
    // percentage, the lowest line of the longer party column.
    const size_t payerShare = Find(" % Of Combined Adj. Gross", Find(" % Of Combined Adj. Gross") + 1);
    ASSERT_LT(payerShare + 1, ops_.size());
    EXPECT_GT(Op("Presumed Monthly Child Support Calculation").rect.top(), ops_[payerShare + 1].rect.bottom());

    // The third column starts level with the first obligation row.
    EXPECT_DOUBLE_EQ(Op("Basic Support: ").rect.top(), Op(" Claimant's Expenses Obligation ").rect.top());
    // The Claimant's expenses obligation is $0 in this case and still ends at the Claimant's
    // amount edge.
    EXPECT_NEAR(Op("$0", Find(" Claimant's Expenses Obligation ")).rect.right(), lay::ClaimAmountEdge, 0.5);
}

TEST_F(CSReportTest, HeadingsByCustody)
{
    struct Case {
        const char* custody;
        const char* claimWord;  // nullptr: no party headings at all
        const char* payerWord;
    };
    const Case cases[] = {
        {"Cust", "(custodial)", "(non-custodial)"},
        {"NonCust", "(non-custodial)", "(custodial)"},
        {"Shared", "(shared custody)", "(shared custody)"},
        {"Split", "(split custody)", "(split custody)"},
        {"NoMinors", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custody);
        TheModel().Reset();
        // Only "NoMinors" gets zero minors; every other arrangement runs with one.
        SetCase(c.custody, std::string(c.custody) == "NoMinors" ? 0 : 1, 24000.0f, 36000.0f);
        SetNights(200.0f);
        Draw();
        EXPECT_EQ(Op("Case Data").rect.left(), lay::ThirdColumnX);
        if (c.claimWord == nullptr) {
            EXPECT_FALSE(Has("Claimant "));
            EXPECT_FALSE(Has("Other Parent "));
            // With no minors the third column holds nothing, though the "Case Data" heading still
            // stands at its place.
            EXPECT_FALSE(Has("Basic Support: ")) << "nothing in the third column";
            continue;
        }
        EXPECT_EQ(After("Claimant "), c.claimWord);
        EXPECT_EQ(After("Other Parent "), c.payerWord);
        EXPECT_EQ(Op("Other Parent ").rect.left(), lay::OtherColumnX);
    }
}

TEST_F(CSReportTest, SplitCustodyOwesEachFamilyTheOtherParentsShare)
{
    SetCase("Split", 2, 24000.0f, 36000.0f);
    // The youngest minor lives with the Claimant and the older with the Other, so each side has
    // one child and the tiers read 1,1 for two children and 1,0 for one.
    SetSplit({true, false});
    Draw();
    // The Other party owes the Claimant's family its share of that family's basic support, the
    // figure its presumed obligation is made of.
    EXPECT_EQ(After(" Claimant's Basic Ob. To Fam 2 "), "$370");
    EXPECT_EQ(After(" Other's Basic Ob. To Fam 1 "), "$554");
    EXPECT_EQ(After(" Other's Presumed Obligation  "), "$554");
    ExpectInOrder({" Claimant's Basic Ob. To Fam 2 ", " 1/2 Claimant's Expenses Ob. ", " 1/2 Claimant's Expenses Credit ",
                   "----------", " Claimant's Presumed Obligation "});
    EXPECT_FALSE(Has(" Claimant's Expenses Obligation "));
    // $554 owed to the Claimant's family less $370 owed to the Other's gives the $184 transfer.
    ExpectInOrder({"Child Support Is $184 Per Month. ", "Payable By Other Parent.", " Uses Dual Worksheets For Split Custody.",
                   "($554) Minus ($370)  Is The Net Transfer"});
    ExpectInOrder({"     -Claimant's Family-", " Basic Support: ", "$924", " Total Support: ", "     -Other Parent's Family-",
                   " Basic Support: ", " Total Support: "});
    EXPECT_DOUBLE_EQ(Op("Payable By Other Parent.").rect.top(), Op(" Uses Dual Worksheets For Split Custody.").rect.top());
    // The split counts of the case data and of each tier.
    EXPECT_EQ(After(" Claimant's Children"), " = 1");
    // Each tier row is its label, its amount, then the Claimant's and the Other's child counts.
    ExpectInOrder({"Claimant's Children      ", "Other's Children", "2 Children: ", " Basic Support/Mo Is $184", "1", "1",
                   "1 Child: ", " Basic Support/Mo Is $554", "1", "0"});
}

TEST_F(CSReportTest, SharedCustodyFormulaAndRaisedBasicSupport)
{
    SetCase("Shared", 1, 24000.0f, 36000.0f);
    // 100 nights of 365 is a share of .274. The transfer traces as .274 x 832 = 227.97 less .726 x
    // 587 = 426.16, so -198.2, shown as -$198 payable by the Claimant.
    SetNights(100.0f);
    Draw();
    EXPECT_EQ(After(" Claimant's Basic (Adj By 1.06) "), "$587");
    EXPECT_EQ(After(" Other's Basic Obligation  "), "$832");
    ExpectInOrder({"Child Support Is -$198 Per Month. ", "Payable By Claimant.",
                   " Shared Custody: Sum Of Days Formula (Using 1.5 Times Basic).",
                   "(.274 Of $832) Minus (.726 Of $587)  Is The Net Transfer"});
    // The shared formula raises the basic support to 1.5 x 924 = 1,386, and with no expenses the
    // total is the same.
    ExpectInOrder({"Basic Support: ", "$924", "1.5 Times Basic: ", "$1,386", "Additional Expenses: ", "$0",
                   "Total Support: ", "$1,386"});
    EXPECT_EQ(After(" Claimant's Nights"), " = 100.0");
    EXPECT_EQ(After(" Other's Nights"), " = 265.0");
}

TEST_F(CSReportTest, NotesAboveTheScheduleFollowTheResultsWindowsChoice)
{
    struct Case {
        CSReportContext::Extrapolation choice;
        const char* note;  // nullptr: the $30,000 line alone
    };
    using E = CSReportContext::Extrapolation;
    const Case cases[] = {
        {E::Dont, "Basic Support Is Limited By The Child Support Schedule Table."},
        {E::Curve, "Basic Support Is Parabolically Extrapolated Beyond The Child Support Schedule Table."},
        {E::Linear, "Support Is Linearly Extrapolated Beyond The Child Support Schedule Table."},
        {E::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        // 180,000 and 180,012 a year are 15,000 and 15,001 a month, a combined 30,001, just over
        // the 30,000 line. The model is not reset between cases, but SetCase rewrites every field
        // it sets.
        SetCase("Cust", 1, 180000.0f, 180012.0f);
        context_.Choice = c.choice;
        Draw();
        const QString over = "Combined Monthly Adjusted Gross Income Is Greater Than $30,000. ";
        ASSERT_TRUE(Has(over));
        if (c.note)
            EXPECT_EQ(ops_[Find(over) + 1].text, c.note);
        else
            EXPECT_EQ(ops_[Find(over) + 1].text, "Basic Support: ");
    }
    // Exactly $30,000 a month: no note; $1,200: the low-income note.
    SetCase("Cust", 1, 180000.0f, 180000.0f);
    // A combined 30,000 exactly is not greater, so no note is written.
    Draw();
    EXPECT_FALSE(Has("Combined Monthly Adjusted Gross Income Is Greater Than $30,000. "));
    // 7,200 a year each is 600 a month each, a combined 1,200.
    SetCase("Cust", 1, 7200.0f, 7200.0f);
    Draw();
    EXPECT_TRUE(Has("Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."));
}

TEST_F(CSReportTest, TieredSupportFromTheLargestFamilyDown)
{
    struct Case {
        const char* custody;
        int minors;
        QStringList labels;
        bool nights;  // the nights columns with their headings
    };
    const Case cases[] = {
        {"Cust", 3, {"3 Children: ", "2 Children: ", "1 Child: "}, false},
        {"Shared", 5, {"5 Children: ", "4 Children: ", "3 Children: ", "2 Children: ", "1 Child: "}, true},
        {"Cust", 6, {"6 Children: ", "5 Children: ", "4 Children: ", "3 Children: ", "2 Children: ", "1 Child: "}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        TheModel().Reset();
        // 5,000 and 7,500 a month, and 182.5 nights each, since SetNights gives the Other 365 less
        // the Claimant's nights.
        SetCase(c.custody, c.minors, 60000.0f, 90000.0f);
        SetNights(182.5f);
        Draw();
        // Labels run from the largest family down to one child, after the tier heading and its
        // expense line.
        ExpectInOrder(QStringList{"Tiered Child Support ", "Without Net Expense Obligation Of $0"} + c.labels);
        ExpectInOrder({"The Support Numbers For Fewer Minor Children Than Entered Are Based Upon The Shown Income And "
                       "Parenting Time Conditions.",
                       "You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers."});
        // Every amount starts at one place, after the widest label.
        double amountX = -1;
        for (const QString& label : c.labels) {
            const DrawOp& amount = ops_[Find(label) + 1];
            EXPECT_TRUE(amount.text.startsWith(" Basic Support/Mo Is "));
            if (amountX < 0)
                amountX = amount.rect.left();
            EXPECT_DOUBLE_EQ(amount.rect.left(), amountX);
        }
        // Only the shared case carries the nights columns.
        EXPECT_EQ(Has("Claimant's Av. Nights   "), c.nights);
        if (c.nights) {
            const DrawOp& heading = Op("Claimant's Av. Nights   ");
            EXPECT_EQ(heading.rect.left(), lay::TierHeadingX);
            EXPECT_TRUE(heading.font.bold);
            EXPECT_DOUBLE_EQ(heading.rect.top(), Op("Without Net Expense Obligation Of $0").rect.top());
            // After each label come its amount, then the Claimant's nights and the Other's nights.
            const DrawOp& claimNights = ops_[Find(c.labels[0]) + 2];
            const DrawOp& payerNights = ops_[Find(c.labels[0]) + 3];
            EXPECT_EQ(claimNights.text, "182.5");
            EXPECT_EQ(claimNights.rect.left(), lay::TierValueX);
            EXPECT_EQ(payerNights.text, "182.5");
            // The Other's nights stand 500 units right of the end of the Claimant's nights
            // heading.
            EXPECT_DOUBLE_EQ(payerNights.rect.left(), heading.rect.right() + 500);
        }
    }
}

TEST_F(CSReportTest, FooterCarriesTheCaseTheDateAndThePage)
{
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    Draw();
    const DrawOp& page = Op("Page 1 of 1");
    EXPECT_DOUBLE_EQ(page.rect.top(), lay::FooterY);
    // The page number ends at the right margin: 12,240 less 360.
    EXPECT_NEAR(page.rect.right(), 12240 - 360, 0.5);
    EXPECT_EQ(page.font.size, 8.0);
    const DrawOp& left = Op("Smith v. Smith    3/5/2024");
    EXPECT_DOUBLE_EQ(left.rect.top(), lay::FooterY);
    EXPECT_EQ(left.rect.left(), 700);

    // The date follows the date setting, as the header's does.
    context_.Preparer.PrintDate = false;
    // A case name of one space and no date setting drop the title and both date texts; the page
    // number stays.
    context_.CaseName = " ";
    Draw();
    EXPECT_FALSE(Has("    Date:  "));
    EXPECT_FALSE(Has("3/5/2024"));
    EXPECT_FALSE(Has("Child Support Report For:  "));
    EXPECT_TRUE(Has("Page 1 of 1"));
}

// The report as the results window draws it: the case name of its box, its extrapolation
// choice and the preparer settings, where only "No" turns a line off.
TEST_F(CSReportTest, PreparerLinesFollowTheSettings)
{
    // These settings are read by MakeCSReport itself, unlike Draw, which passes context_ directly.
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Preparer");
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", "Main Street Office");
    // "No" turns off the name and date lines; the office has no such setting here and stays.
    SaveSetting("Kestrum_Md", "UserPrefs", "NameCheck", "No");
    SaveSetting("Kestrum_Md", "UserPrefs", "DateCheck", "No");
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    CalculateCS();
    // An empty name box drops the title line.
    Results().ClaimantName.SetText(QString());
    doc_.StartDoc();
    MakeCSReport(doc_);
    doc_.EndDoc();
    ops_ = doc_.Page(1)->ops;
    EXPECT_FALSE(Has("    Prepared By:  "));
    EXPECT_FALSE(Has("    Date:  "));
    EXPECT_TRUE(Has("    Office:  "));
    EXPECT_EQ(After("    Office:  "), "Main Street Office");
    // The model still keeps the preparer's name even though its line is not drawn.
    EXPECT_EQ(TheModel().ReportPreparerName, "Pat Preparer");
    // No title: the empty line after it is still written, so the office line comes two lines down.
    const double line12 = Op("    Office:  ").rect.height();
    // The empty line after the missing title still takes its height, so the office line is two
    // lines below the start.
    EXPECT_NEAR(Op("    Office:  ").rect.top(), lay::StartY + 2 * line12, 0.5);
}

TEST_F(CSReportTest, SavedAsPdfTheLinesReadInOrder)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    // A fixed today gives the Date line a known value; it is cleared after saving so later tests
    // use the real clock.
    runtime::SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                            std::chrono::day{5}});
    Shown<Form1>().ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
    SetCase("Cust", 2, 24000.0f, 36000.0f);
    // The results window must be open, because the preview is reached through its menu.
    Form5& f = OpenForm5ForRun();
    CalculateCS();
    ht::ChooseMenu(f.PreviewCS);
    FormVS& vs = FormInstance<FormVS>();
    const QString pdf = settingsDir_->filePath("report.pdf");
    // The save dialog is answered in advance with the path in the temporary settings folder, so
    // the file goes away with it.
    ht::AnswerNextFileDialog(pdf);
    ht::ChooseMenu(vs.SaveAsPDF);
    ht::Click(FormInstance<Form17>().OK);
    runtime::SetTodayForTesting(std::nullopt);
    // When a render folder is given, a copy of the PDF is left there; any earlier copy is removed
    // first because QFile::copy does not overwrite an existing file.
    if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty()) {
        QFile::remove(dir + QStringLiteral("/child_support_report.pdf"));
        QFile::copy(pdf, dir + QStringLiteral("/child_support_report.pdf"));
    }

    // pdftotext gives the "fi" the font draws as one glyph as its ligature character.
    const QString text = pdftools::Text(pdf).replace(QChar(0xFB01), QStringLiteral("fi"));
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    // Lines are matched by their start, so lines whose amounts follow the words only need the
    // words to match.
    const QStringList expected = {
        "Child Support Report For: Smith v. Smith",
        "Prepared By:",
        "Office:",
        "Date: 3/5/2024",
        "Claimant (custodial) Other Parent (non-custodial) Case Data",
        "Gross Income $24,000 Gross Income $36,000 Number Of Children =2",
        "Net Income/Month",
        "% Of Combined Adj. Gross 40.00% % Of Combined Adj. Gross 60.00%",
        "Presumed Monthly Child Support Calculation Total Support",
        "Claimant's Presumed Obligation",
        "Child Support Transfer (Using The Post 7/1/22 Tables)",
        "Child Support Is",
        "Payable By Other Parent.",
        "Tiered Child Support",
        "2 Children: Basic Support/Mo Is",
        "1 Child: Basic Support/Mo Is",
        "Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent.",
        "You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers.",
        "Smith v. Smith 3/5/2024 Page 1 of 1",
    };
    qsizetype at = 0;
    for (const QString& want : expected) {
        qsizetype found = -1;
        // The first match is taken, so each expected line must come after the one before.
        for (qsizetype i = at; i < lines.size(); ++i) {
            if (lines[i].startsWith(want)) {
                found = i;
                break;
            }
        }
        ASSERT_GE(found, 0) << "missing or out of order: " << want.toStdString() << "\n" << text.toStdString();
        at = found + 1;
    }
    // The transfer sentence is checked against the model's own transfer, formatted as the report
    // formats it.
    const QString transfer = lines[lines.indexOf(QRegularExpression("^Child Support Is .*"))];
    EXPECT_EQ(transfer, "Child Support Is " + QString::fromStdString(runtime::Format(TheModel().CSResult.CSTransferMo,
                                                                                      "$###,##0")) +
                            " Per Month.");
}

} // namespace
