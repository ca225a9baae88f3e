#pragma once
// The rows of both parties' income and tax columns, as the results window and the child
// support report show them: labels and amounts already formatted, from the model's figures of
// the last run. A row shown for either party is shown for both, so the two columns stand level.
// Plain C++: no Qt, no window; the caller draws the rows.

#include "model/CaseModel.h"

#include <string>
#include <vector>

struct PartyColumnRow {
    enum class Kind { Value, Rule, Blank };
    Kind kind = Kind::Value;
    std::string claimLabel;  // the Claimant's column
    std::string payerLabel;  // the Other party's column (differs only on the alimony row)
    std::string claimValue;  // a value row's formatted amount, or a rule's dashes
    std::string payerValue;
};

enum class PartyColumnsFor { Screen, Report };

// Gross income, prior alimony, this case's alimony, prior-born support, adjusted gross, taxes,
// credits and net incomes, the monthly support and expenses, and each party's income share.
// The report leaves one more empty line under the twenty-dash rule than the window does.
std::vector<PartyColumnRow> IncomeColumnRows(const CaseModel& m, PartyColumnsFor where);
