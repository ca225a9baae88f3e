// An expense the child support button refuses, typed again on a real screen as its message asks:
// Enter answers the message, the window manager gives the case window the keyboard back, and the
// 0 typed then is the box's whole entry; the button then runs the case without the message.
#include "RealScreen.h"

#include "caseentry/Form1.h"
#include "results/Form5.h"
#include "shell/MessageBox.h"

using namespace platform;

namespace realscreen {
namespace {

class RetypedEntryTest : public RealScreenTest {};

// A sole-custody case with one minor that the button takes once the Claimant's additional
// expenses are entered; every other expense is $0.
void FillCase(Form1& f)
{
    f.ClaimantName.SetText(QStringLiteral("Doe v. Doe"));
    f.NumChild.SetText(QStringLiteral("1"));
    f.MinChild.SetText(QStringLiteral("1"));
    f.CustodialOption.SetValue(true);
    f.ClaimGrossInc.SetText(QStringLiteral("$ 5,000"));
    f.PayGrossInc.SetText(QStringLiteral("$ 4,000"));
    f.ClaimDependents.SetText(QStringLiteral("2"));
    f.PayerDependents.SetText(QStringLiteral("1"));
    for (TextBox* count : {&f.ClaimDepend17, &f.ClaimDepend6, &f.PayerDepend17, &f.PayerDepend6, &f.ClaimNumCare,
                           &f.OtherNumCare})
        count->SetText(QStringLiteral("0"));
    f.ClaimHeadHouse.SetValue(true);
    f.PayerSingle.SetValue(true);
    for (TextBox* amount : {&f.ClaimDayCare, &f.OtherDayCare, &f.OtherSpecial, &f.ClaimHealthCare, &f.OtherHealthCare,
                            &f.ClaimExtraord, &f.OtherExtraord, &f.ClaimMed, &f.OtherMed})
        amount->SetText(QStringLiteral("$0"));
    f.ClaimSpecial.SetText(QString());
}

TEST_F(RetypedEntryTest, TheZeroTypedAfterTheMessageReplacesTheRefusedLetter)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        OnGui([f1] { FillCase(*f1); });
        TextBox& box = f1->ClaimSpecial;
        ClickOn(box);
        XType(QStringLiteral("P"));
        ASSERT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("P"); }, 3000));

        ClickOn(f1->ChildSupportButton);
        Box* message = WaitForActive<Box>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(OnGui([message] { return message->Text1.Text(); }),
                  QStringLiteral("Please ReEnter Claimant's Monthly Visitation Transportation and Child Education "
                                 "Expenses, Or Enter A $0 If There Are No Payments"));
        XKey(QStringLiteral("Return"));
        ASSERT_TRUE(WaitFor([f1, &box] { return IsActiveOnScreen(*f1) && QtFocusedControl(*f1) == &box; }, 5000))
            << "the keyboard did not come back to the box";

        XType(QStringLiteral("0"));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("0"); }, 3000))
            << "the box holds \"" << OnGui([&box] { return box.Text(); }).toStdString() << "\"";

        ClickOn(f1->ChildSupportButton);
        EXPECT_NE(WaitForActive<Form5>(), nullptr) << "the case did not run";
        EXPECT_EQ(OnGui([] { return LoadedInstance<Box>(); }), nullptr) << "the message came back";
    });
}

} // namespace
} // namespace realscreen
