#include "runtime/FigureText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace runtime {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

    for (const char c : text) {
        switch (phase) {
        case Phase::Lead:
            if (IsBlank(c))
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
        if (IsBlank(c))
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

}  // namespace runtime
