// Worksheet A as the user prints it from the worksheet and saves it as a PDF file: the caption,
// the line labels with their figures, the closing block and the page numbers, for sole custody
// and for split custody (two worksheets numbered as one run).
#include "CourtFormTest.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Adds a Caption helper to CourtFormTest for filling a sheet copy's court and party boxes;
// SplitCustodyPdfTest derives from this fixture to reuse it for both families.
class WorksheetAPdfTest : public CourtFormTest {
protected:
    // The court caption and closing boxes of a sheet copy (0 the first family, 1 the second).
    static void Caption(int copy, const QString& caseNumber, const QString& plaintiff, const QString& defendant)
    {
        // CaseName holds two boxes per sheet copy, plaintiff at 2 * copy and defendant at 2 * copy
        // + 1, so copy 1 writes indexes 2 and 3 while the other arrays are indexed by the copy
        // directly.
        Form9& f9 = Page();
        // County and court address are the same for every copy, so in the split test only the case
        // number and the order of the parties tell the two captions apart.
        Type(f9.County[copy], QStringLiteral("Montgomery County"));
        Type(f9.CourtAddress[copy], QStringLiteral("50 Maryland Avenue, Rockville"));
        Type(f9.CaseNumber[copy], caseNumber);
        Type(f9.CaseName[2 * copy], plaintiff);
        Type(f9.CaseName[2 * copy + 1], defendant);
    }
};

TEST_F(WorksheetAPdfTest, SoleCustodyPrintsTheCaptionTheLinesWithTheirFiguresAndTheClosingBlock)
{
    // Every check reads text extracted from the saved PDF, so without those tools the test is
    // skipped rather than failed.
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    // The second argument is the same flag SplitCase passes as claimantIsParent1.
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    Caption(0, QStringLiteral("C-15-FM-24-001234"), QStringLiteral("Alex Smith"), QStringLiteral("Jordan Smith"));
    Type(f9.CaseAdd[0], QStringLiteral("12 Elm Street"));
    // Children go into slots 1 and 4, not the first slots; the expected page 1 shows both names
    // with their dates on one row.
    Type(f9.Child[1], QStringLiteral("Robin Smith"));
    Type(f9.Birth[1], QStringLiteral("04/02/2015"));
    Type(f9.Child[4], QStringLiteral("Casey Smith"));
    Type(f9.Birth[4], QStringLiteral("09/30/2018"));
    // This text is expected on page 2 under the comments heading, with the preparer and date lines
    // after it.
    Type(f9.Comments[0], QStringLiteral("The parties agree to share the summer camp costs."));
    Type(f9.Preparedby[0], QStringLiteral("Pat Preparer"));
    Type(f9.Preparedby[1], QStringLiteral("Main Street Office"));
    Type(f9.Dated[0], QStringLiteral("03/05/2024"));
    // Incomes and two expenses typed in; the worksheet is not calculated before printing.
    TypeValue("m1", 0, QStringLiteral("4000"));
    TypeValue("f1", 0, QStringLiteral("8000"));
    TypeValue("m8", 0, QStringLiteral("300"));
    TypeValue("f9", 0, QStringLiteral("150"));

    // PrintWorksheet returns the preview window, which replaces the worksheet on screen;
    // PreviewCaller names the form to bring back when the preview closes.
    FormVS& preview = PrintWorksheet();
    EXPECT_TRUE(preview.Visible());
    EXPECT_FALSE(f9.Visible()) << "the preview stands in for the worksheet";
    EXPECT_EQ(TheModel().PreviewCaller, "Form9");
    const QString pdf = SavePdf(preview, QStringLiteral("worksheet_a_sole.pdf"));
    // The PDF is saved before Exit because it is taken from the open preview; leaving first would
    // leave nothing to save.
    ChooseMenu(preview.Exit);
    EXPECT_TRUE(f9.Visible()) << "leaving the preview brings the worksheet back";
    // Two pages, each footer numbered "Page n of 2".
    ExpectNumberedPages(pdf, 2);
    for (const QString& line : PageLines(pdf, 1)) {
        EXPECT_FALSE(line.contains(QStringLiteral("Split Custody"))) << "one family: no subtitle";
        EXPECT_FALSE(line.contains(QStringLiteral("Extrapolated"))) << "line 2 Combined is $12,000";
    }

    // Line 4 is the schedule's $1,671 for one child at $12,000; line 5 adds the child care and
    // health insurance; each parent's share is a third and two thirds; the non-custodial
    // Parent 2 alone has a line 9.
    ExpectLinesInOrder(PageLines(pdf, 1),
                       {
                           "This form contains Restricted Information.",
                           "CIRCUIT COURT FOR Montgomery County , MARYLAND",
                           "City/County",
                           "Located at 50 Maryland Avenue, Rockville Case No. C-15-FM-24-001234",
                           "Court Address",
                           "Alex Smith Jordan Smith",
                           "Plaintiff Defendant",
                           "12 Elm Street VS.",
                           "Address Address",
                           "City, State, Zip City, State, Zip",
                           "Telephone Telephone",
                           "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY",
                           "Md. Rule 9-206(c)",
                           "MDEC counties only: You must file a Notice Regarding Restricted Information Pursuant to Rule",
                           "20-201.1 (form MDJ-008) with this submission.",
                           "Robin Smith 04/02/2015 Casey Smith 09/30/2018",
                           "Name of Child Date of Birth Name of Child Date of Birth",
                           "Parent 1 Parent 2 Combined",
                           "1. MONTHLY ACTUAL INCOME (Before taxes)",
                           "(Code, Family Law Article \u00A712-201(b)) $4,000 $8,000",
                           "a. Minus pre-existing child support payment actually paid",
                           "b. Minus alimony actually paid",
                           "c. Plus/minus alimony awarded in this case",
                           "2. MONTHLY ADJUSTED ACTUAL INCOME $4,000 $8,000 $12,000",
                           "3. PERCENTAGE SHARE OF INCOME",
                           "(Divide each parent's income on line 2 by the",
                           "combined income on line 2.) 33.33% 66.67%",
                           "4. BASIC CHILD SUPPORT OBLIGATION (Apply",
                           "line 2 Combined Income to Child Support Schedule.) $1,671",
                           "a. Work-Related Child Care Expenses",
                           "(Code, Family Law Article \u00A712-204(g)) $300 $300",
                           "b. Health Insurance Expenses",
                           "(Code, Family Law Article \u00A712-204(h)(1)) $150 $150",
                           "c. Extraordinary Medical Expenses",
                           "(Code, Family Law Article \u00A712-204(h)(2)) $0",
                           "d. Cash Medical Support (Code, Family Law Article \u00A712-102(c)",
                           "- applies only to a child support order under Title IV,",
                           "Part D of the Social Security Act.) $0",
                           "e. Additional Expenses (Code, Family Law Article \u00A712-204(i)) $0",
                           "5. TOTAL CHILD SUPPORT OBLIGATION",
                           "(Add lines 4, 4a, 4b, 4c, 4d and 4e) $2,121",
                           "6. EACH PARENT'S CHILD SUPPORT OBLIGATION",
                           "(Multiply line 5 by line 3 for each parent.) $707 $1,414",
                           "7. TOTAL DIRECT PAY BY EACH PARENT",
                           "(Add the expenses shown on lines",
                           "4a, 4b, 4c, 4d and 4e paid by each parent.) $300 $150",
                           "8. RECOMMENDED CHILD SUPPORT AMOUNT",
                           "(Subtract line 7 from line 6 for each parent.) $407 $1,264",
                           "CC-DR-034 (Rev. 12/2020) Page 1 of 2 CHSGW",
                       },
                       "page 1");
    ExpectLinesInOrder(PageLines(pdf, 2),
                       {
                           "Case No. C-15-FM-24-001234",
                           "Parent 1 Parent 2 Combined",
                           "9. RECOMMENDED CHILD SUPPORT ORDER",
                           "(Bring down amount from line 8 for the",
                           "non-custodial parent only. If this is",
                           "a negative number, see Comment (2) below.) $1,264",
                           "Comments or special adjustments, such as (1) any adjustment for certain third party "
                           "benefits paid to or",
                           "for the child of an obligor who is disabled, retired, or receiving benefits as a result "
                           "of a compensable",
                           "claim (see Code, Family Law Article, 12-204(j)) or (2) that there is a negative dollar "
                           "amount on line 9,",
                           "which indicates a recommended child support order directing the custodial parent to "
                           "reimburse the",
                           "non-custodial parent this amount for \"direct pay\" expenses):",
                           "The parties agree to share the summer camp costs.",
                           "Prepared By: Pat Preparer Date: 03/05/2024",
                           "Main Street Office",
                           "CC-DR-034 (Rev. 12/2020) Page 2 of 2 CHSGW",
                       },
                       "page 2");
}

}  // namespace

namespace {

// Split custody: one Worksheet A for each parent's family in one document, the Claimant's
// family first. Both families' lines read 1 to 1c from their own boxes; here Parent 1 earns a
// third of the combined income in both. The first family's line 9 is the Other party's, the
// second's the Claimant's.
struct SplitCase {
    // Passed to Case as its second argument; it decides which parent's family is printed first.
    bool claimantIsParent1;
    const char* firstSubtitle;
    const char* secondSubtitle;
    const char* firstLine9;
    const char* secondLine9;
};

// Gives gtest a readable name for the parameter in failure messages instead of a dump of the
// struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << (c.claimantIsParent1 ? "Claimant is Parent 1" : "Claimant is Parent 2");
}

// Inherits Caption so each family's sheet copy can be given its own caption.
class SplitCustodyPdfTest : public WorksheetAPdfTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCustodyPdfTest, TwoWorksheetsEachWithItsFamilysFiguresNumberedAsOneRun)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    const SplitCase& c = GetParam();
    Case(CaseCustody::Split, c.claimantIsParent1);
    OpenWorksheet();
    // The second copy swaps the parties and has its own case number, so page 4 is expected to read
    // "Jordan Smith Alex Smith".
    Caption(0, QStringLiteral("FAMILY-ONE-1"), QStringLiteral("Alex Smith"), QStringLiteral("Jordan Smith"));
    Caption(1, QStringLiteral("FAMILY-TWO-2"), QStringLiteral("Jordan Smith"), QStringLiteral("Alex Smith"));
    // The second argument of TypeValue picks the family's sheet copy; family 1 combines to $12,000
    // and family 2 to $9,000, Parent 1 a third in each.
    TypeValue("m1", 0, QStringLiteral("4000"));
    TypeValue("f1", 0, QStringLiteral("8000"));
    TypeValue("m1", 1, QStringLiteral("3000"));
    TypeValue("f1", 1, QStringLiteral("6000"));
    // The first family's comments run onto a continuation page before the second worksheet.
    Type(Page().Comments[0], Typed(NumberedComments(80)));

    // Five pages: the first family's two, one continuation page for its 80 comment lines, then the
    // second family's two.
    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("worksheet_a_split.pdf"));
    // ASSERT rather than EXPECT, because the checks below read pages 1 to 5 by number.
    ASSERT_EQ(PageCount(pdf), 5);
    ExpectNumberedPages(pdf, 5);

    ExpectLinesInOrder(PageLines(pdf, 1),
                       {"Located at 50 Maryland Avenue, Rockville Case No. FAMILY-ONE-1", "Alex Smith Jordan Smith",
                        "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY", "Md. Rule 9-206(c)",
                        c.firstSubtitle,
                        "MDEC counties only: You must file a Notice Regarding Restricted Information Pursuant to Rule",
                        "(Code, Family Law Article \u00A712-201(b)) $4,000 $8,000",
                        "line 2 Combined Income to Child Support Schedule.) $1,671",
                        "(Multiply line 5 by line 3 for each parent.) $557 $1,114", "CC-DR-034 (Rev. 12/2020) Page 1 of 5 CHSGW"},
                       "first family, page 1");
    ExpectLinesInOrder(PageLines(pdf, 2),
                       {"Case No. FAMILY-ONE-1", c.firstLine9,
                        "non-custodial parent this amount for \"direct pay\" expenses):", "Comment line 001",
                        "CC-DR-034 (Rev. 12/2020) Page 2 of 5 CHSGW"},
                       "first family, page 2");
    // The continuation page ends with the 80th comment line, so no comment spills into the second
    // worksheet.
    ExpectLinesInOrder(PageLines(pdf, 3),
                       {"Comments or Special Adjustments (Continued)", "Comment line 080",
                        "CC-DR-034 (Rev. 12/2020) Page 3 of 5 CHSGW"},
                       "first family's continuation page");
    // Reading comment lines across all five pages and comparing to the typed list proves none was
    // dropped or repeated at the page break.
    EXPECT_EQ(CommentLinesOn(pdf, 1, 5), NumberedComments(80))
        << "every comment line once, in order";

    ExpectLinesInOrder(PageLines(pdf, 4),
                       {"This form contains Restricted Information.",
                        "Located at 50 Maryland Avenue, Rockville Case No. FAMILY-TWO-2", "Jordan Smith Alex Smith",
                        "WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY", c.secondSubtitle,
                        "MDEC counties only: You must file a Notice Regarding Restricted Information Pursuant to",
                        "Rule 20-201.1 (form MDJ-008) with this submission.",
                        "(Code, FL \u00A712-201 (b)) $3,000 $6,000",
                        "line 2 Combined Income to Child Support Schedule.) $1,278",
                        "e. Additional Expenses (Code, Family Law Article \u00A712-204(i)) $0",
                        "(Multiply line 5 by line 3 for each parent) $426 $852", "CC-DR-034 (Rev. 12/2020) Page 4 of 5 CHSGW"},
                       "second family, page 1");
    // Kept in a variable because it is checked twice, once for its lines in order and once for the
    // absent case number.
    const QStringList last = PageLines(pdf, 5);
    ExpectLinesInOrder(last,
                       {"Parent 1 Parent 2 Combined", c.secondLine9,
                        "non-custodial parent this amount for \"direct pay\" expenses:",
                        "CC-DR-034 (Rev. 12/2020) Page 5 of 5 CHSGW"},
                       "second family, page 2");
    // Unlike the first family's page 2, the second family's last page is expected to carry no case
    // number line.
    EXPECT_FALSE(last.join(QLatin1Char('\n')).contains(QStringLiteral("Case No."))) << "the case number is in its caption";
}

INSTANTIATE_TEST_SUITE_P(
    ByParent, SplitCustodyPdfTest,
    ::testing::Values(SplitCase{true, "(Parent 1's Family - Split Custody)", "(Parent 2's Family - Split Custody)",
                                "a negative number, see Comment (2) below.) $1,114",
                                "a negative number, see Comment (2) below.) $426"},
                      SplitCase{false, "(Parent 2's Family - Split Custody)", "(Parent 1's Family - Split Custody)",
                                "a negative number, see Comment (2) below.) $557",
                                "a negative number, see Comment (2) below.) $852"}),
    [](const ::testing::TestParamInfo<SplitCase>& p) {
        // Test names must be plain identifiers, so each flag value maps to a fixed word-only name.
        return p.param.claimantIsParent1 ? std::string("ClaimantIsParent1") : std::string("ClaimantIsParent2");
    });

}  // namespace
