#include "results/CSReport.h"

#include "alimony/AlimonyTexts.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "results/CSResultRows.h"
#include "results/Form5.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

#include <QString>

#include <algorithm>

using platform::DocumentSurface;
using runtime::Format;
namespace lay = csreport;

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The report's fonts: Tahoma throughout, never italic.
void SetFont(DocumentSurface& vs, double size, bool bold)
{
    vs.SetFontName(QStringLiteral("Tahoma"));
    vs.SetFontItalic(false);
    vs.SetFontSize(size);
    vs.SetFontBold(bold);
}

// Room between a row's label and its amount.
constexpr double kAmountGap = 100;

double RightEdge(const DocumentSurface& vs)
{
    return vs.PageWidth() - vs.MarginRight();
}

// An amount written so that it ends at the edge, shrunk when it would run into what stands
// before it on the line.
void TextEndingAt(DocumentSurface& vs, double edge, const QString& text)
{
    vs.PrintTextEndingAt(text, vs.CurrentX() + kAmountGap, edge);
}

void LineEndingAt(DocumentSurface& vs, double edge, const QString& text)
{
    TextEndingAt(vs, edge, text);
    vs.PrintParagraph();
}

// A label and its value as one line inside the printable width.
void LabelLine(DocumentSurface& vs, const QString& label, const QString& value)
{
    vs.PrintParagraphWithin({label, value}, RightEdge(vs), platform::kSmallestLineSize);
}

// ---- header and case data ----------------------------------------------------------------------

void TitleAndPreparer(DocumentSurface& vs, const CSReportContext& c)
{
    SetFont(vs, 12, false);
    vs.SetCurrentY(lay::StartY);
    vs.PrintParagraph();
    if (!c.CaseName.empty() && c.CaseName != " ")
        LabelLine(vs, QStringLiteral("Child Support Report For:  "), Q(c.CaseName));
    vs.PrintParagraph();
    // An empty name or office still prints its label; only "No" drops a line.
    if (c.Preparer.PrintName)
        LabelLine(vs, QStringLiteral("    Prepared By:  "), Q(c.Preparer.Name));
    if (c.Preparer.PrintOffice)
        LabelLine(vs, QStringLiteral("    Office:  "), Q(c.Preparer.Office));
    if (c.Preparer.PrintDate)
        LabelLine(vs, QStringLiteral("    Date:  "), Q(c.Date));
}

void ColumnHeadings(DocumentSurface& vs, const std::string& custody)
{
    struct Words {
        const char* custody;
        const char* claim;
        const char* payer;
    };
    static constexpr Words kWords[] = {
        {"Cust", "(custodial)", "(non-custodial)"},
        {"NonCust", "(non-custodial)", "(custodial)"},
        {"Shared", "(shared custody)", "(shared custody)"},
        {"Split", "(split custody)", "(split custody)"},
    };
    vs.PrintParagraph();
    SetFont(vs, 14, true);
    for (const Words& w : kWords) {
        if (custody != w.custody)
            continue;
        vs.SetCurrentX(vs.MarginLeft());
        vs.PrintText(QStringLiteral("Claimant "));
        SetFont(vs, 13, false);
        vs.PrintText(QString::fromLatin1(w.claim));
        SetFont(vs, 14, true);
        vs.SetCurrentX(lay::OtherColumnX);
        vs.PrintText(QStringLiteral("Other Parent "));
        SetFont(vs, 13, false);
        vs.PrintText(QString::fromLatin1(w.payer));
        SetFont(vs, 14, true);
    }
    vs.SetCurrentX(lay::ThirdColumnX);
    vs.PrintParagraph(QStringLiteral("Case Data"));
    SetFont(vs, 10, false);
    vs.PrintParagraph();
}

// Returns the Y under the Other party's column.
double PartyColumns(DocumentSurface& vs, const CaseModel& m, double blockTop)
{
    const std::vector<PartyColumnRow> rows = IncomeColumnRows(m, PartyColumnsFor::Report);
    for (const bool claim : {true, false}) {
        vs.SetCurrentY(blockTop);
        const double labelX = claim ? vs.MarginLeft() : lay::OtherColumnX;
        const double edge = claim ? lay::ClaimAmountEdge : lay::OtherAmountEdge;
        for (const PartyColumnRow& row : rows) {
            const QString value = Q(claim ? row.claimValue : row.payerValue);
            switch (row.kind) {
            case PartyColumnRow::Kind::Value:
                vs.SetCurrentX(labelX);
                vs.PrintText(Q(claim ? row.claimLabel : row.payerLabel));
                LineEndingAt(vs, edge, value);
                break;
            case PartyColumnRow::Kind::Rule:
                LineEndingAt(vs, edge, value);
                break;
            case PartyColumnRow::Kind::Blank:
                vs.PrintParagraph();
                break;
            }
        }
    }
    vs.PrintParagraph();
    return vs.CurrentY();
}

void CaseDataColumn(DocumentSurface& vs, const CaseModel& m, double blockTop)
{
    vs.SetCurrentY(blockTop);
    const double valueX = lay::ThirdColumnX + vs.TextWidth(QStringLiteral("Claimant's Exemptions "));
    auto value = [&](const char* label, const std::string& text) {
        vs.SetCurrentX(lay::ThirdColumnX);
        vs.PrintText(QString::fromLatin1(label));
        vs.SetCurrentX(valueX);
        vs.PrintParagraph(QStringLiteral(" = ") + Q(text));
    };
    auto heading = [&](const QString& text) {
        vs.SetCurrentX(lay::ThirdColumnX);
        vs.PrintParagraph(text);
    };
    value(" Number Of Children", runtime::CStr(m.ChildrenOfMarriage));
    value(" Number Of Minors", runtime::CStr(m.MinorChildren));
    if (m.CustodyType == "Split") {
        vs.PrintParagraph();
        heading(QStringLiteral("    - Split Custody -"));
        value(" Claimant's Children", runtime::CStr(m.ClaimSplitChildren));
        value(" Other's Children", runtime::CStr(m.PayerSplitChildren));
    }
    if (m.CustodyType == "Shared") {
        vs.PrintParagraph();
        heading(QStringLiteral("    - Shared Custody - "));
        value(" Claimant's Nights", Format(m.ClaimOvernightsYr, "###.0"));
        value(" Other's Nights", Format(m.PayerOvernightsYr, "###.0"));
    }
    vs.PrintParagraph();
    heading(QStringLiteral(" St. Exempts/Children < Age 17"));
    heading(QStringLiteral(" Claimant = ") + Q(runtime::CStr(m.ClaimStateExemptions)) + QLatin1Char('/') +
            Q(runtime::CStr(m.ClaimChildrenUnder17)));
    heading(QStringLiteral(" Other Parent = ") + Q(runtime::CStr(m.PayerStateExemptions)) + QLatin1Char('/') +
            Q(runtime::CStr(m.PayerChildrenUnder17)));
    vs.PrintParagraph();
    vs.SetCurrentX(lay::ThirdColumnX);
    vs.PrintText(QStringLiteral(" Claimant's File Status: "));
    vs.PrintParagraph(Q(FilingStatusCode(m.ClaimFilingStatus)));
    vs.SetCurrentX(lay::ThirdColumnX);
    vs.PrintText(QStringLiteral(" Other's File Status: "));
    vs.PrintParagraph(Q(FilingStatusCode(m.PayerFilingStatus)));
    vs.PrintParagraph();
}

// ---- calculation and transfer ------------------------------------------------------------------

void ObligationRows(DocumentSurface& vs, const CaseModel& m)
{
    const ChildSupportResult& cs = m.CSResult;
    auto row = [&](const QString& claimLabel, const std::string& claimAmount, const QString& payerLabel,
                   const std::string& payerAmount) {
        vs.SetCurrentX(vs.MarginLeft());
        vs.PrintText(claimLabel);
        TextEndingAt(vs, lay::ClaimAmountEdge, Q(claimAmount));
        vs.SetCurrentX(lay::OtherColumnX);
        vs.PrintText(payerLabel);
        LineEndingAt(vs, lay::OtherAmountEdge, Q(payerAmount));
    };
    auto basicLabel = [](const char* party, float factor) {
        if (factor > 1.0f)
            return QStringLiteral(" %1's Basic (Adj By %2) ").arg(QLatin1String(party), Q(runtime::CStr(factor)));
        return QStringLiteral(" %1's Basic Obligation  ").arg(QLatin1String(party));
    };
    if (m.CustodyType == "Shared") {
        row(basicLabel("Claimant", cs.ClaimNightsFactor),
            Format(static_cast<double>(cs.ClaimBasicShareMo) * cs.ClaimNightsFactor, "$###,##0"),
            basicLabel("Other", cs.PayerNightsFactor),
            Format(static_cast<double>(cs.PayerBasicShareMo) * cs.PayerNightsFactor, "$###,##0"));
    }
    if (m.CustodyType == "Split") {
        // What each party owes the family the other parent keeps: the Other party's share of the
        // Claimant's family's basic support, as its presumed obligation counts it.
        row(QStringLiteral(" Claimant's Basic Ob. To Fam 2 "), Format(cs.ClaimOtherFamilyShareMo, "$###,##0"),
            QStringLiteral(" Other's Basic Ob. To Fam 1 "), Format(cs.PayerBasicShareMo, "$###,##0"));
        row(QStringLiteral(" 1/2 Claimant's Expenses Ob. "), Format(cs.ClaimExpenseShareMo / 2.0, "$###,##0"),
            QStringLiteral(" 1/2 Other's Expenses Ob.  "), Format(cs.PayerExpenseShareMo / 2.0, "$###,##0"));
        row(QStringLiteral(" 1/2 Claimant's Expenses Credit "), Format(cs.ClaimExpensesPaidMo / 2.0, "-$###,##0"),
            QStringLiteral(" 1/2 Other's Expenses Credit  "), Format(cs.PayerExpensesPaidMo / 2.0, "-$###,##0"));
    } else {
        row(QStringLiteral(" Claimant's Expenses Obligation "), Format(cs.ClaimExpenseShareMo, "$###,##0"),
            QStringLiteral(" Other's Expenses Obligation  "), Format(cs.PayerExpenseShareMo, "$###,##0"));
        row(QStringLiteral(" Claimant's Expenses Credit "), Format(cs.ClaimExpensesPaidMo, "-$###,##0"),
            QStringLiteral(" Other's Expenses Credits  "), Format(cs.PayerExpensesPaidMo, "-$###,##0"));
    }
    TextEndingAt(vs, lay::ClaimAmountEdge, QStringLiteral("----------"));
    LineEndingAt(vs, lay::OtherAmountEdge, QStringLiteral("----------"));
    row(QStringLiteral(" Claimant's Presumed Obligation "), Format(cs.ClaimObligationMo, "$###,##0"),
        QStringLiteral(" Other's Presumed Obligation  "), Format(cs.PayerObligationMo, "$###,##0"));
}

void TransferAndNotes(DocumentSurface& vs, const CaseModel& m, CSReportContext::Extrapolation choice)
{
    const ChildSupportResult& cs = m.CSResult;
    vs.PrintParagraph();
    SetFont(vs, 14, true);
    const double headingTop = vs.CurrentY();
    const double headingHeight = vs.TextHeight();
    vs.PrintText(QStringLiteral("Child Support Transfer "));
    SetFont(vs, 12, true);
    vs.PrintText(QStringLiteral("(Using The Post 7/1/22 Tables)"));
    SetFont(vs, 10, false);
    vs.PrintParagraph();
    // The line is as tall as its largest text, not as the small font that ends it.
    vs.SetCurrentY(std::max(vs.CurrentY(), headingTop + headingHeight));

    vs.PrintParagraph(QStringLiteral("Child Support Is ") + Q(Format(cs.CSTransferMo, "$###,##0")) +
                      QStringLiteral(" Per Month. "));
    if (cs.CSTransferMo < 0.0f)
        vs.PrintText(QStringLiteral("Payable By Claimant."));
    else if (cs.CSTransferMo > 0.0f)
        vs.PrintText(QStringLiteral("Payable By Other Parent."));
    else
        vs.PrintText(QStringLiteral("There Is No Transfer."));

    if (m.CustodyType == "Shared") {
        vs.PrintParagraph(QStringLiteral(" Shared Custody: Sum Of Days Formula (Using 1.5 Times Basic)."));
        const double nights = static_cast<double>(cs.ClaimAvgNights) + cs.PayerAvgNights;
        // The two averages always add up to a year; without them there is no formula to show.
        if (nights > 0.0) {
            vs.PrintParagraph(QStringLiteral("(") + Q(Format(cs.ClaimAvgNights / nights, ".##0")) +
                              QStringLiteral(" Of ") + Q(Format(cs.PayerObligationMo, "$######0")) +
                              QStringLiteral(") Minus (") + Q(Format(cs.PayerAvgNights / nights, ".##0")) +
                              QStringLiteral(" Of ") + Q(Format(cs.ClaimObligationMo, "$######0")) +
                              QStringLiteral(")  Is The Net Transfer"));
        }
    } else if (m.CustodyType == "Split") {
        vs.PrintParagraph(QStringLiteral(" Uses Dual Worksheets For Split Custody."));
        vs.PrintParagraph(QStringLiteral("(") + Q(Format(cs.PayerObligationMo, "$######0")) +
                          QStringLiteral(") Minus (") + Q(Format(cs.ClaimObligationMo, "$######0")) +
                          QStringLiteral(")  Is The Net Transfer"));
    } else {
        vs.PrintParagraph();
    }

    using E = CSReportContext::Extrapolation;
    if (cs.CombinedAdjIncomeMo > 30000.0f) {
        vs.PrintParagraph(QStringLiteral("Combined Monthly Adjusted Gross Income Is Greater Than $30,000. "));
        if (choice == E::Dont)
            vs.PrintParagraph(QStringLiteral("Basic Support Is Limited By The Child Support Schedule Table."));
        else if (choice == E::Curve)
            vs.PrintParagraph(
                QStringLiteral("Basic Support Is Parabolically Extrapolated Beyond The Child Support Schedule Table."));
        else if (choice == E::Linear)
            vs.PrintParagraph(QStringLiteral("Support Is Linearly Extrapolated Beyond The Child Support Schedule Table."));
    }
    if (cs.CombinedAdjIncomeMo <= 1200.0f)
        vs.PrintParagraph(QStringLiteral("Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."));
}

void TotalSupportColumn(DocumentSurface& vs, const CaseModel& m, double calculationTop)
{
    const ChildSupportResult& cs = m.CSResult;
    vs.SetCurrentY(calculationTop);
    auto entry = [&](const char* label, double amount) {
        vs.SetCurrentX(lay::ThirdColumnX);
        vs.PrintText(QString::fromLatin1(label));
        vs.PrintParagraph(Q(Format(amount, "$###,##0")));
    };
    auto heading = [&](const char* text) {
        vs.SetCurrentX(lay::ThirdColumnX);
        vs.PrintParagraph(QString::fromLatin1(text));
    };
    const std::string& custody = m.CustodyType;
    if (custody == "Cust" || custody == "NonCust") {
        entry("Basic Support: ", cs.ScheduleBasicMo);
        entry("Additional Expenses: ", cs.FamilyExpensesMo);
        entry("Total Support: ", static_cast<double>(cs.FamilyBasicMo) + cs.FamilyExpensesMo);
        vs.PrintParagraph();
    } else if (custody == "Shared") {
        entry("Basic Support: ", cs.ScheduleBasicMo / 1.5);
        vs.PrintParagraph();
        entry("1.5 Times Basic: ", cs.ScheduleBasicMo);
        entry("Additional Expenses: ", cs.FamilyExpensesMo);
        entry("Total Support: ", static_cast<double>(cs.FamilyBasicMo) + cs.FamilyExpensesMo);
        vs.PrintParagraph();
    } else if (custody == "Split") {
        heading("     -Claimant's Family-");
        entry(" Basic Support: ", cs.ScheduleBasicMo);
        entry(" Additional Expenses: ", cs.FamilyExpensesMo);
        entry(" Total Support: ", static_cast<double>(cs.FamilyBasicMo) + cs.FamilyExpensesMo);
        vs.PrintParagraph();
        heading("     -Other Parent's Family-");
        entry(" Basic Support: ", cs.OtherScheduleBasicMo);
        entry(" Additional Expenses: ", cs.OtherFamilyExpensesMo);
        entry(" Total Support: ", static_cast<double>(cs.OtherFamilyBasicMo) + cs.OtherFamilyExpensesMo);
    }
}

void Calculation(DocumentSurface& vs, const CaseModel& m, CSReportContext::Extrapolation choice)
{
    SetFont(vs, 14, true);
    vs.SetCurrentX(vs.MarginLeft());
    vs.PrintText(QStringLiteral("Presumed Monthly Child Support Calculation"));
    vs.SetCurrentX(lay::ThirdColumnX);
    vs.PrintParagraph(QStringLiteral("Total Support "));
    SetFont(vs, 10, false);
    vs.PrintParagraph();
    const double calculationTop = vs.CurrentY();

    ObligationRows(vs, m);
    TransferAndNotes(vs, m, choice);
    const double notesEnd = vs.CurrentY();

    TotalSupportColumn(vs, m, calculationTop);
    vs.SetCurrentY(notesEnd);
    vs.SetCurrentX(vs.MarginLeft());
}

// ---- tiered support, notes and footer ----------------------------------------------------------

void TieredSupport(DocumentSurface& vs, CaseModel& m)
{
    static constexpr const char* kLabels[] = {"1 Child: ",    "2 Children: ", "3 Children: ",
                                              "4 Children: ", "5 Children: ", "6 Children: "};
    const int n = m.MinorChildren;
    const bool shared = m.CustodyType == "Shared";
    const bool split = m.CustodyType == "Split";
    if (n > 1) {
        SetFont(vs, 14, true);
        vs.PrintParagraph();
        vs.PrintParagraph(QStringLiteral("Tiered Child Support "));
        SetFont(vs, 10, false);
        vs.PrintText(QStringLiteral("Without Net Expense Obligation Of ") +
                     Q(Format(m.CSResult.PayerNetExpenseMo, "$###,##0")));
        vs.SetFontBold(true);
    }
    SetFont(vs, 10, vs.FontBold());
    double otherValueX = lay::TierValueX;
    if (n >= 2 && (shared || split)) {
        vs.SetCurrentX(lay::TierHeadingX);
        vs.PrintText(shared ? QStringLiteral("Claimant's Av. Nights   ") : QStringLiteral("Claimant's Children      "));
        otherValueX = vs.CurrentX() + 500;
        vs.PrintText(shared ? QStringLiteral("Other's Av. Nights") : QStringLiteral("Other's Children"));
    }
    vs.SetFontBold(false);
    vs.PrintParagraph();
    if (n <= 4)
        vs.PrintParagraph();
    vs.SetCurrentX(vs.MarginLeft());
    const double amountX = vs.MarginLeft() + vs.TextWidth(QStringLiteral("6 Children: "));

    if (n >= 2) {
        for (int k = std::min(n, 6); k >= 1; --k) {
            vs.SetCurrentX(vs.MarginLeft());
            vs.PrintText(QString::fromLatin1(kLabels[k - 1]));
            vs.SetCurrentX(amountX);
            vs.PrintText(QStringLiteral(" Basic Support/Mo Is ") + Q(Format(m.CSResult.TierSupportMo(k), "$###,##0")));
            if (shared) {
                vs.SetCurrentX(lay::TierValueX);
                vs.PrintText(Q(Format(m.ClaimTierNights[k], "###.0")));
                vs.SetCurrentX(otherValueX);
                vs.PrintText(Q(Format(m.PayerTierNights[k], "###.0")));
            } else if (split) {
                vs.SetCurrentX(lay::TierValueX);
                vs.PrintText(Q(Format(m.ClaimTierChildren[k - 1], "##0")));
                vs.SetCurrentX(otherValueX);
                vs.PrintText(Q(Format(m.PayerTierChildren[k - 1], "##0")));
            }
            vs.PrintParagraph();
        }
    }

    SetFont(vs, 8, false);
    vs.PrintParagraph();
    vs.PrintParagraph(QStringLiteral("Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent."));
    if (n > 1) {
        vs.PrintParagraph(QStringLiteral("The Support Numbers For Fewer Minor Children Than Entered Are Based Upon "
                                         "The Shown Income And Parenting Time Conditions."));
        vs.PrintParagraph(
            QStringLiteral("You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers."));
    }
}

// One line in the small font: the case and the print date at the left, the page at the right.
// It stands below the last line when the page is full down to its place (six minors, notes on
// extrapolation and a long title fill it), never over that line.
void Footer(DocumentSurface& vs, const CSReportContext& c)
{
    SetFont(vs, 8, false);
    const double footerY = std::max(lay::FooterY, vs.CurrentY());
    vs.SetCurrentY(footerY);
    QString left = Q(c.CaseName).trimmed();
    if (c.Preparer.PrintDate) {
        if (!left.isEmpty())
            left += QStringLiteral("    ");
        left += Q(c.Date);
    }
    const QString page = QStringLiteral("Page %1 of %2").arg(vs.CurrentPage()).arg(vs.PageCount());
    const double pageX = RightEdge(vs) - vs.TextWidth(page);
    vs.SetCurrentX(vs.MarginLeft());
    vs.PrintParagraphWithin({left}, pageX - kAmountGap, platform::kSmallestLineSize);
    vs.SetCurrentY(footerY);
    vs.SetCurrentX(pageX);
    vs.PrintParagraph(page);
}

} // namespace

void DrawCSReport(DocumentSurface& VS, CaseModel& m, const CSReportContext& context)
{
    TitleAndPreparer(VS, context);
    ColumnHeadings(VS, m.CustodyType);
    const double blockTop = VS.CurrentY();
    const double blockEnd = PartyColumns(VS, m, blockTop);
    CaseDataColumn(VS, m, blockTop);
    VS.SetCurrentY(blockEnd);
    VS.SetCurrentX(VS.MarginLeft());
    Calculation(VS, m, context.Choice);
    TieredSupport(VS, m);
    Footer(VS, context);
}

void MakeCSReport(DocumentSurface& VS)
{
    Form5& f = platform::FormInstance<Form5>();
    CSReportContext context;
    context.CaseName = f.ClaimantName.Text().toStdString();
    using E = CSReportContext::Extrapolation;
    context.Choice = f.dont.Checked() ? E::Dont : f.Curve.Checked() ? E::Curve : f.Linear.Checked() ? E::Linear : E::None;
    context.Preparer = PreparerLines::Read();
    context.Date = runtime::ShortDate();
    DrawCSReport(VS, TheModel(), context);
}
