// Figures read whole: what the program writes reads back as the figure shown, what a user means
// reads as that figure, and a slip ("0,05", "5e00", "(100)" where no negative belongs) is no
// figure, either at once (typing is refused) or once the box is left (the figure is refused).
#include "runtime/FigureText.h"
#include "runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace runtime;

namespace {

constexpr FigureRules kAmount{};                           // "$", commas, a point
constexpr FigureRules kSigned{.Negative = true};           // and a minus in front
constexpr FigureRules kWorksheet{.Negative = true, .Parentheses = true, .Plus = true};
constexpr FigureRules kCount{.Point = false, .Currency = false};

struct Case {
    const char* text;
    FigureRules rules;
    FigureState state;
    double value;  // for a whole figure
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadFigureTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadFigureTest, ReadsTheWholeText)
{
    const Case& c = GetParam();
    const FigureReading r = ReadFigure(c.text, c.rules);
    EXPECT_EQ(r.State, c.state);
    if (c.state == FigureState::Whole) {
        EXPECT_EQ(r.Value, c.value);
        EXPECT_EQ(FigureValue(c.text, c.rules), c.value);
    } else {
        EXPECT_FALSE(FigureValue(c.text, c.rules).has_value());
    }
    EXPECT_EQ(MayBecomeFigure(c.text, c.rules), c.state != FigureState::NoFigure);
}

constexpr FigureState W = FigureState::Whole, B = FigureState::Begun, N = FigureState::NoFigure;

INSTANTIATE_TEST_SUITE_P(
    WhatTheProgramWrites, ReadFigureTest,
    ::testing::Values(Case{"$ 5,000.00", kAmount, W, 5000}, Case{"$ .00", kAmount, W, 0},
                      Case{" .00", kAmount, W, 0}, Case{"-$ 5,001", kSigned, W, -5001},
                      Case{"$1,234,567.89", kAmount, W, 1234567.89}, Case{"182.9", kAmount, W, 182.9},
                      Case{".411", kAmount, W, 0.411}, Case{"(3000)", kWorksheet, W, -3000},
                      Case{"$(3,000)", kWorksheet, W, -3000}, Case{"+$ 1250", kWorksheet, W, 1250},
                      Case{"37", kCount, W, 37}));

INSTANTIATE_TEST_SUITE_P(
    WhatUsersMean, ReadFigureTest,
    ::testing::Values(Case{"$1,500", kAmount, W, 1500}, Case{"  1500  ", kAmount, W, 1500},
                      Case{"5.", kAmount, W, 5}, Case{"-0", kSigned, W, 0}, Case{"$-5", kSigned, W, -5},
                      Case{"0.05", kAmount, W, 0.05}));

// Where typing may go on: nothing yet, a sign, an open group, an open parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Begun, ReadFigureTest,
    ::testing::Values(Case{"", kAmount, B, 0}, Case{"$", kAmount, B, 0}, Case{"$ ", kAmount, B, 0},
                      Case{".", kAmount, B, 0}, Case{"-", kSigned, B, 0}, Case{"-$", kSigned, B, 0},
                      Case{"1,5", kAmount, B, 0}, Case{"1,500,0", kAmount, B, 0}, Case{"2,5", kAmount, B, 0},
                      Case{"5,00", kAmount, B, 0}, Case{"(30", kWorksheet, B, 0}, Case{"(30 ", kWorksheet, B, 0},
                      Case{"+$", kWorksheet, B, 0}));

INSTANTIATE_TEST_SUITE_P(
    Slips, ReadFigureTest,
    ::testing::Values(Case{"6O000", kAmount, N, 0}, Case{"60o00", kAmount, N, 0}, Case{"6e3", kAmount, N, 0},
                      Case{"5e00", kAmount, N, 0}, Case{"1e1", kCount, N, 0}, Case{"6000-", kSigned, N, 0},
                      Case{"6.000.00", kAmount, N, 0}, Case{"0,05", kAmount, N, 0}, Case{"1,5000", kAmount, N, 0},
                      Case{"15000,0", kAmount, N, 0}, Case{",5", kAmount, N, 0}, Case{"1,50.5", kAmount, N, 0},
                      Case{"1.5,000", kAmount, N, 0}, Case{"1 5", kAmount, N, 0}, Case{"1,5 ", kAmount, N, 0},
                      Case{"-100", kAmount, N, 0}, Case{"(100)", kSigned, N, 0}, Case{"100-", kSigned, N, 0},
                      Case{"--5", kSigned, N, 0}, Case{"$$5", kAmount, N, 0}, Case{"5$", kAmount, N, 0},
                      Case{"50%", kAmount, N, 0}, Case{"&H10", kAmount, N, 0}, Case{"2.5", kCount, N, 0},
                      Case{"2 wks", kCount, N, 0}, Case{"two", kCount, N, 0}, Case{"$1", kCount, N, 0}, Case{"(3000))", kWorksheet, N, 0},
                      Case{"-(3000)", kWorksheet, N, 0}, Case{"5)", kWorksheet, N, 0},
                      Case{"+5", kSigned, N, 0}, Case{"+-5", kWorksheet, N, 0}, Case{"-+5", kWorksheet, N, 0},
                      Case{"+(5)", kWorksheet, N, 0}, Case{"++5", kWorksheet, N, 0}, Case{"5+", kWorksheet, N, 0},
                      Case{"\xef\xbc\x93", kAmount, N, 0}));  // a full-width 3

TEST(ReadFigure, AFigureBeyondADoubleIsNone)
{
    EXPECT_EQ(ReadFigure(std::string(400, '9')).State, FigureState::NoFigure);
}

TEST(ReadFigure, EveryAmountTheProgramFormatsReadsBackAsShown)
{
    for (const double v : {0.0, 0.5, 12.0, 999.99, 1000.0, 5000.5, 123456.78, 98765432.1})
        for (const double signed_ : {v, -v})
            for (const char* pattern : {"$ ###,###.#0", "$ ###,##0", "$###,###", "$###,##0.00", "###,###.#0", "##0.0"}) {
                const std::string shown = Format(signed_, pattern);
                if (shown == "$" || shown == "-$") {  // the worksheet's blank amount
                    EXPECT_EQ(ReadFigure(shown, kSigned).State, FigureState::Begun);
                    continue;
                }
                const std::optional<double> read = FigureValue(shown, kSigned);
                ASSERT_TRUE(read.has_value()) << shown;
                EXPECT_EQ(Format(*read, pattern), shown);
            }
}

} // namespace
