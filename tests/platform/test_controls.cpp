// Control semantics: which handlers run when values are set from code or by the user, what
// hidden controls keep, and the tab control's parking of inactive pages.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "runtime/FigureText.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QClipboard>
#include <QLineEdit>
#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>

#include <QStringList>
#include <QWidget>

using namespace platform;
namespace pt = platform::testing;

namespace {

// A window with one of each control, recording every handler that runs.
class SampleForm : public Form {
public:
    SampleForm() : Form("SampleForm")
    {
        SetCaption("Sample");
        SetClientSize(9000, 6000);
        Amount.Move(120, 120, 1500, 285);
        Amount.SetMaxLength(5);
        Memo.SetMultiLine(true);
        Memo.Move(120, 600, 1500, 1200);
        Rows.Add(0).Move(120, 120, 600, 285);
        Rows.Add(1).Move(120, 480, 600, 285);
        Rows.Add(2).Move(120, 840, 600, 285);
        OptA.SetCaption("A");
        OptB.SetCaption("B");
        OptC.SetCaption("C");
        Other.SetCaption("Other group");
        County.AddItem("Maryland");
        County.AddItem("Other");

        Amount.Change = [this] { log << "Amount_Change:" + Amount.Text(); };
        Amount.KeyDown = [this](int& k, int) { log << QStringLiteral("Amount_KeyDown:%1").arg(k); };
        Amount.KeyPress = [this](int& k) {
            log << QStringLiteral("Amount_KeyPress:%1").arg(k);
            if (k == 'x')
                k = 0;  // refused
        };
        Amount.KeyUp = [this](int& k, int) { log << QStringLiteral("Amount_KeyUp:%1").arg(k); };
        Amount.GotFocus = [this] { log << "Amount_GotFocus"; };
        Amount.LostFocus = [this] { log << "Amount_LostFocus"; };
        Rows.KeyUp = [this](int Index, int& k, int) { log << QStringLiteral("Rows_KeyUp(%1):%2").arg(Index).arg(k); };
        Rows.Change = [this](int Index) { log << QStringLiteral("Rows_Change(%1)").arg(Index); };
        OptA.Click = [this] { log << "OptA_Click"; };
        OptB.Click = [this] { log << "OptB_Click"; };
        OptC.Click = [this] { log << "OptC_Click"; };
        Other.Click = [this] { log << "Other_Click"; };
        Check.Click = [this] { log << QStringLiteral("Check_Click:%1").arg(Check.Value()); };
        County.Click = [this] { log << "County_Click:" + County.Text(); };
        County.Change = [this] { log << "County_Change:" + County.Text(); };
        Go.Click = [this] { log << "Go_Click"; };
        Go.GotFocus = [this] { log << "Go_GotFocus"; };
        Yearly.Click = [this] { log << "Yearly_Click"; };
    }

    QStringList log;

    TextBox Amount{this, "Amount"};
    TextBox Memo{this, "Memo"};
    Frame Frame1{this, "Frame1"};
    ControlArray<TextBox> Rows{&Frame1, "Rows"};
    OptionButton OptA{&Frame1, "OptA"}, OptB{&Frame1, "OptB"}, OptC{&Frame1, "OptC"};
    OptionButton Other{this, "Other"};
    CheckBox Check{this, "Check"};
    ComboBox County{this, "County"};
    CommandButton Go{this, "Go"};
    Menu Time{this, "Time", "Entry Time Period"};
    Menu Yearly{&Time, "Yearly", "Yearly"};
    Menu Monthly{&Time, "Monthly", "Monthly"};
};

class ControlsTest : public platform::testing::WindowTest {
protected:
    // The window on screen, as a user works in it; its first box has the focus.
    void SetUp() override
    {
        WindowTest::SetUp();
        SampleForm& f = FormInstance<SampleForm>();
        f.Show();
        f.log.clear();
    }
    SampleForm& F()
    {
        SampleForm& f = FormInstance<SampleForm>();
        f.Show();
        return f;
    }
};

TEST_F(ControlsTest, TextSetFromCodeRunsChangeOnlyWhenTheTextDiffers)
{
    auto& f = F();
    f.Amount.SetText("12");
    f.Amount.SetText("12");
    f.Amount.SetText("");
    EXPECT_EQ(f.log, (QStringList{"Amount_Change:12", "Amount_Change:"}));
}

TEST_F(ControlsTest, MaxLengthLimitsTypingButNotCode)
{
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {{"123", "123"}, {"1234567", "12345"}, {"12\b3", "13"}, {"1x2", "12"}};
    for (const Case& c : cases) {
        auto& f = F();
        f.Amount.SetText("");
        pt::TypeInto(f.Amount, c.typed);
        EXPECT_EQ(f.Amount.Text(), c.expected) << c.typed;
    }
    auto& f = F();
    f.Amount.SetText("1234567890");
    EXPECT_EQ(f.Amount.Text(), "1234567890");
}

TEST_F(ControlsTest, TypingRunsKeyDownKeyPressChangeKeyUpPerCharacter)
{
    auto& f = F();
    pt::TypeInto(f.Amount, "1x");
    EXPECT_EQ(f.log, (QStringList{"Amount_KeyDown:49", "Amount_KeyPress:49", "Amount_Change:1",
                                  "Amount_KeyUp:49", "Amount_KeyDown:88", "Amount_KeyPress:120", "Amount_KeyUp:88"}));
}

TEST_F(ControlsTest, LockedBoxRefusesTypingButRunsKeyHandlers)
{
    auto& f = F();
    f.Amount.SetText("5");
    f.Amount.SetLocked(true);
    f.log.clear();
    pt::TypeInto(f.Amount, "7");
    EXPECT_EQ(f.Amount.Text(), "5");
    EXPECT_TRUE(f.log.contains("Amount_KeyUp:55"));
    EXPECT_FALSE(f.log.join(",").contains("Change"));
}

TEST_F(ControlsTest, ControlArrayHandlersGetTheIndex)
{
    auto& f = F();
    pt::TypeInto(f.Rows[2], "4");
    f.Rows(1).SetText("x");
    EXPECT_EQ(f.log, (QStringList{"Amount_LostFocus", "Rows_Change(2)", "Rows_KeyUp(2):52", "Rows_Change(1)"}));
    EXPECT_EQ(f.Rows.Count(), 3);
    EXPECT_EQ(f.Rows.UBound(), 2);
    EXPECT_THROW(f.Rows[7], std::out_of_range);
}

TEST_F(ControlsTest, FormKeyPreviewCanChangeTheTypedCharacter)
{
    class QuoteForm : public SampleForm {
    public:
        QuoteForm() { SetKeyPreview(true); }

    protected:
        void Form_KeyPress(int& KeyAscii) override
        {
            if (KeyAscii == '"')
                KeyAscii = '\'';
        }
    };
    QuoteForm f;
    f.Show();
    pt::TypeInto(f.Amount, "a\"b");
    EXPECT_EQ(f.Amount.Text(), "a'b");
}

TEST_F(ControlsTest, OptionButtonsChooseFromCodeClickAndUnchooseSilently)
{
    auto& f = F();
    f.OptA.SetValue(true);
    f.OptB.SetValue(true);   // unchooses A without a click for A
    f.OptB.SetValue(true);   // already chosen: nothing
    f.Other.SetValue(true);  // another container: B stays chosen
    EXPECT_EQ(f.log, (QStringList{"OptA_Click", "OptB_Click", "Other_Click"}));
    EXPECT_FALSE(f.OptA.Value());
    EXPECT_TRUE(f.OptB.Value());
    EXPECT_TRUE(f.Other.Value());
    f.log.clear();
    f.OptB.SetValue(false);  // a group may end with none chosen
    EXPECT_FALSE(f.OptA.Value() || f.OptB.Value() || f.OptC.Value());
    EXPECT_TRUE(f.log.isEmpty());
    pt::ChooseOption(f.OptC);  // the click takes the focus first
    EXPECT_EQ(f.log, (QStringList{"Amount_LostFocus", "OptC_Click"}));
}

TEST_F(ControlsTest, CheckBoxClickRunsOnEveryChange)
{
    auto& f = F();
    f.Check.SetValue(1);
    f.Check.SetValue(1);
    f.Check.SetValue(2);
    pt::Click(f.Check);  // 2 -> 0
    pt::Click(f.Check);  // 0 -> 1
    EXPECT_EQ(f.log, (QStringList{"Check_Click:1", "Check_Click:2", "Amount_LostFocus", "Check_Click:0",
                                  "Check_Click:1"}));
}

TEST_F(ControlsTest, ComboTextAndListIndexFromCodeRunNothing)
{
    auto& f = F();
    f.County.SetText("Select County");
    EXPECT_EQ(f.County.ListIndex(), -1);
    f.County.SetText("other");
    EXPECT_EQ(f.County.ListIndex(), 1);
    f.County.SetListIndex(0);
    EXPECT_EQ(f.County.Text(), "Maryland");
    EXPECT_TRUE(f.log.isEmpty());
    pt::PickComboItem(f.County, "Other");
    pt::ReplaceText(f.County, "Ohio");
    EXPECT_EQ(f.log, (QStringList{"Amount_LostFocus", "County_Click:Other", "County_Change:O", "County_Change:Oh",
                                  "County_Change:Ohi", "County_Change:Ohio"}));  // one Change a key
}

TEST_F(ControlsTest, SortedComboInsertsInOrder)
{
    auto& f = F();
    f.County.Clear();
    f.County.SetSorted(true);
    for (const char* s : {"Kent County", "Allegany County", "Baltimore City", "NonResident", "Baltimore County"})
        f.County.AddItem(s);
    QStringList items;
    for (int i = 0; i < f.County.ListCount(); ++i)
        items << f.County.List(i);
    EXPECT_EQ(items, (QStringList{"Allegany County", "Baltimore City", "Baltimore County", "Kent County", "NonResident"}));
    EXPECT_EQ(f.County.NewIndex(), 2);

    // The list the user opens is the same, and an item added before the chosen one leaves the
    // choice where it was.
    f.County.SetListIndex(1);
    f.County.AddItem("Anne Arundel County");
    items.insert(1, "Anne Arundel County");
    const auto* shown = qobject_cast<QComboBox*>(f.County.Widget());
    ASSERT_NE(shown, nullptr);
    QStringList shownItems;
    for (int i = 0; i < shown->count(); ++i)
        shownItems << shown->itemText(i);
    EXPECT_EQ(shownItems, items);
    EXPECT_EQ(f.County.ListIndex(), 2);
    EXPECT_EQ(f.County.Text(), "Baltimore City");
    EXPECT_EQ(shown->currentIndex(), 2);
    EXPECT_EQ(shown->currentText(), "Baltimore City");
}

TEST_F(ControlsTest, HiddenControlsKeepTheirState)
{
    auto& f = F();
    f.Frame1.SetVisible(false);
    f.Rows[0].SetText("12");
    f.OptB.SetValue(true);
    f.Amount.SetVisible(false);
    f.Amount.SetText("99");
    EXPECT_EQ(f.Rows[0].Text(), "12");
    EXPECT_TRUE(f.OptB.Value());
    EXPECT_EQ(f.Amount.Text(), "99");
    EXPECT_FALSE(f.Amount.Visible());
    EXPECT_TRUE(f.Rows[0].Visible());  // its own flag, though its frame is hidden
    EXPECT_FALSE(f.Rows[0].VisibleInWindow());
}

TEST_F(ControlsTest, ClickingAButtonMovesTheFocusFirst)
{
    auto& f = F();
    f.Amount.SetFocus();
    f.log.clear();
    pt::Click(f.Go);
    EXPECT_EQ(f.log, (QStringList{"Amount_LostFocus", "Go_GotFocus", "Go_Click"}));
}

TEST_F(ControlsTest, ClickingAControlOutOfTheUsersReachFailsTheTest)
{
    auto& f = F();
    QStringList failures;
    const auto previous = pt::GetFailureHook();
    pt::SetFailureHook([&](const QString& m) { failures << m; });
    f.Go.SetEnabled(false);
    pt::Click(f.Go);
    f.Go.SetEnabled(true);
    f.Go.SetVisible(false);
    pt::Click(f.Go);
    f.Go.SetVisible(true);
    f.Hide();
    pt::Click(f.Go);
    pt::SetFailureHook(previous);
    ASSERT_EQ(failures.size(), 3);
    EXPECT_TRUE(failures[0].contains("disabled"));
    EXPECT_TRUE(failures[1].contains("hidden"));
    EXPECT_TRUE(failures[2].contains("window is not shown"));
    EXPECT_EQ(f.log.count("Go_Click"), 0);
}

TEST_F(ControlsTest, MenusKeepCaptionsAndChecksWhileHidden)
{
    auto& f = F();
    Menu blanks{&f, "Impute", "     Impute Income"};
    EXPECT_EQ(blanks.Caption(), "     Impute Income");
    f.Time.SetVisible(false);
    f.Monthly.SetChecked(true);
    EXPECT_TRUE(f.Monthly.Checked());
    f.Yearly.Click();  // code still runs a hidden item's handler; the user cannot reach it
    EXPECT_EQ(f.log, QStringList{"Yearly_Click"});
    QStringList failures;
    const auto previous = pt::GetFailureHook();
    pt::SetFailureHook([&](const QString& m) { failures << m; });
    pt::ChooseMenu(f.Yearly);
    pt::SetFailureHook(previous);
    EXPECT_EQ(failures.size(), 1);
    f.Time.SetVisible(true);
    f.Yearly.SetEnabled(false);
    f.log.clear();
    f.Yearly.UserChoose();
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(f.Time.Items().size(), 2u);
}

TEST_F(ControlsTest, MultiLineBoxReportsWrappedLinesWhileHidden)
{
    FakeScreenScope screen({800, 600, 15, 15});
    auto& f = F();
    f.Memo.SetVisible(false);
    f.Memo.SetWidth(1500);  // 100 pixels
    f.Memo.SetText("one two three four five six seven eight nine ten\r\nlast");
    const int n = f.Memo.LineCount();
    EXPECT_GT(n, 2);
    EXPECT_EQ(f.Memo.Line(n - 1), "last");
    QString joined;
    for (int i = 0; i < n - 1; ++i)
        joined += f.Memo.Line(i);
    EXPECT_EQ(joined, "one two three four five six seven eight nine ten");
    f.Memo.SetWidth(60000);
    EXPECT_EQ(f.Memo.LineCount(), 2);
}

// The lines are kept between questions (a printout asks for each in turn), and follow every
// change they depend on: the text set or typed, the width, the font and the horizontal scroll bar.
TEST_F(ControlsTest, MultiLineBoxLinesFollowEveryChangeBetweenQuestions)
{
    FakeScreenScope screen({800, 600, 15, 15});
    auto& f = F();
    TextBox& box = f.Memo;
    box.SetWidth(1500);
    box.SetText("one two three four five six seven eight nine ten\r\nlast");
    const QStringList first = box.DisplayLines();
    ASSERT_GT(first.size(), 2);
    EXPECT_EQ(box.DisplayLines(), first);
    EXPECT_EQ(box.Line(box.LineCount() - 1), "last");

    pt::TypeInto(box, "ing");  // the click leaves the caret at the start
    ASSERT_TRUE(box.Text().startsWith("ingone"));
    EXPECT_TRUE(box.Line(0).startsWith("ingone"));
    box.SetText("one two three four five six seven eight nine ten\r\nlast");
    EXPECT_EQ(box.DisplayLines(), first);

    box.SetFontSize(box.FontSize() * 2);
    EXPECT_GT(box.LineCount(), first.size());
    box.SetFontSize(box.FontSize() / 2);
    EXPECT_EQ(box.DisplayLines(), first);

    box.SetScrollBars(1);  // no wrapping with a horizontal scroll bar
    EXPECT_EQ(box.LineCount(), 2);
    box.SetScrollBars(0);
    EXPECT_EQ(box.DisplayLines(), first);

    box.SetWidth(60000);
    EXPECT_EQ(box.LineCount(), 2);
}

TEST_F(ControlsTest, MultiLineTypingEnterInsertsCrLf)
{
    auto& f = F();
    pt::TypeInto(f.Memo, "a\rb");
    EXPECT_EQ(f.Memo.Text(), "a\r\nb");
    pt::TypeInto(f.Memo, "\b\b");
    EXPECT_EQ(f.Memo.Text(), "a");
}

// The left mouse button pressed, dragged or let go just before the character at `position` of the
// text a box shows (a multi-line box shows each CR LF as one line break), on the widget the
// user's mouse reaches.
void MouseAt(QEvent::Type type, TextBox& box, int position)
{
    QWidget* target = box.Widget();
    QPoint at;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) {
        QTextCursor c(edit->document());
        c.setPosition(position);
        at = edit->cursorRect(c).center();
        target = edit->viewport();
    } else {
        const ShownText line = box.ShownTexts().front();
        at = QPoint(line.needed.left() + target->fontMetrics().horizontalAdvance(line.text.left(position)),
                    line.needed.center().y());
    }
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// What is typed goes over the selection the box shows after the mouse has pressed, dragged and
// let go, and where its caret shows when nothing is selected: a click where the caret already
// stands ends a selection without moving the caret. In single-line and multi-line boxes.
TEST_F(ControlsTest, TypingGoesWhereTheMouseLeftTheCaretOrSelection)
{
    struct Box {
        const char* what;
        TextBox SampleForm::*box;
        const char* text;
        int end;  // the text's end as the box shows it
    };
    const Box boxes[] = {
        {"single-line", &SampleForm::Amount, "abcd", 4},
        {"multi-line", &SampleForm::Memo, "ab\r\ncd", 5},
    };
    const struct {
        const char* what;
        std::function<void(TextBox&, int end)> mouse;
        const char* singleLine;  // the text after "X" is typed
        const char* multiLine;
    } gestures[] = {
        {"all selected, then a click at the end",
         [](TextBox& box, int end) {
             pt::PressKey(box, 'A', keys::CtrlMask);
             MouseAt(QEvent::MouseButtonPress, box, end);
             MouseAt(QEvent::MouseButtonRelease, box, end);
         },
         "abcdX", "ab\r\ncdX"},
        {"all selected, then a drag from the end that comes back to it",
         [](TextBox& box, int end) {
             pt::PressKey(box, 'A', keys::CtrlMask);
             MouseAt(QEvent::MouseButtonPress, box, end);
             MouseAt(QEvent::MouseMove, box, 1);
             MouseAt(QEvent::MouseMove, box, end);
             MouseAt(QEvent::MouseButtonRelease, box, end);
         },
         "abcdX", "ab\r\ncdX"},
        {"a drag over the middle",
         [](TextBox& box, int end) {
             MouseAt(QEvent::MouseButtonPress, box, 1);
             MouseAt(QEvent::MouseMove, box, end - 1);
             MouseAt(QEvent::MouseButtonRelease, box, end - 1);
         },
         "aXd", "aXd"},
    };
    for (const Box& b : boxes) {
        for (const auto& g : gestures) {
            SCOPED_TRACE(std::string(b.what) + ", " + g.what);
            auto& f = F();
            TextBox& box = f.*b.box;
            box.SetText(QString::fromUtf8(b.text));
            pt::Click(box);
            ASSERT_TRUE(box.HasFocus());
            g.mouse(box, b.end);
            pt::TypeInto(box, QStringLiteral("X"));
            EXPECT_EQ(box.Text(), QString::fromUtf8(box.MultiLine() ? g.multiLine : g.singleLine));
        }
    }
}

// Pasting takes the typed path: Ctrl+V's KeyDown and KeyPress (22), each pasted character
// through KeyPress, judged against the text the characters before it made, then the key's KeyUp;
// what is taken goes into the box's own selection as one edit (one Change). A paste that the box's
// limit or its KeyPress handler would cut is refused whole, with one beep: it never goes in part.
TEST_F(ControlsTest, PastedTextTakesTheTypedPathIntoTheBoxsSelection)
{
    struct Case {
        const char* what;
        const char* before;
        int selStart;
        int selLength;
        const char* pasted;
        const char* after;
        int beeps;
    };
    const Case cases[] = {
        {"over the selection", "$ .00", 1, 4, "50", "$50", 0},
        {"at the caret", "12", 1, 0, "3", "132", 0},
        {"a refused character refuses it all", "9", 1, 0, "1x2", "9", 1},
        {"past the limit, refused whole", "", 0, 0, "1234567", "", 1},
        {"up to the limit", "", 0, 0, "12345", "12345", 0},
        {"copied cells a blank apart", "", 0, 0, "1\t2\r\n", "1 2", 0},
        {"copied lines a blank apart", "", 0, 0, "7\n8", "7 8", 0},
        {"a copied cell without its line end", "", 0, 0, "100\r\n", "100", 0},
        {"copied cells past the limit, refused whole", "", 0, 0, "100\t200", "", 1},
        {"Unicode spaces as blanks", "", 0, 0, "\xc2\xa0" "5\xe2\x80\xaf", " 5 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = F();
        f.Amount.SetText(c.before);
        f.Amount.SetFocus();
        f.Amount.SetSelStart(c.selStart);
        f.Amount.SetSelLength(c.selLength);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        const int beeps = pt::BeepCount();
        pt::PressKey(f.Amount, 'V', keys::CtrlMask);
        EXPECT_EQ(f.Amount.Text(), c.after);
        EXPECT_EQ(pt::BeepCount() - beeps, c.beeps);
        // The caret after what was taken; where it was when nothing was.
        const int taken = static_cast<int>(std::strlen(c.after)) - static_cast<int>(std::strlen(c.before)) + c.selLength;
        EXPECT_EQ(f.Amount.SelStart(), c.selStart + (c.beeps == 0 ? taken : 0));
        if (auto* w = qobject_cast<QLineEdit*>(f.Amount.Widget())) {
            EXPECT_EQ(w->text(), f.Amount.Text());
        }
    }

    auto& f = F();
    f.Amount.SetText("");
    f.log.clear();
    QGuiApplication::clipboard()->setText("12");
    pt::PressKey(f.Amount, 'V', keys::CtrlMask);
    EXPECT_EQ(f.log, (QStringList{"Amount_KeyDown:86", "Amount_KeyPress:22", "Amount_KeyPress:49", "Amount_KeyPress:50",
                                  "Amount_Change:12", "Amount_KeyUp:86"}));
}

// A box with a rule for its text (digits not led by a 0, here) refuses every edit of the user's that would
// break it, with one beep, and keeps its text: typing, Backspace, Delete, a cut, a paste, a drop.
// Text from code is kept, and a text that breaks the rule already takes any edit.
TEST_F(ControlsTest, AnEditThatWouldBreakTheBoxsRuleIsRefusedWithABeep)
{
    auto& f = F();
    TextBox& box = f.Rows[0];
    box.AcceptsText = [](const QString& t) {
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }) && !t.startsWith(QLatin1Char('0'));
    };
    const auto select = [&box](int start, int length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    };
    const struct {
        const char* what;
        const char* before;
        std::function<void()> edit;
        const char* after;
    } cases[] = {
        {"a letter typed", "12", [&] { select(2, 0); pt::TypeInto(box, QStringLiteral("a")); }, "12"},
        {"a digit typed", "12", [&] { select(2, 0); pt::TypeInto(box, QStringLiteral("3")); }, "123"},
        {"Backspace leaving a 0 in front", "102", [&] { select(1, 0); pt::TypeInto(box, QStringLiteral("\b")); }, "102"},
        {"Delete leaving a 0 in front", "102", [&] { select(0, 0); pt::PressKey(box, keys::Delete); }, "102"},
        {"Delete of the 0", "102", [&] { select(1, 0); pt::PressKey(box, keys::Delete); }, "12"},
        {"a cut leaving a 0 in front", "102", [&] { select(0, 1); pt::PressKey(box, 'X', keys::CtrlMask); }, "102"},
        {"a paste with a letter", "12", [&] {
             select(1, 0);
             QGuiApplication::clipboard()->setText(QStringLiteral("3a"));
             pt::PressKey(box, 'V', keys::CtrlMask);
         }, "12"},
        {"a drop with a letter", "12", [&] { box.WidgetEdited(QStringLiteral("1b2"), 2); }, "12"},
        {"a drop of digits", "12", [&] { box.WidgetEdited(QStringLiteral("1992"), 3); }, "1992"},
        {"from code", "12", [&] { box.SetText(QStringLiteral("a-b")); }, "a-b"},
        {"a text that breaks it takes an edit", "a-b", [&] { select(3, 0); pt::TypeInto(box, QStringLiteral("c")); }, "a-bc"},
    };
    int edited = 0;
    box.Edited = [&edited] { ++edited; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.SetFocus();
        box.SetText(QString::fromUtf8(c.before));
        const int beeps = pt::BeepCount();
        edited = 0;
        c.edit();
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.after));
        const bool refused = std::strcmp(c.before, c.after) == 0;
        const bool fromCode = std::strcmp(c.what, "from code") == 0;
        EXPECT_EQ(pt::BeepCount() - beeps, refused ? 1 : 0);
        // Edited follows each change the user made, and none made from code.
        EXPECT_EQ(edited, refused || fromCode ? 0 : 1);
        if (auto* w = qobject_cast<QLineEdit*>(box.Widget())) {
            EXPECT_EQ(w->text(), box.Text());
        }
    }
    box.AcceptsText = nullptr;
    box.Edited = nullptr;
}

// Every edit of the user's passes the box's reshaping before it is judged, with the text and
// caret before it and the text and caret it leaves: typing, Backspace, Delete, a cut, a paste, a
// drop. What the reshaping gives is what the rule judges and the box takes; text from code passes
// none. The box knows whether the user has edited its text since the program set it.
TEST_F(ControlsTest, EveryEditOfTheUsersIsReshapedBeforeItIsJudged)
{
    auto& f = F();
    TextBox& box = f.Rows[1];
    QStringList seen;
    // Shown with the carets as "|"; a text with a "9" in it becomes "<" + text + ">", caret at 1.
    box.Reshapes = [&seen](const QString& before, int caretBefore, QString& after, int& caretAfter) {
        seen << QString(before).insert(caretBefore, QLatin1Char('|')) + QStringLiteral(" -> ") +
                    QString(after).insert(caretAfter, QLatin1Char('|'));
        if (after.contains(QLatin1Char('9'))) {
            after = QLatin1Char('<') + after + QLatin1Char('>');
            caretAfter = 1;
        }
    };
    box.AcceptsText = [](const QString& t) { return !t.contains(QLatin1Char('x')); };
    const auto select = [&box](int start, int length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    };
    const struct {
        const char* what;
        std::function<void()> edit;
        const char* seen;
        const char* after;  // the box's text, "|" its caret
    } cases[] = {
        {"typed", [&] { select(1, 0); pt::TypeInto(box, QStringLiteral("9")); }, "1|23 -> 19|23", "<|1923>"},
        {"Backspace", [&] { select(2, 0); pt::TypeInto(box, QStringLiteral("\b")); }, "12|3 -> 1|3", "1|3"},
        {"Delete", [&] { select(0, 0); pt::PressKey(box, keys::Delete); }, "|123 -> |23", "|23"},
        {"a cut", [&] { select(0, 2); pt::PressKey(box, 'X', keys::CtrlMask); }, "|123 -> |3", "|3"},
        {"a paste", [&] {
             select(3, 0);
             QGuiApplication::clipboard()->setText(QStringLiteral("45"));
             pt::PressKey(box, 'V', keys::CtrlMask);
         }, "123| -> 12345|", "12345|"},
        {"a drop", [&] { box.WidgetEdited(QStringLiteral("1923"), 2); }, "1|23 -> 19|23", "<|1923>"},
        {"reshaped into a text the rule refuses", [&] {
             box.Reshapes = [](const QString&, int, QString& after, int&) { after = QStringLiteral("x"); };
             select(3, 0);
             pt::TypeInto(box, QStringLiteral("4"));
         }, "", "123|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.SetFocus();
        box.SetText(QStringLiteral("123"));
        EXPECT_FALSE(box.EditedInEntry());
        seen.clear();
        const int beeps = pt::BeepCount();
        c.edit();
        EXPECT_EQ(seen.join(QLatin1Char(';')), QString::fromUtf8(c.seen));
        EXPECT_EQ(QString(box.Text()).insert(box.SelStart(), QLatin1Char('|')), QString::fromUtf8(c.after));
        const bool refused = box.Text() == QStringLiteral("123");
        EXPECT_EQ(pt::BeepCount() - beeps, refused ? 1 : 0);
        EXPECT_EQ(box.EditedInEntry(), !refused);
    }
    seen.clear();
    box.SetText(QStringLiteral("999"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(box.Text(), QStringLiteral("999"));
    box.Reshapes = nullptr;
    box.AcceptsText = nullptr;
}

// The box knows which characters the user typed or pasted in the entry going on, and whether the
// user edited the text in it; what the program or a reshaping wrote is the box's own, and so is
// everything once the entry ends: Return, the keyboard leaving, the program setting the text.
TEST_F(ControlsTest, TheBoxKnowsWhatTheUserTypedInTheEntryGoingOn)
{
    auto& f = F();
    TextBox& box = f.Rows[1];
    // Shown with the characters typed in the entry in brackets.
    const auto marked = [&box] {
        QString shown;
        for (int k = 0; k < box.Text().size(); ++k)
            shown += box.TypedInEntry(k) ? QLatin1Char('[') + box.Text().at(k) + QLatin1Char(']') : QString(box.Text().at(k));
        return shown + (box.EditedInEntry() ? QStringLiteral(" edited") : QString());
    };
    // A "+" typed gets a "#" after it, the box's own.
    box.Reshapes = [](const QString&, int, QString& after, int& caret) {
        if (const qsizetype plus = after.indexOf(QLatin1Char('+')); plus >= 0 && !after.contains(QLatin1Char('#'))) {
            after.insert(plus + 1, QLatin1Char('#'));
            ++caret;
        }
    };
    const auto typeAt = [&box](int at, const char* typed) {
        box.SetSelStart(at);
        pt::TypeInto(box, QString::fromLatin1(typed));
    };
    box.SetFocus();
    box.SetText(QStringLiteral("12"));
    EXPECT_EQ(marked(), "12");
    typeAt(1, "a");
    EXPECT_EQ(marked(), "1[a]2 edited");
    QGuiApplication::clipboard()->setText(QStringLiteral("bc"));
    pt::PressKey(box, 'V', keys::CtrlMask);
    EXPECT_EQ(marked(), "1[a][b][c]2 edited");
    typeAt(0, "+");
    EXPECT_EQ(marked(), "[+]#1[a][b][c]2 edited");
    pt::PressKey(box, keys::Delete);
    EXPECT_EQ(marked(), "[+]#[a][b][c]2 edited");
    box.SetSelStart(0);
    box.SetSelLength(0);
    box.SetSelText(QStringLiteral("x"));
    EXPECT_EQ(marked(), "x[+]#[a][b][c]2 edited");

    for (const auto& [how, end] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"Return", [&box] { pt::PressKey(box, keys::Return); }},
             {"Tab", [&box] { pt::PressKey(box, keys::Tab); }},
             {"the program", [&box] { box.SetText(box.Text()); }}}) {
        SCOPED_TRACE(how);
        box.SetFocus();
        box.SetText(QStringLiteral("12"));
        typeAt(2, "3");
        ASSERT_EQ(marked(), "12[3] edited");
        end();
        EXPECT_EQ(marked(), "123");
    }
    box.Reshapes = nullptr;
}

// Before a paste or a drop goes in, the box's Pasting handler gets its text, made one line, and may
// move the selection it replaces.
TEST_F(ControlsTest, APasteMayReplaceAnotherSelection)
{
    auto& f = F();
    TextBox& box = f.Rows[1];
    QStringList pasted;
    box.Pasting = [&box, &pasted](const QString& text) {
        pasted << text;
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int>(box.Text().size()));
    };
    box.SetFocus();
    box.SetText(QStringLiteral("0"));
    box.SetSelStart(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("5\r\n6\r\n"));
    pt::PressKey(box, 'V', keys::CtrlMask);
    EXPECT_EQ(box.Text(), QStringLiteral("5 6"));
    box.SetText(QStringLiteral("0"));
    box.WidgetEdited(QStringLiteral("07"), 2);
    EXPECT_EQ(box.Text(), QStringLiteral("7"));
    EXPECT_EQ(pasted, (QStringList{QStringLiteral("5 6"), QStringLiteral("7")}));
    box.Pasting = nullptr;
}

// A Unicode space typed into a single-line box is a plain blank there; a multi-line box keeps it.
// The blanks are the figures' own list, which is every space character of Unicode, and the tab.
TEST_F(ControlsTest, AUnicodeSpaceTypedIsAPlainBlankInAOneLineBox)
{
    QString spaces;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        const bool space = QChar::category(c) == QChar::Separator_Space;
        ASSERT_EQ(runtime::IsBlank(c), space || c == '\t') << std::hex << static_cast<unsigned>(c);
        if (space)
            spaces += QString::fromUcs4(&c, 1);
    }
    auto& row = F().Rows[1];
    row.SetFocus();
    row.SetText(QString());
    pt::TypeInto(row, spaces);
    EXPECT_EQ(row.Text(), QString(spaces.size(), QLatin1Char(' ')));

    auto& f = F();
    const QString typed = QStringLiteral("1") + QChar(0x00A0) + QChar(0x202F);
    for (TextBox* box : {&f.Rows[1], &f.Memo}) {
        box->SetFocus();
        box->SetText(QString());
        pt::TypeInto(*box, typed);
        EXPECT_EQ(box->Text(), box->MultiLine() ? typed : QStringLiteral("1  "));
    }
}

// A box's text with its selection in brackets, or its caret as "|"; and such a text read back.
QString Marked(const QString& text, int start, int length)
{
    QString marked = text;
    if (length == 0)
        return marked.insert(start, QLatin1Char('|'));
    return marked.insert(start + length, QLatin1Char(']')).insert(start, QLatin1Char('['));
}

QString Marked(const TextBox& box)
{
    return Marked(box.Text(), box.SelStart(), box.SelLength());
}

// What the box's editor shows: its selection, or its caret.
QString MarkedOnScreen(const TextBox& box)
{
    const auto* w = qobject_cast<const QLineEdit*>(box.Widget());
    if (w == nullptr)
        return QStringLiteral("no editor");
    return w->hasSelectedText() ? Marked(w->text(), w->selectionStart(), static_cast<int>(w->selectedText().size()))
                                : Marked(w->text(), w->cursorPosition(), 0);
}

void SetMarked(TextBox& box, const QString& marked)
{
    QString text = marked;
    const qsizetype caret = text.indexOf(QLatin1Char('|'));
    const qsizetype open = text.indexOf(QLatin1Char('['));
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (caret >= 0) {
        text.remove(caret, 1);
        box.SetText(text);
        box.SetSelStart(static_cast<int>(caret));
        return;
    }
    text.remove(close, 1).remove(open, 1);
    box.SetText(text);
    box.SetSelStart(static_cast<int>(open));
    box.SetSelLength(static_cast<int>(close - open - 1));
}

// A double-click selects the run of characters between the blanks around it: a figure with its
// "$", commas and point is one word, a Unicode space ends one; typing then replaces it.
TEST_F(ControlsTest, ADoubleClickSelectsTheRunBetweenBlanks)
{
    const QString nbsp(QChar(0x00A0));
    const struct {
        QString text;
        int at;  // the character double-clicked
        QString selected;
    } cases[] = {
        {"$ 15,000.00", 3, "$ [15,000.00]"},
        {"$ 15,000.00", 6, "$ [15,000.00]"},
        {"$ 15,000.00", 10, "$ [15,000.00]"},
        {"$ 15,000.00", 0, "[$] 15,000.00"},
        {"$15,000", 4, "[$15,000]"},
        {"5" + nbsp + "000", 0, "[5]" + nbsp + "000"},
        {"ab   cd", 3, "ab[   ]cd"},   // among blanks: the blanks
        {"12 345", 6, "12 [345]"},      // past the text's end: the last word
    };
    auto& f = F();
    TextBox& box = f.Amount;
    box.SetMaxLength(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " at " + std::to_string(c.at));
        box.SetText(c.text);
        pt::DoubleClickInText(box, c.at);
        ASSERT_TRUE(box.HasFocus());
        EXPECT_EQ(MarkedOnScreen(box), c.selected);
        EXPECT_EQ(Marked(box), c.selected);
        pt::TypeInto(box, QStringLiteral("7"));
        const qsizetype open = c.selected.indexOf(QLatin1Char('['));
        EXPECT_EQ(box.Text(), QString(c.selected).replace(open, c.selected.indexOf(QLatin1Char(']')) - open + 1,
                                                          QStringLiteral("7")));
    }
}

// Ctrl+Left goes to the start of the word before the caret, Ctrl+Right to the start of the next
// word (words end only at blanks); with Shift they move the selection's moving end, so going back
// over where it was begun selects nothing. The box's selection is the one shown.
TEST_F(ControlsTest, CtrlArrowsMoveByTheSameWords)
{
    const struct {
        const char* from;
        std::vector<int> keys;  // keys::Left or keys::Right; negative: with Shift
        const char* to;
    } cases[] = {
        {"|$ 15,000.00  9", {keys::Right}, "$ |15,000.00  9"},
        {"|$ 15,000.00  9", {keys::Right, keys::Right}, "$ 15,000.00  |9"},
        {"|$ 15,000.00  9", {keys::Right, keys::Right, keys::Right, keys::Right}, "$ 15,000.00  9|"},
        {"$ 15,000.00  9|", {keys::Left}, "$ 15,000.00  |9"},
        {"$ 15,000.00  9|", {keys::Left, keys::Left}, "$ |15,000.00  9"},
        {"$ 15,000.00  9|", {keys::Left, keys::Left, keys::Left, keys::Left}, "|$ 15,000.00  9"},
        {"$ 15,0|00.00  9", {keys::Left}, "$ |15,000.00  9"},
        {"$ 15,0|00.00  9", {keys::Right}, "$ 15,000.00  |9"},
        {"$ 15,000.00  9|", {-keys::Left, -keys::Left}, "$ [15,000.00  9]"},
        {"|$ 15,000.00  9", {-keys::Right, -keys::Right}, "[$ 15,000.00  ]9"},
        {"$ 15,000.00  |9", {-keys::Left, -keys::Right}, "$ 15,000.00  |9"},
        {"$ 15,000.00  |9", {-keys::Left, -keys::Right, -keys::Right}, "$ 15,000.00  [9]"},
        {"$ [15,000.00]  9", {keys::Right}, "$ 15,000.00  |9"},  // from the caret, the selection ended
    };
    auto& f = F();
    TextBox& box = f.Amount;
    box.SetMaxLength(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        box.SetFocus();
        SetMarked(box, QString::fromUtf8(c.from));
        for (const int key : c.keys)
            pt::PressKey(box, std::abs(key), keys::CtrlMask | (key < 0 ? keys::ShiftMask : 0));
        EXPECT_EQ(MarkedOnScreen(box), c.to);
        EXPECT_EQ(Marked(box), c.to);
    }
}

// Ctrl+Backspace deletes back to the start of the word before the caret (the blanks before the
// caret go with it), Ctrl+Delete up to the start of the next word; with a selection each deletes
// the selection. Each is one edit of the user's, judged by the box's rule (here: no comma or zero
// in front): refused whole with a beep, or taken with one Edited. Their keys' events are Backspace's
// and Delete's.
TEST_F(ControlsTest, CtrlBackspaceAndCtrlDeleteTakeAWordThroughTheBoxsRule)
{
    const QString nbsp(QChar(0x00A0));
    const int back = keys::Back, del = keys::Delete;
    const struct {
        const char* what;
        QString from;
        int key;
        QString to;  // the same as `from`: refused, with a beep, when it changes nothing else
        bool refused;
    } cases[] = {
        {"at the end of a figure", "$ 15,000.00|", back, "$ |", false},
        {"inside a figure", "$ 15,0|00.00", back, "$ |00.00", false},
        {"after blanks", "ab  |cd", back, "|cd", false},
        {"a Unicode space ends a word", "1" + nbsp + "2|", back, "1" + nbsp + "|", false},
        {"at the start", "|12", back, "|12", false},
        {"a selection", "1[5,0]00", back, "1|00", false},
        {"leaving a comma in front", "15 |,0", back, "15 |,0", true},
        {"at the start of a figure", "|$15,000", del, "|", false},
        {"inside a word, with the blanks after it", "$ 15|,000.00  9", del, "$ 15|9", false},
        {"at a word's start", "$ |15,000.00 9", del, "$ |9", false},
        {"at the end", "12|", del, "12|", false},
        {"a selection", "1[5,0]00", del, "1|00", false},
        {"leaving a zero in front", "|1 05", del, "|1 05", true},
    };
    auto& f = F();
    TextBox& box = f.Rows[1];
    box.AcceptsText = [](const QString& t) {
        return !t.startsWith(QLatin1Char(',')) && !t.startsWith(QLatin1Char('0'));
    };
    int edited = 0;
    box.Edited = [&edited] { ++edited; };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key == back ? "Ctrl+Backspace " : "Ctrl+Delete ") + c.what);
        box.SetFocus();
        SetMarked(box, c.from);
        const QString before = box.Text();
        edited = 0;
        const int beeps = pt::BeepCount();
        pt::PressKey(box, c.key, keys::CtrlMask);
        EXPECT_EQ(Marked(box), c.to);
        EXPECT_EQ(MarkedOnScreen(box).remove(QRegularExpression(QStringLiteral("[][|]"))), box.Text());
        EXPECT_EQ(pt::BeepCount() - beeps, c.refused ? 1 : 0);
        EXPECT_EQ(edited, box.Text() != before ? 1 : 0);
    }
    box.AcceptsText = nullptr;
    box.Edited = nullptr;

    // The window's handlers see the keys as they are: Ctrl+Backspace a Backspace typed.
    f.Amount.SetFocus();
    f.Amount.SetText(QStringLiteral("12 34"));
    f.Amount.SetSelStart(5);
    f.log.clear();
    pt::PressKey(f.Amount, keys::Back, keys::CtrlMask);
    pt::PressKey(f.Amount, keys::Home);
    pt::PressKey(f.Amount, keys::Delete, keys::CtrlMask);
    EXPECT_EQ(f.Amount.Text(), QString());
    EXPECT_EQ(f.log, (QStringList{"Amount_KeyDown:8", "Amount_KeyPress:8", "Amount_Change:12 ", "Amount_KeyUp:8",
                                  "Amount_KeyDown:36", "Amount_KeyUp:36", "Amount_KeyDown:46", "Amount_Change:",
                                  "Amount_KeyUp:46"}));
}

// Each way of pasting, into single-line and multi-line boxes; a multi-line box takes line breaks
// as Enter and a tab as a blank, a single-line box line breaks and tabs as blanks, so that no
// copied line or cell is lost unseen. A locked box, or one that takes no paste, takes nothing,
// and the latter's context menu offers no Paste.
TEST_F(ControlsTest, EveryWayOfPastingAndTheBoxesThatTakeNone)
{
    const struct {
        const char* how;
        std::function<void(TextBox&)> paste;
    } ways[] = {
        {"Ctrl+V", [](TextBox& box) { pt::PressKey(box, 'V', keys::CtrlMask); }},
        {"Shift+Insert", [](TextBox& box) { pt::PressKey(box, keys::Insert, keys::ShiftMask); }},
        {"the context menu", [](TextBox& box) { pt::ChooseContextMenuItem(box, QStringLiteral("Paste")); }},
    };
    QGuiApplication::clipboard()->setText("a\tb\r\nc");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        auto& f = F();
        f.Memo.SetText("");
        way.paste(f.Memo);
        EXPECT_EQ(f.Memo.Text(), "a b\r\nc");
        f.Amount.SetText("");
        way.paste(f.Amount);
        EXPECT_EQ(f.Amount.Text(), "a b c");
    }

    // A locked box: the keys paste nothing, and its menu is the read-only one.
    auto& f = F();
    f.Amount.SetText("5");
    f.Amount.SetLocked(true);
    ways[0].paste(f.Amount);
    ways[1].paste(f.Amount);
    EXPECT_EQ(f.Amount.Text(), "5");
    EXPECT_EQ(pt::ContextMenuItems(f.Amount), (QStringList{"Copy", "Select All"}));
    f.Amount.SetLocked(false);

    for (TextBox* box : {&f.Amount, &f.Memo}) {
        SCOPED_TRACE(box->Name().toStdString());
        box->SetText("5");
        box->SetTakesPaste(false);
        pt::PressKey(*box, 'V', keys::CtrlMask);
        pt::PressKey(*box, keys::Insert, keys::ShiftMask);
        EXPECT_EQ(box->Text(), "5");
        const QStringList items = pt::ContextMenuItems(*box);
        EXPECT_TRUE(items.contains("Copy")) << items.join(',').toStdString();
        EXPECT_FALSE(items.contains("Paste")) << items.join(',').toStdString();
        box->SetTakesPaste(true);
    }
}

// Every kind of line end a copied text may bring is one: CR, LF, CR LF, and the line and paragraph
// separators and the next-line character of some documents. A multi-line box takes each as Enter,
// a single-line box as a blank between lines, none for the line end after the last.
TEST_F(ControlsTest, EveryKindOfLineEndPastesAsALineEnd)
{
    auto& f = F();
    for (const QString& end : {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\u2028"),
                              QStringLiteral("\u2029"), QStringLiteral("\u0085")}) {
        SCOPED_TRACE(QString::number(end.back().unicode(), 16).toStdString());
        QGuiApplication::clipboard()->setText(QStringLiteral("1") + end + QStringLiteral("2") + end);
        f.Memo.SetText("");
        pt::PressKey(f.Memo, 'V', keys::CtrlMask);
        EXPECT_EQ(f.Memo.Text(), "1\r\n2\r\n");
        f.Rows[1].SetText("");
        pt::PressKey(f.Rows[1], 'V', keys::CtrlMask);
        EXPECT_EQ(f.Rows[1].Text(), "1 2");
    }
}

// A window with a tab control whose inactive pages park their controls at negative Left.
class TabForm : public Form {
public:
    TabForm() : Form("TabForm")
    {
        SSTab1.SetTabs(4);
        SSTab1.Move(0, 0, 9000, 6000);
        OnFirst.Move(120, 480, 1000, 285);
        OnThird.Move(300, 480, 1000, 285);
        SSTab1.Click = [this](int previous) { clicks.push_back(previous); };
    }
    std::vector<int> clicks;
    TabControl SSTab1{this, "SSTab1"};
    TextBox OnFirst{OnTab(SSTab1, 0), "OnFirst"};
    TextBox OnThird{OnTab(SSTab1, 2), "OnThird"};
    Frame Panel{OnTab(SSTab1, 2), "Panel"};
    TextBox InPanel{&Panel, "InPanel"};
};

TEST_F(ControlsTest, TabControlParksControlsOfOtherPages)
{
    TabForm f;
    EXPECT_FLOAT_EQ(f.OnFirst.Left(), 120);
    EXPECT_FLOAT_EQ(f.OnThird.Left(), 300 - 75000);
    f.InPanel.SetLeft(50);
    EXPECT_FLOAT_EQ(f.InPanel.Left(), 50);  // inside a frame: never parked
    // The scaling walk: try tabs until Left is not negative, then scale it.
    f.OnThird.SetLeft(f.OnThird.Left());   // writing the parked value keeps the place
    ASSERT_TRUE(f.SSTab1.SetTab(2));
    EXPECT_FLOAT_EQ(f.OnThird.Left(), 300);
    EXPECT_FLOAT_EQ(f.OnFirst.Left(), 120 - 75000);
    EXPECT_FALSE(f.SSTab1.SetTab(4));  // four tabs only
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_EQ(f.clicks, std::vector<int>{0});
    EXPECT_EQ(f.SSTab1.ControlsOnTab(2).size(), 2u);
    EXPECT_TRUE(f.OnFirst.Visible());  // its own flag stays
}

TEST_F(ControlsTest, ControlsEnumerationIsInCreationOrderAndFindsArrays)
{
    auto& f = F();
    const auto& all = f.Controls();
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ(all[0]->Name(), "Amount");
    EXPECT_EQ(all[1]->Name(), "Memo");
    EXPECT_EQ(f.FindControl("rows", 1), &f.Rows[1]);
    EXPECT_EQ(f.FindControl("ROWS"), nullptr);
    // Elements added and removed later; of two controls sharing a name the first is found, and
    // the other once the first is gone.
    f.Rows.Add(7);
    EXPECT_EQ(f.FindControl("Rows", 7), &f.Rows[7]);
    f.Rows.Remove(7);
    EXPECT_EQ(f.FindControl("Rows", 7), nullptr);
    auto first = std::make_unique<Label>(&f, "Twin");
    Label second(&f, "Twin");
    EXPECT_EQ(f.FindControl("twin"), first.get());
    first.reset();
    EXPECT_EQ(f.FindControl("twin"), &second);
    int menus = 0;
    for (Control* c : all)
        if (c->Kind() == ControlKind::Menu) {
            ++menus;
            EXPECT_FALSE(c->HasGeometry());
        }
    EXPECT_EQ(menus, 3);
}

TEST_F(ControlsTest, GeometryInTwipsFollowsTheScreensTwipsPerPixel)
{
    struct Case {
        int tpp;
        float twips;
        int px;
    };
    const Case cases[] = {{15, 1500, 100}, {12, 1500, 125}, {15, 1507, 100}, {12, 6, 1}};
    for (const Case& c : cases) {
        FakeScreenScope screen({1024, 768, c.tpp, c.tpp});
        SampleForm f;
        f.Go.Move(c.twips, 0, c.twips, 300);
        EXPECT_EQ(f.Go.Widget()->x(), c.px) << c.tpp << " " << c.twips;
        EXPECT_EQ(f.Go.Widget()->width(), c.px);
        EXPECT_FLOAT_EQ(f.Go.Left(), c.twips);  // the model keeps the exact value
    }
}

TEST_F(ControlsTest, PictureBoxPrintsAndMeasuresText)
{
    FakeScreenScope screen({800, 600, 15, 15});
    SampleForm f;
    PictureBox pic{&f, "Picture1"};
    pic.Move(0, 0, 3000, 1500);
    pic.SetBackColor(FromRGB(255, 255, 255));
    pic.SetForeColor(0);
    const float h = pic.TextHeight("X");
    EXPECT_GT(h, 0);
    EXPECT_FLOAT_EQ(pic.TextHeight("a\r\nb"), 2 * h);
    EXPECT_FLOAT_EQ(pic.TextWidth("ab\r\nabcd"), pic.TextWidth("abcd"));
    pic.Print("abc", false);
    EXPECT_FLOAT_EQ(pic.CurrentX(), pic.TextWidth("abc"));
    EXPECT_FLOAT_EQ(pic.CurrentY(), 0);
    pic.Print("def");
    EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
    EXPECT_FLOAT_EQ(pic.CurrentY(), h);
    // Something dark was drawn, and it survives hiding.
    pic.SetVisible(false);
    const QImage img = pic.Image();
    bool dark = false;
    for (int y = 0; y < img.height() && !dark; ++y)
        for (int x = 0; x < img.width() && !dark; ++x)
            dark = qGray(img.pixel(x, y)) < 128;
    EXPECT_TRUE(dark);
    pic.Cls();
    EXPECT_EQ(pic.Image().pixel(5, 5), QColor(255, 255, 255).rgb());
    EXPECT_FLOAT_EQ(pic.CurrentY(), 0);
}

TEST_F(ControlsTest, ScrollBarClampsAndRunsChange)
{
    SampleForm f;
    VScrollBar bar{&f, "VScroll1"};
    int changes = 0;
    bar.Change = [&] { ++changes; };
    bar.SetMax(10);
    bar.SetValue(4);
    bar.SetValue(40);
    EXPECT_EQ(bar.Value(), 10);
    bar.SetValue(10);
    EXPECT_EQ(changes, 2);
}

} // namespace
