// The worksheet calculation as the window runs it: boxes in, cells and box texts out, the entry
// checks and their messages, the extrapolation marks. Schedule amounts are those of
// md-child-support-schedule-2022.csv; other figures are hand computations beside their rows.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "WorksheetTestSupport.h"
#include "worksheetcalc/WorksheetRun.h"

namespace worksheetcalc {
namespace {

using test::AllCells;
using test::Boxes;
using test::Value;

// Tolerance for cells compared with figures written to four decimals: 884.6667 against 884.666…
// differs by about 0.000033, inside half of the last written digit.
constexpr double kCent = 0.00005;

// Each test starts from the cleared boxes and the fixture's default inputs. The box texts, the
// cells and the last result stay in the fixture between runs, so a loop that does not clear the
// boxes carries earlier texts into the next row.
class CalculateWSTest : public ::testing::Test {
protected:
    // Defaults for every test: whole-dollar rounding, sole custody claimed by Parent 1, one child
    // born and one a minor.
    CalculateWSTest()
    {
        // The boxes start from the texts the clearing command writes, as in a fresh window.
        ApplyWrites(boxes, ClearData1());
        in.WSRounding = "NoCents";
        in.CustodyOption = Custody::Custodial;
        in.Claimant = ClaimantParent::Parent1;
        in.MinChild = "1";
        in.NumChild = "1";
    }

    // Overwrites only the listed boxes; every other box keeps whatever text it already held.
    void Type(const std::vector<test::BoxText>& texts)
    {
        for (const test::BoxText& t : texts)
            boxes[{t.Array, t.Member}] = t.Text;
    }

    // One run as the window does it: the cells and box texts of the result replace the old.
    const WorksheetRun& Run()
    {
        // The cells of the previous run go back in, so a second run starts from the first run's
        // results as the window's would.
        run = CalculateWS(cells, boxes, in);
        cells = run.Cells;
        // The writes are applied after the run, so box texts checked afterwards are the
        // reformatted ones, and a box the run did not write keeps its old text.
        ApplyWrites(boxes, run.Writes);
        // Returns the fixture's own member: the next call to Run overwrites it, so a caller that
        // keeps a result must copy it.
        return run;
    }

    // Reads a box's current text, after any writes of the last run.
    std::string Box(std::string_view array, int member) const { return std::string(TextOf(boxes, {array, member})); }

    // Incomes 3,000 and 2,000 and an amount on every expense line (see WorksheetA.Lines4aTo9).
    void TypeSoleCase()
    {
        Type({{"m1", 0, "$3,000"}, {"f1", 0, "2000"}, {"m8", 0, "200"}, {"f9", 0, "$100"}, {"m10", 0, "50"},
              {"f17", 0, "20"}, {"m11", 0, "30"}, {"f11", 0, "10"}});
    }

    // Box texts keyed by array name and member; member 0 is the first family's Worksheet A, 1 the
    // second family's, 2 Worksheet B.
    WorksheetBoxTexts boxes;
    WorksheetCells cells;
    WorksheetRunInputs in;
    // The last result; Run returns a reference to it.
    WorksheetRun run;
};

// ---- Worksheet A --------------------------------------------------------------------------------

TEST_F(CalculateWSTest, SoleCustodyBoxTextsInBothRoundingSettings)
{
    // Each box's expected text with whole-dollar rounding and with cents shown.
    struct Row {
        std::string_view array;
        std::string whole;
        std::string cents;
    };
    const std::vector<Row> rows = {
        {"m1", "$3,000", "$3,000"},     {"f1", "$2,000", "$2,000"},       {"m2", "$", "$"},
        {"m8", "$200", "$200"},         {"f17", "$20", "$20"},            {"m5", "$ 3,000", "$ 3,000.00"},
        {"f5", "$ 2,000", "$ 2,000.00"}, {"com5", "$ 5,000", "$ 5,000.00"}, {"m6", "60.00%", "60.00%"},
        {"f6", "40.00%", "40.00%"},     {"com7", "$ 924", "$ 924.00"},    {"com8", "$ 200", "$ 200.00"},
        {"com9", "$ 100", "$ 100.00"},  {"com10", "$ 50", "$ 50.00"},     {"com17", "$ 20", "$ 20.00"},
        {"com11", "$ 40", "$ 40.00"},   {"com12", "$ 1,334", "$ 1,334.00"}, {"m13", "$ 800", "$ 800.40"},
        {"f13", "$ 534", "$ 533.60"},   {"m14", "$ 280", "$ 280.00"},     {"f14", "$ 130", "$ 130.00"},
        {"m15", "$ 520", "$ 520.40"},   {"f15", "$ 404", "$ 403.60"},     {"m16", "$", "$"},
        {"f16", "$ 404", "$ 403.60"},
    };
    // The setting is compared case by case: only the exact "ShowCents" shows cents, while
    // "showcents", the empty text and "NoCents" all round to whole dollars.
    for (const std::string setting : {"NoCents", "", "showcents", "ShowCents"}) {
        SCOPED_TRACE("WSRounding \"" + setting + "\"");
        ApplyWrites(boxes, ClearData1());
        TypeSoleCase();
        in.WSRounding = setting;
        ASSERT_FALSE(Run().Error);
        for (const Row& r : rows)
            EXPECT_EQ(Box(r.array, 0), setting == "ShowCents" ? r.cents : r.whole) << r.array;
        // The cell keeps the unrounded 403.6 even where the box shows $ 404; rounding affects only
        // the text.
        EXPECT_NEAR(Value(cells, "WsA9B13bParent2"), 403.6, kCent);
        EXPECT_EQ(Value(cells, "WsA9B13bParent1"), 0);
        EXPECT_EQ(Value(cells, "WsA5Combined"), 1334);
        EXPECT_NEAR(Value(cells, "WsAB3Parent1"), 0.6, 1e-15);
    }
}

TEST_F(CalculateWSTest, Line9OnlyForTheParentWhoPays)
{
    struct Row {
        Custody custody;
        ClaimantParent claimant;
        std::string m16, f16;
    };
    using enum Custody;
    // Each row gives the expected m16 and f16 texts, where "$" means an empty amount.
    const std::vector<Row> rows = {
        {Custodial, ClaimantParent::Parent1, "$", "$ 404"},     {Custodial, ClaimantParent::Parent2, "$ 520", "$"},
        {NonCustodial, ClaimantParent::Parent1, "$ 520", "$"},  {NonCustodial, ClaimantParent::Parent2, "$", "$ 404"},
        {NoMinors, ClaimantParent::Parent1, "$", "$"},          {Custodial, ClaimantParent::None, "$", "$"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "custody " << int(r.custody) << ", claimant " << int(r.claimant));
        TypeSoleCase();
        // Amounts an earlier run left in both boxes do not stay beside a cell of 0.
        Type({{"m16", 0, "$ 999"}, {"f16", 0, "$ 999"}});
        in.CustodyOption = r.custody;
        in.Claimant = r.claimant;
        ASSERT_FALSE(Run().Error);
        EXPECT_EQ(Box("m16", 0), r.m16);
        EXPECT_EQ(Box("f16", 0), r.f16);
        EXPECT_EQ(Value(cells, "WsA9B13bParent1"), r.m16 == "$" ? 0.0 : Value(cells, "WsA8B13aParent1"));
        EXPECT_EQ(Value(cells, "WsA9B13bParent2"), r.f16 == "$" ? 0.0 : Value(cells, "WsA8B13aParent2"));
    }
}

// Alimony paid above one parent's income: that parent's share is 0, not -5e13.
TEST_F(CalculateWSTest, NegativeLine2GivesNoShare)
{
    // Parent 2 has no income and pays 500 of alimony, so f5 is -500 and the combined income 500 -
    // 500 = 0.
    Type({{"m1", 0, "$500"}, {"f1", 0, "$0"}, {"f3", 0, "$500"}});
    ASSERT_FALSE(Run().Error);
    EXPECT_EQ(Box("f5", 0), "-$ 500");
    EXPECT_EQ(Box("com5", 0), "$ 0");
    // A zero combined income is stored as the constant kZeroCombinedIncome rather than 0, while
    // the box shows $ 0.
    EXPECT_EQ(Value(cells, "WsAB2Combined"), kZeroCombinedIncome);
    EXPECT_EQ(Box("m6", 0), "100.00%");
    // Parent 2's share shows without a leading zero.
    EXPECT_EQ(Box("f6", 0), ".00%");
    // Line 4 at the first row for one child: 50; Parent 1 carries all of it.
    EXPECT_EQ(Box("m13", 0), "$ 50");
    EXPECT_EQ(Box("f13", 0), "$ 0");
    EXPECT_EQ(Box("f16", 0), "$ 0");
}

// Incomes 4,000 and 2,000 on both families' sheets; the Claimant's family (2 children at 6,000:
// 1,477) has 300 of child care paid by Parent 1, the Other party's family (1 child: 1,021) 100
// of health insurance paid by Parent 2.
// Copy 0: 5 = 1,777; 8 = 1,777 x 2/3 - 300 = 884.67 and 1,777 / 3 = 592.33.
// Copy 1: 5 = 1,121; 8 = 1,121 x 2/3 = 747.33 and 1,121 / 3 - 100 = 273.67.
TEST_F(CalculateWSTest, SplitCustodyComputesBothFamilies)
{
    struct Row {
        ClaimantParent claimant;
        // Indexed first by worksheet copy (0 the Claimant's family, 1 the Other party's), then by
        // parent.
        std::string line9[2][2];  // [copy][Parent 1, Parent 2]
    };
    const std::vector<Row> rows = {
        {ClaimantParent::Parent1, {{"$", "$ 592"}, {"$ 747", "$"}}},
        {ClaimantParent::Parent2, {{"$ 885", "$"}, {"$", "$ 274"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "claimant " << int(r.claimant));
        ApplyWrites(boxes, ClearData1());
        Type({{"m1", 0, "4000"}, {"f1", 0, "2000"}, {"m8", 0, "300"}, {"m1", 1, "4000"}, {"f1", 1, "2000"},
              {"f9", 1, "100"}});
        in.CustodyOption = Custody::Split;
        in.Claimant = r.claimant;
        in.MinChild = "3";
        in.NumChild = "3";
        // The Claimant's possession count 2 and the Other party's 1 choose the schedule rows of
        // 1,477 and 1,021.
        in.ClaimantPossessionSplit = "2";
        in.OtherPossessionSplit = "1";
        ASSERT_FALSE(Run().Error);
        EXPECT_EQ(run.MinorChildren, 3);
        EXPECT_EQ(run.ClaimSplitChildren, 2);
        EXPECT_EQ(run.PayerSplitChildren, 1);
        EXPECT_EQ(Box("com7", 0), "$ 1,477");
        EXPECT_EQ(Box("com7", 1), "$ 1,021");
        EXPECT_EQ(Box("com12", 0), "$ 1,777");
        EXPECT_EQ(Box("com12", 1), "$ 1,121");
        EXPECT_NEAR(Value(cells, "WsA8B13aParent1"), 884.6667, kCent);
        EXPECT_NEAR(Value(cells, "WsA8Parent2Fam2"), 273.6667, kCent);
        // The second family's health insurance line holds the 100 typed into f9 of copy 1.
        EXPECT_EQ(Value(cells, "WsA4bCombinedFam2"), 100);
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_EQ(Box("m16", copy), r.line9[copy][0]) << "copy " << copy;
            EXPECT_EQ(Box("f16", copy), r.line9[copy][1]) << "copy " << copy;
        }
    }
}

// ---- Worksheets B and C ---------------------------------------------------------------------------

// Both parents 2,500, 182.5 nights each, one child (924, line 5 1,386); Parent 1 paid 300 of
// health insurance: lines 8 693 each, 9 346.50 each, no adjustment, line 12 0 for Parent 2;
// Worksheet C: 150 each is the share, Parent 1 paid 150 above it, which Parent 2 owes on line
// 14 and, with no basic obligation either way, on line 16.
TEST_F(CalculateWSTest, SharedCustodyEqualTimeAndIncomes)
{
    in.CustodyOption = Custody::Shared;
    // Stale texts in m20 and m21 check that boxes of the non-paying side are rewritten to "$".
    Type({{"m1", 2, "$2,500"}, {"f1", 2, "$2,500"}, {"m9", 2, "182.5"}, {"f9", 2, "182.5"}, {"m16", 2, "$300"},
          {"m20", 2, "$ 999"}, {"m21", 2, "$ 999"}});
    ASSERT_FALSE(Run().Error);
    const std::vector<std::pair<std::string_view, std::string>> expected = {
        {"m9", "182.50"},    {"com8", "$ 1,386"}, {"m10", "A  50.00%"}, {"f10", "B  50.00%"},
        {"m12", "A  $ 693"}, {"f12", "B  $ 693"}, {"mNew9", "A  $ 347"}, {"fNew9", "B  $ 347"},
        {"mNew10", "A  "},   {"fNew10", "B  "},   {"m13", "A  "},       {"f13", "B  "},
        {"m14", ""},         {"f14", "$ 0"},      {"m20", "$"},         {"f20", "$ 0"},
        {"com15", "$ 0"},    {"com16", "$ 300"},  {"com17", "$ 0"},     {"com18", "$ 0"},
        {"com33", "$ 0"},    {"m22", "$ 0"},      {"m24", "$ 150"},     {"f24", "$ 150"},
        {"m25", "$ 150"},    {"f25", "$ 0"},      {"m30", "$ 150"},     {"f30", "$ 0"},
        {"m31", ""},         {"f31", "$ 150"},    {"m19", ""},          {"f19", "$ 150"},
        {"m21", "$"},        {"f21", "$ 150"},
    };
    for (const auto& [array, text] : expected)
        EXPECT_EQ(Box(array, 2), text) << array;
    EXPECT_EQ(Value(cells, "WsB16Parent2"), 150);
    EXPECT_EQ(Value(cells, "WsB16Parent1"), 0);
    EXPECT_EQ(Value(cells, "WsA6B11Parent1"), 346.5);
    // The share of time, 182.5 out of 365, is stored as 0.5.
    EXPECT_EQ(Value(cells, "WsA4cB7Parent1"), 0.5);
    // The first family's Worksheet A boxes are not touched by a shared run.
    EXPECT_EQ(Box("m5", 0), "$");
}

// Incomes 3,000 and 2,000, 265 and 100 nights, Parent 1 paid 400 of child care: line 9
// 227.84 and 402.51, Parent 2's adjustment 6% = 24.15, line 11 426.66, line 12 198.82 for
// Parent 2; Worksheet C: Parent 1's excess 160 is owed by Parent 2 too: 16 = 358.82.
TEST_F(CalculateWSTest, SharedCustodyWithAdjustmentAndWorksheetC)
{
    in.CustodyOption = Custody::Shared;
    Type({{"m1", 2, "3000"}, {"f1", 2, "2000"}, {"m9", 2, "265"}, {"f9", 2, "100"}, {"m15", 2, "400"}});
    ASSERT_FALSE(Run().Error);
    const std::vector<std::pair<std::string_view, std::string>> expected = {
        {"mNew9", "A  $ 228"}, {"fNew9", "B  $ 403"}, {"mNew10", "A  "}, {"fNew10", "B  $ 24"},
        {"m13", "A  "},        {"f13", "B  $ 427"},   {"m14", ""},       {"f14", "$ 199"},
        {"f20", "$ 199"},      {"m22", "$ 240"},      {"f22", "$ 160"},  {"m23", "$ 160"},
        {"f23", "$ 0"},        {"m31", ""},           {"f31", "$ 160"},  {"f19", "$ 160"},
        {"m21", "$"},          {"f21", "$ 359"},
    };
    for (const auto& [array, text] : expected)
        EXPECT_EQ(Box(array, 2), text) << array;
    EXPECT_NEAR(Value(cells, "WsB10Parent2"), 24.1506, kCent);
    EXPECT_NEAR(Value(cells, "WsB15Parent2"), 198.8245, kCent);
    EXPECT_NEAR(Value(cells, "WsB16Parent2"), 358.8245, kCent);
    EXPECT_EQ(Value(cells, "WsA8B13aCombined"), 400);
}

// An adjustment band with nothing to adjust: line 10 shows its 0, line 11 only the letter.
TEST_F(CalculateWSTest, SharedCustodyBandWithoutAnAmount)
{
    in.CustodyOption = Custody::Shared;
    Type({{"m1", 2, "3000"}, {"f1", 2, "0"}, {"m9", 2, "265"}, {"f9", 2, "100"}});
    ASSERT_FALSE(Run().Error);
    EXPECT_EQ(Box("fNew10", 2), "B  $ 0");
    EXPECT_EQ(Box("f13", 2), "B  ");
}

// ---- checks, marks, what a run leaves alone --------------------------------------------------------

TEST_F(CalculateWSTest, EntryChecks)
{
    // Runs: no error and lines rewritten; ChildrenError: the children count refused; IncomeError:
    // no income on either side; BoxRefused: one amount box refused.
    enum Outcome { Runs, ChildrenError, IncomeError, BoxRefused };
    struct Row {
        std::string name;
        std::string minChild, numChild;
        Custody custody;
        std::string claimSplit, otherSplit;
        std::string m1, f1;
        Outcome outcome;
        // The minor-children count the run reports; empty when the run stopped before counting.
        std::optional<int16_t> minors;
    };
    using enum Custody;
    const std::vector<Row> rows = {
        {"two children", "2", "2", Custodial, "", "", "3000", "0", Runs, 2},
        {"a half goes to the even count", "2.5", "3", Custodial, "", "", "3000", "", Runs, 2},
        {"three and a half", "3.5", "4", Custodial, "", "", "3000", "", Runs, 4},
        {"no children born: 0 whatever MinChild holds", "two", "0", NoMinors, "", "", "3000", "", Runs, 0},
        {"the largest count", "32767", "1", Custodial, "", "", "3000", "", Runs, 32767},
        {"negative count", "-1", "1", Custodial, "", "", "3000", "", ChildrenError, {}},
        {"not a number", "two", "2", Custodial, "", "", "3000", "", ChildrenError, {}},
        {"empty", "", "2", Custodial, "", "", "3000", "", ChildrenError, {}},
        {"beyond a 16-bit count", "32768", "2", Custodial, "", "", "3000", "", ChildrenError, {}},
        {"far beyond", "1e10", "2", Custodial, "", "", "3000", "", ChildrenError, {}},
        {"split counts", "3", "3", Split, "2", "1", "3000", "", Runs, 3},
        {"split count beyond a 16-bit count", "3", "3", Split, "70000", "1", "3000", "", ChildrenError, {}},
        {"both incomes 0", "1", "1", Custodial, "", "", "$", "0", IncomeError, 1},
        {"an income that is no figure", "1", "1", Shared, "", "", "abc", "", BoxRefused, {}},
        {"an income with an exponent", "1", "1", Custodial, "", "", "1e3", "2000", BoxRefused, {}},
        {"an income beyond the amount limit", "1", "1", Custodial, "", "", "1" + std::string(31, '0'), "", BoxRefused,
         {}},
        {"an income only begun", "1", "1", Split, "1", "1", "-", "2000", BoxRefused, {}},
        {"a negative income is an income", "1", "1", Custodial, "", "", "-100", "", Runs, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ApplyWrites(boxes, ClearData1());
        // Shared custody reads Worksheet B's copy; all other custody options read the first
        // family's Worksheet A.
        const int member = r.custody == Shared ? kSharedCopy : kFirstFamilyCopy;
        // m5 starts with a sentinel text: a finished run rewrites it, an error run must leave it.
        Type({{"m1", member, r.m1}, {"f1", member, r.f1}, {"m5", member, "$ 1,234"}});
        in.CustodyOption = r.custody;
        in.MinChild = r.minChild;
        in.NumChild = r.numChild;
        in.ClaimantPossessionSplit = r.claimSplit;
        in.OtherPossessionSplit = r.otherSplit;
        // With DontChecked a finished run writes all three marks, so an error run's empty marks
        // show the mark step was skipped.
        in.DontChecked = true;
        Run();
        EXPECT_EQ(run.MinorChildren, r.minors);
        switch (r.outcome) {
        case Runs:
            EXPECT_FALSE(run.Error);
            EXPECT_NE(Box("m5", member), "$ 1,234");
            break;
        case ChildrenError:
            // Only the children error carries true in its third field and names no box; the income
            // error also names none.
            EXPECT_EQ(run.Error, (EntryError{"Entry Error", std::string(kChildrenErrorText), true, {}}));
            break;
        case IncomeError:
            EXPECT_EQ(run.Error, (EntryError{"Entry Error", "Please Enter The Parent's Incomes", false, {}}));
            break;
        case BoxRefused:
            // The refused amount names the first-line box it came from in the copy that was read.
            EXPECT_EQ(run.Error, (EntryError{"Entry Error", "Please ReEnter This Amount", false, BoxId{"m1", member}}));
            break;
        }
        if (r.outcome != Runs) {
            // The boxes were read and rewritten, but the one refused; the derived lines and the
            // marks were not touched.
            EXPECT_EQ(Box("m1", member), r.outcome == BoxRefused ? r.m1
                                         : r.m1 == "-100"        ? "-$100"
                                         : r.m1 == "3000"        ? "$3,000"
                                                                 : "$");
            EXPECT_EQ(Box("m5", member), "$ 1,234");
            EXPECT_EQ(run.Marks, (std::array<std::optional<bool>, 3>{}));
            EXPECT_FALSE(run.ClaimSplitChildren);
        }
    }
}

// A box whose text is no figure stops the run at the first such box in reading order (the
// boxes of a sheet line by line), with the message for its kind, and is neither counted nor
// rewritten.
TEST_F(CalculateWSTest, AnEntryThatIsNoFigureStopsTheRunAtItsBox)
{
    // Each case gives the custody, the typed boxes, the box expected to be refused, and the
    // message for that box's kind.
    const struct {
        const char* name;
        Custody custody;
        std::vector<test::BoxText> typed;
        BoxId refused;
        std::string_view message;
    } cases[] = {
        {"Worksheet A line 1", Custody::Custodial, {{"m1", 0, "3OOO"}, {"f1", 0, "2000"}}, {"m1", 0}, kAmountErrorText},
        {"the first of two", Custody::Custodial, {{"m1", 0, "3000"}, {"f10", 0, "5O"}, {"m11", 0, "x"}}, {"f10", 0},
         kAmountErrorText},
        {"the second family's", Custody::Split, {{"m1", 0, "3000"}, {"f8", 1, "(1"}}, {"f8", 1}, kAmountErrorText},
        {"Worksheet B overnights", Custody::Shared, {{"m1", 2, "3000"}, {"m9", 2, "2OO"}, {"f9", 2, "165"}},
         {"m9", 2}, kOvernightsErrorText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyWrites(boxes, ClearData1());
        // Every cell starts at 777 so the stopped run is run on cells a completed run would
        // change.
        cells = AllCells(777);
        in.CustodyOption = c.custody;
        // Split custody gets two children so both families' copies are read; the others get one.
        in.MinChild = in.NumChild = c.custody == Custody::Split ? "2" : "1";
        in.ClaimantPossessionSplit = in.OtherPossessionSplit = "1";
        Type(c.typed);
        // The refused box's text is taken before the run to show the run neither rewrites nor
        // writes it.
        const std::string typed = Box(c.refused.Array, c.refused.Member);
        Run();
        EXPECT_EQ(run.Error, (EntryError{"Entry Error", std::string(c.message), false, c.refused}));
        EXPECT_EQ(Box(c.refused.Array, c.refused.Member), typed);
        EXPECT_EQ(test::Written(run.Writes, c.refused), std::nullopt);
        // An unset minor-children count shows the run stopped before counting children.
        EXPECT_FALSE(run.MinorChildren) << "the run went on";
    }
}

TEST_F(CalculateWSTest, ExtrapolationMarksFollowEachCopysOwnIncome)
{
    using Marks = std::array<std::optional<bool>, 3>;
    constexpr std::nullopt_t kLeft = std::nullopt;  // the mark is left as it was
    struct Row {
        std::string name;
        Custody custody;
        bool dont;
        std::string income0, income1;  // Parent 1's line 1 of the copy (or copies) computed
        Marks marks;
    };
    using enum Custody;
    // Marks are indexed by copy: 0 the first family, 1 the second, 2 Worksheet B. A copy that is
    // not computed keeps its mark; with DontChecked all three are written false.
    const std::vector<Row> rows = {
        {"within the schedule above 15,000", Custodial, false, "15000.01", "", Marks{false, kLeft, kLeft}},
        {"the schedule's top income", Custodial, false, "30000", "", Marks{false, kLeft, kLeft}},
        {"above the schedule", Custodial, false, "30000.01", "", Marks{true, kLeft, kLeft}},
        {"above the schedule, extension off", Custodial, true, "45000", "", Marks{false, false, false}},
        {"Worksheet B above the schedule", Shared, false, "45000", "", Marks{kLeft, kLeft, true}},
        {"split: only the second family above", Split, false, "20000", "35000", Marks{false, true, kLeft}},
        {"split: only the first family above", Split, false, "35000", "20000", Marks{true, false, kLeft}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ApplyWrites(boxes, ClearData1());
        in.CustodyOption = r.custody;
        in.DontChecked = r.dont;
        // With the extension on, a schedule choice is supplied; with it off the choice is left
        // default.
        in.Schedule = r.dont ? ScheduleChoice{} : ScheduleChoice{1, {true, false}};
        in.ClaimantPossessionSplit = "1";
        in.OtherPossessionSplit = "1";
        const int member = r.custody == Shared ? kSharedCopy : kFirstFamilyCopy;
        Type({{"m1", member, r.income0}, {"m1", 1, r.income1}});
        Run();
        ASSERT_FALSE(run.Error);
        EXPECT_EQ(run.Marks, r.marks);
    }
}

// Every cell starts at 777 so a cell the run leaves alone is seen still holding it; a cell the run
// resets holds 0.
TEST_F(CalculateWSTest, CellsOfSheetsNotComputedKeepTheirValues)
{
    struct Row {
        Custody custody;
        std::vector<std::string_view> kept;
        std::vector<std::string_view> reset;
    };
    // Sole custody leaves the second family's, Worksheet B's and Worksheet C's cells alone; shared
    // custody leaves Worksheet A's and resets some combined lines to 0.
    const std::vector<Row> rows = {
        {Custody::Custodial,
         {"WsA1Parent1Fam2", "WsA9Parent1Fam2", "WsA4CombinedFam2", "WsB9Parent1", "WsB13eParent1", "WsB16Parent2",
          "WsCaParent1", "WsCjParent2", "WsA6Combined", "WsA5Parent1Fam2"},
         {}},
        {Custody::Shared,
         {"WsA1Parent1Fam2", "WsA9Parent2Fam2", "WsA4aParent1", "WsA4eParent2", "WsA6Combined"},
         {"WsA4cCombined", "WsA4eCombined", "WsA5Combined"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "custody " << int(r.custody));
        cells = AllCells(777);
        in.CustodyOption = r.custody;
        TypeSoleCase();
        // Worksheet B boxes are typed in both rows, so a sole-custody run that kept its cells did
        // so with Worksheet B input present.
        Type({{"m1", 2, "3000"}, {"m9", 2, "182.5"}, {"f9", 2, "182.5"}});
        ASSERT_FALSE(Run().Error);
        for (std::string_view name : r.kept)
            EXPECT_EQ(Value(cells, name), 777) << name;
        for (std::string_view name : r.reset)
            EXPECT_EQ(Value(cells, name), 0) << name;
    }
}

// Typed cents stay in the boxes, so a second run computes the same figures as the first.
TEST_F(CalculateWSTest, CalculatingTwiceGivesTheSameResult)
{
    for (Custody custody : {Custody::Custodial, Custody::Shared}) {
        SCOPED_TRACE(testing::Message() << "custody " << int(custody));
        in.CustodyOption = custody;
        const int member = custody == Custody::Shared ? kSharedCopy : kFirstFamilyCopy;
        // Amounts with cents, and overnights with halves, test that the rewritten boxes keep
        // enough digits for the next run to read the same figures.
        Type({{"m1", member, "$3,000.40"}, {"f1", member, "2000.3"}, {"m3", member, "12.6"},
              {"m9", member, "100.5"}, {"f9", member, "264.5"}, {"m15", member, "99.99"}});
        // Copied by value: Run returns the fixture's member, which the second call overwrites.
        const WorksheetRun first = Run();
        const WorksheetRun second = Run();
        // The second run starts from the first run's cells and boxes, so equal cells and writes
        // show the run reaches a fixed point.
        EXPECT_EQ(second.Cells, first.Cells);
        EXPECT_EQ(second.Writes, first.Writes);
        // A typed 12.6 is rewritten with cents, not rounded away.
        EXPECT_EQ(Box("m3", member), "$12.60");
    }
}

}  // namespace
}  // namespace worksheetcalc
