#include "casefilecalc/CaseFileRecord.h"

#include "casefilecalc/CaseFileItems.h"
#include "runtime/Runtime.h"

#include <stdexcept>
#include <utility>

namespace casefilecalc {

namespace {

using Form = Item::Form;

std::string_view Trimmed(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

bool IsWord(std::string_view t, std::string_view word)
{
    if (t.size() != word.size())
        return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i] >= 'A' && t[i] <= 'Z' ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
        if (c != word[i])
            return false;
    }
    return true;
}

// The number an item stands for: a bare number, or a text that reads wholly as one.
std::optional<double> NumberOf(const Item& item)
{
    if (item.form == Form::Number)
        return runtime::Val(item.text);
    if (item.form == Form::Text)
        return runtime::CDbl(item.text);
    return std::nullopt;
}

std::string TextOf(const Item& item)
{
    switch (item.form) {
    case Form::Nothing: return {};
    case Form::Text: return item.text;
    case Form::True: return "True";
    case Form::False: return "False";
    case Form::Number: return item.text;  // the digits as written
    }
    return {};
}

// On or off: true, a number other than 0 or the word "True"; false, 0, "False" or nothing.
std::optional<bool> TruthOf(const Item& item)
{
    switch (item.form) {
    case Form::Nothing:
    case Form::False: return false;
    case Form::True: return true;
    default: break;
    }
    if (item.form == Form::Text) {
        const std::string_view t = Trimmed(item.text);
        if (IsWord(t, "true"))
            return true;
        if (IsWord(t, "false"))
            return false;
    }
    if (const std::optional<double> n = NumberOf(item))
        return *n != 0;
    return std::nullopt;
}

// A check box's value: a whole number 0, 1 or 2 (a fraction rounds, a half to even; true
// counts as -1 and is refused).
std::optional<int> CheckOf(const Item& item)
{
    std::optional<double> n;
    switch (item.form) {
    case Form::Nothing:
    case Form::False: return 0;
    case Form::True: return std::nullopt;
    default: break;
    }
    if (item.form == Form::Text && IsWord(Trimmed(item.text), "false"))
        return 0;
    n = NumberOf(item);
    if (!n)
        return std::nullopt;
    const double whole = runtime::RoundHalfEven(*n);
    if (whole != 0 && whole != 1 && whole != 2)
        return std::nullopt;
    return static_cast<int>(whole);
}

double SizeOf(const Item& item)
{
    const std::optional<double> n = NumberOf(item);
    return n && *n >= kSmallestFontSize && *n <= kLargestFontSize ? *n : 0.0;
}

// The value as the message shows it: a text in quotes, shortened.
std::string Shown(const Item& item)
{
    switch (item.form) {
    case Form::True: return "#TRUE#";
    case Form::False: return "#FALSE#";
    case Form::Nothing: return "nothing";
    default: break;
    }
    std::string t = item.text;
    if (t.size() > 30)
        t = t.substr(0, 27) + "...";
    return item.form == Form::Text ? "\"" + t + "\"" : t;
}

// Converts one item for its field; the fault when the field's control cannot take it.
std::string Convert(const Field& field, const Item& item, FieldValue& value)
{
    const std::string where = "field " + std::to_string(field.Number) + " holds " + Shown(item);
    switch (field.Kind) {
    case FieldKind::Text:
    case FieldKind::Combo:
    case FieldKind::FontName: value.Text = TextOf(item); break;
    case FieldKind::Option:
    case FieldKind::Visible: {
        const std::optional<bool> on = TruthOf(item);
        if (!on)
            return where + " where a yes or no belongs";
        value.On = *on;
        break;
    }
    case FieldKind::Check: {
        const std::optional<int> check = CheckOf(item);
        if (!check)
            return where + " where a check box's 0, 1 or 2 belongs";
        value.Check = *check;
        break;
    }
    case FieldKind::FontSize:
    case FieldKind::PrintFontSize: value.Size = SizeOf(item); break;
    case FieldKind::WrittenOnly:
    case FieldKind::Empty: break;
    }
    return {};
}

struct Move {
    const char* to;
    const char* from;
};

// The boxes of a 297-field file, by the earlier layout, and where those lines stand now.
constexpr Move kWorksheetAMoves[] = {
    {"m9", "m3"}, {"f9", "f3"}, {"m3", "m4"},     {"f3", "f4"}, {"m4", "m5"}, {"f4", "f5"},
    {"m5", "m6"}, {"f5", "f6"}, {"com5", "com6"}, {"m6", "m7"}, {"f6", "f7"}, {"com7", "com8"},
};
constexpr Move kWorksheetBMoves[] = {
    {"m16", "m3"},  {"f16", "f3"},   {"m3", "m4"},   {"f3", "f4"},   {"m4", "m5"},   {"f4", "f5"},
    {"m5", "m6"},   {"f5", "f6"},    {"com5", "com6"}, {"m6", "m7"}, {"f6", "f7"},   {"com7", "com8"},
    {"com8", "com9"}, {"m10", "m11"}, {"f10", "f11"}, {"m12", "m13"}, {"f12", "f13"}, {"m13", "m14"},
    {"f13", "f14"}, {"m14", "m15"},  {"f14", "f15"}, {"m15", "m16"}, {"f15", "f16"}, {"m30", "m28"},
    {"f30", "f28"}, {"m31", "m29"},  {"f31", "f29"},
};
constexpr const char* kEmptiedWorksheetCLines[] = {"m28", "f28", "m29", "f29"};

int BoxField(const char* box, int member)
{
    const std::optional<int> n = FieldOf(CaseWindow::Form9, box, member);
    if (!n)
        throw std::logic_error(std::string("the case file holds no worksheet box ") + box);
    return *n;
}

} // namespace

CaseFileRead ReadCaseFile(std::string_view bytes)
{
    CaseFileRead read;
    const ItemList list = ReadItems(bytes, kFieldCount);
    if (!list.fault.empty()) {
        read.Fault = list.fault;
        return read;
    }
    const int held = static_cast<int>(list.items.size());
    read.FieldsHeld = held;
    if (held == 0) {
        read.Fault = "the file is empty";
        return read;
    }
    // Every writer ends the record with a line end; without it the file was cut short, perhaps
    // right at the end of a group, where a shorter file of an earlier version would end.
    if (list.stop == ItemList::Stop::Cut) {
        read.Fault = "it stops in field " + std::to_string(held) + " without the line end that closes every case file";
        return read;
    }
    // The record's line holds one case of a length some version wrote, and nothing follows it
    // but padding. Otherwise part of it is missing or another record joins it (a copy, another
    // case, the rest of a wrapped line): no field can be trusted to be the one it stands for.
    if (list.stop == ItemList::Stop::MoreItems || list.followed || !IsValidLength(held)) {
        read.Fault = "it holds more than one case or is cut short";
        return read;
    }

    CaseRecord record;
    static const Item kMissing{};
    for (const Field& field : Fields()) {
        const Item& item = field.Number <= held ? list.items[static_cast<std::size_t>(field.Number - 1)] : kMissing;
        std::string fault = Convert(field, item, record[field.Number]);
        if (!fault.empty()) {
            read.Fault = std::move(fault);
            return read;
        }
    }
    read.OldLayout = held == kBaseFieldCount;
    if (read.OldLayout)
        MoveOldLayoutBoxes(record);
    read.Record = std::move(record);
    return read;
}

std::string WriteCaseFile(const CaseRecord& record)
{
    std::string out;
    out.reserve(16 * 1024);
    for (const Field& field : Fields()) {
        if (field.Number > 1)
            out += ',';
        const FieldValue& v = record[field.Number];
        switch (field.Kind) {
        case FieldKind::Text:
        case FieldKind::Combo:
        case FieldKind::FontName: out += SpellText(v.Text); break;
        case FieldKind::Option:
        case FieldKind::Visible: out += SpellTruth(v.On); break;
        case FieldKind::Check:
        case FieldKind::WrittenOnly: out += std::to_string(v.Check); break;
        case FieldKind::FontSize: out += SpellNumber(v.Size); break;
        case FieldKind::PrintFontSize: out += SpellNumber(runtime::RoundHalfEven(v.Size)); break;
        case FieldKind::Empty: break;
        }
    }
    out += "\r\n";
    return out;
}

void MoveOldLayoutBoxes(CaseRecord& record)
{
    const CaseRecord before = record;
    const auto move = [&](const Move& m, int member) {
        record[BoxField(m.to, member)].Text = before[BoxField(m.from, member)].Text;
    };
    for (int member : {0, 1})
        for (const Move& m : kWorksheetAMoves)
            move(m, member);
    for (const Move& m : kWorksheetBMoves)
        move(m, 2);
    for (const char* box : kEmptiedWorksheetCLines)
        record[BoxField(box, 2)].Text.clear();
}

} // namespace casefilecalc
