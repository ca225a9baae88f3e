#include "alimony/AlimonyReport.h"

#include "alimony/AlimonyTexts.h"
#include "alimony/Form3.h"
#include "model/TheModel.h"
#include "platform/DocumentSurface.h"
#include "platform/Forms.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/Prefs.h"
#include "shell/SharedProcs.h"

#include <QString>

using platform::DocumentSurface;
using namespace alimony_report;

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

void Font(DocumentSurface& VS, double size, bool bold)
{
    VS.SetFontSize(size);
    VS.SetFontBold(bold);
}

void Line(DocumentSurface& VS, const std::string& text = {})
{
    VS.PrintParagraph(Q(text));
}

void LineAt(DocumentSurface& VS, double x, const std::string& text)
{
    VS.SetCurrentX(x);
    Line(VS, text);
}

void EmptyLines(DocumentSurface& VS, int count)
{
    for (int i = 0; i < count; ++i)
        Line(VS);
}

// A text of several lines joined by "\r\n", each as a line of its own.
void Lines(DocumentSurface& VS, const std::string& text)
{
    std::string::size_type from = 0;
    for (;;) {
        const auto at = text.find("\r\n", from);
        Line(VS, text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return;
        from = at + 2;
    }
}

// Room between a row's label and its amount.
constexpr double kAmountGap = 100;

double RightEdge(const DocumentSurface& VS)
{
    return VS.PageWidth() - VS.MarginRight();
}

// A label and its value as one line inside the printable width.
void LabelLine(DocumentSurface& VS, const QString& label, const std::string& value)
{
    VS.PrintParagraphWithin({label, Q(value)}, RightEdge(VS), platform::kSmallestLineSize);
}

bool CaseNamed(const std::string& caseName)
{
    return !caseName.empty() && caseName != " ";
}

// Steps 2 to 4: the title and the preparer lines; a check setting of exactly "No" drops its line.
void Heading(DocumentSurface& VS, CaseModel& m, const std::string& caseName)
{
    if (CaseNamed(caseName)) {
        LabelLine(VS, QStringLiteral("Alimony Report For:  "), caseName);
        Line(VS);
    }
    m.ReportPreparerName = prefs::Get(prefs::AppMd, "PreparerName");
    m.ReportPreparerOffice = prefs::Get(prefs::AppMd, "PreparerOffice");
    if (prefs::Get(prefs::AppMd, "NameCheck") != "No")
        LabelLine(VS, QStringLiteral("    Prepared By:  "), m.ReportPreparerName);
    if (prefs::Get(prefs::AppMd, "OfficeCheck") != "No")
        LabelLine(VS, QStringLiteral("    Office:  "), m.ReportPreparerOffice);
    if (prefs::Get(prefs::AppMd, "DateCheck") != "No")
        LabelLine(VS, QStringLiteral("    Date:  "), runtime::ShortDate());
    EmptyLines(VS, 2);
}

// Step 5: the summary down the left side. Returns the Y where it ends.
double Summary(DocumentSurface& VS, const CaseModel& m, const std::string& caseScore)
{
    const AlimonyResult& a = m.AlimonyResults;
    Font(VS, 10, false);
    Line(VS);
    VS.PrintText(QStringLiteral("The Case Score on a Scale of 0 to 100 is: "));
    VS.SetFontBold(true);
    Line(VS, caseScore);
    VS.SetFontBold(false);
    Line(VS);
    Lines(VS, a.CaseStrengthText);
    Line(VS);

    Font(VS, 14, true);
    Line(VS, "Alimony Term Recommendations");
    Font(VS, 10, false);
    Line(VS);
    Line(VS, a.DurationText1);
    Line(VS, a.DurationText2);
    Line(VS);

    Font(VS, 14, true);
    Line(VS, "Suggested Alimony Award");
    Font(VS, 10, false);
    Line(VS);
    // Beside the case data column, clear of it.
    VS.PrintParagraphWithin({Q(AwardSentence(a.AlimonyCaseScore, a.SuggestedAwardYr, AwardSentenceStyle::Report))},
                            kThirdColumnX - kAmountGap, platform::kSmallestLineSize);
    EmptyLines(VS, 6);
    return VS.CurrentY();
}

// Step 6: the case data in the third column, beside the summary.
void CaseData(DocumentSurface& VS, const CaseModel& m, double summaryTop)
{
    VS.SetCurrentY(summaryTop);
    Font(VS, 14, true);
    LineAt(VS, kThirdColumnX, "Case Data");
    Font(VS, 10, false);
    Line(VS);

    const double valueX = kThirdColumnX + VS.TextWidth(QStringLiteral("Claimant's Exemptions "));
    auto row = [&](const char* label, const std::string& value) {
        VS.SetCurrentX(kThirdColumnX);
        VS.PrintText(QString::fromLatin1(label));
        LineAt(VS, valueX, " = " + value);
    };
    auto pair = [](int32_t exemptions, int32_t under17) {
        return runtime::CStr(exemptions) + "/" + runtime::CStr(under17);
    };

    row(" Years Of Marriage", runtime::CStr(m.MarriageYears));
    row(" Age Of Claimant", runtime::CStr(m.ClaimAgeYears));
    row(" Claimant Ed/Skill", runtime::CStr(m.EdSkillPoints));
    Line(VS);
    row(" Number Of Children", runtime::CStr(m.ChildrenOfMarriage));
    row(" Number Of Minors", runtime::CStr(m.MinorChildren));
    Line(VS);
    LineAt(VS, kThirdColumnX, " St. Exempts/Children < Age 17");
    LineAt(VS, kThirdColumnX, " Claimant = " + pair(m.ClaimStateExemptions, m.ClaimChildrenUnder17));
    LineAt(VS, kThirdColumnX, " Other Party = " + pair(m.PayerStateExemptions, m.PayerChildrenUnder17));
    if (m.CustodyType == "Split") {
        Line(VS);
        LineAt(VS, kThirdColumnX, "    - Split Custody -");
        row(" Claimant's Children", runtime::CStr(m.ClaimSplitChildren));
        row(" Other's Children", runtime::CStr(m.PayerSplitChildren));
    } else if (m.CustodyType == "Shared") {
        Line(VS);
        LineAt(VS, kThirdColumnX, "    - Shared Custody - ");
        row(" Claimant's Nights", runtime::Format(m.ClaimOvernightsYr, "###.0"));
        row(" Other's Nights", runtime::Format(m.PayerOvernightsYr, "###.0"));
    }
    Line(VS);
    VS.SetCurrentX(kThirdColumnX);
    VS.PrintText(QStringLiteral(" Claimant's File Status: "));
    Line(VS, FilingStatusCode(m.ClaimFilingStatus));
    VS.SetCurrentX(kThirdColumnX);
    VS.PrintText(QStringLiteral(" Other's File Status: "));
    Line(VS, FilingStatusCode(m.PayerFilingStatus));
    if (m.ChildrenOfMarriage != 0) {
        Line(VS, " ");
        if (const std::string caregiver = CaregiverLine(m.CaregiverCode); !caregiver.empty())
            LineAt(VS, kThirdColumnX, caregiver);
    }
    EmptyLines(VS, 3);
}

// Step 7: the heading over the table, the custody words in a smaller regular font. Returns the
// Y of the table's first row.
double TableHeading(DocumentSurface& VS, const CaseModel& m, double summaryEnd)
{
    const PartyTexts words = ReportCustodyWords(m.CustodyType);
    VS.SetCurrentY(summaryEnd);
    Line(VS);
    Font(VS, 14, true);
    VS.PrintText(QStringLiteral("Claimant "));
    Font(VS, 13, false);
    VS.PrintText(Q(words.Claim));
    VS.SetFontSize(14);
    VS.SetCurrentX(kOtherPartyX);
    VS.SetFontBold(true);
    VS.PrintText(QStringLiteral("Other Party "));
    Font(VS, 13, false);
    VS.PrintText(Q(words.Payer));
    VS.SetFontSize(14);
    VS.SetFontBold(true);
    LineAt(VS, kThirdColumnX, "Present Value");
    Line(VS);
    Font(VS, 10, false);
    Line(VS);
    return VS.CurrentY();
}

// Step 9: one party's column from the table's top, each amount ending at the column's edge.
void PartyTable(DocumentSurface& VS, const std::vector<AmountRow>& rows, double labelX, double edge, double top)
{
    VS.SetCurrentY(top);
    for (const AmountRow& row : rows) {
        VS.SetCurrentX(labelX);
        VS.PrintText(Q(row.Label));
        VS.PrintTextEndingAt(Q(row.Amount), VS.CurrentX() + kAmountGap, edge);
        Line(VS);
    }
}

// Step 11: the present value beside the table, when one was computed since the last alimony
// computation.
void PresentValue(DocumentSurface& VS, const AlimonyResult& a, const std::string& discountRate, double tableTop)
{
    VS.SetCurrentX(kThirdColumnX);
    VS.SetCurrentY(tableTop);
    if (!a.PresentValueAmt || *a.PresentValueAmt < 0.0) {
        Font(VS, 8, false);
        Line(VS, "No Present Value Calculation");
        return;
    }
    Font(VS, 10, false);
    VS.PrintTextWithin(Q("  " + runtime::Format(*a.PresentValueAmt, "$##,###,##0")), RightEdge(VS));
    EmptyLines(VS, 2);
    VS.SetFontSize(8);
    const std::string details[] = {"Duration In Years = " + runtime::CStr(a.PVDurationYears),
                                   "Tax Rate = " + runtime::CStr(a.PVTaxRate), "Discount Rate = " + discountRate};
    for (const std::string& detail : details) {
        VS.SetCurrentX(kThirdColumnX);
        VS.PrintText(Q(detail));
        Line(VS);
    }
}

// The footer: the case name and the date of printing at the left (the date as the preparer
// lines show it), the page count at the right.
void Footer(DocumentSurface& VS, const std::string& caseName)
{
    Font(VS, 8, false);
    VS.SetCurrentY(kFooterY);
    std::string left = CaseNamed(caseName) ? QString::fromStdString(caseName).trimmed().toStdString() : "";
    if (prefs::Get(prefs::AppMd, "DateCheck") != "No")
        left += (left.empty() ? "" : "   ") + runtime::ShortDate();
    const QString page = QStringLiteral("Page %1 of %2").arg(VS.CurrentPage()).arg(VS.PageCount());
    const double pageX = RightEdge(VS) - VS.TextWidth(page);
    VS.SetCurrentX(VS.MarginLeft());
    VS.PrintParagraphWithin({Q(left)}, pageX - kAmountGap, platform::kSmallestLineSize);
    VS.SetCurrentY(kFooterY);
    VS.SetCurrentX(pageX);
    VS.PrintText(page);
}

} // namespace

void MakeAlimonyReport(DocumentSurface& VS, const AlimonyReportBoxes& boxes)
{
    CaseModel& m = TheModel();
    ResetPrinterFont();
    VS.SetFontName(QStringLiteral("Tahoma"));
    VS.SetFontItalic(false);
    Font(VS, 12, false);
    VS.SetCurrentY(kStartY);
    Line(VS);

    Heading(VS, m, boxes.CaseName);

    Font(VS, 14, true);
    const double summaryTop = VS.CurrentY();
    Line(VS, "Case Score Summary");
    const double summaryEnd = Summary(VS, m, boxes.CaseScore);

    CaseData(VS, m, summaryTop);
    const double tableTop = TableHeading(VS, m, summaryEnd);

    StoreExpensesPaid(m);
    PartyTable(VS, PartyColumn(m, IncomeParty::Claim), VS.MarginLeft(), kClaimAmountEdge, tableTop);
    PartyTable(VS, PartyColumn(m, IncomeParty::Payer), kOtherPartyX, kPayerAmountEdge, tableTop);

    Line(VS);
    VS.SetFontBold(true);
    Line(VS, m.AlimonyResults.AlimonyTaxNote);
    VS.SetFontBold(false);
    Line(VS);
    Line(VS, " Child Support Calculated Using The Tables Effective 7/1/22");

    PresentValue(VS, m.AlimonyResults, boxes.DiscountRate, tableTop);

    VS.SetFontSize(8);
    EmptyLines(VS, 2);
    for (const char* line : kGrossAdjustedNote)
        LineAt(VS, kThirdColumnX, line);

    Footer(VS, boxes.CaseName);
}

void MakeAlimonyReport(DocumentSurface& VS)
{
    const Form3& f = platform::FormInstance<Form3>();
    MakeAlimonyReport(VS, {f.ClaimantName.Text().toStdString(), f.CaseScore.Text().toStdString(),
                           f.PresentValueDiscount.Text().toStdString()});
}
