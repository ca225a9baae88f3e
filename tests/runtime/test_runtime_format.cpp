// Number patterns, the printed form of numbers and their plain text.
#include "runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace runtime;

namespace {

struct FormatCase {
    const char* pattern;
    double value;
    const char* expected;
};

// Every pattern the program uses, with zero, negatives, rounding halves and grouping.
TEST(NumberFormat, PatternsOfTheProgram)
{
    const FormatCase cases[] = {
        {"$###,##0", 1234, "$1,234"},
        {"$###,##0", 0, "$0"},
        {"$###,##0", -1234, "-$1,234"},
        {"$###,##0", 1234567.5, "$1,234,568"},
        {"$###,##0", 0.5, "$1"},
        {"$###,##0", -0.5, "-$1"},
        {"$###,##0", 999.5, "$1,000"},
        {"$###,##0", 2.4999, "$2"},
        {"$###,##0", -0.4, "$0"},  // rounds to zero: no sign
        {"$##,###,##0", 12345678, "$12,345,678"},
        {"$##,###,##0", 123456789, "$123,456,789"},  // more digits than places
        {"$##,###,##0", -250, "-$250"},
        {"$##,###,##0", -1000, "-$1,000"},
        {"$###,###,##0", 12345678, "$12,345,678"},
        {"-$##,###,##0", 1234, "-$1,234"},
        {"-$##,###,##0", 0, "-$0"},
        {"-$##,###,##0", -1234, "--$1,234"},
        {"-$##,###,##0", -1200, "--$1,200"},
        {"+$##,###,##0", 1234, "+$1,234"},
        {"+$##,###,##0", -1200, "-+$1,200"},
        {"-$###,##0", 5, "-$5"},
        {"$ ###,###.#0", 1234.5, "$ 1,234.50"},
        {"$ ###,###.#0", 0, "$ .00"},
        {"$ ###,###.#0", 0.5, "$ .50"},
        {"$ ###,###.#0", 1234.005, "$ 1,234.01"},
        {"$ ###,###.#0", -1234.5, "-$ 1,234.50"},
        {"$ ###,##0", 0, "$ 0"},
        {"$ ###,##0", 1234.5, "$ 1,235"},
        {"$ ###,##0", 1234.49, "$ 1,234"},
        {"##.#0%", 0.5, "50.00%"},
        {"##.#0%", 0.05, "5.00%"},
        {"##.#0%", 0.123456, "12.35%"},
        {"##.#0%", 0.123449, "12.34%"},
        {"##.#0%", 1, "100.00%"},
        {"##.#0%", 0, ".00%"},
        {"###.#0%", 0.5, "50.00%"},
        {".##0", 0.25, ".250"},
        {".##0", 0.6, ".600"},
        {".##0", 1, "1.000"},
        {".##0", 0.0005, ".001"},
        {".##0", 0.00049, ".000"},
        {".###", 0.5, ".5"},
        {".###", 1, "1."},
        {".###", 0, "."},
        {".###", 165.0 / 365.0, ".452"},
        {"###.0", 0, ".0"},
        {"###.0", 365, "365.0"},
        {"###.0", 182.5, "182.5"},
        {"###.0", 0.5, ".5"},
        {"###.0", 0.04, ".0"},
        {"###.0", 0.05, ".1"},
        {"###.0", 200, "200.0"},
        {"##0.0", 0, "0.0"},
        {"##0.0", 365, "365.0"},
        {"##0.0", 182.5, "182.5"},
        {"#0.0", 0.25, "0.3"},
        {"##0.00", 1.005, "1.01"},  // 1.005 is taken at 15 digits, then the half goes up
        {"##0.00", 0, "0.00"},
        {"0.00", 0, "0.00"},
        {"0.00", 2.675, "2.68"},
        {"#0", 0, "0"},
        {"#0", 2.5, "3"},
        {"#0", -2.5, "-3"},
        {"#", 0, ""},
        {"#", 5, "5"},
        {"0", 0, "0"},
        {"0", 12.5, "13"},
        {"$0", 0, "$0"},
        {"$0", 1234, "$1234"},
        {"$######0", 1234567, "$1234567"},
        {"$######0", 0, "$0"},
        {"$####0", -1200, "-$1200"},
        {"$##0", 5, "$5"},
        {"$###,###", 0, "$"},
        {"$###,###", 1234, "$1,234"},
        {"$##,###", 1234, "$1,234"},
        {"$###,###,###", 1234567, "$1,234,567"},
        {" $###,###,###", 1234, " $1,234"},
        {"$###,##0.00", 1234.5, "$1,234.50"},
        {"##,###.#0", 0.5, ".50"},
        {"##,###.#0", 12345.678, "12,345.68"},
        {"##,##0.#0", 0.5, "0.50"},
        {"###,###.#0", 1234.5, "1,234.50"},
        {"###,###,##0.#0", 1234567.891, "1,234,567.89"},
        {"##,###.##0", 0.5, ".500"},
        {"###.##0", 1.2345, "1.235"},
        {"###.#0", 3, "3.00"},
        {"##0", 12.5, "13"},
        {"###,###", 1234567, "1,234,567"},
        {"###", 0, ""},
        {" #0.00%", 0.1234, " 12.34%"},
        {" ####.00", 12.5, " 12.50"},
        {" ####.00", 0, " .00"},
        {"#,##0", 1234, "1,234"},
        {"#,##0", 999999.5, "1,000,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << "pattern \"" << c.pattern << "\", value " << c.value;
}

TEST(NumberFormat, SinglePrecisionTakenAtSevenDigits)
{
    // 100000.0078125 is exactly representable in a float; at 7 digits it is 100000.0.
    EXPECT_EQ(Format(100000.0078125f, "$ ###,###.#0"), "$ 100,000.00");
    EXPECT_EQ(Format(100000.0078125, "$ ###,###.#0"), "$ 100,000.01");
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(1.005f, "0.00"), "1.01");
    EXPECT_EQ(Format(0.285f, ".##0"), ".285");
    EXPECT_EQ(Format(12897.9f, "$##,###,##0"), "$12,898");
    EXPECT_EQ(Format(1234.5f, "$###,##0"), "$1,235");
    EXPECT_EQ(Format(-1234.5f, "$###,##0"), "-$1,235");
    EXPECT_EQ(Format(182.5f, "###.0"), "182.5");
    EXPECT_EQ(Format(0.5f, "##.#0%"), "50.00%");
    // From ten million up a float is a whole number: none of its digits is made up.
    EXPECT_EQ(Format(12345678.0f, "$##,###,##0"), "$12,345,678");
    EXPECT_EQ(Format(-12345678.0f, "-$##,###,##0"), "--$12,345,678");
    EXPECT_EQ(Format(123456789.0f, "$###,###,##0"), "$123,456,792");  // the float nearest 123456789
    EXPECT_EQ(Format(16777217.0f, "$ ###,###.#0"), "$ 16,777,216.00");
    EXPECT_EQ(Format(9999999.5f, "$###,##0"), "$10,000,000");
    EXPECT_EQ(Format(12345678.0f, ""), "1.234568E+07");
}

TEST(NumberFormat, WholeNumbers)
{
    EXPECT_EQ(Format(int16_t{3}, "#0"), "3");
    EXPECT_EQ(Format(-5, "$###,##0"), "-$5");
    EXPECT_EQ(Format(0, "#"), "");
    EXPECT_EQ(Format(1234567890123LL, "#,##0"), "1,234,567,890,123");
    EXPECT_EQ(Format(std::numeric_limits<long long>::min(), "0"), "-9223372036854775808");
}

TEST(NumberFormat, SectionsLiteralsAndScaling)
{
    EXPECT_EQ(Format(-5.0, "#,##0;(#,##0);zero"), "(5)");
    EXPECT_EQ(Format(0.0, "#,##0;(#,##0);\"zero\""), "zero");
    EXPECT_EQ(Format(5.0, "#,##0;(#,##0);zero"), "5");
    EXPECT_EQ(Format(-5.0, "#,##0;;zero"), "-5");  // an empty section falls back to the first
    EXPECT_EQ(Format(std::optional<double>{}, "#;#;#;n/a"), "n/a");
    EXPECT_EQ(Format(std::optional<double>{}, "$###,##0"), "");
    EXPECT_EQ(Format(std::optional<double>{12.0}, "$###,##0"), "$12");
    EXPECT_EQ(Format(5.0, "\\$#0"), "$5");
    EXPECT_EQ(Format(5.0, "\"USD \"#0"), "USD 5");
    EXPECT_EQ(Format(1234567.0, "#,##0,"), "1,235");  // a trailing comma divides by 1000
    EXPECT_EQ(Format(5.0, "$"), "$");
    EXPECT_EQ(Format(1234.0, "##-##"), "12-34");
}

TEST(NumberFormat, EmptyPatternIsPlainText)
{
    EXPECT_EQ(Format(12.5, ""), "12.5");
    EXPECT_EQ(Format(0.25f, ""), "0.25");
    EXPECT_EQ(Format(-3, ""), "-3");
}

TEST(NumberFormat, NonFiniteValuesAreNotShownAsZero)
{
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "$###,##0"), "Inf");
    EXPECT_EQ(Format(-std::numeric_limits<float>::infinity(), "$###,##0"), "-Inf");
    EXPECT_EQ(CStr(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

struct TextCase {
    double value;
    const char* expected;
};

TEST(NumberFormat, StrOfDoubles)
{
    const TextCase cases[] = {
        {12.5, " 12.5"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {-3, "-3"},
        {1e15, " 1E+15"},
        {123456789012345.0, " 123456789012345"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1.0 / 3.0, " .333333333333333"},
        {0.1 + 0.2, " .3"},
        {2.0 / 3.0 * 1e20, " 6.66666666666667E+19"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.value;
}

TEST(NumberFormat, StrOfSingles)
{
    struct Case {
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {100000.0078125f, " 100000"},
        {1e7f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {1234567.0f, " 1234567"},
        {1.1f, " 1.1"},
        {1.0f / 3.0f, " .3333333"},
        {-0.5f, "-.5"},
        {0.1f + 0.2f, " .3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.value;
    EXPECT_EQ(Str(2), " 2");
    EXPECT_EQ(Str(-7), "-7");
    EXPECT_EQ(PrintedNumber(12.5), " 12.5 ");
    EXPECT_EQ(PrintedNumber(0.5f), " .5 ");
    EXPECT_EQ(PrintedNumber(int16_t{2}), " 2 ");
}

TEST(NumberFormat, CStrPlainText)
{
    EXPECT_EQ(CStr(12.0f), "12");
    EXPECT_EQ(CStr(7.5), "7.5");
    EXPECT_EQ(CStr(0.25), "0.25");
    EXPECT_EQ(CStr(-0.5), "-0.5");
    EXPECT_EQ(CStr(1e7f), "1E+07");
    EXPECT_EQ(CStr(1.08f), "1.08");
    EXPECT_EQ(CStr(1.1f), "1.1");
    EXPECT_EQ(CStr(0.1f + 0.2f), "0.3");
    EXPECT_EQ(CStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(CStr(100000.0078125f), "100000");
    EXPECT_EQ(CStr(1234.567f), "1234.567");
    EXPECT_EQ(CStr(-0.0), "0");
    EXPECT_EQ(CStr(1.5e-5), "1.5E-05");
    EXPECT_EQ(CStr(3), "3");
    EXPECT_EQ(CStr(int16_t{-12}), "-12");
}

}  // namespace
