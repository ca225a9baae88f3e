#pragma once
// "About Bonus Calculator": the fixed help text of the bonus calculators on variable bonus
// income, in a read-only box the user scrolls. It has no code of its own; the calculators'
// "About This Calculator" buttons size its text and show it modal (ShowBonusHelp).

#include "platform/Form.h"
#include "platform/Layout.h"

#include <QString>

#include <span>

class Form18 : public platform::Form {
public:
    Form18();

    // The text the window holds.
    static const QString& HelpText();

    static std::span<const platform::LayoutRow> DesignLayout();

    // Read-only and scrolled: the window's one control.
    platform::TextBox RichTextBox1{this, "RichTextBox1"};
};

// Scales the help window, sets its whole text to 12 points times the display's smaller scale
// factor with the caret at the start and nothing selected, and shows it modal over `owner`.
void ShowBonusHelp(platform::Form* owner);
