// Test harness: test mode, scripted answers for everything modal, a log of what was shown, and
// user actions (typing, clicking, choosing) delivered through Qt as the real keyboard and mouse
// are, so they run the same code a user's would.
//
//   using namespace platform::testing;
//   form.Show();                                             // the user works in shown windows
//   AnswerNextModal("Box", ClickButtonAnswer("Command1"));   // the program's message box: "Yes"/"OK"
//   AnswerNextMsgBox(platform::msgbox::Yes);                 // the system message box
//   AnswerNextFileDialog("/tmp/case.QDX");                   // or AnswerNextFileDialogCancel()
//   TypeInto(form.NumChild, "2");                            // KeyDown/KeyPress/KeyUp per char, Change
//   PressKey(form, keys::Tab);                               // to whatever has the focus
//   Click(form.ChildSupportButton);
//   EXPECT_EQ(LastShown().title, "Entry Error");
//
// The tests' base fixture (tests/support/WindowTest.h) turns test mode on and makes the harness's
// failures GoogleTest failures at the test's line: a modal window or dialog with no scripted
// answer fails the running test at once and is closed; an answer left unused fails it at its end.
#pragma once

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <source_location>
#include <vector>

namespace platform {

class Form;

bool IsTestMode();

namespace testing {

void SetTestMode(bool on);

// ---- failures --------------------------------------------------------------------------------
// Every scripting call and user action takes the place in the test it is written at
// (std::source_location, filled in by default), so that a failure points at the test's line:
// an unanswered window at the action that opened it, an unused answer at the line that
// scripted it, a failing action at the action.
struct TestPlace {
    QString file;
    int line = 0;
};
#if defined(__cpp_lib_source_location)
using Here = std::source_location;
#else
// A library without std::source_location (clang 14 with GCC 12's library, as the fuzz build
// uses): the two things the harness takes from it, from the compiler's built-ins.
class Here {
public:
    static constexpr Here current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept
    {
        Here h;
        h.file_ = file;
        h.line_ = line;
        return h;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }

private:
    const char* file_ = "";
    unsigned line_ = 0;
};
#endif
using FailureHook = std::function<void(const QString& message)>;
void SetFailureHook(FailureHook hook);  // WindowTest.h: a GoogleTest failure
FailureHook GetFailureHook();
void ReportFailure(const QString& message);
// The place of the failure being reported, while the hook runs; line 0 when the harness cannot
// tell (a failure met while the test called the program directly).
TestPlace FailurePlace();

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
void AnswerNextModal(const QString& formName, ModalAnswer answer, Here where = Here::current());
// Every modal showing of `formName` with no queued answer runs `answer` (until cleared).
void AnswerEveryModal(const QString& formName, ModalAnswer answer, Here where = Here::current());
void ClearStandingAnswers();

// Answer helpers: click the named command button (or choose the named option) of the window.
ModalAnswer ClickButtonAnswer(const QString& controlName, int index = -1, Here where = Here::current());
// Hide the window (as if closed without a button, for a window that hides itself).
ModalAnswer CloseAnswer();

void AnswerNextMsgBox(int resultCode, Here where = Here::current());
// Presses the system message box's Help button: its help runs (logged as "MsgBoxHelp" with
// the box's title) and the box stays up for the next answer.
void AnswerNextMsgBoxHelp(Here where = Here::current());
void AnswerNextFileDialog(const QString& path, Here where = Here::current());  // open or save
void AnswerNextFileDialogCancel(Here where = Here::current());
void AnswerNextPrinterDialog(bool ok = true, Here where = Here::current());
void AnswerNextPrinterSetupDialog(bool ok = true, Here where = Here::current());
void AnswerNextFontDialog(const FontSpec& font, Here where = Here::current());
void AnswerNextFontDialogCancel(Here where = Here::current());
void AnswerNextColorDialog(OleColor color, Here where = Here::current());
void AnswerNextColorDialogCancel(Here where = Here::current());
void AnswerNextFolderDialog(const QString& folder, Here where = Here::current());
void AnswerNextFolderDialogCancel(Here where = Here::current());
void AnswerNextInputBox(const QString& text, Here where = Here::current());  // "" answers like Cancel

int PendingAnswerCount();
// Fails the test (through the hook) when scripted answers were left unused, then drops them.
void ExpectNoPendingAnswers();
void ClearAnswers();

// Resets the harness between tests: answers, standing answers, log, beep count.
void ResetHarness();

int BeepCount();
// How often text boxes have laid their text out in display lines (TextBox::DisplayLines), for
// tests of how often a command does it.
int LinesLayoutCount();

// ---- used by the platform ---------------------------------------------------------------------
// Answers a modal showing of `form` from the script; reports a failure and closes the window
// when nothing is scripted or the answer left it open.
void AnswerModal(Form& form);

struct DialogAnswer {
    bool found = false;
    bool cancel = false;
    bool help = false;  // the message box's Help button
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
void CountLinesLayout();

// ---- user actions -----------------------------------------------------------------------------
// The user's keyboard and mouse, through Qt's event delivery as the real ones: a key's press
// goes to the widget of the control that has the focus in the active window and its release
// to the one that has it when the key comes up; a click is a mouse press and release on the
// control's widget. Acting on a control the user cannot reach (hidden, disabled, in a window
// not shown or behind a modal one) fails the test. Acting in a window that is not the active
// one brings it forward first, as the user's click on it would.
//
// The VB key code of the key that types `ch` on a US keyboard ('a' and 'A' -> 65, '.' -> 190).
int VbKeyCodeForChar(QChar ch);
bool NeedsShift(QChar ch);
// Puts the focus in the control unless it has it (a click into a box or a combo's edit part,
// the caret after its text; a button, option or list is tabbed to), then types each character:
// "\b" a backspace, "\r" Enter, "\t" Tab.
void TypeInto(Control& c, const QString& text, Here where = Here::current());
// Puts the focus in the box, selects all of its text and types (replaces the text as a user
// would; an empty text deletes it).
void ReplaceText(TextBox& box, const QString& text, Here where = Here::current());
void ReplaceText(ComboBox& combo, const QString& text, Here where = Here::current());  // the edit part
// One key (a VB key code: keys::Return, keys::Delete, 'A' ...), in the control (focused first)
// or in the window, to whichever control has the focus there.
void PressKey(Control& c, int keyCode, int shift = 0, Here where = Here::current());
void PressKey(Form& form, int keyCode, int shift = 0, Here where = Here::current());
// A mouse click in the middle of the control.
void Click(Control& c, Here where = Here::current());
// A mouse click into a single-line box's text, just before the character at `position` (after
// the text when it is the text's length).
void ClickInText(TextBox& box, int position, Here where = Here::current());
// A double-click just inside the character at `position` of a single-line box's text, as
// the mouse gives it: press, release, the second press as a double-click, release.
void DoubleClickInText(TextBox& box, int position, Here where = Here::current());
void ChooseOption(OptionButton& o, Here where = Here::current());
void ChooseMenu(Menu& m, Here where = Here::current());
// Opens the list, moves to the item and presses Enter there.
void PickComboItem(ComboBox& c, int index, Here where = Here::current());
void PickComboItem(ComboBox& c, const QString& itemText, Here where = Here::current());
// Clicks the tab.
void SelectTab(TabControl& t, int page, Here where = Here::current());
// A box's context menu, opened with the keyboard's menu key in the box (focused first): the
// texts of its items as the user reads them ("Cut", "Copy", "Paste" ...; the menu is closed
// again), and choosing one of them with a click on it, which fails the test when the menu has no
// such item or it is disabled.
QStringList ContextMenuItems(Control& c, Here where = Here::current());
void ChooseContextMenuItem(Control& c, const QString& item, Here where = Here::current());
// Closes the window with its close box (QueryUnload mode 0, Unload).
void CloseByUser(Form& form, Here where = Here::current());
// Brings a shown window to the front as the user does by clicking it: the window system's
// activation report, delivered to the window.
void SwitchTo(Form& form, Here where = Here::current());
// Used by the platform when a modal window opens: keys still held down come up in it.
void ReleaseHeldKeys();
// The window's inner area as an image.
QImage Capture(Form& form);

} // namespace testing
} // namespace platform
