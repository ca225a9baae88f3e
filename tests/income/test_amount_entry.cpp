// Typing amounts into the income and business windows' boxes as a practitioner does: into boxes
// the window has written as "$ .00" (a "$" typed over it included), moving on with Enter, with
// commas of the user's own, and amounts so large that a period change would carry them past the
// limit; and into the case window's amount boxes, which keep a figure as typed.
#include <gtest/gtest.h>

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form26.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "runtime/NumberFormat.h"
#include "WindowTest.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstring>
#include <functional>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {

class AmountEntryTest : public WindowTest {
protected:
    static void Enter(TextBox& box) { PressKey(box, keys::Return); }
};

// Two boxes of one Enter chain in a window that has just become active (every box "$ .00"):
// type into the first, Enter, type into the second, Enter. Each typed amount is what is stored.
TEST_F(AmountEntryTest, TypedAmountsReplaceTheZeroOfAWrittenBox)
{
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<TextBox&()> first;
        std::function<TextBox&()> second;
        std::function<float()> firstStored;
        std::function<float()> secondStored;
    };
    const Case cases[] = {
        {"income boxes", [] { Shown<Form12>(); },
         []() -> TextBox& { return FormInstance<Form12>().ClaimEarned; },
         []() -> TextBox& { return FormInstance<Form12>().ClaimEarnedExempt; },
         [] { return TheModel().ClaimIncome.EarnedAmt; }, [] { return TheModel().ClaimIncome.EarnedExemptAmt; }},
        {"prior support boxes",
         [] {
             SelectTab(Shown<Form12>().SSTab1, 3);
         },
         []() -> TextBox& { return FormInstance<Form12>().ClaimPriorChildSupport; },
         []() -> TextBox& { return FormInstance<Form12>().ClaimPriorMaintPaid; },
         [] { return TheModel().ClaimIncome.PriorChildSupportAmt; },
         [] { return TheModel().ClaimIncome.PriorMaintPaidAmt; }},
        {"business boxes", [] { Shown<Form26>(); },
         []() -> TextBox& { return FormInstance<Form26>().AWages[0]; },
         []() -> TextBox& { return FormInstance<Form26>().BWages[0]; },
         [] { return TheModel().ClaimBusiness[0].AWages; }, [] { return TheModel().ClaimBusiness[0].BWages; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardAllForms();
        TheModel().Reset();
        c.open();
        TextBox& first = c.first();
        TextBox& second = c.second();
        ASSERT_EQ(first.Text(), QStringLiteral("$ .00"));
        ASSERT_EQ(second.Text(), QStringLiteral("$ .00"));

        // The click puts the caret after the zero, with nothing selected, as the box shows it;
        // the typed amount replaces the zero all the same.
        Click(first);
        EXPECT_EQ(first.SelLength(), 0);
        EXPECT_EQ(first.SelStart(), first.Text().size());
        TypeInto(first, QStringLiteral("5000"));
        Enter(first);
        EXPECT_EQ(c.firstStored(), 5000.0f);

        ASSERT_EQ(second.ParentForm()->ActiveControl(), &second);
        EXPECT_EQ(second.SelText(), QStringLiteral(" .00"));
        TypeInto(second, QStringLiteral("250.50"));
        EXPECT_EQ(second.Text(), QStringLiteral("$250.50"));
        Enter(second);
        EXPECT_EQ(c.secondStored(), 250.5f);
        EXPECT_EQ(c.firstStored(), 5000.0f);
    }
}

// A figure pasted into a box showing zero just after a click into it goes the way a typed one
// does: it replaces the zero, however it is pasted, in the income and the business windows.
TEST_F(AmountEntryTest, APastedAmountReplacesTheZeroAsATypedOneDoes)
{
    struct Box {
        const char* what;
        std::function<void()> open;
        std::function<TextBox&()> box;
        std::function<float()> stored;
    };
    const Box boxes[] = {
        {"earned wages", [] { Shown<Form12>(); }, []() -> TextBox& { return FormInstance<Form12>().ClaimEarned; },
         [] { return TheModel().ClaimIncome.EarnedAmt; }},
        {"a business's income", [] { Shown<Form26>(); },
         []() -> TextBox& { return FormInstance<Form26>().AWages[0]; },
         [] { return TheModel().ClaimBusiness[0].AWages; }},
    };
    const struct {
        const char* how;
        std::function<void(TextBox&)> paste;
    } pastes[] = {
        {"Ctrl+V", [](TextBox& box) { PressKey(box, 'V', keys::CtrlMask); }},
        {"Shift+Insert", [](TextBox& box) { PressKey(box, keys::Insert, keys::ShiftMask); }},
        // A real keyboard sends the modifier's own key press first.
        {"Ctrl, then V",
         [](TextBox& box) {
             PressKey(box, keys::Control, keys::CtrlMask);
             PressKey(box, 'V', keys::CtrlMask);
         }},
        {"Shift, then Insert",
         [](TextBox& box) {
             PressKey(box, keys::Shift, keys::ShiftMask);
             PressKey(box, keys::Insert, keys::ShiftMask);
         }},
        {"the context menu", [](TextBox& box) { ChooseContextMenuItem(box, QStringLiteral("Paste")); }},
    };
    for (const Box& b : boxes) {
        for (const auto& p : pastes) {
            SCOPED_TRACE(std::string(b.what) + ", " + p.how);
            DiscardAllForms();
            TheModel().Reset();
            b.open();
            TextBox& box = b.box();
            ASSERT_EQ(box.Text(), QStringLiteral("$ .00"));
            Click(box);
            QGuiApplication::clipboard()->setText(QStringLiteral("5000"));
            p.paste(box);
            EXPECT_EQ(box.Text(), QStringLiteral("$5000"));
            EXPECT_EQ(b.stored(), 5000.0f);
            PressKey(box, keys::Tab);
            EXPECT_EQ(box.Text(), QStringLiteral("$ 5,000.00"));
            EXPECT_EQ(b.stored(), 5000.0f);
        }
    }
}

// A click anywhere in a box showing zero, before, inside or after it, then an amount typed or
// pasted: the amount replaces the whole zero, and Tab stores it whole, in the income and business
// windows and in the case window's amount boxes. A box showing any other amount takes what is
// typed where the click put the caret; what follows the first digit does too ("0.05").
TEST_F(AmountEntryTest, TheZeroGivesWayWhereverTheClickPutsTheCaret)
{
    struct Box {
        const char* what;
        std::function<TextBox&()> box;
        const char* zero;
        std::function<float()> stored;  // nullptr: the window reads the box only when it computes
        bool typed = false;  // the zero typed by the user, who left the box with Tab
    };
    const Box boxes[] = {
        {"income box", []() -> TextBox& { return Shown<Form12>().ClaimEarned; }, "$ .00",
         [] { return TheModel().ClaimIncome.EarnedAmt; }},
        {"business box", []() -> TextBox& { return Shown<Form26>().AWages[0]; }, "$ .00",
         [] { return TheModel().ClaimBusiness[0].AWages; }},
        {"case window's day care", []() -> TextBox& { return Shown<Form1>().ClaimDayCare; }, "0", nullptr},
        {"case window's day care, its 0 typed", []() -> TextBox& { return Shown<Form1>().ClaimDayCare; }, "0",
         nullptr, true},
        {"case window's other state tax",
         []() -> TextBox& {
             Form1& f = Shown<Form1>();
             PickComboItem(f.ClaimStateTaxCombo, QStringLiteral("Other"));
             return f.ClaimStateTax;
         },
         "$0", nullptr},
    };
    const struct {
        const char* what;
        bool pasted;
        const char* entered;
        float value;
    } entries[] = {
        {"typed", false, "150", 150.0f},
        {"pasted", true, "2000", 2000.0f},
        {"typed with a leading zero", false, "0.05", 0.05f},
    };
    for (const Box& b : boxes) {
        const int zeroLength = static_cast<int>(std::strlen(b.zero));
        for (int at = 0; at <= zeroLength; ++at) {
            for (const auto& e : entries) {
                SCOPED_TRACE(std::string(b.what) + ", clicked at " + std::to_string(at) + ", " + e.what);
                DiscardAllForms();
                TheModel().Reset();
                TextBox& box = b.box();
                if (b.typed) {
                    ReplaceText(box, QString::fromUtf8(b.zero));
                    PressKey(box, keys::Tab);
                    ASSERT_EQ(box.Text(), QString::fromUtf8(b.zero));
                } else {
                    box.SetText(QString::fromUtf8(b.zero));
                }
                ClickInText(box, at);
                ASSERT_EQ(box.ParentForm()->ActiveControl(), &box);
                if (e.pasted) {
                    QGuiApplication::clipboard()->setText(QString::fromUtf8(e.entered));
                    PressKey(box, 'V', keys::CtrlMask);
                } else {
                    TypeInto(box, QString::fromUtf8(e.entered));
                }
                // What was entered in place of the zero, after the "$" of one that has it.
                const QString dollar = b.zero[0] == '$' ? QStringLiteral("$") : QString();
                EXPECT_EQ(box.Text(), dollar + QString::fromUtf8(e.entered));
                if (b.stored) {
                    EXPECT_EQ(b.stored(), e.value);
                    PressKey(box, keys::Tab);
                    EXPECT_EQ(b.stored(), e.value);
                }
            }
        }
    }

    // A zero the user is still typing is the user's: what is pasted after it goes on from it.
    TextBox& dayCare = Shown<Form1>().ClaimDayCare;
    ReplaceText(dayCare, QStringLiteral("0.0"));
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    PressKey(dayCare, 'V', keys::CtrlMask);
    EXPECT_EQ(dayCare.Text(), QStringLiteral("0.05"));

    // Any other amount: the digit goes where the click put the caret.
    Form12& w = Shown<Form12>();
    w.ClaimEarned.SetText(QStringLiteral("$ 1,200.00"));
    ClickInText(w.ClaimEarned, 3);
    TypeInto(w.ClaimEarned, QStringLiteral("5"));
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 15,200.00"));
}

// A "$" typed into a box's blank where the box's own "$" stands, wherever the click or Tab left the
// caret, goes in without a beep, and the amount typed after it is the figure.
TEST_F(AmountEntryTest, ADollarTypedOverTheBlankGoesInWithoutABeep)
{
    const struct {
        const char* what;
        std::function<TextBox&()> box;
        std::function<float()> stored;  // nullptr: the window reads the box only when it computes
    } boxes[] = {
        {"income box", []() -> TextBox& { return Shown<Form12>().ClaimEarned; },
         [] { return TheModel().ClaimIncome.EarnedAmt; }},
        {"business box", []() -> TextBox& { return Shown<Form26>().AWages[0]; },
         [] { return TheModel().ClaimBusiness[0].AWages; }},
        {"case window's other state tax",
         []() -> TextBox& {
             Form1& f = Shown<Form1>();
             PickComboItem(f.ClaimStateTaxCombo, QStringLiteral("Other"));
             return f.ClaimStateTax;
         },
         nullptr},
    };
    for (const auto& b : boxes) {
        DiscardAllForms();
        TheModel().Reset();
        const int blankLength = static_cast<int>(b.box().Text().size());
        for (int at = -1; at <= blankLength; ++at) {  // -1: reached with Tab
            SCOPED_TRACE(std::string(b.what) + (at < 0 ? ", reached with Tab" : ", clicked at " + std::to_string(at)));
            TextBox& box = b.box();
            const QString blank = box.Text();
            ASSERT_TRUE(blank == QStringLiteral("$ .00") || blank == QStringLiteral("$0")) << blank.toStdString();
            if (at < 0) {
                PressKey(box, keys::Tab);
                PressKey(*box.ParentForm(), keys::Tab, keys::ShiftMask);
                ASSERT_EQ(box.ParentForm()->ActiveControl(), &box);
            } else {
                ClickInText(box, at);
            }
            const int beeps = BeepCount();
            TypeInto(box, QStringLiteral("$"));
            EXPECT_EQ(box.Text(), QStringLiteral("$"));
            TypeInto(box, QStringLiteral("5000"));
            EXPECT_EQ(box.Text(), QStringLiteral("$5000"));
            EXPECT_EQ(BeepCount(), beeps);
            if (b.stored) {
                EXPECT_EQ(b.stored(), 5000.0f);
            }
            box.SetText(blank);
        }
    }
}

// Commas the user types are judged as typed, key by key: a digit that would leave a group of four
// after one is refused with a beep by a box that refuses what makes no figure (the income
// windows'), and taken as typed by one whose figure is checked as the case is computed (the case
// window's). Once the entry ends (Tab, a click elsewhere, Return) the figure is the box's own, even
// where the box keeps it as typed, and its commas give way to a digit put in, as the program's do.
TEST_F(AmountEntryTest, ACommaTheUserTypedIsJudgedAsTypedUntilTheEntryEnds)
{
    const auto earned = []() -> TextBox& { return Shown<Form12>().ClaimEarned; };
    const auto dayCare = []() -> TextBox& { return Shown<Form1>().ClaimDayCare; };
    const auto typed = [](const char* keys) { return [keys](TextBox& box) { TypeInto(box, QString::fromUtf8(keys)); }; };
    // "1,500" typed, the entry ended by `end`, then a 0 typed at the end of the figure.
    const auto ended = [](std::function<void(TextBox&)> end) {
        return [end](TextBox& box) {
            TypeInto(box, QStringLiteral("1,500"));
            end(box);
            ClickInText(box, 5);
            TypeInto(box, QStringLiteral("0"));
        };
    };
    const struct {
        const char* what;
        std::function<TextBox&()> box;
        std::function<void(TextBox&)> keys;
        const char* shown;
        int beeps;
        float stored;  // the Earned figure; -1 for the day care, read as the case is computed
    } cases[] = {
        {"12,5000 into Earned", earned, typed("12,5000"), "$12,500", 1, 12500.0f},
        {"1,0000 into Earned", earned, typed("1,0000"), "$1,000", 1, 1000.0f},
        {"$1,2345 into Earned", earned, typed("$1,2345"), "$1,234", 1, 1234.0f},
        {"1,500, End, 0 into Earned", earned,
         [](TextBox& box) {
             TypeInto(box, QStringLiteral("1,500"));
             PressKey(box, keys::End);
             TypeInto(box, QStringLiteral("0"));
         },
         "$1,500", 1, 1500.0f},
        {"1,5000 into the day care", dayCare, typed("1,5000"), "1,5000", 0, -1.0f},
        {"1,500, Tab, 0 into the day care", dayCare, ended([](TextBox& box) { PressKey(box, keys::Tab); }), "15,000",
         0, -1.0f},
        {"1,500, a click elsewhere, 0 into the day care", dayCare,
         ended([](TextBox&) { Click(FormInstance<Form1>().OtherDayCare); }), "15,000", 0, -1.0f},
        {"1,500, Return, 0 into the day care", dayCare, ended([](TextBox& box) { PressKey(box, keys::Return); }),
         "15,000", 0, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardAllForms();
        TheModel().Reset();
        TextBox& box = c.box();
        const int beeps = BeepCount();
        c.keys(box);
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(BeepCount(), beeps + c.beeps);
        if (c.stored >= 0) {
            EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, c.stored);
        }
    }
}

// A box holding an amount, its text selected up to the end (Ctrl+A; or Tab, which selects a case
// window box's whole text, then Shift+End), then clicked at the end of its text, where the caret
// already stands: the click ends the selection on the screen, and what is typed or pasted next
// goes after the text, where the caret shows, not over the selection gone from the screen ("150"
// then 0 reads 1500, not 0).
TEST_F(AmountEntryTest, AClickWhereTheCaretStandsEndsTheSelectionForWhatIsEntered)
{
    struct Box {
        const char* what;
        std::function<TextBox&()> box;
        const char* typed;  // the amount first entered
        const char* shown;  // the box once left
    };
    const Box boxes[] = {
        {"case window's day care", []() -> TextBox& { return Shown<Form1>().ClaimDayCare; }, "150", "150"},
        {"income box", []() -> TextBox& { return Shown<Form12>().ClaimEarned; }, "1200", "$ 1,200.00"},
        {"business box", []() -> TextBox& { return Shown<Form26>().AWages[0]; }, "1200", "$ 1,200.00"},
    };
    const struct {
        const char* how;
        std::function<void(TextBox&)> select;
    } selections[] = {
        {"Ctrl+A",
         [](TextBox& box) {
             ClickInText(box, 0);
             PressKey(box, 'A', keys::CtrlMask);
         }},
        {"Shift+Tab back, Shift+End",
         [](TextBox& box) {
             PressKey(*box.ParentForm(), keys::Tab, keys::ShiftMask);
             ASSERT_EQ(box.ParentForm()->ActiveControl(), &box);
             PressKey(box, keys::End, keys::ShiftMask);
         }},
    };
    for (const Box& b : boxes) {
        for (const auto& s : selections) {
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(std::string(b.what) + ", selected by " + s.how + (pasted ? ", pasted" : ", typed"));
                DiscardAllForms();
                TheModel().Reset();
                TextBox& box = b.box();
                ReplaceText(box, QString::fromUtf8(b.typed));
                PressKey(box, keys::Tab);
                const QString shown = QString::fromUtf8(b.shown);
                ASSERT_EQ(box.Text(), shown);
                s.select(box);
                ASSERT_GT(box.SelLength(), 0);
                ASSERT_EQ(box.SelStart() + box.SelLength(), shown.size());

                ClickInText(box, static_cast<int>(shown.size()));
                EXPECT_EQ(box.SelLength(), 0);
                EXPECT_EQ(box.SelStart(), shown.size());
                if (pasted) {
                    QGuiApplication::clipboard()->setText(QStringLiteral("0"));
                    PressKey(box, 'V', keys::CtrlMask);
                } else {
                    TypeInto(box, QStringLiteral("0"));
                }
                EXPECT_EQ(box.Text(), shown + QStringLiteral("0"));
            }
        }
    }
}

// What a box selects as it takes the focus, and what typing "7" then makes of it: a zero amount
// is replaced, any other text keeps the caret after its first character as designed.
TEST_F(AmountEntryTest, AZeroBoxIsSelectedWhenItTakesTheFocus)
{
    struct Box {
        const char* what;
        std::function<void()> show;
        std::function<TextBox&()> box;
        std::function<Control&()> elsewhere;  // a control of the same page with no focus handlers
    };
    const Box boxes[] = {
        {"income box", [] { Shown<Form12>(); }, []() -> TextBox& { return FormInstance<Form12>().ClaimEarned; },
         []() -> Control& { return FormInstance<Form12>().ButtonPlus1; }},
        {"yearly deduction box", [] { SelectTab(Shown<Form12>().SSTab1, 1); },
         []() -> TextBox& { return FormInstance<Form12>().ClaimIRADeduct; },
         []() -> Control& { return FormInstance<Form12>().Picture2; }},
        {"business box", [] { Shown<Form26>(); }, []() -> TextBox& { return FormInstance<Form26>().CPass[0]; },
         []() -> Control& { return FormInstance<Form26>().ATrade[0]; }},
    };
    const struct {
        const char* text;
        int selStart;
        int selLength;
        const char* typed;
    } cases[] = {
        {"$ .00", 1, 4, "$7"},
        {"$ 0", 1, 2, "$7"},
        {"0", 0, 1, "7"},
        {"$ 1,200.00", 1, 0, "$ 1,200.00"},  // "$7 1,200.00" is no amount: the 7 is refused
        {"$", 1, 0, "$7"},
        {"", 0, 0, "7"},
    };
    for (const Box& b : boxes) {
        b.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(b.what) + ": \"" + c.text + "\"");
            TextBox& box = b.box();
            b.elsewhere().SetFocus();
            box.SetText(QString::fromUtf8(c.text));
            box.SetFocus();
            EXPECT_EQ(box.SelStart(), c.selStart);
            EXPECT_EQ(box.SelLength(), c.selLength);
            TypeInto(box, QStringLiteral("7"));
            EXPECT_EQ(box.Text(), QString::fromUtf8(c.typed));
        }
    }
}

// A typed amount is refused as it is typed, as a letter is, when its single or its conversion to
// any entry period passes 1e30: the digit that would carry it past beeps and changes nothing, so
// the box and its member keep the last amount taken, which leaving the box keeps. From hourly the
// year is 2,085.7 times larger, from weekly 52.14 times.
TEST_F(AmountEntryTest, AmountsAConversionWouldCarryPastTheLimitAreRefusedAtEntry)
{
    struct Case {
        const char* what;
        std::function<void()> choosePeriod;
        std::function<TextBox&()> box;
        std::function<void()> leave;
        std::function<float()> stored;
        const char* typed;
        float lastTaken;
    };
    const auto earned = []() -> TextBox& { return FormInstance<Form12>().ClaimEarned; };
    const auto leaveEarned = [] { FormInstance<Form12>().ClaimST.SetFocus(); };
    const auto earnedAmt = [] { return TheModel().ClaimIncome.EarnedAmt; };
    const auto dpass = []() -> TextBox& { return FormInstance<Form26>().DPass[0]; };
    const auto leaveDPass = [] { FormInstance<Form26>().REIT[0].SetFocus(); };
    const auto dpassAmt = [] { return TheModel().ClaimBusiness[0].DPass; };
    const Case cases[] = {
        {"10^30 a year", [] { ChooseMenu(Shown<Form12>().Yearly); }, earned, leaveEarned, earnedAmt,
         "1000000000000000000000000000000", 1.0e29f},
        {"5e26 an hour", [] { ChooseMenu(Shown<Form12>().Hourly); }, earned, leaveEarned, earnedAmt,
         "500000000000000000000000000", 5.0e25f},
        {"2e28 a week in the business window", [] { ChooseMenu(Shown<Form26>().Weekly); }, dpass, leaveDPass,
         dpassAmt, "20000000000000000000000000000", 2.0e27f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardAllForms();
        TheModel().Reset();
        c.choosePeriod();
        const int beeps = BeepCount();
        ReplaceText(c.box(), QString::fromUtf8(c.typed));
        EXPECT_EQ(BeepCount(), beeps + 1);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(c.box().Text(), QStringLiteral("$") + typed.left(typed.size() - 1));  // after the zero's "$"
        EXPECT_FLOAT_EQ(c.stored(), c.lastTaken);
        c.leave();
        EXPECT_EQ(c.box().Text(), QString::fromStdString(runtime::Format(static_cast<double>(c.stored()),
                                                                         "$ ###,###.#0")));
        EXPECT_FLOAT_EQ(c.stored(), c.lastTaken);
    }
}

// An amount taken stays through any period change and refresh: 4e26 an hour is 8.3e29 a year;
// and the largest yearly amount taken drifts a hair past 1e30 through monthly and back, yet the
// box the window wrote keeps it.
TEST_F(AmountEntryTest, AnAmountTakenSurvivesPeriodChanges)
{
    Form12& w = Shown<Form12>();
    ChooseMenu(w.Hourly);
    ReplaceText(w.ClaimEarned, QStringLiteral("400000000000000000000000000"));
    ChooseMenu(w.Yearly);
    const float yearly = TheModel().ClaimIncome.EarnedAmt;
    EXPECT_NEAR(yearly, 8.3428574e29f, 1e23f);
    w.AddIncomeVars();
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, yearly);
    EXPECT_NE(w.ClaimEarned.Text(), QString());

    ReplaceText(w.ClaimEarned, QStringLiteral("999999939489602493962365435904"));
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, 9.99999939e29f);
    ChooseMenu(w.Monthly);
    ChooseMenu(w.Yearly);
    EXPECT_GT(static_cast<double>(TheModel().ClaimIncome.EarnedAmt), 1.0e30);
    const float drifted = TheModel().ClaimIncome.EarnedAmt;
    w.AddIncomeVars();
    EXPECT_EQ(TheModel().ClaimIncome.EarnedAmt, drifted);
    EXPECT_NE(w.ClaimEarned.Text(), QString());
}

} // namespace
