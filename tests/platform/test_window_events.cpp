// What the window system does around the program's handlers: which window is active (Activate
// and Deactivate as windows are shown, closed over and switched).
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

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override
    {
        pt::ExpectNoPendingAnswers();
        DiscardAllForms();
    }
};

TEST_F(ActivationTest, ModalWindowClosedOverAWindowActivatesItAgainOnce)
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

TEST_F(ActivationTest, SwitchingWindowsDeactivatesTheOneBefore)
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

TEST_F(ActivationTest, ClosingTheActiveWindowActivatesTheOneUsedBefore)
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

} // namespace
