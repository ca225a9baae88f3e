#pragma once
// The income detail of one party as the rest of the program reads it. The case model holds
// exactly two records, one per party (CaseModel::ClaimIncome, CaseModel::PayerIncome); every
// member starts at 0 and changes only through the income and business windows' refresh
// procedures. Plain C++, no Qt.
//
// Units: "entry period" members follow the party's income window period (yearly whenever a
// computation has just run); "year" members are yearly whatever the period.

#include <array>
#include <cstdint>
#include <string_view>

struct PartyIncome {
    // Income by source (entry period).
    float EarnedAmt = 0.0f;          // wages, salaries and tips
    float EarnedExemptAmt = 0.0f;    // earned income subject only to payroll tax
    float SelfAmt = 0.0f;            // business income (the business window's grand total)
    float STAmt = 0.0f;              // short-term gains, annuities, interest
    float LTAmt = 0.0f;              // long-term capital gains (may be negative)
    float PTAmt = 0.0f;              // non-exempt pensions, unemployment, other taxable income
    float PensionAmt = 0.0f;         // pensions partly exempt from state tax
    float GovAmt = 0.0f;             // taxed federally, not by the state
    float OSMuniAmt = 0.0f;          // taxed by the state, not federally
    float FreeAmt = 0.0f;            // taxed by neither
    float PriorMaintAmt = 0.0f;      // alimony received, orders before 2019
    float SSAmt = 0.0f;              // social security benefits
    float TotalAmt = 0.0f;           // sum of the twelve above

    // Prior support paid (entry period).
    float PriorChildSupportAmt = 0.0f;
    float PriorMaintPaidAmt = 0.0f;   // orders before 2019 (federal adjustment)
    float PriorMaintPaid2Amt = 0.0f;  // orders after 2018 (no federal adjustment)

    // Adjustments to gross income (year).
    float IRADeductAmt = 0.0f;
    float OtherDeductAmt = 0.0f;
    float SelfRetirementDeductAmt = 0.0f;
    float SelfHealthDeductAmt = 0.0f;
    float AGIAdjustTotal = 0.0f;

    // Deductions, credits and flags (year).
    float ItemizedAmt = 0.0f;
    float StateItemizedAmt = 0.0f;
    float ItemizedNoLimitAmt = 0.0f;  // always 0 when read
    int16_t RealSDFlag = 0;           // always 0
    float OtherCreditsAmt = 0.0f;
    int16_t EICChildren = 0;          // 0..3 (3 = three or more)
    int16_t Age65Flag = 0;            // -1 checked, 0 not
    int16_t NotFullTimeFlag = 0;      // -1 checked, 0 not

    // Derived bases and gross income.
    float FedIncomeBase = 0.0f;
    float StateIncomeBase = 0.0f;
    float NIIBase = 0.0f;
    float GrossIncYr = 0.0f;          // always yearly

    // Business figures (written by the business-income windows).
    float SEIncome = 0.0f;
    float STPassThru = 0.0f;
    float FicaWages = 0.0f;
    float BusinessDeduction = 0.0f;       // year, never below 0
    float BusinessLossCarryover = 0.0f;   // year, the net qualified loss or 0

    bool operator==(const PartyIncome&) const = default;
};

enum class IncomeParty : int16_t { Claim = 0, Payer = 1 };

// "Claim" or "Payer": the prefix of the party's box and member names.
std::string_view IncomePartyPrefix(IncomeParty party);

// A member of the record and the income-window box it is read from: the box name is the party
// prefix ("Claim" / "Payer") followed by Suffix; an empty Suffix means the member has no box.
struct IncomeMemberBox {
    std::string_view Suffix;
    float PartyIncome::*Member;
};

// The twelve income boxes, in the order the windows read them; their sum is TotalAmt.
inline constexpr std::array<IncomeMemberBox, 12> kIncomeSourceBoxes = {{
    {"Earned", &PartyIncome::EarnedAmt},
    {"EarnedExempt", &PartyIncome::EarnedExemptAmt},
    {"Self", &PartyIncome::SelfAmt},
    {"ST", &PartyIncome::STAmt},
    {"LT", &PartyIncome::LTAmt},
    {"PT", &PartyIncome::PTAmt},
    {"Pension", &PartyIncome::PensionAmt},
    {"Gov", &PartyIncome::GovAmt},
    {"OSMuni", &PartyIncome::OSMuniAmt},
    {"Free", &PartyIncome::FreeAmt},
    {"PriorMaint", &PartyIncome::PriorMaintAmt},
    {"SS", &PartyIncome::SSAmt},
}};

// Support paid for earlier families (tab "Other Deductions Applied To Support Worksheet").
inline constexpr std::array<IncomeMemberBox, 3> kPriorSupportBoxes = {{
    {"PriorChildSupport", &PartyIncome::PriorChildSupportAmt},
    {"PriorMaintPaid", &PartyIncome::PriorMaintPaidAmt},
    {"PriorMaintPaid2", &PartyIncome::PriorMaintPaid2Amt},
}};

// Yearly adjustments to gross income, in the order the deductions re-read them.
inline constexpr std::array<IncomeMemberBox, 4> kAdjustmentBoxes = {{
    {"IRADeduct", &PartyIncome::IRADeductAmt},
    {"OtherDeduct", &PartyIncome::OtherDeductAmt},
    {"SelfRetirementDeduct", &PartyIncome::SelfRetirementDeductAmt},
    {"SelfHealthDeduct", &PartyIncome::SelfHealthDeductAmt},
}};

// Yearly deduction and credit boxes.
inline constexpr std::array<IncomeMemberBox, 4> kDeductionBoxes = {{
    {"ItemizedAmount", &PartyIncome::ItemizedAmt},
    {"StateItemizedAmount", &PartyIncome::StateItemizedAmt},
    {"ItemizedNoLimit", &PartyIncome::ItemizedNoLimitAmt},
    {"OtherCredits", &PartyIncome::OtherCreditsAmt},
}};
