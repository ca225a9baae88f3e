// The amount boxes of the income and business windows as the user fills them: what a box takes
// as it is typed, and the entry of the box that has the keyboard, whose figure follows its text
// and which goes back to what it held when the keyboard leaves it holding no amount.
#pragma once

#include "incomecalc/IncomePeriods.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class TextBox;
}

// The box takes from the user only an amount or the start of one, by the amount boxes' figure
// rule (incomecalc/IncomeTotals.h), an amount that would pass the limit in the period it is held
// in included: a letter, a second point, a minus behind the digits, a paste holding any of them,
// is refused as it comes, with a beep, and changes nothing. A digit corrected inside the amount
// counts as the digits left, and a paste replaces the box's blank (shell/FigureEntry.h).
void KeepToAmount(platform::TextBox& box, std::function<IncomePeriod()> period);

// The figure of an amount box as the user's edit leaves its text: a whole amount is stored, an
// empty box counts 0, a figure begun ("$", "1,") leaves the figure as the last whole one.
void FollowEditedAmount(const platform::TextBox& box, float& member, IncomePeriod period);

// The box that has the keyboard, and what it and its figure held when it took it. One per window:
// only that box takes keys.
class AmountEntry {
public:
    // From the box's GotFocus: the box, its figure and the period the figure is held in.
    void Start(platform::TextBox& box, float& member, std::function<IncomePeriod()> period);
    // From the Edited of a box the user changed without giving it the keyboard (a drop), before
    // its figure follows the edit: what the box held is the figure, written as the window writes it.
    void StartAfterEdit(platform::TextBox& box, float& member, std::function<IncomePeriod()> period);
    // Whether the entry is the box's.
    bool Holds(const platform::TextBox& box) const { return box_ == &box; }
    // From the box's Edited, once its figure has followed the edit: the text the user left.
    void Edited(const platform::TextBox& box);
    // A box the user has left holding no amount to keep ("$", ".", "1,5"): back to the text and
    // the figure it held when it took the keyboard, with a beep; the keyboard, when it is still
    // there, finds the text selected. A text the program put there is the program's to settle.
    // Before the window reads or rewrites its boxes. True when the box went back.
    bool Settle();
    // After the window has rewritten its boxes: the entry goes on from what the box holds now.
    void Restart();
    // From a box's LostFocus: the entry settled and ended. True when the box went back: the
    // window then gives it the keyboard back (KeyboardBackToBox), once it has done what it does
    // when a box is left.
    bool Leave(const platform::TextBox& box);
    // Settled and ended, as the window closes. True when the box went back.
    bool End();

private:
    platform::TextBox* box_ = nullptr;
    float* member_ = nullptr;
    std::function<IncomePeriod()> period_;
    QString text_;
    float figure_ = 0.0f;
    std::optional<QString> typed_;  // the text of the user's last edit since the entry (re)started
};
