#pragma once
// What the two court-form printouts share: the drawing state of one document (surface, cells,
// the money pattern and the vertical unit), the page furniture both forms draw alike (the
// restricted-information banner, the court caption, the parties, the title and notice, the
// children table, the column heads, the footer, the comment continuation pages and the page
// numbers), the rule by which every value cell prints, and the rows of the guideline tables as
// data. Internal to the worksheet printouts.
//
// Every position is in twips from the paper's top-left corner; the document's margins never
// shift anything. The surface never wraps a text or starts a page by itself.

#include "worksheetprint/WorksheetPrintout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace worksheetprint {

using platform::DocumentSurface;
using worksheetcalc::CellMember;
using worksheetcalc::WorksheetCells;

inline constexpr double kPageWidth = 12240;  // titles are centred on it
inline constexpr double kTopY = 2160;        // seal, caption, second pages and continuation pages
inline constexpr double kFooterY = 14760;
inline constexpr double kPrintableTopY = 360;  // a quarter inch: what printers leave unprinted
inline constexpr double kFooterCodeOffset = 8280;   // "CHSGW", from the left edge
inline constexpr double kPageNumberX = 6440;
inline constexpr double kCommentX = 1553;
inline constexpr double kContinuationBottomY = 14400;  // comment lines of a continuation page end above it
inline constexpr std::uint32_t kShadeGrey = 9474192;    // red, green and blue 144
// The court seal's box at the top left of the caption: the seal's 38 x 43 pixels at 15 twips
// each, whatever the size of the picture given, so that the page never depends on the screen or
// the sheet size the picture was drawn for. It ends left of the court's lines (CaptionX) and
// above the parties.
inline constexpr double kSealWidth = 570;
inline constexpr double kSealHeight = 645;

// Room kept between a filled-in text and the rule or label that ends its field or cell.
inline constexpr double kCellPad = 60;
// A filled-in line of the caption: its rule stands one text line of the 10-point caption font
// below the line's top and this much lower again, so that the letters, descenders included,
// stand clear above it: the baseline about 4.6 points above the rule, as on the court's form.
inline constexpr double kFieldGap = 50;

// Where a value of a table prints: from X, and ending before the rule that closes its column.
struct Column {
    double X;
    double Right;
};

// The columns of a form; every other caption position follows from the left and right edges.
struct FormGeometry {
    double LeftEdgeX;
    double RightEdgeX;
    double ChildDateX;
    double Parent1X;
    double Parent2X;
    double CombinedX;

    double CaptionX() const { return LeftEdgeX + 650; }         // right of the seal
    double DefendantX() const { return LeftEdgeX + 5040; }      // right half of the caption
    double PlaintiffRuleEnd() const { return LeftEdgeX + 4320; }
    double MarylandX() const { return RightEdgeX - 1800; }
    double DateLabelX() const { return Parent2X + 100; }        // the signature block's "Date:"
};

struct FormFooter {
    QString Number;    // bold
    QString Revision;  // follows the number, regular
};

// The texts of a form's first page between the parties and the children table.
struct FormTitle {
    QString Title;
    QString Rule;
    QString Subtitle;  // small, centred; none when empty
    QString NoticeLine1;
    QString NoticeLine2;
};

// Number patterns of the cells.
enum class Pattern { Amount, Share, TimeShare, Overnights, NightsTotal };

// A value cell of a form: where it prints, the box whose exact placeholder blanks it, the cell
// it prints, and how.
struct CellSpec {
    Column At{};
    std::string_view Box;          // the window's box array; none: never blank by its box
    std::string_view Placeholder;  // the box's text when it holds no figure
    CellMember Cell = nullptr;
    Pattern Format = Pattern::Amount;
    std::string_view Prefix;       // printed before the value, also when the value is blank
    bool Computed = false;         // a line the calculation works out (not typed in)
};

// A text of a row's label. X below 0 goes on where the last text ended.
struct LabelPiece {
    double X = -1;
    QString Text;
    bool Bold = false;
    bool EndsLine = false;
    bool Mark = false;  // the extrapolation mark, which ends the line
};

// Where a row keeps the Y reached after its rule, for the grey boxes and vertical lines.
enum class Keep {
    None,
    Line1cBottom,
    Line2Bottom,
    Line3Bottom,
    Line4Bottom,
    Line4eBottom,
    Line5Bottom,
    Line6Bottom,
    Line7Bottom,
    StopNoteBottom,
    Line8Bottom,
    Line10Bottom,
    Line12Bottom,
    Line13eBottom,
    Line9Rule,
    Line16Bottom,
    Count
};

// One row of a guideline table: a step down, the label, the cells on the label's last line
// (the last cell ends the line), a step, the rule across the form.
struct FormRow {
    double StepBefore = 0;  // in LineUnits
    std::vector<LabelPiece> Label;
    std::vector<CellSpec> Cells;
    double StepAfter = 0;
    bool Rule = true;
    Keep KeepY = Keep::None;
    CellMember MarkCell = nullptr;  // the line 2 Combined the mark compares
    bool AdjustmentTable = false;   // Worksheet B line 10's small table of overnights
};

inline LabelPiece Plain(double x, QString text) { return {x, std::move(text), false, false, false}; }
inline LabelPiece PlainLine(double x, QString text) { return {x, std::move(text), false, true, false}; }
inline LabelPiece Heading(double x, QString text) { return {x, std::move(text), true, false, false}; }
inline LabelPiece HeadingLine(double x, QString text) { return {x, std::move(text), true, true, false}; }
inline LabelPiece ExtrapolationMark() { return {-1, QString(), false, true, true}; }

class CourtFormPage {
public:
    CourtFormPage(DocumentSurface& vs, WorksheetCells& cells, const WorksheetPrintInputs& in, int member);

    DocumentSurface& vs;
    double LineUnit = 0;
    FormGeometry Geometry{};

    // The box member (sheet copy) the cells' placeholder test reads.
    void SetMember(int member) { member_ = member; }

    // ---- plain drawing --------------------------------------------------------------------------
    void Size(double points) { vs.SetFontSize(points); }
    void Bold(bool on) { vs.SetFontBold(on); }
    void Text(double x, const QString& text);
    void Paragraph(double x, const QString& text);
    // A filled-in text: at x, shrunk as far as it needs to end before `right` less kCellPad.
    void Field(double x, double right, const QString& text);
    void Step(double lineUnits) { vs.SetCurrentY(vs.CurrentY() + lineUnits * LineUnit); }
    // A line across the form at the current Y.
    void Rule();
    // "Prepared By:" and "Date:" with the preparer's two lines and the date, at kSignatureSize.
    void Signature(const SheetHeader& sheet);
    void VerticalLine(double x, double top, double bottom) { vs.DrawLine(x, top, x, bottom); }
    void GreyBox(double x1, double y1, double x2, double y2);

    // ---- page furniture ---------------------------------------------------------------------------
    // From the banner above the caption to the empty line under the children table. The
    // caption begins higher than the top of the seal's place by what the filled-in lines need
    // beyond an 8-point line each, so that the title and the table stay where they stand.
    void Caption(const SheetHeader& sheet, const FormTitle& title);
    // A rule, the bold column heads, a step of `step` LineUnits, a rule.
    void ColumnHeads(double step);
    // The head of a second page: "Case No.  " and the case number, underlined, at the top.
    void CaseNumberLine(const QString& caseNumber);
    void Footer(const FormFooter& footer);
    // Ends the document and numbers every page "Page i of N".
    void EndAndNumberPages();

    // ---- rows and cells -----------------------------------------------------------------------------
    QString CellText(const CellSpec& cell);
    void DrawRow(const FormRow& row);
    double Kept(Keep k) const { return kept_[static_cast<std::size_t>(k)]; }

    // ---- comments -------------------------------------------------------------------------------------
    // The comment lines 0 to `lastIndex` from the current Y (an index past the box's last line
    // prints as an empty line).
    void CommentLines(const QStringList& lines, int lastIndex);
    // One comment line, at most as wide as the form.
    void CommentParagraph(const QString& line);
    // The lines after `lastPrinted` on continuation pages, each page with its heading and the
    // footer; every page takes at least one line, so the pages always come to an end.
    void ContinuationPages(const QStringList& lines, int lastPrinted, const FormFooter& footer);

    // The extrapolation mark of a line 2 Combined cell (blank cells never mark).
    bool Extrapolated(CellMember combined) const;

private:
    // How far below a filled-in line's top its rule stands; more than the 8-point line the
    // caption steps by: that difference is what each filled-in line adds.
    double FieldRuleDrop();
    // Ends a filled-in line that began at `top`: Y goes to where its rule is drawn.
    void EndField(double top, double drop);

    WorksheetCells& cells_;
    const WorksheetPrintInputs& in_;
    std::string amountFormat_;
    int member_;
    std::array<double, static_cast<std::size_t>(Keep::Count)> kept_{};
};

// The width a form of geometry `g` gives a caption field's text, in twips: between the end of
// its label (measured in `vs`'s font face) and the rule's end less kCellPad. The case number's
// is the same on the caption and on the later pages' head of that geometry.
double CaptionRoom(DocumentSurface& vs, const FormGeometry& g, CaptionField field);
// The narrowest room of each form's pages (WorksheetA.cpp, WorksheetB.cpp).
double CaptionRoomOnWorksheetA(DocumentSurface& vs, CaptionField field);
double CaptionRoomOnWorksheetsBAndC(DocumentSurface& vs, CaptionField field);

// The line of a comments box by index; an index past its last line gives an empty text.
QString CommentLine(const QStringList& lines, int index);

}  // namespace worksheetprint
