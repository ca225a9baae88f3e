// Test harness: test mode, scripted answers for everything modal, a log of what was shown, and
// user actions (typing, clicking, choosing) that run the same handlers a real user's would.
//
//   using namespace platform::testing;
//   AnswerNextModal("Box", ClickButtonAnswer("Command1"));   // the program's message box: "Yes"/"OK"
//   AnswerNextMsgBox(platform::msgbox::Yes);                 // the system message box
//   AnswerNextFileDialog("/tmp/case.QDX");                   // or AnswerNextFileDialogCancel()
//   TypeInto(form.NumChild, "2");                            // KeyDown/KeyPress/KeyUp per char, Change
//   Click(form.ChildSupportButton);
//   EXPECT_EQ(LastShown().title, "Entry Error");
//   ExpectNoPendingAnswers();
//
// test_main.cpp turns test mode on and installs the failure hook (GoogleTest's ADD_FAILURE), so
// a modal window or dialog with no scripted answer fails the running test at once and is closed.
#pragma once

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace platform {

class Form;

bool IsTestMode();

namespace testing {

void SetTestMode(bool on);

// ---- failures --------------------------------------------------------------------------------
using FailureHook = std::function<void(const QString& message)>;
void SetFailureHook(FailureHook hook);  // test_main.cpp: ADD_FAILURE
FailureHook GetFailureHook();
void ReportFailure(const QString& message);

// ---- log of what was shown -------------------------------------------------------------------
struct ShownEntry {
    QString kind;     // "Modal", "Box", "MsgBox", "Open", "Save", "Printer", "PrinterSetup",
                      // "Font", "Color", "Folder", "Input", or what the caller logs
    QString title;    // caption / title
    QString text;     // message text, form name for "Modal", proposed file name ...
    QString buttons;  // "OK", "Yes/No", "OK/Help", ...
};
// Adds an entry (the shell logs its message box: Log("Box", title, text, "Yes/No")).
void Log(const QString& kind, const QString& title, const QString& text = {}, const QString& buttons = {});
const std::vector<ShownEntry>& ShownLog();
ShownEntry LastShown();  // empty entry when nothing was shown
std::vector<ShownEntry> ShownOfKind(const QString& kind);
void ClearLog();

// ---- scripted answers (one queue, answered in order) ---------------------------------------
using ModalAnswer = std::function<void(Form&)>;

// The next modal showing of window `formName` (case-insensitive) runs `answer`, which must
// hide or unload the window (by clicking a button, for instance).
void AnswerNextModal(const QString& formName, ModalAnswer answer);
// Every modal showing of `formName` with no queued answer runs `answer` (until cleared).
void AnswerEveryModal(const QString& formName, ModalAnswer answer);
void ClearStandingAnswers();

// Answer helpers: click the named command button (or choose the named option) of the window.
ModalAnswer ClickButtonAnswer(const QString& controlName, int index = -1);
// Hide the window (as if closed without a button, for a window that hides itself).
ModalAnswer CloseAnswer();

void AnswerNextMsgBox(int resultCode);
void AnswerNextFileDialog(const QString& path);  // open or save
void AnswerNextFileDialogCancel();
void AnswerNextPrinterDialog(bool ok = true);
void AnswerNextPrinterSetupDialog(bool ok = true);
void AnswerNextFontDialog(const FontSpec& font);
void AnswerNextFontDialogCancel();
void AnswerNextColorDialog(OleColor color);
void AnswerNextColorDialogCancel();
void AnswerNextFolderDialog(const QString& folder);
void AnswerNextFolderDialogCancel();
void AnswerNextInputBox(const QString& text);  // "" answers like Cancel

int PendingAnswerCount();
// Fails the test (through the hook) when scripted answers were left unused, then drops them.
void ExpectNoPendingAnswers();
void ClearAnswers();

// Resets the harness between tests: answers, standing answers, log, beep count.
void ResetHarness();

int BeepCount();

// ---- used by the platform ---------------------------------------------------------------------
// Answers a modal showing of `form` from the script; reports a failure and closes the window
// when nothing is scripted or the answer left it open.
void AnswerModal(Form& form);

struct DialogAnswer {
    bool found = false;
    bool cancel = false;
    int code = 0;
    QString text;
    OleColor color = 0;
    FontSpec font;
};
// Takes the next scripted answer of `kind` ("MsgBox", "File", "Printer", "PrinterSetup", "Font",
// "Color", "Folder", "Input"); reports a failure when the next answer is missing or of
// another kind.
DialogAnswer TakeDialogAnswer(const QString& kind, const QString& what);
void CountBeep();

// ---- user actions -----------------------------------------------------------------------------
// The VB key code of the key that types `ch` on a US keyboard ('a' and 'A' -> 65, '.' -> 190).
int VbKeyCodeForChar(QChar ch);
bool NeedsShift(QChar ch);
// Focus the box and type each character (KeyDown, KeyPress, KeyUp; MaxLength and Locked
// honoured; Change runs). "\b" types a backspace.
void TypeInto(TextBox& box, const QString& text);
// Select all of the box's text, then type (replaces the text as a user would).
void ReplaceText(TextBox& box, const QString& text);
// Press and release one key with no character (arrows, Delete...).
void PressKey(TextBox& box, int keyCode, int shift = 0);
void Click(CommandButton& b);
void Click(CheckBox& c);
void Click(OptionButton& o);
void Click(Label& l);
void Click(PictureBox& p);
void ChooseOption(OptionButton& o);
void ChooseMenu(Menu& m);
void PickComboItem(ComboBox& c, int index);
void PickComboItem(ComboBox& c, const QString& itemText);
void SelectTab(TabControl& t, int page);
// Closes the window as the close box does (QueryUnload mode 0, Unload).
void CloseByUser(Form& form);
// Brings a shown window to the front as the user does by clicking it: the window system's
// activation report, delivered to the window.
void SwitchTo(Form& form);
// The window's inner area as an image.
QImage Capture(Form& form);

} // namespace testing
} // namespace platform
