#pragma once
// The case as the windows hold it, field by field through the case file's one field table:
// taken from the controls for saving, given back to them after reading, then the windows'
// own recomputation. Neither side touches a file; CaseFileCommands.h does.

#include "casefilecalc/CaseFileRecord.h"

namespace platform {
class Control;
}

namespace casefile {

// The control that holds a field's value (loading its window when needed); nullptr for the
// fields that are no control's (empty fields, the worksheet font).
platform::Control* FieldControl(int number);

// Every field of the case. The entry being typed in any open window ends first, as leaving its
// box ends it, so that each field holds what its box keeps (a box left with no figure goes back to
// what it held, with a beep). Both income windows are put in yearly entry, so that their amounts
// are written per year, as a reader takes them.
casefilecalc::CaseRecord TakeCase();

// Gives a whole, checked record to the windows: the case on screen is cleared, both income
// windows put in yearly entry, every field set in file order (each setting running the
// reaction the same change by the user runs), then what the windows derive is recomputed
// and the worksheet laid out and captioned for the case's custody.
void PlaceCase(const casefilecalc::CaseRecord& record);

} // namespace casefile
