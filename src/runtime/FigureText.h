#pragma once
// What a box for a figure may hold, read whole: digits with one decimal point, thousands commas
// only between groups of three digits, a "$" in front, a minus in front where negative figures
// belong ("(3000)" on the worksheet), blanks around. Nothing else: no exponent ("5e00"), no
// "&H", no "%", no comma as a decimal point ("0,05"). Every text the program writes into such a
// box ("$ 5,000.00", "-$ 5,001", " .00") reads as the figure it shows.
//
// What the rule settles at its edges:
// - The signs in front come in any order with blanks between them: "$-5", "-$5" and "- 5" are -5,
//   "$ (30)" is -30 where parentheses belong.
// - A blank is a space, a tab or any other Unicode space (a no-break space copied from a web page
//   or a PDF); blanks count only around the figure, never inside it ("1 5" is no figure).
// - The first group before a comma has one to three digits and does not start with 0: "1234,567",
//   "0,05" and "01,000" are no figure. After a comma come exactly three digits.
// - A point needs a digit on one side: "5." and ".5" are figures, "." is only begun, ". " none.
// - A NUL ends the text (a cleaned copy is padded with them).
// - "$" alone is no figure, only a begun one; the worksheet counts it as its blank.
//
// Typing is judged by the same rule: a text is either a whole figure, the start of one (nothing
// yet, "$", "-", "1,5", "(30"), or no figure, which no further typing at its end could mend.
//
// Plain C++, no Qt. Number text never follows the machine's locale.

#include <cstddef>
#include <optional>
#include <string>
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

// A blank of a figure's text: a space, a tab, or any other Unicode space (U+00A0, U+1680, U+2000
// to U+200A, U+202F, U+205F, U+3000). The one list of them, for the box that takes a copied blank
// as a plain one too.
bool IsBlank(char32_t c);

// The text without the blanks around it (spaces, tabs and the other Unicode spaces, UTF-8).
std::string_view TrimBlanks(std::string_view text);

// Whose the commas of a figure in a box are: the box's own (the program wrote them, a regrouping
// did, or the figure has become the box's as the user's entry of it ended), or the user's, typed
// or pasted in the entry still going on.
enum class Commas { BoxOwn, Typed };

// A correction inside a figure: digits typed or pasted into it, or digits, a comma or the point
// taken out of it, leave the commas it held out of place ("15,000" with a zero taken out is
// "15,00"; with a 5 put in, "15,0500"). The figure is then the digits left: the text with its
// commas taken out and the digits before the point grouped again by threes ("1,500", "150,500";
// not when they start with 0). Only the box's own commas give way: commas the user typed are
// judged as typed ("1,500" typed, then a 0, is "1,5000", no figure), and so is an edit that puts
// in a comma or any other sign ("1,5" stays only begun); an edit that leaves a whole figure leaves
// it as it stands. nullopt when the edit is no such correction, or when regrouping would not make
// it a figure either.
//
// `before` and `after` are the texts either side of one edit, the carets byte offsets into them
// (ASCII texts only). The caret comes out after the same digit as in `after`, or, for a Delete
// (the caret where it stood), past a comma that the regrouping put there, so that a held Delete
// goes on through the digits.
struct Regrouped {
    std::string Text;
    std::size_t Caret = 0;
};
std::optional<Regrouped> RegroupCorrection(std::string_view before, std::size_t caretBefore, std::string_view after,
                                           std::size_t caretAfter, Commas commas, FigureRules rules = {});

}  // namespace runtime
