// Slips in the parenting-time window on a real screen, where the key that raised the message
// comes up in the message box and Enter's release comes back to the box: a number out of range
// typed over a child's 150 nights, answered with Enter or with a click on "OK", leaves the child,
// the averages and the case window as entered, and the keyboard in the box with its text selected.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "shell/MessageBox.h"

using namespace platform;

namespace realscreen {
namespace {

QStringList ChildShown(Form16& w, int i)
{
    return OnGui([&w, i] {
        return QStringList{w.ClaimDays[i].Text(), w.PercentOfTimeValue[i].Text(), w.PayerDays[i].Text(),
                           w.PayerPerCent[i].Text()};
    });
}

QStringList CaseShown(Form1& f)
{
    return OnGui([&f] {
        return QStringList{f.ClaimDays.Text(), f.PercentOfTimeValue.Text(), f.PayerDays.Text(), f.PayerPerCent.Text()};
    });
}

// The window with both minors at 150 nights, typed into the Claimant's nights of each.
Form16* OpenedAt150(Form1& f1)
{
    auto* w = static_cast<Form16*>(ParentingTime().open(f1));
    if (w == nullptr)
        return nullptr;
    for (int i = 0; i < 2; ++i) {
        ClickOn(w->ClaimDays[i]);
        XType(QStringLiteral("150"));
        if (!WaitFor([w, i] { return w->PercentOfTimeValue[i].Text() == QStringLiteral(".411"); }, 5000)) {
            ADD_FAILURE() << "child " << i << " did not take 150 nights";
            return nullptr;
        }
    }
    return w;
}

// The box clicked, its text selected with Ctrl+A, the slip typed over it.
void SelectAllIn(Form16& w, TextBox& box)
{
    ClickOn(box);
    ASSERT_TRUE(WaitFor([&box] { return HasKeyboard(box); }));
    XKey(QStringLiteral("ctrl+a"));
    ASSERT_TRUE(WaitFor([&box] { return box.SelStart() == 0 && box.SelLength() == box.Text().size(); }, 3000));
}

struct Slip {
    const char* name;
    TextBox& (*box)(Form16&);
    const char* typed;
    bool answeredWithEnter;  // else a click on "OK"
};

void PrintTo(const Slip& s, std::ostream* os) { *os << s.name; }

class ParentingSlipTest : public RealScreenTest, public ::testing::WithParamInterface<Slip> {};

TEST_P(ParentingSlipTest, TheChildStaysAsEnteredHoweverTheMessageIsAnswered)
{
    const Slip& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        Form16* w = OpenedAt150(*f1);
        ASSERT_NE(w, nullptr);
        TextBox& box = c.box(*w);
        SelectAllIn(*w, box);

        XType(QString::fromLatin1(c.typed));
        Box* message = WaitForActive<Box>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(OnGui([message] { return message->Caption(); }), QStringLiteral("Entry Error"));
        if (c.answeredWithEnter)
            XKey(QStringLiteral("Return"));
        else
            ClickOn(message->Command1);
        ASSERT_TRUE(WaitFor([w, &box] { return IsActiveOnScreen(*w) && QtFocusedControl(*w) == &box; }))
            << "the keyboard did not come back to the box";

        const QStringList entered{QStringLiteral("150"), QStringLiteral(".411"), QStringLiteral("215.0"),
                                  QStringLiteral(".589")};
        EXPECT_TRUE(WaitFor([w, &entered] { return ChildShown(*w, 0) == entered; }, 3000))
            << ChildShown(*w, 0).join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(OnGui([] { return TheModel().ClaimChildNights[0]; }), 150.0f);
        EXPECT_EQ(OnGui([] { return TheModel().PayerChildNights[0]; }), 215.0f);
        EXPECT_EQ(CaseShown(*f1), (QStringList{"150.0", ".411", "215.0", ".589"}));
        EXPECT_TRUE(OnGui([&box] { return box.SelStart() == 0 && box.SelLength() == box.Text().size(); }))
            << "the text is not selected";

        // What is typed next replaces the text: no message comes back, the figures follow it.
        const bool nights = OnGui([w, &box] { return &box == &w->ClaimDays[0] || &box == &w->PayerDays[0]; });
        XType(nights ? QStringLiteral("100") : QStringLiteral(".5"));
        XKey(QStringLiteral("Tab"));
        EXPECT_TRUE(WaitFor([w, &box] { return w->ActiveControl() != &box; }));
        EXPECT_TRUE(WaitFor(
            [&box, nights] { return box.Text() == (nights ? QStringLiteral("100") : QStringLiteral(".5")); }, 3000))
            << OnGui([&box] { return box.Text(); }).toStdString();
        EXPECT_TRUE(IsActiveOnScreen(*w)) << "a message came back";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Slips, ParentingSlipTest,
    ::testing::Values(
        Slip{"ShareEnter", [](Form16& w) -> TextBox& { return w.PercentOfTimeValue[0]; }, "215", true},
        Slip{"ShareClick", [](Form16& w) -> TextBox& { return w.PercentOfTimeValue[0]; }, "215", false},
        Slip{"NightsEnter", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "500", true},
        Slip{"NightsClick", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "500", false},
        Slip{"OthersNightsEnter", [](Form16& w) -> TextBox& { return w.PayerDays[0]; }, "400", true},
        Slip{"OthersShareClick", [](Form16& w) -> TextBox& { return w.PayerPerCent[0]; }, "2.15", false}),
    [](const ::testing::TestParamInfo<Slip>& p) { return std::string(p.param.name); });

// Tab's release lands in the share box; it changes no text there, so it changes no figure.
TEST_F(RealScreenTest, ParentingTabKeepsTheNightsTyped)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        Form16* w = OpenedAt150(*f1);
        ASSERT_NE(w, nullptr);
        SelectAllIn(*w, w->ClaimDays[0]);
        XType(QStringLiteral("183"));
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([w] { return QtFocusedControl(*w) == &w->PercentOfTimeValue[0]; }));
        // A further key in the next box is the sign the Tab's release has been handled.
        XKey(QStringLiteral("Right"));
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(WaitFor([w] { return QtFocusedControl(*w) == &w->PayerDays[0]; }));
        EXPECT_EQ(ChildShown(*w, 0), (QStringList{"183", ".501", "182.0", ".499"}));
        EXPECT_EQ(OnGui([] { return TheModel().ClaimChildNights[0]; }), 183.0f);
        EXPECT_EQ(CaseShown(*f1), (QStringList{"166.5", ".456", "198.5", ".544"}));
    });
}

} // namespace
} // namespace realscreen
