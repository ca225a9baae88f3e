// The case file's items as bytes: what the reader makes of each spelling, where it refuses to
// guess, and how the writer spells texts and sizes.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "casefilecalc/CaseFileItems.h"

namespace casefilecalc {
namespace {

using F = Item::Form;
using namespace std::string_literals;

// Tests how ReadItems turns the bytes of a case file's record line into typed items, where it
// stops and whether anything but padding follows, which broken quoting it refuses with a fault
// naming the field, and how SpellText, SpellTruth and SpellNumber write values back as bytes. T
// and N build the expected Text and Number items, and kNothing, kTrue and kFalse stand for the
// other forms. Each test runs a table of cases in a loop and tags every failure with the case's
// name or input, so one bad case does not hide the rest.
Item T(std::string text)
{
    return {F::Text, std::move(text)};
}
Item N(std::string digits)
{
    return {F::Number, std::move(digits)};
}
// The item an empty field yields, as between the two commas of ",,".
const Item kNothing{};
const Item kTrue{F::True, {}};
const Item kFalse{F::False, {}};

TEST(CaseFileItems, ReadsEachSpelling)
{
    using Stop = ItemList::Stop;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Item> items;
        Stop stop;
        // Padding here means blanks, tabs, line ends, 0x1A and NUL bytes, as the cases below show;
        // anything else after the line end sets this.
        bool followed;  // more than padding after the record's line end
    };
    const std::vector<Case> cases = {
        {"one record of every form", "\"Smith v. Smith\",#TRUE#,#FALSE#,0,-12.5,,\"\"\r\n",
         {T("Smith v. Smith"), kTrue, kFalse, N("0"), N("-12.5"), kNothing, T("")}, Stop::LineEnd, false},
        {"commas and line breaks inside quotes", "\"a, b\r\nc\",1\r\n", {T("a, b\r\nc"), N("1")}, Stop::LineEnd, false},
        {"a comma before the record's end calls for one more, empty item", "1,\r\n", {N("1"), kNothing},
         Stop::LineEnd, false},
        {"a comma at the very end does too", "1,", {N("1"), kNothing}, Stop::Cut, false},
        {"no line end after the last item", "\"x\"", {T("x")}, Stop::Cut, false},
        {"the first line end outside quotes ends the record", "1,2\r\n3\n4", {N("1"), N("2")}, Stop::LineEnd, true},
        {"a line feed alone ends the record", "1,2\n", {N("1"), N("2")}, Stop::LineEnd, false},
        {"a carriage return alone, padding after it", "1,2\r\x1A", {N("1"), N("2")}, Stop::LineEnd, false},
        {"a carriage return as the last byte is a line end cut short", "\"x\",1\r", {T("x"), N("1")}, Stop::Cut, false},
        {"padding after the record's end", "\"x\"  \r\n\r\n \t\x1A\0\0\r\n"s, {T("x")}, Stop::LineEnd, false},
        {"a quoted text after the record's end", "\"x\"\r\n\x1A\"y\"", {T("x")}, Stop::LineEnd, true},
        {"blanks around items are skipped", "  \"x\" , 5 ,  #true#\r\n", {T("x"), N("5"), kTrue}, Stop::LineEnd, false},
        {"a bare word is a text", "Tahoma,#NULL#", {T("Tahoma"), T("#NULL#")}, Stop::Cut, false},
        {"a number needs a digit", "-,.,1.,.5,1E+3", {T("-"), T("."), N("1."), N(".5"), N("1E+3")}, Stop::Cut, false},
        {"Windows-1252 letters and punctuation", "\"Caf\xe9 \x93quoted\x94 \x80 5\"",
         {T("Caf\u00e9 \u201cquoted\u201d \u20ac 5")}, Stop::Cut, false},
        {"bytes 1252 leaves undefined survive", "\"\x81\x9d\"", {T("\u0081\u009d")}, Stop::Cut, false},
        {"only padding: no item", " \r\n\x1A\0\r\n"s, {}, Stop::Cut, false},
        {"an empty file: no item", "", {}, Stop::Cut, false},
    };
    for (const Case& c : cases) {
        // 498 is far above any case's item count, so only a line end or the end of the bytes stops
        // reading.
        const ItemList read = ReadItems(c.bytes, 498);
        EXPECT_EQ(read.fault, "") << c.name;
        EXPECT_EQ(read.items, c.items) << c.name;
        EXPECT_EQ(read.stop, c.stop) << c.name;
        EXPECT_EQ(read.followed, c.followed) << c.name;
    }
}

// The record's line is all that is read: what lies past the limit or after its line end is
// never taken for items, nor refused for its spelling.
TEST(CaseFileItems, StopsAtTheLimitOrTheLineEndAndTellsWhetherMoreFollows)
{
    using Stop = ItemList::Stop;
    // The limit equals the item count and the line ends right there, so the stop is LineEnd rather
    // than MoreItems.
    const ItemList exact = ReadItems("1,2,3\r\n", 3);
    EXPECT_EQ(exact.items.size(), 3u);
    EXPECT_EQ(exact.stop, Stop::LineEnd);
    EXPECT_FALSE(exact.followed);
    // The unclosed quote is in field 5, past the limit of 3, so it raises no fault.
    const ItemList longer = ReadItems("1,2,3,4,\"never closed\r\n", 3);
    EXPECT_EQ(longer.fault, "");
    EXPECT_EQ(longer.items.size(), 3u);
    EXPECT_EQ(longer.stop, Stop::MoreItems) << "the record's line goes on past the items read";
    // The unclosed quote is on the next line, so it is only counted toward followed.
    const ItemList nextLine = ReadItems("1,2,3\r\n4,\"never closed", 498);
    EXPECT_EQ(nextLine.fault, "");
    EXPECT_EQ(nextLine.items.size(), 3u);
    EXPECT_EQ(nextLine.stop, Stop::LineEnd);
    EXPECT_TRUE(nextLine.followed);
    // Reaching the limit still reports Cut when no line end follows, since the third item may be
    // incomplete.
    const ItemList cut = ReadItems("1,2,3", 3);
    EXPECT_EQ(cut.stop, Stop::Cut) << "the last item read may itself be cut short";
}

// Each fault gives the 1-based number of the field that breaks, counted from the record's start.
TEST(CaseFileItems, RefusesWhatWouldShiftTheFields)
{
    struct Case {
        std::string bytes;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"1,\"never closed,2,3\r\n", "field 2 opens a quoted text that is never closed"},
        {"\"He said \"hi\" to me\",1\r\n", "field 1 has more after its closing quote"},
        {"1,2,\"x\"y\r\n", "field 3 has more after its closing quote"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadItems(c.bytes, 498).fault, c.fault) << c.bytes;
}

TEST(CaseFileItems, SpellsTextsForTheCodePage)
{
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    // A double quote inside a text becomes an apostrophe, and characters the code page lacks
    // become '?'.
    const std::vector<Case> cases = {
        {"", "\"\""},
        {"a, b\r\nc", "\"a, b\r\nc\""},
        {"say \"hi\"", "\"say 'hi'\""},  // a quote would end the item early
        {"Caf\u00e9 \u201cx\u201d \u20ac", "\"Caf\xe9 \x93x\x94 \x80\""},
        {"\u0141ukasz Nguy\u1ec5n", "\"?ukasz Nguy?n\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpellText(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(SpellTruth(true), "#TRUE#");
    EXPECT_EQ(SpellTruth(false), "#FALSE#");
}

TEST(CaseFileItems, SpellsSizesWithAPointInEveryLocale)
{
    struct Case {
        double value;
        const char* text;
    };
    // 9.75f and 8.3f are floats widened to double, and 8.3f is not exactly 8.3 as a double, yet it
    // must spell "8.3"; 7.12346 becomes "7.1235", four decimals; -0.00001 rounds to "0" with no
    // minus sign.
    const std::vector<Case> cases = {
        {10, "10"}, {8.25, "8.25"}, {9.75f, "9.75"}, {8.3f, "8.3"}, {7.12346, "7.1235"}, {0, "0"}, {-0.00001, "0"},
    };
    // A decimal-comma locale must not reach the file (skipped where none is installed).
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null when the locale is not installed, and the cases then run in the
    // current locale.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    for (const Case& c : cases)
        EXPECT_EQ(SpellNumber(c.value), c.text) << c.value << (comma ? " (decimal-comma locale)" : "");
    // Restores the locale for later tests; the name was copied into a std::string first because a
    // later setlocale call may overwrite the text it points to.
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
} // namespace casefilecalc
