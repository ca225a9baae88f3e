#include "worksheetcalc/WorksheetRun.h"

#include <string>
#include <string_view>
#include <utility>

#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "worksheetcalc/WorksheetFormats.h"
#include "worksheetcalc/WorksheetReading.h"
#include "worksheetcalc/WorksheetSheets.h"

namespace worksheetcalc {

namespace {

// Derived cells of the first family's Worksheet A, set to 0 before the boxes are read. Under
// shared custody the last four are Worksheet B entries, which the reading fills again.
constexpr CellMember kFirstFamilyReset[] = {
    &WC::WsAB2Parent1,     &WC::WsAB2Parent2,     &WC::WsAB2Combined,     &WC::WsAB3Parent1,
    &WC::WsAB3Parent2,     &WC::WsAB4Combined,    &WC::WsA4aB5Combined,   &WC::WsA4bB6Combined,
    &WC::WsA4cCombined,    &WC::WsA4dB13cCombined, &WC::WsA4eCombined,    &WC::WsA5Combined,
    &WC::WsA6B11Parent1,   &WC::WsA6B11Parent2,   &WC::WsA7B12Parent1,    &WC::WsA7B12Parent2,
    &WC::WsA8B13aParent1,  &WC::WsA8B13aParent2,  &WC::WsA9B13bParent1,   &WC::WsA9B13bParent2,
};

// Derived cells of the second family's Worksheet A (split custody only).
constexpr CellMember kSecondFamilyReset[] = {
    &WC::WsA2Parent1Fam2,   &WC::WsA2Parent2Fam2,   &WC::WsA2CombinedFam2,  &WC::WsA3Parent1Fam2,
    &WC::WsA3Parent2Fam2,   &WC::WsA4CombinedFam2,  &WC::WsA4aCombinedFam2, &WC::WsA4bCombinedFam2,
    &WC::WsA4cCombinedFam2, &WC::WsA4eCombinedFam2, &WC::WsA4dCombinedFam2, &WC::WsA5CombinedFam2,
    &WC::WsA6Parent1Fam2,   &WC::WsA6Parent2Fam2,   &WC::WsA7Parent1Fam2,   &WC::WsA7Parent2Fam2,
    &WC::WsA8Parent1Fam2,   &WC::WsA8Parent2Fam2,   &WC::WsA9Parent1Fam2,   &WC::WsA9Parent2Fam2,
};

// Sets each listed cell to 0 through its member pointer; the array reference keeps N known at
// compile time.
template <std::size_t N>
void Reset(WorksheetCells& cells, const CellMember (&list)[N])
{
    for (CellMember c : list)
        cells.*c = 0.0;
}

// The cells and box texts one run writes. Every derived cell of the copies computed is written,
// a line without an amount in a column with 0.
class Writer {
public:
    // Keeps a reference to the run and a view of the money pattern, so both must outlive the
    // Writer; every box it writes is tagged with member.
    Writer(WorksheetRun& run, std::string_view moneyPattern, int member)
        : run_(run), money_(moneyPattern), member_(member)
    {
    }

    std::string Money(double v) const { return runtime::Format(v, money_); }
    static std::string Share(double v) { return runtime::Format(v, kSharePattern); }

    void Cell(CellMember cell, double value) { run_.Cells.*cell = value; }
    // Appends without checking for an earlier write to the same box, so the list keeps every write
    // in call order.
    void Box(std::string_view array, std::string text) { run_.Writes.push_back({{array, member_}, std::move(text)}); }
    // A money line: the cell and its box.
    void Amount(CellMember cell, std::string_view array, double value)
    {
        Cell(cell, value);
        Box(array, Money(value));
    }
    void Amounts(const CellPair& cells, const BoxPair& boxes, const PerParent& values)
    {
        for (std::size_t p = 0; p < 2; ++p)
            Amount(cells[p], boxes[p], values[p]);
    }

private:
    WorksheetRun& run_;
    std::string_view money_;
    int member_;
};

PerParent Read(const WorksheetCells& cells, const CellPair& pair)
{
    return {(cells.*pair[0]).Number(), (cells.*pair[1]).Number()};
}

IncomeInputs ReadIncome(const WorksheetCells& cells, const IncomeEntries& e)
{
    // Positional initialisation, so the order must follow IncomeInputs' fields: 1, 1a, 1b, 1c.
    return {Read(cells, e.Income.Cells), Read(cells, e.ChildSupportPaid.Cells), Read(cells, e.AlimonyPaid.Cells),
            Read(cells, e.AlimonyAwarded.Cells)};
}

ExpenseInputs ReadExpenses(const WorksheetCells& cells, const ExpenseEntries& e)
{
    // The order follows ExpenseInputs' fields, with cash medical support before additional
    // expenses, unlike the reading order of the boxes.
    return {Read(cells, e.ChildCare.Cells), Read(cells, e.HealthInsurance.Cells),
            Read(cells, e.ExtraordMedical.Cells), Read(cells, e.CashMedical.Cells), Read(cells, e.Additional.Cells)};
}

// Lines 2 to 4 of a copy. Line 2 Combined's box shows the sum; its cell holds the stand-in for
// an exact 0.
void WriteShares(Writer& w, const ShareCells& cells, const IncomeShareLines& s)
{
    w.Amounts(cells.Adjusted, {"m5", "f5"}, s.Adjusted);
    w.Cell(cells.Combined, s.Combined);
    // Uses the sum of the two adjusted amounts, not s.Combined, so an exact 0 is formatted as 0.
    w.Box("com5", w.Money(s.Adjusted[0] + s.Adjusted[1]));
    for (std::size_t p = 0; p < 2; ++p) {
        w.Cell(cells.Share[p], s.Share[p]);
        w.Box(p == 0 ? "m6" : "f6", Writer::Share(s.Share[p]));
    }
    w.Amount(cells.Basic, "com7", s.Basic);
}

void WriteWorksheetA(Writer& w, const SheetA& sheet, const WorksheetALines& a)
{
    WriteShares(w, sheet.Shares, a.Shares);
    w.Amount(sheet.ChildCareCombined, "com8", a.Expenses.ChildCare);
    w.Amount(sheet.HealthInsuranceCombined, "com9", a.Expenses.HealthInsurance);
    w.Amount(sheet.ExtraordMedicalCombined, "com10", a.Expenses.ExtraordMedical);
    w.Amount(sheet.CashMedicalCombined, "com17", a.Expenses.CashMedical);
    w.Amount(sheet.AdditionalCombined, "com11", a.Expenses.Additional);
    w.Amount(sheet.Total, "com12", a.Total);
    w.Amounts(sheet.Obligation, {"m13", "f13"}, a.Obligation);
    w.Amounts(sheet.DirectPay, {"m14", "f14"}, a.DirectPay);
    w.Amounts(sheet.Recommended, {"m15", "f15"}, a.Recommended);
    // Only the parent who pays has a line 9; the other box shows its placeholder, not an
    // amount from an earlier run.
    const BoxPair line9 = {"m16", "f16"};
    for (std::size_t p = 0; p < 2; ++p) {
        w.Cell(sheet.Order[p], a.Order[p]);
        const bool pays = a.Payer && Index(*a.Payer) == p;
        w.Box(line9[p], pays ? w.Money(a.Order[p]) : std::string(kAmountPlaceholder));
    }
}

// A Worksheet B line 7 to 11 box: the column's letter, then the value (or nothing).
std::string Prefixed(std::size_t p, const std::string& text)
{
    return std::string(p == 0 ? kParent1Prefix : kParent2Prefix) + text;
}

// A line that carries an amount in one column only: that column's box shows it, the other
// box shows `otherText`.
void OneColumn(Writer& w, const CellPair& cells, const BoxPair& boxes, const PerParent& values, Column column,
               std::string_view otherText)
{
    // Both cells get their values. Only the box text depends on the column: the other box shows
    // otherText whatever its value.
    for (std::size_t p = 0; p < 2; ++p) {
        w.Cell(cells[p], values[p]);
        w.Box(boxes[p], p == Index(column) ? w.Money(values[p]) : std::string(otherText));
    }
}

void WriteWorksheetB(Writer& w, const WorksheetBLines& b)
{
    WriteShares(w, kFirstFamilyShares, b.Shares);
    w.Amount(&WC::WsA4aB5Combined, "com8", b.AdjustedBasic);

    const CellPair timeShare = {&WC::WsA4cB7Parent1, &WC::WsA4cB7Parent2};
    const CellPair basicShare = {&WC::WsA5B8Parent1, &WC::WsA5B8Parent2};
    const CellPair theoretical = {&WC::WsB9Parent1, &WC::WsB9Parent2};
    const CellPair adjustment = {&WC::WsB10Parent1, &WC::WsB10Parent2};
    const CellPair adjusted = {&WC::WsA6B11Parent1, &WC::WsA6B11Parent2};
    for (std::size_t p = 0; p < 2; ++p) {
        const bool p1 = p == 0;
        w.Cell(timeShare[p], b.TimeShare[p]);
        w.Box(p1 ? "m10" : "f10", Prefixed(p, Writer::Share(b.TimeShare[p])));
        w.Cell(basicShare[p], b.BasicShare[p]);
        w.Box(p1 ? "m12" : "f12", Prefixed(p, w.Money(b.BasicShare[p])));
        w.Cell(theoretical[p], b.Theoretical[p]);
        w.Box(p1 ? "mNew9" : "fNew9", Prefixed(p, w.Money(b.Theoretical[p])));
    }
    for (std::size_t p = 0; p < 2; ++p) {
        w.Cell(adjustment[p], b.Adjustment[p]);
        // With no band factor the box shows only the prefix: 200 overnights give factor 0 and a
        // bare prefix, while 93 give 0.10 and the amount. The cell is written either way.
        w.Box(p == 0 ? "mNew10" : "fNew10",
              Prefixed(p, b.AdjustmentFactor[p] == 0.0 ? std::string() : w.Money(b.Adjustment[p])));
    }
    for (std::size_t p = 0; p < 2; ++p) {
        w.Cell(adjusted[p], b.AdjustedTheoretical[p]);
        w.Box(p == 0 ? "m13" : "f13",
              Prefixed(p, b.Adjustment[p] == 0.0 ? std::string() : w.Money(b.AdjustedTheoretical[p])));
    }

    // Lines 12 and 15 stand in the column of the greater line 11.
    OneColumn(w, {&WC::WsA7B12Parent1, &WC::WsA7B12Parent2}, {"m14", "f14"}, b.NetBasic, b.Line12Column, "");
    OneColumn(w, {&WC::WsB15Parent1, &WC::WsB15Parent2}, {"m20", "f20"}, b.FromLine12, b.Line12Column,
              kAmountPlaceholder);

    w.Amount(&WC::WsA8B13aCombined, "com15", b.Expenses.ChildCare);
    w.Amount(&WC::WsA9B13bCombined, "com16", b.Expenses.HealthInsurance);
    w.Amount(&WC::WsA4dB13cCombined, "com17", b.Expenses.ExtraordMedical);
    w.Amount(&WC::WsB13eCombined, "com18", b.Expenses.Additional);
    w.Amount(&WC::WsB13dCombined, "com33", b.Expenses.CashMedical);

    const WorksheetCLines& c = b.C;
    // Values refers into b.C, which outlives the table.
    struct CLine {
        const PerParent& Values;
        CellPair Cells;
        BoxPair Boxes;
    };
    // Lines a to k each carry both columns. The box for each line comes from this table, not from
    // the line's letter order.
    const CLine cLines[] = {
        {c.a, {&WC::WsCaParent1, &WC::WsCaParent2}, {"m22", "f22"}},
        {c.b, {&WC::WsCbParent1, &WC::WsCbParent2}, {"m23", "f23"}},
        {c.c, {&WC::WsCcParent1, &WC::WsCcParent2}, {"m24", "f24"}},
        {c.d, {&WC::WsCdParent1, &WC::WsCdParent2}, {"m25", "f25"}},
        {c.e, {&WC::WsCeParent1, &WC::WsCeParent2}, {"m26", "f26"}},
        {c.f, {&WC::WsCfParent1, &WC::WsCfParent2}, {"m27", "f27"}},
        {c.g, {&WC::WsCgParent1, &WC::WsCgParent2}, {"m28", "f28"}},
        {c.h, {&WC::WsChParent1, &WC::WsChParent2}, {"m29", "f29"}},
        {c.i, {&WC::WsCiParent1, &WC::WsCiParent2}, {"m32", "f32"}},
        {c.j, {&WC::WsCjParent1, &WC::WsCjParent2}, {"m34", "f34"}},
        {c.k, {&WC::WsCkParent1, &WC::WsCkParent2}, {"m30", "f30"}},
    };
    for (const CLine& line : cLines)
        w.Amounts(line.Cells, line.Boxes, line.Values);

    // Line l and line 14 stand in the column of the smaller line k.
    OneColumn(w, {&WC::WsClParent1, &WC::WsClParent2}, {"m31", "f31"}, c.l, b.Line14Column, "");
    OneColumn(w, {&WC::WsB14Parent1, &WC::WsB14Parent2}, {"m19", "f19"}, b.NetAdjustment, b.Line14Column, "");
    OneColumn(w, {&WC::WsB16Parent1, &WC::WsB16Parent2}, {"m21", "f21"}, b.Order, b.Line16Column,
              kAmountPlaceholder);
}

// A children count as the case window's text gives it: a number of 0 or more that fits a
// 16-bit count.
std::optional<int16_t> MinorChildrenCount(const WorksheetRunInputs& in)
{
    // A NumChild of "0" overrides MinChild. Otherwise MinChild is parsed, and text that is no
    // number or is below 0 gives no count.
    const std::string_view text = in.NumChild == "0" ? std::string_view("0") : std::string_view(in.MinChild);
    const std::optional<double> value = runtime::CDbl(text);
    if (!value || *value < 0.0)
        return std::nullopt;
    return runtime::CInt(*value);
}

EntryError ChildrenError()
{
    // No box is attached to this error.
    return {std::string(kEntryErrorTitle), std::string(kChildrenErrorText), true, {}};
}

}  // namespace

WorksheetRun CalculateWS(const WorksheetCells& cells, const WorksheetBoxTexts& texts, const WorksheetRunInputs& in)
{
    WorksheetRun run;
    // One money pattern, chosen by the rounding option, serves every money box of the run.
    const std::string_view money = MoneyPattern(in.WSRounding);
    const bool split = in.CustodyOption == Custody::Split;
    const bool shared = in.CustodyOption == Custody::Shared;

    // Working on a copy leaves the caller's cells as they are. Zeroing the derived cells before
    // the reading drops any result of an earlier run, and the second family's cells are zeroed
    // only when split custody computes them.
    WorksheetCells start = cells;
    Reset(start, kFirstFamilyReset);
    if (split)
        Reset(start, kSecondFamilyReset);
    WorksheetReading reading = AssignWSVars(start, texts, in.CustodyOption);
    run.Cells = reading.Cells;
    run.Writes = std::move(reading.Writes);
    // Only the first unread box is reported, and the run still carries the cells and rewrites read
    // so far. The overnights text is used only when that box is one of Worksheet B's two
    // overnights boxes.
    if (!reading.Unread.empty()) {
        const BoxId box = reading.Unread.front();
        const bool nights = box.Member == kSharedCopy && (box.Array == kSharedOvernights.Boxes[0] ||
                                                          box.Array == kSharedOvernights.Boxes[1]);
        run.Error = EntryError{std::string(kEntryErrorTitle),
                               std::string(nights ? kOvernightsErrorText : kAmountErrorText), false, box};
        return run;
    }

    const std::optional<int16_t> minors = MinorChildrenCount(in);
    std::optional<int16_t> claimSplit;
    std::optional<int16_t> payerSplit;
    if (split) {
        // The per-family counts come from the possession-split texts and are read only under split
        // custody.
        claimSplit = runtime::CInt(runtime::Val(in.ClaimantPossessionSplit));
        payerSplit = runtime::CInt(runtime::Val(in.OtherPossessionSplit));
    }
    // A missing total count, or under split custody a missing family count, stops the run before
    // any line is computed, and MinorChildren stays unset.
    if (!minors || (split && (!claimSplit || !payerSplit))) {
        run.Error = ChildrenError();
        return run;
    }
    run.MinorChildren = minors;

    if (run.Cells.WsAB1Parent1.Number() == 0.0 && run.Cells.WsAB1Parent2.Number() == 0.0) {
        run.Error = EntryError{std::string(kEntryErrorTitle), std::string(kIncomeErrorText), false, {}};
        return run;
    }

    if (!shared) {
        const int copies = split ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const SheetA& sheet = kSheetA[copy];
            // Without split custody every copy uses the total. Under split custody, copy 0 takes
            // the Claimant's possession count and copy 1 the Other party's: with 3 and 1, copy 0
            // uses 3 children and copy 1 uses 1.
            const int32_t children = !split ? *minors : copy == 0 ? *claimSplit : *payerSplit;
            const WorksheetALines a =
                ComputeWorksheetA(ReadIncome(run.Cells, sheet.Income), ReadExpenses(run.Cells, sheet.Expenses),
                                  children, WorksheetAPayer(in.CustodyOption, in.Claimant, copy), in.Schedule);
            Writer w(run, money, sheet.Member);
            WriteWorksheetA(w, sheet, a);
            run.Marks[sheet.Member] = ExtrapolatedMark(a.Shares.Combined, in.DontChecked);
        }
        if (split) {
            // The family counts are stored only when the split sheets were computed.
            run.ClaimSplitChildren = claimSplit;
            run.PayerSplitChildren = payerSplit;
        }
    } else {
        // Worksheet B takes its income from the first family's income cells and uses the total
        // children count.
        const WorksheetBLines b = ComputeWorksheetB(
            ReadIncome(run.Cells, kFirstFamilyIncome), Read(run.Cells, kSharedOvernights.Cells),
            ReadExpenses(run.Cells, kSharedExpenses), *minors, in.Schedule);
        Writer w(run, money, kSharedCopy);
        WriteWorksheetB(w, b);
        run.Marks[kSharedCopy] = ExtrapolatedMark(b.Shares.Combined, in.DontChecked);
    }

    // Clears every mark, so copies not computed in this run show none either.
    if (in.DontChecked)
        run.Marks.fill(false);
    return run;
}

}  // namespace worksheetcalc
