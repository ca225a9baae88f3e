#include "results/ShowCSResults.h"

#include "alimony/AlimonyTexts.h"
#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "results/CSResultRows.h"
#include "results/Form5.h"
#include "runtime/NumberFormat.h"

#include <QString>

#include <algorithm>

using platform::FormInstance;
using runtime::Format;

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Every amount of a column ends at the same place: the panel's width less a margin that grows
// with the display.
float RightEdge(const TextPanel& p)
{
    return static_cast<float>(p.Width() - 100.0 * TheModel().DisplayScaleX);
}

void ValueRow(TextPanel& p, const QString& label, const QString& value)
{
    p.Write(label);
    p.SetX(RightEdge(p) - p.TextWidth(value));
    p.WriteLine(value);
}

void RuleRow(TextPanel& p, const QString& dashes)
{
    p.SetX(RightEdge(p) - p.TextWidth(dashes));
    p.WriteLine(dashes);
}

void Headings(Form5& f, const std::string& custody)
{
    struct Heading {
        const char* custody;
        const char* claim;
        const char* payer;
    };
    static constexpr Heading kHeadings[] = {
        {"Cust", "Claimant (custodial)", "Other (noncustodial)"},
        {"NonCust", "Claimant (noncustodial)", "Other (custodial)"},
        {"Split", "Claimant (split custody)", "Other (split custody)"},
        {"Shared", "Claimant (shared cust.)", "Other (shared custody)"},
    };
    for (const Heading& h : kHeadings) {
        if (custody == h.custody) {
            f.Frame1.SetCaption(QString::fromLatin1(h.claim));
            f.Frame2.SetCaption(QString::fromLatin1(h.payer));
        }
    }
}

void IncomeColumns(Form5& f, const CaseModel& m)
{
    TextPanel& claim = f.Panel(f.Picture5);
    TextPanel& payer = f.Panel(f.Picture6);
    claim.Clear();
    payer.Clear();
    const std::vector<PartyColumnRow> rows = IncomeColumnRows(m, PartyColumnsFor::Screen);
    for (TextPanel* p : {&claim, &payer}) {
        const bool isClaim = p == &claim;
        for (const PartyColumnRow& row : rows) {
            const QString value = Q(isClaim ? row.claimValue : row.payerValue);
            switch (row.kind) {
            case PartyColumnRow::Kind::Value:
                ValueRow(*p, Q(isClaim ? row.claimLabel : row.payerLabel), value);
                break;
            case PartyColumnRow::Kind::Rule:
                RuleRow(*p, value);
                break;
            case PartyColumnRow::Kind::Blank:
                p->WriteLine();
                break;
            }
        }
    }
}

void CaseData(Form5& f, const CaseModel& m)
{
    TextPanel& p = f.Panel(f.Picture7);
    const float column = p.TextWidth(QStringLiteral("Claimant's Exemptions "));
    auto count = [&](const char* label, long long n) {
        p.Write(QString::fromLatin1(label));
        p.SetX(column);
        p.WriteLine(QStringLiteral(" = ") + Q(runtime::PrintedNumber(n)));
    };
    count(" Number Of Children", m.ChildrenOfMarriage);
    count(" Number Of Minors", m.MinorChildren);
    p.WriteLine(QStringLiteral(" St. Exempts/Children < Age 17"));
    p.WriteLine(QStringLiteral(" Claimant = ") + Q(runtime::CStr(m.ClaimStateExemptions)) + QLatin1Char('/') +
                Q(runtime::CStr(m.ClaimChildrenUnder17)));
    p.WriteLine(QStringLiteral(" Other Parent = ") + Q(runtime::CStr(m.PayerStateExemptions)) + QLatin1Char('/') +
                Q(runtime::CStr(m.PayerChildrenUnder17)));
    if (m.CustodyType == "Split") {
        p.WriteLine();
        p.WriteLine(QStringLiteral("    - Split Custody -"));
        count(" Claimant's Children", m.ClaimSplitChildren);
        count(" Other's Children", m.PayerSplitChildren);
    }
    if (m.CustodyType == "Shared") {
        const Form1& f1 = FormInstance<Form1>();
        p.WriteLine();
        p.WriteLine(QStringLiteral("    - Shared Custody - "));
        p.Write(QStringLiteral(" Claimant's Nights"));
        p.SetX(column);
        p.WriteLine(QStringLiteral(" = ") + f1.ClaimDays.Text());
        p.Write(QStringLiteral(" Other's Nights"));
        p.SetX(column);
        p.WriteLine(QStringLiteral(" = ") + f1.PayerDays.Text());
    }
    p.WriteLine(QStringLiteral(" Claimant's File Status: ") + Q(FilingStatusCode(m.ClaimFilingStatus)));
    p.WriteLine(QStringLiteral(" Other's File Status: ") + Q(FilingStatusCode(m.PayerFilingStatus)));
}

void ObligationColumns(Form5& f, const CaseModel& m)
{
    const ChildSupportResult& cs = m.CSResult;
    TextPanel& claim = f.Panel(f.Picture1);
    TextPanel& payer = f.Panel(f.Picture4);
    claim.Clear();
    payer.Clear();
    auto both = [&](const QString& claimLabel, const std::string& claimValue, const QString& payerLabel,
                    const std::string& payerValue) {
        ValueRow(claim, claimLabel, Q(claimValue));
        ValueRow(payer, payerLabel, Q(payerValue));
    };
    auto basicLabel = [](const char* party, float factor) {
        if (factor > 1.0f)
            return QStringLiteral(" %1's Basic (Adjusted by %2)  ").arg(QLatin1String(party), Q(runtime::CStr(factor)));
        return QStringLiteral(" %1's Basic Obligation  ").arg(QLatin1String(party));
    };
    const bool split = m.CustodyType == "Split";
    if (m.CustodyType == "Shared") {
        both(basicLabel("Claimant", cs.ClaimNightsFactor),
             Format(static_cast<double>(cs.ClaimNightsFactor) * cs.ClaimBasicShareMo, "$###,##0"),
             basicLabel("Other", cs.PayerNightsFactor),
             Format(static_cast<double>(cs.PayerNightsFactor) * cs.PayerBasicShareMo, "$###,##0"));
    }
    if (split) {
        // Each party owes its share of the basic support of the family the other parent keeps.
        both(QStringLiteral(" Claimant's Basic Ob. To Fam 2 "), Format(cs.ClaimOtherFamilyShareMo, "$###,##0"),
             QStringLiteral(" Other's Basic Ob. To Fam 1 "), Format(cs.PayerBasicShareMo, "$###,##0"));
        both(QStringLiteral(" 1/2 Claimant's Expenses Ob."), Format(cs.ClaimExpenseShareMo / 2.0, "$###,##0"),
             QStringLiteral(" 1/2 Other's Expenses Ob."), Format(cs.PayerExpenseShareMo / 2.0, "$###,##0"));
        both(QStringLiteral(" 1/2 Claimant's Expenses Credit"), Format(cs.ClaimExpensesPaidMo / 2.0, "-$###,##0"),
             QStringLiteral(" 1/2 Other's Expenses Credit"), Format(cs.PayerExpensesPaidMo / 2.0, "-$###,##0"));
    } else {
        both(QStringLiteral(" Claimant's Expenses Obligation"), Format(cs.ClaimExpenseShareMo, "$###,##0"),
             QStringLiteral(" Other's Expenses Obligation"), Format(cs.PayerExpenseShareMo, "$###,##0"));
        both(QStringLiteral(" Claimant's Expenses Credit"), Format(cs.ClaimExpensesPaidMo, "-$###,##0"),
             QStringLiteral(" Other's Expenses Credit"), Format(cs.PayerExpensesPaidMo, "-$###,##0"));
    }
    RuleRow(claim, QStringLiteral("----------"));
    RuleRow(payer, QStringLiteral("----------"));
    both(QStringLiteral(" Claimant's Presumed Obligation "), Format(cs.ClaimObligationMo, "$###,##0"),
         QStringLiteral(" Other's Presumed Obligation  "), Format(cs.PayerObligationMo, "$###,##0"));
}

void Transfer(Form5& f, const CaseModel& m)
{
    const ChildSupportResult& cs = m.CSResult;
    TextPanel& p = f.Panel(f.Picture3);
    p.Clear();
    p.Write(QStringLiteral(" Child Support Is ") + Q(Format(cs.CSTransferMo, "$###,##0")) +
            QStringLiteral(" Per Month. "));
    if (cs.CSTransferMo < 0.0f)
        p.Write(QStringLiteral(" Payable By Claimant. "));
    else if (cs.CSTransferMo > 0.0f)
        p.Write(QStringLiteral(" Payable By Other Parent. "));
    else
        p.Write(QStringLiteral(" There Is No Transfer."));

    if (m.CustodyType == "Shared") {
        p.WriteLine(QStringLiteral(" Shared: Sum Of Days Formula (Using 1.5 Times Basic)."));
        const double nights = static_cast<double>(cs.ClaimAvgNights) + cs.PayerAvgNights;
        // The two averages always add up to a year; without them there is no formula to show.
        if (nights > 0.0) {
            p.WriteLine(QStringLiteral(" (") + Q(Format(cs.ClaimAvgNights / nights, ".##0")) + QStringLiteral(" Of ") +
                        Q(Format(cs.PayerObligationMo, "$######0")) + QStringLiteral(") Minus (") +
                        Q(Format(cs.PayerAvgNights / nights, ".##0")) + QStringLiteral(" Of ") +
                        Q(Format(cs.ClaimObligationMo, "$######0")) + QStringLiteral(")  Is The Net Transfer"));
        }
    } else if (m.CustodyType == "Split") {
        p.WriteLine(QStringLiteral(" Uses Dual Worksheets For Split Custody."));
        p.WriteLine(QStringLiteral(" (") + Q(Format(cs.PayerObligationMo, "$######0")) + QStringLiteral(") Minus (") +
                    Q(Format(cs.ClaimObligationMo, "$######0")) + QStringLiteral(")  Is The Net Transfer"));
    } else {
        p.WriteLine();
    }

    if (cs.CombinedAdjIncomeMo > 30000.0f) {
        QString note = QStringLiteral(" Combined Gross Income Is Greater Than $30,000. ");
        if (f.dont.Checked())
            note += QStringLiteral(" Basic Support Is Limited By The Schedule Table.");
        else if (f.Curve.Checked())
            note += QStringLiteral(" Basic Support Parabolically Extrapolated Beyond The Schedule Table.");
        else if (f.Linear.Checked())
            note += QStringLiteral(" Basic Support Linearly Extrapolated Beyond The Schedule Table.");
        p.WriteLine(note);
    }
    if (cs.CombinedAdjIncomeMo <= 1200.0f)
        p.WriteLine(QStringLiteral(" Combined Gross Income Is Less Than $1200/Mo, Basic Support Is $20-$150/Mo."));
}

void BasicSupport(Form5& f, const CaseModel& m)
{
    const ChildSupportResult& cs = m.CSResult;
    TextPanel& p = f.Panel(f.Picture2);
    auto amount = [](double value) { return Q(Format(value, "$###,##0")); };
    const std::string& custody = m.CustodyType;
    if (custody == "Cust" || custody == "NonCust" || custody == "Shared") {
        const bool shared = custody == "Shared";
        p.Clear();
        ValueRow(p, QStringLiteral(" Basic Support: "), amount(shared ? cs.ScheduleBasicMo / 1.5 : cs.ScheduleBasicMo));
        if (shared) {
            p.WriteLine();
            ValueRow(p, QStringLiteral(" 1.5 Times Basic: "), amount(cs.ScheduleBasicMo));
        }
        ValueRow(p, QStringLiteral(" Additional Expenses: "), amount(cs.FamilyExpensesMo));
        ValueRow(p, QStringLiteral(" Total Support: "),
                 amount(static_cast<double>(cs.FamilyExpensesMo) + cs.FamilyBasicMo));
        p.WriteLine();
    } else if (custody == "Split") {
        p.Clear();
        p.WriteLine(QStringLiteral("     -Claimant's Family-"));
        ValueRow(p, QStringLiteral(" Basic Support: "), amount(cs.ScheduleBasicMo));
        ValueRow(p, QStringLiteral(" Additional Expenses: "), amount(cs.FamilyExpensesMo));
        ValueRow(p, QStringLiteral(" Total Support: "),
                 amount(static_cast<double>(cs.FamilyExpensesMo) + cs.FamilyBasicMo));
        p.WriteLine(QStringLiteral("     -Other Parent's Family-"));
        ValueRow(p, QStringLiteral(" Basic Support: "), amount(cs.OtherScheduleBasicMo));
        ValueRow(p, QStringLiteral(" Additional Expenses: "), amount(cs.OtherFamilyExpensesMo));
        ValueRow(p, QStringLiteral(" Total Support: "),
                 amount(static_cast<double>(cs.OtherFamilyExpensesMo) + cs.OtherFamilyBasicMo));
    }
}

void Tiers(Form5& f, CaseModel& m)
{
    static constexpr const char* kLabels[] = {"1 Child: ",    "2 Children: ", "3 Children: ",
                                              "4 Children: ", "5 Children: ", "6 Children: "};
    TextPanel& p = f.Panel(f.Picture8);
    const float amountColumn = p.TextWidth(QStringLiteral("6 Children: "));
    const int largest = std::clamp(m.MinorChildren, 1, 6);
    float suffixColumn = 0;
    // The first pass finds where the longest amount ends; the second, the one that stays,
    // starts every row's suffix there.
    for (int pass = 0; pass < 2; ++pass) {
        p.Clear();
        for (int k = largest; k >= 1; --k) {
            p.Write(QString::fromLatin1(kLabels[k - 1]));
            p.SetX(amountColumn);
            p.Write(QStringLiteral(" Basic Support/Mo Is ") + Q(Format(m.CSResult.TierSupportMo(k), "$###,##0")));
            suffixColumn = std::max(suffixColumn, p.X());
            p.SetX(suffixColumn);
            if (m.CustodyType == "Split") {
                p.Write(QStringLiteral(" - ") + Q(runtime::CStr(m.ClaimTierChildren[k - 1])) + QLatin1Char(',') +
                        Q(runtime::CStr(m.PayerTierChildren[k - 1])) + QStringLiteral(" Split"));
            } else if (m.CustodyType == "Shared") {
                p.Write(QStringLiteral(" - ") + Q(Format(m.ClaimTierNights[k], "###.0")) +
                        QStringLiteral(" Claimant Av. Nights, ") + Q(Format(m.PayerTierNights[k], "###.0")) +
                        QStringLiteral(" Other's Av. Nights"));
            }
            p.WriteLine();
        }
    }
}

} // namespace

void ShowCSResults()
{
    Form5& f = FormInstance<Form5>();
    CaseModel& m = TheModel();

    f.Panel(f.Picture3).Clear();
    f.Panel(f.Picture7).Clear();
    Headings(f, m.CustodyType);
    IncomeColumns(f, m);
    CaseData(f, m);
    ObligationColumns(f, m);
    Transfer(f, m);
    BasicSupport(f, m);
    Tiers(f, m);

    TextPanel& notes = f.Panel(f.Picture3);
    notes.WriteLine(QStringLiteral(" Negative Numbers in Support Amounts Indicate Transfers From Claimant to Other Parent"));
    if (m.MinorChildren > 1)
        notes.WriteLine(
            QStringLiteral(" You May Need To Run The Program With Redefined Expenses For Accurate Tiered Support Numbers."));
}
