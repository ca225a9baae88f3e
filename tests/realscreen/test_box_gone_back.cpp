// An income box at $3,000 retyped as "12,5" on a real screen and left: it goes back to
// "$ 3,000.00". Left for another control of the window (Tab, Shift+Tab, a click into another box),
// the keyboard is back in it with its whole text selected, no other box showing a selection, and
// "4000" typed then replaces it; a click on the window's command button runs the command with the
// 3,000 and leaves the keyboard there.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"

#include <QLineEdit>

using namespace platform;

namespace realscreen {
namespace {

// The four ways the box is left once it holds "12,5"; only ClickCommandButton expects the keyboard
// to stay away from the box.
enum class Leaving { Tab, ShiftTab, ClickAnotherBox, ClickCommandButton };

struct GoneBack {
    const char* name;
    Leaving leaving;
};

void PrintTo(const GoneBack& c, std::ostream* os) { *os << c.name; }

class BoxGoneBackTest : public RealScreenTest, public ::testing::WithParamInterface<GoneBack> {};

// The box is given 3,000 and left so that it shows the formatted amount, then re-entered with
// Shift+Tab, selected with Ctrl+A and overtyped with "12,5". Each case then leaves it in its own
// way and checks the box's text, its selection and the stored amount.
TEST_P(BoxGoneBackTest, TheKeyboardComesBackToTheBoxUnlessACommandTookIt)
{
    const GoneBack& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarned;
        const auto focused = [&box] { return HasKeyboard(box); };
        const auto stored = [] { return TheModel().ClaimIncome.EarnedAmt; };
        // No click comes first: the typing below relies on the window opening with the keyboard
        // already in ClaimEarned.
        ASSERT_TRUE(WaitFor(focused)) << "the window did not open in its first box";

        XType(QStringLiteral("3000"));
        // Waiting for the model to hold 3000 shows that every typed key has arrived before Tab is
        // sent, so Tab cannot overtake them.
        ASSERT_TRUE(WaitFor([stored] { return stored() == 3000.0f; }, 3000));
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([w, &box] { return w->ActiveControl() != &box; }, 3000)) << "Tab left the focus in the box";
        const QString at3000 = QStringLiteral("$ 3,000.00");
        ASSERT_EQ(OnGui([&box] { return box.Text(); }), at3000);

        XKey(QStringLiteral("shift+Tab"));
        ASSERT_TRUE(WaitFor(focused)) << "Shift+Tab did not come back to the box";
        // With the formatted text wholly selected, the typed "12,5" replaces it, so the box is
        // expected to show exactly "12,5".
        XKey(QStringLiteral("ctrl+a"));
        XType(QStringLiteral("12,5"));
        ASSERT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("12,5"); }, 3000))
            << "the box shows " << OnGui([&box] { return box.Text(); }).toStdString();

        // The first three cases break out to the shared checks below; the command button case
        // makes its own checks and returns.
        switch (c.leaving) {
        case Leaving::Tab:
            XKey(QStringLiteral("Tab"));
            break;
        case Leaving::ShiftTab:
            XKey(QStringLiteral("shift+Tab"));
            break;
        case Leaving::ClickAnotherBox:
            ClickOn(w->ClaimEarnedExempt);
            break;
        case Leaving::ClickCommandButton:
            ClickOn(w->ButtonPlus1);
            // ButtonPlus1 opens the business window. The income window's active control must stay
            // on the button, with the box back at its formatted 3,000 and the model unchanged.
            ASSERT_NE(WaitForActive<Form26>(), nullptr) << "the business window did not open";
            EXPECT_EQ(OnGui([w] { return w->ActiveControl(); }), &w->ButtonPlus1);
            EXPECT_EQ(OnGui([&box] { return box.Text(); }), at3000);
            EXPECT_EQ(OnGui(stored), 3000.0f);
            return;
        }

        // The selection is read from the QLineEdit itself, which is what the screen shows;
        // qobject_cast gives null for any other widget, hence the assertion.
        auto* editor = OnGui([&box] { return qobject_cast<QLineEdit*>(box.Widget()); });
        ASSERT_NE(editor, nullptr);
        // Focus, text and selection settle in separate event steps, so one wait covers all three.
        // On failure, the message names the control holding the keyboard.
        EXPECT_TRUE(WaitFor(
            [&] { return focused() && box.Text() == at3000 && editor->selectedText() == at3000; }, 3000))
            << "the keyboard is in "
            << OnGui([w] { return w->ActiveControl() != nullptr ? w->ActiveControl()->Name() : QString(); })
                   .toStdString()
            << ", the box shows \"" << OnGui([&box] { return box.Text(); }).toStdString() << "\" with \""
            << OnGui([editor] { return editor->selectedText(); }).toStdString() << "\" selected";
        // The rejected "12,5" must never have reached the model.
        EXPECT_EQ(OnGui(stored), 3000.0f);
        // Only the box with the keyboard shows a selection: not the one the keyboard passed through.
        const QStringList alsoSelected = OnGui([w, &box] {
            QStringList names;
            // The loop runs on the GUI thread through OnGui and looks only at controls whose
            // widget is a QLineEdit.
            for (Control* control : w->Controls()) {
                const auto* shown = qobject_cast<const QLineEdit*>(control->Widget());
                if (control != &box && shown != nullptr && shown->hasSelectedText())
                    names << control->Name();
            }
            return names;
        });
        EXPECT_TRUE(alsoSelected.isEmpty()) << "selected too: " << alsoSelected.join(QLatin1Char(',')).toStdString();

        // Because the whole text is selected, the typed "4000" must replace it rather than be
        // appended after "$ 3,000.00".
        XType(QStringLiteral("4000"));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("4000"); }, 3000))
            << "the box shows " << OnGui([&box] { return box.Text(); }).toStdString();
        EXPECT_TRUE(WaitFor([stored] { return stored() == 4000.0f; }, 3000)) << "stored " << OnGui(stored);
    });
}

// Each case's name becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(IncomeBox, BoxGoneBackTest,
                         ::testing::Values(GoneBack{"Tab", Leaving::Tab}, GoneBack{"ShiftTab", Leaving::ShiftTab},
                                           GoneBack{"ClickAnotherBox", Leaving::ClickAnotherBox},
                                           GoneBack{"ClickCommandButton", Leaving::ClickCommandButton}),
                         [](const ::testing::TestParamInfo<GoneBack>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
