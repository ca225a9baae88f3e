#pragma once
// The business-income windows as the income windows reach them: Form26 belongs to the
// Claimant's income window, Form27 to the Other party's.

#include "model/TheModel.h"

// Hides the business window's second ("New Spouse") column and shows the party's business
// window modally over its income window.
void ShowBusinessWindow(IncomeParty party);

// The party's qualified business income deduction for the adjusted gross income AGI, computed by
// that party's business window (GetBusinessDeduction); it also leaves BusinessDeduction and
// BusinessLossCarryover in the party's income record.
float GetBusinessDeductionFor(IncomeParty party, float AGI);
