#pragma once
// One party's federal tax credits as the tax-credit window lists them, and the printed page
// with both parties' credits. The figures come from the program's model (TheModel()): the last
// tax computation (PartyTaxResult) and the income detail (PartyIncome); the only figure worked
// out here is the nonrefundable subtotal, limited to the party's federal income tax.

#include "model/CaseModel.h"

#include <string>
#include <vector>

// Care credit + child tax credit + other entered credits, summed in double and kept in single
// precision; when that is more than the federal income tax before credits, the tax takes its
// place.
float NonrefundableCreditSubtotal(const PartyTaxResult& tax, float otherCredits);

// The listing of one party, line by line: the title, the credits, the subtotal and total, two
// empty lines, then the business deduction when the party has business income (SelfAmt not 0)
// and the loss carryover when that is below 0: 14 to 16 lines. optionMother: the Claimant is
// "Parent 1".
std::vector<std::string> TaxCreditListing(IncomeParty party, bool optionMother);

// How many leading lines of a listing the printed page carries (no business lines).
inline constexpr int kPrintedCreditLines = 12;

// The settings behind the page's heading lines.
struct PreparerLines {
    std::string Name;      // "PreparerName"
    std::string Office;    // "PreparerOffice"
    bool PrintName = true;   // "NameCheck" other than exactly "No"
    bool PrintOffice = true; // "OfficeCheck" other than exactly "No"
    bool PrintDate = true;   // "DateCheck" other than exactly "No"
    static PreparerLines Read();  // also loads ReportPreparerName / ReportPreparerOffice
};

// Draws the page with both parties' credits on the program's printer and ends the document.
// caseName: the case window's case name; no case-name line when it is empty or one blank.
// Returns false when the printer failed to print the page.
bool PrintTaxCreditPage(const std::string& caseName, bool optionMother);
