#include "casefilecalc/CaseFileItems.h"

#include "runtime/Text1252.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace casefilecalc {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// What editors and copying tools leave after a file's last line: blanks, blank lines, an
// end-of-file mark (Ctrl-Z), NULs.
bool IsPadding(char c)
{
    return IsBlank(c) || IsLineEnd(c) || c == '\x1A' || c == '\0';
}

bool OnlyPaddingFrom(std::string_view s, std::size_t pos)
{
    for (; pos < s.size(); ++pos)
        if (!IsPadding(s[pos]))
            return false;
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Optional minus, digits with an optional point (digits on at least one side), optional
// exponent.
bool IsNumberText(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < t.size() && IsDigit(t[i])) {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    return i == t.size();
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

Item BareItem(std::string_view t)
{
    if (t.empty())
        return {};
    if (EqualsNoCase(t, "#TRUE#"))
        return {Item::Form::True, {}};
    if (EqualsNoCase(t, "#FALSE#"))
        return {Item::Form::False, {}};
    if (IsNumberText(t))
        return {Item::Form::Number, std::string(t)};
    return {Item::Form::Text, runtime::Utf8FromWin1252(t)};
}

std::string FieldFault(std::size_t field, const char* what)
{
    return "field " + std::to_string(field) + " " + what;
}

} // namespace

ItemList ReadItems(std::string_view s, std::size_t limit)
{
    using Stop = ItemList::Stop;
    ItemList out;
    std::size_t pos = 0;
    if (OnlyPaddingFrom(s, 0))
        return out;
    for (;;) {
        const std::size_t number = out.items.size() + 1;
        while (pos < s.size() && IsBlank(s[pos]))
            ++pos;
        if (pos < s.size() && s[pos] == '"') {
            const std::size_t close = s.find('"', pos + 1);
            if (close == std::string_view::npos) {
                out.fault = FieldFault(number, "opens a quoted text that is never closed");
                return out;
            }
            out.items.push_back({Item::Form::Text, runtime::Utf8FromWin1252(s.substr(pos + 1, close - pos - 1))});
            pos = close + 1;
            while (pos < s.size() && IsBlank(s[pos]))
                ++pos;
            if (pos < s.size() && s[pos] != ',' && !IsLineEnd(s[pos])) {
                out.fault = FieldFault(number, "has more after its closing quote");
                return out;
            }
        } else {
            std::size_t end = pos;
            while (end < s.size() && s[end] != ',' && !IsLineEnd(s[end]))
                ++end;
            std::size_t last = end;
            while (last > pos && IsBlank(s[last - 1]))
                --last;
            out.items.push_back(BareItem(s.substr(pos, last - pos)));
            pos = end;
        }

        // The separator: a comma calls for another item, even at the end of the bytes; a line end
        // closes the record. Bytes that stop at an item's last byte, at a comma or at a carriage
        // return with no line feed after it were cut short.
        if (pos >= s.size())
            return out;
        if (s[pos] == ',') {
            ++pos;
            if (out.items.size() >= limit) {
                out.stop = Stop::MoreItems;
                return out;
            }
            if (pos >= s.size()) {
                out.items.push_back({});
                return out;
            }
            continue;
        }
        if (s[pos] == '\r' && pos + 1 == s.size())
            return out;
        pos += s[pos] == '\r' && s[pos + 1] == '\n' ? 2 : 1;
        out.stop = Stop::LineEnd;
        out.followed = !OnlyPaddingFrom(s, pos);
        return out;
    }
}

std::string SpellText(std::string_view utf8)
{
    std::string bytes = runtime::Win1252FromUtf8(utf8);
    for (char& c : bytes)
        if (c == '"')
            c = '\'';
    return '"' + bytes + '"';
}

std::string SpellTruth(bool on)
{
    return on ? "#TRUE#" : "#FALSE#";
}

std::string SpellNumber(double value)
{
    // to_chars writes a point whatever the locale.
    if (!std::isfinite(value))
        return "0";
    const double rounded = std::round(value * 10000.0) / 10000.0;
    char buffer[400];  // room for the largest double written out
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0 ? 0.0 : rounded, std::chars_format::fixed, 4);
    if (error != std::errc())
        return "0";
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace casefilecalc
