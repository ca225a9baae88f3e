// The print command calculates the worksheet before it draws, so the printed form carries the
// figures of the entries and the custody on screen: after the custody changed on the case
// window, after entries changed, and when the calculation stops on an entry error (its message
// shows and every computed line prints blank).
#include "CourtFormTest.h"

#include "worksheet/MDIForm1.h"

using namespace platform;
using namespace platform::testing;

namespace {

class PrintCalculatesTest : public CourtFormTest {
protected:
    void SetUp() override
    {
        CourtFormTest::SetUp();
        if (!pdftools::Available())
            GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    }

    // The lines of pages 1 and 2 that start with a line label and carry a figure.
    static QStringList FigureLines(const QString& pdf)
    {
        QStringList out;
        for (int page = 1; page <= 2; ++page)
            for (const QString& line : PageLines(pdf, page))
                if (line.contains(QLatin1Char('$')) || line.contains(QLatin1Char('%')))
                    out << line;
        return out;
    }
};

TEST_F(PrintCalculatesTest, AWorksheetAPrintedAfterASharedRunCarriesItsOwnLinesNotWorksheetBs)
{
    // Every sheet copy filled from the case, Worksheet B calculated.
    Case(CaseCustody::Shared, true);
    Incomes("48000", "96000");
    OpenWorksheet();
    Import();
    TypeValue("m9", 2, QStringLiteral("255"));
    TypeValue("f9", 2, QStringLiteral("110"));
    Calculate();
    // Worksheet B's line 11 sits in the cell Worksheet A prints on its line 6.
    ASSERT_NEAR(Frame().Cells.WsA6B11Parent1.Number(), 2506.5 / 3 * 110 / 365, 0.01);

    // The custody is changed on the case window and the worksheet opened again; it is printed
    // without a new calculation by the user.
    ChooseOption(CaseWindow().CustodialOption);
    OpenWorksheet();
    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("a_after_shared.pdf"));
    ASSERT_EQ(PageCount(pdf), 2);
    EXPECT_EQ(FigureLines(pdf),
              QStringList({"(Code, Family Law Article \u00A712-201(b)) $4,000 $8,000",
                           "2. MONTHLY ADJUSTED ACTUAL INCOME $4,000 $8,000 $12,000",
                           "combined income on line 2.) 33.33% 66.67%",
                           "line 2 Combined Income to Child Support Schedule.) $1,671",
                           "(Code, Family Law Article \u00A712-204(g)) $0", "(Code, Family Law Article \u00A712-204(h)(1)) $0",
                           "(Code, Family Law Article \u00A712-204(h)(2)) $0", "Part D of the Social Security Act.) $0",
                           "e. Additional Expenses (Code, Family Law Article \u00A712-204(i)) $0",
                           "(Add lines 4, 4a, 4b, 4c, 4d and 4e) $1,671",
                           "(Multiply line 5 by line 3 for each parent.) $557 $1,114",
                           "4a, 4b, 4c, 4d and 4e paid by each parent.) $0 $0",
                           "(Subtract line 7 from line 6 for each parent.) $557 $1,114",
                           "a negative number, see Comment (2) below.) $1,114"}))
        << "no overnights on line 4b, no Worksheet B amounts on lines 5 to 9";
}

TEST_F(PrintCalculatesTest, ChangedEntriesPrintWithTheFiguresTheyGive)
{
    Case(CaseCustody::Custodial, true);
    OpenWorksheet();
    TypeValue("m1", 0, QStringLiteral("4000"));
    TypeValue("f1", 0, QStringLiteral("8000"));
    Calculate();
    TypeValue("f1", 0, QStringLiteral("2000"));  // changed after the calculation

    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("a_changed.pdf"));
    ExpectLinesInOrder(PageLines(pdf, 1),
                       {"2. MONTHLY ADJUSTED ACTUAL INCOME $4,000 $2,000 $6,000",
                        "combined income on line 2.) 66.67% 33.33%",
                        "line 2 Combined Income to Child Support Schedule.) $1,021"},
                       "page 1");
    EXPECT_EQ(Box("com7", 0), QStringLiteral("$ 1,021")) << "the screen shows what was printed";
}

// When the calculation stops, nothing it computes prints - neither the figures of the last
// calculation still on screen nor zeros - while the entries print as typed.
TEST_F(PrintCalculatesTest, AnEntryErrorShowsItsMessageAndTheComputedLinesPrintBlank)
{
    Case(CaseCustody::Custodial, true);
    OpenWorksheet();
    TypeValue("m1", 0, QStringLiteral("4000"));
    TypeValue("f1", 0, QStringLiteral("8000"));
    TypeValue("m8", 0, QStringLiteral("300"));
    Calculate();
    ASSERT_EQ(Box("com7", 0), QStringLiteral("$ 1,671"));
    TypeValue("m1", 0, QStringLiteral("0"));
    TypeValue("f1", 0, QStringLiteral("0"));

    AnswerNextModal("Box", ClickButtonAnswer("Command1"));
    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("a_entry_error.pdf"));
    ASSERT_EQ(PageCount(pdf), 2);
    EXPECT_EQ(FigureLines(pdf), QStringList({"(Code, Family Law Article \u00A712-204(g)) $300"}))
        << "only the typed child care prints";
    ExpectLinesInOrder(PageLines(pdf, 1), {"2. MONTHLY ADJUSTED ACTUAL INCOME", "combined income on line 2.)",
                                           "line 2 Combined Income to Child Support Schedule.)"},
                       "page 1");
}

TEST_F(PrintCalculatesTest, AClearedSheetPrintsBlank)
{
    Case(CaseCustody::Shared, true);
    OpenWorksheet();
    TypeValue("m1", 2, QStringLiteral("5400"));
    TypeValue("f1", 2, QStringLiteral("3600"));
    Calculate();
    AnswerNextModal("Box", ClickButtonAnswer("Command1"));  // delete all entries: Yes
    Click(Frame().Clear);

    AnswerNextModal("Box", ClickButtonAnswer("Command1"));  // the incomes message
    const QString pdf = SavePdf(PrintWorksheet(), QStringLiteral("b_cleared.pdf"));
    ASSERT_EQ(PageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page)
        for (const QString& line : PageLines(pdf, page))
            EXPECT_FALSE(line.contains(QLatin1Char('$'))) << "page " << page << ": " << line.toStdString();
    // Lines 7 to 11 keep their column letters; the overnights total is always 365.
    ExpectLinesInOrder(PageLines(pdf, 1),
                       {"6. OVERNIGHTS with each parent (Must total 365) 365", "(Line 6 divided by 365) A B",
                        "99-102 .06 A B"},
                       "page 1");
}

}  // namespace
