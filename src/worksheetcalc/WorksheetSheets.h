#pragma once
// Which box and which cell carry each line of each sheet copy: the one map that the reading of
// the boxes and the calculation share, so that a line is read from and written to the same
// place. Internal to the worksheet arithmetic. Plain C++, no Qt.

#include <array>
#include <string_view>

#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetCells.h"

namespace worksheetcalc {

using CellPair = std::array<CellMember, 2>;          // Parent 1, Parent 2
using BoxPair = std::array<std::string_view, 2>;     // the m and the f array

// An entry line: the boxes the user types into and the cells they are read into.
struct EntryLine {
    BoxPair Boxes;
    CellPair Cells;
};

// Lines 1 to 1c.
struct IncomeEntries {
    EntryLine Income, ChildSupportPaid, AlimonyPaid, AlimonyAwarded;
};

// The five expenses in the order the boxes are read: additional expenses before cash medical
// support.
struct ExpenseEntries {
    EntryLine ChildCare, HealthInsurance, ExtraordMedical, Additional, CashMedical;
};

// Lines 2 to 4 (boxes m5, f5, com5; m6, f6; com7 in every copy).
struct ShareCells {
    CellPair Adjusted;
    CellMember Combined;
    CellPair Share;
    CellMember Basic;
};

struct SheetA {
    int Member;
    IncomeEntries Income;
    ExpenseEntries Expenses;
    ShareCells Shares;
    // 4a to 4e Combined (boxes com8, com9, com10, com17, com11).
    CellMember ChildCareCombined, HealthInsuranceCombined, ExtraordMedicalCombined, CashMedicalCombined,
        AdditionalCombined;
    CellMember Total;        // 5   com12
    CellPair Obligation;     // 6   m13, f13
    CellPair DirectPay;      // 7   m14, f14
    CellPair Recommended;    // 8   m15, f15
    CellPair Order;          // 9   m16, f16
};

using WC = WorksheetCells;

inline constexpr IncomeEntries kFirstFamilyIncome = {
    {{"m1", "f1"}, {&WC::WsAB1Parent1, &WC::WsAB1Parent2}},
    {{"m2", "f2"}, {&WC::WsAB1aParent1, &WC::WsAB1aParent2}},
    {{"m3", "f3"}, {&WC::WsAB1bParent1, &WC::WsAB1bParent2}},
    {{"m4", "f4"}, {&WC::WsAB1cParent1, &WC::WsAB1cParent2}},
};

inline constexpr ShareCells kFirstFamilyShares = {
    {&WC::WsAB2Parent1, &WC::WsAB2Parent2}, &WC::WsAB2Combined, {&WC::WsAB3Parent1, &WC::WsAB3Parent2},
    &WC::WsAB4Combined};

inline constexpr SheetA kSheetA[2] = {
    {
        kFirstFamilyCopy,
        kFirstFamilyIncome,
        {
            {{"m8", "f8"}, {&WC::WsA4aParent1, &WC::WsA4aParent2}},
            {{"m9", "f9"}, {&WC::WsA4bB6Parent1, &WC::WsA4bB6Parent2}},
            {{"m10", "f10"}, {&WC::WsA4cB7Parent1, &WC::WsA4cB7Parent2}},
            {{"m11", "f11"}, {&WC::WsA4eParent1, &WC::WsA4eParent2}},
            {{"m17", "f17"}, {&WC::WsA4dB13cParent1, &WC::WsA4dB13cParent2}},
        },
        kFirstFamilyShares,
        &WC::WsA4aB5Combined, &WC::WsA4bB6Combined, &WC::WsA4cCombined, &WC::WsA4dB13cCombined, &WC::WsA4eCombined,
        &WC::WsA5Combined,
        {&WC::WsA6B11Parent1, &WC::WsA6B11Parent2},
        {&WC::WsA7B12Parent1, &WC::WsA7B12Parent2},
        {&WC::WsA8B13aParent1, &WC::WsA8B13aParent2},
        {&WC::WsA9B13bParent1, &WC::WsA9B13bParent2},
    },
    {
        kSecondFamilyCopy,
        {
            {{"m1", "f1"}, {&WC::WsA1Parent1Fam2, &WC::WsA1Parent2Fam2}},
            {{"m2", "f2"}, {&WC::WsA1aParent1Fam2, &WC::WsA1aParent2Fam2}},
            {{"m3", "f3"}, {&WC::WsA1bParent1Fam2, &WC::WsA1bParent2Fam2}},
            {{"m4", "f4"}, {&WC::WsA1cParent1Fam2, &WC::WsA1cParent2Fam2}},
        },
        {
            {{"m8", "f8"}, {&WC::WsA4aParent1Fam2, &WC::WsA4aParent2Fam2}},
            {{"m9", "f9"}, {&WC::WsA4bParent1Fam2, &WC::WsA4bParent2Fam2}},
            {{"m10", "f10"}, {&WC::WsA4cParent1Fam2, &WC::WsA4cParent2Fam2}},
            {{"m11", "f11"}, {&WC::WsA4eParent1Fam2, &WC::WsA4eParent2Fam2}},
            {{"m17", "f17"}, {&WC::WsA4dParent1Fam2, &WC::WsA4dParent2Fam2}},
        },
        {{&WC::WsA2Parent1Fam2, &WC::WsA2Parent2Fam2}, &WC::WsA2CombinedFam2,
         {&WC::WsA3Parent1Fam2, &WC::WsA3Parent2Fam2}, &WC::WsA4CombinedFam2},
        &WC::WsA4aCombinedFam2, &WC::WsA4bCombinedFam2, &WC::WsA4cCombinedFam2, &WC::WsA4dCombinedFam2,
        &WC::WsA4eCombinedFam2,
        &WC::WsA5CombinedFam2,
        {&WC::WsA6Parent1Fam2, &WC::WsA6Parent2Fam2},
        {&WC::WsA7Parent1Fam2, &WC::WsA7Parent2Fam2},
        {&WC::WsA8Parent1Fam2, &WC::WsA8Parent2Fam2},
        {&WC::WsA9Parent1Fam2, &WC::WsA9Parent2Fam2},
    },
};

// Worksheet B's entry lines (member 2): lines 1 to 1c share the first family's cells, line 6
// holds overnights, lines 13a to 13e the expenses.
inline constexpr EntryLine kSharedOvernights = {{"m9", "f9"}, {&WC::WsA4bB6Parent1, &WC::WsA4bB6Parent2}};
inline constexpr ExpenseEntries kSharedExpenses = {
    {{"m15", "f15"}, {&WC::WsA8B13aParent1, &WC::WsA8B13aParent2}},
    {{"m16", "f16"}, {&WC::WsA9B13bParent1, &WC::WsA9B13bParent2}},
    {{"m17", "f17"}, {&WC::WsA4dB13cParent1, &WC::WsA4dB13cParent2}},
    {{"m18", "f18"}, {&WC::WsB13eParent1, &WC::WsB13eParent2}},
    {{"m33", "f33"}, {&WC::WsB13dParent1, &WC::WsB13dParent2}},
};

}  // namespace worksheetcalc
