#pragma once
// The business-income windows' figures and their arithmetic: the column totals, the party's
// business income and the three figures derived from it (AddBusinessVars, AssignNewVars), and
// the period conversion of a window's values (BusinessTimeAdjust).

#include <array>
#include <string_view>

#include "income/IncomePeriods.h"
#include "income/PartyIncome.h"

// One column of a business window: column 0 is the party, column 1 the hidden "New Spouse"
// column. Amounts are in the window's entry period (yearly whenever the window is closed).
struct BusinessIncome {
    float AWages = 0.0f;  // businesses A, B: net income subject to SE tax and qualified
    float BWages = 0.0f;
    float CWages = 0.0f;  // S corporations C, D: the party's own W-2 wages
    float DWages = 0.0f;
    float CPass = 0.0f;   // C, D: pass-through distributions
    float DPass = 0.0f;
    float REIT = 0.0f;    // REIT and cooperative dividends, publicly traded partnership income
    float AW2 = 0.0f;     // employee W-2 wages of each business (the deduction's limit only)
    float BW2 = 0.0f;
    float CW2 = 0.0f;
    float DW2 = 0.0f;
    float ACap = 0.0f;    // depreciable assets of each business (the deduction's limit only)
    float BCap = 0.0f;
    float CCap = 0.0f;
    float DCap = 0.0f;
    float ANot = 0.0f;    // A, B: net income subject to SE tax, not qualified
    float BNot = 0.0f;

    // Totals, computed only by ComputeBusinessTotals.
    float TotalWages = 0.0f;       // income bearing self-employment or payroll tax
    float TotalPass = 0.0f;        // pass-through income
    float TotalSCorpWages = 0.0f;  // CWages + DWages
    float GrandTotal = 0.0f;       // TotalWages + TotalPass
};

// The four program-wide records: each party's two columns.
inline std::array<BusinessIncome, 2> ClaimBusiness;
inline std::array<BusinessIncome, 2> PayerBusiness;

std::array<BusinessIncome, 2>& BusinessOf(IncomeParty party);

// A record member and the control array it is shown in.
struct BusinessMemberBox {
    std::string_view Name;
    float BusinessIncome::*Member;
};

// The 17 amount arrays, in the order the windows refresh them.
inline constexpr std::array<BusinessMemberBox, 17> kBusinessAmountBoxes = {{
    {"AWages", &BusinessIncome::AWages}, {"BWages", &BusinessIncome::BWages},
    {"CWages", &BusinessIncome::CWages}, {"DWages", &BusinessIncome::DWages},
    {"CPass", &BusinessIncome::CPass},   {"DPass", &BusinessIncome::DPass},
    {"REIT", &BusinessIncome::REIT},     {"AW2", &BusinessIncome::AW2},
    {"BW2", &BusinessIncome::BW2},       {"CW2", &BusinessIncome::CW2},
    {"DW2", &BusinessIncome::DW2},       {"ACap", &BusinessIncome::ACap},
    {"BCap", &BusinessIncome::BCap},     {"CCap", &BusinessIncome::CCap},
    {"DCap", &BusinessIncome::DCap},     {"ANot", &BusinessIncome::ANot},
    {"BNot", &BusinessIncome::BNot},
}};

// The two total arrays shown in the window (and converted with the amounts).
inline constexpr std::array<BusinessMemberBox, 2> kBusinessTotalBoxes = {{
    {"TotalWages", &BusinessIncome::TotalWages},
    {"TotalPass", &BusinessIncome::TotalPass},
}};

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
// BusinessPeriodFactor (1 when `chosen` is already checked), makes `chosen` the checked period and
// converts both columns. Returns whether the period changed (move the check mark, recaption
// PTimeLabel); either way the window then rewrites its 38 boxes. Hourly takes no part in the
// business windows' period.
bool ChangeBusinessPeriod(std::array<BusinessIncome, 2>& columns, IncomePeriod& checked,
                          IncomePeriod chosen);
