#pragma once
// The line arithmetic of the court worksheets, line by line as the forms lay it out: the
// income shares and basic obligation every sheet starts with (lines 2 to 4), Worksheet A
// (primary physical custody) and Worksheets B and C (shared physical custody). Plain C++: no
// Qt, no window, no boxes and no cells; amounts are monthly dollars in double and nothing is
// rounded. Of the guideline engine only the schedule lookup is used.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Schedule.h"

namespace worksheetcalc {

// The worksheet's two columns. Which party stands in which is settled when the boxes are
// filled; the arithmetic works on columns only.
enum class Column : uint8_t { Parent1 = 0, Parent2 = 1 };
using PerParent = std::array<double, 2>;  // [0] Parent 1, [1] Parent 2

inline constexpr std::size_t Index(Column c) { return static_cast<std::size_t>(c); }
inline constexpr Column Other(Column c) { return c == Column::Parent1 ? Column::Parent2 : Column::Parent1; }

// How the schedule is extended above its top income.
struct ScheduleChoice {
    int32_t ExtrapolateFlag = 0;      // 1: extend above $30,000
    ScheduleExtensionMarks Extension; // Linear / Curve checked on the case window or the worksheet
};

// Lines 1 to 1c of each parent.
struct IncomeInputs {
    PerParent Income{};            // 1   monthly actual income
    PerParent ChildSupportPaid{};  // 1a  pre-existing child support paid
    PerParent AlimonyPaid{};       // 1b  alimony paid
    PerParent AlimonyAwarded{};    // 1c  alimony of this case, signed as entered
};

// A line 2 Combined of exactly 0 is held as this, as the form has always held it.
inline constexpr double kZeroCombinedIncome = 0.00000000001;

// Lines 2 to 4.
struct IncomeShareLines {
    PerParent Adjusted{};   // 2, signed
    double Combined = 0.0;  // 2 Combined, signed (kZeroCombinedIncome for an exact 0)
    PerParent Share{};      // 3, each in 0..1
    double Basic = 0.0;     // 4, the schedule amount; 0 for a count below 1
};

// Line 2 = 1 - 1a - 1b + 1c. Line 3: each parent's positive line 2 over the sum of both
// positive line 2 amounts, 0 for both when that sum is 0, so a parent whose deductions exceed
// the income carries no share and the shares never leave 0..1. Line 4: the schedule at the
// signed line 2 Combined for the copy's children count.
IncomeShareLines ComputeIncomeShares(const IncomeInputs& in, int32_t children, const ScheduleChoice& schedule);

// The "*Extrapolated*" mark beside line 4: only where the schedule is really extended, above its
// top income of $30,000, and never while the "dont" extrapolation item is checked.
bool ExtrapolatedMark(double combinedIncome, bool dontChecked);

// The five child expenses each parent pays (Worksheet A lines 4a to 4e, Worksheet B 13a to 13e).
struct ExpenseInputs {
    PerParent ChildCare{};         // A 4a / B 13a  work-related child care
    PerParent HealthInsurance{};   // A 4b / B 13b
    PerParent ExtraordMedical{};   // A 4c / B 13c  extraordinary medical expenses
    PerParent CashMedical{};       // A 4d / B 13d  cash medical support
    PerParent Additional{};        // A 4e / B 13e  additional expenses
};

// The Combined column of the five expense lines.
struct ExpenseTotals {
    double ChildCare = 0.0;
    double HealthInsurance = 0.0;
    double ExtraordMedical = 0.0;
    double CashMedical = 0.0;
    double Additional = 0.0;
};

// ---- Worksheet A ------------------------------------------------------------------------------

// The custody option chosen on the case window.
enum class Custody : uint8_t { NoMinors, Custodial, NonCustodial, Shared, Split };
// Whether the Claimant is Parent 1 or Parent 2 on the case window; None when neither is chosen.
enum class ClaimantParent : uint8_t { Parent1, Parent2, None };

// The parent who pays, who alone gets a line 9: the non-custodial parent of sole custody; under
// split custody the Other party in the Claimant's family (copy 0) and the Claimant in the Other
// party's family (copy 1). None without minor children, for shared custody, or when neither
// Parent option is chosen.
std::optional<Column> WorksheetAPayer(Custody custody, ClaimantParent claimant, int copy);

struct WorksheetALines {
    IncomeShareLines Shares;
    ExpenseTotals Expenses;   // 4a to 4e Combined
    double Total = 0.0;       // 5  = 4 + 4a + 4b + 4c + 4e + 4d
    PerParent Obligation{};   // 6  = 5 x 3
    PerParent DirectPay{};    // 7  = the parent's 4a to 4e
    PerParent Recommended{};  // 8  = 6 - 7, negative when a parent paid more than the share
    PerParent Order{};        // 9  = the payer's 8, 0 in the other column
    std::optional<Column> Payer;
};

WorksheetALines ComputeWorksheetA(const IncomeInputs& income, const ExpenseInputs& expenses, int32_t children,
                                  std::optional<Column> payer, const ScheduleChoice& schedule);

// ---- Worksheets B and C -----------------------------------------------------------------------

inline constexpr double kNightsPerYear = 365.0;
inline constexpr double kSharedBasicFactor = 1.5;

// The shared physical custody adjustment factor for a parent's overnights per year (fractions
// count: 94.5 lies in the 0.08 band).
double OvernightsAdjustmentFactor(double nights);

// Worksheet C: lines a, c, e, g, i are each parent's share of 13a to 13e Combined; b, d, f, h,
// j what the parent paid above that share (never below 0); k their sum; l the difference of the
// two k, in the column of the smaller k.
struct WorksheetCLines {
    PerParent a{}, b{}, c{}, d{}, e{}, f{}, g{}, h{}, i{}, j{}, k{}, l{};
};

struct WorksheetBLines {
    IncomeShareLines Shares;           // 2 to 4
    double AdjustedBasic = 0.0;        // 5  = 1.5 x 4
    PerParent Overnights{};            // 6  (input)
    PerParent TimeShare{};             // 7  = 6 / 365
    PerParent BasicShare{};            // 8  = 5 x 3
    PerParent Theoretical{};           // 9  = own 8 x the other parent's 7
    PerParent AdjustmentFactor{};      //    OvernightsAdjustmentFactor(own 6)
    PerParent Adjustment{};            // 10 = factor(own 6) x 9
    PerParent AdjustedTheoretical{};   // 11 = 9 + 10
    PerParent NetBasic{};              // 12 the difference of the two 11, in the greater's column
    ExpenseTotals Expenses;            // 13a to 13e Combined
    WorksheetCLines C;
    PerParent NetAdjustment{};         // 14 = C line l
    PerParent FromLine12{};            // 15 = 12
    PerParent Order{};                 // 16
    Column Line12Column = Column::Parent2;  // 12 and 15: Parent 2 on a tie
    Column Line14Column = Column::Parent1;  // l and 14: Parent 1 on a tie
    Column Line16Column = Column::Parent2;
};

// Line 16 combines the basic obligation of line 15 with the Worksheet C amount of line 14: added
// when the same parent owes both, the lesser taken from the greater when they are owed by
// different parents (the parent owing the greater pays the difference). With equal line 15
// values (both 0) line 16 is line 14, in line 14's column. Line 14 and line 15 each carry an
// amount in one column at most.
struct RecommendedOrder {
    PerParent Amount{};
    Column In = Column::Parent2;
};
RecommendedOrder ComputeLine16(const PerParent& line14, Column line14Column, const PerParent& line15);

WorksheetBLines ComputeWorksheetB(const IncomeInputs& income, const PerParent& overnights,
                                  const ExpenseInputs& expenses, int32_t children, const ScheduleChoice& schedule);

}  // namespace worksheetcalc
