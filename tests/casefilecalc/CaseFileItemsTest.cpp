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

Item T(std::string text)
{
    return {F::Text, std::move(text)};
}
Item N(std::string digits)
{
    return {F::Number, std::move(digits)};
}
const Item kNothing{};
const Item kTrue{F::True, {}};
const Item kFalse{F::False, {}};

TEST(CaseFileItems, ReadsEachSpelling)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Item> items;
        bool ended;
        bool closed;  // the last item is followed by its line end
    };
    const std::vector<Case> cases = {
        {"one record of every form", "\"Smith v. Smith\",#TRUE#,#FALSE#,0,-12.5,,\"\"\r\n",
         {T("Smith v. Smith"), kTrue, kFalse, N("0"), N("-12.5"), kNothing, T("")}, true, true},
        {"commas and line breaks inside quotes", "\"a, b\r\nc\",1\r\n", {T("a, b\r\nc"), N("1")}, true, true},
        {"a comma before the record's end calls for one more, empty item", "1,\r\n", {N("1"), kNothing}, true, true},
        {"a comma at the very end does too", "1,", {N("1"), kNothing}, true, false},
        {"no line end after the last item", "\"x\"", {T("x")}, true, false},
        {"a line end also ends a bare item", "1\r\n2\n3", {N("1"), N("2"), N("3")}, true, false},
        {"a line feed alone ends the record", "1\n2\n", {N("1"), N("2")}, true, true},
        {"a carriage return as the last byte is a line end cut short", "\"x\",1\r", {T("x"), N("1")}, true, false},
        {"blank lines after the record's end", "\"x\"  \r\n\r\n  ", {T("x")}, true, true},
        {"blanks around items are skipped", "  \"x\" , 5 ,  #true#\r\n", {T("x"), N("5"), kTrue}, true, true},
        {"a bare word is a text", "Tahoma,#NULL#", {T("Tahoma"), T("#NULL#")}, true, false},
        {"a number needs a digit", "-,.,1.,.5,1E+3", {T("-"), T("."), N("1."), N(".5"), N("1E+3")}, true, false},
        {"Windows-1252 letters and punctuation", "\"Caf\xe9 \x93quoted\x94 \x80 5\"",
         {T("Caf\u00e9 \u201cquoted\u201d \u20ac 5")}, true, false},
        {"bytes 1252 leaves undefined survive", "\"\x81\x9d\"", {T("\u0081\u009d")}, true, false},
        {"only blanks and line ends: no item", " \r\n\r\n", {}, true, false},
        {"an empty file: no item", "", {}, true, false},
    };
    for (const Case& c : cases) {
        const ItemList read = ReadItems(c.bytes, 498);
        EXPECT_EQ(read.fault, "") << c.name;
        EXPECT_EQ(read.items, c.items) << c.name;
        EXPECT_EQ(read.ended, c.ended) << c.name;
        EXPECT_EQ(read.closed, c.closed) << c.name;
    }
}

TEST(CaseFileItems, StopsAtTheLimitAndTellsWhetherMoreFollows)
{
    const ItemList exact = ReadItems("1,2,3\r\n", 3);
    EXPECT_EQ(exact.items.size(), 3u);
    EXPECT_TRUE(exact.ended);
    EXPECT_TRUE(exact.closed);
    const ItemList longer = ReadItems("1,2,3,4,\"never closed\r\n", 3);
    EXPECT_EQ(longer.fault, "") << "what lies beyond the limit is never read";
    EXPECT_EQ(longer.items.size(), 3u);
    EXPECT_FALSE(longer.ended);
    EXPECT_TRUE(longer.closed) << "the record goes on past the items read";
    const ItemList nextLine = ReadItems("1,2,3\r\n4\r\n", 3);
    EXPECT_TRUE(nextLine.closed);
    const ItemList cut = ReadItems("1,2,3", 3);
    EXPECT_FALSE(cut.closed) << "the last item read may itself be cut short";
}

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
    const std::vector<Case> cases = {
        {10, "10"}, {8.25, "8.25"}, {9.75f, "9.75"}, {8.3f, "8.3"}, {7.12346, "7.1235"}, {0, "0"}, {-0.00001, "0"},
    };
    // A decimal-comma locale must not reach the file (skipped where none is installed).
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    for (const Case& c : cases)
        EXPECT_EQ(SpellNumber(c.value), c.text) << c.value << (comma ? " (decimal-comma locale)" : "");
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
} // namespace casefilecalc
