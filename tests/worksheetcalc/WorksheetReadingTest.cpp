// Reading the worksheet's entry boxes into the cells: which boxes feed which cells for each
// custody arrangement, what a box text counts as, and what the box shows afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WorksheetTestSupport.h"
#include "worksheetcalc/WorksheetReading.h"

namespace worksheetcalc {
namespace {

using test::AllCells;
using test::Boxes;
using test::Value;
using test::Written;

// A value no reading produces, seeded into every cell so that any cell changed by mistake shows.
constexpr double kUntouched = 777;

// The entry boxes of each sheet copy and the cells they are read into.
struct Entry {
    std::string_view array;
    int member;
    std::string_view cell;
};
// Copies 0 and 2 feed several of the same cells; for example, m1 goes to WsAB1Parent1 from both.
// m9 feeds WsA4bB6 from copy 0 and from copy 2, where it is listed as the overnights. Copy 1 feeds
// only the Fam2 cells.
const std::vector<Entry> kEntries = {
    {"m1", 0, "WsAB1Parent1"},       {"f1", 0, "WsAB1Parent2"},       {"m2", 0, "WsAB1aParent1"},
    {"f2", 0, "WsAB1aParent2"},      {"m3", 0, "WsAB1bParent1"},      {"f3", 0, "WsAB1bParent2"},
    {"m4", 0, "WsAB1cParent1"},      {"f4", 0, "WsAB1cParent2"},      {"m8", 0, "WsA4aParent1"},
    {"f8", 0, "WsA4aParent2"},       {"m9", 0, "WsA4bB6Parent1"},     {"f9", 0, "WsA4bB6Parent2"},
    {"m10", 0, "WsA4cB7Parent1"},    {"f10", 0, "WsA4cB7Parent2"},    {"m11", 0, "WsA4eParent1"},
    {"f11", 0, "WsA4eParent2"},      {"m17", 0, "WsA4dB13cParent1"},  {"f17", 0, "WsA4dB13cParent2"},

    {"m1", 1, "WsA1Parent1Fam2"},    {"f1", 1, "WsA1Parent2Fam2"},    {"m2", 1, "WsA1aParent1Fam2"},
    {"f2", 1, "WsA1aParent2Fam2"},   {"m3", 1, "WsA1bParent1Fam2"},   {"f3", 1, "WsA1bParent2Fam2"},
    {"m4", 1, "WsA1cParent1Fam2"},   {"f4", 1, "WsA1cParent2Fam2"},   {"m8", 1, "WsA4aParent1Fam2"},
    {"f8", 1, "WsA4aParent2Fam2"},   {"m9", 1, "WsA4bParent1Fam2"},   {"f9", 1, "WsA4bParent2Fam2"},
    {"m10", 1, "WsA4cParent1Fam2"},  {"f10", 1, "WsA4cParent2Fam2"},  {"m11", 1, "WsA4eParent1Fam2"},
    {"f11", 1, "WsA4eParent2Fam2"},  {"m17", 1, "WsA4dParent1Fam2"},  {"f17", 1, "WsA4dParent2Fam2"},

    {"m1", 2, "WsAB1Parent1"},       {"f1", 2, "WsAB1Parent2"},       {"m2", 2, "WsAB1aParent1"},
    {"f2", 2, "WsAB1aParent2"},      {"m3", 2, "WsAB1bParent1"},      {"f3", 2, "WsAB1bParent2"},
    {"m4", 2, "WsAB1cParent1"},      {"f4", 2, "WsAB1cParent2"},
    {"m9", 2, "WsA4bB6Parent1"},     {"f9", 2, "WsA4bB6Parent2"},     // overnights
    {"m15", 2, "WsA8B13aParent1"},   {"f15", 2, "WsA8B13aParent2"},   {"m16", 2, "WsA9B13bParent1"},
    {"f16", 2, "WsA9B13bParent2"},   {"m17", 2, "WsA4dB13cParent1"},  {"f17", 2, "WsA4dB13cParent2"},
    {"m18", 2, "WsB13eParent1"},     {"f18", 2, "WsB13eParent2"},     {"m33", 2, "WsB13dParent1"},
    {"f33", 2, "WsB13dParent2"},
};

TEST(AssignWSVars, EachCustodyReadsItsSheetCopiesIntoTheirCells)
{
    struct Row {
        Custody custody;
        std::set<int> members;
    };
    // Split reads copies 0 and 1, Shared only copy 2, and every other custody only copy 0.
    const std::vector<Row> rows = {
        {Custody::Custodial, {0}}, {Custody::NonCustodial, {0}}, {Custody::NoMinors, {0}},
        {Custody::Split, {0, 1}},  {Custody::Shared, {2}},
    };
    // Every entry box of every copy holds its own amount, and the derived boxes hold text that
    // must not be read.
    WorksheetBoxTexts texts;
    // Each entry box gets its own amount, 100 plus its index, so a cell read from the wrong box is
    // caught.
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        texts[{kEntries[i].array, kEntries[i].member}] = std::to_string(100 + i);
    // The derived boxes on every copy hold "$ 1,000", which no cell may take.
    for (int member = 0; member < kSheetCopies; ++member)
        for (std::string_view derived : {"m5", "f5", "com5", "com7", "m13", "f14"})
            texts[{derived, member}] = "$ 1,000";

    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "custody " << int(r.custody));
        // Every cell starts at kUntouched, so cells outside this custody's copies can be checked
        // as unchanged.
        const WorksheetReading reading = AssignWSVars(AllCells(kUntouched), texts, r.custody);
        std::set<std::string_view> read;
        std::set<BoxId> expectedWrites;
        for (std::size_t i = 0; i < kEntries.size(); ++i) {
            const Entry& e = kEntries[i];
            if (!r.members.contains(e.member))
                continue;
            EXPECT_EQ(Value(reading.Cells, e.cell), 100 + i) << e.array << "(" << e.member << ")";
            read.insert(e.cell);
            expectedWrites.insert({e.array, e.member});
        }
        // Every cell not read for this custody must still hold kUntouched.
        for (const NamedCell& c : kWorksheetCells) {
            if (!read.contains(c.Name)) {
                EXPECT_EQ(reading.Cells.*c.Member, WorksheetCell(kUntouched)) << c.Name << " was changed";
            }
        }
        std::set<BoxId> writes;
        for (const BoxWrite& w : reading.Writes)
            writes.insert(w.Box);
        EXPECT_EQ(writes, expectedWrites);
        // Comparing the sizes catches a box rewritten twice, which the set alone would hide.
        EXPECT_EQ(reading.Writes.size(), expectedWrites.size());
    }
}

// A row's box is read into its cell and rewritten as shown; a text that is no figure is
// neither: its cell keeps what it held, the box its text, and the box is listed as unread.
struct TextRow {
    std::string typed;
    std::optional<double> value;  // nullopt: not read
    std::string shown;
};

// For each row, reads the one box alone under the given custody and checks its cell, its rewritten
// text and Unread.
void ExpectRead(const std::vector<TextRow>& rows, BoxId box, std::string_view cell, Custody custody)
{
    for (const TextRow& r : rows) {
        SCOPED_TRACE(testing::Message() << '"' << r.typed << '"');
        const WorksheetBoxTexts texts = Boxes({{box.Array, box.Member, r.typed}});
        const WorksheetReading reading = AssignWSVars(AllCells(kUntouched), texts, custody);
        if (r.value) {
            EXPECT_EQ(Value(reading.Cells, cell), *r.value);
            EXPECT_EQ(Written(reading.Writes, box), r.shown);
            EXPECT_TRUE(reading.Unread.empty());
        } else {
            EXPECT_EQ(Value(reading.Cells, cell), kUntouched) << "a text that is no figure counted";
            EXPECT_EQ(Written(reading.Writes, box), std::nullopt) << "a text that is no figure rewritten";
            EXPECT_EQ(reading.Unread, std::vector<BoxId>{box});
        }
    }
}

TEST(AssignWSVars, AmountTexts)
{
    // A one followed by 31 zeros is rejected, while a one followed by 30 zeros is still read.
    const std::string beyondTheLimit = "1" + std::string(31, '0');
    // Blank, "$" and zero read as 0 and show "$", and parentheses or a leading minus make a
    // negative. Amounts are rounded to the cent before formatting, so 12.999 shows "$13", -0.004
    // shows "$", and whole amounts drop their cents. Exponents, hex, percent, a trailing minus,
    // commas not in groups of three and letters for digits are rejected.
    ExpectRead(
        {
            {"$", 0, "$"},
            {"", 0, "$"},
            {" $ ", 0, "$"},
            {"\xc2\xa0$\xc2\xa0", 0, "$"},                 // no-break spaces from a copied blank
            {"\xc2\xa0$2,500\xc2\xa0", 2500, "$2,500"},
            {"0", 0, "$"},
            {"2,500", 2500, "$2,500"},
            {"$ 2,500", 2500, "$2,500"},
            {"$12.6", 12.6, "$12.60"},
            {"-350", -350, "-$350"},
            {"-$1,234.50", -1234.5, "-$1,234.50"},
            {"(3000)", -3000, "-$3,000"},
            {"$(3,000.50)", -3000.5, "-$3,000.50"},
            {"+$ 1250", 1250, "$1,250"},  // the import's alimony received
            {"-$ 1250", -1250, "-$1,250"},
            {"0.5", 0.5, "$0.50"},
            {"12.999", 13, "$13"},  // to the cent first
            {"12.605", 12.61, "$12.61"},
            {"-0.004", 0, "$"},
            {"1" + std::string(30, '0'), 1e30, "$1,000,000,000,000,000,000,000,000,000,000"},
            {beyondTheLimit, std::nullopt, ""},
            {"3OOO", std::nullopt, ""},
            {"30o0", std::nullopt, ""},
            {"abc", std::nullopt, ""},
            {"1e3", std::nullopt, ""},
            {"1e308", std::nullopt, ""},
            {"&H10", std::nullopt, ""},
            {"50%", std::nullopt, ""},
            {"3000-", std::nullopt, ""},
            {"12.6.1", std::nullopt, ""},
            {"0,05", std::nullopt, ""},
            {"-", std::nullopt, ""},  // a figure only begun
            {"1,5", std::nullopt, ""},
            {"(30", std::nullopt, ""},
        },
        {"m3", 0}, "WsAB1bParent1", Custody::Custodial);
}

TEST(AssignWSVars, OvernightsTexts)
{
    // Overnights show two decimals with grouping ("1,000.00"). Blank and "$" read as 0 and show
    // "", while "0" shows ".00". A negative, a dollar amount or an exponent is rejected.
    ExpectRead(
        {
            {"182.5", 182.5, "182.50"},
            {"100", 100, "100.00"},
            {"1,000", 1000, "1,000.00"},
            {"94.004", 94, "94.00"},
            {"", 0, ""},
            {"$", 0, ""},
            {"0", 0, ".00"},
            {"nights", std::nullopt, ""},
            {"2OO", std::nullopt, ""},
            {"-5", std::nullopt, ""},
            {"$180", std::nullopt, ""},
            {"1e2", std::nullopt, ""},
        },
        {"f9", 2}, "WsA4bB6Parent2", Custody::Shared);
}

// The boxes the window keeps to figures are the boxes the reading reads, each with its kind.
TEST(AssignWSVars, TheEntryBoxesAreTheBoxesRead)
{
    std::set<BoxId> listed;
    // Each box may be listed only once. Only m9 and f9 on the shared copy are Overnights, and
    // every other box is an Amount.
    for (const EntryBox& e : EntryBoxes()) {
        EXPECT_TRUE(listed.insert(e.Box).second) << e.Box.Array << "(" << e.Box.Member << ") twice";
        const bool nights = e.Box.Member == kSharedCopy && (e.Box.Array == "m9" || e.Box.Array == "f9");
        EXPECT_EQ(e.Kind, nights ? EntryKind::Overnights : EntryKind::Amount)
            << e.Box.Array << "(" << e.Box.Member << ")";
    }
    std::set<BoxId> expected;
    for (const Entry& e : kEntries)
        expected.insert({e.array, e.member});
    // The listed boxes must be exactly the boxes of kEntries.
    EXPECT_EQ(listed, expected);
}

// The box shows what the cell holds, so reading the boxes a second time (a second calculation,
// or a saved and reopened case) changes nothing.
TEST(AssignWSVars, ReadingTwiceGivesTheSameCellsAndTexts)
{
    for (Custody custody : {Custody::Custodial, Custody::Shared}) {
        // The texts need rounding (4,321.456, 94.004, 270.996) and reformatting, so the second
        // reading sees the first reading's rewritten texts, not the typed ones.
        WorksheetBoxTexts texts = Boxes({{"m1", 0, "$ 4,321.456"}, {"f1", 0, "1234.5"}, {"m8", 0, "$12.6"},
                                         {"m1", 2, "$ 4,321.456"}, {"f1", 2, "1234.5"}, {"m9", 2, "94.004"},
                                         {"f9", 2, "270.996"}, {"m15", 2, "$12.6"}});
        // Both readings start from default cells, so equal results can only come from the box
        // texts.
        const WorksheetReading first = AssignWSVars({}, texts, custody);
        ApplyWrites(texts, first.Writes);
        const WorksheetReading second = AssignWSVars({}, texts, custody);
        EXPECT_EQ(second.Cells, first.Cells) << "custody " << int(custody);
        EXPECT_EQ(second.Writes, first.Writes) << "custody " << int(custody);
    }
}

}  // namespace
}  // namespace worksheetcalc
