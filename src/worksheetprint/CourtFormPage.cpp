/*
 * Draws the court-form pages of the worksheet printout on a DocumentSurface: the caption (banner,
 * seal, court, parties, title, children), the case-number line, the column heads, each form row
 * with its cells, the signature block, the comment lines with their continuation pages, the footer
 * and the page numbers. A CourtFormPage holds the surface, the worksheet cells, the print inputs
 * and one sheet copy member. Text, Paragraph and Field all move the surface's current position, so
 * each part starts where the previous one left off. CellText also writes into the cells before
 * formatting them. EndAndNumberPages ends the document, so it comes after everything else is
 * drawn.
 */
#include "worksheetprint/CourtFormPage.h"

#include "runtime/NumberFormat.h"
#include "worksheetcalc/WorksheetFormats.h"
#include "worksheetcalc/WorksheetLines.h"

#include <algorithm>
#include <cmath>

namespace worksheetprint {

namespace {

// Gives the format text for runtime::Format: amounts use the money pattern chosen from
// "WSRounding", the other patterns are fixed, and a value outside the listed cases falls back to
// the amount pattern.
std::string_view PatternText(Pattern p, const std::string& amountFormat)
{
    switch (p) {
    case Pattern::Amount:
        return amountFormat;
    case Pattern::Share:
        return "###.#0%";
    case Pattern::TimeShare:
        return "##.#0%";
    case Pattern::Overnights:
        return "###.#0";
    case Pattern::NightsTotal:
        return "###";
    }
    return amountFormat;
}

// Both bounds are inclusive; any size outside them, including zero or a negative size, prints at
// kDefaultPrintFontSize.
double UsablePrintSize(double points)
{
    return points >= kMinPrintFontSize && points <= kMaxPrintFontSize ? points : kDefaultPrintFontSize;
}

// The caption's labels before its filled-in texts, each at 10 points.
const QString& CourtLabel()  // bold
{
    // Caption draws these same labels and CaptionRoom measures them, so the room it reports
    // matches what actually prints.
    static const QString label = QStringLiteral("CIRCUIT COURT FOR ");
    return label;
}
const QString& AddressLabel()
{
    static const QString label = QStringLiteral("Located at ");
    return label;
}
const QString& CaseNumberLabel()  // bold
{
    static const QString label = QStringLiteral("Case No.  ");
    return label;
}

// The signature block's label before the date, at kSignatureSize.
const QString& DateLabel()
{
    static const QString label = QStringLiteral("Date:  ");
    return label;
}

}  // namespace

// Returns the width left for a caption field's text. It measures from the end of its label, set in
// the field's size and the label's weight, to the next boundary less kCellPad. Party has no label
// and takes the narrower of the Plaintiff half and the Defendant half. The field's font size stays
// set afterwards.
double CaptionRoom(DocumentSurface& vs, const FormGeometry& g, CaptionField field)
{
    vs.SetFontSize(CaptionFieldSize(field));
    // Bold is switched off again after each measurement so a bold label does not leave later
    // measurements bold.
    const auto after = [&vs](double x, const QString& label, bool bold) {
        vs.SetFontBold(bold);
        const double end = x + vs.TextWidth(label);
        vs.SetFontBold(false);
        return end;
    };
    switch (field) {
    case CaptionField::County:
        return (g.MarylandX() - kCellPad) - after(g.CaptionX(), CourtLabel(), true);
    case CaptionField::CourtAddress:
        return (g.Parent2X - kCellPad) - after(g.CaptionX(), AddressLabel(), false);
    case CaptionField::CaseNumber:
        return (g.RightEdgeX - kCellPad) - after(g.Parent2X, CaseNumberLabel(), true);
    case CaptionField::Party:
        return std::min((g.PlaintiffRuleEnd() - kCellPad) - g.LeftEdgeX, (g.RightEdgeX - kCellPad) - g.DefendantX());
    case CaptionField::Date:
        return (g.RightEdgeX - kCellPad) - after(g.DateLabelX(), DateLabel(), false);
    }
    // Only reached for a value outside the listed fields, which then gets no room.
    return 0;
}

// An index that is negative or past the list gives an empty string; longer lines are cut to
// kCommentLineLimit characters.
QString CommentLine(const QStringList& lines, int index)
{
    return index >= 0 && index < lines.size() ? lines.at(index).left(kCommentLineLimit) : QString();
}

// LineUnit is the height of "N" in the starting font and size; Caption uses it to place the banner
// and to keep it clear of the printable top.
CourtFormPage::CourtFormPage(DocumentSurface& surface, WorksheetCells& cells, const WorksheetPrintInputs& in,
                             int member)
    : vs(surface), cells_(cells), in_(in), amountFormat_(worksheetcalc::MoneyPattern(in.WSRounding)),
      member_(member)
{
    vs.SetFontName(in.FontName);
    vs.SetFontSize(UsablePrintSize(in.PrintFontSize));
    vs.SetFontBold(false);
    vs.SetFontItalic(false);
    vs.SetFontUnderline(false);
    vs.SetTextColor(QColor(Qt::black));
    vs.SetPenWidth(4);
    LineUnit = vs.TextHeight(QStringLiteral("N"));
}

// A negative x keeps the current X, so the text follows straight after the previous piece;
// Paragraph and Field follow the same rule.
void CourtFormPage::Text(double x, const QString& text)
{
    if (x >= 0)
        vs.SetCurrentX(x);
    vs.PrintText(text);
}

void CourtFormPage::Paragraph(double x, const QString& text)
{
    if (x >= 0)
        vs.SetCurrentX(x);
    vs.PrintParagraph(text);
}

void CourtFormPage::Signature(const SheetHeader& sheet)
{
    const FormGeometry& g = Geometry;
    Size(kSignatureSize);
    Text(g.LeftEdgeX + 100, QStringLiteral("Prepared By:  "));
    // The second "Prepared By" line starts at preparerX, under the first one's text rather than
    // under its label.
    const double preparerX = vs.CurrentX();
    Field(-1, g.Parent2X, sheet.Preparedby[0]);
    Text(g.DateLabelX(), DateLabel());
    Field(-1, g.RightEdgeX, sheet.Dated);
    vs.PrintParagraph();
    Field(preparerX, g.Parent2X, sheet.Preparedby[1]);
    vs.PrintParagraph();
}

void CourtFormPage::Rule()
{
    // Draws across the full width at the current Y without moving the position.
    vs.DrawLine(Geometry.LeftEdgeX, vs.CurrentY(), Geometry.RightEdgeX, vs.CurrentY());
}

void CourtFormPage::GreyBox(double x1, double y1, double x2, double y2)
{
    vs.SetFillColor(kShadeGrey);
    vs.SetFillStyle(platform::FillStyle::Solid);
    vs.DrawRectangle(x1, y1, x2, y2);
}

// ---- page furniture -----------------------------------------------------------------------------

void CourtFormPage::Field(double x, double right, const QString& text)
{
    if (x >= 0)
        vs.SetCurrentX(x);
    // The text is kept within kCellPad of the right boundary, so it never runs into the next
    // column's rule.
    vs.PrintTextWithin(text, right - kCellPad);
}

double CourtFormPage::FieldRuleDrop()
{
    // The drop is always measured at 10 points, whatever size is in force, and the caller's size
    // is restored afterwards.
    const double kept = vs.FontSize();
    Size(10);
    const double drop = vs.TextHeight(QStringLiteral("N")) + kFieldGap;
    Size(kept);
    return drop;
}

void CourtFormPage::EndField(double top, double drop)
{
    // Moves to the rule's height at the left edge, so the rule and its caption below are drawn
    // from there.
    vs.SetCurrentX(Geometry.LeftEdgeX);
    vs.SetCurrentY(top + drop);
}

void CourtFormPage::Caption(const SheetHeader& s, const FormTitle& title)
{
    const FormGeometry& g = Geometry;
    const double left = g.LeftEdgeX;

    // The filled-in lines take `drop` from their top to their rule, where an 8-point line (the
    // court address and the parties) or a 10-point line (the court and the children) used to
    // stand; the caption starts that much higher.
    const double formSize = vs.FontSize();
    const double drop = FieldRuleDrop();
    Size(8);
    const double line8 = vs.TextHeight(QStringLiteral("N"));
    Size(10);
    const double line10 = vs.TextHeight(QStringLiteral("N"));
    Size(formSize);
    // Only the excess of drop over each line height counts. For example, drop 200, line10 190 and
    // line8 160 give lift = 4×10 + 5×40 = 240.
    const double lift = 4 * std::max(0.0, drop - line10) + 5 * std::max(0.0, drop - line8);
    // The banner above it never starts nearer the paper's top than a printer can print.
    const double top = std::max(kTopY - lift, kPrintableTopY + 2 * LineUnit);

    // The banner box, two units above the seal; its gaps are measured in the font in force.
    const double bannerTop = top - 2 * LineUnit;
    // The banner text sits a quarter of an X height below bannerTop, and the same gap is added
    // below it, so the transparent box drawn after it pads the text equally above and below.
    vs.SetCurrentY(bannerTop + 0.25 * vs.TextHeight(QStringLiteral("X")));
    Size(8);
    Bold(true);
    Text(left, QStringLiteral("  This form contains Restricted Information.  "));
    const double bannerRight = vs.CurrentX();
    vs.SetCurrentY(vs.CurrentY() + 0.25 * vs.TextHeight(QStringLiteral("X")));
    vs.PrintParagraph();
    vs.SetFillStyle(platform::FillStyle::Transparent);
    vs.DrawRectangle(left, bannerTop, bannerRight, vs.CurrentY());
    Bold(false);

    vs.SetCurrentY(top);
    Size(10);
    vs.SetCurrentX(left);
    // The seal sits at the caption's top left; the court line starts at CaptionX beside it, at the
    // same top.
    vs.DrawPicture(in_.Seal, left, top, kSealWidth, kSealHeight);

    // The court.
    vs.SetCurrentY(top);
    Bold(true);
    Text(g.CaptionX(), CourtLabel());
    Bold(false);
    // countyX is taken after the bold label, so the county rule and its "City/County" caption
    // start under the filled-in text.
    const double countyX = vs.CurrentX();
    Size(10);
    Field(-1, g.MarylandX(), s.County);
    Bold(true);
    Text(g.MarylandX(), QStringLiteral(" , MARYLAND"));
    EndField(top, drop);
    vs.DrawLine(countyX, vs.CurrentY(), g.MarylandX(), vs.CurrentY());
    Bold(false);
    Size(8);
    // The caption stands 1440 units right of where the rule starts.
    Paragraph(countyX + 1440, QStringLiteral("          City/County"));
    Size(10);

    const double addressTop = vs.CurrentY();
    Text(g.CaptionX(), AddressLabel());
    const double addressX = vs.CurrentX();
    Field(-1, g.Parent2X, s.CourtAddress);
    Bold(true);
    Text(g.Parent2X, CaseNumberLabel());
    const double caseNumberX = vs.CurrentX();
    Bold(false);
    Field(-1, g.RightEdgeX, s.CaseNumber);
    Size(8);
    EndField(addressTop, drop);
    vs.DrawLine(addressX, vs.CurrentY(), g.Parent2X, vs.CurrentY());
    vs.DrawLine(caseNumberX, vs.CurrentY(), g.RightEdgeX, vs.CurrentY());
    Paragraph(addressX + 1440, QStringLiteral("          Court Address"));
    Size(10);

    // The parties: the Plaintiff's boxes on the left, the Defendant's on the right.
    struct PartyRow {
        // Texts refers to the header's arrays; the table below only lives during this call.
        const std::array<QString, 2>& Texts;
        QString LeftCaption;
        QString RightCaption;
        bool Versus;
        double Gap;
    };
    const PartyRow parties[] = {
        {s.CaseName, QStringLiteral("  Plaintiff"), QStringLiteral("  Defendant"), false, 1.0 / 8},
        {s.CaseAdd, QStringLiteral("  Address"), QStringLiteral("  Address"), true, 1.0 / 8},
        {s.CaseCity, QStringLiteral("  City, State, Zip"), QStringLiteral("  City, State, Zip"), false, 1.0 / 8},
        {s.CasePhone, QStringLiteral("  Telephone"), QStringLiteral("  Telephone"), false, 1.0 / 2},
    };
    // Each row places both fields at the same top, their rules at top + drop, and the 8-point
    // captions under the rules. It then steps by the row's gap: an eighth of a unit, and half a
    // unit after the telephone row.
    for (const PartyRow& row : parties) {
        const double rowTop = vs.CurrentY();
        Size(10);
        Field(left, g.PlaintiffRuleEnd(), row.Texts[0]);
        Field(g.DefendantX(), g.RightEdgeX, row.Texts[1]);
        if (row.Versus) {
            // Centred in the gap between the two halves' rules, clear of both.
            Bold(true);
            Size(8);
            const QString versus = QStringLiteral("VS.");
            // "VS." goes back to the row's top so it lines up with the field texts on the address
            // row.
            vs.SetCurrentY(rowTop);
            Text((g.PlaintiffRuleEnd() + g.DefendantX() - vs.TextWidth(versus)) / 2, versus);
            Bold(false);
        }
        Size(8);
        EndField(rowTop, drop);
        vs.DrawLine(left, vs.CurrentY(), g.PlaintiffRuleEnd(), vs.CurrentY());
        vs.DrawLine(g.DefendantX(), vs.CurrentY(), g.RightEdgeX, vs.CurrentY());
        Text(left, row.LeftCaption);
        Paragraph(g.DefendantX(), row.RightCaption);
        Step(row.Gap);
    }
    vs.SetFontItalic(false);
    Bold(false);

    // The title lines, centred.
    Size(10);
    Bold(true);
    // Each title line is centred on kPageWidth using its width in bold 10 points; the subtitle is
    // centred in 8 points and only printed when it is not empty.
    for (const QString& line : {title.Title, title.Rule})
        Paragraph((kPageWidth - vs.TextWidth(line)) / 2, line);
    Bold(false);
    Size(8);
    if (!title.Subtitle.isEmpty())
        Paragraph((kPageWidth - vs.TextWidth(title.Subtitle)) / 2, title.Subtitle);

    Bold(true);
    Paragraph(left, title.NoticeLine1);
    Paragraph(left, title.NoticeLine2);
    Bold(false);
    Step(1.0 / 2);

    // The children: 1 and 4, 2 and 5, 3 and 6, a pair a row, empty or not.
    for (int row = 0; row < 3; ++row) {
        const auto k = static_cast<std::size_t>(row);
        const double rowTop = vs.CurrentY();
        Size(10);
        Field(left + 100, g.ChildDateX, s.Child[k]);
        Field(g.ChildDateX + 100, g.PlaintiffRuleEnd(), s.Birth[k]);
        Field(g.Parent1X + 100, g.CombinedX, s.Child[k + 3]);
        Field(g.CombinedX + 100, g.RightEdgeX, s.Birth[k + 3]);
        EndField(rowTop, drop);
        vs.DrawLine(left, vs.CurrentY(), g.PlaintiffRuleEnd(), vs.CurrentY());
        vs.DrawLine(g.Parent1X, vs.CurrentY(), g.RightEdgeX, vs.CurrentY());
        Size(8);
        Text(left + 200, QStringLiteral("Name of Child"));
        Text(g.ChildDateX + 200, QStringLiteral("Date of Birth"));
        Text(g.Parent1X + 200, QStringLiteral("Name of Child"));
        Paragraph(g.CombinedX + 200, QStringLiteral("Date of Birth"));
        if (row < 2)
            Step(1.0 / 8);
    }
    Size(8);
    vs.PrintParagraph();
}

void CourtFormPage::ColumnHeads(double step)
{
    Rule();
    Bold(true);
    Text(Geometry.Parent1X + 200, QStringLiteral("Parent 1"));
    Text(Geometry.Parent2X + 200, QStringLiteral("Parent 2"));
    Paragraph(Geometry.CombinedX + 200, QStringLiteral("Combined"));
    Bold(false);
    Step(step);
    Rule();
}

void CourtFormPage::CaseNumberLine(const QString& caseNumber)
{
    // The rule stays an 8-point line below the top; the text stands higher, clear of it.
    Size(8);
    const double line8 = vs.TextHeight(QStringLiteral("N"));
    const double drop = std::max(line8, FieldRuleDrop());
    // Putting top at kTopY + line8 - drop keeps the rule at kTopY + line8 whatever the drop. For
    // example, line8 160 and drop 200 give top = kTopY - 40; taking at least line8 keeps top from
    // falling below kTopY.
    const double top = kTopY + line8 - drop;
    vs.SetCurrentY(top);
    Bold(true);
    Size(10);
    Text(Geometry.Parent2X, CaseNumberLabel());
    const double underlineX = vs.CurrentX();
    Bold(false);
    Field(-1, Geometry.RightEdgeX, caseNumber);
    Size(8);
    EndField(top, drop);
    vs.DrawLine(underlineX, vs.CurrentY(), Geometry.RightEdgeX, vs.CurrentY());
    vs.PrintParagraph();
}

void CourtFormPage::Footer(const FormFooter& footer)
{
    // The footer leaves the current Y at kFooterY, so a caller that keeps drawing must set Y
    // again, as ContinuationPages does.
    vs.SetCurrentY(kFooterY);
    Size(8);
    Bold(true);
    Text(Geometry.LeftEdgeX, footer.Number);
    Bold(false);
    Text(-1, footer.Revision);
    Text(Geometry.LeftEdgeX + kFooterCodeOffset, QStringLiteral("CHSGW"));
    Size(8);
}

void CourtFormPage::EndAndNumberPages()
{
    // The document must be ended first so PageCount is final; each page 1 to pages then gets "Page
    // i of n" drawn as an overlay.
    vs.EndDoc();
    const int pages = vs.PageCount();
    for (int i = 1; i <= pages; ++i) {
        Size(8);
        Bold(false);
        vs.StartOverlay(i);
        vs.SetCurrentY(kFooterY);
        Text(kPageNumberX, QStringLiteral("Page %1 of %2").arg(i).arg(pages));
        vs.EndOverlay();
    }
}

// ---- rows and cells -----------------------------------------------------------------------------

QString CourtFormPage::CellText(const CellSpec& c)
{
    // This changes the stored cell, not only the printed text. NightsTotal cells become
    // kNightsPerYear. A cell whose box text equals its placeholder becomes Null, and so does a
    // computed cell when ComputedLinesBlank is set. A cell that is not a number prints its prefix
    // alone.
    worksheetcalc::WorksheetCell& cell = cells_.*c.Cell;
    if (c.Format == Pattern::NightsTotal) {
        cell = worksheetcalc::kNightsPerYear;
    } else if (!c.Box.empty() &&
               worksheetcalc::TextOf(in_.Boxes, {c.Box, member_}) == c.Placeholder) {
        cell = worksheetcalc::WorksheetCell::Null();
    } else if (c.Computed && in_.ComputedLinesBlank) {
        cell = worksheetcalc::WorksheetCell::Null();
    }
    QString text = QString::fromLatin1(c.Prefix.data(), static_cast<qsizetype>(c.Prefix.size()));
    if (cell.IsNumber())
        text += QString::fromStdString(runtime::Format(cell.Number(), PatternText(c.Format, amountFormat_)));
    return text;
}

bool CourtFormPage::Extrapolated(CellMember combined) const
{
    // A cell that is not a number is never marked as extrapolated.
    const worksheetcalc::WorksheetCell& cell = cells_.*combined;
    return cell.IsNumber() && worksheetcalc::ExtrapolatedMark(cell.Number(), in_.DontChecked);
}

void CourtFormPage::DrawRow(const FormRow& row)
{
    Size(8);
    Step(row.StepBefore);
    for (const LabelPiece& piece : row.Label) {
        Bold(piece.Bold);
        // A Mark piece ends the label line; it adds "(*Extrapolated*)" at CombinedX + 100 only
        // when the row names a mark cell and that cell is extrapolated.
        if (piece.Mark) {
            if (row.MarkCell != nullptr && Extrapolated(row.MarkCell))
                Paragraph(Geometry.CombinedX + 100, QStringLiteral("(*Extrapolated*)"));
            else
                vs.PrintParagraph();
        } else if (piece.EndsLine) {
            Paragraph(piece.X, piece.Text);
        } else {
            Text(piece.X, piece.Text);
        }
    }
    Bold(false);
    // The table's last line prints only the 99-102 pair and ends no paragraph, so the row's cells
    // complete that line.
    if (row.AdjustmentTable) {
        // Worksheet B line 10: the factor for each band of overnights; the cells complete its
        // third line.
        const double left = Geometry.LeftEdgeX;
        const double x[] = {left + 288, left + 1584, left + 2736, left + 4032};
        vs.SetFontUnderline(true);
        Text(x[0], QStringLiteral("# of overnights"));
        Text(x[1], QStringLiteral("amount"));
        Text(x[2], QStringLiteral("# of overnights"));
        Paragraph(x[3], QStringLiteral("amount"));
        vs.SetFontUnderline(false);
        Text(x[0], QStringLiteral("92-94"));
        Text(x[1], QStringLiteral(".10"));
        Text(x[2], QStringLiteral("103-105"));
        Paragraph(x[3], QStringLiteral(".04"));
        Text(x[0], QStringLiteral("95-98"));
        Text(x[1], QStringLiteral(".08"));
        Text(x[2], QStringLiteral("106-109"));
        Paragraph(x[3], QStringLiteral(".02"));
        Text(x[0], QStringLiteral("99-102"));
        Text(x[1], QStringLiteral(".06"));
    }
    for (const CellSpec& cell : row.Cells)
        Field(cell.At.X, cell.At.Right, CellText(cell));
    if (!row.Cells.empty())
        vs.PrintParagraph();
    Step(row.StepAfter);
    if (row.Rule)
        Rule();
    // The row's end height is kept under its Keep slot for later parts of the form to use.
    if (row.KeepY != Keep::None)
        kept_[static_cast<std::size_t>(row.KeepY)] = vs.CurrentY();
}

// ---- comments -------------------------------------------------------------------------------------

void CourtFormPage::CommentLines(const QStringList& lines, int lastIndex)
{
    const int count = static_cast<int>(lines.size());
    // Prints indices 0 through min(count, lastIndex) inclusive; an index past the list comes out
    // as an empty line through CommentLine.
    const int last = std::min(count, lastIndex);
    for (int i = 0; i <= last; ++i)
        CommentParagraph(CommentLine(lines, i));
}

void CourtFormPage::CommentParagraph(const QString& line)
{
    Field(kCommentX, Geometry.RightEdgeX, line);
    vs.PrintParagraph();
}

void CourtFormPage::ContinuationPages(const QStringList& lines, int lastPrinted, const FormFooter& footer)
{
    // lastPrinted is the index of the last comment line already printed; nothing is added when no
    // line follows it.
    const auto remaining = [&] { return static_cast<int>(lines.size()) > lastPrinted + 1; };
    if (!remaining())
        return;
    vs.NewPage();
    while (remaining()) {
        Size(8);
        Bold(true);
        vs.SetCurrentY(kTopY);
        Text(Geometry.LeftEdgeX, QStringLiteral("Comments or Special Adjustments (Continued)"));
        Bold(false);
        vs.PrintParagraph();
        vs.PrintParagraph();
        const double top = vs.CurrentY();
        // The footer is drawn before the comments, then Y goes back to the saved top.
        Footer(footer);
        Size(8);
        vs.SetCurrentY(top);
        const double h = vs.TextHeight(QStringLiteral("N"));
        // The page holds as many lines as fit between top and kContinuationBottomY less two lines'
        // room. For example, top 1000, bottom 14000 and h 200 give floor(12600 / 200) = 63; the
        // floor of 1 keeps the loop moving.
        const int capacity = std::max(1, static_cast<int>(std::floor((kContinuationBottomY - top - 2 * h) / h)));
        const int last = std::min(static_cast<int>(lines.size()), lastPrinted + capacity);
        for (int i = lastPrinted + 1; i <= last; ++i)
            CommentParagraph(CommentLine(lines, i));
        lastPrinted += capacity;
        if (remaining())
            vs.NewPage();
    }
}

}  // namespace worksheetprint

bool CaptionTextPrintsWhole(CaptionField field, const QString& text, const QString& fontName, PrintedOn forms)
{
    using namespace worksheetprint;
    platform::DocumentSurface vs;
    vs.SetFontName(fontName);
    const double onA = CaptionRoomOnWorksheetA(vs, field);
    const double onB = CaptionRoomOnWorksheetsBAndC(vs, field);
    // When the text prints on both forms, the narrower room decides; the text is then measured in
    // the field's size, not bold, on a fresh surface.
    const double room = forms == PrintedOn::WorksheetA        ? onA
                        : forms == PrintedOn::WorksheetsBAndC ? onB
                                                              : std::min(onA, onB);
    vs.SetFontSize(CaptionFieldSize(field));
    vs.SetFontBold(false);
    return vs.TextWidth(text) <= room;
}
