// A full caption box edits like any box: the court caption's one-line boxes and the preparer's
// date box refuse, with a beep, only the edit that would leave their text too long to print
// whole; every edit that leaves it fitting is taken, typed or pasted over a selection, Delete,
// Ctrl+X and Backspace alike.
#include "WorksheetWindowTest.h"

#include <QClipboard>
#include <QGuiApplication>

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

struct BoxCase {
    const char* name;
    TextBox& (*box)(Form9&);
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

INSTANTIATE_TEST_SUITE_P(
    EachKind, CaptionEditTest,
    ::testing::Values(BoxCase{"County", [](Form9& f9) -> TextBox& { return f9.County[0]; }},
                      BoxCase{"CaseNumber", [](Form9& f9) -> TextBox& { return f9.CaseNumber[0]; }},
                      BoxCase{"CourtAddress", [](Form9& f9) -> TextBox& { return f9.CourtAddress[0]; }},
                      BoxCase{"CaseName", [](Form9& f9) -> TextBox& { return f9.CaseName[0]; }},
                      BoxCase{"CaseAdd", [](Form9& f9) -> TextBox& { return f9.CaseAdd[1]; }},
                      BoxCase{"CaseCity", [](Form9& f9) -> TextBox& { return f9.CaseCity[0]; }},
                      BoxCase{"CasePhone", [](Form9& f9) -> TextBox& { return f9.CasePhone[1]; }},
                      BoxCase{"Dated", [](Form9& f9) -> TextBox& { return f9.Dated[0]; }}),
    [](const ::testing::TestParamInfo<BoxCase>& p) { return std::string(p.param.name); });

}  // namespace
