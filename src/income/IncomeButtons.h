// What the case window and the start-up need of the income windows.
#pragma once

#include "model/TheModel.h"

// The case window's income buttons: the party's income window on its first tab ("Gross
// Income"), shown modally until the user closes it. Closing it leaves the party's figures
// yearly and the case window's monthly gross income box up to date.
void OpenIncomeWindow(IncomeParty party);

// The case window's "Print Income PopUp": the printer dialog, then the income detail printout.
// A cancelled dialog ends it quietly; a failure while printing is reported in a message.
void PrintIncomePopUp();
