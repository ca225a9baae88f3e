// The parenting-time printout: the three tables with their row labels and parents' numbers by
// the number of minors, the preparer lines and case name, the frame's line width, and the
// cancelled printer dialog that prints and refreshes nothing.
#include "ParentingTestSupport.h"

#include "caseentry/Form1.h"
#include "parenting/Form16.h"
#include "platform/Printer.h"
#include "runtime/Runtime.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Each test gets its own temporary directory for the PDF the printer writes. Today's date is also
// pinned, so the printout's Date line matches a fixed expected text. TearDown clears the pin
// before the base fixture's teardown runs.
class ParentingPrintoutTest : public ParentingToolTest {
protected:
    void SetUp() override
    {
        ParentingToolTest::SetUp();
        // If the directory could not be created, SetUp stops here, before its path is handed to
        // the printer.
        ASSERT_TRUE(dir_.isValid());
        pdf_ = dir_.filePath("parenting.pdf");
        // Because the printer sends its output to this file, PageLines can read the printed text
        // back.
        Printer().SetOutputPdf(pdf_);
        runtime::SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                                std::chrono::day{5}});
    }
    void TearDown() override
    {
        // Passing nullopt ends the pinned date, so it does not carry into tests that run after
        // this fixture.
        runtime::SetTodayForTesting(std::nullopt);
        ParentingToolTest::TearDown();
    }

    // The window for this many minors with the Claimant's nights per child, youngest first.
    static Form16& Entered(const std::vector<int>& claimNights)
    {
        // The number of minors is the size of the vector: {100} makes one child, and six entries
        // make six children.
        TheModel().MinorChildren = static_cast<int>(claimNights.size());
        Form16& w = FormInstance<Form16>();
        for (std::size_t i = 0; i < claimNights.size(); ++i) {
            w.ClaimDays[static_cast<int>(i)].SetText(QString::number(claimNights[i]));
            // Each Other party box gets the rest of the year, so every row sums to 365: 100 nights
            // for the Claimant gives 265.
            w.PayerDays[static_cast<int>(i)].SetText(QString::number(365 - claimNights[i]));
        }
        return w;
    }

    void Print(Form16& w)
    {
        // Removing the file first means the exists check below proves that this print wrote it,
        // not an earlier one.
        QFile::remove(pdf_);
        w.Show();
        // The answer is queued before the menu is chosen, because choosing it opens the printer
        // dialog; true accepts the dialog.
        ht::AnswerNextPrinterDialog(true);
        ht::ChooseMenu(w.PrintParentingTime);
        ASSERT_TRUE(QFileInfo::exists(pdf_));
        // Each printout here must fit on one page, as read from pdfinfo's Pages field.
        EXPECT_EQ(pdftools::InfoField(pdf_, "Pages"), "1");
    }

    QTemporaryDir dir_;
    QString pdf_;
};

const QStringList kNotes = {
    "Note: Claimant's Factor Equals: (Claimant's Av. Nights) Divided By (365 Nights)",
    "Note: Other Party's Factor Equals: (Other Party's Av. Nights) Divided By (365 Nights)",
};

TEST_F(ParentingPrintoutTest, TablesByNumberOfChildren)
{
    // The page text is read with pdftotext and pdfinfo, so without them the test is skipped rather
    // than failed.
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    struct Case {
        const char* what;
        std::vector<int> nights;
        // Sets the case window's mother option, which decides the parent headings: true gives
        // (Parent 1) (Parent 2), and false gives the reverse.
        bool claimantIsParent1;
        bool parentsAsked;  // the case window's parent option is shown
        QStringList tables;
    };
    // Rows run oldest first while the nights are given youngest first. Each factor is an average
    // over 365: 100 / 365 = .274. In the third case, (182 + 183 + 200) / 3 = 188.3 gives .516,
    // while 182 alone gives .499. With the parent option hidden, the headings carry no parent
    // numbers.
    const Case cases[] = {
        {"one child, the Claimant Parent 1", {100}, true, true,
         {"Parenting Time Claimant's Nights Other Party's Nights", "(By Child) (Parent 1) (Parent 2)",
          "Only Child 100.0 265.0",
          "Average Parenting Time Claimant's Av. Nights Other Party's Av. Nights",
          "(By Family Size) (Parent 1) (Parent 2)", "1 Child 100.0 265.0",
          "Shared Sum of Days Factor Claimant's Factor Other Party's Factor", "(By Family Size) (Parent 1) (Parent 2)",
          "1 Child .274 .726"}},
        // Averages over the k youngest: 100, 105, 110, 115, 120, 125.
        {"six children, the Claimant Parent 2", {100, 110, 120, 130, 140, 150}, false, true,
         {"Parenting Time Claimant's Nights Other Party's Nights", "(By Child) (Parent 2) (Parent 1)",
          "Oldest Child 150.0 215.0", "2nd Oldest Child 140.0 225.0", "3rd Oldest Child 130.0 235.0",
          "Middle Child 120.0 245.0", "2nd Youngest Child 110.0 255.0", "Youngest Child 100.0 265.0",
          "Average Parenting Time Claimant's Av. Nights Other Party's Av. Nights",
          "(By Family Size) (Parent 2) (Parent 1)", "6 or More Children 125.0 240.0", "5 Children 120.0 245.0",
          "4 Children 115.0 250.0", "3 Children 110.0 255.0", "2 Children 105.0 260.0", "1 Child 100.0 265.0",
          "Shared Sum of Days Factor Claimant's Factor Other Party's Factor", "(By Family Size) (Parent 2) (Parent 1)",
          "6 Children .342 .658", "5 Children .329 .671", "4 Children .315 .685", "3 Children .301 .699",
          "2 Children .288 .712", "1 Child .274 .726"}},
        {"three children, no parents' numbers", {182, 183, 200}, true, false,
         {"Parenting Time Claimant's Nights Other Party's Nights", "(By Child)", "Oldest Child 200.0 165.0",
          "Middle Child 183.0 182.0", "Youngest Child 182.0 183.0",
          "Average Parenting Time Claimant's Av. Nights Other Party's Av. Nights", "(By Family Size)",
          "3 Children 188.3 176.7", "2 Children 182.5 182.5", "1 Child 182.0 183.0",
          "Shared Sum of Days Factor Claimant's Factor Other Party's Factor", "(By Family Size)",
          "3 Children .516 .484", "2 Children .500 .500", "1 Child .499 .501"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = CaseWindow();
        // The case name typed into this box is printed after the Case Name label.
        f.ClaimantName.SetText("Doe v. Doe");
        f.OptionMother.SetValue(c.claimantIsParent1);
        f.OptionMother.SetVisible(c.parentsAsked);
        Form16& w = Entered(c.nights);
        Print(w);

        // With no preparer settings, the Prepared By and Office lines hold only their labels.
        QStringList expected = {"Case Name: Doe v. Doe", "Prepared By:", "Office:", "Date: 3/5/2024"};
        expected << c.tables << kNotes;
        EXPECT_EQ(PageLines(pdf_), expected);
        // The frame's lines: 5 dots at 300 dots per inch, so 10 on the 600 of the PDF printer.
        EXPECT_EQ(Printer().DrawWidth(), 10);
        // Hiding the window lets the next case show it again before printing.
        w.Hide();
    }
}

TEST_F(ParentingPrintoutTest, PreparerLinesAndCaseName)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    Put("Kestrum_Md", "PreparerName", "Jane Roe");
    Put("Kestrum_Md", "PreparerOffice", "Roe & Roe");
    // With DateCheck set to No, the Date line is left out, as the first three lines checked below
    // show.
    Put("Kestrum_Md", "DateCheck", "No");
    // A case name of only a blank prints no Case Name line, so the preparer lines come first.
    CaseWindow().ClaimantName.SetText(" ");
    Print(Entered({100}));
    const QStringList lines = PageLines(pdf_);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Prepared By: Jane Roe", "Office: Roe & Roe",
                                            "Parenting Time Claimant's Nights Other Party's Nights"}));
    // Printing also copies the preparer's name and office into the model.
    EXPECT_EQ(TheModel().ReportPreparerName, "Jane Roe");
    EXPECT_EQ(TheModel().ReportPreparerOffice, "Roe & Roe");

    // NameCheck No drops the Prepared By line while OfficeCheck Yes keeps Office, which then
    // becomes the first line.
    Put("Kestrum_Md", "NameCheck", "No");
    Put("Kestrum_Md", "OfficeCheck", "Yes");
    Print(FormInstance<Form16>());
    EXPECT_EQ(PageLines(pdf_).first(), "Office: Roe & Roe");
}

TEST_F(ParentingPrintoutTest, ACancelPrintsAndRefreshesNothing)
{
    Form16& w = Entered({100, 200});
    w.Show();
    // A copy of the whole model is taken so that, after the cancel, the comparison can show
    // nothing in it changed.
    const CaseModel before = TheModel();
    ht::AnswerNextPrinterDialog(false);
    ht::ChooseMenu(w.PrintParentingTime);
    EXPECT_FALSE(QFileInfo::exists(pdf_));
    EXPECT_TRUE(TheModel() == before) << "the averages were not brought up to date";
    // No message box is left showing after the cancel.
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 0u);

    // Printed, the averages are those of the boxes.
    ht::AnswerNextPrinterDialog(true);
    ht::ChooseMenu(w.PrintParentingTime);
    // Tier 2 holds the average over the two youngest, (100 + 200) / 2 = 150, which the case
    // window's box also shows as 150.0.
    EXPECT_FLOAT_EQ(TheModel().ClaimTierNights[2], 150.0f);
    EXPECT_EQ(CaseWindow().ClaimDays.Text(), "150.0");
}

} // namespace
