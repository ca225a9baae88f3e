// Typing into the boxes whose text the case file holds keeps to what the file can hold: a
// double quote becomes an apostrophe, a character the file's code page lacks is refused, so
// that what the user sees is what is saved.
#include "CaseFileTest.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

class CaseFileEntryTest : public CaseFileTest {};

TEST_F(CaseFileEntryTest, EveryWindowOfTheCaseTakesOnlyWhatTheFileHolds)
{
    FillCase(Custody::Custodial);  // the worksheet on screen
    Form1& f1 = CaseWindow();
    Form9& f9 = Worksheet();
    const struct {
        const char* name;
        Form* window;
        TextBox* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"the case name", &f1, &f1.ClaimantName, "\u0141ukasz \"Nguy\u1ec5n\" Caf\u00e9 \u20ac",
         "ukasz 'Nguyn' Caf\u00e9 \u20ac"},
        {"a worksheet caption box", &f9, &f9.CaseNumber[0], "No\u2116 7\"", "No 7'"},
        {"worksheet comments", &f9, &f9.Comments[0], "\u4e2d\"a\"\rb", "'a'\r\nb"},
        {"an income amount", &FormInstance<Form12>(), &FormInstance<Form12>().ClaimST, "\u01415", "5"},
        {"a business amount", &FormInstance<Form26>(), &FormInstance<Form26>().REIT[0], "\u01417", "7"},
        {"a parenting-time box", &FormInstance<Form16>(), &FormInstance<Form16>().ClaimDays[1], "1\u01410", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->Show();
        ReplaceText(*c.box, QString());
        TypeInto(*c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown));
    }
}

// Pasting is no way around it: the pasted part keeps to the same characters, the text around it
// stays as it was, and the caret ends after what was taken.
TEST_F(CaseFileEntryTest, PastedTextKeepsToWhatTheFileHolds)
{
    FillCase(Custody::Custodial);
    Form1& f1 = CaseWindow();
    Form9& f9 = Worksheet();
    const struct {
        const char* name;
        Form* window;
        TextBox* box;
        const char* before;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"the case name", &f1, &f1.ClaimantName, "Doe v. ", "\u0141ukasz \"Nguy\u1ec5n\"", "Doe v. ukasz 'Nguyn'"},
        {"worksheet comments", &f9, &f9.Comments[0], "Line one", "\nsaid \"\u4e2d\"", "Line one\r\nsaid ''"},
        {"nothing left of the paste", &f1, &f1.ClaimantName, "Doe", "\u4e2d\u6587", "Doe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->Show();
        ReplaceText(*c.box, QString::fromUtf8(c.before));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        PressKey(*c.box, 'V', keys::CtrlMask);
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(c.box->SelStart(), c.box->Text().size());
        TypeInto(*c.box, QStringLiteral("!"));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown) + QLatin1Char('!'));
    }
}

// A file of an earlier version may hold a caption or date text too long to print whole at full
// size: the box shows all of it, takes every edit that shortens it, and refuses with a beep
// the edits that would lengthen it while it is still too long.
TEST_F(CaseFileEntryTest, ATextTooLongFromTheFileTakesTheEditsThatShortenIt)
{
    FillCase(Custody::Custodial);  // the worksheet on screen
    SaveAs(File(QStringLiteral("case.QDX")));
    const QByteArray saved = Bytes(File(QStringLiteral("case.QDX")));
    Form9& f9 = Worksheet();
    const auto paste = [](TextBox& box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        PressKey(box, 'V', keys::CtrlMask);
    };
    const auto selectLeft = [](TextBox& box, int count) {
        for (int i = 0; i < count; ++i)
            PressKey(box, keys::Left, keys::ShiftMask);
    };
    const struct {
        const char* name;
        TextBox* box;
        int field;
        const char* text;
    } boxes[] = {
        {"court address", &f9.CourtAddress[0], 489,
         "Circuit Court for Baltimore City, Clarence M. Mitchell, Jr. Courthouse, 100 North Calvert Street, "
         "Baltimore, Maryland 21202"},
        {"date", &f9.Dated[0], 276, "Tuesday, the fifteenth day of October, 2024"},
    };
    const struct {
        const char* name;
        std::function<void(TextBox&)> act;
        std::function<QString(const QString& text)> expected;
        bool beeps;
    } edits[] = {
        {"a letter typed at the end", [](TextBox& b) { TypeInto(b, QStringLiteral("x")); },
         [](const QString& text) { return text; }, true},
        {"a paste at the end", [&](TextBox& b) { paste(b, QStringLiteral(", Room 200")); },
         [](const QString& text) { return text; }, true},
        {"Backspace", [](TextBox& b) { TypeInto(b, QStringLiteral("\b")); },
         [](const QString& text) { return text.chopped(1); }, false},
        {"Home, then Delete",
         [](TextBox& b) {
             PressKey(b, keys::Home);
             PressKey(b, keys::Delete);
         },
         [](const QString& text) { return text.mid(1); }, false},
        {"the last ten letters cut",
         [&](TextBox& b) {
             selectLeft(b, 10);
             PressKey(b, 'X', keys::CtrlMask);
         },
         [](const QString& text) { return text.chopped(10); }, false},
        {"a letter typed over the last ten, then one more",
         [&](TextBox& b) {
             selectLeft(b, 10);
             TypeInto(b, QStringLiteral("X"));
             TypeInto(b, QStringLiteral("Y"));
         },
         [](const QString& text) { return text.chopped(10) + QLatin1Char('X'); }, true},
        {"a shorter text pasted over the last ten",
         [&](TextBox& b) {
             selectLeft(b, 10);
             paste(b, QStringLiteral("MD"));
         },
         [](const QString& text) { return text.chopped(10) + QStringLiteral("MD"); }, false},
        {"Ctrl+A, then a short text typed",
         [](TextBox& b) {
             PressKey(b, 'A', keys::CtrlMask);
             TypeInto(b, QStringLiteral("10/15/2024"));
         },
         [](const QString&) { return QStringLiteral("10/15/2024"); }, false},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        const QString text = QString::fromLatin1(b.text);
        WriteBytes(File(QStringLiteral("long.QDX")), WithField(saved, b.field, '"' + std::string(b.text) + '"'));
        for (const auto& e : edits) {
            SCOPED_TRACE(e.name);
            OpenFile(File(QStringLiteral("long.QDX")));
            ASSERT_EQ(b.box->Text(), text);
            PressKey(*b.box, keys::End);
            const int beeps = BeepCount();
            e.act(*b.box);
            EXPECT_EQ(b.box->Text(), e.expected(text));
            EXPECT_EQ(BeepCount(), beeps + (e.beeps ? 1 : 0));
        }
    }
}

} // namespace
