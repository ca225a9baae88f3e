// Typing into the boxes whose text the case file holds keeps to what the file can hold: a
// double quote becomes an apostrophe, a character the file's code page lacks is refused, so
// that what the user sees is what is saved.
#include "CaseFileTest.h"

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

} // namespace
