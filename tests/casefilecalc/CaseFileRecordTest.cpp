// The whole record: the field table's shape, reading each length a file can have, refusing
// what no case file holds, converting each field for its control, and the worksheet moves of
// the oldest files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "casefilecalc/CaseFileFields.h"
#include "casefilecalc/CaseFileRecord.h"

namespace casefilecalc {

void PrintTo(const FieldValue& v, std::ostream* out)
{
    *out << "{\"" << v.Text << "\", " << (v.On ? "on" : "off") << ", " << v.Check << ", " << v.Size << "}";
}

namespace {

FieldValue Text(std::string t)
{
    FieldValue v;
    v.Text = std::move(t);
    return v;
}
FieldValue On(bool on)
{
    FieldValue v;
    v.On = on;
    return v;
}
FieldValue Check(int check)
{
    FieldValue v;
    v.Check = check;
    return v;
}
FieldValue Size(double size)
{
    FieldValue v;
    v.Size = size;
    return v;
}

// A record whose every field holds a value of its kind that tells it from every other field.
CaseRecord Distinct(const std::string& prefix = "field ")
{
    CaseRecord r;
    for (const Field& f : Fields()) {
        FieldValue& v = r[f.Number];
        switch (f.Kind) {
        case FieldKind::Text:
        case FieldKind::Combo: v.Text = prefix + std::to_string(f.Number); break;
        case FieldKind::FontName: v.Text = "Arial"; break;
        case FieldKind::Option:
        case FieldKind::Visible: v.On = f.Number % 3 == 0; break;
        case FieldKind::Check:
        case FieldKind::WrittenOnly: v.Check = f.Number % 3; break;
        case FieldKind::FontSize: v.Size = 8.25; break;
        case FieldKind::PrintFontSize: v.Size = 12; break;
        case FieldKind::Empty: break;
        }
    }
    return r;
}

// The first `length` fields of a written record, as a file of an earlier version holds them.
std::string Cut(const std::string& bytes, int length)
{
    int commas = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"')
            quoted = !quoted;
        else if (bytes[i] == ',' && !quoted && ++commas == length)
            return bytes.substr(0, i) + "\r\n";
    }
    return bytes;
}

// A written record with the comma after field `after` turned into a line end, as an editor that
// wraps long lines leaves it.
std::string Wrapped(const std::string& bytes, int after)
{
    const std::string head = Cut(bytes, after);
    return head + bytes.substr(head.size() - 1);
}

// The message for a record's line that holds no case of a length a version wrote, or that is
// followed by more than padding.
const std::string kJoinedOrCut = "it holds more than one case or is cut short";

// A written record with one field's item replaced by other bytes.
std::string WithItem(int number, const std::string& item)
{
    std::string bytes = WriteCaseFile(Distinct());
    const std::string cut = Cut(bytes, number - 1);
    const std::string head = number == 1 ? "" : cut.substr(0, cut.size() - 2) + ",";
    std::string rest = bytes.substr(head.size());
    int depth = 0;
    std::size_t end = 0;
    for (; end < rest.size(); ++end) {
        if (rest[end] == '"')
            depth ^= 1;
        else if ((rest[end] == ',' || rest[end] == '\r') && depth == 0)
            break;
    }
    return head + item + rest.substr(end);
}

TEST(CaseFileFields, EveryControlHasOneFieldButTheBoxesWrittenTwice)
{
    std::map<std::tuple<CaseWindow, std::string, int, bool>, std::vector<int>> seen;
    for (const Field& f : Fields()) {
        if (f.Kind == FieldKind::Empty)
            continue;
        // A check box's value and whether it is shown are two properties of one control.
        seen[{f.Window, f.Control, f.Index, f.Kind == FieldKind::Visible || f.Kind == FieldKind::FontSize}].push_back(
            f.Number);
    }
    const std::set<std::vector<int>> twice = {{40, 207}, {41, 209}, {80, 306}, {141, 315}, {186, 258}};
    std::set<std::vector<int>> repeated;
    for (const auto& [control, numbers] : seen)
        if (numbers.size() > 1)
            repeated.insert(numbers);
    EXPECT_EQ(repeated, twice);

    std::vector<int> empty;
    for (const Field& f : Fields())
        if (f.Kind == FieldKind::Empty)
            empty.push_back(f.Number);
    EXPECT_EQ(empty, (std::vector<int>{81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 142, 200, 201}));
    EXPECT_EQ(FieldOf(CaseWindow::Form9, "com12", 0), 306) << "the later of the two fields stands";
}

TEST(CaseFileRecord, WrittenRecordReadsBackFieldForField)
{
    CaseRecord r = Distinct();
    r[1].Text = "Smith, \"Jr.\" v. Caf\u00e9\r\nsecond line";
    r[271].Text = "line one\r\nline two, with a comma\r\n\r\nline four";
    r[20].Check = 2;
    const std::string bytes = WriteCaseFile(r);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    const CaseFileRead read = ReadCaseFile(bytes);
    ASSERT_TRUE(read.Record) << read.Fault;
    EXPECT_EQ(read.FieldsHeld, 498);
    EXPECT_FALSE(read.OldLayout);
    CaseRecord expected = r;
    expected[1].Text = "Smith, 'Jr.' v. Caf\u00e9\r\nsecond line";  // the writer's apostrophe
    for (const Field& f : Fields())
        if (f.Kind == FieldKind::WrittenOnly)
            expected[f.Number] = {};  // never read back
    EXPECT_TRUE(*read.Record == expected);
    for (const Field& f : Fields())
        EXPECT_EQ((*read.Record)[f.Number], expected[f.Number]) << "field " << f.Number;
}

TEST(CaseFileRecord, ANewCaseIsWrittenWithEveryEmptyPlaceKept)
{
    CaseRecord blank;
    blank[91].Text = "Tahoma";
    blank[92].Size = 9.75;
    blank[204].Size = 10;
    const std::string bytes = WriteCaseFile(blank);
    EXPECT_EQ(bytes.rfind("\"\",\"\",\"\",\"\",\"\",\"\",#FALSE#,", 0), 0u);
    EXPECT_NE(bytes.find(",,,,,,,,,,\"Tahoma\",9.75,#FALSE#,"), std::string::npos) << "fields 80 to 93";
    const CaseFileRead read = ReadCaseFile(bytes);
    ASSERT_TRUE(read.Record) << read.Fault;
    EXPECT_EQ(read.FieldsHeld, 498);
}

TEST(CaseFileRecord, ReadsEveryLengthAnEarlierVersionWrote)
{
    const std::string whole = WriteCaseFile(Distinct());
    for (int length : ValidLengths()) {
        const CaseFileRead read = ReadCaseFile(Cut(whole, length));
        ASSERT_TRUE(read.Record) << length << ": " << read.Fault;
        EXPECT_EQ(read.FieldsHeld, length);
        EXPECT_EQ(read.OldLayout, length == 297) << length;
        // What the file lacks comes back empty, whatever kind it is (the oldest files have some
        // boxes filled again by the worksheet moves, tested below).
        for (int n = length + 1; n <= kFieldCount && length > 297; ++n)
            EXPECT_EQ((*read.Record)[n], FieldValue{}) << length << ": field " << n;
        if (FieldAt(length).Kind != FieldKind::WrittenOnly) {
            EXPECT_EQ((*read.Record)[length], Distinct()[length]) << "the group's last field is read";
        }
    }
}

TEST(CaseFileRecord, RefusesFilesNoVersionWrote)
{
    const std::string whole = WriteCaseFile(Distinct());
    struct Case {
        const char* name;
        std::string bytes;
        std::string fault;
    };
    std::mt19937 random(17);
    std::string garbage(10 * 1024 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    const std::vector<Case> cases = {
        {"empty", "", "the file is empty"},
        {"blank lines", "\r\n\r\n", "the file is empty"},
        {"one field short of the base", Cut(whole, 296), kJoinedOrCut},
        {"inside group 1", Cut(whole, 300), kJoinedOrCut},
        {"inside group 3", Cut(whole, 330), kJoinedOrCut},
        {"one field short of the whole", Cut(whole, 497), kJoinedOrCut},
        {"cut inside a text", whole.substr(0, whole.find("field 271") + 3), "opens a quoted text that is never closed"},
        {"a text where an option belongs", WithItem(7, "\"Joint\""), "field 7 holds \"Joint\" where a yes or no belongs"},
        {"an empty text where an option belongs", WithItem(338, "\"\""), "field 338 holds \"\" where a yes or no"},
        {"a text where a shown state belongs", WithItem(21, "\"Shown\""), "field 21 holds \"Shown\" where a yes or no"},
        {"3 for a check box", WithItem(20, "3"), "field 20 holds 3 where a check box's 0, 1 or 2 belongs"},
        {"true for a check box", WithItem(427, "#TRUE#"), "field 427 holds #TRUE# where a check box's"},
        {"a word for a check box", WithItem(487, "\"yes\""), "field 487 holds \"yes\" where a check box's"},
        {"unbalanced quotes", WithItem(1, "\"O\"Brien\""), "field 1 has more after its closing quote"},
        {"10 MB of garbage", garbage, kJoinedOrCut},
    };
    for (const Case& c : cases) {
        const CaseFileRead read = ReadCaseFile(c.bytes);
        EXPECT_FALSE(read.Record) << c.name;
        EXPECT_NE(read.Fault.find(c.fault), std::string::npos) << c.name << ": " << read.Fault;
    }
}

// A file cut anywhere, even right at the end of a group where a shorter file of an earlier
// version ends, or between its last carriage return and line feed, is not taken for a case, nor
// is one with an end-of-file mark after the cut.
TEST(CaseFileRecord, EveryCutOfAWholeFileIsRefused)
{
    CaseRecord r = Distinct();
    r[271].Text = "first line\r\nsecond, with a comma\r\n";  // line ends inside a text
    const std::string whole = WriteCaseFile(r);
    for (int length : ValidLengths()) {
        const std::string file = Cut(whole, length);
        ASSERT_TRUE(ReadCaseFile(file).Record) << length;
        int taken = 0;
        for (std::size_t size = 0; size < file.size(); ++size) {
            const CaseFileRead read = ReadCaseFile(std::string_view(file).substr(0, size));
            if (read.Record)
                ++taken;
            EXPECT_FALSE(read.Record) << length << " fields cut to " << size << " of " << file.size() << " bytes";
            EXPECT_FALSE(read.Fault.empty()) << length << " cut to " << size;
            if (taken > 3)
                FAIL() << "more cuts of the " << length << "-field file are taken";
            // Nor with an end-of-file mark after the cut, short of the closing line end.
            if (size + 1 < file.size()) {
                const CaseFileRead marked = ReadCaseFile(std::string(file, 0, size) + "\x1A");
                EXPECT_FALSE(marked.Record) << length << " fields cut to " << size << " bytes and Ctrl-Z";
                if (marked.Record && ++taken > 3)
                    FAIL() << "more cuts of the " << length << "-field file are taken";
            }
        }
    }

    struct Case {
        const char* name;
        std::string bytes;
        std::string fault;
    };
    const std::string group13 = Cut(whole, 494);
    const std::vector<Case> cases = {
        {"the closing line end missing", whole.substr(0, whole.size() - 2),
         "it stops in field 498 without the line end that closes every case file"},
        {"cut between the carriage return and the line feed", whole.substr(0, whole.size() - 1),
         "it stops in field 498 without"},
        {"cut right after a comma", whole.substr(0, whole.rfind(',') + 1), "it stops in field 498 without"},
        {"cut where group 13 ends", group13.substr(0, group13.size() - 2), "it stops in field 494 without"},
        {"cut inside a bare item", Cut(whole, 329).substr(0, Cut(whole, 329).size() - 2) + ",#TR",
         "it stops in field 330 without"},
    };
    for (const Case& c : cases) {
        const CaseFileRead read = ReadCaseFile(c.bytes);
        EXPECT_FALSE(read.Record) << c.name;
        EXPECT_EQ(read.Fault.rfind(c.fault, 0), 0u) << c.name << ": " << read.Fault;
    }

    // What a writer of any version ends its record with is taken, and so is a line feed alone.
    for (const char* end : {"\r\n", "\n", "\r\n\r\n", " \r\n"}) {
        const CaseFileRead read = ReadCaseFile(whole.substr(0, whole.size() - 2) + end);
        EXPECT_TRUE(read.Record) << read.Fault;
    }
}

// A file holds one record, on one line: a whole record of a length some version wrote, with
// nothing after its line end but padding, opens as it was written; a record joined to a copy or
// to another case, run on past its last field or wrapped onto a second line, whole or cut, is
// refused without naming a field, since no field can be trusted to be the one it stands for.
TEST(CaseFileRecord, AFileOpensOnlyAsOneWholeRecordAndPadding)
{
    CaseRecord r = Distinct();
    r[271].Text = "first line\r\nsecond, with a comma\r\n";  // line ends inside a text
    const std::string whole = WriteCaseFile(r);
    const std::string another = WriteCaseFile(Distinct("another case's field "));
    struct Form {
        const char* name;
        std::string (*bytes)(const std::string& file, const std::string& another, int length);
        bool opens;
    };
    const std::vector<Form> forms = {
        {"whole", [](const std::string& f, const std::string&, int) { return f; }, true},
        {"Ctrl-Z", [](const std::string& f, const std::string&, int) { return f + "\x1A"; }, true},
        {"512 NULs", [](const std::string& f, const std::string&, int) { return f + std::string(512, '\0'); }, true},
        {"a line end and Ctrl-Z", [](const std::string& f, const std::string&, int) { return f + "\r\n\x1A"; }, true},
        {"blanks and blank lines", [](const std::string& f, const std::string&, int) { return f + " \t\r\n\r\n  "; },
         true},
        {"a carriage return alone and Ctrl-Z",
         [](const std::string& f, const std::string&, int) { return f.substr(0, f.size() - 1) + "\x1A"; }, true},
        {"a copy", [](const std::string& f, const std::string&, int) { return f + f; }, false},
        {"another case", [](const std::string& f, const std::string& a, int) { return f + a; }, false},
        {"Ctrl-Z, then a copy", [](const std::string& f, const std::string&, int) { return f + "\x1A\r\n" + f; },
         false},
        {"a word after Ctrl-Z", [](const std::string& f, const std::string&, int) { return f + "\x1A\r\nmore"; },
         false},
        {"items of no record", [](const std::string& f, const std::string&, int) { return f + "1,2,\"three\"\r\n"; },
         false},
        {"a quote never closed", [](const std::string& f, const std::string&, int) { return f + "\"never closed"; },
         false},
        {"one item more on its line",
         [](const std::string& f, const std::string&, int) { return f.substr(0, f.size() - 2) + ",1\r\n"; }, false},
        {"one field short, a line end and a copy",
         [](const std::string& f, const std::string&, int length) { return Cut(f, length - 1) + f; }, false},
        {"wrapped onto a second line",
         [](const std::string& f, const std::string&, int length) { return Wrapped(f, length / 2); }, false},
        {"wrapped where a shorter record ends",
         [](const std::string& f, const std::string&, int length) {
             const std::span<const int> lengths = ValidLengths();
             return Wrapped(f, length == lengths[0] ? 150 : *(std::find(lengths.begin(), lengths.end(), length) - 1));
         },
         false},
        {"wrapped and cut inside the second line",
         [](const std::string& f, const std::string&, int length) {
             const std::string wrapped = Wrapped(f, length / 2);
             return wrapped.substr(0, wrapped.size() - 20);
         },
         false},
    };
    for (int length : ValidLengths()) {
        const std::string file = Cut(whole, length);
        const CaseFileRead plain = ReadCaseFile(file);
        ASSERT_TRUE(plain.Record) << length << ": " << plain.Fault;
        for (const Form& form : forms) {
            const CaseFileRead read = ReadCaseFile(form.bytes(file, another, length));
            if (form.opens) {
                ASSERT_TRUE(read.Record) << length << " fields, " << form.name << ": " << read.Fault;
                EXPECT_EQ(read.FieldsHeld, length) << form.name;
                EXPECT_EQ(read.OldLayout, length == 297) << form.name;
                EXPECT_TRUE(*read.Record == *plain.Record) << length << " fields, " << form.name;
            } else {
                EXPECT_FALSE(read.Record) << length << " fields, " << form.name;
                EXPECT_EQ(read.Fault, kJoinedOrCut) << length << " fields, " << form.name;
            }
        }

        // Cut at any byte and followed by a whole copy, by another case, or by a line end and a
        // copy: no cut point makes one case of the two.
        int taken = 0;
        for (std::size_t size = 1; size < file.size(); ++size) {
            const std::string cut = file.substr(0, size);
            for (const std::string& bytes : {cut + file, cut + Cut(another, length), cut + "\r\n" + file}) {
                const CaseFileRead read = ReadCaseFile(bytes);
                EXPECT_FALSE(read.Record) << length << " fields cut to " << size << " bytes and joined";
                EXPECT_FALSE(read.Fault.empty());
                if (read.Record && ++taken > 3)
                    FAIL() << "more joined cuts of the " << length << "-field file are taken";
            }
        }
    }

    // A record cut short, a line end and a copy, their items 498 in all.
    const CaseFileRead sum = ReadCaseFile(Cut(whole, 300) + Cut(whole, 198));
    EXPECT_FALSE(sum.Record);
    EXPECT_EQ(sum.Fault, kJoinedOrCut);
}

TEST(CaseFileRecord, ConvertsEachValueForItsControl)
{
    struct Case {
        int field;
        std::string item;
        FieldValue value;
    };
    const std::vector<Case> cases = {
        {1, "#TRUE#", Text("True")},
        {2, "3", Text("3")},
        {2, "", Text("")},
        {7, "\"True\"", On(true)},
        {7, "\" false \"", On(false)},
        {7, "\"-1\"", On(true)},
        {7, "0", On(false)},
        {7, "2", On(true)},
        {7, "", On(false)},
        {21, "#TRUE#", On(true)},
        {20, "1", Check(1)},
        {20, "2", Check(2)},
        {20, "1.5", Check(2)},  // a half rounds to even
        {20, "2.5", Check(2)},
        {20, "#FALSE#", Check(0)},
        {20, "", Check(0)},
        {74, "\"Other\"", Text("Other")},
        {91, "\"Courier New\"", Text("Courier New")},
        {92, "8.25", Size(8.25)},
        {92, "30", Size(0)},  // no usable size: the start-up size
        {92, "\"big\"", Size(0)},
        {204, "12", Size(12)},
        {204, "5", Size(0)},
        {328, "\"anything\"", {}},  // written, never read
        {81, "\"anything\"", {}},
    };
    for (const Case& c : cases) {
        const CaseFileRead read = ReadCaseFile(WithItem(c.field, c.item));
        ASSERT_TRUE(read.Record) << c.field << " " << c.item << ": " << read.Fault;
        EXPECT_EQ((*read.Record)[c.field], c.value) << c.field << " " << c.item;
    }
}

TEST(CaseFileRecord, OldestFilesHaveTheirWorksheetLinesMoved)
{
    const CaseFileRead read = ReadCaseFile(Cut(WriteCaseFile(Distinct()), 297));
    ASSERT_TRUE(read.Record) << read.Fault;
    const CaseRecord& r = *read.Record;
    const auto box = [&](const char* name, int member) { return r[*FieldOf(CaseWindow::Form9, name, member)].Text; };
    const auto read297 = [&](const char* name, int member) {
        const int n = *FieldOf(CaseWindow::Form9, name, member);
        return n <= 297 ? Distinct()[n].Text : std::string();
    };
    struct Move {
        const char* to;
        const char* from;  // nullptr: emptied
        int member;
    };
    const std::vector<Move> moves = {
        {"m9", "m3", 0},     {"f9", "f3", 0},     {"m3", "m4", 0},     {"f4", "f5", 0},   {"m5", "m6", 0},
        {"com5", "com6", 0}, {"m6", "m7", 0},     {"com7", "com8", 0}, {"com8", "com8", 0},
        {"m9", "m3", 1},     {"f3", "f4", 1},     {"com5", "com6", 1}, {"com7", "com8", 1},
        {"m16", "m3", 2},    {"f16", "f3", 2},    {"m3", "m4", 2},     {"com5", "com6", 2}, {"com7", "com8", 2},
        {"com8", "com9", 2}, {"m10", "m11", 2},   {"f12", "f13", 2},   {"m14", "m15", 2},
        {"m15", "m16", 2},  // the line as the file held it, not as moved
        {"f15", "f16", 2},   {"m30", "m28", 2},   {"f31", "f29", 2},
        {"m28", nullptr, 2}, {"f29", nullptr, 2},
        {"m9", nullptr, 2},  // no move names it, and the file lacks it
        {"com9", "com9", 2},
    };
    for (const Move& m : moves)
        EXPECT_EQ(box(m.to, m.member), m.from ? read297(m.from, m.member) : "") << m.to << "(" << m.member << ")";
    EXPECT_EQ(r[80].Text, "field 80") << "com12(0)'s first field is read";
    EXPECT_EQ(r[306].Text, "") << "and its later, missing field empties the box";

    const CaseFileRead newer = ReadCaseFile(Cut(WriteCaseFile(Distinct()), 327));
    EXPECT_EQ((*newer.Record)[*FieldOf(CaseWindow::Form9, "m9", 0)].Text, Distinct()[56].Text) << "no move";
}

} // namespace
} // namespace casefilecalc
