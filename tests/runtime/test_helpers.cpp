// The shared text and rounding helpers.
#include "runtime/Helpers.h"
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace runtime;
using namespace std::string_literals;

namespace {

TEST(RemoveChars, FileNameFromCaseName)
{
    struct Case {
        std::string text, chars, expected;
    };
    const Case cases[] = {
        {"Smith v. Jones 3/12/24: draft?", "\\/:*?<>|", "Smith v. Jones 31224 draft"},
        {"A<B>C|D*E\\F", "\\/:*?<>|", "ABCDEF"},
        {"Smith v. Jones", "\\/:*?<>|", "Smith v. Jones"},
        {"ABCabc", "abc", "ABC"},  // exact comparison: upper case stays
        {"abc", "", "abc"},
        {"", "abc", ""},
        {"aaa", "a", ""},
        {"Caf\u00E9 \u00E9t\u00E9", "\u00E9", "Caf t"},
        {"x\u00E9y", "\xC3", "x\u00E9y"},  // a stray byte does not cut a character apart
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveChars(c.text, c.chars), c.expected) << c.text;
}

TEST(RoundToWhole, HalvesAwayFromZero)
{
    struct Case {
        double x, expected;
    };
    const Case cases[] = {
        {0.5, 1},   {-0.5, -1}, {1.49, 1},  {-1.5, -2},  {0, 0},        {2.5, 3},         {-2.5, -3},
        {2.4, 2},   {-2.4, -2}, {-2.6, -3}, {1.5, 2},    {12897.9, 12898}, {-0.4, 0},     {1e10 + 0.5, 1e10 + 1},
        {0.49999999999999994, 1},  // X + 0.5 is formed in double, as the program always did
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToWhole(c.x), c.expected) << c.x;
    EXPECT_FALSE(std::signbit(RoundToWhole(-0.4)));
}

TEST(RoundToWhole, SingleAndWholeArgumentsGiveDouble)
{
    static_assert(std::is_same_v<decltype(RoundToWhole(1.5f)), double>);
    static_assert(std::is_same_v<decltype(RoundToWhole(int16_t{3})), double>);
    EXPECT_EQ(RoundToWhole(12897.9f), 12898.0);
    EXPECT_EQ(RoundToWhole(-2.5f), -3.0);
    EXPECT_EQ(RoundToWhole(2.5f), 3.0);
    EXPECT_EQ(RoundToWhole(16777215.0f), 16777215.0);  // in double, no float rounding of X + 0.5
    EXPECT_EQ(RoundToWhole(7), 7.0);
    EXPECT_EQ(RoundToWhole(std::optional<double>{}), std::nullopt);  // Null stays Null
    EXPECT_EQ(RoundToWhole(std::optional<double>{-2.5}), -3.0);
}

TEST(RemoveCurrencyChars, KeepsLengthWithCodeZero)
{
    // What the cleaning leaves, and how the two number readers then take it.
    struct Case {
        std::string typed, cleaned;
        bool numeric;
        double value;  // the whole text as a number, when numeric
        double val;    // the leading number
    };
    const Case cases[] = {
        {"$1,234.50", "1234.50\0\0"s, true, 1234.5, 1234.5},
        {"12 %", "12\0\0"s, true, 12, 12},
        {"-$500", "-500\0"s, true, -500, -500},
        {"1,5", "15\0"s, true, 15, 15},  // the comma is never a decimal point
        {"(500)", "(500)", true, -500, 0},
        {"500-", "500-", true, -500, 500},
        {"\t500", "\t500", true, 500, 500},
        {"", "", false, 0, 0},
        {"$", "\0"s, false, 0, 0},
        {"$ $", "\0\0\0"s, false, 0, 0},
        {"1 2", "12\0"s, true, 12, 12},
        {"\u20AC5", "\u20AC5", false, 0, 0},  // other currency signs stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed: [" + c.typed + "]");
        std::string s = c.typed;
        RemoveCurrencyChars(s);
        EXPECT_EQ(s, c.cleaned);
        EXPECT_EQ(s.size(), c.typed.size());
        EXPECT_EQ(IsNumeric(s), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(CDbl(s).value_or(-1e300), c.value);
        }
        EXPECT_DOUBLE_EQ(Val(s), c.val);
    }
    // A box holding only removable characters is not empty after cleaning.
    std::string dollar = "$";
    RemoveCurrencyChars(dollar);
    EXPECT_FALSE(IsEmptyText(dollar));
    std::string empty;
    RemoveCurrencyChars(empty);
    EXPECT_TRUE(IsEmptyText(empty));
}

}  // namespace
