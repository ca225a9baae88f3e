// The compiled schedule of basic child support obligations (7/1/22) and its lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Schedule.h"

namespace {

using Row = std::array<int, kScheduleColumns>;

// Converts the one-based row and child count to the zero-based SupportSchedule indices, so At(1,
// 1) reads SupportSchedule[0][0]; callers keep row within 1..kScheduleRows and children within
// 1..kScheduleColumns.
int At(int row, int children) { return SupportSchedule[row - 1][children - 1]; }

// Looks for the CSV in MDCALC_REFERENCE_DIR first, then under tests/data of
// MDCALC_TEST_SOURCE_DIR, then relative to this source file; a variable that is set but empty is
// skipped like an unset one.
std::filesystem::path ReferenceCsv()
{
    const char* dir = std::getenv("MDCALC_REFERENCE_DIR");
    if (dir && *dir)
        return std::filesystem::path(dir) / "md-child-support-schedule-2022.csv";
    const char* src = std::getenv("MDCALC_TEST_SOURCE_DIR");
    if (src && *src)
        return std::filesystem::path(src) / "tests" / "data" / "md-child-support-schedule-2022.csv";
    // Next to this source file: tests/engine/../data.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" /
           "md-child-support-schedule-2022.csv";
}

// Skips the header, then reads each non-empty line as an income followed by one amount per child
// count, and compares every amount with the compiled table. Blank lines are not counted, so they
// do not shift the row numbers.
TEST(Schedule, CompiledTableMatchesPublishedCsv)
{
    const auto path = ReferenceCsv();
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot open " << path;
    std::string line;
    std::getline(in, line);  // header
    int row = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        ++row;
        // Stops the test before At would index past the compiled table.
        ASSERT_LE(row, kScheduleRows) << "the CSV has more rows than the compiled table";
        std::stringstream fields(line);
        std::string cell;
        std::getline(fields, cell, ',');
        // The first field is the row's income, for example row 27 gives 1200 + 50 x 26 = 2,500.
        EXPECT_EQ(std::stoi(cell), 1200 + 50 * (row - 1)) << "row " << row;
        for (int c = 1; c <= kScheduleColumns; ++c) {
            // A line with too few fields ends the test instead of comparing an old cell value.
            ASSERT_TRUE(std::getline(fields, cell, ',')) << "row " << row;
            EXPECT_EQ(At(row, c), std::stoi(cell)) << "row " << row << ", " << c << " children";
        }
    }
    // Catches a CSV with fewer rows than the table.
    EXPECT_EQ(row, kScheduleRows);
}

// Spot checks on the first rows, the rows on either side of $1,600 and $2,500, and the last three
// rows, where row 577 holds the table's largest values.
TEST(Schedule, TellingRows)
{
    struct Telling {
        int row;
        Row values;
    };
    const std::vector<Telling> rows = {
        {1, {50, 55, 57, 58, 59, 60}},
        {2, {74, 79, 81, 82, 83, 84}},
        {9, {319, 341, 350, 355, 359, 364}},
        {10, {339, 379, 389, 394, 399, 404}},
        {27, {493, 723, 874, 976, 1070, 1084}},
        {28, {502, 736, 890, 994, 1094, 1124}},
        {77, {924, 1356, 1639, 1831, 2014, 2189}},
        {177, {1345, 1881, 2257, 2521, 2773, 3014}},
        {277, {2160, 3015, 3454, 3858, 4244, 4613}},
        {377, {2494, 3542, 4055, 4529, 4982, 5415}},
        {477, {2829, 4069, 4655, 5200, 5720, 6218}},
        {575, {3157, 4586, 5244, 5857, 6443, 7004}},
        {576, {3160, 4591, 5250, 5864, 6451, 7012}},
        {577, {3163, 4596, 5256, 5871, 6458, 7020}},
    };
    for (const auto& t : rows)
        for (int c = 1; c <= kScheduleColumns; ++c)
            EXPECT_EQ(At(t.row, c), t.values[c - 1]) << "row " << t.row << ", " << c << " children";
}

// The row 1 to row 2 step is 24 in every column. After that, steps stay between 30 and 40 up to
// the column's join income and between 2 and 27 above it; for one child, row 9 (1,600) to row 10
// is 339 - 319 = 20.
TEST(Schedule, Shape)
{
    // Incomes at which each column joins its regular course.
    const Row joins = {1600, 1900, 2100, 2300, 2500, 2750};
    int largest = 0;
    for (int c = 1; c <= kScheduleColumns; ++c) {
        EXPECT_EQ(At(2, c) - At(1, c), 24) << c << " children: the first step";
        for (int row = 2; row <= kScheduleRows; ++row) {
            const int income = 1200 + 50 * (row - 1);
            const int step = At(row, c) - At(row - 1, c);
            // Row 2 (1,250) is below every join income, so neither branch checks it; the
            // first-step check above already covers it.
            if (row > 2 && income <= joins[c - 1]) {
                EXPECT_GE(step, 30) << c << " children at " << income;
                EXPECT_LE(step, 40) << c << " children at " << income;
            } else if (income > joins[c - 1]) {
                EXPECT_GE(step, 2) << c << " children at " << income;
                EXPECT_LE(step, 27) << c << " children at " << income;
            }
        }
        for (int row = 1; row <= kScheduleRows; ++row) {
            if (c > 1) {
                // More children always cost more: every column is strictly above the column to its
                // left, in every row.
                EXPECT_GT(At(row, c), At(row, c - 1)) << "row " << row;
            }
            largest = std::max(largest, At(row, c));
        }
    }
    // The maximum is row 577 with six children.
    EXPECT_EQ(largest, 7020);
}

// For example, 2,500 gives 26 + 1.99999999, truncated to 27, while 2,500.01 gives 28.0002,
// truncated to 28. The 0.00000001 slack allows 50 x 0.00000001 = 0.0000005 of income above a
// boundary.
TEST(Schedule, RowFormula)
{
    // Int((income - 1200) / 50 + 1.99999999), clamped to 1..577.
    const std::vector<std::pair<double, int>> cases = {
        {-5000.0, 1}, {0.0, 1}, {1199.99, 1}, {1200.0, 1},
        {1200.0000004, 1},  // less than 0.0000005 above a row stays on it
        {1200.000001, 2},   {1200.01, 2}, {1250.0, 2}, {2500.0, 27}, {2500.01, 28},
        {5000.0, 77},       {29999.99, 577}, {30000.0, 577}, {30000.01, 577}, {1.0e12, 577},
    };
    for (const auto& [income, row] : cases)
        EXPECT_EQ(ScheduleRow(income), row) << "income " << income;
}

// marks is kept across Lookup calls within a test, so each case sets it before looking up.
class ScheduleLookup : public ::testing::Test {
protected:
    // The extension marked on the case window or the worksheet.
    ScheduleExtensionMarks marks;

    void MarkLinear() { marks = {.Linear = true, .Curve = false}; }
    void MarkCurve() { marks = {.Linear = false, .Curve = true}; }

    // basic starts at start, so a lookup that writes nothing returns start unchanged.
    float Lookup(int children, double income, int flag, float start = -1.0f)
    {
        float basic = start;
        LookupSchedule2022(children, basic, income, flag, marks);
        return basic;
    }
};

TEST_F(ScheduleLookup, TableValuesAndClamps)
{
    struct Case {
        double income;
        Row values;
    };
    const std::vector<Case> cases = {
        {0.0, {50, 55, 57, 58, 59, 60}},
        {-250.0, {50, 55, 57, 58, 59, 60}},
        {1200.0, {50, 55, 57, 58, 59, 60}},
        {1200.01, {74, 79, 81, 82, 83, 84}},
        {2500.0, {493, 723, 874, 976, 1070, 1084}},
        {2500.01, {502, 736, 890, 994, 1094, 1124}},
        {40000.0, {3163, 4596, 5256, 5871, 6458, 7020}},  // no extension with the flag at 0
    };
    for (const auto& c : cases)
        for (int k = 1; k <= kScheduleColumns; ++k)
            EXPECT_EQ(Lookup(k, c.income, 0), c.values[k - 1]) << c.income << ", " << k << " children";
    // More than six children clamp to the last column: row 77 ($5,000) gives 2,189.
    EXPECT_EQ(Lookup(7, 5000.0, 0), 2189) << "seven children use the six-children column";
    // A child count of zero or less leaves the output as it was (123).
    EXPECT_EQ(Lookup(0, 5000.0, 0, 123.0f), 123.0f) << "no children: the result is not written";
    EXPECT_EQ(Lookup(-1, 5000.0, 0, 123.0f), 123.0f);

    // The output can also be a double; row 77 for one child is 924.
    double asDouble = 7.0;
    LookupSchedule2022(1, asDouble, 5000.0, 0, marks);
    EXPECT_EQ(asDouble, 924.0);
}

// Amounts are taken to the cent before the row is chosen. 2,750.004 becomes 2,750.00, which is row
// 32 (1200 + 50 x 31), while 2,750.006 becomes 2,750.01 and falls in row 33. -0.004 becomes 0 and
// lands in row 1.
TEST_F(ScheduleLookup, IncomeTakenInCents)
{
    // The $2,750 row (538 / 789 for one / two children) and the $2,800 row (547 / 803).
    struct Case {
        double income;
        int oneChild;
        int twoChildren;
    };
    const Case cases[] = {
        {2750.0, 538, 789},
        {2750.000244140625, 538, 789},  // 2,750.00 as a sum of single-precision amounts holds it
        {2749.999755859375, 538, 789},  // and just below
        {2750.004, 538, 789},
        {2750.006, 547, 803},           // 2,750.01
        {2750.01, 547, 803},
        {1200.004, 50, 55},             // $1,200.00: row 1
        {-0.004, 50, 55},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lookup(1, c.income, 0), c.oneChild) << std::setprecision(15) << c.income;
        EXPECT_EQ(Lookup(2, c.income, 0), c.twoChildren) << std::setprecision(15) << c.income;
    }
}

// With the flag at 1, incomes above the top row follow the marked extension. For one child the
// linear line is 1363 + 0.06 x income, so 30,050 gives 3,166 and 40,000 gives 3,763. Incomes of
// 30,000.01 and below keep the top row under either mark.
TEST_F(ScheduleLookup, Extensions)
{
    struct Case {
        double income;
        bool linear;
        Row values;
    };
    const std::vector<Case> cases = {
        {30000.0, true, {3163, 4596, 5256, 5871, 6458, 7020}},
        {30000.0, false, {3163, 4596, 5256, 5871, 6458, 7020}},
        {30000.01, true, {3163, 4596, 5256, 5871, 6458, 7020}},
        {30000.01, false, {3163, 4596, 5256, 5871, 6458, 7020}},
        {30050.0, true, {3166, 4601, 5262, 5878, 6465, 7028}},
        {30050.0, false, {3166, 4600, 5261, 5876, 6464, 7026}},
        // Linear in double: 1363 + 0.06 x 35000 gives 3,463 (single precision would give 3,462).
        {35000.0, true, {3463, 5096, 5856, 6571, 7208, 7820}},
        {35000.0, false, {3427, 4979, 5694, 6360, 6996, 7605}},
        {40000.0, true, {3763, 5596, 6456, 7271, 7958, 8620}},
        {40000.0, false, {3671, 5334, 6101, 6814, 7496, 8148}},
        {50000.0, true, {4363, 6596, 7656, 8671, 9458, 10220}},
        {50000.0, false, {4117, 5982, 6842, 7642, 8406, 9138}},
    };
    for (const auto& c : cases) {
        // Every case sets its own mark, so no case inherits the previous one.
        if (c.linear)
            MarkLinear();
        else
            MarkCurve();
        for (int k = 1; k <= kScheduleColumns; ++k)
            EXPECT_EQ(Lookup(k, c.income, 1), c.values[k - 1])
                << c.income << (c.linear ? " Linear, " : " Curve, ") << k << " children";
    }
    // A single-precision income as the engine passes it.
    MarkLinear();
    // A float income still gives 3,463, because the linear arithmetic is done in double after the
    // call.
    EXPECT_EQ(Lookup(1, static_cast<float>(35000.0f), 1), 3463);
    // Both marked: Curve wins.
    marks = {.Linear = true, .Curve = true};
    // 3,671 is the Curve value for 40,000, so Curve takes precedence.
    EXPECT_EQ(Lookup(1, 40000.0, 1), 3671);
    // The flag decides, not the marks: marked but flag 0 gives the top row; flag 1 with
    // nothing marked too.
    MarkLinear();
    // With the flag at 0, the income clamps to row 577 even though Linear is marked.
    EXPECT_EQ(Lookup(1, 40000.0, 0), 3163);
    marks = {};
    // With nothing marked, flag 1 also falls back to the top row.
    EXPECT_EQ(Lookup(1, 40000.0, 1), 3163);
}

}  // namespace
