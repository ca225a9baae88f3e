// A figure replaced as a word on a real screen, with the X server's mouse and keyboard: a
// double-click anywhere on a shown figure selects the whole figure (its commas and point
// included), Ctrl+Backspace at its end and Ctrl+Delete at its start take the whole of it, so the
// figure typed next is the figure. In the Claimant's Earned Wages box, on Worksheet A's first
// line and in the child support bonus calculator.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "model/TheModel.h"
#include "results/FormBonusCS.h"
#include "worksheet/Form9.h"

#include <functional>
#include <vector>

using namespace platform;

namespace realscreen {
namespace {

QString TextOf(const TextBox& box)
{
    return OnGui([&box] { return box.Text(); });
}

// A way of taking the shown figure's word with the X server's mouse or keyboard.
struct Taking {
    const char* what;
    std::function<void(const TextBox&)> take;
};

// A double-click on the character at `at` of the figure.
Taking DoubleClickOn(const char* what, int at)
{
    return {what, [at](const TextBox& box) { XDoubleClickAt(CharacterPointOf(box, at)); }};
}

// A click into the box, then two keys (X key names).
Taking Keys(const char* what, const char* first, const char* second)
{
    return {what, [first, second](const TextBox& box) {
                ClickOn(box);
                XKey(QString::fromLatin1(first));
                XKey(QString::fromLatin1(second));
            }};
}

// The box shows `shown`, typed at the keyboard (then Tab when `tabbed`); each way of taking its
// word, then "2500" typed: the box shows `replaced`.
void TakeEachWay(Form& w, TextBox& box, const QString& typed, bool tabbed, const QString& shown,
                 const std::vector<Taking>& ways, const QString& replaced)
{
    const auto focused = [&box] { return HasKeyboard(box); };
    for (const Taking& way : ways) {
        SCOPED_TRACE(way.what);
        ClickOn(box);
        ASSERT_TRUE(WaitFor(focused)) << "the box did not take the keyboard";
        XKey(QStringLiteral("ctrl+a"));
        XType(typed);
        if (tabbed)
            XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([&] { return box.Text() == shown && focused() != tabbed; }, 3000))
            << "the box shows " << TextOf(box).toStdString();
        way.take(box);
        XType(QStringLiteral("2500"));
        EXPECT_TRUE(WaitFor([&box, &replaced] { return box.Text() == replaced; }, 3000))
            << "the box shows " << TextOf(box).toStdString();
    }
}

class WordEditTest : public RealScreenTest {};

TEST_F(WordEditTest, EarnedWagesTakeTheFigureTypedOverItsWord)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarned;
        // "$ 15,000.00": the "5" at 3, the middle "0" of "000" at 6.
        TakeEachWay(*w, box, QStringLiteral("15000"), true, QStringLiteral("$ 15,000.00"),
                    {DoubleClickOn("a double-click on the 5", 3), DoubleClickOn("a double-click on the 000", 6),
                     Keys("End, Ctrl+Backspace", "End", "ctrl+BackSpace")},
                    QStringLiteral("$ 2500"));
        EXPECT_TRUE(WaitFor([] { return TheModel().ClaimIncome.EarnedAmt == 2500.0f; }, 3000))
            << "stored " << OnGui([] { return TheModel().ClaimIncome.EarnedAmt; });
        XKey(QStringLiteral("Tab"));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$ 2,500.00"); }, 3000))
            << "after Tab the box shows " << TextOf(box).toStdString();
        EXPECT_EQ(OnGui([] { return TheModel().ClaimIncome.EarnedAmt; }), 2500.0f);
    });
}

TEST_F(WordEditTest, BonusAndWorksheetBoxesTakeTheFigureTypedOverItsWord)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* bonus = static_cast<FormBonusCS*>(ChildSupportBonus().open(*f1));
        ASSERT_NE(bonus, nullptr);
        TakeEachWay(*bonus, bonus->Text2, QStringLiteral("$ 15,000.00"), false, QStringLiteral("$ 15,000.00"),
                    {DoubleClickOn("bonus: a double-click on the 5", 3),
                     DoubleClickOn("bonus: a double-click on the 000", 6)},
                    QStringLiteral("$ 2500"));
        OnGui([bonus] { bonus->Hide(); });

        auto* f9 = static_cast<Form9*>(Worksheet().open(*f1));
        ASSERT_NE(f9, nullptr);
        TextBox* line1 = OnGui([f9] { return &f9->ValueBox("m1", 0); });
        // "$15,000": the "5" at 2, the first "0" of "000" at 4.
        TakeEachWay(*f9, *line1, QStringLiteral("$15,000"), false, QStringLiteral("$15,000"),
                    {DoubleClickOn("worksheet: a double-click on the 5", 2),
                     DoubleClickOn("worksheet: a double-click on the 000", 4),
                     Keys("worksheet: Home, Ctrl+Delete", "Home", "ctrl+Delete")},
                    QStringLiteral("2500"));
    });
}

} // namespace
} // namespace realscreen
