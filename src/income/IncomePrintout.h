// Both parties' income detail on one portrait page, straight to the system printer (the caller
// shows the printer dialog first): income by source with its total, adjustments to gross
// income, federal deductions and credits, and the deductions applied to the support worksheet,
// as the two income records hold them.
#pragma once

#include "model/TheModel.h"

// Returns false when the page could not be sent to the printer.
bool PrintIncomeDetail();

// The line width of the printout's rules in printer dots for a print quality (dots per inch, or
// a negative quality code): five dots at 300 dpi, never less than three.
int IncomeDetailLineWidth(int printQuality);
