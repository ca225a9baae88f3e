// The worksheet's line arithmetic: lines 2 to 4 of every sheet, Worksheet A, Worksheets B and C.
// Schedule amounts are those of md-child-support-schedule-2022.csv; every other figure is a hand
// computation shown beside its row.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "worksheetcalc/WorksheetLines.h"

namespace worksheetcalc {
namespace {

// The tolerance is half a unit in the fourth decimal place, so a figure rounded to four places
// matches however the computation runs beyond them.
constexpr double kCent = 0.00005;  // expected figures are given to four places
constexpr Column P1 = Column::Parent1;
constexpr Column P2 = Column::Parent2;

// Compares both parents' figures within kCent and names the parent in any failure.
void ExpectPair(const PerParent& actual, const PerParent& expected, const std::string& what)
{
    EXPECT_NEAR(actual[0], expected[0], kCent) << what << ", Parent 1";
    EXPECT_NEAR(actual[1], expected[1], kCent) << what << ", Parent 2";
}

IncomeInputs Incomes(double p1, double p2) { return {{p1, p2}, {}, {}, {}}; }

// With the default ScheduleChoice, a combined income above 30,000 is looked up at the 30,000 row:
// the 40,000 row below expects 3,163.
const ScheduleChoice kNoExtension{};

// ---- lines 2 to 4 -------------------------------------------------------------------------------

TEST(IncomeShares, Lines2To4)
{
    struct Row {
        std::string name;
        IncomeInputs in;
        int32_t children;
        ScheduleChoice schedule;
        PerParent adjusted;
        double combined;
        PerParent share;
        double basic;
    };
    // With this choice, the 40,000 row expects 3,763, which is floor(1,363 + 0.06 x 40,000), in
    // place of the 30,000 row's 3,163.
    const ScheduleChoice linear{1, {true, false}};
    const std::vector<Row> rows = {
        {"two incomes; schedule at 5,000, one child", Incomes(3000, 2000), 1, kNoExtension, {3000, 2000}, 5000,
         {0.6, 0.4}, 924},
        {"6,000 - 500 - 500 - 1,000 and 1,000 + 1,000; two children at 6,000",
         {{6000, 1000}, {500, 0}, {500, 0}, {-1000, 1000}}, 2, kNoExtension, {4000, 2000}, 6000,
         {2.0 / 3, 1.0 / 3}, 1477},
        {"one parent's income only: 100% and 0%; three children at 4,000", Incomes(4000, 0), 3, kNoExtension,
         {4000, 0}, 4000, {1, 0}, 1353},
        {"alimony paid above the income: no share for that parent, line 2 keeps the sign",
         {{500, 0}, {}, {0, 500}, {}}, 1, kNoExtension, {500, -500}, kZeroCombinedIncome, {1, 0}, 50},
        {"both at or below 0: no shares; the look-up gets -100 (first row)", {{0, 0}, {100, 0}, {}, {}}, 1,
         kNoExtension, {-100, 0}, -100, {0, 0}, 50},
        {"line 2 Combined exactly 0 is held as 1e-11", {{1000, 0}, {}, {1000, 0}, {}}, 1, kNoExtension, {0, 0},
         kZeroCombinedIncome, {0, 0}, 50},
        {"no children: line 4 stays 0", Incomes(3000, 2000), 0, kNoExtension, {3000, 2000}, 5000, {0.6, 0.4}, 0},
        {"seven children: the six-or-more column at 10,000", Incomes(6000, 4000), 7, kNoExtension, {6000, 4000},
         10000, {0.6, 0.4}, 3014},
        {"40,000 not extended: the 30,000 row", Incomes(25000, 15000), 1, kNoExtension, {25000, 15000}, 40000,
         {0.625, 0.375}, 3163},
        {"40,000 extended along the line: floor(1,363 + 0.06 x 40,000)", Incomes(25000, 15000), 1, linear,
         {25000, 15000}, 40000, {0.625, 0.375}, 3763},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const IncomeShareLines s = ComputeIncomeShares(r.in, r.children, r.schedule);
        ExpectPair(s.Adjusted, r.adjusted, "line 2");
        // Combined and Basic are compared exactly, because the expected basic figures are whole
        // dollars and kZeroCombinedIncome must come back as that very constant.
        EXPECT_EQ(s.Combined, r.combined);
        ExpectPair(s.Share, r.share, "line 3");
        EXPECT_EQ(s.Basic, r.basic);
    }
}

TEST(IncomeShares, ExtrapolatedMarkOnlyWhereTheScheduleIsExtended)
{
    struct Row {
        double combined;
        bool dont;
        bool shown;
    };
    // The mark shows only for a combined income strictly above 30,000: 30,000.01 shows it,
    // 30,000.00 does not. The dont flag suppresses it even at 45,000, and kZeroCombinedIncome
    // never shows it.
    const std::vector<Row> rows = {
        {15000.01, false, false}, {29999.99, false, false}, {30000.0, false, false},
        {30000.01, false, true},  {45000.0, true, false},   {kZeroCombinedIncome, false, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ExtrapolatedMark(r.combined, r.dont), r.shown) << r.combined << (r.dont ? " dont" : "");
}

// ---- Worksheet A --------------------------------------------------------------------------------

TEST(WorksheetA, ParentWhoPays)
{
    struct Row {
        Custody custody;
        ClaimantParent claimant;
        int copy;
        std::optional<Column> payer;
    };
    using enum Custody;
    const ClaimantParent c1 = ClaimantParent::Parent1;
    const ClaimantParent c2 = ClaimantParent::Parent2;
    // Under Custodial the parent who is not the Claimant pays, and under NonCustodial the Claimant
    // pays. Under Split, copy 0 follows Custodial and copy 1 the reverse. NoMinors, Shared and a
    // missing Claimant give no payer.
    const std::vector<Row> rows = {
        {Custodial, c1, 0, P2},    {Custodial, c2, 0, P1},  {NonCustodial, c1, 0, P1}, {NonCustodial, c2, 0, P2},
        {Split, c1, 0, P2},        {Split, c2, 0, P1},      {Split, c1, 1, P1},        {Split, c2, 1, P2},
        {NoMinors, c1, 0, {}},     {Shared, c1, 2, {}},     {Custodial, ClaimantParent::None, 0, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(WorksheetAPayer(r.custody, r.claimant, r.copy), r.payer)
            << "custody " << int(r.custody) << ", claimant " << int(r.claimant) << ", copy " << r.copy;
}

TEST(WorksheetA, Lines4aTo9)
{
    struct Row {
        std::string name;
        IncomeInputs income;
        ExpenseInputs expenses;
        int32_t children;
        std::optional<Column> payer;
        ExpenseTotals combined;
        double total;
        PerParent obligation, directPay, recommended, order;
    };
    const std::vector<Row> rows = {
        // 5 = 924 + 200 + 100 + 50 + 40 + 20 = 1,334; 6 = 1,334 x 0.6 / 0.4; 7 = 200 + 50 + 30 and
        // 100 + 20 + 10.
        {"every expense line, Parent 2 pays",
         Incomes(3000, 2000),
         {{200, 0}, {0, 100}, {50, 0}, {0, 20}, {30, 10}},
         1,
         P2,
         {200, 100, 50, 20, 40},
         1334,
         {800.4, 533.6},
         {280, 130},
         {520.4, 403.6},
         {0, 403.6}},
        // 5 = 924 + 1,500; Parent 2's 6 = 2,424 x 0.6 = 1,454.40, less 1,500 paid.
        {"direct payments above the share: a negative line 8 goes to line 9",
         Incomes(2000, 3000),
         {{0, 1500}, {}, {}, {}, {}},
         1,
         P2,
         {1500, 0, 0, 0, 0},
         2424,
         {969.6, 1454.4},
         {0, 1500},
         {969.6, -45.6},
         {0, -45.6}},
        // Two children at 6,000: 1,477 = line 5; 6 = 1,477 x 2/3 and x 1/3.
        {"no expenses: line 5 is line 4 and line 8 is line 6; Parent 1 pays",
         Incomes(4000, 2000),
         {},
         2,
         P1,
         {},
         1477,
         {984.6667, 492.3333},
         {0, 0},
         {984.6667, 492.3333},
         {984.6667, 0}},
        {"nobody pays: no line 9", Incomes(3000, 2000), {}, 1, std::nullopt, {}, 924, {554.4, 369.6}, {0, 0},
         {554.4, 369.6}, {0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The payer is passed in and must come back unchanged in a.Payer.
        const WorksheetALines a = ComputeWorksheetA(r.income, r.expenses, r.children, r.payer, kNoExtension);
        EXPECT_EQ(a.Expenses.ChildCare, r.combined.ChildCare);
        EXPECT_EQ(a.Expenses.HealthInsurance, r.combined.HealthInsurance);
        EXPECT_EQ(a.Expenses.ExtraordMedical, r.combined.ExtraordMedical);
        EXPECT_EQ(a.Expenses.CashMedical, r.combined.CashMedical);
        EXPECT_EQ(a.Expenses.Additional, r.combined.Additional);
        EXPECT_NEAR(a.Total, r.total, kCent);
        ExpectPair(a.Obligation, r.obligation, "line 6");
        ExpectPair(a.DirectPay, r.directPay, "line 7");
        ExpectPair(a.Recommended, r.recommended, "line 8");
        ExpectPair(a.Order, r.order, "line 9");
        EXPECT_EQ(a.Payer, r.payer);
    }
}

// ---- Worksheets B and C -------------------------------------------------------------------------

TEST(WorksheetB, OvernightsAdjustmentBands)
{
    // The factor is 0 below 92 nights, 0.10 from 92 to 94, and 0.08 from 94.01 to 98. It is 0.06
    // from 98.5 to 102, 0.04 from 102.5 to 105, 0.02 from 105.5 to 109, and 0 from 109.5 on,
    // including 182.5 and 365.
    const std::vector<std::pair<double, double>> rows = {
        {0, 0},       {91, 0},      {91.99, 0},   {92, 0.10},  {94, 0.10},   {94.01, 0.08}, {94.5, 0.08},
        {98, 0.08},   {98.5, 0.06}, {102, 0.06},  {102.5, 0.04}, {105, 0.04}, {105.5, 0.02}, {109, 0.02},
        {109.5, 0},   {110, 0},     {182.5, 0},   {365, 0},
    };
    // Exact equality: each factor must come back as the same double as the literal in the table.
    for (const auto& [nights, factor] : rows)
        EXPECT_EQ(OvernightsAdjustmentFactor(nights), factor) << nights << " nights";
}

// Incomes 3,000 and 2,000 (shares 0.6 and 0.4), one child at 5,000: line 4 = 924, line 5 =
// 1,386, line 8 = 831.60 and 554.40. Line 9 = own line 8 x the other's nights / 365.
TEST(WorksheetB, Lines7To12ForEachOvernightsBand)
{
    struct Row {
        PerParent nights;
        PerParent factor;
        PerParent theoretical;  // 9
        PerParent adjusted;     // 11
        Column line12Column;
        double line12;
    };
    const std::vector<Row> rows = {
        // 831.60 x 92 / 365; 554.40 x 273 / 365 = 414.6608, + 10% = 456.1269
        {{273, 92}, {0, 0.10}, {209.6088, 414.6608}, {209.6088, 456.1269}, P2, 246.5181},
        {{269, 96}, {0, 0.08}, {218.7222, 408.5852}, {218.7222, 441.2720}, P2, 222.5498},
        {{265, 100}, {0, 0.06}, {227.8356, 402.5096}, {227.8356, 426.6602}, P2, 198.8245},
        {{261, 104}, {0, 0.04}, {236.9490, 396.4340}, {236.9490, 412.2913}, P2, 175.3423},
        {{257, 108}, {0, 0.02}, {246.0625, 390.3584}, {246.0625, 398.1655}, P2, 152.1031},
        {{274, 91}, {0, 0}, {207.3304, 416.1797}, {207.3304, 416.1797}, P2, 208.8493},
        {{255, 110}, {0, 0}, {250.6192, 387.3205}, {250.6192, 387.3205}, P2, 136.7014},
        // Parent 1 in a band, with a fraction: 831.60 x 270.5 / 365 = 616.2953, + 8%
        {{94.5, 270.5}, {0.08, 0}, {616.2953, 143.5364}, {665.5990, 143.5364}, P1, 522.0625},
        {{182.5, 182.5}, {0, 0}, {415.8, 277.2}, {415.8, 277.2}, P1, 138.6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nights[0] << " / " << r.nights[1] << " nights");
        const WorksheetBLines b = ComputeWorksheetB(Incomes(3000, 2000), r.nights, {}, 1, kNoExtension);
        EXPECT_EQ(b.AdjustedBasic, 1386);
        ExpectPair(b.TimeShare, {r.nights[0] / 365, r.nights[1] / 365}, "line 7");
        ExpectPair(b.BasicShare, {831.6, 554.4}, "line 8");
        ExpectPair(b.AdjustmentFactor, r.factor, "factor");
        ExpectPair(b.Theoretical, r.theoretical, "line 9");
        ExpectPair(b.AdjustedTheoretical, r.adjusted, "line 11");
        EXPECT_EQ(b.Line12Column, r.line12Column);
        PerParent line12{};
        line12[Index(r.line12Column)] = r.line12;
        ExpectPair(b.NetBasic, line12, "line 12");
        ExpectPair(b.FromLine12, line12, "line 15");
    }
}

TEST(WorksheetB, EqualLine11GoesToParent2AsZero)
{
    const WorksheetBLines b = ComputeWorksheetB(Incomes(2500, 2500), {182.5, 182.5}, {}, 1, kNoExtension);
    EXPECT_EQ(b.Line12Column, P2);
    ExpectPair(b.NetBasic, {0, 0}, "line 12");
}

TEST(WorksheetB, Line16)
{
    struct Row {
        std::string name;
        PerParent line14;
        Column line14Column;
        PerParent line15;
        Column in;
        double amount;
    };
    const std::vector<Row> rows = {
        {"Parent 2 owes both: added", {0, 50}, P2, {0, 200}, P2, 250},
        {"Parent 2 owes 15, Parent 1 owes a smaller 14", {50, 0}, P1, {0, 200}, P2, 150},
        {"Parent 2 owes 15, Parent 1 owes a greater 14: the order turns", {300, 0}, P1, {0, 200}, P1, 100},
        {"Parent 2 owes 15, Parent 1 owes as much under 14", {200, 0}, P1, {0, 200}, P1, 0},
        {"Parent 2 owes 15, no 14", {0, 0}, P1, {0, 200}, P2, 200},
        {"Parent 1 owes both: added", {70, 0}, P1, {300, 0}, P1, 370},
        {"Parent 1 owes 15, Parent 2 owes a smaller 14", {0, 70}, P2, {300, 0}, P1, 230},
        {"Parent 1 owes 15, Parent 2 owes a greater 14: the order turns", {0, 400}, P2, {300, 0}, P2, 100},
        {"Parent 1 owes 15, no 14", {0, 0}, P1, {300, 0}, P1, 300},
        {"no basic obligation: Parent 2's 14 is the order", {0, 150}, P2, {0, 0}, P2, 150},
        {"no basic obligation: Parent 1's 14 is the order", {80, 0}, P1, {0, 0}, P1, 80},
        {"nothing owed: 0 in Parent 1's column", {0, 0}, P1, {0, 0}, P1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const RecommendedOrder o = ComputeLine16(r.line14, r.line14Column, r.line15);
        EXPECT_EQ(o.In, r.in);
        PerParent expected{};
        expected[Index(r.in)] = r.amount;
        ExpectPair(o.Amount, expected, "line 16");
    }
}

TEST(WorksheetC, ExpensesPaidOutOfShare)
{
    using L = WorksheetCLines;
    // Pairs a member pointer into WorksheetCLines with its expected figures, so each row checks
    // only the lines it lists.
    struct CLine {
        PerParent L::*line;
        PerParent expected;
    };
    struct Row {
        std::string name;
        PerParent income;
        PerParent nights;
        ExpenseInputs expenses;
        std::vector<CLine> lines;  // the lines of Worksheet C that carry figures, k included
        Column line14Column;
        double line14;
        Column line16Column;
        double line16;
    };
    const std::vector<Row> rows = {
        // 13a 400 x 0.6 / 0.4; Parent 1's excess 400 - 240 = 160 is owed by Parent 2, who also owes
        // line 15 (198.8245, from the band table): 16 = 198.8245 + 160.
        {"Parent 1 paid all of 13a", {3000, 2000}, {265, 100}, {{400, 0}, {}, {}, {}, {}},
         {{&L::a, {240, 160}}, {&L::b, {160, 0}}, {&L::k, {160, 0}}}, P2, 160, P2, 358.8245},
        // Shares 0.5: 150 each of 13b; Parent 1's excess 150; no basic obligation either way.
        {"equal incomes and nights, Parent 1 paid 300 of 13b", {2500, 2500}, {182.5, 182.5},
         {{}, {300, 0}, {}, {}, {}}, {{&L::c, {150, 150}}, {&L::d, {150, 0}}, {&L::k, {150, 0}}}, P2, 150, P2,
         150},
        // 13e 1,000 x 0.6 / 0.4; Parent 2's excess 600 is owed by Parent 1 and exceeds Parent 2's
        // line 15 of 246.5181: 16 = 600 - 246.5181 in Parent 1's column.
        {"Parent 2 paid all of 13e, more than Parent 2's basic obligation", {3000, 2000}, {273, 92},
         {{}, {}, {}, {}, {0, 1000}}, {{&L::i, {600, 400}}, {&L::j, {0, 600}}, {&L::k, {0, 600}}}, P1, 600, P1,
         353.4819},
        // 13c 50 = 30 / 20, 13d 90 = 54 / 36: excesses 30 (Parent 2) and 36 (Parent 1); 16 =
        // 198.8245 + 6.
        {"each paid one expense", {3000, 2000}, {265, 100}, {{}, {}, {0, 50}, {90, 0}, {}},
         {{&L::e, {30, 20}}, {&L::f, {0, 30}}, {&L::g, {54, 36}}, {&L::h, {36, 0}}, {&L::k, {36, 30}}}, P2, 6, P2,
         204.8245},
        {"no expenses: line l and 14 are 0 for Parent 1; 16 is line 15", {3000, 2000}, {273, 92}, {},
         {{&L::k, {0, 0}}}, P1, 0, P2, 246.5181},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const WorksheetBLines b =
            ComputeWorksheetB(Incomes(r.income[0], r.income[1]), r.nights, r.expenses, 1, kNoExtension);
        // b.C.*line.line reads the listed Worksheet C line through its member pointer.
        for (const CLine& line : r.lines)
            ExpectPair(b.C.*line.line, line.expected, "Worksheet C");
        EXPECT_EQ(b.Line14Column, r.line14Column);
        PerParent l{};
        l[Index(r.line14Column)] = r.line14;
        ExpectPair(b.C.l, l, "line l");
        ExpectPair(b.NetAdjustment, l, "line 14");
        EXPECT_EQ(b.Line16Column, r.line16Column);
        PerParent order{};
        order[Index(r.line16Column)] = r.line16;
        ExpectPair(b.Order, order, "line 16");
    }
}

}  // namespace
}  // namespace worksheetcalc
