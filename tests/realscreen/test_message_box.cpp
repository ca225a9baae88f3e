// The program's message box on a real screen: a click on its text (or beside its buttons) leaves
// the keyboard with the buttons, so Enter presses the default button and Escape presses "OK" or,
// in a Yes/No question, nothing.
#include "RealScreen.h"

#include "caseentry/Form1.h"
#include "shell/MessageBox.h"

#include <QWidget>

#include <atomic>
#include <memory>

using namespace platform;

namespace realscreen {
namespace {

struct BoxAnswer {
    const char* name;
    int buttons;        // 0: "OK", 4: "Yes" and "No"
    bool onText;        // clicked on the message, else on the box beside the buttons
    QStringList keys;   // X key names, in order
    const char* focusBeforeLast;  // the button the keyboard is on before the last key (nullptr: any)
    int result;
};

void PrintTo(const BoxAnswer& b, std::ostream* os) { *os << b.name; }

class MessageBoxTest : public RealScreenTest, public ::testing::WithParamInterface<BoxAnswer> {};

const QString kCareCredit = QStringLiteral(
    "You Show 2 Children Qualified For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data "
    "Entered. The Most That Entry Could Be Is 1. The Care Tax Credit Is Only Available For Children That Reside "
    "With A Party More Than 50% Of The Time.");

TEST_P(MessageBoxTest, AClickAnywhereLeavesTheKeyboardWithTheButtons)
{
    const BoxAnswer& c = GetParam();
    RunScenario([&] {
        ASSERT_NE(StartAtCaseWindow(), nullptr);
        // Kept by the message's own code too, which may outlive a scenario that stops early.
        struct Answer {
            std::atomic<bool> given = false;
            std::atomic<int> result = -1;
        };
        const auto answer = std::make_shared<Answer>();
        const int buttons = c.buttons;
        PostToGui([answer, buttons] {
            answer->result = ShowMessage(kCareCredit, buttons, QStringLiteral("Entry Error"));
            answer->given = true;
        });
        std::atomic<bool>& answered = answer->given;
        Box* box = WaitForActive<Box>();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(OnGui([box] { return box->ActiveControl(); }), &box->Command1);

        if (c.onText) {
            std::atomic<bool> clicked = false;
            OnGui([box, &clicked] { box->Text1.Click = [&clicked] { clicked = true; }; });
            ClickOn(box->Text1);
            EXPECT_TRUE(WaitFor([&clicked] { return clicked.load(); }, 3000)) << "the click did not reach the text";
            EXPECT_EQ(OnGui([box] { return box->ActiveControl(); }), &box->Command1);
            EXPECT_EQ(OnGui([box] { return QtFocusedControl(*box); }), &box->Command1) << "the keyboard left the buttons";
        } else {
            // The keys below come after the click: what they do shows where the click left the focus.
            XClickAt(OnGui([box] {
                const QWidget* inside = box->ClientWidget();
                return inside->mapToGlobal(QPoint(8, inside->height() - 8));
            }));
        }

        for (qsizetype i = 0; i < c.keys.size(); ++i) {
            if (i == c.keys.size() - 1 && c.focusBeforeLast != nullptr) {
                const QString wanted = QString::fromLatin1(c.focusBeforeLast);
                ASSERT_TRUE(WaitFor([box, &wanted, &answered] {
                    return !answered && box->ActiveControl() != nullptr && box->ActiveControl()->Name() == wanted;
                }, 3000)) << "the question did not wait on " << c.focusBeforeLast;
            }
            XKey(c.keys[i]);
        }
        ASSERT_TRUE(WaitFor([&answered] { return answered.load(); }, 5000)) << "the box was not answered";
        EXPECT_EQ(answer->result.load(), c.result);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MessageBoxTest,
    ::testing::Values(BoxAnswer{"OkEnterAfterTextClick", 0, true, {"Return"}, nullptr, 0},
                      BoxAnswer{"YesEnterAfterTextClick", 4, true, {"Return"}, nullptr, 6},
                      BoxAnswer{"YesEnterAfterClickBesideButtons", 4, false, {"Return"}, nullptr, 6},
                      BoxAnswer{"OkEscapeAfterTextClick", 0, true, {"Escape"}, nullptr, 0},
                      // Escape is ignored: the question still waits, on "No" after Tab.
                      BoxAnswer{"YesNoIgnoresEscape", 4, true, {"Escape", "Tab", "Return"}, "Command2", 7}),
    [](const ::testing::TestParamInfo<BoxAnswer>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
