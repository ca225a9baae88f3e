// What the window system does around the program's handlers: which window is active (Activate
// and Deactivate as windows are shown, closed over and switched), and which controls can take
// the focus.
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"

#include <gtest/gtest.h>

#include <QStringList>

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

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override
    {
        pt::ExpectNoPendingAnswers();
        DiscardAllForms();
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

} // namespace
