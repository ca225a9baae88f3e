// Reading numbers from text, whole-number conversions, code-0 padded texts and dates.
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace runtime;
using namespace std::string_literals;

namespace {

// One row of the Val table. The texts built with the s suffix keep their embedded code-0
// characters, which a plain C string literal would cut off at the first one.
struct ValCase {
    std::string text;
    double expected;
};

// Val reads only as far as a number can go and ignores the rest, giving 0 when nothing readable
// leads: "12abc" gives 12 and "abc" gives 0. In the hex rows, four digits read as a signed pattern
// ("&H8000" is -32768), but five read as a plain value ("&H10000" is 65536).
TEST(RuntimeVal, ReadsTheLeadingNumber)
{
    const ValCase cases[] = {
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1 2", 12},               // blanks inside are skipped
        {"  -12.5", -12.5},
        {"- 5", -5},
        {"+7", 7},
        {"0.7 of the time", 0.7},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1,234", 1},              // a comma ends the number
        {"$5", 0},                 // so does a dollar sign in front
        {"12%", 12},
        {"--5", 0},
        {"007", 7},
        {"\t\n\r12", 12},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5d-1", 0.25},
        {"1 e 2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"-", 0},
        {".", 0},
        {"e5", 0},
        {"1e-400", 0},
        {"0.1", 0.1},
        {"123456789012345678", 123456789012345678.0},
        {"&H1F", 31},
        {"&hff", 255},
        {"&H 1 F", 31},
        {"&HFFFF", -1},            // four hex digits are a 16-bit pattern
        {"&H8000", -32768},
        {"&H7FFF", 32767},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},        // eight are a 32-bit pattern
        {"&H0000FFFF", -1},        // leading zeros do not count
        {"&O17", 15},
        {"&O177777", -1},
        {"&O8", 0},
        {"&O", 0},
        {"&", 0},
        {"&X1", 0},
        {"1234\0\0"s, 1234},       // code 0 ends the text
        {"12\0 34"s, 12},
        {"\0 12"s, 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place. That is why the checks that need
    // exact rounding sit in EdgeValues, which uses EXPECT_EQ.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << "text: [" << c.text << "]";
}

// A number too large for a double gives an infinity with the text's sign rather than failing. "-0"
// reads as plus zero, since signbit is false.
TEST(RuntimeVal, EdgeValues)
{
    EXPECT_TRUE(std::isinf(Val("1e400")));
    EXPECT_GT(Val("1e400"), 0);
    EXPECT_LT(Val("-1e400"), 0);
    EXPECT_FALSE(std::signbit(Val("-0")));
    EXPECT_EQ(Val("0.1"), 0.1);  // correctly rounded, not built digit by digit
    EXPECT_EQ(Val("1.15"), 1.15);
}

struct NumericCase {
    std::string text;
    bool numeric;
    double value;
};

// IsNumeric and CDbl must agree on every row: the whole text must be one number, so "12abc" is
// refused where Val would give 12. A trailing minus or enclosing parentheses make the figure
// negative, and "$" and "," are passed over.
TEST(RuntimeIsNumeric, WholeTextTable)
{
    const NumericCase cases[] = {
        {"123", true, 123},
        {" 123 ", true, 123},
        {"\t12\t", true, 12},
        {"", false, 0},
        {" ", false, 0},
        {"\0"s, false, 0},
        {"1234\0\0"s, true, 1234},      // the test stops at the first code 0
        {"12\0abc"s, true, 12},
        {"$1,234.50", true, 1234.5},
        {"1,2,3", true, 123},           // separators are not checked for place
        {",5", false, 0},
        {"5,", true, 5},
        {"-5", true, -5},
        {"5-", true, -5},
        {"+5", true, 5},
        {"5+", true, 5},
        {"--5", false, 0},
        {"- 5", true, -5},
        {"(5)", true, -5},
        {"( 5 )", true, -5},
        {"(5", false, 0},
        {"5)", false, 0},
        {"$", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"0", true, 0},
        {"0.", true, 0},
        {".5", true, 0.5},
        {"-.5", true, -0.5},
        {"$-5", true, -5},
        {"-$5", true, -5},
        {"5$", true, 5},
        {"$5$", false, 0},
        {"1e5", true, 100000},
        {"1E-2", true, 0.01},
        {"1.5e+3", true, 1500},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"$1e5", false, 0},
        {"1d5", false, 0},
        {"1e400", false, 0},
        {"&H1F", true, 31},
        {"&H", false, 0},
        {"&HG", false, 0},
        {"&O17", true, 15},
        {"&O8", false, 0},
        {"12 %", false, 0},
        {"12%", false, 0},
        {"1 2", false, 0},
        {"12abc", false, 0},
        {"1.2.3", false, 0},
        {"1..2", false, 0},
        {"abc", false, 0},
    };
    // The assert ends the test at the first row where CDbl's answer and the table's disagree on
    // whether the text is a number. The value is compared only when there is one.
    for (const auto& c : cases) {
        SCOPED_TRACE("text: [" + c.text + "]");
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        auto v = CDbl(c.text);
        ASSERT_EQ(v.has_value(), c.numeric);
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.value);
        }
    }
}

// UntilNul returns the text up to the first code 0, and TrimAtNul cuts the string in place at the
// same point. IsEmptyText looks at the full length, code 0s included, so only a zero-length text
// is empty.
TEST(RuntimeNul, PaddedTexts)
{
    EXPECT_EQ(UntilNul("15\0\0"s), "15");
    EXPECT_EQ(UntilNul("abc"), "abc");
    EXPECT_EQ(UntilNul("\0x"s), "");
    std::string t = "1234\0\0"s;
    TrimAtNul(t);
    EXPECT_EQ(t, "1234");
    EXPECT_TRUE(IsEmptyText(""));
    EXPECT_FALSE(IsEmptyText("\0"s));  // a cleaned "$" is not empty
    EXPECT_FALSE(IsEmptyText("\0\0\0"s));
}

// CInt rounds halves to the even whole number, unlike RoundToWhole, and gives nullopt when the
// rounded value leaves the int16_t range. For example, 32767.5 rounds to 32768 and fails, while
// -32768.5 rounds to the even -32768 and stands. NaN and infinity also give nullopt.
TEST(RuntimeCInt, HalvesToEvenAndOverflow)
{
    struct Case {
        double x;
        std::optional<int16_t> expected;
    };
    const Case cases[] = {
        {2.5, 2},      {3.5, 4},       {-2.5, -2},      {-3.5, -4},       {0.5, 0},
        {1.5, 2},      {2.4999, 2},    {2.5001, 3},     {-0.5, 0},        {0, 0},
        {32767, 32767}, {32767.49, 32767}, {32767.5, std::nullopt}, {-32768, -32768},
        {-32768.5, -32768}, {-32768.6, std::nullopt}, {40000, std::nullopt}, {1e10, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CInt(c.x), c.expected) << "x = " << c.x;
    EXPECT_EQ(CInt(2.5f), 2);
    EXPECT_EQ(CInt(7), 7);
}

// Text is read as one whole figure, with "$" and "," allowed, and then rounded half to even: "2.5"
// gives 2 and " 3.5 " gives 4. A count too large for int16_t gives nullopt.
TEST(RuntimeCInt, FromText)
{
    EXPECT_EQ(CInt("2.5"), 2);
    EXPECT_EQ(CInt(" 3.5 "), 4);
    EXPECT_EQ(CInt("$1,234"), 1234);
    EXPECT_EQ(CInt("abc"), std::nullopt);
    EXPECT_EQ(CInt(""), std::nullopt);
    EXPECT_EQ(CInt("99999999999999999999"), std::nullopt);  // a long typed count must not crash
}

// The same rule holds over the int32 range. 2147483647.5 rounds to the even 2147483648, one past
// the top, so it gives nullopt. The minimum is written as -2147483647 - 1 because the literal
// 2147483648 does not fit an int.
TEST(RuntimeCLng, HalvesToEvenAndOverflow)
{
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(-3.5), -4);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CLng(2147483647.5), std::nullopt);
    EXPECT_EQ(CLng(-2147483648.4), -2147483647 - 1);
    EXPECT_EQ(CLng(-2147483649.0), std::nullopt);
}

// Int floors toward minus infinity and Fix truncates toward zero, so they differ only on negative
// fractions: -2.7 gives -3 and -2. The float rows check that the same results come back for float
// arguments.
TEST(RuntimeIntFix, FloorAndTruncate)
{
    struct Case {
        double x, intX, fixX;
    };
    const Case cases[] = {
        {2.7, 2, 2}, {-2.7, -3, -2}, {-0.5, -1, 0}, {0.5, 0, 0}, {3, 3, 3}, {-3, -3, -3}, {-2.5, -3, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.x), c.intX) << c.x;
        EXPECT_EQ(Fix(c.x), c.fixX) << c.x;
        EXPECT_EQ(Int(static_cast<float>(c.x)), static_cast<float>(c.intX)) << c.x;
        EXPECT_EQ(Fix(static_cast<float>(c.x)), static_cast<float>(c.fixX)) << c.x;
    }
    EXPECT_FALSE(std::signbit(Fix(-0.5)));
    EXPECT_EQ(Int(5), 5);
    // CSng narrows a double to the nearest float. 100000.0078125 is 100000 plus 2^-7, the float
    // spacing at that size, so it survives exactly.
    EXPECT_EQ(CSng(100000.0078125), 100000.0078125f);
    EXPECT_EQ(CSng(0.1), 0.1f);
}

// ShortDate writes month/day/year without leading zeros. SetTodayForTesting fixes the day that
// ShortDate() sees, and nullopt hands it back to the clock. The reset comes before Today() so that
// later tests read the real date.
TEST(RuntimeDate, ShortDateUsShortForm)
{
    using namespace std::chrono;
    EXPECT_EQ(ShortDate(year{2026} / 12 / 12), "12/12/2026");
    EXPECT_EQ(ShortDate(year{2024} / 3 / 5), "3/5/2024");
    EXPECT_EQ(ShortDate(year{2000} / 1 / 31), "1/31/2000");

    SetTodayForTesting(year{2025} / 7 / 4);
    EXPECT_EQ(ShortDate(), "7/4/2025");
    SetTodayForTesting(std::nullopt);
    const auto today = Today();
    EXPECT_TRUE(today.ok());
    EXPECT_GE(static_cast<int>(today.year()), 2024);
}

}  // namespace
