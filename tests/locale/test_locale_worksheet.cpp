// A worksheet run under the user's language: a sole-custody case with incomes in cents, the
// worksheet imported from the case, amounts with cents typed into it, computed, then Worksheet A
// printed and saved as a PDF file. Under a decimal-comma or the Turkish locale every box of the
// worksheet and every line of the printed form are those of "C".
#include "LocaleTest.h"

#include "../worksheetprint/CourtFormTest.h"

#include "platform/ControlDump.h"

#include <map>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {

struct WorksheetOutcome {
    QStringList boxes;       // message boxes shown
    QStringList worksheet;   // the worksheet page's controls
    QStringList pages;       // the printed form's lines, page after page
};

class LocaleWorksheetTest : public CourtFormTest {
protected:
    WorksheetOutcome Run(const QString& tag)
    {
        WorksheetOutcome out;
        Case(CaseCustody::Custodial, true, "2");
        Incomes("39009.00", "64804.80");
        Form9& f9 = OpenWorksheet();
        Import();
        TypeValue("m8", 0, QStringLiteral("640.50"));
        TypeValue("f9", 0, QStringLiteral("150.25"));
        Calculate();
        Type(f9.CaseNumber[0], QStringLiteral("C-15-FM-24-001234"));
        Type(f9.Dated[0], QStringLiteral("03/05/2024"));
        out.worksheet = DumpControls(f9);
        FormVS& preview = PrintWorksheet();
        const QString pdf = SavePdf(preview, tag + QStringLiteral(".pdf"));
        ChooseMenu(preview.Exit);
        for (int page = 1; page <= PageCount(pdf); ++page)
            out.pages << PageLines(pdf, page) << QStringLiteral("--");
        for (const ShownEntry& e : ShownOfKind(QStringLiteral("Box")))
            out.boxes << e.title + QStringLiteral(": ") + e.text;
        return out;
    }
};

TEST_F(LocaleWorksheetTest, WorksheetAComputedAndPrintedUnderEveryLocaleIsThatOfC)
{
    ASSERT_TRUE(pdftools::Available()) << "pdftotext and pdfinfo are needed: install the Debian package "
                                          "poppler-utils (tools/setup.sh does it)";
    std::map<std::string, WorksheetOutcome> outcomes;
    for (const std::string& name : testlocale::CThenUserLocales()) {
        SCOPED_TRACE(name);
        DiscardAllForms();
        TheModel().Reset();
        ClearLog();
        testlocale::UserLocaleScope locale(name.c_str());
        ASSERT_TRUE(locale.Set());
        outcomes[name] = Run(QString::fromStdString(name));
    }

    const WorksheetOutcome& c = outcomes.at("C");
    EXPECT_TRUE(c.boxes.isEmpty()) << c.boxes.join('\n').toStdString();
    ExpectLinesInOrder(c.pages,
                       {"(Code, Family Law Article \u00A712-201(b)) $3,251 $5,400",
                        "2. MONTHLY ADJUSTED ACTUAL INCOME $3,251 $5,400 $8,651",
                        "combined income on line 2.) 37.58% 62.42%",
                        "(Code, Family Law Article \u00A712-204(g)) $641 $641"},
                       "Worksheet A under C");
    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        const WorksheetOutcome& got = outcomes.at(name);
        EXPECT_EQ(got.boxes, c.boxes);
        EXPECT_EQ(got.worksheet, c.worksheet);
        EXPECT_EQ(got.pages, c.pages);
    }
}

}  // namespace
