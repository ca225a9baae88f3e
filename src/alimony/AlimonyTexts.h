#pragma once
// The alimony results as texts: the sentence on the suggested award, the two parties' income
// and tax columns, the captions and short forms that the results window draws into its panels
// and the alimony report prints. Built from the case model; nothing here draws, and nothing
// changes the model but StoreExpensesPaid.

#include "model/CaseModel.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of a party's column: its label at the left, its amount ending at the column's edge.
// The rule row above the net income has no label.
struct AmountRow {
    std::string Label;
    std::string Amount;
};

// Each party's monthly child expenses - day care, health insurance, extraordinary medical,
// additional expenses and cash medical - into ClaimExpensesPaidMo and PayerExpensesPaidMo.
void StoreExpensesPaid(CaseModel& m);

// The sentence on the suggested award (never the user's): a recommendation from a score of 25
// up, a suggestion below it, "No Alimony Is Recommended" without an award. The window's closes
// with a full stop, the report's does not.
enum class AwardSentenceStyle : uint8_t { Window, Report };
std::string AwardSentence(float caseScore, float suggestedAwardYr, AwardSentenceStyle style);

// A party's column of the income and tax table, top to bottom: gross income less prior
// support paid, payroll tax, the award (received by the Claimant, paid by the Other party),
// state and federal tax, credits, the child support and expenses rows when there are minors,
// the rule, and the net income less the expenses (also without minors). An amount under
// "-$" is deducted from the party's income, any other adds to it. Reads ClaimExpensesPaidMo /
// PayerExpensesPaidMo, so StoreExpensesPaid first.
std::vector<AmountRow> PartyColumn(const CaseModel& m, IncomeParty party);

// The short form of a filing status: "S", "HH", "MFJ", "MFS"; nothing for another text.
std::string FilingStatusCode(const std::string& filingStatus);

// The caregiver line of the case data for CaregiverCode 1 to 3; empty for any other code.
std::string CaregiverLine(int32_t caregiverCode);

// The results window's captions of the Claimant's and the Other party's frames, and the report's
// custody words beside "Claimant " and "Other Party ", by the custody arrangement.
struct PartyTexts {
    std::string Claim;
    std::string Payer;
};
PartyTexts WindowPartyCaptions(const std::string& custodyType);
PartyTexts ReportCustodyWords(const std::string& custodyType);

// Either party paid child support for prior-born children or alimony to an earlier spouse, so
// the gross incomes shown are reduced by it.
bool GrossIncomesAdjusted(const CaseModel& m);

// The three lines of that note, as both the window and the report print them.
inline constexpr const char* kGrossAdjustedNote[] = {" Gross Incomes Are Adjusted", " For Any Prior Child Support",
                                                     " Or Prior Alimony Paid"};
