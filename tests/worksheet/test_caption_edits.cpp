// A full caption box edits like any box: the court caption's one-line boxes and the preparer's
// date box refuse, with a beep, only the edit that would leave their text too long to print
// whole; every edit that leaves it fitting is taken, typed or pasted over a selection, Delete,
// Ctrl+X and Backspace alike.
#include "WorksheetWindowTest.h"

#include "worksheetprint/WorksheetPrintout.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

const QString kLongAddress =
    QStringLiteral("Circuit Court for Prince George's County, 14735 Main Street, Upper Marlboro, MD 20772");

void Paste(TextBox& box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    PressKey(box, 'V', keys::CtrlMask);
}

// Text dragged in with the mouse and dropped in the middle of the box.
void Drop(TextBox& box, const QString& text)
{
    QMimeData dragged;
    dragged.setText(text);
    QWidget* editor = box.Widget();
    ASSERT_NE(editor, nullptr);
    const QPointF at(editor->width() / 2.0, editor->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &drop);
}

void SelectAll(TextBox& box)
{
    PressKey(box, 'A', keys::CtrlMask);
}

// Shift+Left `count` times from the caret.
void SelectLeft(TextBox& box, int count)
{
    for (int i = 0; i < count; ++i)
        PressKey(box, keys::Left, keys::ShiftMask);
}

// The court's address and a party's, as typed in full.
const QString kCourtAddress = QStringLiteral(
    "Circuit Court for Prince George's County, Courthouse, 14735 Main Street, Upper Marlboro, Maryland "
    "20772-9987, Room 1");
const QString kPartyAddress = QStringLiteral(
    "Apartment 12B, The Worthington Residences at Lake Montclair, 4410 Montclair Boulevard West");

struct BoxCase {
    const char* name;
    TextBox& (*box)(Form9&);
    QString typedOn = kCourtAddress;  // a text longer than the box takes
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class CaptionEditTest : public WorksheetWindowTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    // The box emptied, then the long address typed into it letter by letter up to the first
    // letter it refuses; the text it took.
    static QString Fill(TextBox& box)
    {
        ReplaceText(box, QString());
        return TypeUntilRefused(box, kLongAddress);
    }
};

// Every edit that leaves a full box's text fitting is taken, without a beep.
TEST_P(CaptionEditTest, AFullBoxTakesEveryEditThatLeavesItFitting)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TextBox& box = GetParam().box(f9);
    const struct {
        const char* name;
        std::function<void(TextBox&)> act;
        std::function<QString(const QString& full)> expected;
    } edits[] = {
        {"Ctrl+A, then a shorter text typed",
         [](TextBox& b) {
             SelectAll(b);
             TypeInto(b, QStringLiteral("Upper Marlboro"));
         },
         [](const QString&) { return QStringLiteral("Upper Marlboro"); }},
        {"Ctrl+A, then a shorter text pasted",
         [](TextBox& b) {
             SelectAll(b);
             Paste(b, QStringLiteral("14735 Main Street"));
         },
         [](const QString&) { return QStringLiteral("14735 Main Street"); }},
        {"the last three letters selected and a digit typed over them",
         [](TextBox& b) {
             SelectLeft(b, 3);
             TypeInto(b, QStringLiteral("1"));
         },
         [](const QString& full) { return full.chopped(3) + QLatin1Char('1'); }},
        {"Home, then Delete", [](TextBox& b) {
             PressKey(b, keys::Home);
             PressKey(b, keys::Delete);
         },
         [](const QString& full) { return full.mid(1); }},
        {"the last three letters selected and deleted",
         [](TextBox& b) {
             SelectLeft(b, 3);
             PressKey(b, keys::Delete);
         },
         [](const QString& full) { return full.chopped(3); }},
        {"Ctrl+A, then Ctrl+X",
         [](TextBox& b) {
             const QString cut = b.Text();
             SelectAll(b);
             PressKey(b, 'X', keys::CtrlMask);
             EXPECT_EQ(QGuiApplication::clipboard()->text(), cut) << "the cut text on the clipboard";
         },
         [](const QString&) { return QString(); }},
        {"Backspace", [](TextBox& b) { TypeInto(b, QStringLiteral("\b")); },
         [](const QString& full) { return full.chopped(1); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        const QString full = Fill(box);
        ASSERT_LT(full.size(), kLongAddress.size()) << "the box took the whole address";
        const int beeps = BeepCount();
        e.act(box);
        EXPECT_EQ(box.Text(), e.expected(full));
        EXPECT_EQ(BeepCount(), beeps);
    }
}

// What would take the text past what prints whole is refused with a beep, and changes nothing:
// a letter typed at the end or in the middle, a paste at the end (one beep for all of it). A
// paste over the whole text that does not print whole is refused whole too.
TEST_P(CaptionEditTest, AnEditThatWouldOverfillIsRefusedWithABeep)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TextBox& box = GetParam().box(f9);
    const QString full = Fill(box);
    ASSERT_LT(full.size(), kLongAddress.size()) << "the box took the whole address";
    const QString refused = kLongAddress.mid(full.size(), 1);
    const struct {
        const char* name;
        std::function<void(TextBox&)> act;
    } refusals[] = {
        {"the refused letter again", [&](TextBox& b) { TypeInto(b, refused); }},
        {"a W in the middle", [](TextBox& b) {
             PressKey(b, keys::Home);
             PressKey(b, keys::Right);
             TypeInto(b, QStringLiteral("W"));
         }},
        {"a paste at the end", [](TextBox& b) {
             PressKey(b, keys::End);
             Paste(b, QStringLiteral("MMMM"));
         }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        const int beeps = BeepCount();
        r.act(box);
        EXPECT_EQ(box.Text(), full);
        EXPECT_EQ(BeepCount(), beeps + 1);
    }

    TypeInto(box, QStringLiteral("\b"));
    SelectAll(box);
    const int beeps = BeepCount();
    Paste(box, kLongAddress);
    EXPECT_EQ(box.Text(), full.chopped(1));
    EXPECT_EQ(BeepCount(), beeps + 1);
}

// Typed on after a key refused, every key is refused too, a letter narrow enough to fit
// included: what the box takes is the start of what was typed, never a later letter in place of
// the one left out; one beep a key refused.
TEST_P(CaptionEditTest, KeysTypedOnAfterARefusedOneAreRefusedToo)
{
    const QString typed = GetParam().typedOn;
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TextBox& box = GetParam().box(f9);
    ReplaceText(box, QString());
    const int beeps = BeepCount();
    TypeInto(box, typed);
    const QString took = box.Text();
    ASSERT_LT(took.size(), typed.size()) << "the box took all of it";
    EXPECT_EQ(took, typed.left(took.size())) << "a letter slipped in after one refused";
    EXPECT_EQ(BeepCount(), beeps + typed.size() - took.size());
}

// After a wide letter refused, a narrow one that would fit is refused too, until the user
// deletes, moves the caret or selects; then it is judged afresh.
TEST_P(CaptionEditTest, DeletingMovingOrSelectingEndsARefusal)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TextBox& box = GetParam().box(f9);
    // A text with room for an "i" and none for a "W".
    QString room = QStringLiteral("W");
    while (f9.CaptionTextFits(box, room + QStringLiteral("W")))
        room += QLatin1Char('W');
    room.chop(1);
    while (f9.CaptionTextFits(box, room + QStringLiteral("W")))
        room += QLatin1Char('i');
    ASSERT_TRUE(f9.CaptionTextFits(box, room + QStringLiteral("i")));
    const struct {
        const char* name;
        std::function<void(TextBox&)> act;
        QString before;  // the text the "i" is typed into, at its end
    } ends[] = {
        {"Backspace", [](TextBox& b) { TypeInto(b, QStringLiteral("\b")); }, room.chopped(1)},
        {"Left, then Right", [](TextBox& b) {
             PressKey(b, keys::Left);
             PressKey(b, keys::Right);
         },
         room},
        {"Shift+Left, then Right", [](TextBox& b) {
             PressKey(b, keys::Left, keys::ShiftMask);
             PressKey(b, keys::Right);
         },
         room},
        {"a click", [](TextBox& b) {
             ClickInText(b, static_cast<int>(b.Text().size()));
         },
         room},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        ReplaceText(box, room);
        PressKey(box, keys::End);
        int beeps = BeepCount();
        TypeInto(box, QStringLiteral("Wii"));
        EXPECT_EQ(box.Text(), room) << "a narrow letter slipped in after a wide one refused";
        EXPECT_EQ(BeepCount(), beeps + 3);
        e.act(box);
        ASSERT_EQ(box.Text(), e.before);
        beeps = BeepCount();
        TypeInto(box, QStringLiteral("i"));
        EXPECT_EQ(box.Text(), e.before + QLatin1Char('i'));
        EXPECT_EQ(BeepCount(), beeps);
    }
}

// A paste or a drop that does not fit whole is refused whole with one beep, a character the case
// file cannot hold among its characters or not.
TEST_P(CaptionEditTest, APasteOrADropThatDoesNotFitBeepsOnce)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TextBox& box = GetParam().box(f9);
    const QString full = Fill(box);
    for (const QString& given : {QString(u'\u0141') + QString(300, QLatin1Char('x')), QString(300, QLatin1Char('x'))}) {
        SCOPED_TRACE(given.left(3).toStdString());
        PressKey(box, keys::End);
        int beeps = BeepCount();
        Paste(box, given);
        EXPECT_EQ(box.Text(), full);
        EXPECT_EQ(BeepCount(), beeps + 1) << "pasted";
        beeps = BeepCount();
        Drop(box, given);
        EXPECT_EQ(box.Text(), full);
        EXPECT_EQ(BeepCount(), beeps + 1) << "dropped";
    }
}

// Lines copied together (an address from a letter) are pasted or dropped as one line, a blank
// between them; copied lines too long for the box are refused whole, with one beep.
TEST_P(CaptionEditTest, CopiedLinesGoInAsOneLineOrNotAtAll)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    TextBox& box = GetParam().box(f9);
    const QString lines[] = {QStringLiteral("14735 Main\r\nMD"), QStringLiteral("14735 Main\nMD\n")};
    for (const QString& given : lines) {
        SCOPED_TRACE(given.toStdString());
        ReplaceText(box, QString());
        int beeps = BeepCount();
        Paste(box, given);
        EXPECT_EQ(box.Text(), QStringLiteral("14735 Main MD"));
        EXPECT_EQ(BeepCount(), beeps);
        ReplaceText(box, QString());
        Drop(box, given);
        EXPECT_EQ(box.Text(), QStringLiteral("14735 Main MD"));
        const QString full = Fill(box);
        beeps = BeepCount();
        PressKey(box, keys::End);
        Paste(box, QStringLiteral("\r\n") + given);
        EXPECT_EQ(box.Text(), full);
        EXPECT_EQ(BeepCount(), beeps + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, CaptionEditTest,
    ::testing::Values(BoxCase{"County", [](Form9& f9) -> TextBox& { return f9.County[0]; }},
                      BoxCase{"CaseNumber", [](Form9& f9) -> TextBox& { return f9.CaseNumber[0]; }},
                      BoxCase{"CourtAddress", [](Form9& f9) -> TextBox& { return f9.CourtAddress[0]; }},
                      BoxCase{"CaseName", [](Form9& f9) -> TextBox& { return f9.CaseName[0]; }},
                      BoxCase{"CaseAdd", [](Form9& f9) -> TextBox& { return f9.CaseAdd[1]; }, kPartyAddress},
                      BoxCase{"CaseCity", [](Form9& f9) -> TextBox& { return f9.CaseCity[0]; }},
                      BoxCase{"CasePhone", [](Form9& f9) -> TextBox& { return f9.CasePhone[1]; }},
                      BoxCase{"Dated", [](Form9& f9) -> TextBox& { return f9.Dated[0]; },
                              QStringLiteral("Tuesday, the fifteenth day of October, in the year 2024")}),
    [](const ::testing::TestParamInfo<BoxCase>& p) { return std::string(p.param.name); });

// The date prints on its own sheet's form only, and is measured there: a date that fits the
// field of Worksheets B and C but not Worksheet A's is taken whole in the shared sheet's box and
// refused, at the letter that would not print whole, in either family's Worksheet A box.
TEST_F(WorksheetWindowTest, ADateIsMeasuredOnItsOwnSheetsForm)
{
    const QString sentence = QStringLiteral("Tuesday, the fifteenth day of October, in the year 2024");
    Case(CaseCustody::Shared, true);
    Form9& f9 = OpenWorksheet();

    // The longest start of the sentence that prints whole on Worksheets B and C.
    const QString font = QString::fromStdString(TheModel().WorksheetFontName);
    const auto printsWhole = [&font](const QString& text, PrintedOn form) {
        return CaptionTextPrintsWhole(CaptionField::Date, text, font, form);
    };
    QString date;
    while (date.size() < sentence.size() && printsWhole(sentence.left(date.size() + 1), PrintedOn::WorksheetsBAndC))
        date = sentence.left(date.size() + 1);
    ASSERT_LT(date.size(), sentence.size());
    ASSERT_FALSE(printsWhole(date, PrintedOn::WorksheetA)) << "Worksheet A's field holds as much";

    int beeps = BeepCount();
    TypeInto(f9.Dated[2], date);
    EXPECT_EQ(f9.Dated[2].Text(), date) << "Worksheets B and C";
    EXPECT_EQ(BeepCount(), beeps);

    DiscardAllForms();
    Case(CaseCustody::Split, true);
    OpenWorksheet();
    for (const int copy : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "Worksheet A, family " << copy + 1);
        TextBox& box = Page().Dated[copy];
        beeps = BeepCount();
        const QString took = TypeUntilRefused(box, date);
        EXPECT_LT(took.size(), date.size());
        EXPECT_EQ(took, date.left(took.size()));
        EXPECT_EQ(BeepCount(), beeps + 1);
    }
}

}  // namespace
