/*
 * Reads the entry boxes of the copies a custody uses into a copy of the cells, rewrites each box
 * read in its display form, and lists the boxes that hold no figure. EntryLinesOf fixes a copy's
 * boxes and reading order. ReadLine parses each column's text with ReadEntryText, and Show turns
 * the figure into the text to show and the value of that text, both of which go into the result.
 * EntryBoxes walks the same lines for every copy.
 */
#include "worksheetcalc/WorksheetReading.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "runtime/NumberFormat.h"
#include "worksheetcalc/WorksheetFormats.h"
#include "worksheetcalc/WorksheetSheets.h"

namespace worksheetcalc {

namespace {

// The text an entry box shows after it is read, and the value that text stands for.
struct ShownEntry {
    std::string Text;
    double Value = 0.0;
};

// The value is taken back from the formatted text, so the cell holds what the box shows. For
// example, 12.6 keeps its cents, while 2500.004 rounds to 2500.00 and is shown again with the
// whole-dollar pattern.
ShownEntry Show(std::optional<double> value, EntryKind kind)
{
    if (!value)
        return {kind == EntryKind::Amount ? std::string(kAmountPlaceholder) : std::string(), 0.0};
    if (kind == EntryKind::Overnights) {
        std::string text = runtime::Format(*value, kOvernightsPattern);
        return {text, ReadAmountText(text).value_or(0.0)};
    }
    // Rounded to cents first; whole dollars show without them.
    std::string text = runtime::Format(*value, kEntryCentsPattern);
    const double cents = ReadAmountText(text).value_or(0.0);
    if (cents == std::trunc(cents))
        text = runtime::Format(cents, kEntryWholePattern);
    return {text, cents};
}

void ReadLine(WorksheetReading& r, const WorksheetBoxTexts& texts, int member, const EntryLine& line,
              EntryKind kind)
{
    for (std::size_t p = 0; p < 2; ++p) {
        const BoxId box{line.Boxes[p], member};
        const EntryReading read = ReadEntryText(TextOf(texts, box), kind);
        if (read.State == EntryState::NoFigure) {
            r.Unread.push_back(box);  // neither counted nor rewritten
            continue;
        }
        // Any state other than Figure is read as a blank box.
        const ShownEntry shown =
            Show(read.State == EntryState::Figure ? std::optional<double>(read.Value) : std::nullopt, kind);
        r.Cells.*line.Cells[p] = shown.Value;
        r.Writes.push_back({box, shown.Text});
    }
}

struct KindedLine {
    const EntryLine* Line;
    EntryKind Kind;
};

// The entry lines of a sheet copy, in reading order.
std::vector<KindedLine> EntryLinesOf(int member)
{
    // The shared copy reads its income from the first family's income entries; any other member
    // must be a valid index into kSheetA.
    const IncomeEntries& income = member == kSharedCopy ? kFirstFamilyIncome : kSheetA[member].Income;
    const ExpenseEntries& expenses = member == kSharedCopy ? kSharedExpenses : kSheetA[member].Expenses;
    std::vector<KindedLine> lines;
    for (const EntryLine* line :
         {&income.Income, &income.ChildSupportPaid, &income.AlimonyPaid, &income.AlimonyAwarded})
        lines.push_back({line, EntryKind::Amount});
    if (member == kSharedCopy)
        lines.push_back({&kSharedOvernights, EntryKind::Overnights});
    for (const EntryLine* line : {&expenses.ChildCare, &expenses.HealthInsurance, &expenses.ExtraordMedical,
                                  &expenses.Additional, &expenses.CashMedical})
        lines.push_back({line, EntryKind::Amount});
    return lines;
}

}  // namespace

WorksheetReading AssignWSVars(const WorksheetCells& cells, const WorksheetBoxTexts& texts, Custody custody)
{
    WorksheetReading r{cells, {}, {}};
    std::vector<int> members;
    // Every custody but Shared and Split, no-minors included, reads only the first family's copy.
    if (custody == Custody::Shared)
        members = {kSharedCopy};
    else if (custody == Custody::Split)
        members = {kFirstFamilyCopy, kSecondFamilyCopy};
    else
        members = {kFirstFamilyCopy};
    for (const int member : members)
        for (const KindedLine& line : EntryLinesOf(member))
            ReadLine(r, texts, member, *line.Line, line.Kind);
    return r;
}

std::vector<EntryBox> EntryBoxes()
{
    std::vector<EntryBox> boxes;
    // Every member below kSheetCopies goes through EntryLinesOf, so each one that is not
    // kSharedCopy must be a valid index into kSheetA.
    for (int member = 0; member < kSheetCopies; ++member)
        for (const KindedLine& line : EntryLinesOf(member))
            for (const std::string_view array : line.Line->Boxes)
                boxes.push_back({{array, member}, line.Kind});
    return boxes;
}

}  // namespace worksheetcalc
