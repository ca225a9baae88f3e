#pragma once
// The court forms the worksheet prints: Worksheet A (form CC-DR-034; under split custody one for
// each parent's family, in one document) and Worksheet B with its Worksheet C page (form
// CC-DR-035). Each is drawn into the preview window's open document from the worksheet's cells
// and what the worksheet window shows, then the document is ended and every page numbered.
//
// The drawing computes no figure: it prints the cells as the worksheet calculation left them.
// It changes nothing but the document and the cells it prints blank (set to Null until the
// worksheet reads or calculates them again). It reads no window and no setting itself; the
// print command (WorksheetPrintCommand.h) gathers WorksheetPrintInputs from the windows.

#include "platform/DocumentSurface.h"
#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetCells.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <string>

// What one sheet copy of the worksheet window shows outside its value boxes: the court caption,
// the parties, the children, the comments and the preparer. Texts print unchanged.
struct SheetHeader {
    QString County;
    QString CourtAddress;
    QString CaseNumber;
    // [0] the Plaintiff (left half of the caption), [1] the Defendant (right half).
    std::array<QString, 2> CaseName;
    std::array<QString, 2> CaseAdd;
    std::array<QString, 2> CaseCity;
    std::array<QString, 2> CasePhone;
    // Children 1 to 3 (left column of the table) then 4 to 6 (right column).
    std::array<QString, 6> Child;
    std::array<QString, 6> Birth;
    // The comments box's lines as the box wraps them on screen, each at most
    // kCommentLineLimit characters; an empty box has one empty line.
    QStringList CommentLines;
    std::array<QString, 2> Preparedby;  // first and second line
    QString Dated;
};

// The longest comment line printed; a longer display line is cut.
inline constexpr int kCommentLineLimit = 170;

// Printed font sizes outside this range (a size read from an odd case file) print at 10 points.
inline constexpr double kMinPrintFontSize = 6;
inline constexpr double kMaxPrintFontSize = 24;
inline constexpr double kDefaultPrintFontSize = 10;

struct WorksheetPrintInputs {
    std::string WSRounding;            // the setting; "ShowCents" prints cents
    QString FontName = QStringLiteral("Tahoma");  // the worksheet font's face
    double PrintFontSize = kDefaultPrintFontSize;  // sets the form's vertical unit only
    QImage Seal;                       // the court seal; printed in its box at one size
    bool SplitOption = false;          // the case window's custody and parent choices
    bool OptionMother = true;
    bool DontChecked = true;           // the "dont" extrapolation item
    bool ShadeIndividualExpenses = false;  // preparer choice: grey over Worksheet B line 13's parents
    // The calculation run before printing stopped on an entry error: every line it computes
    // prints blank, so no figure of an earlier case or custody reaches the form.
    bool ComputedLinesBlank = false;
    worksheetcalc::WorksheetBoxTexts Boxes;  // the value boxes' texts
    // By sheet copy: [0] the first (or only) family's Worksheet A, [1] the second family's,
    // [2] Worksheets B and C.
    std::array<SheetHeader, worksheetcalc::kSheetCopies> Sheets;
};

// The one-line boxes whose text the forms print in a field of one line: the court caption's
// (the parties' boxes - name, address, city and telephone, either side - share one room) and the
// date beside "Date:" in the signature block.
enum class CaptionField { County, CourtAddress, CaseNumber, Party, Date };

// The size a field's text prints at when it fits: the caption's 10 points, the signature
// block's 8.
inline constexpr double kCaptionSize = 10;
inline constexpr double kSignatureSize = 8;
inline constexpr double CaptionFieldSize(CaptionField field)
{
    return field == CaptionField::Date ? kSignatureSize : kCaptionSize;
}

// The forms a box's text prints on: a caption on every form (Worksheets A, B and C), a date on
// the one form of its sheet copy.
enum class PrintedOn { EveryForm, WorksheetA, WorksheetsBAndC };

// Whether the text, in the face named, prints whole at its field's size in the field on every
// form given: a wider text would be shrunk to fit.
bool CaptionTextPrintsWhole(CaptionField field, const QString& text, const QString& fontName,
                            PrintedOn forms = PrintedOn::EveryForm);

// Worksheet A: the first family's two pages and their comment continuation pages; under split
// custody then the second family's, from a new page. Ends the document and numbers every page.
void MakeWorksheetA(platform::DocumentSurface& VS, worksheetcalc::WorksheetCells& Cells,
                    const WorksheetPrintInputs& in);

// Worksheet B on two pages, its comment continuation pages, then the Worksheet C page. Ends the
// document and numbers every page.
void MakeWorksheetB(platform::DocumentSurface& VS, worksheetcalc::WorksheetCells& Cells,
                    const WorksheetPrintInputs& in);
