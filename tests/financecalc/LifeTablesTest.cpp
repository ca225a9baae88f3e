// The compiled life tables of the pension valuation and of the 72(t) calculator against their
// published sources, how a holder's table is chosen, and how the tables are read between ages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ReferenceCsv.h"
#include "financecalc/PensionLifeTables.h"
#include "financecalc/WithdrawalTables.h"

using namespace financecalc;

namespace {

// Looks up a group by its race and sex codes. When the lookup fails, it records a test failure and
// returns the first compiled group, so the caller's reads stay in bounds and the test goes on
// reporting.
const LifeTableGroup& Group(const char* race, const char* sex)
{
    const LifeTableGroup* group = SelectLifeTableGroup(race, sex);
    EXPECT_NE(group, nullptr) << race << "/" << sex;
    return group ? *group : kPensionLifeTables[0];
}

TEST(PensionLifeTables, CompiledTablesMatchThePublishedCsv)
{
    // CSV group code -> race and sex codes of the valuation.
    const std::map<std::string, std::pair<const char*, const char*>> codes = {
        {"wm", {"w", "m"}},     {"wf", {"w", "f"}},    {"bm", {"b", "m"}}, {"bf", {"b", "f"}},
        {"hm", {"h", "m"}},     {"hf", {"h", "f"}},    {"am", {"arace", "m"}},
        {"af", {"arace", "f"}},
    };
    // The CSV holds one row per group and age from 0 through kLifeTableLastAge. The size check
    // makes sure that no group or age is missing before the rows are compared.
    const auto rows = ReadReferenceCsv("us-life-tables-2017.csv");
    ASSERT_EQ(rows.size(), size_t(kLifeTableGroups * (kLifeTableLastAge + 1)));
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        // codes.at throws on a group code not in the map, so an unexpected CSV code fails the
        // test.
        const auto [race, sex] = codes.at(row[0]);
        const LifeTableGroup& group = Group(race, sex);
        const int age = std::stoi(row[1]);
        ASSERT_LE(age, kLifeTableLastAge);
        // The comparison is exact. Each compiled value must equal the CSV text as std::stod parses
        // it, not just come close to it.
        EXPECT_EQ(group.SurvivorTable[age], std::stod(row[2])) << row[0] << " age " << age;
        EXPECT_EQ(group.LifeExpectancyTable[age], std::stod(row[3])) << row[0] << " age " << age;
    }
}

TEST(PensionLifeTables, TellingRowsOfTheReport)
{
    // Survivors per 100 born / life expectancy at ages 0, 1, 30, 50, 65, 80 and 100.
    struct Telling {
        const char* race;
        const char* sex;
        double l[7];
        double e[7];
    };
    // These seven ages index both tables. l[i] and e[i] of every row belong to ages[i].
    const int ages[7] = {0, 1, 30, 50, 65, 80, 100};
    const std::vector<Telling> rows = {
        {"w", "m", {100.000, 99.473, 97.439, 92.391, 80.425, 51.682, 0.886}, {76.4, 75.8, 47.9, 29.9, 18.1, 8.3, 1.9}},
        {"w", "f", {100.000, 99.562, 98.646, 95.687, 87.973, 64.899, 2.524}, {81.2, 80.6, 52.2, 33.4, 20.6, 9.7, 2.2}},
        {"b", "m", {100.000, 98.812, 95.718, 88.591, 71.895, 39.528, 1.128}, {71.9, 71.8, 44.5, 27.1, 16.4, 8.2, 2.5}},
        {"b", "f", {100.000, 99.033, 97.843, 93.711, 82.583, 56.516, 3.289}, {78.5, 78.2, 49.9, 31.6, 19.7, 9.8, 2.7}},
        {"h", "m", {100.000, 99.461, 97.800, 94.048, 84.329, 59.261, 2.127}, {79.1, 78.5, 50.5, 32.1, 19.7, 9.4, 2.2}},
        {"h", "f", {100.000, 99.523, 98.814, 96.936, 91.241, 73.047, 5.582}, {84.3, 83.7, 55.2, 36.0, 22.7, 11.1, 2.6}},
        {"arace", "m", {100.000, 99.370, 97.235, 92.105, 79.838, 51.095, 0.971}, {76.1, 75.6, 47.8, 29.8, 18.0, 8.4, 2.0}},
        {"arace", "f", {100.000, 99.477, 98.543, 95.543, 87.596, 64.591, 2.697}, {81.1, 80.5, 52.1, 33.4, 20.6, 9.8, 2.2}},
    };
    for (const auto& t : rows) {
        const LifeTableGroup& group = Group(t.race, t.sex);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(group.SurvivorTable[ages[i]], t.l[i]) << t.race << "/" << t.sex << " age " << ages[i];
            EXPECT_EQ(group.LifeExpectancyTable[ages[i]], t.e[i]) << t.race << "/" << t.sex << " age " << ages[i];
        }
    }
}

TEST(PensionLifeTables, SelectionMatchesBothCodesExactly)
{
    const std::vector<std::pair<const char*, const char*>> order = {
        {"w", "m"}, {"w", "f"}, {"b", "m"}, {"b", "f"}, {"h", "m"}, {"h", "f"}, {"arace", "m"}, {"arace", "f"},
    };
    // SelectLifeTableGroup returns a pointer into kPensionLifeTables, and the groups must sit in
    // this order: white, black, Hispanic, then all races, with male before female in each.
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(SelectLifeTableGroup(order[i].first, order[i].second), &kPensionLifeTables[i]) << i;
    // Matching is exact. A different case, a trailing blank, a shortened race code or an empty
    // code each give no group.
    for (const auto& [race, sex] : std::vector<std::pair<const char*, const char*>>{
             {"W", "m"}, {"w", "M"}, {"", "f"}, {"arace ", "f"}, {"a", "f"}, {"w", ""}})
        EXPECT_EQ(SelectLifeTableGroup(race, sex), nullptr) << "'" << race << "'/'" << sex << "'";
}

TEST(PensionLifeTables, ReadingBetweenWholeAges)
{
    struct Read {
        const char* what;
        const char* race;
        const char* sex;
        int years;
        double months;
        bool survivors;
        double want;
    };
    // Between whole ages the expected values weigh the entries at age and age + 1 by (12 −
    // months)/12 and months/12. For example, 65 y 4 m reads 8/12 of the entry at 65 plus 4/12 of
    // the entry at 66. Twelve months equal the next whole age. At 100 and beyond, the entry for
    // 100 and over is read.
    const std::vector<Read> reads = {
        {"white male 65 y 6 m: halfway between 80.425 and 79.188", "w", "m", 65, 6, true, (80.425 + 79.188) / 2},
        {"all races female 45 y 6 m: halfway between 96.697 and 96.501", "arace", "f", 45, 6, true, (96.697 + 96.501) / 2},
        {"all races female, e at 65 y 4 m: 2/3 of 20.6 + 1/3 of 19.8", "arace", "f", 65, 4, false, 20.6 * 8 / 12 + 19.8 * 4 / 12},
        {"all races female, e at 62 y 4 m: 2/3 of 23.0 + 1/3 of 22.2", "arace", "f", 62, 4, false, 23.0 * 8 / 12 + 22.2 * 4 / 12},
        {"twelve months read the next age: 64 y 12 m is 65", "arace", "f", 64, 12, true, 87.596},
        {"99 y 12 m reads the entry for 100 and over", "w", "m", 99, 12, true, 0.886},
        {"100 y 0 m reads the entry for 100 and over", "w", "m", 100, 0, false, 1.9},
    };
    for (const auto& r : reads) {
        const LifeTableGroup& group = Group(r.race, r.sex);
        // The survivors flag picks which table the same age is read from, so one list covers both
        // readers.
        const double got = r.survivors ? SurvivorsAt(group, r.years, r.months) : LifeExpectancyAt(group, r.years, r.months);
        // A tolerance of 1e-12 allows for floating-point error in the weighting, which the
        // expected values work out in a different order.
        EXPECT_NEAR(got, r.want, 1e-12) << r.what;
    }
}

TEST(WithdrawalTables, SingleLifeTableMatchesThePublishedCsv)
{
    // The published single life table has one row per age from 0. row.at throws on a short row
    // instead of reading past it.
    const auto rows = ReadReferenceCsv("irs-single-life-table.csv");
    ASSERT_EQ(rows.size(), size_t(kSingleLifeTableAges));
    for (const auto& row : rows) {
        const int age = std::stoi(row.at(0));
        ASSERT_LT(age, kSingleLifeTableAges);
        EXPECT_EQ(SingleLifeTable[age], std::stod(row.at(1))) << "age " << age;
    }
    // Telling rows of the published table.
    const std::vector<std::pair<int, double>> telling = {
        {0, 82.4},  {10, 72.8}, {18, 65.0}, {20, 63.0}, {30, 53.3}, {40, 43.6}, {50, 34.2},
        {55, 29.6}, {59, 26.1}, {60, 25.2}, {65, 21.0}, {70, 17.0}, {75, 13.4}, {80, 10.2},
        {85, 7.6},  {90, 5.5},  {95, 4.1},  {100, 2.9}, {105, 1.9}, {110, 1.1}, {111, 1.0},
    };
    for (const auto& [age, years] : telling)
        EXPECT_EQ(SingleLifeTable[age], years) << "age " << age;
    // Ages past the table read its last entry, which stands for 111 and over.
    EXPECT_EQ(SingleLifeExpectancy(111), 1.0);
    EXPECT_EQ(SingleLifeExpectancy(115), 1.0);
}

TEST(WithdrawalTables, MortalityTableIsTheBasisOfTheSingleLifeTable)
{
    EXPECT_EQ(MortalityTable[0], 0.001982);
    EXPECT_EQ(MortalityTable[50], 0.002409);
    EXPECT_EQ(MortalityTable[114], 0.900819);
    // A death probability of 1.0 at 115 sets the survivor product to zero, so later ages add
    // nothing to the sum below.
    EXPECT_EQ(MortalityTable[115], 1.0);
    // Life expectancy from the one-year death probabilities, 0.5 plus the chances of surviving
    // each further year, agrees with the published single life entry within 0.1 year at every age.
    for (int x = 0; x < kSingleLifeTableAges; ++x) {
        // alive is the chance of surviving from age x through each later year. Expectancy adds
        // those chances to 0.5, the half year lived on average in the year of death. Starting at
        // 114, for example, the sum is 0.5 + (1 − 0.900819) + 0 = 0.599181.
        double alive = 1.0, expectancy = 0.5;
        for (int k = x; k < kMortalityTableAges; ++k) {
            alive *= 1.0 - MortalityTable[k];
            expectancy += alive;
        }
        // The published entries have one decimal place, so 0.1 covers their rounding. The extra
        // 1e-9 allows for floating-point error in the sum.
        EXPECT_NEAR(expectancy, SingleLifeTable[x], 0.1 + 1e-9) << "age " << x;
    }
}

}  // namespace
