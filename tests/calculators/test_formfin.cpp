// The financial calculator's window as its user drives it: choosing a calculation relabels and
// shows its boxes, typing lets only amounts through, "Calculate Result" answers or says what is
// wrong (leaving an earlier answer in place), and "Clear Data" empties the boxes.
#include "CalculatorTestSupport.h"
#include "RefusedEntry.h"

#include "calculators/CalculatorCommands.h"
#include "calculators/FormFin.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Drives the financial calculator window through the shared calculator fixture. Open raises the
// window as the case window would and returns the live form. Enter chooses a calculation and types
// its entries into Text1 to Text4 in order. Each test chooses an option first, because the option
// decides which boxes show and what they mean; the test then types, presses CmdAnswer and reads
// TxtAnswer, lblAnswerNote or the message shown. Message checks set up the modal answer before the
// press that raises it, and they compare against an answer computed just before, which shows that
// a refused press leaves that answer in place.
class FormFinTest : public CalculatorTest {
protected:
    FormFin& Open()
    {
        OpenFinancialCalculator(kCallerCaseWindow);
        return FormInstance<FormFin>();
    }

    // Chooses the calculation by its option and types the entries into the boxes it shows.
    static void Enter(FormFin& f, OptionButton FormFin::*option, const std::vector<QString>& entries)
    {
        // The option is chosen only when it is not already chosen, so a second set of entries for
        // the same calculation goes straight into the boxes.
        if (!(f.*option).Value())
            ht::ChooseOption(f.*option);
        // Entries fill the boxes in order, so a three-entry calculation leaves Text4 as it was.
        TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
        for (std::size_t i = 0; i < entries.size(); ++i)
            ht::ReplaceText(*boxes[i], entries[i]);
    }
};

TEST_F(FormFinTest, EachOptionLabelsAndShowsItsBoxes)
{
    struct Choice {
        OptionButton FormFin::*option;
        int number;
        const char* label1;
        const char* label4;
        int boxes;
        const char* answerCaption;
    };
    // Top to bottom as the window shows them: the fifth option is calculation 6.
    const Choice choices[] = {
        {&FormFin::Option1, 1, "Mortgage Amount ($):", "", 3, "Each Payment Is ($):"},
        {&FormFin::Option2, 2, "Mortgage Amount ($):", "", 3, "Implied Yearly Interest Rate Is (As %):"},
        {&FormFin::Option3, 3, "Mortgage Amount ($):", "Option After No. Of Pmts:", 4,
         "The Balance To Be Paid Is ($): "},
        {&FormFin::Option4, 4, "Future Withdrawal Amount:", "No. Of Compounding Periods Per Yr:", 4,
         "Present Value Is ($):"},
        {&FormFin::Option6, 6, "Withdrawal Per Period ($):", "Yearly Interest Rate (As %):", 4,
         "Present Value Is ($):"},
        {&FormFin::Option5, 5, "Deposit Per Period ($):", "Yearly Interest Rate (As %):", 4, "Future Value Is ($):"},
        {&FormFin::Option7, 7, "Deposit Amount ($):", "No. Of Compounding Periods Per Yr:", 4, "Future Value Is ($):"},
    };
    FormFin& f = Open();
    EXPECT_EQ(f.Caption(), "Financial Calculations");
    // At open no calculation is chosen and none of the boxes shows.
    EXPECT_EQ(f.CalcChoice(), 0);
    for (const TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.TxtAnswer})
        EXPECT_FALSE(box->Visible());
    float previousTop = -1;
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.number);
        OptionButton& option = f.*(c.option);
        EXPECT_GT(option.Top(), previousTop) << "options run top to bottom in this order";
        previousTop = option.Top();
        ht::ChooseOption(option);
        // CalcChoice is the calculation's number, not the option's place: Option6, the fifth from
        // the top, gives 6.
        EXPECT_EQ(f.CalcChoice(), c.number);
        EXPECT_EQ(f.Label1.Caption(), c.label1);
        EXPECT_EQ(f.Label4.Caption(), c.label4);
        EXPECT_EQ(f.lblAnswer.Caption(), c.answerCaption);
        EXPECT_FALSE(f.lblAnswer.Visible()) << "the answer shows only once computed";
        const TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i]->Visible(), i < c.boxes) << "Text" << i + 1;
        EXPECT_EQ(f.ActiveControl(), &f.Text1);
        // Only the chosen option is underlined.
        for (const OptionButton* o : {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5, &f.Option6,
                                      &f.Option7})
            EXPECT_EQ(o->FontUnderline(), o == &option) << o->Name().toStdString();
    }
}

TEST_F(FormFinTest, OnlyDigitsPointsAndBlanksCanBeTyped)
{
    FormFin& f = Open();
    ht::ChooseOption(f.Option1);
    // Letters, the comma, the dollar sign, the minus and the carriage return are dropped, while
    // digits, the point and the blank stay, which gives "123.4 5".
    ht::TypeInto(f.Text1, "1a2,$-3.4 5\r");
    EXPECT_EQ(f.Text1.Text(), "123.4 5");
    // Two backspaces remove the 5 and the blank, so backspace gets through the filter.
    ht::TypeInto(f.Text1, "\b\b");
    EXPECT_EQ(f.Text1.Text(), "123.4");

    // 100,000 over 360 periods at 6 gives 599.55, and typing x9- after it adds only the 9.
    Enter(f, &FormFin::Option1, {"100000", "360", "6"});
    ht::Click(f.CmdAnswer);
    ht::TypeInto(f.TxtAnswer, "x9-");
    EXPECT_EQ(f.TxtAnswer.Text(), "599.559") << "the answer box is filtered like the entries";
}

// The entries take only what the key filter lets through: the clipboard's keys change neither
// the box nor the clipboard, and the box's context menu offers no Paste.
TEST_F(FormFinTest, TheClipboardReachesNoEntry)
{
    FormFin& f = Open();
    Enter(f, &FormFin::Option1, {"100000", "360", "6"});
    ht::Click(f.CmdAnswer);
    for (TextBox* box : {&f.Text1, &f.TxtAnswer}) {
        SCOPED_TRACE(box->Name().toStdString());
        const QString held = box->Text();
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        // Both paste keys are pressed, then cut and copy with the whole text selected.
        ht::PressKey(*box, 'V', keys::CtrlMask);
        ht::PressKey(*box, keys::Insert, keys::ShiftMask);
        box->SetSelStart(0);
        box->SetSelLength(static_cast<int>(held.size()));
        ht::PressKey(*box, 'X', keys::CtrlMask);
        ht::PressKey(*box, 'C', keys::CtrlMask);
        EXPECT_EQ(box->Text(), held);
        // The clipboard still holds 42, so not even copy wrote to it.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("42"));

        // The menu still offers Copy but not Paste.
        const QStringList menu = ht::ContextMenuItems(*box);
        EXPECT_TRUE(menu.contains(QStringLiteral("Copy"))) << menu.join(' ').toStdString();
        EXPECT_FALSE(menu.contains(QStringLiteral("Paste"))) << menu.join(' ').toStdString();
        EXPECT_FALSE(box->Widget()->acceptDrops());
    }
}

TEST_F(FormFinTest, AnswersShowWithTheirCaptionAndNote)
{
    struct Press {
        OptionButton FormFin::*option;
        std::vector<QString> entries;
        QString answer;
        QString note;
    };
    // Calculation 3 after 12 payments of 599.55: 12 × 599.55 = 7,194.60 paid, of which 1,228.01 is
    // principal, so 100,000 − 1,228.01 leaves 98,771.99.
    const Press presses[] = {
        {&FormFin::Option1, {"100000", "360", "6"}, "599.55", ""},
        {&FormFin::Option2, {"100000", "360", "599.55"}, "6.000", ""},
        {&FormFin::Option3, {"100000", "360", "599.55", "12"}, "98,771.99",
         "Of a total of $7,194.60 paid so far: $5,966.59 is interest portion,  $1,228.01 is principal portion."},
        {&FormFin::Option6, {"500", "20", "12", "8"}, "59,777.15", ""},
        {&FormFin::Option5, {"100", "10", "12", "6"}, "16,469.87", ""},
        {&FormFin::Option7, {"1000", "10", "6", "4"}, "1,814.02", ""},
        // Long terms at high rates, where (1 + r)^n leaves the range of a double or swamps the
        // balance: the ordinary figures all the same.
        {&FormFin::Option1, {"14759", "3131", "442.1"}, "5,437.46", ""},
        {&FormFin::Option6, {"4723.5", "1445", "52", "49"}, "501,269.39", ""},
        {&FormFin::Option3, {"132", "1690", "12.11", "868"}, "132.00",
         "Of a total of $10,511.48 paid so far: $10,511.48 is interest portion,  $0.00 is principal portion."},
        {&FormFin::Option3, {"100000", "600", "10000", "599"}, "9,090.91",
         "Of a total of $5,990,000.00 paid so far: $5,899,090.91 is interest portion,  $90,909.09 is principal "
         "portion."},
        // The rate back from calculation 1's payment where (1 + r)^n is about 1e426, and an
        // interest-free loan, whose rate is 0, not a rate of either sign.
        {&FormFin::Option2, {"14759", "3131", "5437.46"}, "442.100", ""},
        {&FormFin::Option2, {"7455.49", "7", "1065.07"}, ".000", ""},
        {&FormFin::Option3, {"5778", "107", "54.00", "107"}, "0.00",
         "Of a total of $5,778.00 paid so far: $0.00 is interest portion,  $5,778.00 is principal portion."},
    };
    FormFin& f = Open();
    // The last row's 107 payments of 54.00 repay 5,778 exactly, so that note has no interest, just
    // as the 7 payments of 1,065.07 give a rate of .000.
    for (const Press& p : presses) {
        SCOPED_TRACE(p.answer.toStdString());
        Enter(f, p.option, p.entries);
        ht::Click(f.CmdAnswer);
        EXPECT_TRUE(f.lblAnswer.Visible());
        EXPECT_TRUE(f.TxtAnswer.Visible());
        // Rates show three decimals, and amounts show thousands commas and two decimals.
        EXPECT_EQ(f.TxtAnswer.Text(), p.answer);
        // The note shows only when it has text, which here happens only for calculation 3.
        EXPECT_EQ(f.lblAnswerNote.Visible(), !p.note.isEmpty());
        EXPECT_EQ(f.lblAnswerNote.Caption(), p.note);
    }
}

TEST_F(FormFinTest, EveryMessageThroughTheWindowLeavesTheEarlierAnswer)
{
    struct Press {
        const char* what;
        OptionButton FormFin::*option;
        std::vector<QString> good;
        std::vector<QString> bad;
        QString message;
        int focusBox;  // 0: the focus stays on the button just pressed
    };
    const QString zero = "Cannot have a zero entry value";
    const QString invalid = "Invalid/illogical input data";
    const QString noAnswer = "Cannot calculate a valid answer. Try changing your entries.";
    // An empty box counts as zero; 360.5 payments made exceed the 360 the loan has; 12 payments of
    // 100 total 1,200 and cannot repay 10,000; a 1 followed by 308 zeros is 1e308, near the top of
    // a double.
    const Press presses[] = {
        {"an empty box", &FormFin::Option1, {"100000", "360", "6"}, {"", "360", "6"}, zero, 1},
        {"a zero rate", &FormFin::Option4, {"10000", "5", "6", "12"}, {"10000", "5", "0.00", "12"}, zero, 3},
        {"a blank inside", &FormFin::Option6, {"500", "20", "12", "8"}, {"500", "20", "1 2", "8"}, invalid, 3},
        {"two points", &FormFin::Option7, {"1000", "10", "6", "4"}, {"1000", "12.5.1", "6", "4"}, invalid, 2},
        {"more payments made than the loan has", &FormFin::Option3, {"100000", "360", "599.55", "12"},
         {"100000", "360", "599.55", "360.5"},
         "Your option period exceeds the number of periods of the mortgage. Try changing your entries.", 0},
        {"payments that never repay the loan", &FormFin::Option2, {"100000", "360", "599.55"}, {"10000", "12", "100"},
         noAnswer, 0},
        {"an overflowing future value", &FormFin::Option7, {"1000", "10", "6", "4"}, {"1000", "100000", "50", "1"},
         noAnswer, 0},
        {"an overflowing payment: 1e308 repaid at once with 833 % interest", &FormFin::Option1,
         {"14759", "3131", "442.1"}, {"1" + QString(308, '0'), "1", "99999"}, noAnswer, 0},
        {"an overflowing present value", &FormFin::Option6, {"4723.5", "1445", "52", "49"},
         {"1" + QString(308, '0'), "10", "1", "1"}, noAnswer, 0},
        {"a rate beyond a double", &FormFin::Option2, {"100000", "360", "599.55"}, {"1", "1", "1" + QString(308, '0')},
         "Calculated interest rate seems illogical. Try changing your entries.", 0},
    };
    FormFin& f = Open();
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        // A good answer comes first, so the refused press can be shown to leave it.
        Enter(f, p.option, p.good);
        ht::Click(f.CmdAnswer);
        const QString earlier = f.TxtAnswer.Text();
        ASSERT_FALSE(earlier.isEmpty());

        Enter(f, p.option, p.bad);
        // A refused box has the keyboard already while its message is read.
        const Control* focusAtMessage = nullptr;
        ht::AnswerNextModal("Box", [&f, &focusAtMessage](Form& box) {
            focusAtMessage = f.ActiveControl();
            ht::ClickButtonAnswer("Command1")(box);
        });
        ht::Click(f.CmdAnswer);
        EXPECT_EQ(LastMessage().title, "Entry Error");
        EXPECT_EQ(LastMessage().text, p.message);
        // The message offers OK alone.
        EXPECT_EQ(LastMessage().buttons, "OK");
        EXPECT_EQ(f.TxtAnswer.Text(), earlier);
        EXPECT_TRUE(f.TxtAnswer.Visible());
        TextBox* boxes[] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
        // focusBox counts from 1 for Text1, and 0 picks the calculate button.
        const Control* focus = p.focusBox == 0 ? static_cast<Control*>(&f.CmdAnswer) : boxes[p.focusBox - 1];
        EXPECT_EQ(focusAtMessage, focus);
        EXPECT_EQ(f.ActiveControl(), focus);
        // Only a box can be ready to retype, so cases that leave focus on the button skip this
        // check.
        if (p.focusBox != 0) {
            EXPECT_TRUE(ReadyToRetype(*boxes[p.focusBox - 1]));
        }
    }
}

TEST_F(FormFinTest, ClearDataEmptiesTheBoxesOfTheChosenCalculation)
{
    FormFin& f = Open();
    ht::Click(f.CmdClear);
    EXPECT_FALSE(f.Text1.Visible()) << "nothing chosen: nothing comes back";
    // Calculating with nothing chosen gives no message, only the caption and an empty answer.
    ht::Click(f.CmdAnswer);
    EXPECT_TRUE(f.lblAnswer.Visible()) << "with nothing chosen only the empty answer shows";
    EXPECT_TRUE(f.TxtAnswer.Text().isEmpty());

    // Calculation 3 shows all four boxes, so clearing it can be checked on each of them.
    Enter(f, &FormFin::Option3, {"100000", "360", "599.55", "12"});
    ht::Click(f.CmdAnswer);
    ht::Click(f.CmdClear);
    for (const TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) {
        EXPECT_TRUE(box->Visible());
        EXPECT_TRUE(box->Text().isEmpty());
    }
    // The labels and the chosen option stay; only the entries, the answer and the note are
    // cleared.
    EXPECT_EQ(f.Label4.Caption(), "Option After No. Of Pmts:");
    EXPECT_FALSE(f.lblAnswer.Visible());
    EXPECT_FALSE(f.TxtAnswer.Visible());
    EXPECT_FALSE(f.lblAnswerNote.Visible());
    EXPECT_TRUE(f.lblAnswerNote.Caption().isEmpty());
    EXPECT_TRUE(f.Option3.FontUnderline());
}

} // namespace
