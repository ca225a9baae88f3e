#pragma once
// What a box for a figure may hold, read whole: digits with one decimal point, thousands commas
// only between groups of three digits, a "$" in front, a minus in front where negative figures
// belong ("(3000)" on the worksheet), blanks around. Nothing else: no exponent ("5e00"), no
// "&H", no "%", no comma as a decimal point ("0,05"). Every text the program writes into such a
// box ("$ 5,000.00", "-$ 5,001", " .00", "$") reads as the figure it shows.
//
// Typing is judged by the same rule: a text is either a whole figure, the start of one (nothing
// yet, "$", "-", "1,5", "(30"), or no figure, which no further typing at its end could mend.
//
// Plain C++, no Qt. Number text never follows the machine's locale.

#include <optional>
#include <string_view>

namespace runtime {

// The signs a box takes beyond digits, one point, commas, "$" and blanks.
struct FigureRules {
    bool Negative = false;     // "-" in front
    bool Parentheses = false;  // "(3000)" for -3000
    bool Point = true;         // a decimal point (off for whole counts)
    bool Currency = true;      // "$" in front (off for counts, nights and rates)
    bool Plus = false;         // "+" in front, as the worksheet marks an amount received ("+$ 500")
};

enum class FigureState {
    NoFigure,  // no typing at its end makes it a figure
    Begun,     // empty, or the start of a figure ("$", "-", ".", "1,5", "(30")
    Whole,     // a figure
};

struct FigureReading {
    FigureState State = FigureState::NoFigure;
    double Value = 0;  // a whole figure's value, else 0
};

// The text read whole by the rules. A figure too large for a double is no figure.
FigureReading ReadFigure(std::string_view text, FigureRules rules = {});

// The value of a whole figure; nullopt for anything else, a figure begun included.
std::optional<double> FigureValue(std::string_view text, FigureRules rules = {});

// True when the text is a figure or the start of one: what typing may leave in the box.
bool MayBecomeFigure(std::string_view text, FigureRules rules = {});

}  // namespace runtime
