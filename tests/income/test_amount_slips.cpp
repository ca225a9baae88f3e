// Slips in the amount boxes of the income and business windows, each over an amount of 5,000:
// a character that would leave the box no amount is refused as it is typed, with a beep; a paste
// holding one is refused whole, with one beep; a box the keyboard leaves holding the start of an
// amount ("1,5", "$", ".") goes back to what it held, text and figure, with a beep; an empty box
// counts 0. Every amount box of both windows.
#include <gtest/gtest.h>

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "RefusedEntry.h"
#include "WindowTest.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

class AmountSlipTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        TheModel().Reset();
    }
};

// The window shown, as WindowTest::Shown, for the boxes' own openers.
template <class T>
T& Shown()
{
    T& w = FormInstance<T>();
    w.Show();
    return w;
}

// An amount box as the user reaches it: the window shown on the box's page, the box and its figure.
struct AmountBox {
    std::string what;
    std::function<TextBox&()> open;
    std::function<float()> stored;
};

std::vector<AmountBox> EveryAmountBox()
{
    std::vector<AmountBox> boxes;
    const auto income = [&](const char* name, int tab, float PartyIncome::*member, auto box) {
        boxes.push_back({std::string("Claimant's ") + name,
                         [tab, box]() -> TextBox& {
                             Form12& w = Shown<Form12>();
                             if (tab == 1)
                                 TheModel().ClaimIncome.SelfAmt = 1000.0f;  // shows the self-employed boxes
                             SelectTab(w.SSTab1, tab);
                             if (tab == 2)
                                 Click(w.ClaimItemizedDeduction);  // shows the itemized boxes
                             return box(w);
                         },
                         [member] { return TheModel().ClaimIncome.*member; }});
    };
#define MDCALC_INCOME_BOX(name, tab) \
    income(#name, tab, &PartyIncome::name##Amt, [](Form12& w) -> TextBox& { return w.Claim##name; })
    MDCALC_INCOME_BOX(Earned, 0);
    MDCALC_INCOME_BOX(EarnedExempt, 0);
    MDCALC_INCOME_BOX(ST, 0);
    MDCALC_INCOME_BOX(LT, 0);
    MDCALC_INCOME_BOX(PT, 0);
    MDCALC_INCOME_BOX(Pension, 0);
    MDCALC_INCOME_BOX(Gov, 0);
    MDCALC_INCOME_BOX(OSMuni, 0);
    MDCALC_INCOME_BOX(Free, 0);
    MDCALC_INCOME_BOX(PriorMaint, 0);
    MDCALC_INCOME_BOX(SS, 0);
    MDCALC_INCOME_BOX(IRADeduct, 1);
    MDCALC_INCOME_BOX(OtherDeduct, 1);
    MDCALC_INCOME_BOX(SelfRetirementDeduct, 1);
    MDCALC_INCOME_BOX(SelfHealthDeduct, 1);
    MDCALC_INCOME_BOX(OtherCredits, 2);
    MDCALC_INCOME_BOX(PriorChildSupport, 3);
    MDCALC_INCOME_BOX(PriorMaintPaid, 3);
    MDCALC_INCOME_BOX(PriorMaintPaid2, 3);
#undef MDCALC_INCOME_BOX
    income("ItemizedAmount", 2, &PartyIncome::ItemizedAmt, [](Form12& w) -> TextBox& { return w.ClaimItemizedAmount; });
    income("StateItemizedAmount", 2, &PartyIncome::StateItemizedAmt,
           [](Form12& w) -> TextBox& { return w.ClaimStateItemizedAmount; });
    boxes.push_back({"Other party's PriorChildSupport",
                     []() -> TextBox& {
                         Form13& w = Shown<Form13>();
                         SelectTab(w.SSTab1, 3);
                         return w.PayerPriorChildSupport;
                     },
                     [] { return TheModel().PayerIncome.PriorChildSupportAmt; }});

    const auto business = [&](const char* name, ControlArray<TextBox> Form26::*array, float BusinessIncome::*member) {
        boxes.push_back({std::string("business ") + name,
                         [array]() -> TextBox& { return (Shown<Form26>().*array)[0]; },
                         [member] { return TheModel().ClaimBusiness[0].*member; }});
    };
#define MDCALC_BUSINESS_BOX(name) business(#name, &Form26::name, &BusinessIncome::name)
    MDCALC_BUSINESS_BOX(AWages);
    MDCALC_BUSINESS_BOX(BWages);
    MDCALC_BUSINESS_BOX(CWages);
    MDCALC_BUSINESS_BOX(DWages);
    MDCALC_BUSINESS_BOX(CPass);
    MDCALC_BUSINESS_BOX(DPass);
    MDCALC_BUSINESS_BOX(REIT);
    MDCALC_BUSINESS_BOX(AW2);
    MDCALC_BUSINESS_BOX(BW2);
    MDCALC_BUSINESS_BOX(CW2);
    MDCALC_BUSINESS_BOX(DW2);
    MDCALC_BUSINESS_BOX(ACap);
    MDCALC_BUSINESS_BOX(BCap);
    MDCALC_BUSINESS_BOX(CCap);
    MDCALC_BUSINESS_BOX(DCap);
    MDCALC_BUSINESS_BOX(ANot);
    MDCALC_BUSINESS_BOX(BNot);
#undef MDCALC_BUSINESS_BOX
    return boxes;
}

// 5000 typed and the box left with Tab, as the user enters it; the text the box then shows.
QString EnteredAt5000(TextBox& box, const std::function<float()>& stored)
{
    ReplaceText(box, QStringLiteral("5000"));
    PressKey(box, keys::Tab);
    EXPECT_NE(box.ParentForm()->ActiveControl(), &box);
    EXPECT_EQ(stored(), 5000.0f);
    return box.Text();
}

// Each slip typed over the whole of the box's 5,000 (selected, as a user retypes a figure), then
// Tab: refused at the key that breaks the figure, with one beep, the keys after it typed on.
TEST_F(AmountSlipTest, ALetterOrASecondSignIsRefusedAtTheKeyThatBreaksTheFigure)
{
    const struct {
        const char* typed;
        const char* kept;  // the box before Tab
        float figure;      // once Tab has left it
        bool goesBack;     // left holding the start of an amount: back to 5,000 with a beep
    } slips[] = {
        {"6O000", "6000", 6000.0f, false},  // the letter O for a zero
        {"60o00", "6000", 6000.0f, false},
        {"6e3", "63", 63.0f, false},
        {"6000-", "6000", 6000.0f, false},
        {"6.000.00", "6.00000", 6.0f, false},  // the second point
        {"$6,0O0", "$6,00", 5000.0f, true},    // a group of three begun
    };
    for (const AmountBox& b : EveryAmountBox()) {
        DiscardAllForms();
        TheModel().Reset();
        TextBox& box = b.open();
        for (const auto& s : slips) {
            SCOPED_TRACE(b.what + ": " + s.typed);
            const QString at5000 = EnteredAt5000(box, b.stored);
            const int beeps = BeepCount();
            ReplaceText(box, QString::fromUtf8(s.typed));
            EXPECT_EQ(box.Text(), QString::fromUtf8(s.kept));
            EXPECT_EQ(BeepCount(), beeps + 1);
            PressKey(box, keys::Tab);
            EXPECT_EQ(b.stored(), s.figure);
            EXPECT_EQ(BeepCount(), beeps + (s.goesBack ? 2 : 1));
            if (s.goesBack) {
                EXPECT_EQ(box.Text(), at5000);
            }
        }
    }
}

// The same slips pasted over the 5,000: the paste is refused whole with one beep, the 5,000
// stays; a paste that is an amount, or the start of one, is taken whole.
TEST_F(AmountSlipTest, APasteIsTakenWholeOrRefusedWhole)
{
    const struct {
        const char* pasted;
        bool taken;
        float figure;  // once Tab has left the box
        int beeps;     // the paste's and leaving's
    } pastes[] = {
        {"6O000", false, 5000.0f, 1},   {"60o00", false, 5000.0f, 1},    {"6e3", false, 5000.0f, 1},
        {"6000-", false, 5000.0f, 1},   {"6.000.00", false, 5000.0f, 1}, {"12%", false, 5000.0f, 1},
        {"$6,000.50", true, 6000.5f, 0}, {"-250", true, -250.0f, 0},
        {"1,5", true, 5000.0f, 1},  // taken, and the box left holding it goes back
    };
    for (const AmountBox& b : EveryAmountBox()) {
        DiscardAllForms();
        TheModel().Reset();
        TextBox& box = b.open();
        for (const auto& p : pastes) {
            SCOPED_TRACE(b.what + ": " + p.pasted);
            const QString at5000 = EnteredAt5000(box, b.stored);
            Click(box);
            PressKey(box, 'A', keys::CtrlMask);
            const int beeps = BeepCount();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(p.pasted));
            PressKey(box, 'V', keys::CtrlMask);
            EXPECT_EQ(box.Text(), p.taken ? QString::fromUtf8(p.pasted) : at5000);
            PressKey(box, keys::Tab);
            EXPECT_EQ(BeepCount(), beeps + p.beeps);
            EXPECT_EQ(b.stored(), p.figure);
        }
    }
}

// A figure corrected as people do: a click into the shown "$ 15,000.00" and one key there. The
// figure is the digits left, the commas grouped again around them; a comma typed into it is
// judged as typed, and "1,5" typed over it still goes back.
TEST_F(AmountSlipTest, ADigitCorrectedInsideTheShownFigureCountsTheDigitsLeft)
{
    const struct {
        const char* what;
        int at;  // the character of "$ 15,000.00" the click lands before
        std::function<void(TextBox&)> key;
        const char* shown;
        float figure;
        int beeps;
    } corrections[] = {
        {"a zero taken out", 6, [](TextBox& b) { PressKey(b, keys::Back); }, "$ 1,500.00", 1500.0f, 0},
        {"a zero deleted", 5, [](TextBox& b) { PressKey(b, keys::Delete); }, "$ 1,500.00", 1500.0f, 0},
        {"a digit put in", 6, [](TextBox& b) { TypeInto(b, QStringLiteral("5")); }, "$ 150,500.00", 150500.0f, 0},
        {"the comma taken out", 5, [](TextBox& b) { PressKey(b, keys::Back); }, "$ 15000.00", 15000.0f, 0},
        {"the point taken out", 9, [](TextBox& b) { PressKey(b, keys::Back); }, "$ 1,500,000", 1500000.0f, 0},
        {"a comma typed", 6, [](TextBox& b) { TypeInto(b, QStringLiteral(",")); }, "$ 15,000.00", 15000.0f, 1},
    };
    for (const AmountBox& b : EveryAmountBox()) {
        DiscardAllForms();
        TheModel().Reset();
        TextBox& box = b.open();
        for (const auto& c : corrections) {
            SCOPED_TRACE(b.what + ": " + c.what);
            ReplaceText(box, QStringLiteral("$ 15,000.00"));  // as the income boxes show it
            PressKey(box, keys::Tab);
            ClickInText(box, c.at);
            const int beeps = BeepCount();
            c.key(box);
            EXPECT_EQ(box.Text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(b.stored(), c.figure);
            PressKey(box, keys::Tab);
            EXPECT_EQ(b.stored(), c.figure);
            EXPECT_EQ(BeepCount(), beeps + c.beeps);
        }
        SCOPED_TRACE(b.what + ": 1,5 over the figure");
        ReplaceText(box, QStringLiteral("$ 15,000.00"));
        PressKey(box, keys::Tab);
        const int beeps = BeepCount();
        ReplaceText(box, QStringLiteral("1,5"));
        PressKey(box, keys::Tab);
        EXPECT_EQ(box.Text(), QStringLiteral("$ 15,000.00"));
        EXPECT_EQ(b.stored(), 15000.0f);
        EXPECT_EQ(BeepCount(), beeps + 1);
    }
}

// A figure replaced as people do, as a word: a double-click anywhere on the shown
// "$ 15,000.00" selects "15,000.00", Ctrl+Shift+Left from its end too, and Ctrl+Backspace at its
// end takes it; the figure typed next is the figure.
TEST_F(AmountSlipTest, AFigureTakenAsAWordIsReplacedByTheFigureTyped)
{
    const struct {
        const char* what;
        std::function<void(TextBox&)> take;
    } ways[] = {
        {"a double-click on the 5", [](TextBox& b) { DoubleClickInText(b, 3); }},
        {"a double-click on the 000", [](TextBox& b) { DoubleClickInText(b, 6); }},
        {"End, Ctrl+Backspace",
         [](TextBox& b) {
             PressKey(b, keys::End);
             PressKey(b, keys::Back, keys::CtrlMask);
         }},
        {"End, Ctrl+Shift+Left",
         [](TextBox& b) {
             PressKey(b, keys::End);
             PressKey(b, keys::Left, keys::CtrlMask | keys::ShiftMask);
         }},
    };
    for (const AmountBox& b : EveryAmountBox()) {
        DiscardAllForms();
        TheModel().Reset();
        TextBox& box = b.open();
        for (const auto& w : ways) {
            SCOPED_TRACE(b.what + ": " + w.what);
            ReplaceText(box, QStringLiteral("$ 15,000.00"));  // as the income boxes show it
            PressKey(box, keys::Tab);
            ClickInText(box, 0);
            const int beeps = BeepCount();
            w.take(box);
            TypeInto(box, QStringLiteral("2500"));
            EXPECT_EQ(box.Text(), QStringLiteral("$ 2500"));
            PressKey(box, keys::Tab);
            EXPECT_EQ(b.stored(), 2500.0f);
            EXPECT_EQ(BeepCount(), beeps);
        }
    }
}

// A figure copied from a statement, a mail, a spreadsheet or a web page, pasted where a click
// left the caret in the box's blank ("$ .00", or "$" in the deduction boxes): it replaces the
// blank. A text that is no figure is still
// refused whole.
TEST_F(AmountSlipTest, AFigurePastedIntoTheBlankReplacesIt)
{
    const struct {
        const char* pasted;
        const char* shown;  // empty: refused, the blank stays
        float figure;
    } pastes[] = {
        {"$5,000.00", "$5,000.00", 5000.0f},
        {"$ 5,000", "$ 5,000", 5000.0f},
        {"$ 5,000.00 ", "$ 5,000.00 ", 5000.0f},
        {"5,000\xc2\xa0", "$5,000 ", 5000.0f},        // a no-break space after it
        {"\xc2\xa0$5,000", " $5,000", 5000.0f},       // and before it
        {"5,000.00\r\n", "$5,000.00", 5000.0f},       // a spreadsheet cell
        {"5,000\xe2\x80\xa9", "$5,000", 5000.0f},        // a paragraph of a document
        {"-$1,500", "-$1,500", -1500.0f},
        {"$5,0O0", "", 0.0f},
        {"0,05", "", 0.0f},
    };
    for (const AmountBox& b : EveryAmountBox()) {
        for (const auto& p : pastes) {
            for (const bool atTheEnd : {false, true}) {
                SCOPED_TRACE(b.what + ": " + p.pasted + (atTheEnd ? " at the end" : " after the $"));
                DiscardAllForms();
                TheModel().Reset();
                TextBox& box = b.open();
                const QString blank = box.Text();
                ASSERT_TRUE(blank == QStringLiteral("$ .00") || blank == QStringLiteral("$")) << blank.toStdString();
                ClickInText(box, atTheEnd ? static_cast<int>(blank.size()) : 1);
                const int beeps = BeepCount();
                QGuiApplication::clipboard()->setText(QString::fromUtf8(p.pasted));
                PressKey(box, 'V', keys::CtrlMask);
                const bool refused = *p.shown == 0;
                EXPECT_EQ(box.Text(), refused ? blank : QString::fromUtf8(p.shown));
                EXPECT_EQ(b.stored(), p.figure);
                EXPECT_EQ(BeepCount(), beeps + (refused ? 1 : 0));
            }
        }
    }
}

// What the keyboard leaves in a box: the start of an amount goes back to what the box held when
// it took the keyboard, text and figure, with a beep; an empty box counts 0, without one.
TEST_F(AmountSlipTest, ABoxLeftHoldingTheStartOfAnAmountGoesBack)
{
    const char* begun[] = {"1,5", "$", ".", "-", "$-", "12,34"};
    for (const AmountBox& b : EveryAmountBox()) {
        DiscardAllForms();
        TheModel().Reset();
        TextBox& box = b.open();
        for (const char* typed : begun) {
            SCOPED_TRACE(b.what + ": " + typed);
            const QString at5000 = EnteredAt5000(box, b.stored);
            const int beeps = BeepCount();
            ReplaceText(box, QString::fromUtf8(typed));
            PressKey(box, keys::Tab);
            EXPECT_EQ(box.Text(), at5000);
            EXPECT_EQ(b.stored(), 5000.0f);
            EXPECT_EQ(BeepCount(), beeps + 1);
        }
        SCOPED_TRACE(b.what + ": emptied");
        EnteredAt5000(box, b.stored);
        const int beeps = BeepCount();
        ReplaceText(box, QString());
        PressKey(box, keys::Tab);
        EXPECT_EQ(b.stored(), 0.0f);
        EXPECT_EQ(BeepCount(), beeps);
    }
}

// Every other way the keyboard's text reaches the figures goes back the same way: Enter, a
// period chosen from the menu with the box still holding the keyboard, and the window closed.
TEST_F(AmountSlipTest, EnterAPeriodChangeAndClosingSettleTheBoxAsLeavingItDoes)
{
    Form12& w = Shown<Form12>();
    CaseModel& m = TheModel();
    Form1& f1 = FormInstance<Form1>();

    // Enter: back to 5,000 with a beep, the totals counted with it, the keyboard kept in the box.
    EnteredAt5000(w.ClaimEarned, [&m] { return m.ClaimIncome.EarnedAmt; });
    int beeps = BeepCount();
    ReplaceText(w.ClaimEarned, QStringLiteral("1,5"));
    PressKey(w.ClaimEarned, keys::Return);
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 5,000.00"));
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, 5000.0f);
    EXPECT_EQ(f1.ClaimGrossInc.Text(), QStringLiteral("$ 5,000"));
    EXPECT_TRUE(ReadyToRetype(w.ClaimEarned));
    EXPECT_EQ(BeepCount(), beeps + 1);

    // A period chosen while the box holds "1,5": the 5,000 a month becomes 60,000 a year.
    beeps = BeepCount();
    ReplaceText(w.ClaimEarned, QStringLiteral("1,5"));
    ChooseMenu(w.Yearly);
    EXPECT_EQ(w.ClaimEarned.Text(), QStringLiteral("$ 60,000.00"));
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, 60000.0f);
    EXPECT_EQ(BeepCount(), beeps + 1);
    ChooseMenu(w.Monthly);
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, 5000.0f);

    // The window closed from its menu with "$" in the box: the 5,000 a month stands, yearly.
    beeps = BeepCount();
    ReplaceText(w.ClaimEarned, QStringLiteral("$"));
    ChooseMenu(w.ExitOut);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(m.ClaimIncome.EarnedAmt, 60000.0f);
    EXPECT_EQ(f1.ClaimGrossInc.Text(), QStringLiteral("$ 5,000"));
    EXPECT_EQ(BeepCount(), beeps + 1);

    // The business window closed with "1,5" in a box: its 5,000 a month goes to the income window.
    Form26& b = Shown<Form26>();
    EnteredAt5000(b.AWages[0], [&m] { return m.ClaimBusiness[0].AWages; });
    beeps = BeepCount();
    ReplaceText(b.AWages[0], QStringLiteral("1,5"));
    CloseByUser(b);
    EXPECT_EQ(m.ClaimBusiness[0].AWages, 60000.0f);
    EXPECT_EQ(m.ClaimIncome.SelfAmt, 60000.0f);
    EXPECT_EQ(BeepCount(), beeps + 1);
}

// A box at 3,000 retyped as "12,5" and left: it goes back to 3,000 with one beep. Left for another
// control of its window (Tab, Shift+Tab, Enter, a click into another box), it takes the keyboard
// back with its whole text selected, so that the user sees it went back and "4000" typed then
// replaces it. A command button, a period menu or closing the window goes on with the 3,000, the
// keyboard where the command left it.
TEST_F(AmountSlipTest, ABoxThatGoesBackTakesTheKeyboardBack)
{
    enum class Leaving { Tab, ShiftTab, Enter, ClickAnotherBox, CommandButton, YearlyMenu, Closed };
    enum class Keyboard { BackInTheBox, OnTheButton, InTheBoxStill, Gone };
    struct Window {
        const char* name;
        std::function<TextBox&()> open;  // the window shown, its box
        std::function<TextBox&()> another;
        std::function<Form&()> form;
        std::function<void(std::function<void()>)> withCommand;  // the command button, the check while it runs
        std::function<Menu&()> yearly;
        std::function<float()> stored;
    };
    const Window windows[] = {
        {"income window",
         []() -> TextBox& { return Shown<Form12>().ClaimEarned; },
         []() -> TextBox& { return FormInstance<Form12>().ClaimEarnedExempt; },
         []() -> Form& { return FormInstance<Form12>(); },
         [](const std::function<void()>& check) {
             AnswerNextModal(QStringLiteral("Form26"), [check](Form& business) {
                 check();
                 CloseAnswer()(business);
             });
             Click(FormInstance<Form12>().ButtonPlus1);
         },
         []() -> Menu& { return FormInstance<Form12>().Yearly; },
         [] { return TheModel().ClaimIncome.EarnedAmt; }},
        {"business window",
         []() -> TextBox& { return Shown<Form26>().AWages[0]; },
         []() -> TextBox& { return FormInstance<Form26>().BWages[0]; },
         []() -> Form& { return FormInstance<Form26>(); },
         nullptr,
         []() -> Menu& { return FormInstance<Form26>().Yearly; },
         [] { return TheModel().ClaimBusiness[0].AWages; }},
    };
    const struct {
        const char* name;
        Leaving leaving;
        Keyboard keyboard;
        float figure;  // a month's 3,000, or a year's once the window has turned to years
    } cases[] = {
        {"Tab", Leaving::Tab, Keyboard::BackInTheBox, 3000.0f},
        {"Shift+Tab", Leaving::ShiftTab, Keyboard::BackInTheBox, 3000.0f},
        {"Enter", Leaving::Enter, Keyboard::BackInTheBox, 3000.0f},
        {"a click into another box", Leaving::ClickAnotherBox, Keyboard::BackInTheBox, 3000.0f},
        {"a command button", Leaving::CommandButton, Keyboard::OnTheButton, 3000.0f},
        {"the yearly menu", Leaving::YearlyMenu, Keyboard::InTheBoxStill, 36000.0f},
        {"the window closed", Leaving::Closed, Keyboard::Gone, 36000.0f},
    };
    for (const Window& win : windows) {
        for (const auto& c : cases) {
            if (c.leaving == Leaving::CommandButton && !win.withCommand)
                continue;  // the business window has none
            SCOPED_TRACE(std::string(win.name) + ", " + c.name);
            DiscardAllForms();
            TheModel().Reset();
            TextBox& box = win.open();
            ReplaceText(box, QStringLiteral("3000"));
            PressKey(box, keys::Tab);
            ASSERT_EQ(box.Text(), QStringLiteral("$ 3,000.00"));
            Click(box);
            PressKey(box, 'A', keys::CtrlMask);
            TypeInto(box, QStringLiteral("12,5"));
            ASSERT_EQ(box.Text(), QStringLiteral("12,5"));
            const int beeps = BeepCount();

            switch (c.leaving) {
            case Leaving::Tab:
                PressKey(box, keys::Tab);
                break;
            case Leaving::ShiftTab:
                PressKey(box, keys::Tab, keys::ShiftMask);
                break;
            case Leaving::Enter:
                PressKey(box, keys::Return);
                break;
            case Leaving::ClickAnotherBox:
                Click(win.another());
                break;
            case Leaving::CommandButton: {
                float seen = 0.0f;
                win.withCommand([&] { seen = win.stored(); });
                EXPECT_EQ(seen, 3000.0f) << "the command ran with the figure typed";
                break;
            }
            case Leaving::YearlyMenu:
                ChooseMenu(win.yearly());
                break;
            case Leaving::Closed:
                CloseByUser(win.form());
                break;
            }
            EXPECT_EQ(BeepCount(), beeps + 1);
            EXPECT_EQ(win.stored(), c.figure);
            switch (c.keyboard) {
            case Keyboard::BackInTheBox:
                EXPECT_EQ(box.Text(), QStringLiteral("$ 3,000.00"));
                EXPECT_TRUE(ReadyToRetype(box));
                TypeInto(box, QStringLiteral("4000"));
                EXPECT_EQ(box.Text(), QStringLiteral("4000"));
                EXPECT_EQ(win.stored(), 4000.0f);
                break;
            case Keyboard::OnTheButton:
                EXPECT_EQ(box.Text(), QStringLiteral("$ 3,000.00"));
                EXPECT_EQ(win.form().ActiveControl(), &FormInstance<Form12>().ButtonPlus1);
                break;
            case Keyboard::InTheBoxStill:
                EXPECT_EQ(win.form().ActiveControl(), &box);
                break;
            case Keyboard::Gone:
                EXPECT_FALSE(win.form().Visible());
                break;
            }
        }
    }
}

// Text dropped with the mouse into a box that has not the keyboard, leaving the start of an
// amount ("$5" and a comma): the box goes back to its 5 when the window reads it, as a box left
// holding it does, never to 0.
TEST_F(AmountSlipTest, ADropLeavingTheStartOfAnAmountGoesBackToo)
{
    Form12& w = Shown<Form12>();
    SelectTab(w.SSTab1, 3);
    ReplaceText(w.ClaimPriorChildSupport, QStringLiteral("5"));
    PressKey(w.ClaimPriorChildSupport, keys::Tab);
    ASSERT_EQ(w.ActiveControl(), &w.ClaimPriorMaintPaid);
    ASSERT_EQ(w.ClaimPriorChildSupport.Text(), QStringLiteral("$5"));

    QMimeData dragged;
    dragged.setText(QStringLiteral(","));
    QWidget* editor = w.ClaimPriorChildSupport.Widget();
    ASSERT_NE(editor, nullptr);
    const QPointF at(editor->width() - 2.0, editor->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &drop);
    ASSERT_EQ(w.ClaimPriorChildSupport.Text(), QStringLiteral("$5,"));

    const int beeps = BeepCount();
    w.AssignDeductVars();
    EXPECT_EQ(TheModel().ClaimIncome.PriorChildSupportAmt, 5.0f);
    EXPECT_EQ(w.ClaimPriorChildSupport.Text(), QStringLiteral("$ 5.00"));
    EXPECT_EQ(BeepCount(), beeps + 1);
}

} // namespace
