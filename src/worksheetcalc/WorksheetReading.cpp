#include "worksheetcalc/WorksheetReading.h"

#include <cmath>
#include <optional>
#include <string>

#include "runtime/NumberFormat.h"
#include "worksheetcalc/WorksheetFormats.h"
#include "worksheetcalc/WorksheetSheets.h"

namespace worksheetcalc {

namespace {

enum class EntryKind { Amount, Overnights };

// The text an entry box shows after it is read, and the value that text stands for.
struct ShownEntry {
    std::string Text;
    double Value = 0.0;
};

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
        const ShownEntry shown = Show(ReadAmountText(TextOf(texts, box)), kind);
        r.Cells.*line.Cells[p] = shown.Value;
        r.Writes.push_back({box, shown.Text});
    }
}

void ReadIncome(WorksheetReading& r, const WorksheetBoxTexts& texts, int member, const IncomeEntries& e)
{
    for (const EntryLine* line : {&e.Income, &e.ChildSupportPaid, &e.AlimonyPaid, &e.AlimonyAwarded})
        ReadLine(r, texts, member, *line, EntryKind::Amount);
}

void ReadExpenses(WorksheetReading& r, const WorksheetBoxTexts& texts, int member, const ExpenseEntries& e)
{
    for (const EntryLine* line :
         {&e.ChildCare, &e.HealthInsurance, &e.ExtraordMedical, &e.Additional, &e.CashMedical})
        ReadLine(r, texts, member, *line, EntryKind::Amount);
}

}  // namespace

WorksheetReading AssignWSVars(const WorksheetCells& cells, const WorksheetBoxTexts& texts, Custody custody)
{
    WorksheetReading r{cells, {}};
    if (custody != Custody::Shared) {
        ReadIncome(r, texts, kFirstFamilyCopy, kSheetA[0].Income);
        ReadExpenses(r, texts, kFirstFamilyCopy, kSheetA[0].Expenses);
    }
    if (custody == Custody::Split) {
        ReadIncome(r, texts, kSecondFamilyCopy, kSheetA[1].Income);
        ReadExpenses(r, texts, kSecondFamilyCopy, kSheetA[1].Expenses);
    }
    if (custody == Custody::Shared) {
        ReadIncome(r, texts, kSharedCopy, kFirstFamilyIncome);
        ReadLine(r, texts, kSharedCopy, kSharedOvernights, EntryKind::Overnights);
        ReadExpenses(r, texts, kSharedCopy, kSharedExpenses);
    }
    return r;
}

}  // namespace worksheetcalc
