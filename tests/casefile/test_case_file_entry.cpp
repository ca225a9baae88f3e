// Typing into the boxes whose text the case file holds keeps to what the file can hold: a
// double quote becomes an apostrophe, a character the file's code page lacks is refused, so
// that what the user sees is what is saved. No refused character goes unheard: each one typed
// beeps, and a paste (or a drop) that loses any beeps once.
#include "CaseFileTest.h"

#include "alimony/Form3.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "results/Form5.h"
#include "shell/Form14.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace platform;
using namespace platform::testing;

namespace {

class CaseFileEntryTest : public CaseFileTest {};

TEST_F(CaseFileEntryTest, EveryWindowOfTheCaseTakesOnlyWhatTheFileHoldsAndBeepsForEachRefusedLetter)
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
        int beeps;
    } cases[] = {
        {"the case name", &f1, &f1.ClaimantName, "\u0141ukasz \"Nguy\u1ec5n\" Caf\u00e9 \u20ac",
         "ukasz 'Nguyn' Caf\u00e9 \u20ac", 2},
        {"a name in another alphabet's letters", &f1, &f1.ClaimantName, "\u0141ukasz \u017b\u00f3\u0142\u0107",
         "ukasz \u00f3", 4},
        {"a worksheet caption box", &f9, &f9.CaseNumber[0], "No\u2116 7\"", "No 7'", 1},
        {"worksheet comments", &f9, &f9.Comments[0], "\u4e2d\"a\"\rb", "'a'\r\nb", 1},
        {"an income amount", &FormInstance<Form12>(), &FormInstance<Form12>().ClaimST, "\u01415", "5", 1},
        {"a business amount", &FormInstance<Form26>(), &FormInstance<Form26>().REIT[0], "\u01417", "7", 1},
        {"a parenting-time box", &FormInstance<Form16>(), &FormInstance<Form16>().ClaimDays[1], "1\u01410", "10", 1},
        {"nothing refused", &f1, &f1.ClaimantName, "Caf\u00e9 \u20ac", "Caf\u00e9 \u20ac", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->Show();
        ReplaceText(*c.box, QString());
        const int beeps = BeepCount();
        TypeInto(*c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(BeepCount() - beeps, c.beeps);
    }
}

// Pasting is no way around it: a paste holding a character the file cannot hold is refused whole,
// with one beep however many it holds, and the text stays as it was; a double quote becomes an
// apostrophe. The caret ends after what was taken.
TEST_F(CaseFileEntryTest, APasteHoldingACharacterTheFileLacksIsRefusedWholeWithOneBeep)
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
        int beeps;
    } cases[] = {
        {"the case name", &f1, &f1.ClaimantName, "Doe v. ", "\u0141ukasz \"Nguy\u1ec5n\"", "Doe v. ", 1},
        {"four letters the file lacks", &f1, &f1.ClaimantName, "", "\u0141ukasz \u017b\u00f3\u0142\u0107", "", 1},
        {"worksheet comments", &f9, &f9.Comments[0], "Line one", "\nsaid \"\u4e2d\"", "Line one", 1},
        {"worksheet comments, every character held", &f9, &f9.Comments[0], "Line one", "\nsaid \"so\"",
         "Line one\r\nsaid 'so'", 0},
        {"nothing left of the paste", &f1, &f1.ClaimantName, "Doe", "\u738b\u5c0f\u660e", "Doe", 1},
        {"nothing lost", &f1, &f1.ClaimantName, "", "Caf\u00e9 \"Nord\"", "Caf\u00e9 'Nord'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->Show();
        ReplaceText(*c.box, QString::fromUtf8(c.before));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        const int beeps = BeepCount();
        PressKey(*c.box, 'V', keys::CtrlMask);
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(c.box->SelStart(), c.box->Text().size());
        EXPECT_EQ(BeepCount() - beeps, c.beeps);
        TypeInto(*c.box, QStringLiteral("!"));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown) + QLatin1Char('!'));
    }

    // Text the editor puts in itself (a drop with the mouse) keeps to them too: one the file
    // cannot hold is refused whole, with one beep; a double quote becomes an apostrophe.
    ReplaceText(f1.ClaimantName, QStringLiteral("Doe"));
    int beeps = BeepCount();
    f1.ClaimantName.WidgetEdited(QString::fromUtf8("Doe \u0141\u00f3\u0142"), 6);
    EXPECT_EQ(f1.ClaimantName.Text(), QStringLiteral("Doe"));
    EXPECT_EQ(BeepCount() - beeps, 1);
    beeps = BeepCount();
    f1.ClaimantName.WidgetEdited(QString::fromUtf8("Doe \"J\""), 6);
    EXPECT_EQ(f1.ClaimantName.Text(), QStringLiteral("Doe 'J'"));
    EXPECT_EQ(BeepCount(), beeps);
}

// A paste of copied spreadsheet cells or lines into a one-line box, in the case's windows and the
// others, loses nothing unseen: a box for words (a name, an address, a telephone, a date) keeps
// every cell and line, a blank between them; two copied figures never run together into one nor
// lose the second: a box that keeps to a figure refuses them with a beep, and one read when its
// window computes shows them both, for its message to ask again.
TEST_F(CaseFileEntryTest, CopiedCellsAndLinesPastedIntoAOneLineBoxLoseNothingUnseen)
{
    FillCase(Custody::Custodial);
    Form1& f1 = CaseWindow();
    Form9& f9 = Worksheet();
    Form12& income = FormInstance<Form12>();
    Form3& alimony = FormInstance<Form3>();
    Form5& results = FormInstance<Form5>();
    Form7& pension = FormInstance<Form7>();
    Form72t& withdrawal = FormInstance<Form72t>();
    Form14& preparer = FormInstance<Form14>();
    const struct {
        const char* name;
        Form* window;
        TextBox* box;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"the case name", &f1, &f1.ClaimantName, "Ann\tLee", "Ann Lee"},
        {"the court's address", &f9, &f9.CourtAddress[0], "14735 Main St\tUpper Marlboro", "14735 Main St Upper Marlboro"},
        {"the county", &f9, &f9.County[0], "Prince\tGeorge's", "Prince George's"},
        {"the case number", &f9, &f9.CaseNumber[0], "CAD\t24-1234", "CAD 24-1234"},
        {"a party's name", &f9, &f9.CaseName[0], "Ann\tLee\r\nBob\tLee\r\n", "Ann Lee Bob Lee"},
        {"a party's street", &f9, &f9.CaseAdd[1], "1 Elm St\tApt 2", "1 Elm St Apt 2"},
        {"a party's city", &f9, &f9.CaseCity[0], "Bowie\tMD\t20715", "Bowie MD 20715"},
        {"a party's telephone", &f9, &f9.CasePhone[0], "301\t555-0100", "301 555-0100"},
        {"a child's name", &f9, &f9.Child[1], "Max\tLee", "Max Lee"},
        {"a child's birth date", &f9, &f9.Birth[1], "Jan 2\t2015", "Jan 2 2015"},
        {"the preparer", &f9, &f9.Preparedby[0], "Pat Doe\tEsq.", "Pat Doe Esq."},
        {"the date", &f9, &f9.Dated[0], "May 1\t2024", "May 1 2024"},
        {"the alimony results' case name", &alimony, &alimony.ClaimantName, "Ann\tLee", "Ann Lee"},
        {"the child support results' case name", &results, &results.ClaimantName, "Ann\tLee", "Ann Lee"},
        {"the pension holder", &pension, &pension.HolderName, "Ann\tLee", "Ann Lee"},
        {"the account holder", &withdrawal, &withdrawal.HolderName, "Ann\tLee", "Ann Lee"},
        {"the preparer's name", &preparer, &preparer.PreparerName, "Pat Doe\tEsq.", "Pat Doe Esq."},
        {"the preparer's office", &preparer, &preparer.PreparerOffice, "Doe LLC\tBowie", "Doe LLC Bowie"},
        {"a case window amount", &f1, &f1.ClaimDayCare, "100\t200", "100 200"},
        {"a worksheet amount", &f9, &f9.ValueBox("m1", 0), "100\t200", ""},
        {"an income amount", &income, &income.ClaimST, "100\r\n200\r\n", ""},
        {"an account's balance", &withdrawal, &withdrawal.IRAAmount, "100\t200", "100 200"},
        {"a spreadsheet cell", &income, &income.ClaimST, "100\r\n", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->Show();
        ReplaceText(*c.box, QString());
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        const int beeps = BeepCount();
        PressKey(*c.box, 'V', keys::CtrlMask);
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(BeepCount(), beeps + (*c.shown == 0 ? 1 : 0));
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
