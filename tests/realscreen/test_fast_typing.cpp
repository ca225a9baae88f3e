// A fast typist on a real screen: the last digit of an amount goes down, Tab goes down before the
// digit comes up, and the digit's release reaches the next box. Every digit typed is kept: the
// box, its figure and the case window's gross income all say 5,000, as typed key by key.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"

#include <QWidget>

#include <functional>

using namespace platform;

namespace realscreen {
namespace {

QString TextOf(const TextBox& box)
{
    return OnGui([&box] { return box.Text(); });
}

// The tab clicked where the user clicks it, on its caption.
void ClickTab(const TabControl& tabs, int page)
{
    const QPoint at = OnGui([&tabs, page] {
        const QWidget* w = tabs.Widget();
        return w != nullptr ? w->mapToGlobal(tabs.TabRect(page).center()) : QPoint(-1, -1);
    });
    ASSERT_GE(at.x(), 0) << "the tab control has no widget";
    XClickAt(at);
    ASSERT_TRUE(WaitFor([&tabs, page] { return tabs.Tab() == page; })) << "the click did not select tab " << page;
}

struct FastBox {
    const char* name;
    std::function<TextBox*(Form1&)> open;  // opens the window; the box (nullptr when it did not come)
    const char* left;                      // the box once Tab has left it
    std::function<float()> stored;
    bool grossIncome;  // an income box: the case window's gross income follows it
};

void PrintTo(const FastBox& b, std::ostream* os) { *os << b.name; }

const FastBox kFastBoxes[] = {
    {"EarnedWages",
     [](Form1& f1) -> TextBox* {
         auto* w = static_cast<Form12*>(ClaimantIncome().open(f1));
         return w != nullptr ? &w->ClaimEarned : nullptr;
     },
     "$ 5,000.00", [] { return TheModel().ClaimIncome.EarnedAmt; }, true},
    {"BusinessWages",
     [](Form1& f1) -> TextBox* {
         auto* w = static_cast<Form26*>(ClaimantBusiness().open(f1));
         return w != nullptr ? &w->AWages[0] : nullptr;
     },
     "$ 5,000.00", [] { return TheModel().ClaimBusiness[0].AWages; }, false},
    {"PriorChildSupport",
     [](Form1& f1) -> TextBox* {
         auto* w = static_cast<Form12*>(ClaimantIncome().open(f1));
         if (w == nullptr)
             return nullptr;
         ClickTab(w->SSTab1, 3);
         return &w->ClaimPriorChildSupport;
     },
     "$5000", [] { return TheModel().ClaimIncome.PriorChildSupportAmt; }, false},
};

class FastTypingTest : public RealScreenTest, public ::testing::WithParamInterface<FastBox> {};

TEST_P(FastTypingTest, TheLastDigitRolledIntoTabIsKept)
{
    const FastBox& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        TextBox* box = c.open(*f1);
        ASSERT_NE(box, nullptr);
        const Form* w = OnGui([box] { return box->ParentForm(); });
        ClickOn(*box);
        ASSERT_TRUE(WaitFor([box] { return HasKeyboard(*box); }))
            << "the box did not take the focus";

        XType(QStringLiteral("500"));
        ASSERT_TRUE(WaitFor([box] { return box->Text() == QStringLiteral("$500"); }, 3000))
            << "the box shows " << TextOf(*box).toStdString();
        XKeyRollover(QStringLiteral("0"), QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([w, box] { return w->ActiveControl() != box; }, 3000)) << "Tab left the keyboard in the box";

        EXPECT_TRUE(WaitFor([box, &c] { return box->Text() == QString::fromUtf8(c.left); }, 3000))
            << "the box shows " << TextOf(*box).toStdString();
        EXPECT_EQ(OnGui(c.stored), 5000.0f);
        if (c.grossIncome) {
            // Monthly entry: the case window's monthly gross income.
            EXPECT_EQ(OnGui([f1] { return f1->ClaimGrossInc.Text(); }).toStdString(), "$ 5,000");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Amounts, FastTypingTest, ::testing::ValuesIn(kFastBoxes),
                         [](const ::testing::TestParamInfo<FastBox>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
