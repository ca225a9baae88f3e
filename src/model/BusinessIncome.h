#pragma once
// The business-income windows' figures of one party: two columns, column 0 the party and
// column 1 the hidden "New Spouse" column, held by the case model (CaseModel::ClaimBusiness,
// CaseModel::PayerBusiness). Plain C++, no Qt.

#include <array>
#include <string_view>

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

    bool operator==(const BusinessIncome&) const = default;
};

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
