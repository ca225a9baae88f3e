// Where the caret goes when an amount box of the income or business windows takes the focus, and
// how the zero such a box holds gives way to the amount the user enters.
#pragma once

namespace platform {
class TextBox;
}

// After the box's first character, the "$" of a formatted amount, with nothing selected; in a
// box holding an amount of zero ("$ .00") the rest of the text is selected instead, so that what
// the user types replaces it rather than running into it ("$ .005000", "$250.50 .00").
void PlaceAmountCaret(platform::TextBox& box);

// The zero an amount box holds as it takes the focus ("$ .00", "$ 0", "0") is the window's, not
// part of what the user enters: the first character of a number typed into the box (a digit, a
// point or a minus sign) replaces the whole zero, a leading "$" kept, wherever the click put the
// caret. Otherwise 150 typed between the "." and the "0" of " .00" would read .15000, and typed
// before the "0" of "0", 1500. What follows goes where the caret is, as typed, so that "0.05" can
// be entered. A paste replaces the zero as shell/FigureEntry.h lets a box's blank give way. One
// per window: only the box with the focus takes keys.
class ZeroAmountEntry {
public:
    // From the box's GotFocus.
    void BoxEntered(const platform::TextBox& box);
    // From the box's KeyPress, once the window's handlers have had the character.
    void KeyPress(platform::TextBox& box, int KeyAscii);

private:
    const platform::TextBox* zeroBox_ = nullptr;  // the box entered holding zero, until it takes a number
};
