#pragma once
// Boxes that hold a figure: what the user may leave in them, and their texts read whole, by the
// one rule of runtime/FigureText.h ("$ 5,000.00" is 5000; "0,05", "5e00" and "50%" are no figure).

#include "platform/Controls.h"
#include "runtime/FigureText.h"

#include <QString>

#include <optional>

namespace figures {

inline runtime::FigureReading Read(const QString& text, runtime::FigureRules rules = {})
{
    return runtime::ReadFigure(text.toStdString(), rules);
}

// The whole text's figure; nullopt for anything else, an empty box or a figure begun included.
inline std::optional<double> Value(const QString& text, runtime::FigureRules rules = {})
{
    return runtime::FigureValue(text.toStdString(), rules);
}

// Whose the commas of the box's text are: the user's when the user typed or pasted any of them in
// the entry going on, else the box's own (the program or a regrouping wrote them, or the entry
// that typed them has ended).
inline runtime::Commas CommasOf(const platform::TextBox& box)
{
    const QString& text = box.Text();
    for (int at = 0; at < text.size(); ++at)
        if (text.at(at) == QLatin1Char(',') && box.TypedInEntry(at))
            return runtime::Commas::Typed;
    return runtime::Commas::BoxOwn;
}

// A digit corrected inside a figure the box shows counts as the digits left: the commas the box
// wrote are grouped again around them ("$ 15,000.00" with a zero taken out is "$ 1,500.00"), the
// caret after the same digit. A comma the user types is judged as typed, and so is a digit that
// runs into a comma the user typed ("12,500" typed, then a 0, is no figure).
inline void RegroupCorrections(platform::TextBox& box, runtime::FigureRules rules = {})
{
    box.Reshapes = [&box, rules](const QString& before, int caretBefore, QString& after, int& caretAfter) {
        const std::optional<runtime::Regrouped> regrouped = runtime::RegroupCorrection(
            before.toStdString(), static_cast<std::size_t>(caretBefore), after.toStdString(),
            static_cast<std::size_t>(caretAfter), CommasOf(box), rules);
        if (!regrouped)
            return;
        after = QString::fromStdString(regrouped->Text);
        caretAfter = static_cast<int>(regrouped->Caret);
    };
}

// Whether the box holds only its blank: nothing but blanks and a "$", or a zero that is the box's
// own ("$ .00", " .00", "$ 0", "0"): one the program wrote, or one the box held as it took the
// keyboard, whoever typed it, until the user's first edit. A zero the user is typing is the
// user's ("0.0" may become 0.05).
inline bool HoldsBlank(const platform::TextBox& box, runtime::FigureRules rules = {})
{
    const std::string text = box.Text().toStdString();
    const std::string_view trimmed = runtime::TrimBlanks(text);
    if (trimmed.empty() || trimmed == "$")
        return true;
    const std::optional<double> value = runtime::FigureValue(text, rules);
    return !box.EditedInEntry() && value && *value == 0.0;
}

// A paste into a box that holds only its blank replaces the blank wherever the caret stands, as
// the first digit typed there does: the box's "$" stays in front of a paste that reads with it
// ("2000" makes "$2000"), and a paste that brings its own "$" or sign replaces the whole text
// ("$5,000.00", "-$1,500").
inline void LetBlankGiveWayToPastes(platform::TextBox& box, runtime::FigureRules rules = {})
{
    box.Pasting = [&box, rules](const QString& pasted) {
        if (!HoldsBlank(box, rules))
            return;
        const QString& text = box.Text();
        const bool dollar = text.startsWith(QLatin1Char('$')) &&
                            runtime::MayBecomeFigure((QLatin1Char('$') + pasted).toStdString(), rules);
        box.SetSelStart(dollar ? 1 : 0);
        box.SetSelLength(static_cast<int>(text.size()) - box.SelStart());
    };
}

// A "$" the user types into the box's blank, where the box's own "$" stands ("$ .00", "$"), is
// that "$": the box holds "$", the caret after it, and the figure typed next follows it.
inline bool TakeDollarOverBlank(const platform::TextBox& box, const QString& before, QString& after, int& caretAfter,
                                runtime::FigureRules rules)
{
    if (!rules.Currency || !runtime::TrimBlanks(before.toStdString()).starts_with('$') || !HoldsBlank(box, rules) ||
        runtime::MayBecomeFigure(after.toStdString(), rules))
        return false;
    const auto [head, tail] = platform::SpanOfEdit(before, after);
    if (after.mid(head, after.size() - head - tail) != QLatin1String("$"))
        return false;
    after = QStringLiteral("$");
    caretAfter = 1;
    return true;
}

// A box for a figure as the user corrects and pastes it: digits corrected inside the figure count
// as the digits left, and a paste, or a "$" typed, replaces the box's blank.
inline void TakeFigureCorrections(platform::TextBox& box, runtime::FigureRules rules = {})
{
    RegroupCorrections(box, rules);
    box.Reshapes = [&box, rules, regroup = std::move(box.Reshapes)](const QString& before, int caretBefore,
                                                                     QString& after, int& caretAfter) {
        if (!TakeDollarOverBlank(box, before, after, caretAfter, rules))
            regroup(before, caretBefore, after, caretAfter);
    };
    LetBlankGiveWayToPastes(box, rules);
}

// The box takes from the user only a figure or the start of one: a character typed, a paste, a
// drop, Backspace, Delete or a cut that would leave anything else is refused with a beep (one for
// a paste) and changes nothing. Corrections and pastes are taken as TakeFigureCorrections does.
inline void KeepToFigure(platform::TextBox& box, runtime::FigureRules rules = {})
{
    box.AcceptsText = [rules](const QString& text) { return runtime::MayBecomeFigure(text.toStdString(), rules); };
    TakeFigureCorrections(box, rules);
}

} // namespace figures
