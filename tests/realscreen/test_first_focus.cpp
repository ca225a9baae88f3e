// Every window where the user types opens on a real screen, with a window manager, ready for the
// first entry: its first entry box has the keyboard, the caret where Tab puts it (the " .00" of
// a zero amount selected), and what the user types at once lands there.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"

#include <QString>

#include <optional>

using namespace platform;

namespace realscreen {
namespace {

struct FirstFocus {
    WindowOpening window;
    QString focused;                  // the control, as ControlLabel names it
    std::optional<QString> selected;  // what is selected in it; nullopt: its whole text
    QString typed;                    // typed at once (nothing for a window without entry boxes)
    QString shows;                    // the box's text afterwards
};

void PrintTo(const FirstFocus& f, std::ostream* os) { *os << f.window.name; }

class FirstFocusTest : public RealScreenTest, public ::testing::WithParamInterface<FirstFocus> {};

TEST_P(FirstFocusTest, OpensInItsFirstEntryBoxAndTakesWhatIsTypedAtOnce)
{
    const FirstFocus& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        Form* w = c.window.open(*f1);
        ASSERT_NE(w, nullptr);

        struct Seen {
            QString active, qt, text, selected;
        };
        const Seen seen = OnGui([w] {
            Control* a = w->ActiveControl();
            Seen s{ControlLabel(a), ControlLabel(QtFocusedControl(*w)), {}, {}};
            if (auto* box = dynamic_cast<TextBox*>(a)) {
                s.text = box->Text();
                s.selected = box->SelText();
            }
            return s;
        });
        EXPECT_EQ(seen.active, c.focused);
        EXPECT_EQ(seen.qt, c.focused) << "the keyboard is elsewhere than the window's focus";
        EXPECT_EQ(seen.selected, c.selected.value_or(seen.text));
        if (c.typed.isEmpty())
            return;

        XType(c.typed);
        const bool landed = WaitFor([&] {
            auto* box = dynamic_cast<TextBox*>(w->ActiveControl());
            return box != nullptr && box->Text() == c.shows;
        });
        EXPECT_TRUE(landed) << "typed " << c.typed.toStdString() << ", the focus is on "
                            << OnGui([w] { return ControlLabel(w->ActiveControl()); }).toStdString() << " showing "
                            << OnGui([w] {
                                   auto* box = dynamic_cast<TextBox*>(w->ActiveControl());
                                   return box != nullptr ? box->Text() : QString();
                               }).toStdString();
    });
}

const QString kZero = QStringLiteral(" .00");

INSTANTIATE_TEST_SUITE_P(
    Windows, FirstFocusTest,
    ::testing::Values(FirstFocus{CaseWindow(), "ClaimantName", std::nullopt, "Smith", "Smith"},
                      FirstFocus{ClaimantIncome(), "ClaimEarned", kZero, "5000", "$5000"},
                      FirstFocus{OtherPartyIncome(), "PayerEarned", kZero, "5000", "$5000"},
                      FirstFocus{ClaimantBusiness(), "AWages(0)", kZero, "5000", "$5000"},
                      FirstFocus{ParentingTime(), "ClaimDays(0)", std::nullopt, "100", "100"},
                      // Its boxes wait for the choice of an imputation: it opens on the first one.
                      FirstFocus{Imputation(), "DoNotImpute", std::nullopt, "", ""},
                      FirstFocus{ChildSupportBonus(), "Text2", std::nullopt, "1000", "1000"},
                      FirstFocus{AlimonyBonus(), "Text2", std::nullopt, "1000", "1000"},
                      // Its boxes wait for the choice of a calculation: it opens on the first one.
                      FirstFocus{FinancialCalculator(), "Option1", std::nullopt, "", ""},
                      FirstFocus{PensionCalculator(), "CurrentAgeYrs", std::nullopt, "45", "45"},
                      FirstFocus{Withdrawal72t(), "HolderName", std::nullopt, "Smith", "Smith"},
                      FirstFocus{Worksheet(), "County(0)", std::nullopt, "Howard", "Howard"},
                      FirstFocus{OvernightEstimator(), "SchoolWeeks", std::nullopt, "36", "36"},
                      FirstFocus{WhatIfTool(), "ClaimDependents", std::nullopt, "2", "2"}),
    [](const ::testing::TestParamInfo<FirstFocus>& p) { return std::string(p.param.window.name); });

} // namespace
} // namespace realscreen
