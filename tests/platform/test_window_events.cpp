// What the window system does around the program's handlers: which window is active (Activate
// and Deactivate as windows are shown, closed over and switched), which controls can take the
// focus, where keys go and which handlers they raise, and the tab order.
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QWindow>

#include <functional>
#include <string>

using namespace platform;
namespace pt = platform::testing;

namespace {

QStringList g_log;

// A window that logs its activation; Button closes it by unloading, HideButton by hiding.
class EventForm : public Form {
public:
    explicit EventForm(const char* name) : Form(name)
    {
        Button.Click = [this] { Unload(); };
        HideButton.Click = [this] { Hide(); };
    }
    CommandButton Button{this, "Button"};
    CommandButton HideButton{this, "HideButton"};

protected:
    void Form_Activate() override { g_log << Name() + "_Activate"; }
    void Form_Deactivate() override { g_log << Name() + "_Deactivate"; }
};

struct FormA : EventForm {
    FormA() : EventForm("A") {}
};
struct FormB : EventForm {
    FormB() : EventForm("B") {}
};
struct Dialog : EventForm {
    Dialog() : EventForm("Dialog") {}
};

class WindowEventsTest : public platform::testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        g_log.clear();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
    }
};

TEST_F(WindowEventsTest, ModalWindowClosedOverAWindowActivatesItAgainOnce)
{
    struct Case {
        const char* closer;
        QStringList expected;
    };
    const Case cases[] = {
        {"Button", {"A_Activate", "A_Deactivate", "Dialog_Activate", "A_Activate"}},  // unloaded
        {"HideButton",
         {"A_Activate", "A_Deactivate", "Dialog_Activate", "Dialog_Deactivate", "A_Activate"}},  // hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closer);
        g_log.clear();
        FormInstance<FormA>().Show();
        pt::AnswerNextModal("Dialog", pt::ClickButtonAnswer(c.closer));
        FormInstance<Dialog>().ShowModal();
        EXPECT_EQ(g_log, c.expected);
        EXPECT_EQ(ActiveForm(), &FormInstance<FormA>());
        DiscardAllForms();
    }
}

TEST_F(WindowEventsTest, SwitchingWindowsDeactivatesTheOneBefore)
{
    auto& a = FormInstance<FormA>();
    auto& b = FormInstance<FormB>();
    a.Show();
    b.Show();
    a.Show();  // shown already: brought forward, activated
    pt::SwitchTo(b);
    pt::SwitchTo(b);  // active already: nothing
    EXPECT_EQ(g_log, (QStringList{"A_Activate", "A_Deactivate", "B_Activate", "B_Deactivate", "A_Activate",
                                  "A_Deactivate", "B_Activate"}));

    // While a modal window is up, the others cannot be brought forward.
    g_log.clear();
    pt::AnswerNextModal("Dialog", [&](Form& d) {
        pt::SwitchTo(a);
        EXPECT_EQ(ActiveForm(), &d);
        pt::Click(static_cast<Dialog&>(d).Button);
    });
    FormInstance<Dialog>().ShowModal();
    EXPECT_EQ(g_log, (QStringList{"B_Deactivate", "Dialog_Activate", "B_Activate"}));
}

TEST_F(WindowEventsTest, ClosingTheActiveWindowActivatesTheOneUsedBefore)
{
    auto& a = FormInstance<FormA>();
    auto& b = FormInstance<FormB>();
    a.Show();
    b.Show();
    g_log.clear();
    a.Hide();  // not the active one: nothing runs
    EXPECT_TRUE(g_log.isEmpty());
    a.Show();
    b.Show();
    g_log.clear();
    b.Hide();  // active: deactivated, and the one used before comes back
    b.Show();
    pt::Click(b.Button);  // unloaded: not deactivated
    EXPECT_EQ(g_log, (QStringList{"B_Deactivate", "A_Activate", "A_Deactivate", "B_Activate", "A_Activate"}));
    EXPECT_EQ(ActiveForm(), &a);
    a.Hide();
    EXPECT_EQ(ActiveForm(), nullptr);
}

// A window with a box in every place a control can be out of the focus's reach.
class FocusForm : public Form {
public:
    FocusForm() : Form("FocusForm")
    {
        for (TextBox* b : {&Open, &Disabled, &Hidden, &InHiddenFrame, &InDisabledFrame})
            b->GotFocus = [this, b] { log << b->Name() + "_GotFocus"; };
        Open.LostFocus = [this] { log << "Open_LostFocus"; };
        Disabled.SetEnabled(false);
        Hidden.SetVisible(false);
        HiddenFrame.SetVisible(false);
        DisabledFrame.SetEnabled(false);
        Caption.SetCaption("Amount");
        // Moves the focus where it may fail, skipping the statement that fails.
        Go.Click = [this] {
            Try([this] { Hidden.SetFocus(); });
            log << "went on";
            Try([this] { Open.SetFocus(); });
        };
        // The same without the skip: the error ends the handler.
        Stop.Click = [this] {
            Hidden.SetFocus();
            log << "went on";
        };
    }
    QStringList log;
    TextBox Open{this, "Open"};
    TextBox Disabled{this, "Disabled"};
    TextBox Hidden{this, "Hidden"};
    Frame HiddenFrame{this, "HiddenFrame"};
    TextBox InHiddenFrame{&HiddenFrame, "InHiddenFrame"};
    Frame DisabledFrame{this, "DisabledFrame"};
    TextBox InDisabledFrame{&DisabledFrame, "InDisabledFrame"};
    Label Caption{this, "Caption"};
    CommandButton Go{this, "Go"};
    CommandButton Stop{this, "Stop"};
};

TEST_F(WindowEventsTest, FocusToAControlThatCannotTakeItFailsAndTheSkipGoesOn)
{
    auto& f = FormInstance<FocusForm>();
    f.Show();
    f.Open.SetFocus();
    f.log.clear();
    for (Control* c : std::initializer_list<Control*>{&f.Disabled, &f.Hidden, &f.InHiddenFrame, &f.InDisabledFrame,
                                                      &f.Caption, &f.HiddenFrame}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_THROW(c->SetFocus(), RuntimeError);
        EXPECT_FALSE(Try([c] { c->SetFocus(); }));
        EXPECT_EQ(f.ActiveControl(), &f.Open);
    }
    EXPECT_TRUE(f.log.isEmpty());

    // A hidden window's controls refuse it too.
    f.Hide();
    EXPECT_THROW(f.Open.SetFocus(), RuntimeError);
    f.Show();

    pt::Click(f.Go);
    EXPECT_EQ(f.log, (QStringList{"Open_LostFocus", "went on", "Open_GotFocus"}));

    // Without the skip the error ends the handler, and the test that met it fails.
    QStringList failures;
    const auto previous = pt::GetFailureHook();
    pt::SetFailureHook([&](const QString& m) { failures << m; });
    f.log.clear();
    pt::Click(f.Stop);
    pt::SetFailureHook(previous);
    EXPECT_FALSE(f.log.contains("went on"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("Hidden cannot take the focus"));
}

// A window whose controls log every key and mouse handler they have.
class KeyForm : public Form {
public:
    KeyForm() : Form("KeyForm")
    {
        SetKeyPreview(true);
        A.Move(120, 120, 1500, 285);
        B.Move(120, 500, 1500, 285);
        State.Move(120, 900, 2500, 315);
        State.AddItem("Alabama");
        State.AddItem("Texas");
        Go.Move(120, 1400, 1200, 375);
        Single.Move(120, 1900, 1200, 255);
        Itemizes.Move(120, 2300, 1200, 255);
        // Enter in A moves on to B (the character is dropped); "!" opens a message window.
        A.KeyPress = [this](int& k) {
            log << QStringLiteral("A_KeyPress:%1").arg(k);
            if (k == 13) {
                k = 0;
                B.SetFocus();
            } else if (k == '!') {
                Note.ShowModal();
            }
        };
        A.KeyUp = [this](int& k, int) { log << QStringLiteral("A_KeyUp:%1").arg(k); };
        A.Click = [this] { log << "A_Click"; };
        B.KeyUp = [this](int& k, int) { log << QStringLiteral("B_KeyUp:%1").arg(k); };
        State.KeyDown = [this](int& k, int) { log << QStringLiteral("State_KeyDown:%1").arg(k); };
        State.KeyPress = [this](int& k) { log << QStringLiteral("State_KeyPress:%1").arg(k); };
        State.KeyUp = [this](int& k, int) { log << QStringLiteral("State_KeyUp:%1").arg(k); };
        State.DropDown = [this] { log << "State_DropDown"; };
        State.Click = [this] { log << "State_Click:" + State.Text(); };
        State.Change = [this] { log << "State_Change:" + State.Text(); };
        Go.KeyPress = [this](int& k) { log << QStringLiteral("Go_KeyPress:%1").arg(k); };
        Go.Click = [this] { log << "Go_Click"; };
        Single.KeyPress = [this](int& k) { log << QStringLiteral("Single_KeyPress:%1").arg(k); };
        Itemizes.KeyPress = [this](int& k) { log << QStringLiteral("Itemizes_KeyPress:%1").arg(k); };
    }
    QStringList log;
    TextBox A{this, "A"};
    TextBox B{this, "B"};
    ComboBox State{this, "State"};
    CommandButton Go{this, "Go"};
    OptionButton Single{this, "Single"};
    CheckBox Itemizes{this, "Itemizes"};
    Dialog Note;

protected:
    // The window sees every typed character first: a double quote becomes an apostrophe.
    void Form_KeyPress(int& KeyAscii) override
    {
        if (KeyAscii == '"')
            KeyAscii = '\'';
    }
};

TEST_F(WindowEventsTest, AKeyWhosePressMovedTheFocusRunsNoKeyUpInTheNextBox)
{
    KeyForm f;
    f.Show();
    pt::PressKey(f.A, keys::Return);
    EXPECT_EQ(f.log, (QStringList{"A_KeyPress:13"}));
    EXPECT_EQ(f.ActiveControl(), &f.B);
    EXPECT_EQ(f.A.Text(), QString());

    // A key whose press opens a modal window comes up in that window.
    f.log.clear();
    pt::AnswerNextModal("Dialog", pt::ClickButtonAnswer("Button"));
    pt::TypeInto(f.A, "!");
    EXPECT_EQ(f.log, (QStringList{"A_Click", "A_KeyPress:33"}));  // clicked into A first
    EXPECT_EQ(f.A.Text(), "!");
}

// A key as the window system reports it: to the window, which hands it to its focus widget.
void KeyToWindow(QWidget* window, QEvent::Type type, int key, const QString& text)
{
    QKeyEvent e(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(window->windowHandle(), &e);
}

// A key straight to a widget, as the harness delivers a press and its release.
void KeyToWidget(QWidget* w, QEvent::Type type, int key, const QString& text)
{
    QKeyEvent e(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

// A key's release runs KeyUp only in the control its press went to: not in the box Tab moved the
// focus to, nor in a box whose key was pressed in another window (a menu, a message box), however
// the key's earlier presses went.
TEST_F(WindowEventsTest, AKeysReleaseActsOnlyWhereItsPressWent)
{
    struct Case {
        const char* name;
        std::function<void(KeyForm&, QWidget& elsewhere)> keys;
        QStringList log;
    };
    const auto q = QStringLiteral("q");
    const Case cases[] = {
        {"Tab from A to B", [](KeyForm& f, QWidget&) { pt::PressKey(f.A, keys::Tab); }, {}},
        {"Enter pressed and let go in B", [](KeyForm& f, QWidget&) { pt::PressKey(f.B, keys::Return); },
         {"B_KeyUp:13"}},
        {"pressed and let go in B, reported to its window",
         [&q](KeyForm& f, QWidget&) {
             f.B.SetFocus();
             KeyToWindow(f.Window(), QEvent::KeyPress, Qt::Key_Q, q);
             KeyToWindow(f.Window(), QEvent::KeyRelease, Qt::Key_Q, q);
         },
         {"B_KeyUp:81"}},
        {"pressed in another window, let go in B",
         [&q](KeyForm& f, QWidget& elsewhere) {
             KeyToWindow(&elsewhere, QEvent::KeyPress, Qt::Key_Q, q);
             KeyToWidget(f.B.Widget(), QEvent::KeyRelease, Qt::Key_Q, q);
         },
         {}},
        {"pressed in B and let go in another window, then pressed there and let go in B",
         [&q](KeyForm& f, QWidget& elsewhere) {
             KeyToWidget(f.B.Widget(), QEvent::KeyPress, Qt::Key_Q, q);
             KeyToWidget(&elsewhere, QEvent::KeyRelease, Qt::Key_Q, q);
             KeyToWindow(&elsewhere, QEvent::KeyPress, Qt::Key_Q, q);
             KeyToWidget(f.B.Widget(), QEvent::KeyRelease, Qt::Key_Q, q);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyForm f;
        f.Show();
        QWidget elsewhere;  // a window of no control's, as a menu or a message box is
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.show();
        c.keys(f, elsewhere);
        EXPECT_EQ(f.log, c.log);
    }
}

TEST_F(WindowEventsTest, EveryControlRaisesItsKeyAndMouseHandlersAndTheWindowSeesKeysFirst)
{
    KeyForm f;
    f.Show();
    pt::TypeInto(f.State, "T\"");
    pt::PickComboItem(f.State, "Alabama");
    pt::PressKey(f.Go, 'X', keys::ShiftMask);
    pt::PressKey(f.Single, keys::Space);
    pt::PressKey(f.Itemizes, 'Y');
    pt::Click(f.A);  // a click into a box
    EXPECT_EQ(f.log, (QStringList{"State_KeyDown:84", "State_KeyPress:84", "State_Change:T", "State_KeyUp:84",
                                  "State_KeyDown:222", "State_KeyPress:39", "State_Change:T'", "State_KeyUp:222",
                                  "State_DropDown", "State_Click:Alabama", "Go_KeyPress:88", "Single_KeyPress:32",
                                  "Itemizes_KeyPress:121", "A_Click"}));
    EXPECT_TRUE(f.Single.Value());  // Space chose it
}

TEST_F(WindowEventsTest, TypedTextInAComboPicksNothing)
{
    // No completion from the list, and Enter after an item's text is not a choice.
    for (const char* typed : {"Tex\r", "texas\r", "Alab\r", "Texas\r"}) {
        SCOPED_TRACE(typed);
        KeyForm f;
        f.Show();
        pt::TypeInto(f.State, typed);
        const QString text = QString::fromLatin1(typed).chopped(1);
        EXPECT_EQ(f.State.Text(), text);
        EXPECT_EQ(static_cast<QComboBox*>(f.State.Widget())->lineEdit()->text(), text);
        EXPECT_EQ(f.State.ListIndex(), -1);
        EXPECT_FALSE(f.log.join(',').contains("State_Click"));
    }
}

// A box with the window's Default and Cancel buttons beside it; the focus moves and the clicks
// are logged.
class ButtonKeysForm : public Form {
public:
    ButtonKeysForm() : Form("ButtonKeys")
    {
        Box.Move(120, 120, 1500, 285);
        Search.Move(120, 600, 1200, 375);
        Close.Move(1500, 600, 1200, 375);
        Search.SetDefault(true);
        Close.SetCancel(true);
        Box.LostFocus = [this] { log << "Box_LostFocus"; };
        for (CommandButton* b : {&Search, &Close}) {
            b->GotFocus = [this, b] { log << b->Name() + "_GotFocus"; };
            b->Click = [this, b] { log << b->Name() + "_Click"; };
        }
    }
    QStringList log;
    TextBox Box{this, "Box"};
    CommandButton Search{this, "Search"};
    CommandButton Close{this, "Close"};
};

// Enter and Escape in a box press the window's Default and Cancel buttons and leave the focus in
// the box (no LostFocus, no GotFocus), so that what is typed next goes on into it. A button that
// has the focus takes Enter itself.
TEST_F(WindowEventsTest, EnterAndEscapePressTheWindowsButtonsAndTheBoxKeepsTheKeyboard)
{
    struct Case {
        const char* name;
        bool onButton;  // the focus on the Cancel button, else in the box
        int key;
        QStringList log;
        const char* focused;
    };
    const Case cases[] = {
        {"Enter in the box", false, keys::Return, {"Search_Click"}, "Box"},
        {"Escape in the box", false, keys::Escape, {"Close_Click"}, "Box"},
        {"Enter on a button", true, keys::Return, {"Close_Click"}, "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonKeysForm f;
        f.Show();
        pt::TypeInto(f.Box, "needle");
        if (c.onButton)
            f.Close.SetFocus();
        f.log.clear();
        pt::PressKey(f, c.key);
        EXPECT_EQ(f.log, c.log);
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), c.focused);
    }
}

// Five boxes made in one order and given another tab order, with controls Tab passes over.
class TabForm : public Form {
public:
    TabForm() : Form("TabOrder")
    {
        const char* names[] = {"First", "Second", "Third", "Fourth", "Fifth"};
        for (int i = 0; i < 5; ++i)
            boxes[i].SetText(QString::fromLatin1(names[i]));
        // Made 0..4, visited 2, 0, (label), 4, (off), 1, (hidden), 3.
        const int order[] = {1, 5, 0, 7, 3};
        for (int i = 0; i < 5; ++i)
            boxes[i].SetTabIndex(order[i]);
        Caption.SetTabIndex(2);
        Off.SetTabIndex(4);
        Off.SetTabStop(false);
        Hidden.SetTabIndex(6);
        Hidden.SetVisible(false);
        // The amount box's way: the caret after the first character, nothing selected.
        boxes[4].GotFocus = [this] { boxes[4].SetSelStart(1); };
    }
    TextBox boxes[5] = {{this, "B0"}, {this, "B1"}, {this, "B2"}, {this, "B3"}, {this, "B4"}};
    Label Caption{this, "Caption"};
    TextBox Off{this, "Off"};
    TextBox Hidden{this, "Hidden"};
};

TEST_F(WindowEventsTest, TabFollowsTheTabIndexOverWhatCanTakeTheFocus)
{
    TabForm f;
    f.Show();  // the first in the tab order has the focus
    QStringList visited{f.ActiveControl()->Name()};
    for (int i = 0; i < 5; ++i) {
        pt::PressKey(f, keys::Tab);
        visited << f.ActiveControl()->Name();
    }
    pt::PressKey(f, keys::Tab, keys::ShiftMask);
    visited << f.ActiveControl()->Name();
    EXPECT_EQ(visited, (QStringList{"B2", "B0", "B4", "B1", "B3", "B2", "B3"}));
}

TEST_F(WindowEventsTest, TabIntoABoxLeavesTheSelectionItsGotFocusSets)
{
    TabForm f;
    f.Show();
    pt::PressKey(f, keys::Tab);  // into B0: no GotFocus, the whole text selected
    pt::PressKey(f, keys::Tab);  // into B4: GotFocus puts the caret after "F"
    const auto* shown = static_cast<const QLineEdit*>(f.boxes[4].Widget());
    EXPECT_EQ(f.boxes[4].SelStart(), 1);
    EXPECT_EQ(f.boxes[4].SelLength(), 0);
    EXPECT_EQ(shown->cursorPosition(), 1);
    EXPECT_FALSE(shown->hasSelectedText());
    pt::PressKey(f, keys::Tab, keys::ShiftMask);
    EXPECT_EQ(f.boxes[0].SelStart(), 0);
    EXPECT_EQ(f.boxes[0].SelLength(), 5);
    EXPECT_EQ(static_cast<const QLineEdit*>(f.boxes[0].Widget())->selectedText(), "First");
}

// Three boxes in a row; the first goes back as the keyboard leaves it, when told to: its LostFocus
// takes the keyboard back, its whole text selected, as a box left without a figure does.
class GoBackForm : public Form {
public:
    GoBackForm() : Form("GoBack")
    {
        for (TextBox* b : {&First, &Second, &Third}) {
            b->SetText(b->Name());
            b->GotFocus = [this, b] { log << b->Name() + "_GotFocus"; };
            b->LostFocus = [this, b] { log << b->Name() + "_LostFocus"; };
        }
        First.LostFocus = [this] {
            log << "First_LostFocus";
            if (!goesBack)
                return;
            First.SetFocus();
            First.SetSelStart(0);
            First.SetSelLength(static_cast<int>(First.Text().size()));
        };
    }
    QStringList log;
    bool goesBack = false;
    TextBox First{this, "First"};
    TextBox Second{this, "Second"};
    TextBox Third{this, "Third"};
};

// A box that takes the keyboard back as it leaves: the control the keyboard only passed through
// gets neither GotFocus nor LostFocus, and shows no selection; only the box that has the keyboard
// shows one, however the keyboard left and whether or not it came back.
TEST_F(WindowEventsTest, TheFocusEventsComeInPairsAndOnlyTheBoxWithTheKeyboardShowsASelection)
{
    const struct {
        const char* how;
        std::function<void(GoBackForm&)> leave;
        const char* reached;
    } ways[] = {
        {"Tab", [](GoBackForm& f) { pt::PressKey(f, keys::Tab); }, "Second"},
        {"Shift+Tab", [](GoBackForm& f) { pt::PressKey(f, keys::Tab, keys::ShiftMask); }, "Third"},
        {"a click", [](GoBackForm& f) { pt::Click(f.Second); }, "Second"},
        {"the program", [](GoBackForm& f) { f.Third.SetFocus(); }, "Third"},
    };
    for (const auto& way : ways) {
        for (const bool goesBack : {true, false}) {
            SCOPED_TRACE(std::string(way.how) + (goesBack ? ", the box goes back" : ""));
            GoBackForm f;
            f.Show();
            pt::PressKey(f, keys::Tab, keys::ShiftMask);
            pt::PressKey(f, keys::Tab);  // into First, its text selected
            ASSERT_EQ(f.ActiveControl(), &f.First);
            f.log.clear();
            f.goesBack = goesBack;
            way.leave(f);
            const QString reached = QString::fromLatin1(way.reached);
            const QString active = goesBack ? QStringLiteral("First") : reached;
            ASSERT_NE(f.ActiveControl(), nullptr);
            EXPECT_EQ(f.ActiveControl()->Name(), active);
            const QStringList events = goesBack ? QStringList{"First_LostFocus", "First_GotFocus"}
                                                : QStringList{"First_LostFocus", reached + "_GotFocus"};
            EXPECT_EQ(f.log, events);
            if (goesBack) {
                EXPECT_EQ(f.First.SelText(), "First");
            }
            for (const TextBox* b : {&f.First, &f.Second, &f.Third})
                EXPECT_EQ(static_cast<const QLineEdit*>(b->Widget())->selectedText(),
                          b->Name() == active ? b->SelText() : QString())
                    << b->Name().toStdString();
        }
    }
}

// A box, a frame's four options (the second disabled, the last hidden), the window's own two
// options, a check box and a box after them, in that tab order; every click is logged.
class OptionGroupForm : public Form {
public:
    OptionGroupForm() : Form("OptionGroups")
    {
        for (OptionButton* o : {&A, &B, &C, &D, &Yes, &No})
            o->Click = [this, o] { log << o->Name(); };
        Check.Click = [this] { log << QStringLiteral("Check:%1").arg(Check.Value()); };
        B.SetEnabled(false);
        D.SetVisible(false);
    }
    QStringList log;
    TextBox Before{this, "Before"};
    Frame Frame1{this, "Frame1"};
    OptionButton A{&Frame1, "A"}, B{&Frame1, "B"}, C{&Frame1, "C"}, D{&Frame1, "D"};
    OptionButton Yes{this, "Yes"}, No{this, "No"};
    CheckBox Check{this, "Check"};
    TextBox After{this, "After"};
};

// Tab stops once at each group of options: at its chosen option, or at its first while none is
// chosen, going forward and back alike.
TEST_F(WindowEventsTest, AnOptionGroupIsOneTabStopAtItsChosenOption)
{
    const auto round = [](OptionGroupForm& f, int shift) {
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            pt::PressKey(f, keys::Tab, shift);
            visited << f.ActiveControl()->Name();
        }
        return visited.join(' ');
    };
    OptionGroupForm f;
    f.Show();
    ASSERT_EQ(f.ActiveControl(), &f.Before);
    EXPECT_EQ(round(f, 0), "A Yes Check After Before");
    EXPECT_EQ(round(f, keys::ShiftMask), "After Check Yes A Before");

    f.C.SetValue(true);
    f.No.SetValue(true);
    f.log.clear();
    EXPECT_EQ(round(f, 0), "C No Check After Before");
    EXPECT_EQ(round(f, keys::ShiftMask), "After Check No C Before");

    // The chosen option disabled: the group is entered at its first that can take the focus.
    f.C.SetEnabled(false);
    EXPECT_EQ(round(f, 0), "A No Check After Before");
    EXPECT_TRUE(f.log.isEmpty()) << f.log.join(' ').toStdString();  // Tab chooses nothing
    EXPECT_TRUE(f.C.Value());
}

// The arrow keys take the focus to the next or previous option of the group, round, past those
// that cannot take it, and choose it as a click does (its Click runs); the other group keeps its
// choice. Space chooses an option and turns a check box on and off.
TEST_F(WindowEventsTest, ArrowKeysChooseWithinTheGroupAndSpaceTogglesACheckBox)
{
    OptionGroupForm f;
    f.Show();
    f.No.SetValue(true);
    f.log.clear();
    pt::PressKey(f, keys::Tab);
    ASSERT_EQ(f.ActiveControl(), &f.A);
    pt::PressKey(f, keys::Space);
    EXPECT_TRUE(f.A.Value());
    QStringList visited;
    for (const int key : {keys::Down, keys::Down, keys::Up, keys::Right, keys::Left}) {
        pt::PressKey(f, key);
        visited << f.ActiveControl()->Name();
        EXPECT_TRUE(static_cast<OptionButton*>(f.ActiveControl())->Value()) << f.ActiveControl()->Name().toStdString();
    }
    EXPECT_EQ(visited.join(' '), "C A C A C");
    EXPECT_EQ(f.log.join(' '), "A C A C A C");
    EXPECT_FALSE(f.A.Value());
    EXPECT_TRUE(f.No.Value());

    pt::PressKey(f, keys::Tab);
    ASSERT_EQ(f.ActiveControl(), &f.No);
    pt::PressKey(f, keys::Up);
    EXPECT_EQ(f.ActiveControl(), &f.Yes);
    EXPECT_TRUE(f.Yes.Value());
    EXPECT_TRUE(f.C.Value());

    f.log.clear();
    pt::PressKey(f, keys::Tab);
    ASSERT_EQ(f.ActiveControl(), &f.Check);
    pt::PressKey(f, keys::Space);
    EXPECT_EQ(f.Check.Value(), 1);
    pt::PressKey(f, keys::Down);  // no group: the focus stays
    EXPECT_EQ(f.ActiveControl(), &f.Check);
    pt::PressKey(f, keys::Space);
    EXPECT_EQ(f.Check.Value(), 0);
    EXPECT_EQ(f.log.join(' '), "Check:1 Check:0");
}

} // namespace

// A window whose tab order starts with controls one does not type into: a check box, a push
// button and a locked box come before the two entry boxes.
class EntryForm : public Form {
public:
    EntryForm() : Form("EntryForm")
    {
        Pick.SetTabIndex(0);
        Go.SetTabIndex(1);
        Shown.SetTabIndex(2);
        Shown.SetLocked(true);
        Shown.SetText("Result");
        Name.SetTabIndex(3);
        Name.SetText("Smith");
        Amount.SetTabIndex(4);
        Amount.SetText("$ .00");
        // The amount box's way: a zero amount selected after its dollar sign.
        Amount.GotFocus = [this] {
            Amount.SetSelStart(1);
            Amount.SetSelLength(static_cast<int>(Amount.Text().size()) - 1);
        };
    }
    std::function<void()> onActivate;
    CheckBox Pick{this, "Pick"};
    CommandButton Go{this, "Go"};
    TextBox Shown{this, "Shown"};
    TextBox Name{this, "Name"};
    TextBox Amount{this, "Amount"};

protected:
    void Form_Activate() override
    {
        if (onActivate)
            onActivate();
    }
};

TEST_F(WindowEventsTest, AWindowOpensInItsFirstEntryBoxWithTheCaretWhereTabPutsIt)
{
    struct Case {
        const char* what;
        std::function<void(EntryForm&)> arrange;  // before the window is shown
        const char* focused;
        QString selected;  // in the focused box; empty for a control that is no box
    };
    const Case cases[] = {
        {"first entry box, whole text selected", [](EntryForm&) {}, "Name", "Smith"},
        {"its GotFocus places the caret", [](EntryForm& f) { f.Name.SetVisible(false); }, "Amount", " .00"},
        {"a disabled entry box is passed over", [](EntryForm& f) { f.Name.SetEnabled(false); }, "Amount", " .00"},
        {"no entry box: the first control",
         [](EntryForm& f) {
             f.Name.SetLocked(true);
             f.Amount.SetVisible(false);
         },
         "Pick", ""},
        {"a window that opens on its first control", [](EntryForm& f) { f.SetOpensInFirstEntryBox(false); }, "Pick",
         ""},
        {"focus given by the window's own code",
         [](EntryForm& f) { f.onActivate = [&f] { f.Amount.SetFocus(); }; }, "Amount", " .00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryForm f;
        c.arrange(f);
        f.Show();
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), c.focused);
        if (auto* box = dynamic_cast<TextBox*>(f.ActiveControl())) {
            EXPECT_EQ(box->SelText(), c.selected);
            EXPECT_EQ(static_cast<const QLineEdit*>(box->Widget())->selectedText(), c.selected);
        }
        // What is typed at once lands there.
        if (f.ActiveControl() == &f.Name) {
            pt::TypeInto(f.Name, "J");
            EXPECT_EQ(f.Name.Text(), "J");
        }
    }
}

TEST_F(WindowEventsTest, AWindowShownAgainKeepsTheBoxTheUserLeftWhileItCanTakeTheFocus)
{
    EntryForm f;
    f.Show();
    pt::Click(f.Amount);
    f.Hide();
    f.Show();
    EXPECT_EQ(f.ActiveControl(), &f.Amount);

    // Left in a box that cannot take the focus now: the first entry box, as at the first opening.
    f.Hide();
    f.Amount.SetEnabled(false);
    f.Show();
    EXPECT_EQ(f.ActiveControl(), &f.Name);
    EXPECT_EQ(f.Name.SelText(), "Smith");
}
