// An amount typed or pasted on a real screen into a box of the income window that shows
// "$ .00", reached by a click or by Tab: the box shows what was entered, the amount is stored,
// and Enter writes it formatted. A click anywhere in a box showing zero, in the income, business
// and case windows, then an amount typed or pasted: the amount replaces the zero.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <functional>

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
        ASSERT_TRUE(WaitFor([&box] { return HasKeyboard(box); }))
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

QString TextOf(const TextBox& box)
{
    return OnGui([&box] { return box.Text(); });
}

// A box that shows zero, in the window a user opens it in.
struct ZeroBox {
    const char* name;
    std::function<TextBox*(Form1&)> open;  // opens the window; the box (nullptr when it did not come)
    const char* zero;
    const char* tabbed150;  // the box after 150 and Tab
    std::function<float()> stored;  // nullptr: the window reads the box only when it computes
};

const ZeroBox kIncomeBox{"IncomeBox",
                         [](Form1& f1) -> TextBox* {
                             auto* w = static_cast<Form12*>(ClaimantIncome().open(f1));
                             return w != nullptr ? &w->ClaimEarnedExempt : nullptr;
                         },
                         "$ .00", "$ 150.00", [] { return TheModel().ClaimIncome.EarnedExemptAmt; }};
const ZeroBox kBusinessBox{"BusinessBox",
                           [](Form1& f1) -> TextBox* {
                               auto* w = static_cast<Form26*>(ClaimantBusiness().open(f1));
                               return w != nullptr ? &w->BWages[0] : nullptr;
                           },
                           "$ .00", "$ 150.00", [] { return TheModel().ClaimBusiness[0].BWages; }};
const ZeroBox kCaseBox{"CaseWindowBox",
                       [](Form1& f1) -> TextBox* {
                           OnGui([&f1] { f1.ClaimDayCare.SetText(QStringLiteral("0")); });
                           return &f1.ClaimDayCare;
                       },
                       "0", "150", nullptr};

struct ZeroClick {
    const ZeroBox* box;
    const char* where;
    int position;  // the character the click lands before
    bool pasted;   // 2000 pasted with Ctrl+V, else 150 typed
};

void PrintTo(const ZeroClick& c, std::ostream* os) { *os << c.box->name << c.where; }

class ZeroBoxTest : public RealScreenTest, public ::testing::WithParamInterface<ZeroClick> {};

// Typed: the box reads $150 (or 150), and Tab leaves the amount whole. Pasted: $2000.
TEST_P(ZeroBoxTest, AClickAnywhereInTheZeroThenTheAmountReplacesIt)
{
    const ZeroClick& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        TextBox* box = c.box->open(*f1);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(TextOf(*box), QString::fromUtf8(c.box->zero));
        const platform::Form* w = OnGui([box] { return box->ParentForm(); });

        const QPoint at = TextPointOf(*box, c.position);
        ASSERT_GE(at.x(), 0);
        XClickAt(at);
        ASSERT_TRUE(WaitFor([box] { return HasKeyboard(*box); }))
            << "the box did not take the focus";

        const QString dollar = c.box->zero[0] == '$' ? QStringLiteral("$") : QString();
        if (c.pasted) {
            OnGui([] { QGuiApplication::clipboard()->setText(QStringLiteral("2000")); });
            XKey(QStringLiteral("ctrl+v"));
            EXPECT_TRUE(WaitFor([box, &dollar] { return box->Text() == dollar + QStringLiteral("2000"); }, 3000))
                << "the box shows " << TextOf(*box).toStdString();
            if (c.box->stored) {
                EXPECT_TRUE(WaitFor([&c] { return c.box->stored() == 2000.0f; }, 3000))
                    << "stored " << OnGui(c.box->stored);
            }
            return;
        }
        XType(QStringLiteral("150"));
        EXPECT_TRUE(WaitFor([box, &dollar] { return box->Text() == dollar + QStringLiteral("150"); }, 3000))
            << "the box shows " << TextOf(*box).toStdString();
        XKey(QStringLiteral("Tab"));
        EXPECT_TRUE(WaitFor([w, box] { return w->ActiveControl() != box; }, 3000)) << "Tab left the focus in the box";
        EXPECT_EQ(TextOf(*box), QString::fromUtf8(c.box->tabbed150));
        if (c.box->stored) {
            EXPECT_EQ(OnGui(c.box->stored), 150.0f);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Clicked, ZeroBoxTest,
    ::testing::Values(ZeroClick{&kIncomeBox, "TypedLeft", 0, false}, ZeroClick{&kIncomeBox, "TypedMiddle", 3, false},
                      ZeroClick{&kIncomeBox, "TypedRight", 5, false}, ZeroClick{&kIncomeBox, "PastedLeft", 0, true},
                      ZeroClick{&kIncomeBox, "PastedMiddle", 3, true}, ZeroClick{&kIncomeBox, "PastedRight", 5, true},
                      ZeroClick{&kBusinessBox, "TypedLeft", 0, false},
                      ZeroClick{&kBusinessBox, "TypedMiddle", 3, false},
                      ZeroClick{&kBusinessBox, "TypedRight", 5, false}, ZeroClick{&kBusinessBox, "PastedLeft", 0, true},
                      ZeroClick{&kBusinessBox, "PastedMiddle", 3, true},
                      ZeroClick{&kBusinessBox, "PastedRight", 5, true}, ZeroClick{&kCaseBox, "TypedLeft", 0, false},
                      ZeroClick{&kCaseBox, "TypedRight", 1, false}, ZeroClick{&kCaseBox, "PastedLeft", 0, true},
                      ZeroClick{&kCaseBox, "PastedRight", 1, true}),
    [](const ::testing::TestParamInfo<ZeroClick>& p) { return std::string(p.param.box->name) + p.param.where; });

struct SelectedThenClicked {
    const ZeroBox* box;
    const char* how;
    bool byTab;  // Shift+Tab back into the box, then Shift+End; else a click into it and Ctrl+A
};

void PrintTo(const SelectedThenClicked& c, std::ostream* os) { *os << c.box->name << c.how; }

class SelectedThenClickedTest : public RealScreenTest, public ::testing::WithParamInterface<SelectedThenClicked> {};

// A box holding 150, its text selected up to its end (Ctrl+A; or Shift+Tab, which selects a case
// window box's whole text and puts an income or business box's caret after the "$", then
// Shift+End), then clicked at the end of its text, where the caret already stands: the click
// ends the selection on the screen, and 0 typed goes after the amount (1500, not 0).
TEST_P(SelectedThenClickedTest, AClickWhereTheCaretStandsEndsTheSelection)
{
    const SelectedThenClicked& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        TextBox* box = c.box->open(*f1);
        ASSERT_NE(box, nullptr);
        const platform::Form* w = OnGui([box] { return box->ParentForm(); });
        const auto focused = [box] { return HasKeyboard(*box); };

        XClickAt(TextPointOf(*box, 0));
        ASSERT_TRUE(WaitFor(focused)) << "the box did not take the focus";
        XType(QStringLiteral("150"));
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([w, box] { return w->ActiveControl() != box; }, 3000)) << "Tab left the focus in the box";
        const QString amount = QString::fromUtf8(c.box->tabbed150);
        ASSERT_EQ(TextOf(*box), amount);

        if (c.byTab) {
            XKey(QStringLiteral("shift+Tab"));
            ASSERT_TRUE(WaitFor(focused)) << "Shift+Tab did not come back to the box";
            XKey(QStringLiteral("shift+End"));
        } else {
            XClickAt(TextPointOf(*box, 0));
            ASSERT_TRUE(WaitFor(focused)) << "the box did not take the focus";
            XKey(QStringLiteral("ctrl+a"));
        }
        auto* editor = OnGui([box] { return qobject_cast<QLineEdit*>(box->Widget()); });
        ASSERT_NE(editor, nullptr);
        const auto shownSelection = [editor] {
            return editor->hasSelectedText() ? editor->selectionStart() + editor->selectedText().size() : qsizetype(-1);
        };
        ASSERT_TRUE(WaitFor([&] { return shownSelection() == amount.size(); }, 3000))
            << "the box shows no selection up to its end";

        XClickAt(TextPointOf(*box, static_cast<int>(amount.size())));
        ASSERT_TRUE(WaitFor([editor] { return !editor->hasSelectedText(); }, 3000))
            << "the click left the selection on the screen";
        XType(QStringLiteral("0"));
        EXPECT_TRUE(WaitFor([box, &amount] { return box->Text() == amount + QStringLiteral("0"); }, 3000))
            << "the box shows " << TextOf(*box).toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(
    AtTheEnd, SelectedThenClickedTest,
    ::testing::Values(SelectedThenClicked{&kCaseBox, "CtrlA", false}, SelectedThenClicked{&kCaseBox, "Tab", true},
                      SelectedThenClicked{&kIncomeBox, "CtrlA", false}, SelectedThenClicked{&kIncomeBox, "Tab", true},
                      SelectedThenClicked{&kBusinessBox, "CtrlA", false},
                      SelectedThenClicked{&kBusinessBox, "Tab", true}),
    [](const ::testing::TestParamInfo<SelectedThenClicked>& p) { return std::string(p.param.box->name) + p.param.how; });

} // namespace
} // namespace realscreen
