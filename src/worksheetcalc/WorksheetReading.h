#pragma once
// Reading the worksheet's entry boxes into their cells (what the calculation and the printout
// do before anything else). Plain C++, no Qt, no window: the window hands over its boxes'
// texts and writes back the texts that come with the result.
//
// The calculation calls it itself (CalculateWS). The print command, which does not calculate:
// call AssignWSVars with the program's cells and the boxes' texts, keep Cells as the program's
// cells, write Writes into the boxes in order, then draw the sheets.

#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetCells.h"
#include "worksheetcalc/WorksheetFormats.h"
#include "worksheetcalc/WorksheetLines.h"

#include <vector>

namespace worksheetcalc {

struct WorksheetReading {
    WorksheetCells Cells;  // the cells handed in, with the entry cells of the copies read
    BoxWrites Writes;      // every entry box read, rewritten in its display form, in reading order
    std::vector<BoxId> Unread;  // the boxes whose text is no figure, in reading order
};

// Reads the entry boxes of the sheet copies the custody uses: the first family's Worksheet A
// unless the case is shared, the second family's as well under split custody, Worksheet B (and
// nothing else) under shared custody. Every other cell and box stays as it was.
//
// An amount box whose text is a figure (ReadEntryText) gives its cell that amount and shows it
// again as "$2,500" (a zero as the placeholder "$" alone), or with its cents as "$12.60"; the
// cell holds exactly what the box now shows, so reading the boxes again, saving the case or
// printing gives the same amounts. A blank box gives 0 and the placeholder "$". Worksheet B's
// overnights boxes show "182.50" and are emptied when blank. A box whose text is no figure
// ("3OOO", "-", "1e3") is neither counted nor rewritten: its cell stays as it was and the box is
// listed in Unread, for the calculation to refuse.
WorksheetReading AssignWSVars(const WorksheetCells& cells, const WorksheetBoxTexts& texts, Custody custody);

// Every entry box of the three sheet copies, whatever the custody, with its kind: the boxes
// AssignWSVars reads (member 2's m9 and f9 hold overnights, members 0 and 1's health insurance).
struct EntryBox {
    BoxId Box;
    EntryKind Kind = EntryKind::Amount;
};
std::vector<EntryBox> EntryBoxes();

}  // namespace worksheetcalc
