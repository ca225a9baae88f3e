#pragma once
// The business-income windows' arithmetic: the column totals, the party's business income and
// the three figures derived from it (AddBusinessVars, AssignNewVars), and the period
// conversion of a window's values (BusinessTimeAdjust). Plain C++, no Qt, no window.

#include <array>

#include "incomecalc/IncomePeriods.h"
#include "model/BusinessIncome.h"
#include "model/PartyIncome.h"

// TotalWages, TotalPass, GrandTotal and TotalSCorpWages of one column (double sums, single store).
void ComputeBusinessTotals(BusinessIncome& column);

// AddBusinessVars after the window has refreshed the boxes of one column: totals both columns and
// sets the party's SelfAmt to column 0's grand total (whichever column was refreshed).
void AddBusinessTotals(std::array<BusinessIncome, 2>& columns, PartyIncome& income);

// AssignNewVars: SEIncome, STPassThru and FicaWages from column 0 and the income record. All
// inputs must be in the same (yearly) terms.
void AssignNewVars(PartyIncome& income, const BusinessIncome& column0);

// Multiplies the 38 period-dependent values of a window (17 amounts and 2 totals per column) by
// factor, each product rounded once. TotalSCorpWages and GrandTotal are left as they are.
void BusinessTimeAdjust(std::array<BusinessIncome, 2>& columns, float factor);

// Steps 2-6 of a business window's period handler, after AddBusinessVars(0) and (1): sets
// factor, the model's BusinessPeriodFactor (1 when `chosen` is already checked), makes `chosen`
// the checked period and converts both columns. Returns whether the period changed (move the check mark, recaption
// PTimeLabel); either way the window then rewrites its 38 boxes. Hourly takes no part in the
// business windows' period.
bool ChangeBusinessPeriod(std::array<BusinessIncome, 2>& columns, float& factor, IncomePeriod& checked,
                          IncomePeriod chosen);
