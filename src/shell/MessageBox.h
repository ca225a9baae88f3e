#pragma once
// The program's own message box: a modal window sized to its text and wide enough for its
// title to show whole, with one "OK" button or a
// "Yes" and a "No" button, themed and scaled like every other window.
//
//   if (ShowMessage("Do You Want To Quit Program?", 4, "Exit") == 6) ...
//
// Buttons 4 gives Yes (result 6) and No (result 7); any other value one OK (result 0). Closing
// the window without a button gives 0. It beeps, and blocks its caller until answered.
// The keyboard stays with the buttons (the text never takes the focus): Enter presses the one
// that has the focus, "Yes" or "OK" as the box opens; Escape presses "OK" and does nothing in a
// Yes/No question.

#include "platform/Form.h"

#include <QString>

class Box : public platform::Form {
public:
    Box();

    void Command1_Click();
    void Command2_Click();

public:
    platform::TextBox Text1{this, "Text1"};
    platform::PictureBox Picture1{this, "Picture1"};
    platform::CommandButton Command1{this, "Command1"};
    platform::CommandButton Command2{this, "Command2"};
};

int ShowMessage(const QString& Text, int Buttons, const QString& Title);

// After the message that refuses an entry (or a question answered "re-enter"): the keyboard in
// the refused box with the box's whole text selected, so that what the user types next replaces
// the refused entry instead of joining it. Called once the message is answered, after the box's
// GotFocus has run and whatever the answer did to the focus. A box its window no longer shows is
// left alone.
//
//   FocusOn(ClaimAge);
//   ShowMessage("Please ReEnter Claimant's Age", 0, "Entry Error");
//   ReturnToBox(ClaimAge);
void ReturnToBox(platform::Control& box);

// A box that went back to what it held (with its beep) as the keyboard left it, at the end of its
// LostFocus: when the keyboard went on to another control of the box's window (Tab, Shift+Tab,
// Enter, a click), it comes back to the box as after a refusal (ReturnToBox); the user's eyes
// went on with it and would miss the box going back. A command button or a tab of the window
// clicked keeps the keyboard: the command goes on with the figure the box went back to. Call it
// once the entry has ended, so that the box's GotFocus starts a new one.
//
//   if (entry_.Leave(box))
//       KeyboardBackToBox(box);
void KeyboardBackToBox(platform::Control& box);

// An entry refused, the one way every window refuses one: the keyboard in the box first (its
// GotFocus runs before the message), a beep of its own where the window gives one before the
// message's, the message with one OK, then ReturnToBox. Returns 1, the flag a check returns when
// it stops.
//
//   if (!age) return RefuseEntry(ClaimAge, "Please ReEnter Claimant's Age");
int RefuseEntry(platform::Control& box, const QString& Text, const QString& Title = QStringLiteral("Entry Error"),
                bool beepFirst = false);

// A warning on an entry, asked as a Yes/No question with the keyboard in the box: Yes (true) asks
// to re-enter and returns to the box as a refusal does; No leaves the keyboard where it is.
bool AskToReEnter(platform::Control& box, const QString& Text, const QString& Title = QStringLiteral("Entry Warning"),
                  bool beepFirst = false);

