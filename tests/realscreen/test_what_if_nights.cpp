// The what-if tool's nights boxes on a real screen, typed as fast typists type: the last digit
// still held down when Tab goes down, its release landing in the next box. The other party's
// nights follow every digit that goes in, and nights beyond the year are refused in the box they
// were typed in, however the message is answered.
#include "RealScreen.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "parenting/FormDepends.h"
#include "shell/MessageBox.h"

using namespace platform;

namespace realscreen {
namespace {

// The tool opened over the case window for a shared case of 182.5 nights each.
FormDepends* OpenedForSharedCase(Form1& f1)
{
    OnGui([] {
        CaseModel& m = TheModel();
        m.CustodyType = "Shared";
        m.ClaimOvernightsYr = 182.5f;
        m.PayerOvernightsYr = 182.5f;
    });
    PostToGui([&f1] { OpenDependsCalculator(&f1); });
    FormDepends* w = WaitForActive<FormDepends>();
    if (w != nullptr && !WaitFor([w] { return w->ClaimNights.Visible() && w->ClaimNights.Text() == "182.5"; }))
        ADD_FAILURE() << "the nights boxes are not shown with the case's nights";
    return w;
}

QStringList NightsShown(FormDepends& w)
{
    return OnGui([&w] { return QStringList{w.ClaimNights.Text(), w.PayerNights.Text()}; });
}

// The box clicked, its text selected with Ctrl+A.
void SelectAllIn(FormDepends& w, TextBox& box)
{
    ClickOn(box);
    ASSERT_TRUE(WaitFor([&w, &box] { return QtFocusedControl(w) == &box; }));
    XKey(QStringLiteral("ctrl+a"));
    ASSERT_TRUE(WaitFor([&box] { return box.SelStart() == 0 && box.SelLength() == box.Text().size(); }, 3000));
}

TEST_F(RealScreenTest, WhatIfNightsFollowADigitStillHeldWhenTabGoesDown)
{
    struct Case {
        TextBox& (*typedInto)(FormDepends&);
        Control& (*next)(FormDepends&);       // where Tab goes
        Control& (*afterNext)(FormDepends&);  // and a second Tab
        const char* start;  // typed key by key
        const char* held;   // the last digit, let go after Tab goes down
        QStringList shown;  // Claimant, Other party
        float claim, payer;
    };
    const Case cases[] = {
        {[](FormDepends& w) -> TextBox& { return w.ClaimNights; },
         [](FormDepends& w) -> Control& { return w.PayerDependents; },
         [](FormDepends& w) -> Control& { return w.PayerDepend17; }, "18", "0", {"180", "185.00"}, 180.0f,
         185.0f},
        {[](FormDepends& w) -> TextBox& { return w.PayerNights; },
         [](FormDepends& w) -> Control& { return w.Calculate; }, [](FormDepends& w) -> Control& { return w.Reset; },
         "9", "1", {"274.00", "91"}, 274.0f, 91.0f},
    };
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        FormDepends* w = OpenedForSharedCase(*f1);
        ASSERT_NE(w, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.start);
            TextBox& box = c.typedInto(*w);
            SelectAllIn(*w, box);
            XType(QString::fromLatin1(c.start));
            XKeyRollover(QString::fromLatin1(c.held), QStringLiteral("Tab"));
            Control& next = c.next(*w);
            ASSERT_TRUE(WaitFor([w, &next] { return QtFocusedControl(*w) == &next; }));
            // A further Tab is the sign the digit's release has been handled (and goes nowhere
            // near the nights boxes, whose key releases would hide a figure left behind).
            XKey(QStringLiteral("Tab"));
            Control& afterNext = c.afterNext(*w);
            ASSERT_TRUE(WaitFor([w, &afterNext] { return QtFocusedControl(*w) == &afterNext; }));
            EXPECT_EQ(NightsShown(*w).join(QLatin1Char(' ')).toStdString(),
                      c.shown.join(QLatin1Char(' ')).toStdString());
            EXPECT_FLOAT_EQ(OnGui([w] { return w->NewClaimNights; }), c.claim);
            EXPECT_FLOAT_EQ(OnGui([w] { return w->NewPayerNights; }), c.payer);
        }
    });
}

// 500 nights typed over the Claimant's: the message at the key that makes it 500, answered with
// Enter (whose release comes back to the box) or a click; both boxes as they were, the keyboard
// in the Claimant's nights with the text selected, and what is typed next taken.
class WhatIfRefusalTest : public RealScreenTest {
protected:
    static void ExpectRefusedInTheClaimantsBox(bool answeredWithEnter);
};

void WhatIfRefusalTest::ExpectRefusedInTheClaimantsBox(bool answeredWithEnter)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        FormDepends* w = OpenedForSharedCase(*f1);
        ASSERT_NE(w, nullptr);
        SelectAllIn(*w, w->ClaimNights);
        XType(QStringLiteral("500"));
        Box* message = WaitForActive<Box>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(OnGui([message] { return message->Caption(); }), QStringLiteral("Entry Error"));
        EXPECT_EQ(OnGui([message] { return message->Text1.Text(); }),
                  QStringLiteral("Please ReEnter The Revised Overnights For The Claimant"));
        if (answeredWithEnter)
            XKey(QStringLiteral("Return"));
        else
            ClickOn(message->Command1);
        ASSERT_TRUE(WaitFor([w] { return IsActiveOnScreen(*w) && QtFocusedControl(*w) == &w->ClaimNights; }))
            << "the keyboard did not come back to the Claimant's nights";
        EXPECT_TRUE(WaitFor([w] { return NightsShown(*w) == QStringList{"182.5", "182.5"}; }, 3000))
            << NightsShown(*w).join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(OnGui([w] { return w->ClaimNights.SelStart() == 0 && w->ClaimNights.SelLength() == 5; }))
            << "the text is not selected";

        XType(QStringLiteral("200"));
        EXPECT_TRUE(WaitFor([w] { return NightsShown(*w) == QStringList{"200", "165.00"}; }, 3000))
            << NightsShown(*w).join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(IsActiveOnScreen(*w)) << "a message came back";
    });
}

TEST_F(WhatIfRefusalTest, WhatIfNightsBeyondTheYearAreRefusedInTheirBoxAnsweredWithEnter)
{
    ExpectRefusedInTheClaimantsBox(true);
}

TEST_F(WhatIfRefusalTest, WhatIfNightsBeyondTheYearAreRefusedInTheirBoxAnsweredWithAClick)
{
    ExpectRefusedInTheClaimantsBox(false);
}

} // namespace
} // namespace realscreen
