#pragma once
// Filling the worksheet from the case ("Get Data From Express Form"): the texts of every value
// box of the three sheet copies, built from the case window's texts and both parties' income
// records. Plain C++: no Qt, no window, never TheModel(); nothing is computed on the sheets and
// the worksheet cells are not touched.
//
// The window, in this order:
//   1. Switch both income windows to monthly entry (Form12, then Form13) and run their
//      activation routines (Form12 first), so that the gross incomes on the case window and the
//      prior support amounts of the income records are monthly.
//   2. Collect WorksheetImportInputs from the case window and call GetDataFrom with the model.
//   3. Write Writes into the boxes in order (every value box back to its placeholder first, then
//      the imported texts); the header boxes keep their texts.
//   4. Store AlimonyTransferMo in the model's alimony results.
//   5. Switch both income windows back to yearly entry (Form12, then Form13).

#include <string>

#include "model/CaseModel.h"
#include "worksheetcalc/WorksheetBoxes.h"
#include "worksheetcalc/WorksheetLines.h"

namespace worksheetcalc {

// The case window's texts, as they stand after the income windows' monthly switch.
struct WorksheetImportInputs {
    ClaimantParent Claimant = ClaimantParent::Parent1;  // Parent 2: the Claimant's column is f
    bool Split = false;                                  // SplitOption chosen
    std::string ClaimGrossInc, PayGrossInc;
    std::string ClaimDayCare, OtherDayCare;
    std::string ClaimHealthCare, OtherHealthCare;
    std::string ClaimExtraord, OtherExtraord;
    std::string ClaimMed, OtherMed;
    std::string ClaimSpecial, OtherSpecial;
    std::string ClaimDays, PayerDays;
    std::string CurrentMaintTransfer;
};

struct WorksheetImport {
    BoxWrites Writes;
    // The current alimony per month, positive when the Other party pays the Claimant; 0 when
    // the case window's text is not an amount.
    float AlimonyTransferMo = 0.0f;
};

// Every sheet copy gets both parties' lines 1 to 1c and expenses, Worksheet B also the
// overnights; each party's figures go into the party's column. Gross income, expenses and
// overnights are the case window's texts unchanged. Prior child support (line 1a) and alimony
// paid (1b, the two kinds of orders added in single precision) are whole dollars, an exact half
// going to the even neighbour, written "$ 151". Line 1c is this case's alimony with its sign
// for each party: "+$ 500" for the party who receives it, "-$ 500" for the party who pays (with
// no alimony "+$ 0" for the Claimant, "-$ 0" for the Other party). Under split custody each
// family's Worksheet A keeps only the expenses of the parent it lives with: the Other party's
// lines 4a to 4e on the first family's sheet and the Claimant's on the second family's show "$".
WorksheetImport GetDataFrom(const CaseModel& m, const WorksheetImportInputs& in);

}  // namespace worksheetcalc
