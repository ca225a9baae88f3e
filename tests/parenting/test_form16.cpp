// The parenting-time window: its design, the rules that keep a child's four boxes consistent, the
// averages over all children and by family size, the copy of the youngest child's nights, the
// share check and the window that only hides when closed.
#include "parenting/Form16.h"

#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/RuntimeQt.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "RefusedEntry.h"
#include "shell/ScaleTheme.h"
#include "shell/SetUpDisplay.h"
#include "WindowTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace platform;
namespace ht = platform::testing;

namespace {

class ParentingWindowTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
        TheModel().Reset();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        TheModel().Reset();
        screen_.reset();
        if (previousSettingsDir_.isEmpty())
            qunsetenv("MDCALC_SETTINGS_DIR");
        else
            qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    // The window shown for this many minors, as the case window's button leaves it.
    static Form16& Opened(int minors)
    {
        TheModel().MinorChildren = minors;
        FormInstance<Form1>();
        return Shown<Form16>();
    }

    static QStringList Child(Form16& w, int i)
    {
        return {w.ClaimDays[i].Text(), w.PercentOfTimeValue[i].Text(), w.PayerDays[i].Text(), w.PayerPerCent[i].Text()};
    }

    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    std::optional<FakeScreenScope> screen_;
};

TEST_F(ParentingWindowTest, OpensAsDesigned)
{
    Form16& w = FormInstance<Form16>();
    EXPECT_EQ(w.Caption(), "Parenting Time - Based On Overnight Possession Of Children");
    EXPECT_FLOAT_EQ(w.ScaleWidth(), 8760);
    EXPECT_FLOAT_EQ(w.ScaleHeight(), 6555);
    const float left[] = {60, 4380, 60, 4380, 60, 4380};
    const float top[] = {90, 90, 1680, 1680, 3300, 3300};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.ShareFrame[i].Caption(), QStringLiteral("Child %1").arg(i + 1));
        EXPECT_FLOAT_EQ(w.ShareFrame[i].Left(), left[i]);
        EXPECT_FLOAT_EQ(w.ShareFrame[i].Top(), top[i]);
        EXPECT_FLOAT_EQ(w.ShareFrame[i].Width(), 4260);
        EXPECT_FLOAT_EQ(w.ShareFrame[i].Height(), 1530);
        EXPECT_EQ(w.Label8[i].Caption(), "Claimant's Average Parenting Time For This Child");
        EXPECT_EQ(w.Label12[i].Caption(), "Other's Average Parenting Time For This Child");
        EXPECT_FALSE(w.ClaimDays[i].Locked());
        EXPECT_EQ(w.PayerPerCent[i].BackColor(), FromRGB(255, 255, 255));
    }
    Frame& average = w.ShareFrame[Form16::Average];
    EXPECT_EQ(average.Caption(), "All Children - Average");
    EXPECT_TRUE(average.FontBold());
    EXPECT_EQ(w.Label8[Form16::Average].Caption(), "Average Time That All Children Are In Claimant's Possession");
    EXPECT_EQ(w.Label12[Form16::Average].Caption(), "Average Time That All Children Are In Other's Possession");
    for (ControlArray<TextBox>* boxes : {&w.ClaimDays, &w.PercentOfTimeValue, &w.PayerDays, &w.PayerPerCent}) {
        TextBox& b = (*boxes)[Form16::Average];
        EXPECT_TRUE(b.Locked());
        EXPECT_FALSE(b.TabStop());
        EXPECT_TRUE(b.FontBold());
        EXPECT_EQ(b.BackColor(), FromRGB(192, 255, 255));
    }
    EXPECT_EQ(w.CopyTime.Caption(), "Copy Parenting Time Of Youngest Child To Other Children");
    EXPECT_EQ(w.CopyTime.Tag(), "1000");
    EXPECT_EQ(w.PrintParentingTime.Caption(), "Print Parenting Time");

    // The copy button lies over the average frame's empty right part, not under the frame.
    const QRectF button(w.CopyTime.Left(), w.CopyTime.Top(), w.CopyTime.Width(), w.CopyTime.Height());
    const QRectF frame(average.Left(), average.Top(), average.Width(), average.Height());
    EXPECT_TRUE(frame.contains(button));
    const auto& all = w.Controls();
    EXPECT_GT(std::find(all.begin(), all.end(), &w.CopyTime), std::find(all.begin(), all.end(), &average));
    for (ControlArray<TextBox>* boxes : {&w.ClaimDays, &w.PercentOfTimeValue, &w.PayerDays, &w.PayerPerCent}) {
        TextBox& b = (*boxes)[Form16::Average];
        EXPECT_LT(average.Left() + b.Left() + b.Width(), w.CopyTime.Left()) << b.Name().toStdString();
    }
}

TEST_F(ParentingWindowTest, TabGoesChildByChildAcrossTheFourBoxes)
{
    Form16& w = Opened(2);
    w.ClaimDays[0].SetFocus();
    QStringList order;
    for (int k = 0; k < 9; ++k) {
        const Control* c = w.ActiveControl();
        order << QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index());
        ht::PressKey(w, keys::Tab);
    }
    EXPECT_EQ(order.join(' ').toStdString(),
              "ClaimDays(0) PercentOfTimeValue(0) PayerDays(0) PayerPerCent(0) ClaimDays(1) PercentOfTimeValue(1) "
              "PayerDays(1) PayerPerCent(1) ClaimDays(2)");
}

TEST_F(ParentingWindowTest, OneChildsBoxesFollowTheOneTyped)
{
    struct Case {
        TextBox& (*box)(Form16&);
        const char* typed;
        QStringList child;    // ClaimDays, PercentOfTimeValue, PayerDays, PayerPerCent
        float claimNights;    // as kept in the model: what the box shows
        QStringList average;  // from the nights shown, read back
    };
    const Case cases[] = {
        {[](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "100", {"100", ".274", "265.0", ".726"}, 100,
         {"100.0", ".274", "265.0", ".726"}},
        {[](Form16& w) -> TextBox& { return w.PayerDays[0]; }, "$100", {"265.0", ".726", "$100", ".274"}, 265,
         {"265.0", ".726", "100.0", ".274"}},
        {[](Form16& w) -> TextBox& { return w.PercentOfTimeValue[0]; }, ".333", {"121.5", ".333", "243.5", ".667"},
         121.5f, {"121.5", ".333", "243.5", ".667"}},
        {[](Form16& w) -> TextBox& { return w.PayerPerCent[0]; }, ".25", {"273.8", ".750", "91.3", ".25"}, 273.8f,
         {"273.8", ".750", "91.2", ".250"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DiscardAllForms();
        Form16& w = Opened(1);
        ht::TypeInto(c.box(w), c.typed);
        EXPECT_EQ(Child(w, 0), c.child);
        EXPECT_FLOAT_EQ(TheModel().ClaimChildNights[0], c.claimNights);
        EXPECT_EQ(Child(w, Form16::Average), c.average);
        // The case window's shared panel shows the same averages.
        Form1& f = FormInstance<Form1>();
        EXPECT_EQ((QStringList{f.ClaimDays.Text(), f.PercentOfTimeValue.Text(), f.PayerDays.Text(),
                               f.PayerPerCent.Text()}),
                  c.average);
    }
}

TEST_F(ParentingWindowTest, AKeyThatChangesNoTextChangesNoFigure)
{
    Form16& w = Opened(1);
    ht::TypeInto(w.ClaimDays[0], "183");
    ht::PressKey(w, keys::Tab);  // its release lands in the share box
    ht::PressKey(w, keys::Right);
    ht::PressKey(w, keys::Shift, keys::ShiftMask);
    EXPECT_EQ(w.ActiveControl(), &w.PercentOfTimeValue[0]);
    EXPECT_EQ(Child(w, 0), (QStringList{"183", ".501", "182.0", ".499"}));
    EXPECT_FLOAT_EQ(TheModel().ClaimChildNights[0], 183);
    EXPECT_FLOAT_EQ(TheModel().ClaimChildShare[0], 183.0f / 365.0f);
    ht::CloseByUser(w);
    EXPECT_FLOAT_EQ(TheModel().ClaimTierNights[1], 183);
    EXPECT_EQ(FormInstance<Form1>().ClaimDays.Text(), "183.0");
}

TEST_F(ParentingWindowTest, AveragesOverTheMinorsAndByFamilySize)
{
    Form16& w = Opened(3);
    w.ClaimDays[3].SetText("365");  // a leftover beyond the minors: never counted
    for (int i = 0; i < 3; ++i)
        ht::TypeInto(w.ClaimDays[i], QString::number(100 + 100 * (i % 2) + 50 * (i / 2)));
    EXPECT_EQ(Child(w, Form16::Average), (QStringList{"150.0", ".411", "215.0", ".589"}));

    w.CalculateTierTotal();
    const CaseModel& m = TheModel();
    const float claim[] = {100, 150, 150};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(m.ClaimTierNights[k], claim[k - 1]);
        EXPECT_FLOAT_EQ(m.PayerTierNights[k], 365 - claim[k - 1]);
    }
    EXPECT_FLOAT_EQ(m.ClaimTierNights[4], 0);  // family sizes above the minors are not touched
    Form1& f = FormInstance<Form1>();
    EXPECT_EQ(f.ClaimDays.Text(), "150.0");
    EXPECT_EQ(f.PayerPerCent.Text(), ".589");
}

TEST_F(ParentingWindowTest, CopyGivesEveryChildTheYoungestsNights)
{
    struct Case {
        int minors;
        const char* youngest;
        QStringList others;  // what children 1 .. minors - 1 show
        float tier;          // ClaimTierNights of the whole family
        int beeps;
    };
    const Case cases[] = {
        {3, "120", {"120.0", ".329", "245.0", ".671"}, 120, 0},
        // Nothing to copy: a beep, and the others keep what they have.
        {2, "", {"", "", "", ""}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        DiscardAllForms();
        TheModel().Reset();
        Form16& w = Opened(c.minors);
        w.ClaimDays[0].SetText(c.youngest);
        const int beeps = ht::BeepCount();
        ht::Click(w.CopyTime);
        EXPECT_EQ(ht::BeepCount() - beeps, c.beeps);
        for (int i = 1; i < c.minors; ++i)
            EXPECT_EQ(Child(w, i), c.others) << i;
        EXPECT_EQ(w.ClaimDays[c.minors].Text(), "");  // beyond the minors: untouched
        EXPECT_FLOAT_EQ(TheModel().ClaimTierNights[c.minors], c.tier);
    }

    // One child: nothing happens.
    DiscardAllForms();
    Form16& w = Opened(1);
    ht::TypeInto(w.ClaimDays[0], "120");
    ht::Click(w.CopyTime);
    EXPECT_EQ(w.ClaimDays[1].Text(), "");
    EXPECT_EQ(Child(w, 0), (QStringList{"120", ".329", "245.0", ".671"}));
}

// Two minors at 150 nights each, typed as a user types them; then a slip on the youngest. Whatever
// the slip, the child, the averages and the case window keep what the user entered.
class ParentingSlipTest : public ParentingWindowTest {
protected:
    Form16& OpenedAt150()
    {
        Form16& w = Opened(2);
        ht::TypeInto(w.ClaimDays[0], "150");
        ht::TypeInto(w.ClaimDays[1], "150");
        ht::PressKey(w, keys::Tab);
        return w;
    }

    static QStringList CaseBoxes()
    {
        Form1& f = FormInstance<Form1>();
        return {f.ClaimDays.Text(), f.PercentOfTimeValue.Text(), f.PayerDays.Text(), f.PayerPerCent.Text()};
    }

    // The youngest as entered, in its boxes, its figures, the averages and the case window.
    static void ExpectYoungestAsEntered(Form16& w)
    {
        EXPECT_EQ(Child(w, 0), (QStringList{"150", ".411", "215.0", ".589"}));
        const CaseModel& m = TheModel();
        EXPECT_FLOAT_EQ(m.ClaimChildNights[0], 150);
        EXPECT_FLOAT_EQ(m.PayerChildNights[0], 215);
        EXPECT_FLOAT_EQ(m.ClaimChildShare[0], 150.0f / 365.0f);
        EXPECT_FLOAT_EQ(m.PayerChildShare[0], 215.0f / 365.0f);
        EXPECT_EQ(Child(w, Form16::Average), (QStringList{"150.0", ".411", "215.0", ".589"}));
        EXPECT_EQ(CaseBoxes(), (QStringList{"150.0", ".411", "215.0", ".589"}));
    }
};

// The message of a number out of range names the box refused and its range.
const QString kClaimNightsMessage =
    "Please ReEnter The Overnights Per Year That Children Are In Claimant's Possession (From 0 To 365)";
const QString kPayerNightsMessage =
    "Please ReEnter The Overnights Per Year That Children Are In Other Party's Possession (From 0 To 365)";
const QString kClaimShareMessage =
    "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal From 0 To 1)";
const QString kPayerShareMessage =
    "Please ReEnter Percent Of Time That Children Are In Other Party's Possession (As A Decimal From 0 To 1)";

TEST_F(ParentingSlipTest, ANumberOutOfRangeIsRefusedAndTheChildIsAsItWas)
{
    // What is typed over the box's text, up to the key that is refused.
    struct Case {
        const char* name;
        TextBox& (*box)(Form16&);
        const char* typed;
        const QString& message;
    };
    const Case cases[] = {
        {"share 2", [](Form16& w) -> TextBox& { return w.PercentOfTimeValue[0]; }, "2", kClaimShareMessage},
        {"nights 500", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "500", kClaimNightsMessage},
        {"nights -20", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "-2", kClaimNightsMessage},
        {"other's nights 400", [](Form16& w) -> TextBox& { return w.PayerDays[0]; }, "400", kPayerNightsMessage},
        {"other's nights 500", [](Form16& w) -> TextBox& { return w.PayerDays[0]; }, "500", kPayerNightsMessage},
        {"other's share 2.15", [](Form16& w) -> TextBox& { return w.PayerPerCent[0]; }, "2", kPayerShareMessage},
        {"other's share -0.5", [](Form16& w) -> TextBox& { return w.PayerPerCent[0]; }, "-0.5", kPayerShareMessage},
        {"nights 365.5", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "365.5", kClaimNightsMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        ht::ClearLog();
        Form16& w = OpenedAt150();
        TextBox& box = c.box(w);
        const int beeps = ht::BeepCount();
        ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
        ht::ReplaceText(box, c.typed);
        ASSERT_EQ(ht::ShownOfKind("Box").size(), 1u);
        EXPECT_EQ(ht::ShownOfKind("Box").back().title, "Entry Error");
        EXPECT_EQ(ht::ShownOfKind("Box").back().text, c.message);
        EXPECT_EQ(ht::BeepCount() - beeps, 2);  // the refusal's and the message's
        ExpectYoungestAsEntered(w);
        // The keyboard stays in the box, its text selected: what is typed next replaces it.
        EXPECT_EQ(w.ActiveControl(), &box);
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), box.Text().size());

        ht::CloseByUser(w);
        EXPECT_FLOAT_EQ(TheModel().ClaimTierNights[1], 150);
        EXPECT_FLOAT_EQ(TheModel().ClaimTierNights[2], 150);
        EXPECT_EQ(CaseBoxes(), (QStringList{"150.0", ".411", "215.0", ".589"}));
    }
}

TEST_F(ParentingSlipTest, ALetterIsRefusedAsItIsTypedWithABeep)
{
    struct Case {
        const char* name;
        TextBox& (*box)(Form16&);
        bool overText;  // typed over the selected text, else after it
    };
    const Case cases[] = {
        {"nights", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, true},
        {"other's nights", [](Form16& w) -> TextBox& { return w.PayerDays[0]; }, true},
        {"other's share", [](Form16& w) -> TextBox& { return w.PayerPerCent[0]; }, false},
        {"share", [](Form16& w) -> TextBox& { return w.PercentOfTimeValue[0]; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        ht::ClearLog();
        Form16& w = OpenedAt150();
        const int beeps = ht::BeepCount();
        if (c.overText)
            ht::ReplaceText(c.box(w), "abc");
        else
            ht::TypeInto(c.box(w), "abc");
        EXPECT_EQ(ht::BeepCount() - beeps, 3);
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);
        ExpectYoungestAsEntered(w);
        ht::CloseByUser(w);
        EXPECT_EQ(CaseBoxes(), (QStringList{"150.0", ".411", "215.0", ".589"}));
    }
}

// A slip in the middle of a new entry costs only the slip: "12" typed over the 150 nights, then a
// letter, after the text or between its digits; the letter is refused with a beep, the child
// keeps the 12 nights the entry had so far, also once the box is left.
TEST_F(ParentingSlipTest, ALetterInTheMiddleOfANewEntryKeepsTheEntry)
{
    struct Case {
        const char* name;
        int caret;  // where the letter is typed, in "12"
    };
    const Case cases[] = {{"after the digits", 2}, {"between the digits", 1}};
    const QStringList twelve{"12", ".033", "353.0", ".967"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        Form16& w = OpenedAt150();
        ht::ReplaceText(w.ClaimDays[0], "12");
        ASSERT_EQ(Child(w, 0), twelve);
        w.ClaimDays[0].SetSelStart(c.caret);
        const int beeps = ht::BeepCount();
        ht::TypeInto(w.ClaimDays[0], "x");
        EXPECT_EQ(ht::BeepCount() - beeps, 1);
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);
        EXPECT_EQ(Child(w, 0), twelve);
        EXPECT_FLOAT_EQ(TheModel().ClaimChildNights[0], 12);
        EXPECT_FLOAT_EQ(TheModel().PayerChildNights[0], 353);

        ht::PressKey(w, keys::Tab);
        EXPECT_EQ(ht::BeepCount() - beeps, 1);
        EXPECT_EQ(Child(w, 0), twelve);
        EXPECT_EQ(CaseBoxes(), (QStringList{"81.0", ".222", "284.0", ".778"}));
    }
}

// A paste is taken whole or refused whole with one beep: a paste with a letter in it leaves the
// box and the child as they were, whichever box it goes to and wherever the letter stands.
TEST_F(ParentingSlipTest, APasteWithALetterIsRefusedWhole)
{
    struct Case {
        const char* name;
        TextBox& (*box)(Form16&);
        const char* pasted;
    };
    const Case cases[] = {
        {"15O over the nights", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "15O"},
        {"1a2 over the nights", [](Form16& w) -> TextBox& { return w.ClaimDays[0]; }, "1a2"},
        {"15O over the other's nights", [](Form16& w) -> TextBox& { return w.PayerDays[0]; }, "15O"},
        {".5x over the share", [](Form16& w) -> TextBox& { return w.PercentOfTimeValue[0]; }, ".5x"},
        {"50% over the other's share", [](Form16& w) -> TextBox& { return w.PayerPerCent[0]; }, ".50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        Form16& w = OpenedAt150();
        TextBox& box = c.box(w);
        const QString before = box.Text();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        box.SetFocus();
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int>(before.size()));
        const int beeps = ht::BeepCount();
        ht::PressKey(box, 'V', keys::CtrlMask);
        EXPECT_EQ(ht::BeepCount() - beeps, 1);
        EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);
        EXPECT_EQ(box.Text(), before);
        ExpectYoungestAsEntered(w);
        ht::PressKey(w, keys::Tab);
        ExpectYoungestAsEntered(w);
    }

    // The same digits without the letter are taken.
    DiscardAllForms();
    Form16& w = OpenedAt150();
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    ht::ReplaceText(w.ClaimDays[0], "");
    ht::PressKey(w.ClaimDays[0], 'V', keys::CtrlMask);
    EXPECT_EQ(Child(w, 0), (QStringList{"12", ".033", "353.0", ".967"}));
}

// The nights box emptied and left: the child goes back to what it was, with one beep. Left for
// another box of the window (Tab, Shift+Tab, a click), the box takes the keyboard back with its
// whole text selected, so that the nights typed then replace it; the copy button goes on with the
// nights as they were and keeps the keyboard; a menu command leaves it in the box.
TEST_F(ParentingSlipTest, ABoxLeftEmptyGoesBackToWhatItWas)
{
    enum class Keyboard { BackInTheBox, OnTheCopyButton, Gone };
    struct Case {
        const char* name;
        void (*leave)(Form16&);
        Keyboard keyboard;
    };
    const Case cases[] = {
        {"window closed", [](Form16& w) { ht::CloseByUser(w); }, Keyboard::Gone},
        {"Tab", [](Form16& w) { ht::PressKey(w, keys::Tab); }, Keyboard::BackInTheBox},
        {"Shift+Tab", [](Form16& w) { ht::PressKey(w, keys::Tab, keys::ShiftMask); }, Keyboard::BackInTheBox},
        {"another box clicked", [](Form16& w) { ht::Click(w.ClaimDays[1]); }, Keyboard::BackInTheBox},
        {"copy", [](Form16& w) { ht::Click(w.CopyTime); }, Keyboard::OnTheCopyButton},
        {"print",
         [](Form16& w) {
             ht::AnswerNextPrinterDialog(false);
             ht::ChooseMenu(w.PrintParentingTime);
         },
         Keyboard::BackInTheBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        Form16& w = OpenedAt150();
        ht::TypeInto(w.ClaimDays[0], "\b\b\b");
        // While it is empty, nothing is taken from it: the child stays as it was beside it.
        EXPECT_EQ(Child(w, 0), (QStringList{"", ".411", "215.0", ".589"}));
        EXPECT_EQ(CaseBoxes(), (QStringList{"150.0", ".411", "215.0", ".589"}));
        const int beeps = ht::BeepCount();
        c.leave(w);
        EXPECT_EQ(ht::BeepCount() - beeps, 1);
        ExpectYoungestAsEntered(w);
        EXPECT_EQ(Child(w, 1).mid(1), (QStringList{".411", "215.0", ".589"}));
        EXPECT_FLOAT_EQ(TheModel().ClaimChildNights[1], 150);
        switch (c.keyboard) {
        case Keyboard::BackInTheBox:
            EXPECT_TRUE(ReadyToRetype(w.ClaimDays[0]));
            ht::TypeInto(w.ClaimDays[0], "120");
            EXPECT_EQ(Child(w, 0), (QStringList{"120", ".329", "245.0", ".671"}));
            break;
        case Keyboard::OnTheCopyButton:
            EXPECT_EQ(w.ActiveControl(), &w.CopyTime);
            break;
        case Keyboard::Gone:
            EXPECT_FALSE(w.Visible());
            break;
        }
    }
}

TEST_F(ParentingSlipTest, CopyAfterASlipCopiesWhatWasEntered)
{
    Form16& w = OpenedAt150();
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
    ht::ReplaceText(w.ClaimDays[0], "500");
    ht::ReplaceText(w.PayerDays[0], "abc");
    ht::Click(w.CopyTime);
    ExpectYoungestAsEntered(w);
    EXPECT_EQ(Child(w, 1), (QStringList{"150.0", ".411", "215.0", ".589"}));
    w.CalculateTierTotal();
    EXPECT_FLOAT_EQ(TheModel().ClaimTierNights[2], 150);
}

// Text that comes in other than by a typed character: a paste runs through the same check and
// stops at the refused character; a Delete that makes a share of .589 into 589 is refused too.
TEST_F(ParentingSlipTest, PastesAndDeletesAreCheckedAsTypingIs)
{
    Form16& w = OpenedAt150();
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("5000"));
    w.ClaimDays[0].SetFocus();
    w.ClaimDays[0].SetSelStart(0);
    w.ClaimDays[0].SetSelLength(3);
    ht::PressKey(w.ClaimDays[0], 'V', keys::CtrlMask);
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 1u);
    ExpectYoungestAsEntered(w);

    ht::ClearLog();
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
    ht::ClickInText(w.PayerPerCent[0], 0);
    ht::PressKey(w.PayerPerCent[0], keys::Delete);
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 1u);
    ExpectYoungestAsEntered(w);
    EXPECT_EQ(w.ActiveControl(), &w.PayerPerCent[0]);

    // A number in range pasted over the text is taken.
    QGuiApplication::clipboard()->setText(QStringLiteral("100"));
    ht::ReplaceText(w.ClaimDays[0], "");
    ht::PressKey(w.ClaimDays[0], 'V', keys::CtrlMask);
    EXPECT_EQ(Child(w, 0), (QStringList{"100", ".274", "265.0", ".726"}));
}

TEST_F(ParentingWindowTest, ClosingTakesTheNightsInAndOnlyHides)
{
    Form16& w = Opened(2);
    w.ClaimDays[0].SetText("200");
    w.ClaimDays[1].SetText("$100");
    ht::CloseByUser(w);

    EXPECT_TRUE(IsInstanceLoaded<Form16>());
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.WindowState(), Form::Maximized);
    const CaseModel& m = TheModel();
    EXPECT_FLOAT_EQ(m.ClaimChildNights[1], 100);
    EXPECT_FLOAT_EQ(m.ClaimTierNights[2], 150);
    EXPECT_EQ(FormInstance<Form1>().PercentOfTimeValue.Text(), ".411");

    // Shown again: the normal state at the designed width, the nights as they were.
    TheModel().DisplayScaleX = 1.28;
    w.Show();
    EXPECT_EQ(w.WindowState(), Form::Normal);
    EXPECT_NEAR(w.Width(), 1.28 * 8880, 1);
    EXPECT_EQ(w.ClaimDays[0].Text(), "200");
}

// Start-up loads and scales the window with the other long-lived windows, and leaves it hidden.
// Under the program's own palette its background is the palette's grey.
TEST_F(ParentingWindowTest, StartUpSetsTheWindowUp)
{
    ASSERT_TRUE(SaveSetting("Pellanor2024", "UserPrefs", "ScreenDefault", "PN"));
    SetUpDisplay();
    Form16* w = LoadedInstance<Form16>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(w->WindowState(), Form::Maximized);
    EXPECT_EQ(w->BackColor(), FromRGB(237, 233, 216));
}

} // namespace
