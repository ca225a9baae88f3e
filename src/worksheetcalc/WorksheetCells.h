#pragma once
// The worksheet's cells: one value per amount or share box of the three sheet copies (the first
// family's Worksheet A, the second family's Worksheet A, Worksheets B and C), the numbers the
// worksheet calculation works on and the court-form printers print. The boxes are the
// worksheet's data; the cells are derived from them and are never saved. Plain C++, no Qt.
//
// A cell whose name holds an A line and a B line (WsAB1Parent1, WsA4bB6Parent1, ...) is one
// slot: the first family's Worksheet A uses it in a sole or split case, Worksheet B in a shared
// case, and a value left by one kind of case stays until something overwrites it.

#include <iterator>
#include <string_view>
#include <variant>

namespace worksheetcalc {

// Never assigned since the program started.
struct EmptyCell {
    bool operator==(const EmptyCell&) const = default;
};
// Its box showed only the placeholder when a printer looked at it: prints nothing.
struct NullCell {
    bool operator==(const NullCell&) const = default;
};

class WorksheetCell {
public:
    WorksheetCell() = default;  // Empty
    WorksheetCell(double value) : value_(value) {}  // NOLINT: a number is a cell
    static WorksheetCell Null() { return WorksheetCell(NullCell{}); }

    bool IsEmpty() const { return std::holds_alternative<EmptyCell>(value_); }
    bool IsNull() const { return std::holds_alternative<NullCell>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    // The number; an Empty or Null cell counts as 0 (the calculation only reads cells that it
    // or the reading of the boxes has just set).
    double Number() const { return IsNumber() ? std::get<double>(value_) : 0.0; }

    bool operator==(const WorksheetCell&) const = default;

private:
    explicit WorksheetCell(NullCell n) : value_(n) {}
    std::variant<EmptyCell, NullCell, double> value_;
};

// The cells in their declaration order; the Worksheet C pairs are Parent 2 before Parent 1, in
// the line order a, b, c, d, e, f, g, h, k, l, i, j.
#define MDCALC_WORKSHEET_CELLS(X) \
    X(WsAB1Parent1) X(WsAB1Parent2) X(WsA1Parent1Fam2) X(WsA1Parent2Fam2) \
    X(WsAB1aParent1) X(WsAB1aParent2) X(WsA1aParent1Fam2) X(WsA1aParent2Fam2) \
    X(WsAB1bParent1) X(WsAB1bParent2) X(WsA1bParent1Fam2) X(WsA1bParent2Fam2) \
    X(WsAB1cParent1) X(WsAB1cParent2) X(WsA1cParent1Fam2) X(WsA1cParent2Fam2) \
    X(WsAB2Parent1) X(WsAB2Parent2) X(WsA2Parent1Fam2) X(WsA2Parent2Fam2) \
    X(WsAB2Combined) X(WsA2CombinedFam2) \
    X(WsAB3Parent1) X(WsAB3Parent2) X(WsA3Parent1Fam2) X(WsA3Parent2Fam2) \
    X(WsAB4Combined) X(WsA4CombinedFam2) \
    X(WsA4aParent1) X(WsA4aParent2) X(WsA4aB5Combined) \
    X(WsA4aParent1Fam2) X(WsA4aParent2Fam2) X(WsA4aCombinedFam2) \
    X(WsA4bB6Parent1) X(WsA4bB6Parent2) X(WsA4bB6Combined) \
    X(WsA4bParent1Fam2) X(WsA4bParent2Fam2) X(WsA4bCombinedFam2) \
    X(WsA4cB7Parent1) X(WsA4cB7Parent2) X(WsA4cCombined) \
    X(WsA4cParent1Fam2) X(WsA4cParent2Fam2) X(WsA4cCombinedFam2) \
    X(WsB9Parent1) X(WsB9Parent2) X(WsB10Parent1) X(WsB10Parent2) \
    X(WsA4eParent1) X(WsA4eParent2) X(WsA4eCombined) \
    X(WsA4eParent1Fam2) X(WsA4eParent2Fam2) X(WsA4eCombinedFam2) \
    X(WsA5B8Parent1) X(WsA5B8Parent2) X(WsA5Combined) \
    X(WsA5Parent1Fam2) X(WsA5Parent2Fam2) X(WsA5CombinedFam2) \
    X(WsA6B11Parent1) X(WsA6B11Parent2) X(WsA6Combined) \
    X(WsA6Parent1Fam2) X(WsA6Parent2Fam2) X(WsA6CombinedFam2) \
    X(WsA7B12Parent1) X(WsA7B12Parent2) X(WsA7Combined) \
    X(WsA7Parent1Fam2) X(WsA7Parent2Fam2) X(WsA7CombinedFam2) \
    X(WsA8B13aParent1) X(WsA8B13aParent2) X(WsA8B13aCombined) \
    X(WsA8Parent1Fam2) X(WsA8Parent2Fam2) X(WsA8CombinedFam2) \
    X(WsA9B13bParent1) X(WsA9B13bParent2) X(WsA9B13bCombined) \
    X(WsA9Parent1Fam2) X(WsA9Parent2Fam2) X(WsA9CombinedFam2) \
    X(WsA4dB13cParent1) X(WsA4dB13cParent2) X(WsA4dB13cCombined) \
    X(WsA4dParent1Fam2) X(WsA4dParent2Fam2) X(WsA4dCombinedFam2) \
    X(WsB13eParent1) X(WsB13eParent2) X(WsB13eCombined) \
    X(WsB14Parent1) X(WsB14Parent2) X(WsB15Parent1) X(WsB15Parent2) \
    X(WsB16Parent1) X(WsB16Parent2) \
    X(WsB13dParent1) X(WsB13dParent2) X(WsB13dCombined) \
    X(WsCaParent2) X(WsCaParent1) X(WsCbParent2) X(WsCbParent1) \
    X(WsCcParent2) X(WsCcParent1) X(WsCdParent2) X(WsCdParent1) \
    X(WsCeParent2) X(WsCeParent1) X(WsCfParent2) X(WsCfParent1) \
    X(WsCgParent2) X(WsCgParent1) X(WsChParent2) X(WsChParent1) \
    X(WsCkParent2) X(WsCkParent1) X(WsClParent2) X(WsClParent1) \
    X(WsCiParent2) X(WsCiParent1) X(WsCjParent2) X(WsCjParent1)

// Every cell starts Empty, the state at start-up.
struct WorksheetCells {
#define MDCALC_WORKSHEET_CELL_MEMBER(name) WorksheetCell name;
    MDCALC_WORKSHEET_CELLS(MDCALC_WORKSHEET_CELL_MEMBER)
#undef MDCALC_WORKSHEET_CELL_MEMBER

    bool operator==(const WorksheetCells&) const = default;
};

using CellMember = WorksheetCell WorksheetCells::*;

// Each cell with its name, in declaration order (for listings and for naming a cell in a
// message).
struct NamedCell {
    std::string_view Name;
    CellMember Member;
};
inline constexpr NamedCell kWorksheetCells[] = {
#define MDCALC_WORKSHEET_CELL_ENTRY(name) {#name, &WorksheetCells::name},
    MDCALC_WORKSHEET_CELLS(MDCALC_WORKSHEET_CELL_ENTRY)
#undef MDCALC_WORKSHEET_CELL_ENTRY
};
inline constexpr int kWorksheetCellCount = static_cast<int>(std::size(kWorksheetCells));
static_assert(kWorksheetCellCount == 128, "one cell per amount or share box");

}  // namespace worksheetcalc
