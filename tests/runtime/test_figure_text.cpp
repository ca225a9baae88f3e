// Figures read whole: what the program writes reads back as the figure shown, what a user means
// reads as that figure, and a slip ("0,05", "5e00", "(100)" where no negative belongs) is no
// figure, either at once (typing is refused) or once the box is left (the figure is refused).
#include "runtime/FigureText.h"
#include "runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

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

// The rule's edges, each settled one way: blanks after a sign, "$" before a sign, a tab as a
// blank, the no-break and other Unicode spaces of a copied figure as blanks (U+00A0, U+2009,
// U+202F, U+3000); a first group of four before a comma, and a comma after a first group that
// starts with 0, are no figure.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReadFigureTest,
    ::testing::Values(Case{"- 5", kSigned, W, -5}, Case{"$ - 5", kSigned, W, -5}, Case{"$ (30)", kWorksheet, W, -30},
                      Case{"\t5,000\t", kAmount, W, 5000}, Case{"5,000\xc2\xa0", kAmount, W, 5000},
                      Case{"\xc2\xa0$5,000", kAmount, W, 5000}, Case{"$\xc2\xa0" "5,000", kAmount, W, 5000},
                      Case{"\xe2\x80\x89" "5000\xe2\x80\xaf", kAmount, W, 5000},
                      Case{"\xe3\x80\x80" "12.5", kAmount, W, 12.5},
                      Case{"\xc2\xa0", kAmount, B, 0}, Case{"1234,567", kAmount, N, 0}, Case{"01,000", kAmount, N, 0},
                      Case{". ", kAmount, N, 0}, Case{"5\xc2\xa0" "000", kAmount, N, 0},
                      Case{"\xc2\xa1" "5", kAmount, N, 0}));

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

// Every character of the one list of blanks counts as a blank around a figure, written in UTF-8,
// and no other character does.
TEST(ReadFigure, TheBlanksAreTheListedOnesInUtf8)
{
    const auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
        return s;
    };
    int blanks = 0;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string around = utf8(c);
        const bool blank = TrimBlanks(around + "5" + around) == "5";
        ASSERT_EQ(blank, IsBlank(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        blanks += blank ? 1 : 0;
    }
    EXPECT_EQ(blanks, 18);  // space, tab, U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000
    EXPECT_EQ(FigureValue("\xe2\x80\xaf$\xc2\xa0" "5,000\xe3\x80\x80"), 5000.0);
    // An overlong form of a space is none.
    EXPECT_EQ(TrimBlanks("\xc0\xa0" "5"), "\xc0\xa0" "5");
}

// A cleaned copy is padded with NULs: the text ends at the first.
TEST(ReadFigure, ANulEndsTheText)
{
    EXPECT_EQ(FigureValue(std::string_view("5\0x", 3)), 5.0);
    EXPECT_EQ(FigureValue(std::string_view("1,500\0\0\0", 8)), 1500.0);
    EXPECT_EQ(ReadFigure(std::string_view("\0" "5", 2)).State, FigureState::Begun);
}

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

namespace {

// One key's edit of a text with the caret at `at`.
enum class Key { Backspace, Delete, Type };
struct Edit {
    std::string before;
    std::size_t at;
    Key key;
    char typed = 0;
};
struct Edited {
    std::string after;
    std::size_t caretBefore, caretAfter;
};
Edited Apply(const Edit& e)
{
    std::string after = e.before;
    switch (e.key) {
    case Key::Backspace:
        after.erase(e.at - 1, 1);
        return {after, e.at, e.at - 1};
    case Key::Delete:
        after.erase(e.at, 1);
        return {after, e.at, e.at};
    case Key::Type:
        after.insert(e.at, 1, e.typed);
        return {after, e.at, e.at + 1};
    }
    return {};
}

std::optional<Regrouped> Correct(const Edit& e, FigureRules rules = kAmount, Commas commas = Commas::BoxOwn)
{
    const Edited d = Apply(e);
    return RegroupCorrection(e.before, d.caretBefore, d.after, d.caretAfter, commas, rules);
}

// The text with the caret shown as "|".
std::string Shown(const Regrouped& r)
{
    return r.Text.substr(0, r.Caret) + "|" + r.Text.substr(r.Caret);
}

struct RegroupCase {
    const char* what;
    Edit edit;
    FigureRules rules;
    const char* shown;  // the text and caret, nullptr when the edit is judged as it stands
    Commas commas = Commas::BoxOwn;
};

class RegroupCorrectionTest : public ::testing::TestWithParam<RegroupCase> {};

TEST_P(RegroupCorrectionTest, TheFigureIsTheDigitsLeft)
{
    const RegroupCase& c = GetParam();
    const std::optional<Regrouped> r = Correct(c.edit, c.rules, c.commas);
    if (c.shown == nullptr) {
        EXPECT_FALSE(r.has_value()) << Shown(*r);
        return;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(Shown(*r), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, RegroupCorrectionTest,
    ::testing::Values(
        RegroupCase{"a zero taken out", {"$ 15,000.00", 6, Key::Backspace}, kAmount, "$ 1,5|00.00"},
        RegroupCase{"a zero deleted", {"$ 15,000.00", 5, Key::Delete}, kAmount, "$ 1,5|00.00"},
        RegroupCase{"a digit put in", {"$ 15,000.00", 6, Key::Type, '5'}, kAmount, "$ 150,5|00.00"},
        RegroupCase{"the last digit taken out", {"$15,000", 7, Key::Backspace}, kAmount, "$1,500|"},
        RegroupCase{"the point taken out", {"$ 1,234,567.89", 12, Key::Backspace}, kAmount, "$ 123,456,7|89"},
        RegroupCase{"a digit typed on the boxs commas", {"1,500", 5, Key::Type, '0'}, kAmount, "15,000|"},
        RegroupCase{"a digit typed on the users commas", {"1,500", 5, Key::Type, '0'}, kAmount, nullptr, Commas::Typed},
        RegroupCase{"a fifth digit after the users comma", {"12,500", 6, Key::Type, '0'}, kAmount, nullptr,
                    Commas::Typed},
        RegroupCase{"a zero taken out of the users figure", {"$ 15,000.00", 6, Key::Backspace}, kAmount, nullptr,
                    Commas::Typed},
        RegroupCase{"the point taken out of the users figure", {"1,500.5", 6, Key::Backspace}, kAmount, nullptr,
                    Commas::Typed},
        RegroupCase{"a comma taken out", {"1,234,567", 2, Key::Backspace}, kAmount, "1|,234,567"},
        RegroupCase{"a comma deleted: the caret goes past it", {"1,234,567", 1, Key::Delete}, kAmount, "1,|234,567"},
        RegroupCase{"in parentheses", {"(15,000)", 5, Key::Backspace}, kWorksheet, "(1,5|00)"},
        RegroupCase{"a negative", {"-$ 15,000", 7, Key::Backspace}, kSigned, "-$ 1,5|00"},
        RegroupCase{"no grouping after a leading 0", {"10,001", 1, Key::Backspace}, kAmount, "|0001"},
        RegroupCase{"a whole figure stands", {"$15,000", 2, Key::Backspace}, kAmount, nullptr},
        RegroupCase{"a comma typed is judged", {"1,500", 1, Key::Type, ','}, kAmount, nullptr},
        RegroupCase{"a letter typed is judged", {"15,000", 4, Key::Type, 'O'}, kAmount, nullptr},
        RegroupCase{"a point typed is judged", {"15,000", 4, Key::Type, '.'}, kAmount, nullptr},
        RegroupCase{"a minus typed is judged", {"15,000", 0, Key::Type, '-'}, kSigned, nullptr},
        RegroupCase{"a figure only begun gives nothing", {"1,50", 4, Key::Type, '0'}, kAmount, nullptr},
        RegroupCase{"a figure without commas", {"15000", 3, Key::Backspace}, kAmount, nullptr},
        RegroupCase{"a text that stays no figure", {"$$15,000", 5, Key::Backspace}, kAmount, nullptr}),
    [](const ::testing::TestParamInfo<RegroupCase>& p) {
        std::string name;
        for (const char* c = p.param.what; *c != 0; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0)
                name += *c;
        return name;
    });

// The figure left by the edit, read with every comma out.
double DigitsLeft(const std::string& after)
{
    std::string plain;
    for (const char c : after)
        if (c != ',')
            plain += c;
    return FigureValue(plain, kWorksheet).value_or(-1);
}

// Every single deletion and every digit put in anywhere from the figure's first digit to its end
// is taken, as it stands or regrouped, and counts the digits left.
TEST(RegroupCorrection, EveryDeletionAndEveryDigitPutInCountsTheDigitsLeft)
{
    for (const std::string before : {"$ 1,234,567.89", "-$ 15,000.00", "1,000,000", "(12,345)"}) {
        std::vector<Edit> edits;
        const std::size_t end = before.find_last_of("0123456789") + 1;
        for (std::size_t at = before.find_first_of("0123456789"); at <= end; ++at) {
            if (at < end)
                edits.push_back({before, at, Key::Delete});
            for (char digit = '0'; digit <= '9'; ++digit)
                edits.push_back({before, at, Key::Type, digit});
        }
        for (const Edit& e : edits) {
            const Edited d = Apply(e);
            SCOPED_TRACE(before + " -> " + d.after);
            const std::optional<Regrouped> r = Correct(e, kWorksheet);
            if (ReadFigure(d.after, kWorksheet).State == FigureState::Whole) {
                EXPECT_FALSE(r.has_value());
                continue;
            }
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(FigureValue(r->Text, kWorksheet), DigitsLeft(d.after));
        }
    }
}

// A held Delete from the start, or a held Backspace from the end, goes through every character.
TEST(RegroupCorrection, AHeldKeyGoesThroughTheWholeFigure)
{
    for (const Key key : {Key::Delete, Key::Backspace}) {
        std::string text = "$ 1,234,567.89";
        std::size_t caret = key == Key::Delete ? 0 : text.size();
        for (int presses = 0; !text.empty() && presses < 20; ++presses) {
            const Edit e{text, caret, key};
            const Edited d = Apply(e);
            if (const std::optional<Regrouped> r = Correct(e)) {
                text = r->Text;
                caret = r->Caret;
            } else {
                ASSERT_TRUE(MayBecomeFigure(d.after)) << text << " -> " << d.after;
                text = d.after;
                caret = d.caretAfter;
            }
        }
        EXPECT_EQ(text, "");
    }
}

} // namespace
