#include "runtime/FigureText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace runtime {

bool IsBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length in bytes of the blank that starts at `at` (UTF-8), 0 for none.
std::size_t BlankAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const auto follows = [&](std::size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
    const unsigned b0 = byte(at);
    char32_t c = 0;
    std::size_t length = 0;
    if (b0 < 0x80) {
        c = b0;
        length = 1;
    } else if ((b0 & 0xE0u) == 0xC0u && follows(at + 1)) {
        c = ((b0 & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu);
        length = 2;
    } else if ((b0 & 0xF0u) == 0xE0u && follows(at + 1) && follows(at + 2)) {
        c = ((b0 & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu);
        length = 3;
    }
    const bool shortest = length == 1 || (length == 2 && c >= 0x80) || (length == 3 && c >= 0x800);
    return shortest && IsBlank(c) ? length : 0;
}

enum class Phase {
    Lead,      // blanks and the signs in front
    Whole,     // the digits before the point, with their commas
    Fraction,  // the digits after the point
    Trail,     // blanks after the number, and the closing parenthesis
};

}  // namespace

FigureReading ReadFigure(std::string_view text, FigureRules rules)
{
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);

    Phase phase = Phase::Lead;
    bool minus = false, plus = false, dollar = false, open = false, closed = false;
    bool commas = false;  // a thousands comma has been given
    int group = 0;        // digits since the last comma, or since the start
    bool digit = false;
    std::string number;   // the digits and the point, for the conversion

    // A comma or the point may follow a group only when the groups so far are complete.
    const auto groupsComplete = [&] { return commas ? group == 3 : true; };

    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t blank = BlankAt(text, at);
        const char c = blank != 0 ? ' ' : text[at];
        if (blank > 1)
            at += blank - 1;
        switch (phase) {
        case Phase::Lead:
            if (blank != 0)
                continue;
            if (c == '$' && rules.Currency && !dollar) {
                dollar = true;
                continue;
            }
            if (c == '-' && rules.Negative && !minus && !plus && !open) {
                minus = true;
                continue;
            }
            if (c == '+' && rules.Plus && !plus && !minus && !open) {
                plus = true;
                continue;
            }
            if (c == '(' && rules.Parentheses && !open && !minus && !plus) {
                open = true;
                continue;
            }
            phase = Phase::Whole;
            [[fallthrough]];
        case Phase::Whole:
            if (IsDigit(c)) {
                if (commas && group == 3)
                    return {};  // a fourth digit after a comma
                ++group;
                digit = true;
                number += c;
                continue;
            }
            if (c == ',') {
                // "0,05" is a slip for 0.05, not a grouped 5.
                if (group == 0 || (commas && group != 3) || (!commas && (group > 3 || number[0] == '0')))
                    return {};
                commas = true;
                group = 0;
                continue;
            }
            if (c == '.' && rules.Point) {
                if (!groupsComplete())
                    return {};
                number += c;
                phase = Phase::Fraction;
                continue;
            }
            if (!digit || !groupsComplete())
                return {};  // a sign or blank where a digit must come
            phase = Phase::Trail;
            break;
        case Phase::Fraction:
            if (IsDigit(c)) {
                digit = true;
                number += c;
                continue;
            }
            if (!digit)
                return {};
            phase = Phase::Trail;
            break;
        case Phase::Trail:
            break;
        }
        // Trail: blanks, and the parenthesis that closes one opened in front.
        if (blank != 0)
            continue;
        if (c == ')' && open && !closed) {
            closed = true;
            continue;
        }
        return {};
    }

    const bool whole = digit && (phase == Phase::Fraction || groupsComplete()) && open == closed;
    if (!whole)
        return {FigureState::Begun, 0};
    std::string digits = "0" + number;
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return {};
    if (minus || open)
        value = -value;
    return {FigureState::Whole, value == 0 ? 0.0 : value};
}

std::optional<double> FigureValue(std::string_view text, FigureRules rules)
{
    const FigureReading r = ReadFigure(text, rules);
    if (r.State != FigureState::Whole)
        return std::nullopt;
    return r.Value;
}

bool MayBecomeFigure(std::string_view text, FigureRules rules)
{
    return ReadFigure(text, rules).State != FigureState::NoFigure;
}

std::string_view TrimBlanks(std::string_view text)
{
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t blank = BlankAt(text, from);
        if (blank == 0)
            break;
        from += blank;
    }
    std::size_t to = text.size();
    for (bool trimmed = true; trimmed && to > from;) {
        trimmed = false;
        for (const std::size_t length : {1, 2, 3})  // a blank's length in UTF-8
            if (to - from >= length && BlankAt(text, to - length) == length) {
                to -= length;
                trimmed = true;
                break;
            }
    }
    return text.substr(from, to - from);
}

namespace {

bool IsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 0x7F)
            return false;
    return true;
}

bool OnlyOf(std::string_view text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

std::optional<Regrouped> RegroupCorrection(std::string_view before, std::size_t caretBefore, std::string_view after,
                                           std::size_t caretAfter, Commas commas, FigureRules rules)
{
    if (commas != Commas::BoxOwn || !IsAscii(before) || !IsAscii(after) || before.find(',') == std::string_view::npos ||
        ReadFigure(before, rules).State != FigureState::Whole || ReadFigure(after, rules).State == FigureState::Whole)
        return std::nullopt;

    // The edit: what lies between the texts' common start and common end.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::string_view removed = before.substr(head, before.size() - head - tail);
    const std::string_view inserted = after.substr(head, after.size() - head - tail);
    if ((removed.empty() && inserted.empty()) || !OnlyOf(inserted, "0123456789") || !OnlyOf(removed, "0123456789,."))
        return std::nullopt;

    // Every comma left is one the figure held: out, and the digits before the point regrouped.
    std::string plain;
    for (const char c : after)
        if (c != ',')
            plain += c;
    const std::size_t first = plain.find_first_of("0123456789");
    std::size_t end = first;
    while (end < plain.size() && IsDigit(plain[end]))
        ++end;
    std::string text = plain;
    if (first != std::string::npos && plain[first] != '0' && end - first > 3) {
        text = plain.substr(0, first);
        for (std::size_t k = first; k < end; ++k) {
            if (k > first && (end - k) % 3 == 0)
                text += ',';
            text += plain[k];
        }
        text += plain.substr(end);
    }
    if (ReadFigure(text, rules).State != FigureState::Whole)
        return std::nullopt;

    // The caret after as many characters other than commas as stood before it.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < std::min(caretAfter, after.size()); ++k)
        if (after[k] != ',')
            ++kept;
    std::size_t caret = 0;
    while (kept > 0 && caret < text.size()) {
        if (text[caret] != ',')
            --kept;
        ++caret;
    }
    if (caretBefore == caretAfter && caret < text.size() && text[caret] == ',')
        ++caret;
    return Regrouped{text, caret};
}

}  // namespace runtime
