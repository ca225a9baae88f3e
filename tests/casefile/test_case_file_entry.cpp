// Typing into the boxes whose text the case file holds keeps to what the file can hold: a
// double quote becomes an apostrophe, a character the file's code page lacks is refused, so
// that what the user sees is what is saved.
#include "CaseFileTest.h"

#include <QClipboard>
#include <QGuiApplication>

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

} // namespace
