#pragma once
// The worksheet calculation ("Calculate WorkSheet"): reads the entry boxes, checks the children
// count and the incomes, and computes every derived line of the sheet copies the custody uses -
// Worksheet A (two copies under split custody) or Worksheets B and C. Plain C++: no Qt, no
// window, never TheModel(). What the run needs of the windows comes in WorksheetRunInputs with
// the boxes' texts and the cells as they stand; everything the window must do afterwards comes
// back in WorksheetRun.
//
// The window, in this order:
//   1. Collect the inputs (the setting "WSRounding", the case window's options, texts and "dont"
//      item, the extrapolation flag and marks) and the texts of the worksheet's value boxes.
//   2. Call CalculateWS with the program's cells.
//   3. Keep Cells as the program's cells.
//   4. Write Writes into the boxes, in order (the entry boxes as read, then the derived lines).
//   5. Store MinorChildren, ClaimSplitChildren and PayerSplitChildren in the model where set.
//   6. Show or hide each extrapolation mark (ExText2 member k) where Marks[k] is set; leave the
//      others as they are.
//   7. When Error is set: if ShowCaseWindow, show the case window, put the focus into its
//      MinChild box and beep; if Box is set, put the focus into that entry box; then show the
//      message Error->Text titled Error->Title with one OK button, and give the keyboard back to
//      the box with its text selected. The run has ended; nothing else follows.
// The worksheet writes nothing else back into the case.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetCells.h"
#include "worksheetcalc/WorksheetLines.h"

namespace worksheetcalc {

// What the run reads of the windows and the settings.
struct WorksheetRunInputs {
    std::string WSRounding;                          // the setting; "ShowCents" shows cents
    Custody CustodyOption = Custody::NoMinors;       // the case window's custody option
    ClaimantParent Claimant = ClaimantParent::Parent1;  // OptionMother / OptionFather
    std::string MinChild;                            // the case window's texts as typed
    std::string NumChild;
    std::string ClaimantPossessionSplit;
    std::string OtherPossessionSplit;
    bool DontChecked = true;                         // the case window's "dont" item
    ScheduleChoice Schedule;                         // ExtrapolateFlag; Linear / Curve checked
};

inline constexpr std::string_view kEntryErrorTitle = "Entry Error";
inline constexpr std::string_view kChildrenErrorText = "Please ReEnter Number Of Minor Children Remaining From Marriage";
inline constexpr std::string_view kIncomeErrorText = "Please Enter The Parent's Incomes";
inline constexpr std::string_view kAmountErrorText = "Please ReEnter This Amount";
inline constexpr std::string_view kOvernightsErrorText = "Please ReEnter This Number Of Overnights";

// A check that stopped the run.
struct EntryError {
    std::string Title;
    std::string Text;
    bool ShowCaseWindow = false;  // bring up the case window at MinChild (and beep) first
    std::optional<BoxId> Box;     // the entry box whose text is no figure

    bool operator==(const EntryError&) const = default;
};

struct WorksheetRun {
    WorksheetCells Cells;
    BoxWrites Writes;
    std::optional<EntryError> Error;
    // Show (true) or hide (false) the mark beside line 4 of sheet copy k; unset: leave it.
    std::array<std::optional<bool>, kSheetCopies> Marks;
    // The counts the run settled, for the model; unset when the run did not get that far.
    std::optional<int16_t> MinorChildren;
    std::optional<int16_t> ClaimSplitChildren;
    std::optional<int16_t> PayerSplitChildren;
};

// One run, in order: the money pattern from "WSRounding"; the derived cells of Worksheet A (and
// of the second family under split custody) set to 0; the entry boxes read (AssignWSVars), the
// first box whose text is no figure stopping the run (Error->Box); the children check
// (MinChild, or "0" when NumChild is exactly "0", must be a number of 0 or more that fits a
// 16-bit count, and so must the split counts); the income check (line 1 of both
// parents 0 stops the run); then Worksheet A for copy 0 (and copy 1 under split custody) or,
// for shared custody, Worksheets B and C in copy 2. Every derived value is written into its box
// with the money pattern, the shares with "##.#0%". Nothing is rounded in the cells.
//
// Box texts beyond the plain formatted value: Worksheet A's line 9 box of the parent who does
// not pay (both, when no parent pays) shows the placeholder "$". Worksheet B's lines 7 to 11
// start with "A  " or "B  "; lines 10 and 11 show the prefix alone without an adjustment; the
// line 12, line 14 and line l boxes without an amount are emptied; the line 15 and line 16 boxes
// without an amount show "$".
//
// Marks: each computed copy's mark follows ExtrapolatedMark on its line 2 Combined; with "dont"
// checked all three are hidden.
WorksheetRun CalculateWS(const WorksheetCells& cells, const WorksheetBoxTexts& texts, const WorksheetRunInputs& in);

}  // namespace worksheetcalc
