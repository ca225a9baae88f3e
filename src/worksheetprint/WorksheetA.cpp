// Court form Worksheet A: the caption page with lines 1 to 8, the second page with line 9, the
// comments and the signature block, comment continuation pages; under split custody a second
// worksheet for the other parent's family follows from a new page. The two families' worksheets
// are drawn by the same steps; every place they differ is marked `second`.
#include "worksheetprint/CourtFormPage.h"

#include <cmath>

namespace worksheetprint {

namespace {

using WC = worksheetcalc::WorksheetCells;

// Column edges of Worksheet A in twips: the left edge 1440, the right edge 10800, and the
// separators before the child's date, Parent 1, Parent 2 and Combined. The caption positions
// follow from the two edges. For example, CaptionX is 1440 + 650 = 2090, DefendantX is 6480,
// MarylandX is 9000, and the signature's "Date:" stands at 7920 + 100 = 8020.
constexpr FormGeometry kGeometryA = {1440, 10800, 4320, 6192, 7920, 9072};
constexpr double kLabelX = 1584;
constexpr double kNoteX = 1728;
// The signature block's top rule on the second page sits at this Y whatever the comments above it
// hold. The number of comment lines that fit on the page is measured up to it.
constexpr double kSignatureY = 13680;

// The footer is a function-local static, so its texts are built on the first call. Every page of
// both families then gets a reference to the same object.
const FormFooter& FooterA()
{
    static const FormFooter footer{QStringLiteral("CC-DR-034"), QStringLiteral(" (Rev. 12/2020)")};
    return footer;
}

// Steps are given in LineUnits. Page.Step multiplies them by the page's LineUnit, so an eighth is
// one eighth of that unit, not of an inch.
constexpr double kEighth = 1.0 / 8;
constexpr double kQuarter = 1.0 / 4;

// The cells of one family's table. Cells the grey boxes hide (line 5's parents, lines 6 to 9
// Combined) are not written: a figure nobody sees must not sit in the document's text either.
struct ColumnsA {
    // A value's column runs from 100 twips right of its separator up to the next separator.
    // `second` picks the second family's cell members.
    Column p1, p2, combined;
    bool second;

    // Both families share one table layout. Only the cell member read from WorksheetCells differs,
    // and this picks it.
    CellMember Pick(CellMember first, CellMember secondFamily) const { return second ? secondFamily : first; }
    // The "$" goes into the Placeholder field, not the Prefix. A box holding exactly "$" counts as
    // having no figure and prints blank, while the Prefix stays empty.
    CellSpec Money(Column at, std::string_view box, CellMember first, CellMember fam2, bool computed) const
    {
        return {at, box, "$", Pick(first, fam2), Pattern::Amount, {}, computed};
    }
    // Shares are always marked computed. Their empty box holds "%", and they print in the Share
    // pattern.
    CellSpec Share(Column at, std::string_view box, CellMember first, CellMember fam2) const
    {
        return {at, box, "%", Pick(first, fam2), Pattern::Share, {}, true};
    }
};

// Lines 1 to 8 of the first page, then line 9 (the last row) of the second.
std::vector<FormRow> GuidelineRows(bool second)
{
    const FormGeometry& g = kGeometryA;
    // Worked example: Parent 1 prints from 6292 and must end before 7920; Combined prints from
    // 9172 to 10800.
    const ColumnsA c{{g.Parent1X + 100, g.Parent2X},
                     {g.Parent2X + 100, g.CombinedX},
                     {g.CombinedX + 100, g.RightEdgeX},
                     second};
    // These are named flags for the Computed field, which says whether a cell is typed in or
    // worked out by the calculation.
    const bool input = false;
    const bool computed = true;
    std::vector<FormRow> rows;

    // Each `r = {...}` replaces the whole row, so KeepY, Rule and MarkCell return to their
    // defaults. Any KeepY must therefore be set after the assignment, as in the rows below.
    FormRow r;
    r = {kEighth,
         {Heading(kLabelX, QStringLiteral("1. MONTHLY ACTUAL INCOME")), PlainLine(-1, QStringLiteral(" (Before taxes)")),
          Plain(kNoteX, second ? QStringLiteral("(Code, FL \u00A712-201 (b))")
                               : QStringLiteral("(Code, Family Law Article \u00A712-201(b))"))},
         {c.Money(c.p1, "m1", &WC::WsAB1Parent1, &WC::WsA1Parent1Fam2, input),
          c.Money(c.p2, "f1", &WC::WsAB1Parent2, &WC::WsA1Parent2Fam2, input)}};
    rows.push_back(r);

    struct Deduction {
        QString label;
        std::string_view m, f;
        CellMember p1, p2, p1Fam2, p2Fam2;
        Keep keep;
    };
    const Deduction deductions[] = {
        {QStringLiteral("a. Minus pre-existing child support payment actually paid"), "m2", "f2", &WC::WsAB1aParent1,
         &WC::WsAB1aParent2, &WC::WsA1aParent1Fam2, &WC::WsA1aParent2Fam2, Keep::None},
        {QStringLiteral("b. Minus alimony actually paid"), "m3", "f3", &WC::WsAB1bParent1, &WC::WsAB1bParent2,
         &WC::WsA1bParent1Fam2, &WC::WsA1bParent2Fam2, Keep::None},
        {QStringLiteral("c. Plus/minus alimony awarded in this case"), "m4", "f4", &WC::WsAB1cParent1,
         &WC::WsAB1cParent2, &WC::WsA1cParent1Fam2, &WC::WsA1cParent2Fam2, Keep::Line1cBottom},
    };
    for (const Deduction& d : deductions) {
        r = {kEighth,
             {Plain(kLabelX, d.label)},
             {c.Money(c.p1, d.m, d.p1, d.p1Fam2, input), c.Money(c.p2, d.f, d.p2, d.p2Fam2, input)},
             kEighth};
        r.KeepY = d.keep;
        rows.push_back(r);
    }

    r = {kEighth,
         {Heading(kLabelX, QStringLiteral("2. MONTHLY ADJUSTED ACTUAL INCOME"))},
         {c.Money(c.p1, "m5", &WC::WsAB2Parent1, &WC::WsA2Parent1Fam2, computed),
          c.Money(c.p2, "f5", &WC::WsAB2Parent2, &WC::WsA2Parent2Fam2, computed),
          c.Money(c.combined, "com5", &WC::WsAB2Combined, &WC::WsA2CombinedFam2, computed)},
         kEighth};
    r.KeepY = Keep::Line2Bottom;
    rows.push_back(r);

    r = {kEighth,
         {HeadingLine(kLabelX, QStringLiteral("3. PERCENTAGE SHARE OF INCOME")),
          PlainLine(kLabelX, QStringLiteral("(Divide each parent's income on line 2 by the")),
          Plain(kLabelX, QStringLiteral("combined income on line 2.)"))},
         {c.Share(c.p1, "m6", &WC::WsAB3Parent1, &WC::WsA3Parent1Fam2),
          c.Share(c.p2, "f6", &WC::WsAB3Parent2, &WC::WsA3Parent2Fam2)}};
    r.KeepY = Keep::Line3Bottom;
    rows.push_back(r);

    // The mark follows " (Apply " on the heading's line and ends that line. The rest of the note
    // starts again at kLabelX.
    r = {kEighth,
         {Heading(kLabelX, QStringLiteral("4. BASIC CHILD SUPPORT OBLIGATION")), Plain(-1, QStringLiteral(" (Apply ")),
          ExtrapolationMark(), Plain(kLabelX, QStringLiteral("line 2 Combined Income to Child Support Schedule.)"))},
         {c.Money(c.combined, "com7", &WC::WsAB4Combined, &WC::WsA4CombinedFam2, computed)}};
    r.KeepY = Keep::Line4Bottom;
    r.MarkCell = c.Pick(&WC::WsAB2Combined, &WC::WsA2CombinedFam2);
    rows.push_back(r);

    struct Expense {
        std::vector<LabelPiece> label;
        std::string_view m, f, com;
        CellMember p1, p2, combined, p1Fam2, p2Fam2, combinedFam2;
        double stepAfter;
        Keep keep;
    };
    // The 4a and 4b citations are indented to kNoteX only on the second family's worksheet.
    const double citeX = second ? kNoteX : kLabelX;
    const Expense expenses[] = {
        {{PlainLine(kLabelX, QStringLiteral("a. Work-Related Child Care Expenses")),
          Plain(citeX, QStringLiteral("(Code, Family Law Article \u00A712-204(g))"))},
         "m8", "f8", "com8", &WC::WsA4aParent1, &WC::WsA4aParent2, &WC::WsA4aB5Combined, &WC::WsA4aParent1Fam2,
         &WC::WsA4aParent2Fam2, &WC::WsA4aCombinedFam2, 0, Keep::None},
        {{PlainLine(kLabelX, QStringLiteral("b. Health Insurance Expenses")),
          Plain(citeX, QStringLiteral("(Code, Family Law Article \u00A712-204(h)(1))"))},
         "m9", "f9", "com9", &WC::WsA4bB6Parent1, &WC::WsA4bB6Parent2, &WC::WsA4bB6Combined, &WC::WsA4bParent1Fam2,
         &WC::WsA4bParent2Fam2, &WC::WsA4bCombinedFam2, 0, Keep::None},
        {{PlainLine(kLabelX, QStringLiteral("c. Extraordinary Medical Expenses")),
          Plain(kLabelX, QStringLiteral("(Code, Family Law Article \u00A712-204(h)(2))"))},
         "m10", "f10", "com10", &WC::WsA4cB7Parent1, &WC::WsA4cB7Parent2, &WC::WsA4cCombined, &WC::WsA4cParent1Fam2,
         &WC::WsA4cParent2Fam2, &WC::WsA4cCombinedFam2, second ? kEighth : 0, Keep::None},
        {{PlainLine(kLabelX, QStringLiteral("d. Cash Medical Support (Code, Family Law Article \u00A712-102(c)")),
          PlainLine(kNoteX, QStringLiteral("- applies only to a child support order under Title IV,")),
          Plain(kNoteX, QStringLiteral("Part D of the Social Security Act.)"))},
         "m17", "f17", "com17", &WC::WsA4dB13cParent1, &WC::WsA4dB13cParent2, &WC::WsA4dB13cCombined,
         &WC::WsA4dParent1Fam2, &WC::WsA4dParent2Fam2, &WC::WsA4dCombinedFam2, 0, Keep::None},
        {{Plain(kLabelX, QStringLiteral("e. Additional Expenses ")),
          Plain(-1, QStringLiteral("(Code, Family Law Article \u00A712-204(i))"))},
         "m11", "f11", "com11", &WC::WsA4eParent1, &WC::WsA4eParent2, &WC::WsA4eCombined, &WC::WsA4eParent1Fam2,
         &WC::WsA4eParent2Fam2, &WC::WsA4eCombinedFam2, kEighth, Keep::Line4eBottom},
    };
    for (const Expense& e : expenses) {
        r = {kEighth,
             e.label,
             {c.Money(c.p1, e.m, e.p1, e.p1Fam2, input), c.Money(c.p2, e.f, e.p2, e.p2Fam2, input),
              c.Money(c.combined, e.com, e.combined, e.combinedFam2, computed)},
             e.stepAfter};
        r.KeepY = e.keep;
        rows.push_back(r);
    }

    r = {kEighth,
         {HeadingLine(kLabelX, QStringLiteral("5. TOTAL CHILD SUPPORT OBLIGATION")),
          Plain(kLabelX, QStringLiteral("(Add lines 4, 4a, 4b, 4c, 4d and 4e)"))},
         {c.Money(c.combined, "com12", &WC::WsA5Combined, &WC::WsA5CombinedFam2, computed)}};
    r.KeepY = Keep::Line5Bottom;
    rows.push_back(r);

    r = {kEighth,
         {HeadingLine(kLabelX, QStringLiteral("6. EACH PARENT'S CHILD SUPPORT OBLIGATION")),
          Plain(kLabelX, second ? QStringLiteral("(Multiply line 5 by line 3 for each parent)")
                                : QStringLiteral("(Multiply line 5 by line 3 for each parent.)"))},
         {c.Money(c.p1, "m13", &WC::WsA6B11Parent1, &WC::WsA6Parent1Fam2, computed),
          c.Money(c.p2, "f13", &WC::WsA6B11Parent2, &WC::WsA6Parent2Fam2, computed)}};
    rows.push_back(r);

    r = {kEighth,
         {HeadingLine(kLabelX, QStringLiteral("7. TOTAL DIRECT PAY BY EACH PARENT")),
          PlainLine(kLabelX, QStringLiteral("(Add the expenses shown on lines ")),
          Plain(kLabelX, QStringLiteral("4a, 4b, 4c, 4d and 4e paid by each parent.)"))},
         {c.Money(c.p1, "m14", &WC::WsA7B12Parent1, &WC::WsA7Parent1Fam2, computed),
          c.Money(c.p2, "f14", &WC::WsA7B12Parent2, &WC::WsA7Parent2Fam2, computed)}};
    rows.push_back(r);

    r = {kEighth,
         {HeadingLine(kLabelX, QStringLiteral("8. RECOMMENDED CHILD SUPPORT AMOUNT")),
          Plain(kLabelX, QStringLiteral("(Subtract line 7 from line 6 for each parent.)"))},
         {c.Money(c.p1, "m15", &WC::WsA8B13aParent1, &WC::WsA8Parent1Fam2, computed),
          c.Money(c.p2, "f15", &WC::WsA8B13aParent2, &WC::WsA8Parent2Fam2, computed)}};
    r.KeepY = Keep::Line8Bottom;
    rows.push_back(r);

    // This must stay the last row: DrawFamily draws every row but the last on the first page, and
    // this one alone on the second.
    r = {second ? kEighth : kQuarter,
         {HeadingLine(kLabelX, QStringLiteral("9. RECOMMENDED CHILD SUPPORT ORDER")),
          PlainLine(kLabelX, QStringLiteral("(Bring down amount from line 8 for the")),
          PlainLine(kLabelX, QStringLiteral("non-custodial parent only. If this is")),
          Plain(kLabelX, QStringLiteral("a negative number, see Comment (2) below.)"))},
         {c.Money(c.p1, "m16", &WC::WsA9B13bParent1, &WC::WsA9Parent1Fam2, computed),
          c.Money(c.p2, "f16", &WC::WsA9B13bParent2, &WC::WsA9Parent2Fam2, computed)},
         kQuarter};
    r.KeepY = Keep::Line9Rule;
    rows.push_back(r);
    return rows;
}

QString Subtitle(const WorksheetPrintInputs& in, bool second)
{
    // The first worksheet is the family of the parent the Claimant is; the second the other's.
    const bool parent1 = in.OptionMother != second;
    // The two inputs are compared with `!=`. When OptionMother is true, the first worksheet is
    // titled Parent 1 and the second Parent 2; when it is false, the titles swap.
    return parent1 ? QStringLiteral("(Parent 1's Family - Split Custody)")
                   : QStringLiteral("(Parent 2's Family - Split Custody)");
}

// One family's worksheet, from the banner of its first page to its last comment line.
void DrawFamily(CourtFormPage& page, const SheetHeader& sheet, const WorksheetPrintInputs& in, bool second)
{
    DocumentSurface& vs = page.vs;
    const FormGeometry& g = kGeometryA;
    // The placeholder test must read the family's own sheet copy of the boxes. It is set before
    // any cell is drawn.
    page.SetMember(second ? worksheetcalc::kSecondFamilyCopy : worksheetcalc::kFirstFamilyCopy);

    FormTitle title;
    title.Title = QStringLiteral("WORKSHEET A - CHILD SUPPORT OBLIGATION: PRIMARY PHYSICAL CUSTODY");
    title.Rule = QStringLiteral("Md. Rule 9-206(c)");
    // A subtitle appears only under split custody. The second family is drawn only in that case,
    // so `second` alone also gives one.
    if (in.SplitOption || second)
        title.Subtitle = Subtitle(in, second);
    title.NoticeLine1 = second ? QStringLiteral("MDEC counties only: You must file a Notice Regarding Restricted "
                                               "Information Pursuant to")
                               : QStringLiteral("MDEC counties only: You must file a Notice Regarding Restricted "
                                               "Information Pursuant to Rule");
    title.NoticeLine2 = second ? QStringLiteral("Rule 20-201.1 (form MDJ-008) with this submission.")
                               : QStringLiteral("20-201.1 (form MDJ-008) with this submission.");
    page.Caption(sheet, title);

    // ---- first page: lines 1 to 8 ---------------------------------------------------------------
    const double tableTop = vs.CurrentY();
    page.ColumnHeads(kQuarter);
    const double line1Top = vs.CurrentY();
    const std::vector<FormRow> rows = GuidelineRows(second);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        page.DrawRow(rows[i]);
    const double line8Bottom = page.Kept(Keep::Line8Bottom);

    page.Footer(FooterA());
    for (double x : {g.LeftEdgeX, g.RightEdgeX, g.Parent1X, g.Parent2X, g.CombinedX})
        page.VerticalLine(x, tableTop, line8Bottom);
    // The cells that take no entry.
    page.GreyBox(g.CombinedX, line1Top, g.RightEdgeX, page.Kept(Keep::Line1cBottom));
    page.GreyBox(g.CombinedX, page.Kept(Keep::Line2Bottom), g.RightEdgeX, page.Kept(Keep::Line3Bottom));
    page.GreyBox(g.CombinedX, page.Kept(Keep::Line5Bottom), g.RightEdgeX, line8Bottom);
    page.GreyBox(g.Parent1X, page.Kept(Keep::Line3Bottom), g.CombinedX, page.Kept(Keep::Line4Bottom));
    page.GreyBox(g.Parent1X, page.Kept(Keep::Line4eBottom), g.CombinedX, page.Kept(Keep::Line5Bottom));
    vs.NewPage();

    // ---- second page: line 9 -----------------------------------------------------------------------
    if (second)
        vs.SetCurrentY(kTopY);  // the case number stands in the caption only
    else
        page.CaseNumberLine(sheet.CaseNumber);
    // The second page's table top is below the case number line for the first family, or at kTopY
    // for the second.
    const double page2TableTop = vs.CurrentY();
    page.ColumnHeads(1.0 / 2);
    const double headRule = vs.CurrentY();
    page.DrawRow(rows.back());
    const double line9Rule = page.Kept(Keep::Line9Rule);

    // ---- closing block -------------------------------------------------------------------------------
    page.Step(kQuarter);
    page.Paragraph(kLabelX, QStringLiteral("Comments or special adjustments, such as (1) any adjustment for certain "
                                           "third party benefits paid to or"));
    page.Paragraph(kLabelX, QStringLiteral("for the child of an obligor who is disabled, retired, or receiving "
                                           "benefits as a result of a compensable"));
    page.Paragraph(kLabelX, QStringLiteral("claim (see Code, Family Law Article, 12-204(j)) or (2) that there is a "
                                           "negative dollar amount on line 9,"));
    page.Paragraph(kLabelX, QStringLiteral("which indicates a recommended child support order directing the "
                                           "custodial parent to reimburse the"));
    // The two families' texts differ only in this closing punctuation.
    page.Paragraph(kLabelX, QStringLiteral("non-custodial parent this amount for \"direct pay\" expenses") +
                                (second ? QStringLiteral(":") : QStringLiteral("):")));
    page.Step(kQuarter);
    page.Rule();
    // The space under the comments heading's rule is an empty printed paragraph on the second
    // family's page, or half a LineUnit on the first's.
    if (second)
        vs.PrintParagraph();
    else
        page.Step(1.0 / 2);
    // Comment lines start here, but they are printed only after the signature block and the lines
    // have been drawn.
    const double commentsTop = vs.CurrentY();

    // The signature block stands at a fixed height; the comments fill the room above it.
    vs.SetCurrentY(kSignatureY);
    // The two families also step to the signature's first rule differently. The second sets both
    // margins to 600 and prints an empty paragraph, while the first steps half a LineUnit.
    if (second) {
        vs.SetMarginLeft(600);
        vs.SetMarginRight(600);
        vs.PrintParagraph();
    } else {
        page.Step(1.0 / 2);
    }
    page.Rule();
    // The block's top rule starts the vertical line at Parent2X, which separates "Prepared By:"
    // from "Date:".
    const double signatureTop = vs.CurrentY();
    page.Step(1.0 / 2);
    page.Signature(sheet);
    page.Step(1.0 / 2);
    page.Rule();
    const double signatureBottom = vs.CurrentY();

    page.Footer(FooterA());
    page.VerticalLine(g.Parent2X, signatureTop, signatureBottom);
    page.VerticalLine(g.LeftEdgeX, page2TableTop, signatureBottom);
    page.VerticalLine(g.RightEdgeX, page2TableTop, signatureBottom);
    for (double x : {g.Parent1X, g.Parent2X, g.CombinedX})
        page.VerticalLine(x, page2TableTop, line9Rule);
    page.GreyBox(g.CombinedX, headRule, g.RightEdgeX, line9Rule);

    // ---- comment lines ---------------------------------------------------------------------------------
    vs.SetCurrentY(commentsTop);
    page.Size(8);
    const double h8 = vs.TextHeight(QStringLiteral("N"));
    // The capacity counts the 8-point lines between commentsTop and kSignatureY, less two line
    // heights. For example, with h8 = 200 and commentsTop = 9000, (13680 - 9000 - 400) / 200 =
    // 21.4 floors to 21. The max keeps a crowded page from giving a negative index.
    const int capacity = std::max(0, static_cast<int>(std::floor((kSignatureY - commentsTop - 2 * h8) / h8)));
    // CommentLines prints indexes 0 to capacity, one more than the capacity. ContinuationPages
    // then carries every line after that index onto new pages with FooterA.
    page.CommentLines(sheet.CommentLines, capacity);
    page.ContinuationPages(sheet.CommentLines, capacity, FooterA());
}

}  // namespace

// The second page's case number stands where the caption's does.
double CaptionRoomOnWorksheetA(DocumentSurface& vs, CaptionField field)
{
    // The second page's case number uses the caption's geometry, so the caption's room is also the
    // narrowest room on Worksheet A.
    return CaptionRoom(vs, kGeometryA, field);
}

}  // namespace worksheetprint

// One CourtFormPage serves both families, so LineUnit, Geometry and the kept Ys are shared. The
// second family's rows overwrite the kept Ys before its own boxes read them.
void MakeWorksheetA(platform::DocumentSurface& VS, worksheetcalc::WorksheetCells& Cells, const WorksheetPrintInputs& in)
{
    using namespace worksheetprint;
    CourtFormPage page(VS, Cells, in, worksheetcalc::kFirstFamilyCopy);
    // Geometry is not a constructor argument. It must be set here, before Caption or any row uses
    // it.
    page.Geometry = kGeometryA;
    DrawFamily(page, in.Sheets[worksheetcalc::kFirstFamilyCopy], in, false);
    if (in.SplitOption) {
        // The second family starts on a new page after the first family's last comment or
        // continuation page.
        VS.NewPage();
        DrawFamily(page, in.Sheets[worksheetcalc::kSecondFamilyCopy], in, true);
    }
    // Pages are numbered once, after both families, so "Page i of N" counts the whole document.
    page.EndAndNumberPages();
}
