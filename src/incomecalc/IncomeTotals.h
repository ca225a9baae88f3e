#pragma once
// Reading amount texts, and the income record's totals and tax bases: the arithmetic behind the
// income windows' AssignPopUpVars, AddIncomeVars and AssignDeductVars. The windows read their
// boxes into plain values with the helpers below, call these functions, and write the results
// back into their boxes. Plain C++, no Qt, no window.

#include <cstdint>
#include <string>
#include <string_view>

#include "incomecalc/IncomePeriods.h"
#include "model/PartyIncome.h"
#include "runtime/FigureText.h"

// ---- Amount texts ----------------------------------------------------------------------------

// Largest amount magnitude a box takes, in its own entry period and converted to any other. Far
// beyond any real amount, yet low enough that the sums and period conversions of a window's
// amounts never leave the single-precision range.
inline constexpr double kMaxAmount = 1.0e30;

// The currency cleaning of a box text: every ",", "$", "%" and blank removed; the text ends at
// the first character of code 0. (The imputation's figures; amount boxes read by the figure rule.)
std::string CleanAmountText(std::string_view text);

// Whether an already cleaned text is a plain decimal number: an optional sign, at least one
// digit, at most one decimal point, nothing else.
bool IsNumericText(std::string_view cleaned);

// Whether an amount held in `period` stays within kMaxAmount there and converted to every other
// entry period, each conversion done as a period change does it.
bool FitsEveryPeriod(float amount, IncomePeriod period);

// An amount box of the income and business windows holds a figure by the one figure rule
// (runtime/FigureText.h): digits, one point, thousands commas between groups of three, a "$"
// and a minus in front, blanks around. Every text the windows write ("$ 5,000.00", "-$ 800.00",
// "$ .00", "$ 1,235") reads as the figure it shows.
//
// What an amount box takes: losses may be entered in any of them; no parentheses.
inline constexpr runtime::FigureRules kIncomeAmountRules{.Negative = true, .Parentheses = false, .Point = true, .Currency = true};

// A box text read whole as an amount held in `period` (a box that never converts holds a yearly
// amount), converted to single precision. Returns false, leaving out untouched, when the text is
// not a whole figure (empty, begun as "$" or "1,5", or no figure at all) or the stored single
// fails FitsEveryPeriod.
bool ParseAmount(std::string_view text, float& out, IncomePeriod period = IncomePeriod::Yearly);

// The imputation's figures: the text cleaned by CleanAmountText, read in double precision.
bool ParseNumber(std::string_view text, double& out);

// What typing may leave in an amount box held in `period`: a figure begun, or a whole one that
// ParseAmount takes. A figure past the limit is refused as typed, as a letter is.
bool MayBecomeAmount(std::string_view text, IncomePeriod period = IncomePeriod::Yearly);

// An empty box, or one of blanks only: it counts 0.
bool IsBlankAmountText(std::string_view text);

// What the box held when it took the keyboard and what it holds when the keyboard leaves it:
// a whole amount ParseAmount takes, or an empty box (which counts 0), stands; anything else
// ("$", ".", "1,5", a figure past the limit) is no amount to keep.
bool SettlesAsAmount(std::string_view text, IncomePeriod period = IncomePeriod::Yearly);

// The refresh rule for one box whose member follows what the user types: a text ParseAmount
// takes in `period`, or one that reads whole as the member itself (the program wrote it, and
// period changes may since have carried it past the limit), keeps the member as stored (true);
// any other text, which never comes from the keyboard (the window settles a box the keyboard
// leaves before it refreshes), sets it to 0 (false; the window shows the box blank).
bool KeepsAmount(std::string_view text, float& member, IncomePeriod period = IncomePeriod::Yearly);

// The refresh rule for a yearly box the window reads again: a whole amount is stored into the
// member (true); any other text sets it to 0 (false; the window shows "$").
bool ReadsAmount(std::string_view text, float& member);

// Whether a box text is an amount of zero ("$ .00", "$ 0", "0"): a box showing one selects it
// when it takes the focus, so that typing replaces it.
bool IsZeroAmountText(std::string_view text);

// ---- Totals (AddIncomeVars) ------------------------------------------------------------------

// The sum of the twelve income amounts, formed in double and rounded once.
float IncomeSourceTotal(const PartyIncome& income);

// Sets TotalAmt from the twelve amounts and GrossIncYr from TotalAmt in the checked period.
// Returns the monthly gross income the case window shows.
double AddIncomeTotals(PartyIncome& income, IncomePeriod checked);

// ---- Earned income credit --------------------------------------------------------------------

// EICChildren from the four options, only while the credit's check box is checked (unchecked:
// unchanged). selectedOption is 0..3 for None, One, Two, Three; anything else means none chosen.
void ApplyEICChoice(PartyIncome& income, bool eicChecked, int selectedOption);

// ---- Deductions and bases (AssignDeductVars) -------------------------------------------------

// What the deductions read of the window besides the amount boxes.
struct DeductionOptions {
    bool StandardDeduction = true;  // option `...StandardDeduction` selected
    bool EICCheck = false;          // check box `...EICCheck` checked
    int EICOption = -1;             // 0..3: None, One, Two, Three selected; -1: none
    bool Age65 = false;             // `ClaimantAge65` / `OtherAge65`
    bool NotFullTime = false;       // `ClaimantNotFullTime` / `OtherNotFullTime`
    std::string FilingStatus;       // the party's filing status on the case window
};

// Working values of the deductions, kept by the window, and the case window's business box.
struct DeductionOutcome {
    float PensionExclusion = 0.0f;
    float TaxablePension = 0.0f;
    bool SelfCheck = false;  // the case window's business check box: visible and checked
};

// The long-term amount as every tax base counts it: a gain in full, a net loss only up to the
// capital loss limit of the filing status (1,500 for "MarriedSep", 3,000 for any other text).
float LimitedLongTermAmount(float LTAmt, std::string_view filingStatus);

// The investment income of the earned income credit's test (IRC §32(i)): the long-term amount and
// the short-term and pass-through amount each count at least 0, since capital gain net income is
// never below 0 there and a loss does not lower the other investment income; tax-free income in full.
float EICInvestmentIncome(const PartyIncome& income);

// Everything AssignDeductVars derives once the window has re-read its deduction, adjustment,
// prior-support and credit boxes into the record: the standard-deduction and self-employed
// rules, the earned income credit, the pension exclusion, AGIAdjustTotal, the federal, state and
// investment-income bases (with a net long-term loss limited), and the two flags. Meaningful for
// readers only on yearly entry.
DeductionOutcome ApplyDeductionRules(PartyIncome& income, const DeductionOptions& options);
