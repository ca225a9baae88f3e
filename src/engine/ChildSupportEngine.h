#pragma once
// The child support guideline computation. It works on the program-wide case (CaseVars.h),
// both PartyIncome records and the parenting-time tiers, and leaves its figures in
// PartyTaxResult and ChildSupportResult (EngineRecords.h). What it reads of or writes to the
// windows goes through the engine seam (EngineSeam.h).

#include <string>

// One run: taxes and net incomes of both parties, adjusted incomes and shares, the schedule
// amounts, obligations, transfer and tiered support for every family size up to the number
// of minors, the sole-custody comparison of a shared case run from the child support button,
// the drawing of the results, and the hand-off of the transfer (Form1's ChildSupport box, or
// EstChildSupportMo during an alimony run). MinorChildren and CustodyType, which the run walks
// and switches, are always put back, however the run ends.
void CalculateCS();

// The shared-custody overnights multiplier for a party's average overnights per year:
// 1.1 up to and including 94, then 1.08, 1.06, 1.04, 1.02 up to 98, 102, 105, 109, and 1.0
// above 109.
float OvernightsMultiplier(float nights);

