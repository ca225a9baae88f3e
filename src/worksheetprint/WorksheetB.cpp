// Court form Worksheet B with its Worksheet C page: the caption page with lines 1 to 10, the
// second page with lines 11 to 16, the comments and the signature block, comment continuation
// pages, then Worksheet C on a page of its own. Every cell is the Worksheet B copy's (member 2).
#include "worksheetprint/CourtFormPage.h"

#include <algorithm>
#include <cmath>

namespace worksheetprint {

namespace {

using WC = worksheetcalc::WorksheetCells;

// The first page stands 0.05 inch further out on both sides than the later pages.
constexpr FormGeometry kPage1Geometry = {1368, 10872, 4248, 6264, 7704, 9144};
// Only the first two values differ from the first page's geometry; the other four are shared by
// both pages.
constexpr FormGeometry kLaterGeometry = {1440, 10800, 4248, 6264, 7704, 9144};
// Labels and their wrapped lines stand at this fixed position on every page, while the line
// numbers move with the page's left edge.
constexpr double kLabelX = 1656;
constexpr double kNoteX = 1656;
// Both the signature block's fixed start and the bottom limit for the comment lines on the second
// page.
constexpr double kSignatureY = 12960;

// Line numbers sit 144 past the left edge: 1368 + 144 = 1512 on the first page and 1440 + 144 =
// 1584 on later pages, both left of kLabelX at 1656.
double LineNumberX(const FormGeometry& g)
{
    return g.LeftEdgeX + 144;
}

// The footer is a function-local static, built on the first call and then handed to every page of
// Worksheets B and C, including the comment continuation pages.
const FormFooter& FooterB()
{
    static const FormFooter footer{QStringLiteral("CC-DR-035"), QStringLiteral(" (Rev. 07/01/2021)")};
    return footer;
}

// The usual step before and after a row, also passed to page.Step between blocks of the comments
// area.
constexpr double kGap = 1.0 / 8;
// Named values for the computed flag, the last field of CellSpec: kInput marks boxes typed on the
// worksheet, and kComputed marks lines the calculation fills.
constexpr bool kInput = false;
constexpr bool kComputed = true;

// The three value columns of one page, built by Columns() from that page's geometry.
struct ColumnsB {
    Column p1, p2, combined;

    // Every money cell uses Pattern::Amount; the placeholder defaults to "$" and the prefix to
    // empty.
    CellSpec Money(Column at, std::string_view box, CellMember cell, bool computed,
                   std::string_view placeholder = "$", std::string_view prefix = {}) const
    {
        return {at, box, placeholder, cell, Pattern::Amount, prefix, computed};
    }
    // A Worksheet B line 8 to 11 pair: the column letter before each amount.
    std::vector<CellSpec> Lettered(std::string_view m, std::string_view f, CellMember p1Cell, CellMember p2Cell) const
    {
        // Both cells are computed; parent 1 gets placeholder "A  $" and prefix "A  ", parent 2 the
        // same with "B".
        return {Money(p1, m, p1Cell, kComputed, "A  $", "A  "), Money(p2, f, p2Cell, kComputed, "B  $", "B  ")};
    }
};

// Each value column starts 100 to the right of its own rule and runs to the next rule; the
// combined column runs to the right edge.
ColumnsB Columns(const FormGeometry& g)
{
    return {{g.Parent1X + 100, g.Parent2X}, {g.Parent2X + 100, g.CombinedX}, {g.CombinedX + 100, g.RightEdgeX}};
}

std::vector<FormRow> FirstPageRows()
{
    const FormGeometry& g = kPage1Geometry;
    const double number = LineNumberX(g);
    const ColumnsB c = Columns(g);
    std::vector<FormRow> rows;
    FormRow r;

    r = {kGap,
         {Heading(number, QStringLiteral("1. MONTHLY ACTUAL INCOME")), PlainLine(-1, QStringLiteral(" (Before taxes)")),
          Plain(kLabelX, QStringLiteral("(Code, Family Law Article, \u00A712-201(b))"))},
         {c.Money(c.p1, "m1", &WC::WsAB1Parent1, kInput), c.Money(c.p2, "f1", &WC::WsAB1Parent2, kInput)}};
    rows.push_back(r);

    struct Item {
        QString label;
        std::string_view m, f;
        CellMember p1, p2;
    };
    const Item items[] = {
        {QStringLiteral("a. Minus pre-existing child support payment actually paid"), "m2", "f2", &WC::WsAB1aParent1,
         &WC::WsAB1aParent2},
        {QStringLiteral("b. Minus alimony actually paid"), "m3", "f3", &WC::WsAB1bParent1, &WC::WsAB1bParent2},
        {QStringLiteral("c. Plus/minus alimony awarded in this case"), "m4", "f4", &WC::WsAB1cParent1,
         &WC::WsAB1cParent2},
    };
    // Each of these rows takes kGap before and after it.
    for (const Item& item : items) {
        r = {kGap,
             {Plain(kLabelX, item.label)},
             {c.Money(c.p1, item.m, item.p1, kInput), c.Money(c.p2, item.f, item.p2, kInput)},
             kGap};
        rows.push_back(r);
    }
    rows.back().KeepY = Keep::Line1cBottom;

    r = {kGap,
         {Heading(number, QStringLiteral("2. MONTHLY ADJUSTED ACTUAL INCOME"))},
         {c.Money(c.p1, "m5", &WC::WsAB2Parent1, kComputed), c.Money(c.p2, "f5", &WC::WsAB2Parent2, kComputed),
          c.Money(c.combined, "com5", &WC::WsAB2Combined, kComputed)},
         kGap};
    r.KeepY = Keep::Line2Bottom;
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("3. SHARE OF INCOME")),
          PlainLine(kLabelX, QStringLiteral("(Divide each parent's income on line 2 ")),
          Plain(kLabelX, QStringLiteral("by the combined income on line 2.)"))},
         {{c.p1, "m6", "%", &WC::WsAB3Parent1, Pattern::Share, {}, kComputed},
          {c.p2, "f6", "%", &WC::WsAB3Parent2, Pattern::Share, {}, kComputed}}};
    r.KeepY = Keep::Line3Bottom;
    rows.push_back(r);

    r = {kGap,
         {Heading(number, QStringLiteral("4. BASIC CHILD SUPPORT OBLIGATION")), Plain(-1, QStringLiteral(" (Apply line 2")),
          ExtrapolationMark(), Plain(kLabelX, QStringLiteral("Combined Income to the Child Support Schedule.)"))},
         {c.Money(c.combined, "com7", &WC::WsAB4Combined, kComputed)}};
    r.MarkCell = &WC::WsAB2Combined;
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("5. ADJUSTED BASIC CHILD SUPPORT OBLIGATION")),
          Plain(kLabelX, QStringLiteral("(Multiply line 4 by 1.5)"))},
         {c.Money(c.combined, "com8", &WC::WsA4aB5Combined, kComputed)}};
    r.KeepY = Keep::Line5Bottom;
    rows.push_back(r);

    // The overnights boxes are empty when they hold no number; the total always prints 365.
    r = {kGap,
         {Heading(number, QStringLiteral("6. OVERNIGHTS with each parent")), Plain(-1, QStringLiteral(" (Must total 365)"))},
         {{c.p1, "m9", "", &WC::WsA4bB6Parent1, Pattern::Overnights, {}, kInput},
          {c.p2, "f9", "", &WC::WsA4bB6Parent2, Pattern::Overnights, {}, kInput},
          {c.combined, {}, {}, &WC::WsA4bB6Combined, Pattern::NightsTotal, {}, kInput}},
         kGap};
    r.KeepY = Keep::Line6Bottom;
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("7. PERCENTAGE WITH EACH PARENT")),
          Plain(kLabelX, QStringLiteral("(Line 6 divided by 365)"))},
         {{c.p1, "m10", "A  %", &WC::WsA4cB7Parent1, Pattern::TimeShare, "A  ", kComputed},
          {c.p2, "f10", "B  %", &WC::WsA4cB7Parent2, Pattern::TimeShare, "B  ", kComputed}}};
    // The grey box over the stop note starts here and spans both parent columns.
    r.KeepY = Keep::Line7Bottom;
    rows.push_back(r);

    // The stop note has no step before it and no cells; StopNoteBottom ends the grey box that
    // begins at Line7Bottom.
    r = {0,
         {PlainLine(number, QStringLiteral("STOP HERE IF Line 7 is less than 25% for either parent.")),
          Plain(number, QStringLiteral("Shared physical custody does not apply.")),
          PlainLine(-1, QStringLiteral(" (Use WORKSHEET A)"))},
         {}};
    r.KeepY = Keep::StopNoteBottom;
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("8. EACH PARENT'S SHARE OF ADJUSTED BASIC")),
          HeadingLine(kLabelX, QStringLiteral("CHILD SUPPORT OBLIGATION")),
          Plain(kLabelX, QStringLiteral(" (Multiply line 5 by line 3 for each parent.)"))},
         c.Lettered("m12", "f12", &WC::WsA5B8Parent1, &WC::WsA5B8Parent2)};
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("9. THEORETICAL BASIC CHILD SUPPORT")),
          HeadingLine(kLabelX, QStringLiteral("OBLIGATION FOR TIME WITH OTHER PARENT")),
          PlainLine(kLabelX, QStringLiteral(" (Multiply line 8A by line 7B; put answer on line 9A.)")),
          Plain(kLabelX, QStringLiteral(" (Multiply line 8B by line 7A; and put answer on line 9B.)"))},
         c.Lettered("mNew9", "fNew9", &WC::WsB9Parent1, &WC::WsB9Parent2)};
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("10. SHARED PHYSICAL CUSTODY ADJUSTMENT")),
          PlainLine(kLabelX, QStringLiteral(" (If line 7 for a parent is more than 25% but less than 30%,")),
          PlainLine(kLabelX, QStringLiteral("multiply that parent's line 9 by the amount below:"))},
         c.Lettered("mNew10", "fNew10", &WC::WsB10Parent1, &WC::WsB10Parent2)};
    r.AdjustmentTable = true;
    // Line10Bottom is the first page's table bottom: the vertical rules and the last grey box stop
    // here.
    r.KeepY = Keep::Line10Bottom;
    rows.push_back(r);
    return rows;
}

std::vector<FormRow> SecondPageRows()
{
    const FormGeometry& g = kLaterGeometry;
    const double number = LineNumberX(g);
    const ColumnsB c = Columns(g);
    std::vector<FormRow> rows;
    FormRow r;

    r = {kGap,
         {HeadingLine(number, QStringLiteral("11. ADJUSTED THEORETICAL BASIC CHILD")),
          HeadingLine(kLabelX, QStringLiteral("SUPPORT OBLIGATION")),
          PlainLine(kLabelX, QStringLiteral("(If the shared physical custody Adjustment applies, add")),
          Plain(kLabelX, QStringLiteral(" line 10 to that parent's line 9; put the answer on line 11.)"))},
         c.Lettered("m13", "f13", &WC::WsA6B11Parent1, &WC::WsA6B11Parent2)};
    rows.push_back(r);

    r = {kGap,
         {HeadingLine(number, QStringLiteral("12. NET BASIC CHILD SUPPORT OBLIGATION")),
          PlainLine(kLabelX, QStringLiteral("(If there is no shared physical custody Adjustment: Subtract")),
          PlainLine(kLabelX, QStringLiteral("line 9 lesser amount from greater amount. Place answer")),
          PlainLine(kLabelX, QStringLiteral("here under column with the greater amount in line 9. Shared")),
          PlainLine(kLabelX, QStringLiteral("physical custody Adjustment: For that parent use amount")),
          Plain(kLabelX, QStringLiteral("from line 11 instead of line 9 when completing calculation.)"))},
         {c.Money(c.p1, "m14", &WC::WsA7B12Parent1, kComputed), c.Money(c.p2, "f14", &WC::WsA7B12Parent2, kComputed)}};
    r.KeepY = Keep::Line12Bottom;
    rows.push_back(r);

    r = {kGap, {HeadingLine(number, QStringLiteral("13. EXPENSES"))}, {}};
    r.Rule = false;
    rows.push_back(r);

    struct Expense {
        QString label;
        std::vector<QString> cite;
        std::string_view m, f, com;
        CellMember p1, p2, combined;
    };
    const Expense expenses[] = {
        {QStringLiteral("a. Work-Related Child Care Expenses"), {QStringLiteral("(Code, Family Law Article \u00A712-204(g))")},
         "m15", "f15", "com15", &WC::WsA8B13aParent1, &WC::WsA8B13aParent2, &WC::WsA8B13aCombined},
        {QStringLiteral("b. Health Insurance Expenses"), {QStringLiteral("(Code, Family Law Article \u00A712-204(h)(1))")},
         "m16", "f16", "com16", &WC::WsA9B13bParent1, &WC::WsA9B13bParent2, &WC::WsA9B13bCombined},
        {QStringLiteral("c. Extraordinary Medical Expenses"),
         {QStringLiteral("(Code, Family Law Article \u00A712-204(h)(2))")}, "m17", "f17", "com17",
         &WC::WsA4dB13cParent1, &WC::WsA4dB13cParent2, &WC::WsA4dB13cCombined},
        {QStringLiteral("d. Cash Medical Support"),
         {QStringLiteral("(Code, Family Law Article \u00A712-102(c) applies only to a child"),
          QStringLiteral("support order under Title IV, Part D of the Social Security Act)")},
         "m33", "f33", "com33", &WC::WsB13dParent1, &WC::WsB13dParent2, &WC::WsB13dCombined},
        {QStringLiteral("e. Additional Expenses"), {QStringLiteral("(Code, Family Law Article \u00A712-204(i))")},
         "m18", "f18", "com18", &WC::WsB13eParent1, &WC::WsB13eParent2, &WC::WsB13eCombined},
    };
    for (const Expense& e : expenses) {
        // Item a follows the heading directly.
        r = {&e == &expenses[0] ? 0 : kGap, {PlainLine(kLabelX, e.label)},
             {c.Money(c.p1, e.m, e.p1, kInput), c.Money(c.p2, e.f, e.p2, kInput),
              c.Money(c.combined, e.com, e.combined, kComputed)}};
        // All citation lines but the last use PlainLine and the last uses Plain, the same split
        // the single rows use. For example, item d's two lines become PlainLine and then Plain.
        for (std::size_t i = 0; i < e.cite.size(); ++i)
            r.Label.push_back(i + 1 < e.cite.size() ? PlainLine(kNoteX, e.cite[i]) : Plain(kNoteX, e.cite[i]));
        rows.push_back(r);
    }
    rows.back().KeepY = Keep::Line13eBottom;

    struct Closing {
        QString heading;
        std::vector<QString> note;
        std::string_view m, f;
        CellMember p1, p2;
        Keep keep;
    };
    const Closing closing[] = {
        {QStringLiteral("14. NET ADJUSTMENT FROM WORKSHEET C."),
         {QStringLiteral("Enter amount from line l, WORKSHEET C, if applicable."),
          QStringLiteral("If not, continue to line 15. ")},
         "m19", "f19", &WC::WsB14Parent1, &WC::WsB14Parent2, Keep::None},
        {QStringLiteral("15. NET BASIC CHILD SUPPORT OBLIGATION"), {QStringLiteral("(From line 12, WORKSHEET B)")}, "m20",
         "f20", &WC::WsB15Parent1, &WC::WsB15Parent2, Keep::None},
        {QStringLiteral("16. RECOMMENDED CHILD SUPPORT ORDER"),
         {QStringLiteral("(If the same parent owes money under lines 14 and 15,"),
          QStringLiteral("add these two figures to obtain the amount owed by that"),
          QStringLiteral("parent. If one parent owes money under line 14 and the"),
          QStringLiteral("other owes money under line 15, subtract the lesser"),
          QStringLiteral("amount from the greater amount. The parent owing the"),
          QStringLiteral("greater of the two amounts on lines 14 and 15 will owe"),
          QStringLiteral("that difference as the child support obligation. NOTE: The"),
          QStringLiteral("amount owed in a shared custody arrangement may not"),
          QStringLiteral("exceed the amount that would be owed if the obligor"),
          QStringLiteral("parent were a non-custodial parent. See WORKSHEET A).")},
         "m21", "f21", &WC::WsB16Parent1, &WC::WsB16Parent2, Keep::Line16Bottom},
    };
    for (const Closing& line : closing) {
        r = {kGap, {HeadingLine(number, line.heading)},
             {c.Money(c.p1, line.m, line.p1, kComputed), c.Money(c.p2, line.f, line.p2, kComputed)}};
        for (std::size_t i = 0; i < line.note.size(); ++i)
            r.Label.push_back(i + 1 < line.note.size() ? PlainLine(kLabelX, line.note[i])
                                                       : Plain(kLabelX, line.note[i]));
        r.KeepY = line.keep;
        rows.push_back(r);
    }
    return rows;
}

// Worksheet C's lines a to l: the first label line at the line-number position, the others
// at the label position, the two values on the last.
std::vector<FormRow> WorksheetCRows(double parent1X, double parent2X, double rightEdgeX)
{
    // The first label line's position comes from the later-page geometry, 1584, while the value
    // columns come from the arguments.
    const double number = LineNumberX(kLaterGeometry);
    struct CLine {
        std::vector<QString> label;
        std::string_view m, f;
        CellMember p1, p2;
    };
    // Lines c, e, g and i all share this second label line.
    const QString share = QStringLiteral("parent's percentage of income (Line 3, WORKSHEET B).");
    // For example, total("c", "13b") gives "c. Total amount of direct payments made for 13b
    // expenses multiplied by each".
    const auto total = [](const char* letter, const char* line) {
        return QStringLiteral("%1. Total amount of direct payments made for %2 expenses multiplied by each")
            .arg(QLatin1String(letter), QLatin1String(line));
    };
    const auto excessOf = [](const char* letter) {
        return QStringLiteral("%1. The excess amount of direct payments made by the parent who pays more")
            .arg(QLatin1String(letter));
    };
    const auto aboveLine = [](const char* letter) {
        return QStringLiteral("than the amount calculated on Line %1, above. ").arg(QLatin1String(letter));
    };
    // Lines a to l in print order, each with one to three label lines.
    const CLine lines[] = {
        {{QStringLiteral("a. Payments made for Line 13a expenses multiplied by each parent's"),
          QStringLiteral("percentage of income (Line 3, WORKSHEET B) (Proportionate share).")},
         "m22", "f22", &WC::WsCaParent1, &WC::WsCaParent2},
        {{QStringLiteral("b. Excess payments made by the parent who pays more"),
          QStringLiteral("than the amount in Line a, above. (Subtract proportionate share"),
          QStringLiteral("from amount paid).")},
         "m23", "f23", &WC::WsCbParent1, &WC::WsCbParent2},
        {{total("c", "13b"), share}, "m24", "f24", &WC::WsCcParent1, &WC::WsCcParent2},
        {{excessOf("d"), aboveLine("c")}, "m25", "f25", &WC::WsCdParent1, &WC::WsCdParent2},
        {{total("e", "13c"), share}, "m26", "f26", &WC::WsCeParent1, &WC::WsCeParent2},
        {{excessOf("f"), aboveLine("e")}, "m27", "f27", &WC::WsCfParent1, &WC::WsCfParent2},
        {{total("g", "13d"), share}, "m28", "f28", &WC::WsCgParent1, &WC::WsCgParent2},
        {{excessOf("h"), aboveLine("g")}, "m29", "f29", &WC::WsChParent1, &WC::WsChParent2},
        {{total("i", "13e"), share}, "m32", "f32", &WC::WsCiParent1, &WC::WsCiParent2},
        {{excessOf("j"), aboveLine("i")}, "m34", "f34", &WC::WsCjParent1, &WC::WsCjParent2},
        {{QStringLiteral("k. For each parent, add Lines b, d, f, h and j.")}, "m30", "f30", &WC::WsCkParent1,
         &WC::WsCkParent2},
        {{QStringLiteral("l. Subtract lesser amount from greater amount in Line k, above. Place the answer"),
          QStringLiteral("on this Line under the lesser amount in Line k. Also enter this answer on Line 14 of"),
          QStringLiteral("WORKSHEET B, in the same parent's column.")},
         "m31", "f31", &WC::WsClParent1, &WC::WsClParent2},
    };
    std::vector<FormRow> rows;
    for (const CLine& line : lines) {
        FormRow r;
        // Every Worksheet C line takes a quarter step before and after it, wider than Worksheet
        // B's kGap.
        r.StepBefore = 1.0 / 4;
        r.StepAfter = 1.0 / 4;
        for (std::size_t i = 0; i < line.label.size(); ++i) {
            const double x = i == 0 ? number : kLabelX;
            r.Label.push_back(i + 1 < line.label.size() ? PlainLine(x, line.label[i]) : Plain(x, line.label[i]));
        }
        // Both cells are computed money cells that start 100 past their column's rule, in the
        // columns WorksheetCPage passes in.
        r.Cells = {{{parent1X + 100, parent2X}, line.m, "$", line.p1, Pattern::Amount, {}, kComputed},
                   {{parent2X + 100, rightEdgeX}, line.f, "$", line.p2, Pattern::Amount, {}, kComputed}};
        rows.push_back(r);
    }
    return rows;
}

// The second page's comments area, from the rule under line 16 to the last comment line of
// the continuation pages.
void CommentsAndSignature(CourtFormPage& page, const SheetHeader& sheet, bool shade, double page2TableTop,
                          double line11Top)
{
    DocumentSurface& vs = page.vs;
    const FormGeometry& g = page.Geometry;
    const double number = LineNumberX(g);
    // Line16Bottom must already have been recorded, so SecondPageRows has to be drawn on this page
    // first.
    const double line16Bottom = page.Kept(Keep::Line16Bottom);

    page.Step(kGap);
    page.Paragraph(number, QStringLiteral("Comments or special adjustments, such as any adjustment for certain third "
                                          "party benefits paid to or for the child of "));
    page.Paragraph(number, QStringLiteral("an obligor who is disabled, retired, or receiving benefits as a result of "
                                          "a compensable claim."));
    page.Paragraph(number, QStringLiteral("(See, Code, Family Law Article, \u00A712-204 (j)):"));
    page.Step(kGap);
    page.Rule();
    page.Step(1.0 / 2);
    // The comments start here, below the rule and half step that close the comment instructions.
    const double commentsTop = vs.CurrentY();

    // The signature block stands at a fixed height; the comments fill the room above it.
    vs.SetCurrentY(kSignatureY);
    // The signature block is drawn before the comments, so its position does not depend on how
    // many comment lines there are.
    vs.SetMarginLeft(600);
    vs.SetMarginRight(600);
    vs.PrintParagraph();
    page.Rule();
    const double signatureTop = vs.CurrentY();
    page.Step(1.0 / 2);
    page.Signature(sheet);
    page.Step(1.0 / 2);
    page.Rule();
    const double signatureBottom = vs.CurrentY();

    // A rule at Parent2X inside the signature block alone splits it into two halves.
    page.VerticalLine(g.Parent2X, signatureTop, signatureBottom);
    // The outer edges run from the column heads through the comments down to the signature block's
    // bottom rule.
    page.VerticalLine(g.LeftEdgeX, page2TableTop, signatureBottom);
    page.VerticalLine(g.RightEdgeX, page2TableTop, signatureBottom);
    for (double x : {g.Parent1X, g.Parent2X, g.CombinedX})
        page.VerticalLine(x, page2TableTop, line16Bottom);
    const double line13Top = page.Kept(Keep::Line12Bottom);
    const double line14Top = page.Kept(Keep::Line13eBottom);
    page.GreyBox(g.CombinedX, line14Top, g.RightEdgeX, line16Bottom);
    page.GreyBox(g.CombinedX, line11Top, g.RightEdgeX, line13Top);
    if (shade)
        page.GreyBox(g.Parent1X, line13Top, g.CombinedX, line14Top);
    page.Footer(FooterB());

    // The Y goes back up to the comments area, after the signature block and footer were drawn
    // lower on the page.
    vs.SetCurrentY(commentsTop);
    page.Size(8);
    const double h = vs.TextHeight(QStringLiteral("N"));
    // Capacity is the number of whole 8-point lines between commentsTop and kSignatureY, never
    // below 0. For example, with commentsTop 10000 and h 200: (12960 - 10000) / 200 = 14.8, which
    // gives 14 lines.
    const int capacity = std::max(0, static_cast<int>(std::floor((kSignatureY - commentsTop) / h)));
    // CommentLines and ContinuationPages get the same list and the same capacity, so how the
    // comments are split between this page and the continuation pages rests on that one number.
    page.CommentLines(sheet.CommentLines, capacity);
    page.ContinuationPages(sheet.CommentLines, capacity, FooterB());
}

void WorksheetCPage(CourtFormPage& page, const SheetHeader& sheet)
{
    DocumentSurface& vs = page.vs;
    const FormGeometry& g = page.Geometry;
    // Worksheet C's own two value columns are set from the left edge, not from the geometry's
    // parent rules: with the later-page geometry they fall at 1440 + 6624 = 8064 and 1440 + 8064 =
    // 9504.
    const double parent1X = g.LeftEdgeX + 6624;
    const double parent2X = g.LeftEdgeX + 8064;

    page.CaseNumberLine(sheet.CaseNumber);
    page.Bold(true);
    page.Text(kLabelX, QStringLiteral("INSTRUCTIONS FOR WORKSHEET C: "));
    page.Bold(false);
    page.Paragraph(-1, QStringLiteral("Use Worksheet C ONLY if any of the expenses listed in Line 13"));
    for (const QString& line :
         {QStringLiteral("is paid or received by the parents in a different proportion than the percentage share of"),
          QStringLiteral("income entered on Line 3 of Worksheet B. Example: One parent pays 100% of the day care,"),
          QStringLiteral("or parents split education/medical costs 50/50 and Line 3 is other than 50/50. If there is "),
          QStringLiteral("more than one 13e expense, make calculations on Lines i and j below for each expense.")})
        page.Paragraph(kLabelX, line);
    vs.PrintParagraph();

    page.Bold(true);
    page.Size(10);
    page.Paragraph(kLabelX, QStringLiteral("WORKSHEET C - FOR ADJUSTMENTS, LINE 14, WORKSHEET B"));
    page.Bold(false);
    page.Size(8);
    vs.PrintParagraph();
    vs.PrintParagraph();

    // tableTop is taken before the top rule, so the vertical rules reach the column heads.
    const double tableTop = vs.CurrentY();
    page.Rule();
    page.Bold(true);
    page.Step(1.0 / 2);
    page.Text(parent1X + 100, QStringLiteral("Parent 1    "));
    page.Paragraph(parent2X + 100, QStringLiteral("Parent 2"));
    page.Bold(false);
    page.Step(1.0 / 2);
    page.Rule();
    // The rows are built with this page's column positions and drawn one after another, each
    // advancing the Y.
    for (const FormRow& row : WorksheetCRows(parent1X, parent2X, g.RightEdgeX))
        page.DrawRow(row);
    const double tableBottom = vs.CurrentY();

    page.Footer(FooterB());
    page.Size(8);
    // The four rules span the whole table, from above the "Parent 1"/"Parent 2" heads to below
    // line l.
    for (double x : {g.LeftEdgeX, g.RightEdgeX, parent1X, parent2X})
        page.VerticalLine(x, tableTop, tableBottom);
}

}  // namespace

// The caption on the first page; the case number also heads the second page and Worksheet C's,
// and the date stands in the second page's signature block.
double CaptionRoomOnWorksheetsBAndC(DocumentSurface& vs, CaptionField field)
{
    // The date prints only in the signature block of the second page, so only the later-page
    // geometry counts for it.
    if (field == CaptionField::Date)
        return CaptionRoom(vs, kLaterGeometry, field);
    // The case number prints in the first page's caption and again at the head of the later pages,
    // so its room is the smaller of the two. The other caption fields appear only on the first
    // page.
    double room = CaptionRoom(vs, kPage1Geometry, field);
    if (field == CaptionField::CaseNumber)
        room = std::min(room, CaptionRoom(vs, kLaterGeometry, field));
    return room;
}

}  // namespace worksheetprint

void MakeWorksheetB(platform::DocumentSurface& VS, worksheetcalc::WorksheetCells& Cells, const WorksheetPrintInputs& in)
{
    using namespace worksheetprint;
    // Every header text and cell here comes from sheet copy kSharedCopy, the Worksheet B copy.
    const SheetHeader& sheet = in.Sheets[worksheetcalc::kSharedCopy];
    CourtFormPage page(VS, Cells, in, worksheetcalc::kSharedCopy);
    // The first-page geometry must be set before Caption and the rows, because later calls draw
    // against page.Geometry.
    page.Geometry = kPage1Geometry;

    FormTitle title;
    title.Title = QStringLiteral("WORKSHEET B - CHILD SUPPORT OBLIGATION: SHARED PHYSICAL CUSTODY");
    title.Rule = QStringLiteral("MD.Rule 9-206(d)");
    title.NoticeLine1 =
        QStringLiteral("MDEC counties only: You must file a Notice Regarding Restricted Information Pursuant to Rule");
    title.NoticeLine2 = QStringLiteral("20-201.1 (form MDJ-008) with this submission.");
    page.Caption(sheet, title);

    // ---- first page: lines 1 to 10 --------------------------------------------------------------
    const FormGeometry& g1 = kPage1Geometry;
    // tableTop is taken before the column heads, so the vertical rules enclose them.
    const double tableTop = VS.CurrentY();
    page.ColumnHeads(1.0 / 4);
    const double line1Top = VS.CurrentY();
    for (const FormRow& row : FirstPageRows())
        page.DrawRow(row);
    // page.Kept is read only after DrawRow has drawn every row of the first page, since the
    // markers are recorded by those rows.
    const double tableBottom = page.Kept(Keep::Line10Bottom);
    page.Footer(FooterB());
    for (double x : {g1.LeftEdgeX, g1.RightEdgeX, g1.Parent1X, g1.Parent2X, g1.CombinedX})
        page.VerticalLine(x, tableTop, tableBottom);
    page.GreyBox(g1.CombinedX, line1Top, g1.RightEdgeX, page.Kept(Keep::Line1cBottom));
    page.GreyBox(g1.CombinedX, page.Kept(Keep::Line2Bottom), g1.RightEdgeX, page.Kept(Keep::Line3Bottom));
    page.GreyBox(g1.Parent1X, page.Kept(Keep::Line3Bottom), g1.CombinedX, page.Kept(Keep::Line5Bottom));
    page.GreyBox(g1.CombinedX, page.Kept(Keep::Line6Bottom), g1.RightEdgeX, tableBottom);
    page.GreyBox(g1.Parent1X, page.Kept(Keep::Line7Bottom), g1.CombinedX, page.Kept(Keep::StopNoteBottom));
    VS.NewPage();

    // ---- second page: lines 11 to 16 and the comments -----------------------------------------------
    page.Geometry = kLaterGeometry;
    // The geometry switch comes before this call, so the second page's case number line and rows
    // use the later-page edges.
    page.CaseNumberLine(sheet.CaseNumber);
    const double page2TableTop = VS.CurrentY();
    page.ColumnHeads(kGap);
    const double line11Top = VS.CurrentY();
    for (const FormRow& row : SecondPageRows())
        page.DrawRow(row);
    // CommentsAndSignature relies on page2TableTop, line11Top and the markers left by
    // SecondPageRows, so it has to run directly after the rows.
    CommentsAndSignature(page, sheet, in.ShadeIndividualExpenses, page2TableTop, line11Top);

    VS.NewPage();
    // Worksheet C starts on a new page after any comment continuation pages, and draws with the
    // page.Geometry last set here, the later-page geometry.
    WorksheetCPage(page, sheet);
    page.EndAndNumberPages();
}
