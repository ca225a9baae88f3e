// The child support report with the longest inputs its boxes take, for each custody
// arrangement: every text stays inside the printable width and clear of every other; the title
// line with a long case name is shrunk to fit, down to 6 points, then broken over lines.
#include "ResultsTestSupport.h"

#include "PrintedBounds.h"

#include "platform/DocumentSurface.h"
#include "results/CSReport.h"

#include <cstring>

using namespace platform;

namespace {

// 84 characters, as long as the names that ran off the page.
const QString kLongName =
    QStringLiteral("Montgomery-Whitfield-Fitzgerald and Abernathy-Montgomery v. Montgomery-Whitfield-Wh");
// The case name box takes any length: a name that needs two lines at 6 points. The page has
// room for no more at its fullest (six minors in shared or split custody): a longer title
// pushes the closing notes into the footer.
QString LongestName()
{
    return QStringLiteral("Montgomery-Whitfield-Fitzgerald Abernathy ").repeated(6).trimmed();
}

// The preparer's name and office take any length too; these need shrinking but fit one line
// at 6 points, below the title (a text that needs several lines pushes the page down, and the
// report is one page).
std::string LongPreparerLine(const char* word)
{
    return QString::fromLatin1(word).repeated(144 / static_cast<int>(std::strlen(word))).toStdString();
}

class CSReportBoundsTest : public ResultsTest {
protected:
    static constexpr double kLeft = 700;
    static constexpr double kRight = 12240 - 360;

    // Figures near the largest the income boxes take (1e30 a year), prior support and alimony
    // on both sides, and the largest counts.
    static void SetLargestCase(const std::string& custody)
    {
        SetCase(custody, 6, 9.99e29f, 9.99e29f);
        CaseModel& m = TheModel();
        m.ChildrenOfMarriage = 99;
        m.ClaimStateExemptions = m.PayerStateExemptions = 99;
        m.ClaimChildrenUnder17 = m.PayerChildrenUnder17 = 99;
        for (PartyIncome* p : {&m.ClaimIncome, &m.PayerIncome}) {
            // Large, yet leaving the adjusted incomes large: the support extrapolated from them
            // fills the calculation, the transfer and the tiers with long figures too.
            p->PriorMaintPaidAmt = 9.99e28f;
            p->PriorMaintPaid2Amt = 9.99e28f;
            p->PriorChildSupportAmt = 9.99e27f;
        }
        m.AlimonyResults.AlimonyTransferMo = -8.3e28f;
        if (custody == "Shared")
            SetNights(182.5f);
        if (custody == "Split")
            SetSplit({true, false, true, false, true, false});
    }

    void Draw(const QString& caseName)
    {
        context_.CaseName = " " + caseName.toStdString();
        context_.Preparer.Name = LongPreparerLine("Preparer ");
        context_.Preparer.Office = LongPreparerLine("Office ");
        context_.Date = "12/31/2024";
        context_.Choice = CSReportContext::Extrapolation::Linear;
        CalculateCS();
        doc_.KillDoc();
        doc_.StartDoc();
        doc_.SetMarginTop(720);
        doc_.SetMarginBottom(720);
        doc_.SetMarginLeft(700);
        doc_.SetMarginRight(360);
        DrawCSReport(doc_, TheModel(), context_);
        doc_.EndDoc();
        // With MDCALC_RENDER_DIR set, the page is left there as a PDF file to be looked at.
        if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty())
            doc_.SaveAsPdf(QStringLiteral("%1/cs_report_%2_%3.pdf")
                               .arg(dir, QString::fromStdString(TheModel().CustodyType))
                               .arg(caseName.size()));
    }

    // The ops of the title: from "Child Support Report For:  " to the line before the preparer's.
    std::vector<DrawOp> TitleOps() const
    {
        std::vector<DrawOp> title;
        for (const DrawOp& op : doc_.Page(1)->ops) {
            if (op.text.startsWith(QStringLiteral("    Prepared By:  ")))
                break;
            if (op.kind == DrawOp::Kind::Text)
                title.push_back(op);
        }
        return title;
    }

    CSReportContext context_;
    DocumentSurface doc_;
};

class LongestCSReportTest : public CSReportBoundsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongestCSReportTest, EveryTextStaysInsideThePrintableWidthAndClearOfTheOthers)
{
    SetLargestCase(GetParam());
    Draw(LongestName());
    ASSERT_EQ(doc_.PageCount(), 1);
    const QStringList problems = printed::DocumentProblems(doc_, kLeft, kRight);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ByCustody, LongestCSReportTest,
                         ::testing::Values("Cust", "NonCust", "Shared", "Split", "NoMinors"));

// A page full down to the footer's place (a title broken over two lines, prior support and
// alimony rows, six minors in shared or split custody, extrapolated support) puts the footer below its last line rather than over
// it; a page with room keeps it in place.
TEST_F(CSReportBoundsTest, TheFooterStandsBelowTheLastLineOfAFullPage)
{
    struct Case {
        const char* custody;
        int minors;
        bool full;
    };
    for (const Case& c : {Case{"Shared", 6, true}, Case{"Split", 6, true}, Case{"Cust", 1, false}}) {
        SCOPED_TRACE(c.custody);
        SetCase(c.custody, c.minors, 600000.0f, 900000.0f);
        SetNights(182.5f);
        SetSplit({true, false, true, false, true, false});
        CaseModel& m = TheModel();
        m.ClaimIncome.PriorMaintPaidAmt = 6000.0f;
        m.PayerIncome.PriorChildSupportAmt = 4000.0f;
        m.AlimonyResults.AlimonyTransferMo = -500.0f;
        context_.CaseName = " " + LongestName().toStdString();
        context_.Choice = CSReportContext::Extrapolation::Linear;
        CalculateCS();
        doc_.KillDoc();
        doc_.StartDoc();
        doc_.SetMarginLeft(700);
        doc_.SetMarginRight(360);
        DrawCSReport(doc_, TheModel(), context_);
        doc_.EndDoc();
        const QStringList problems = printed::DocumentProblems(doc_, kLeft, kRight);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        const DrawOp* page = nullptr;
        double lowest = 0;
        for (const DrawOp& op : doc_.Page(1)->ops) {
            if (op.text == QStringLiteral("Page 1 of 1"))
                page = &op;
            else if (op.kind == DrawOp::Kind::Text && op.rect.top() < csreport::FooterY - 100)
                lowest = std::max(lowest, op.rect.bottom());
        }
        ASSERT_NE(page, nullptr);
        EXPECT_GE(page->rect.top(), lowest);
        EXPECT_EQ(page->rect.top() > csreport::FooterY, c.full);
    }
}

// An 84-character name keeps the title on one line, shrunk below 12 points but no further than
// it needs; a name too long for one line at 6 points is broken over lines at 6 points, every
// word kept in order, and the preparer's lines follow below the last.
TEST_F(CSReportBoundsTest, ALongCaseNameShrinksTheTitleThenBreaksIt)
{
    SetCase("Cust", 1, 24000.0f, 36000.0f);
    struct Case {
        QString name;
        bool broken;
    };
    for (const Case& c : {Case{kLongName, false}, Case{LongestName(), true}}) {
        SCOPED_TRACE(c.name.size());
        Draw(c.name);
        const std::vector<DrawOp> title = TitleOps();
        ASSERT_FALSE(title.empty());
        QString joined;
        double lastTop = -1;
        for (const DrawOp& op : title) {
            EXPECT_GE(op.rect.left(), kLeft);
            EXPECT_LE(op.rect.right(), kRight + 0.5) << op.text.toStdString();
            EXPECT_GE(op.font.size, 6);
            EXPECT_LT(op.font.size, 12);
            joined += (op.rect.top() > lastTop + 1 && lastTop >= 0 ? QStringLiteral(" ") : QString()) + op.text;
            lastTop = op.rect.top();
        }
        EXPECT_EQ(joined.simplified(), (QStringLiteral("Child Support Report For: ") + c.name).simplified());
        if (c.broken) {
            EXPECT_GT(title.back().rect.top(), title.front().rect.top()) << "on more than one line";
            EXPECT_DOUBLE_EQ(title.front().font.size, 6);
        } else {
            EXPECT_DOUBLE_EQ(title.front().rect.top(), title.back().rect.top()) << "on one line";
            EXPECT_GT(title.front().font.size, 8);
            EXPECT_EQ(title.size(), 2u) << "the label and the name";
        }
        const DrawOp* preparer = nullptr;
        for (const DrawOp& op : doc_.Page(1)->ops)
            if (op.text.startsWith(QStringLiteral("    Prepared By:  ")))
                preparer = &op;
        ASSERT_NE(preparer, nullptr);
        EXPECT_GT(preparer->rect.top(), title.back().rect.bottom()) << "below the title";
    }
}

}  // namespace
