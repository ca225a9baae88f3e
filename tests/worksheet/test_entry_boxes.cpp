// The worksheet's entry boxes (amounts and Worksheet B's overnights) hold a figure or nothing:
// a character that would leave no figure is refused as it is typed, with a beep; a paste is taken
// whole or refused whole with one beep; a box left holding a figure only begun ("-", "1,5")
// goes back to what it held, with a beep; and a text that is no figure from elsewhere (a case
// file) stops the calculation at its box instead of counting 0.
#include "WorksheetWindowTest.h"
#include "RefusedEntry.h"

#include "shell/FormVS.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {

class EntryBoxTest : public WorksheetWindowTest {
protected:
    // The case and the page with a figure in the box, calculated, as the user leaves it.
    static TextBox& Figure(CaseCustody custody, const char* array, int member)
    {
        Case(custody, true);
        OpenWorksheet();
        const int copy = custody == CaseCustody::Shared ? 2 : 0;
        ReplaceText(Page().ValueBox("m1", copy), QStringLiteral("5000"));
        if (custody == CaseCustody::Shared) {
            ReplaceText(Page().ValueBox("m9", 2), QStringLiteral("180"));
            ReplaceText(Page().ValueBox("f9", 2), QStringLiteral("185"));
        }
        Calculate();
        return Page().ValueBox(array, member);
    }

    static void Paste(TextBox& box, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        PressKey(box, 'V', keys::CtrlMask);
    }
};

// Typed over the figure, key by key: each character that would leave no figure is refused with
// a beep; the ones that keep a figure go in; the calculation counts what the box shows.
TEST_F(EntryBoxTest, ACharacterThatWouldLeaveNoFigureIsRefusedAsTyped)
{
    const struct {
        const char* name;
        CaseCustody custody;
        const char* array;
        int member;
        const char* held;
        const char* typed;
        const char* taken;
        int beeps;
        const char* shown;  // after Tab and Calculate
    } cases[] = {
        {"Worksheet A line 1, letters O", CaseCustody::Custodial, "m1", 0, "$5,000", "3OOO", "3", 3, "$3"},
        {"Worksheet A line 1, a letter o", CaseCustody::Custodial, "m1", 0, "$5,000", "30o0", "300", 1, "$300"},
        {"Worksheet A line 1, an exponent", CaseCustody::Custodial, "m1", 0, "$5,000", "6e3", "63", 1, "$63"},
        {"Worksheet A line 1, a minus after", CaseCustody::Custodial, "m1", 0, "$5,000", "6000-", "6000", 1,
         "$6,000"},
        {"Worksheet A line 1, two points", CaseCustody::Custodial, "m1", 0, "$5,000", "6.000.00", "6.00000", 1,
         "$6"},
        {"Worksheet A child care, parentheses", CaseCustody::Custodial, "m8", 0, "$", "(300)", "(300)", 0, "-$300"},
        {"Worksheet A child care, a minus", CaseCustody::Custodial, "f8", 0, "$", "-$1,250.5", "-$1,250.5", 0,
         "-$1,250.50"},
        {"Worksheet B nights", CaseCustody::Shared, "m9", 2, "180.00", "2OO", "2", 2, "2.00"},
        {"Worksheet B nights, a minus and a dollar", CaseCustody::Shared, "f9", 2, "185.00", "-$185", "185", 2,
         "185.00"},
        {"Worksheet B nights, thousands", CaseCustody::Shared, "f9", 2, "185.00", "1,000", "1,000", 0, "1,000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        TextBox& box = Figure(c.custody, c.array, c.member);
        ASSERT_EQ(box.Text(), QString::fromLatin1(c.held));
        const int beeps = BeepCount();
        ReplaceText(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.taken));
        EXPECT_EQ(BeepCount(), beeps + c.beeps);
        PressKey(box, keys::Tab);
        Calculate();
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(BeepCount(), beeps + c.beeps) << "leaving a figure is no slip";
    }
}

// A paste that would leave no figure is refused whole, with one beep; one that leaves a figure
// goes in whole.
TEST_F(EntryBoxTest, APasteIsTakenWholeOrRefusedWhole)
{
    TextBox& amount = Figure(CaseCustody::Custodial, "m1", 0);
    const struct {
        const char* pasted;
        const char* after;  // over the whole text
        int beeps;
    } pastes[] = {
        {"3O00", "$5,000", 1}, {"6e3", "$5,000", 1}, {"50%", "$5,000", 1}, {"&H10", "$5,000", 1},
        {"0,05", "$5,000", 1}, {"$ 4,250.75", "$ 4,250.75", 0}, {"(3,000)", "(3,000)", 0},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.pasted);
        ReplaceText(amount, QStringLiteral("5000"));
        Calculate();
        PressKey(amount, 'A', keys::CtrlMask);
        const int beeps = BeepCount();
        Paste(amount, QString::fromLatin1(p.pasted));
        EXPECT_EQ(amount.Text(), QString::fromLatin1(p.after));
        EXPECT_EQ(BeepCount(), beeps + p.beeps);
    }
}

// A figure corrected as people do, a click into "$15,000" and one key there: the figure is the
// digits left, its commas grouped again, and the calculation counts it.
TEST_F(EntryBoxTest, ADigitCorrectedInsideAFigureCountsTheDigitsLeft)
{
    const struct {
        const char* what;
        int at;  // the character of "$15,000" the click lands before
        int key;  // a key, or 0 for the digit 5 typed
        const char* shown;
        double cell;
    } corrections[] = {
        {"a zero taken out", 5, keys::Back, "$1,500", 1500},
        {"the last zero taken out", 7, keys::Back, "$1,500", 1500},
        {"a zero deleted", 4, keys::Delete, "$1,500", 1500},
        {"a digit put in", 5, 0, "$150,500", 150500},
    };
    TextBox& box = Figure(CaseCustody::Custodial, "m8", 0);
    for (const auto& c : corrections) {
        SCOPED_TRACE(c.what);
        ReplaceText(box, QStringLiteral("15000"));
        PressKey(box, keys::Tab);
        Calculate();
        ASSERT_EQ(box.Text(), QStringLiteral("$15,000"));
        ClickInText(box, c.at);
        const int beeps = BeepCount();
        if (c.key != 0)
            PressKey(box, c.key);
        else
            TypeInto(box, QStringLiteral("5"));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown));
        PressKey(box, keys::Tab);
        Calculate();
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), c.cell);
        EXPECT_EQ(BeepCount(), beeps);
    }
}

// A figure taken as a word and typed anew: "$15,000" is one word to a double-click, to
// Ctrl+Delete at its start and to Ctrl+Backspace at its end, so the figure typed next is the
// figure, "$2,500" once calculated. A word taken that would leave no figure ("-$3,000" without
// its "-$3") is refused with a beep.
TEST_F(EntryBoxTest, AFigureTakenAsAWordIsReplacedByTheFigureTyped)
{
    const struct {
        const char* what;
        const char* typed;  // and calculated before the edit
        std::function<void(TextBox&)> take;
        bool refused;  // else "2500" is typed after it
    } cases[] = {
        // First: a click soon after a double-click where it landed would be a triple click.
        {"Ctrl+Backspace leaving no figure", "(3000)",
         [](TextBox& b) {
             ClickInText(b, 3);
             PressKey(b, keys::Back, keys::CtrlMask);
         },
         true},
        {"a double-click on the 5", "15000", [](TextBox& b) { DoubleClickInText(b, 2); }, false},
        {"a double-click on the 000", "15000", [](TextBox& b) { DoubleClickInText(b, 4); }, false},
        {"Home, Ctrl+Delete", "15000",
         [](TextBox& b) {
             PressKey(b, keys::Home);
             PressKey(b, keys::Delete, keys::CtrlMask);
         },
         false},
        {"End, Ctrl+Backspace", "15000",
         [](TextBox& b) {
             PressKey(b, keys::End);
             PressKey(b, keys::Back, keys::CtrlMask);
         },
         false},
    };
    TextBox& box = Figure(CaseCustody::Custodial, "m8", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceText(box, QString::fromLatin1(c.typed));
        PressKey(box, keys::Tab);
        Calculate();
        const QString before = box.Text();
        const int beeps = BeepCount();
        c.take(box);
        if (c.refused) {
            EXPECT_EQ(box.Text(), before);
        } else {
            TypeInto(box, QStringLiteral("2500"));
            EXPECT_EQ(box.Text(), QStringLiteral("2500"));
        }
        PressKey(box, keys::Tab);
        Calculate();
        EXPECT_EQ(box.Text(), c.refused ? before : QStringLiteral("$2,500"));
        EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), c.refused ? -3000 : 2500);
        EXPECT_EQ(BeepCount(), beeps + (c.refused ? 1 : 0));
    }
}

// A worksheet box keeps a figure as it is typed. A "$" typed after the "$" of its blank is that
// "$", without a beep; a digit that would leave a group of four after a comma the user typed is
// refused with one. Once the entry ends (Tab) the figure is the box's own: a digit typed on counts
// the digits, its commas grouped again, as in a figure the program wrote.
TEST_F(EntryBoxTest, ACommaTheUserTypedIsTheUsersUntilTheEntryEnds)
{
    TextBox& box = Figure(CaseCustody::Custodial, "m8", 0);
    ASSERT_EQ(box.Text(), QStringLiteral("$"));
    ClickInText(box, 1);
    const int beeps = BeepCount();
    TypeInto(box, QStringLiteral("$1,500"));
    EXPECT_EQ(box.Text(), QStringLiteral("$1,500"));
    EXPECT_EQ(BeepCount(), beeps);
    TypeInto(box, QStringLiteral("0"));
    EXPECT_EQ(box.Text(), QStringLiteral("$1,500"));
    EXPECT_EQ(BeepCount(), beeps + 1);

    PressKey(box, keys::Tab);
    ASSERT_EQ(box.Text(), QStringLiteral("$1,500"));
    ClickInText(box, 6);
    TypeInto(box, QStringLiteral("0"));
    EXPECT_EQ(box.Text(), QStringLiteral("$15,000"));
    EXPECT_EQ(BeepCount(), beeps + 1);
    PressKey(box, keys::Tab);
    Calculate();
    EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), 15000);
}

// A figure copied with its "$" and its blanks, pasted after the "$" that is the box's blank (or
// its program-written "$ 0"): it replaces the blank. A text that is no figure is still refused.
TEST_F(EntryBoxTest, AFigurePastedIntoTheBlankReplacesIt)
{
    const struct {
        const char* blank;
        const char* pasted;
        const char* shown;  // at once; empty: refused
        double cell;
    } pastes[] = {
        {"$", "$5,000.00", "$5,000.00", 5000},
        {"$", "$ 5,000", "$ 5,000", 5000},
        {"$", "$ 5,000.00 ", "$ 5,000.00 ", 5000},
        {"$", "5,000", "$5,000", 5000},
        {"$", "5,000\xc2\xa0", "$5,000 ", 5000},
        {"$", "\xc2\xa0$5,000", " $5,000", 5000},
        {"$ 0", "$5,000.00", "$5,000.00", 5000},
        {"$", "$5,0O0", "", 0},
    };
    TextBox& box = Figure(CaseCustody::Custodial, "m8", 0);
    for (const auto& p : pastes) {
        SCOPED_TRACE(std::string(p.blank) + " " + p.pasted);
        box.SetText(QString::fromLatin1(p.blank));  // as the program writes it
        ClickInText(box, static_cast<int>(std::strlen(p.blank)));
        const int beeps = BeepCount();
        Paste(box, QString::fromUtf8(p.pasted));
        const bool refused = *p.shown == 0;
        EXPECT_EQ(box.Text(), refused ? QString::fromLatin1(p.blank) : QString::fromUtf8(p.shown));
        EXPECT_EQ(BeepCount(), beeps + (refused ? 1 : 0));
        PressKey(box, keys::Tab);
        Calculate();
        EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), p.cell);
    }
}

// A box left holding a figure only begun goes back to what it held when the keyboard came to
// it, with a beep, whether the keyboard leaves by Tab or a command reads the box while the
// keyboard is still in it (Calculate, saving the case); a box left blank is blank, without a beep.
TEST_F(EntryBoxTest, ABoxLeftWithAFigureOnlyBegunGoesBackToWhatItHeld)
{
    enum class Leaving { Tab, Calculate, Save };
    const struct {
        const char* name;
        const char* typed;
        Leaving leaving;
        const char* shown;
        int beeps;
        double cell;
    } cases[] = {
        {"a lone minus, Tab", "-", Leaving::Tab, "$5,000", 1, 5000},
        {"a group begun, Tab", "1,5", Leaving::Tab, "$5,000", 1, 5000},
        {"parentheses open, Calculate", "(30", Leaving::Calculate, "$5,000", 1, 5000},
        {"a point alone, Calculate", ".", Leaving::Calculate, "$5,000", 1, 5000},
        {"a lone minus, saved", "-", Leaving::Save, "$5,000", 1, 5000},
        {"a dollar sign alone, Tab", "$", Leaving::Tab, "$", 0, 0},
        {"nothing, Calculate", "", Leaving::Calculate, "$", 0, 0},
        {"a figure, Calculate", "4200", Leaving::Calculate, "$4,200", 0, 4200},
    };
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        TextBox& box = Figure(CaseCustody::Custodial, "m8", 0);
        ReplaceText(box, QStringLiteral("5000"));
        PressKey(box, keys::Tab);
        Calculate();
        ASSERT_EQ(box.Text(), QStringLiteral("$5,000"));
        ReplaceText(box, QString::fromLatin1(c.typed));
        ASSERT_EQ(box.Text(), QString::fromLatin1(c.typed));
        const int beeps = BeepCount();
        if (c.leaving == Leaving::Tab) {
            PressKey(box, keys::Tab);
            EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown)) << "on leaving";
        } else if (c.leaving == Leaving::Save) {
            AnswerNextFileDialog(files.filePath(QStringLiteral("case.QDX")));
            ChooseMenu(Page().SaveWorksheet);
            EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown)) << "as saved";
        }
        Calculate();
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(BeepCount(), beeps + c.beeps);
        EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), c.cell);
    }
}

// A box at $7,000 retyped as "7,00" and left goes back to $7,000 with one beep. Left for another
// box of the page (Tab, Shift+Tab, a click), it takes the keyboard back with its whole text
// selected, so that the figure typed then replaces it; the frame's Calculate goes on with the
// $7,000 and leaves the keyboard on its button.
TEST_F(EntryBoxTest, ABoxThatGoesBackTakesTheKeyboardBack)
{
    enum class Leaving { Tab, ShiftTab, ClickAnotherBox, Calculate };
    const struct {
        const char* name;
        Leaving leaving;
        bool back;
    } cases[] = {
        {"Tab", Leaving::Tab, true},
        {"Shift+Tab", Leaving::ShiftTab, true},
        {"a click into another box", Leaving::ClickAnotherBox, true},
        {"Calculate", Leaving::Calculate, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardAllForms();
        TextBox& box = Figure(CaseCustody::Custodial, "m8", 0);
        ReplaceText(box, QStringLiteral("7000"));
        PressKey(box, keys::Tab);
        Calculate();
        ASSERT_EQ(box.Text(), QStringLiteral("$7,000"));
        ReplaceText(box, QStringLiteral("$ 7,00"));  // a group of three only begun
        const int beeps = BeepCount();

        switch (c.leaving) {
        case Leaving::Tab:
            PressKey(box, keys::Tab);
            break;
        case Leaving::ShiftTab:
            PressKey(box, keys::Tab, keys::ShiftMask);
            break;
        case Leaving::ClickAnotherBox:
            Click(Page().ValueBox("f8", 0));
            break;
        case Leaving::Calculate:
            Calculate();
            EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), 7000);
            break;
        }
        EXPECT_EQ(box.Text(), QStringLiteral("$7,000"));
        EXPECT_EQ(BeepCount(), beeps + 1);
        if (c.back) {
            EXPECT_TRUE(ReadyToRetype(box));
            TypeInto(box, QStringLiteral("4200"));
            EXPECT_EQ(box.Text(), QStringLiteral("4200"));
            Calculate();
            EXPECT_EQ(Frame().Cells.WsA4aParent1.Number(), 4200);
        } else {
            EXPECT_EQ(Frame().ActiveControl(), &Frame().CalculateWSCommand);
        }
    }
}

// A text that is no figure put in by the program (as a case file's is) is not counted: the
// calculation and the print stop at its box with a message, the keyboard back in the box with
// its text selected; the figure typed then is taken.
TEST_F(EntryBoxTest, AFileTextThatIsNoFigureStopsTheCalculationAtItsBox)
{
    const struct {
        const char* name;
        CaseCustody custody;
        const char* array;
        int member;
        const char* text;
        const char* message;
        const char* retyped;
        const char* shown;
    } cases[] = {
        {"Worksheet A line 1", CaseCustody::Custodial, "m1", 0, "3OOO", "Please ReEnter This Amount", "3000",
         "$3,000"},
        {"Worksheet A line 1, an exponent", CaseCustody::Custodial, "f1", 0, "1e3", "Please ReEnter This Amount",
         "1000", "$1,000"},
        {"Worksheet B nights", CaseCustody::Shared, "m9", 2, "2OO", "Please ReEnter This Number Of Overnights", "200",
         "200.00"},
    };
    for (const auto& c : cases) {
        for (const bool print : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (print ? ", printed" : ", calculated"));
            DiscardAllForms();
            ClearLog();
            TextBox& box = Figure(c.custody, c.array, c.member);
            box.SetText(QString::fromLatin1(c.text));
            AnswerNextModal("Box", ClickButtonAnswer("Command1"));
            if (print)
                ChooseMenu(Page().PReviewPrint);
            else
                Calculate();
            const std::vector<ShownEntry> shown = ShownOfKind("Box");
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, "Entry Error");
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(box.Text(), QString::fromLatin1(c.text)) << "the text is kept for the user to see";
            EXPECT_TRUE(ReadyToRetype(box));
            EXPECT_EQ(LoadedInstance<FormVS>() != nullptr && LoadedInstance<FormVS>()->Visible(), false)
                << "no preview of a sheet not read";
            TypeInto(box, QString::fromLatin1(c.retyped));
            Calculate();
            EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(ShownOfKind("Box").size(), 1u) << "the message does not come back";
        }
    }
}

} // namespace
