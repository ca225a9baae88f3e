// Typing into the boxes whose text the case file holds keeps to what the file can hold: a
// double quote becomes an apostrophe, a character the file's code page lacks is refused, so
// that what the user sees is what is saved. No refused character goes unheard: each one typed
// beeps, and a paste (or a drop) that loses any beeps once.
#include "CaseFileTest.h"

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

// Pasting is no way around it: the pasted part keeps to the same characters, the text around it
// stays as it was, and the caret ends after what was taken. However many characters a paste
// loses, it beeps once.
TEST_F(CaseFileEntryTest, PastedTextKeepsToWhatTheFileHoldsAndBeepsOnceForWhatItLoses)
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
        {"the case name", &f1, &f1.ClaimantName, "Doe v. ", "\u0141ukasz \"Nguy\u1ec5n\"", "Doe v. ukasz 'Nguyn'", 1},
        {"four letters lost", &f1, &f1.ClaimantName, "", "\u0141ukasz \u017b\u00f3\u0142\u0107", "ukasz \u00f3", 1},
        {"worksheet comments", &f9, &f9.Comments[0], "Line one", "\nsaid \"\u4e2d\"", "Line one\r\nsaid ''", 1},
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

    // Text the editor puts in itself (a drop with the mouse) keeps to them too, with one beep.
    ReplaceText(f1.ClaimantName, QStringLiteral("Doe"));
    const int beeps = BeepCount();
    f1.ClaimantName.WidgetEdited(QString::fromUtf8("Doe \u0141\u00f3\u0142"), 6);
    EXPECT_EQ(f1.ClaimantName.Text(), QString::fromUtf8("Doe \u00f3"));
    EXPECT_EQ(BeepCount() - beeps, 1);
}

} // namespace
