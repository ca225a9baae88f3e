// The case window's shared panel on a real screen, where a key's release reaches the box the key
// moved to: the averages the parenting-time window gives the panel stand whatever keys the user
// presses there - a click into the Claimant's nights and Tab, arrows and Shift in a share box,
// digits typed fast with Tab rolled over the last one - and so do the nights the case keeps.
// Should a box take typing, the figures follow its text however fast the keys go.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"

using namespace platform;

namespace realscreen {
namespace {

// The panel's four texts, the Claimant's nights and share, then the Other party's.
std::string PanelShown(Form1& f)
{
    return OnGui([&f] {
        return QStringList{f.ClaimDays.Text(), f.PercentOfTimeValue.Text(), f.PayerDays.Text(), f.PayerPerCent.Text()}
            .join(QLatin1Char(' '))
            .toStdString();
    });
}

// Waits until the keyboard is in `box` of the case window.
void ExpectKeyboardIn(Form1& f, TextBox& box)
{
    EXPECT_TRUE(WaitFor([&box] { return HasKeyboard(box); }))
        << "the keyboard is not in " << box.Name().toStdString();
}

struct PanelCase {
    const char* name;
    const char* nights;  // typed for each of the two children
    float claimNights;
    const char* panel;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class SharedPanelKeysTest : public RealScreenTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(SharedPanelKeysTest, KeysInThePanelKeepTheParentingTimeAverages)
{
    const PanelCase& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form16*>(ParentingTime().open(*f1));
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 2; ++i) {
            ClickOn(w->ClaimDays[i]);
            XType(QString::fromLatin1(c.nights));
            const QString share = QString::fromLatin1(c.panel).section(QLatin1Char(' '), 1, 1);
            ASSERT_TRUE(WaitFor([w, i, share] { return w->PercentOfTimeValue[i].Text() == share; }, 5000))
                << "child " << i << " did not take " << c.nights << " nights";
        }
        XKey(QStringLiteral("alt+F4"));
        ASSERT_TRUE(WaitFor([f1] { return IsActiveOnScreen(*f1); }));
        ASSERT_TRUE(WaitFor([f1, &c] { return PanelShown(*f1) == c.panel; })) << PanelShown(*f1);
        OnGui([&c] {
            TheModel().ClaimOvernightsYr = c.claimNights;
            TheModel().PayerOvernightsYr = 365.0f - c.claimNights;
        });

        // A click into the Claimant's nights, then Tab: its release comes up in the share box.
        ClickOn(f1->ClaimDays);
        ExpectKeyboardIn(*f1, f1->ClaimDays);
        XKey(QStringLiteral("Tab"));
        ExpectKeyboardIn(*f1, f1->PercentOfTimeValue);
        // Arrows and Shift in both share boxes.
        for (const char* key : {"Left", "Right", "Shift_L", "shift+Left", "End"})
            XKey(QString::fromLatin1(key));
        ClickOn(f1->PayerPerCent);
        ExpectKeyboardIn(*f1, f1->PayerPerCent);
        for (const char* key : {"Home", "Shift_L", "shift+End", "Right"})
            XKey(QString::fromLatin1(key));
        // Digits typed fast in the Claimant's nights, the last one's release after Tab's press.
        ClickOn(f1->ClaimDays);
        ExpectKeyboardIn(*f1, f1->ClaimDays);
        XType(QStringLiteral("2"));
        XKeyRollover(QStringLiteral("0"), QStringLiteral("Tab"));
        ExpectKeyboardIn(*f1, f1->PercentOfTimeValue);
        // A further key in the next box is the sign every release before it has been handled.
        XKey(QStringLiteral("Right"));
        XKey(QStringLiteral("Tab"));
        ExpectKeyboardIn(*f1, f1->PayerDays);

        EXPECT_EQ(PanelShown(*f1), c.panel);
        EXPECT_EQ(OnGui([] { return TheModel().ClaimOvernightsYr; }), c.claimNights);
        EXPECT_EQ(OnGui([] { return TheModel().PayerOvernightsYr; }), 365.0f - c.claimNights);
        EXPECT_TRUE(IsActiveOnScreen(*f1)) << "a message came up";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Nights, SharedPanelKeysTest,
    ::testing::Values(PanelCase{"Nights183", "183", 183.0f, "183.0 .501 182.0 .499"},
                      PanelCase{"Nights175", "175", 175.0f, "175.0 .479 190.0 .521"},
                      PanelCase{"Nights190", "190", 190.0f, "190.0 .521 175.0 .479"}),
    [](const ::testing::TestParamInfo<PanelCase>& p) { return std::string(p.param.name); });

// Should a panel box take typing, its figure follows its text however fast the keys go: the last
// digit's release comes up in the next box after Tab, and the other three still follow "20".
TEST_F(RealScreenTest, APanelFigureTypedFastIsTakenWhole)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        ClickOn(f1->NumChild);
        XType(QStringLiteral("2"));
        ClickOn(f1->MinChild);
        XType(QStringLiteral("2"));
        ClickOn(f1->SharedOption);
        ASSERT_TRUE(WaitFor([f1] { return f1->ClaimDays.VisibleInWindow(); }));
        OnGui([f1] {
            f1->ClaimDays.SetText(QStringLiteral("183.0"));
            f1->PercentOfTimeValue.SetText(QStringLiteral(".501"));
            f1->PayerDays.SetText(QStringLiteral("182.0"));
            f1->PayerPerCent.SetText(QStringLiteral(".499"));
            for (TextBox* b : {&f1->ClaimDays, &f1->PercentOfTimeValue, &f1->PayerDays, &f1->PayerPerCent})
                b->SetLocked(false);
        });
        ClickOn(f1->ClaimDays);
        ExpectKeyboardIn(*f1, f1->ClaimDays);
        XKey(QStringLiteral("ctrl+a"));
        XType(QStringLiteral("2"));
        XKeyRollover(QStringLiteral("0"), QStringLiteral("Tab"));
        ExpectKeyboardIn(*f1, f1->PercentOfTimeValue);
        XKey(QStringLiteral("Right"));
        XKey(QStringLiteral("Tab"));
        ExpectKeyboardIn(*f1, f1->PayerDays);

        EXPECT_EQ(PanelShown(*f1), "20 .055 345.0 .945");
        EXPECT_EQ(OnGui([] { return TheModel().ClaimOvernightsYr; }), 20.0f);
        EXPECT_EQ(OnGui([] { return TheModel().PayerOvernightsYr; }), 345.0f);
    });
}

} // namespace
} // namespace realscreen
