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

// The box takes from the user only a figure or the start of one: a character typed, a paste, a
// drop, Backspace, Delete or a cut that would leave anything else is refused with a beep (one for
// a paste) and changes nothing.
inline void KeepToFigure(platform::TextBox& box, runtime::FigureRules rules = {})
{
    box.AcceptsText = [rules](const QString& text) { return runtime::MayBecomeFigure(text.toStdString(), rules); };
}

} // namespace figures
