// The alimony report with the longest inputs its boxes take: every text stays inside the
// printable width and clear of every other, the title line with a long case name shrunk to fit
// and, past 6 points, broken over lines.
#include "AlimonyWindowTest.h"

#include "PrintedBounds.h"

#include "alimony/AlimonyReport.h"
#include "platform/DocumentSurface.h"

#include <algorithm>

using namespace platform;

namespace {

// The case name box takes any length: a name that needs two lines at 6 points (the page has
// room for no more at its fullest).
const std::string kLongestName = QStringLiteral("Montgomery-Whitfield-Fitzgerald Abernathy ").repeated(6).toStdString();

struct LongestCase {
    const char* custody;
    int claimSplit, payerSplit;
};

void PrintTo(const LongestCase& c, std::ostream* os)
{
    *os << c.custody;
}

class AlimonyReportBoundsTest : public AlimonyWindowTest, public ::testing::WithParamInterface<LongestCase> {};

TEST_P(AlimonyReportBoundsTest, EveryTextStaysInsideThePrintableWidthAndClearOfTheOthers)
{
    // The preparer's name and office take any length too; these need shrinking but fit one line
    // at 6 points (a text that needs several lines pushes the page down: the report is one page).
    Put("Kestrum_Md", "PreparerName", QStringLiteral("Preparer ").repeated(16).toStdString());
    Put("Kestrum_Md", "PreparerOffice", QStringLiteral("Office ").repeated(20).toStdString());
    AlimonyFacts facts;
    facts.Custody = GetParam().custody;
    facts.Minors = facts.Children = 6;
    facts.ClaimSplit = GetParam().claimSplit;
    facts.PayerSplit = GetParam().payerSplit;
    facts.ClaimNights = 182.5f;
    facts.Years = 99;
    facts.ClaimAge = 99;
    // Wages near the largest the income boxes take (1e30).
    facts.ClaimWages = "$999,000,000,000,000,000,000,000,000,000";
    facts.PayerWages = "$999,000,000,000,000,000,000,000,000,000";
    facts.CaseName = kLongestName.c_str();
    Form3& f = RunAlimonyCommandFor(facts);
    // The largest present value: the longest term the box takes (100 years), no tax, no discount.
    platform::testing::ReplaceText(f.PresentValueDuration, "100");
    platform::testing::ReplaceText(f.PresentValueTax, "0");
    platform::testing::ReplaceText(f.PresentValueDiscount, "0");
    platform::testing::Click(f.PresentValueButton);

    DocumentSurface s;
    s.StartDoc();
    s.SetMarginBottom(720);
    s.SetMarginTop(720);
    s.SetMarginLeft(700);
    s.SetMarginRight(360);
    MakeAlimonyReport(s, {" " + kLongestName, f.CaseScore.Text().toStdString(), f.PresentValueDiscount.Text().toStdString()});
    s.EndDoc();
    // With MDCALC_RENDER_DIR set, the page is left there as a PDF file to be looked at.
    if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty())
        s.SaveAsPdf(QStringLiteral("%1/alimony_report_%2.pdf").arg(dir, QString::fromLatin1(GetParam().custody)));
    ASSERT_EQ(s.PageCount(), 1);
    const QStringList problems = printed::DocumentProblems(s, 700, 12240 - 360);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    ASSERT_NEAR(TheModel().ClaimIncome.GrossIncYr, 9.99e29, 1e24) << "the wages were taken";
    const QStringList texts = s.PageTexts(1);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("$999,000,0"); }))
        << "the gross income, whole:\n" << texts.join('\n').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("No Present Value Calculation")));

    // The title: every word of the name, broken at 6 points over lines under one another.
    QString title;
    for (const DrawOp& op : s.Page(1)->ops) {
        if (op.text.startsWith(QStringLiteral("    Prepared By:  ")))
            break;
        if (op.kind == DrawOp::Kind::Text && op.rect.left() < 1000) {
            EXPECT_DOUBLE_EQ(op.font.size, 6) << op.text.toStdString();
            title += op.text + QLatin1Char(' ');
        }
    }
    EXPECT_EQ(title.simplified(), QString::fromStdString("Alimony Report For: " + kLongestName).simplified());
}

INSTANTIATE_TEST_SUITE_P(ByCustody, AlimonyReportBoundsTest,
                         ::testing::Values(LongestCase{"Cust", 0, 0}, LongestCase{"NonCust", 0, 0},
                                           LongestCase{"Shared", 0, 0}, LongestCase{"Split", 3, 3}),
                         [](const ::testing::TestParamInfo<LongestCase>& p) { return std::string(p.param.custody); });

}  // namespace
