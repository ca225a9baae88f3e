// Where the caret goes when an amount box of the income or business windows takes the focus.
#pragma once

namespace platform {
class TextBox;
}

// After the box's first character, the "$" of a formatted amount, with nothing selected; in a
// box holding an amount of zero ("$ .00") the rest of the text is selected instead, so that what
// the user types replaces it rather than running into it ("$ .005000", "$250.50 .00").
void PlaceAmountCaret(platform::TextBox& box);
