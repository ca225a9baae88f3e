// After "Clear All Data", an income or business window opened again keeps the keyboard in the box
// it had, now emptied and written afresh as "$ .00": the amount typed there replaces the zero, as
// on the window's first opening in a fresh program.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"
#include "shell/MessageBox.h"

#include <functional>

using namespace platform;

namespace realscreen {
namespace {

struct Reopened {
    const char* name;
    std::function<TextBox*(Form1&)> open;  // opens the window; the box with the keyboard
    std::function<float()> stored;
};

void PrintTo(const Reopened& r, std::ostream* os) { *os << r.name; }

class ShownAgainTest : public RealScreenTest, public ::testing::WithParamInterface<Reopened> {};

TEST_P(ShownAgainTest, AfterClearAllTheAmountTypedReplacesTheZero)
{
    const Reopened& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        for (const char* typed : {"5000", "150"}) {
            SCOPED_TRACE(typed);
            TextBox* box = c.open(*f1);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(WaitFor([box] { return HasKeyboard(*box); }))
                << "the keyboard is not in the box";
            ASSERT_EQ(OnGui([box] { return box->Text(); }), QStringLiteral("$ .00"));
            XType(QString::fromLatin1(typed));
            EXPECT_TRUE(WaitFor([box, typed] { return box->Text() == QStringLiteral("$") + QString::fromLatin1(typed); },
                                3000))
                << "the box shows " << OnGui([box] { return box->Text(); }).toStdString();
            EXPECT_EQ(OnGui(c.stored), QString::fromLatin1(typed).toFloat());
            if (std::string(typed) == "150")
                break;

            // Closed as it came, with the income window it was opened from; then a new case.
            for (int closing = 0; closing < 2 && !OnGui([f1] { return IsActiveOnScreen(*f1); }); ++closing) {
                XKey(QStringLiteral("alt+F4"));
                WaitFor([f1] { return IsActiveOnScreen(*f1); }, 2000);
            }
            ASSERT_TRUE(WaitFor([f1] { return IsActiveOnScreen(*f1); }, 5000));
            ClickOn(f1->ClearAll);
            Box* question = WaitForActive<Box>();
            ASSERT_NE(question, nullptr);
            ClickOn(question->Command1);  // Yes
            ASSERT_TRUE(WaitFor([f1] { return IsActiveOnScreen(*f1); }, 5000));
            ASSERT_EQ(OnGui(c.stored), 0.0f);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Window, ShownAgainTest,
    ::testing::Values(Reopened{"Income",
                               [](Form1& f1) -> TextBox* {
                                   auto* w = static_cast<Form12*>(ClaimantIncome().open(f1));
                                   return w != nullptr ? &w->ClaimEarned : nullptr;
                               },
                               [] { return TheModel().ClaimIncome.EarnedAmt; }},
                      Reopened{"Business",
                               [](Form1& f1) -> TextBox* {
                                   auto* w = static_cast<Form26*>(ClaimantBusiness().open(f1));
                                   return w != nullptr ? &w->AWages[0] : nullptr;
                               },
                               [] { return TheModel().ClaimBusiness[0].AWages; }}),
    [](const ::testing::TestParamInfo<Reopened>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
