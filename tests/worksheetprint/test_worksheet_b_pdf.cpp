// Worksheets B and C as the user prints them from the worksheet of a shared-custody case and
// saves them as a PDF file: the lines with their figures, the comments and signature block,
// the Worksheet C page and the page numbers.
#include "CourtFormTest.h"

using namespace platform;
using namespace platform::testing;

namespace {

class WorksheetBPdfTest : public CourtFormTest {};

// Parent 1 earns $5,400 and Parent 2 $3,600 a month (60% and 40%), the child spends 255 and 110
// nights with them, and Parent 1 pays $200 of child care. Line 4 is the schedule's $1,278 for one
// child at $9,000, line 5 half as much again; 110 nights are past the adjustment bands, so line
// 10 is 0 and line 11 is line 9. Worksheet C gives Parent 1's $80 above the 60% share of the
// child care to Parent 2's column, and line 16 adds it to Parent 2's $189 of line 15.
TEST_F(WorksheetBPdfTest, SharedCustodyPrintsWorksheetBOnTwoPagesAndWorksheetCOnTheThird)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    Case(CaseCustody::Shared, true);
    Form9& f9 = OpenWorksheet();
    Type(f9.County[0], QStringLiteral("Howard County"));
    Type(f9.CaseNumber[0], QStringLiteral("C-13-FM-24-000777"));
    Type(f9.CaseName[0], QStringLiteral("Sam Lee"));
    Type(f9.CaseName[1], QStringLiteral("Kim Lee"));
    Type(f9.Child[1], QStringLiteral("Ari Lee"));
    Type(f9.Birth[1], QStringLiteral("01/15/2016"));
    Type(f9.Comments[2], QStringLiteral("Overnights follow the agreed school-year schedule."));
    Type(f9.Preparedby[4], QStringLiteral("Pat Preparer"));
    Type(f9.Preparedby[5], QStringLiteral("Main Street Office"));
    Type(f9.Dated[2], QStringLiteral("03/05/2024"));
    TypeValue("m1", 2, QStringLiteral("5400"));
    TypeValue("f1", 2, QStringLiteral("3600"));
    TypeValue("m9", 2, QStringLiteral("255"));
    TypeValue("f9", 2, QStringLiteral("110"));
    TypeValue("m15", 2, QStringLiteral("200"));

    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("worksheet_b_c.pdf"));
    ExpectNumberedPages(pdf, 3);
    ExpectLinesInOrder(PageLines(pdf, 1),
                       {
                           "This form contains Restricted Information.",
                           "CIRCUIT COURT FOR Howard County , MARYLAND",
                           "Located at Case No. C-13-FM-24-000777",
                           "Sam Lee Kim Lee",
                           "Plaintiff Defendant",
                           "WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY",
                           "MD.Rule 9-206(d)",
                           "MDEC counties only: You must file a Notice Regarding Restricted Information Pursuant to Rule",
                           "20-201.1 (form MDJ-008) with this submission.",
                           "Ari Lee 01/15/2016",
                           "Parent 1 Parent 2 Combined",
                           "1. MONTHLY ACTUAL INCOME (Before taxes)",
                           "(Code, Family Law Article, \u00A712-201(b)) $5,400 $3,600",
                           "a. Minus pre-existing child support payment actually paid",
                           "b. Minus alimony actually paid",
                           "c. Plus/minus alimony awarded in this case",
                           "2. MONTHLY ADJUSTED ACTUAL INCOME $5,400 $3,600 $9,000",
                           "3. SHARE OF INCOME",
                           "(Divide each parent's income on line 2",
                           "by the combined income on line 2.) 60.00% 40.00%",
                           "4. BASIC CHILD SUPPORT OBLIGATION (Apply line 2",
                           "Combined Income to the Child Support Schedule.) $1,278",
                           "5. ADJUSTED BASIC CHILD SUPPORT OBLIGATION",
                           "(Multiply line 4 by 1.5) $1,917",
                           "6. OVERNIGHTS with each parent (Must total 365) 255.00 110.00 365",
                           "7. PERCENTAGE WITH EACH PARENT",
                           "(Line 6 divided by 365) A 69.86% B 30.14%",
                           "STOP HERE IF Line 7 is less than 25% for either parent.",
                           "Shared physical custody does not apply. (Use WORKSHEET A)",
                           "8. EACH PARENT'S SHARE OF ADJUSTED BASIC",
                           "CHILD SUPPORT OBLIGATION",
                           "(Multiply line 5 by line 3 for each parent.) A $1,150 B $767",
                           "9. THEORETICAL BASIC CHILD SUPPORT",
                           "OBLIGATION FOR TIME WITH OTHER PARENT",
                           "(Multiply line 8A by line 7B; put answer on line 9A.)",
                           "(Multiply line 8B by line 7A; and put answer on line 9B.) A $347 B $536",
                           "10. SHARED PHYSICAL CUSTODY ADJUSTMENT",
                           "(If line 7 for a parent is more than 25% but less than 30%,",
                           "multiply that parent's line 9 by the amount below:",
                           "# of overnights amount # of overnights amount",
                           "92-94 .10 103-105 .04",
                           "95-98 .08 106-109 .02",
                           "99-102 .06 A $0 B $0",
                           "CC-DR-035 (Rev. 07/01/2021) Page 1 of 3 CHSGW",
                       },
                       "page 1");
    // Lines 12 and 14 of the parent without an amount print the calculation's 0; the boxes of
    // lines 15 and 16 without one show "$" and print nothing.
    ExpectLinesInOrder(PageLines(pdf, 2),
                       {
                           "Case No. C-13-FM-24-000777",
                           "Parent 1 Parent 2 Combined",
                           "11. ADJUSTED THEORETICAL BASIC CHILD",
                           "SUPPORT OBLIGATION",
                           "(If the shared physical custody Adjustment applies, add",
                           "line 10 to that parent's line 9; put the answer on line 11.) A $347 B $536",
                           "12. NET BASIC CHILD SUPPORT OBLIGATION",
                           "(If there is no shared physical custody Adjustment: Subtract",
                           "line 9 lesser amount from greater amount. Place answer",
                           "here under column with the greater amount in line 9. Shared",
                           "physical custody Adjustment: For that parent use amount",
                           "from line 11 instead of line 9 when completing calculation.) $0 $189",
                           "13. EXPENSES",
                           "a. Work-Related Child Care Expenses",
                           "(Code, Family Law Article \u00A712-204(g)) $200 $200",
                           "b. Health Insurance Expenses",
                           "(Code, Family Law Article \u00A712-204(h)(1)) $0",
                           "c. Extraordinary Medical Expenses",
                           "(Code, Family Law Article \u00A712-204(h)(2)) $0",
                           "d. Cash Medical Support",
                           "(Code, Family Law Article \u00A712-102(c) applies only to a child",
                           "support order under Title IV, Part D of the Social Security Act) $0",
                           "e. Additional Expenses",
                           "(Code, Family Law Article \u00A712-204(i)) $0",
                           "14. NET ADJUSTMENT FROM WORKSHEET C.",
                           "Enter amount from line l, WORKSHEET C, if applicable.",
                           "If not, continue to line 15. $0 $80",
                           "15. NET BASIC CHILD SUPPORT OBLIGATION",
                           "(From line 12, WORKSHEET B) $189",
                           "16. RECOMMENDED CHILD SUPPORT ORDER",
                           "(If the same parent owes money under lines 14 and 15,",
                           "add these two figures to obtain the amount owed by that",
                           "parent. If one parent owes money under line 14 and the",
                           "other owes money under line 15, subtract the lesser",
                           "amount from the greater amount. The parent owing the",
                           "greater of the two amounts on lines 14 and 15 will owe",
                           "that difference as the child support obligation. NOTE: The",
                           "amount owed in a shared custody arrangement may not",
                           "exceed the amount that would be owed if the obligor",
                           "parent were a non-custodial parent. See WORKSHEET A). $269",
                           "Comments or special adjustments, such as any adjustment for certain third party benefits "
                           "paid to or for the child of",
                           "an obligor who is disabled, retired, or receiving benefits as a result of a compensable "
                           "claim.",
                           "(See, Code, Family Law Article, \u00A712-204 (j)):",
                           "Overnights follow the agreed school-year schedule.",
                           "Prepared By: Pat Preparer Date: 03/05/2024",
                           "Main Street Office",
                           "CC-DR-035 (Rev. 07/01/2021) Page 2 of 3 CHSGW",
                       },
                       "page 2");
    ExpectLinesInOrder(PageLines(pdf, 3),
                       {
                           "Case No. C-13-FM-24-000777",
                           "INSTRUCTIONS FOR WORKSHEET C: Use Worksheet C ONLY if any of the expenses listed in Line 13",
                           "is paid or received by the parents in a different proportion than the percentage share of",
                           "income entered on Line 3 of Worksheet B. Example: One parent pays 100% of the day care,",
                           "or parents split education/medical costs 50/50 and Line 3 is other than 50/50. If there is",
                           "more than one 13e expense, make calculations on Lines i and j below for each expense.",
                           "WORKSHEET C - FOR ADJUSTMENTS, LINE 14, WORKSHEET B",
                           "Parent 1 Parent 2",
                           "a. Payments made for Line 13a expenses multiplied by each parent's",
                           "percentage of income (Line 3, WORKSHEET B) (Proportionate share). $120 $80",
                           "b. Excess payments made by the parent who pays more",
                           "than the amount in Line a, above. (Subtract proportionate share",
                           "from amount paid). $80 $0",
                           "c. Total amount of direct payments made for 13b expenses multiplied by each",
                           "parent's percentage of income (Line 3, WORKSHEET B). $0 $0",
                           "d. The excess amount of direct payments made by the parent who pays more",
                           "than the amount calculated on Line c, above. $0 $0",
                           "e. Total amount of direct payments made for 13c expenses multiplied by each",
                           "f. The excess amount of direct payments made by the parent who pays more",
                           "g. Total amount of direct payments made for 13d expenses multiplied by each",
                           "h. The excess amount of direct payments made by the parent who pays more",
                           "i. Total amount of direct payments made for 13e expenses multiplied by each",
                           "j. The excess amount of direct payments made by the parent who pays more",
                           "than the amount calculated on Line i, above. $0 $0",
                           "k. For each parent, add Lines b, d, f, h and j. $80 $0",
                           "l. Subtract lesser amount from greater amount in Line k, above. Place the answer",
                           "on this Line under the lesser amount in Line k. Also enter this answer on Line 14 of",
                           "WORKSHEET B, in the same parent's column. $0 $80",
                           "CC-DR-035 (Rev. 07/01/2021) Page 3 of 3 CHSGW",
                       },
                       "page 3");
}

}  // namespace

namespace {

TEST_F(WorksheetBPdfTest, CommentsTooLongForTheSecondPageContinueBeforeWorksheetC)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    Case(CaseCustody::Shared, true);
    Form9& f9 = OpenWorksheet();
    TypeValue("m1", 2, QStringLiteral("5400"));
    TypeValue("f1", 2, QStringLiteral("3600"));
    TypeValue("m9", 2, QStringLiteral("182.5"));
    TypeValue("f9", 2, QStringLiteral("182.5"));
    Type(f9.Comments[2], Typed(NumberedComments(60)));

    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("worksheet_b_continued.pdf"));
    ASSERT_EQ(PageCount(pdf), 4);
    ExpectNumberedPages(pdf, 4);
    EXPECT_EQ(CommentLinesOn(pdf, 1, 4), NumberedComments(60)) << "every comment line once, in order";
    ExpectLinesInOrder(PageLines(pdf, 3),
                       {"Comments or Special Adjustments (Continued)", "Comment line 060",
                        "CC-DR-035 (Rev. 07/01/2021) Page 3 of 4 CHSGW"},
                       "continuation page");
    ExpectLinesInOrder(PageLines(pdf, 4),
                       {"WORKSHEET C - FOR ADJUSTMENTS, LINE 14, WORKSHEET B",
                        "CC-DR-035 (Rev. 07/01/2021) Page 4 of 4 CHSGW"},
                       "Worksheet C last");
}

}  // namespace
