// The alimony report: previewed from the results window and saved as a PDF file read back with
// pdftotext; and drawn on a plain document surface, where the places of its parts are checked:
// the title and preparer lines by the settings, the case data beside the summary, the party
// amounts ending at their edges, the present value or its absence, the footer.
#include "AlimonyWindowTest.h"

#include "../platform/test_pdf_tools.h"

#include "alimony/AlimonyReport.h"
#include "platform/DocumentSurface.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/Form17.h"
#include "shell/FormVS.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>

using namespace platform;
using namespace platform::testing;
using namespace alimony_report;

namespace {

class AlimonyReportTest : public AlimonyWindowTest {
protected:
    void SetUp() override
    {
        AlimonyWindowTest::SetUp();
        runtime::SetTodayForTesting(std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                                std::chrono::day{5}});
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override
    {
        AlimonyWindowTest::TearDown();
        runtime::SetTodayForTesting(std::nullopt);
    }

    // The report of the default case drawn on a surface of its own, with the preview's margins.
    static void Draw(DocumentSurface& s, const AlimonyReportBoxes& boxes)
    {
        s.StartDoc();
        s.SetMarginBottom(720);
        s.SetMarginTop(720);
        s.SetMarginLeft(700);
        s.SetMarginRight(360);
        MakeAlimonyReport(s, boxes);
        s.EndDoc();
    }

    // The first text drawn that is exactly `text`.
    static const DrawOp* Find(const DocumentSurface& s, const QString& text)
    {
        for (const DrawOp& op : s.Page(1)->ops) {
            if (op.kind == DrawOp::Kind::Text && op.text == text)
                return &op;
        }
        return nullptr;
    }

    QTemporaryDir dir_;
};

TEST_F(AlimonyReportTest, SavedAsPdfFromTheResultsWindow)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    Put("Kestrum_Md", "PreparerName", "A. Preparer");
    Put("Kestrum_Md", "PreparerOffice", "Family Law Office");
    Form3& f = RunAlimonyCommandFor(AlimonyFacts{});
    ReplaceText(f.PresentValueDuration, "10");
    ReplaceText(f.PresentValueTax, ".25");
    ReplaceText(f.PresentValueDiscount, ".05");
    Click(f.PresentValueButton);

    ChooseMenu(f.PreviewMaint);
    FormVS* preview = LoadedInstance<FormVS>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Visible());
    EXPECT_EQ(TheModel().PreviewCaller, "Form3");
    EXPECT_EQ(preview->VS.PageCount(), 1);

    const QString pdf = dir_.filePath("alimony.pdf");
    AnswerNextFileDialog(pdf);
    ChooseMenu(preview->SaveAsPDF);
    Click(LoadedInstance<Form17>()->OK);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "1");

    const AlimonyResult& a = TheModel().AlimonyResults;
    // The lines as laid out, blanks run together; the font's ligatures read as their letters.
    QString text = pdftools::Text(pdf).simplified();
    text.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
    const std::string money = runtime::Format(a.AlimonyAwardYr, "$##,###,##0");
    const QStringList expected = {
        "Alimony Report For: Doe v. Doe",
        "Prepared By: A. Preparer",
        "Office: Family Law Office",
        "Date: 3/5/2024",
        "Case Score Summary",
        "The Case Score on a Scale of 0 to 100 is: " + f.CaseScore.Text(),
        QString::fromStdString(a.CaseStrengthText).simplified(),
        "Alimony Term Recommendations",
        QString::fromStdString(a.DurationText1).simplified(),
        "Suggested Alimony Award",
        QString::fromStdString(runtime::Format(a.SuggestedAwardYr, "$###,###,##0")) + " Per Year",
        "Case Data",
        "Years Of Marriage = 15",
        "Claimant's File Status: HH",
        "Primary Caregiver: Claimant",
        "Claimant (custodial)",
        "Other Party (non-custodial)",
        "Present Value",
        QString::fromStdString(runtime::Format(*a.PresentValueAmt, "$##,###,##0")),
        "Duration In Years = 10",
        "Tax Rate = 0.25",
        "Discount Rate = .05",
        "Gross Income $30,000 Gross Income $120,000",
        "Alimony " + QString::fromStdString(money) + " Alimony -" + QString::fromStdString(money),
        "The Calculation Shown Has Alimony Taxed To Payer.",
        "Child Support Calculated Using The Tables Effective 7/1/22",
        "Gross Incomes Are Adjusted",
        "Doe v. Doe 3/5/2024",
        "Page 1 of 1",
    };
    for (const QString& piece : expected)
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString();

    // Leaving the preview shows the results window again.
    ChooseMenu(preview->Exit);
    EXPECT_TRUE(f.Visible());
}

TEST_F(AlimonyReportTest, PartsStandInTheirColumns)
{
    RunAlimonyCommandFor(AlimonyFacts{});
    DocumentSurface s;
    Draw(s, {" Doe v. Doe", "53.78", ""});

    const DrawOp* summary = Find(s, "Case Score Summary");
    const DrawOp* caseData = Find(s, "Case Data");
    ASSERT_TRUE(summary && caseData);
    EXPECT_EQ(summary->rect.left(), 700);
    EXPECT_EQ(caseData->rect.left(), kThirdColumnX);
    EXPECT_EQ(caseData->rect.top(), summary->rect.top());

    // Each party's amounts end at the party's edge; the Other party's labels start its column.
    for (const char* row : {"$30,000", "------------"}) {
        const DrawOp* claim = Find(s, row);
        ASSERT_NE(claim, nullptr) << row;
        EXPECT_NEAR(claim->rect.right(), kClaimAmountEdge, 0.5) << row;
    }
    const DrawOp* payerGross = Find(s, "$120,000");
    ASSERT_NE(payerGross, nullptr);
    EXPECT_NEAR(payerGross->rect.right(), kPayerAmountEdge, 0.5);
    const DrawOp* payerNet = Find(s, " Net Income ");
    ASSERT_NE(payerNet, nullptr);
    EXPECT_EQ(payerNet->rect.left(), kOtherPartyX);

    // Without a present value since the last computation, the column says so at the table's top.
    const DrawOp* none = Find(s, "No Present Value Calculation");
    const DrawOp* firstRow = Find(s, " Gross Income");
    ASSERT_TRUE(none && firstRow);
    EXPECT_EQ(none->rect.left(), kThirdColumnX);
    EXPECT_EQ(none->rect.top(), firstRow->rect.top());

    const DrawOp* page = Find(s, "Page 1 of 1");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rect.top(), kFooterY);
    EXPECT_NEAR(page->rect.right(), 12240 - 360, 0.5);
    const DrawOp* footer = Find(s, "Doe v. Doe   3/5/2024");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->rect.top(), kFooterY);
    EXPECT_EQ(footer->rect.left(), 700);
}

TEST_F(AlimonyReportTest, TitleAndPreparerLinesFollowTheCaseNameAndTheSettings)
{
    struct Case {
        const char* name;
        const char* caseName;
        const char* nameCheck;  // "": missing
        const char* officeCheck;
        const char* dateCheck;
        QStringList heading;    // the texts before "Case Score Summary"
        const char* footer;     // the footer's left text, "" for none
    };
    const Case cases[] = {
        {"all on", " Doe v. Doe", "Yes", "", "",
         {"Alimony Report For:  ", " Doe v. Doe", "    Prepared By:  ", "Pat Smith", "    Office:  ", "    Date:  ",
          "3/5/2024"},
         "Doe v. Doe   3/5/2024"},
        {"no case name", " ", "No", "", "No", {"    Office:  "}, ""},
        {"empty case name, no date", "", "no", "No", "No", {"    Prepared By:  ", "Pat Smith"}, ""},
    };
    RunAlimonyCommandFor(AlimonyFacts{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("Kestrum_Md", "PreparerName", "Pat Smith");
        Put("Kestrum_Md", "NameCheck", c.nameCheck);
        Put("Kestrum_Md", "OfficeCheck", c.officeCheck);
        Put("Kestrum_Md", "DateCheck", c.dateCheck);
        DocumentSurface s;
        Draw(s, {c.caseName, "53.78", ""});
        const QStringList texts = s.PageTexts(1);
        const auto summary = texts.indexOf("Case Score Summary");
        ASSERT_GT(summary, 0);
        EXPECT_EQ(texts.mid(0, summary), c.heading);
        EXPECT_EQ(TheModel().ReportPreparerName, "Pat Smith");

        // The first line follows one empty line below the start, title or not.
        s.SetFontSize(12);
        const DrawOp* first = Find(s, c.heading.front());
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->rect.top(), kStartY + s.TextHeight(), 0.5);

        const DrawOp* footer = Find(s, c.footer);
        EXPECT_EQ(footer != nullptr, *c.footer != '\0');
        if (footer) {
            EXPECT_EQ(footer->rect.top(), kFooterY);
        }
        EXPECT_NE(Find(s, "Page 1 of 1"), nullptr);
    }
}

} // namespace
