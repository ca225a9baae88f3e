// An amount typed or pasted on a real screen into a box of the income window that shows
// "$ .00", reached by a click or by Tab: the box shows what was entered, the amount is stored,
// and Enter writes it formatted.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "model/TheModel.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace platform;

namespace realscreen {
namespace {

struct AmountEntry {
    const char* name;
    bool byTab;   // reached with Tab from the box before it, else clicked
    bool pasted;  // pasted with Ctrl+V, else typed
};

void PrintTo(const AmountEntry& a, std::ostream* os) { *os << a.name; }

class AmountEntryTest : public RealScreenTest, public ::testing::WithParamInterface<AmountEntry> {};

TEST_P(AmountEntryTest, TheAmountEnteredIsShownStoredAndFormatted)
{
    const AmountEntry& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarnedExempt;
        ASSERT_EQ(OnGui([&box] { return box.Text(); }), QStringLiteral("$ .00"));

        if (c.byTab) {
            ASSERT_TRUE(WaitFor([w] { return w->ActiveControl() == &w->ClaimEarned; }));
            XKey(QStringLiteral("Tab"));
        } else {
            ClickOn(box);
        }
        ASSERT_TRUE(WaitFor([w, &box] { return w->ActiveControl() == &box && QtFocusedControl(*w) == &box; }))
            << "the box did not take the focus";

        if (c.pasted) {
            OnGui([] { QGuiApplication::clipboard()->setText(QStringLiteral("5000")); });
            XKey(QStringLiteral("ctrl+v"));
        } else {
            XType(QStringLiteral("5000"));
        }
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$5000"); }, 3000))
            << "the box shows " << OnGui([&box] { return box.Text(); }).toStdString();
        EXPECT_TRUE(WaitFor([] { return TheModel().ClaimIncome.EarnedExemptAmt == 5000.0f; }, 3000))
            << "stored " << OnGui([] { return TheModel().ClaimIncome.EarnedExemptAmt; });

        XKey(QStringLiteral("Return"));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$ 5,000.00"); }, 3000))
            << "after Enter the box shows " << OnGui([&box] { return box.Text(); }).toStdString();
        EXPECT_EQ(OnGui([] { return TheModel().ClaimIncome.EarnedExemptAmt; }), 5000.0f);
    });
}

INSTANTIATE_TEST_SUITE_P(IncomeBox, AmountEntryTest,
                         ::testing::Values(AmountEntry{"TypedAfterClick", false, false},
                                           AmountEntry{"TypedAfterTab", true, false},
                                           AmountEntry{"PastedAfterClick", false, true},
                                           AmountEntry{"PastedAfterTab", true, true}),
                         [](const ::testing::TestParamInfo<AmountEntry>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
