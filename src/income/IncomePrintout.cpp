#include "income/IncomePrintout.h"

#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "platform/Forms.h"
#include "runtime/NumberFormat.h"
#include "platform/Printer.h"
#include "runtime/Runtime.h"
#include "shell/Prefs.h"
#include "shell/SharedProcs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace platform;
using namespace runtime;

namespace {

constexpr double kHeaderX = 15, kLabelX = 17, kClaimX = 147, kPayerX = 170, kRightX = 191;
constexpr double kHeaderY = 15, kBodyY = 40;

QString Amount(float value) { return QString::fromStdString(Format(static_cast<double>(value), "$###,##0")); }

void At(PrinterObject& p, double x, const QString& text, bool lineEnd)
{
    p.SetCurrentX(x);
    p.Print(text, lineEnd);
}

void Row(PrinterObject& p, const char* label, const QString& claim, const QString& payer)
{
    At(p, kLabelX, QString::fromUtf8(label), false);
    At(p, kClaimX, claim, false);
    At(p, kPayerX, payer, true);
}

void Row(PrinterObject& p, const char* label, float PartyIncome::*member)
{
    Row(p, label, Amount(TheModel().ClaimIncome.*member), Amount(TheModel().PayerIncome.*member));
}

void Heading(PrinterObject& p, const char* text)
{
    p.Print();
    p.SetFontBold(true);
    At(p, kLabelX, QString::fromUtf8(text), true);
    p.SetFontBold(false);
    p.Print();
}

} // namespace

int IncomeDetailLineWidth(int printQuality)
{
    const double k = std::max(0.6, static_cast<std::int16_t>(printQuality) / 300.0);
    return static_cast<int>(std::nearbyint(5 * k));  // halves to even
}

bool PrintIncomeDetail()
{
    CaseModel& m = TheModel();
    ResetPrinterFont();
    PrinterObject& p = Printer();
    p.SetOrientation(PageOrientation::Portrait);
    p.SetScaleMode(PrinterObject::ScaleUnit::Millimeters);
    const int lineWidth = IncomeDetailLineWidth(p.PrintQuality());

    p.SetFontName(QStringLiteral("Tahoma"));
    p.SetFontSize(8);
    p.SetDrawWidth(lineWidth);
    const double h = p.TextHeight(QStringLiteral("N"));

    p.SetFontSize(12);
    p.SetCurrentY(kHeaderY);
    const QString caseName = FormInstance<Form1>().ClaimantName.Text();
    if (!caseName.isEmpty() && caseName != QStringLiteral(" ")) {
        p.SetCurrentX(kHeaderX);
        p.PrintWithin({QStringLiteral("Case Name:  "), caseName});
    }

    m.ReportPreparerName = prefs::Get(prefs::AppMd, "PreparerName");
    m.ReportPreparerOffice = prefs::Get(prefs::AppMd, "PreparerOffice");
    const std::string nameCheck = prefs::Get(prefs::AppMd, "NameCheck");
    const std::string officeCheck = prefs::Get(prefs::AppMd, "OfficeCheck");
    const std::string dateCheck = prefs::Get(prefs::AppMd, "DateCheck");

    p.SetFontSize(10);
    const auto header = [&p](const QString& text) {
        p.SetCurrentX(kHeaderX);
        p.PrintWithin({text});
    };
    if (nameCheck != "No")
        header(QStringLiteral("    Prepared By:  ") + QString::fromStdString(m.ReportPreparerName));
    if (officeCheck != "No")
        header(QStringLiteral("    Office:  ") + QString::fromStdString(m.ReportPreparerOffice));
    if (dateCheck != "No")
        header(QStringLiteral("    Date:  ") + QString::fromStdString(ShortDate()));

    p.SetFontSize(12);
    p.Print();
    p.Print();
    p.SetFontSize(8);
    p.SetCurrentY(kBodyY);
    p.Print();

    p.SetFontBold(true);
    Row(p, "Gross Yearly Income", QStringLiteral("Claimant"), QStringLiteral("Other Party"));
    p.Print();
    p.SetFontBold(false);

    Row(p, "Earned Wages, Salaries and Tips (Subject to FICA and Fed/State Taxes)", &PartyIncome::EarnedAmt);
    Row(p, "Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)",
        &PartyIncome::EarnedExemptAmt);
    Row(p, "Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)", &PartyIncome::SelfAmt);
    Row(p, "Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)",
        &PartyIncome::STAmt);
    Row(p, "Long Term Capital Gains (Subject to Lower Federal Tax Rates, NII Tax and State Tax)", &PartyIncome::LTAmt);
    Row(p, "Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed/State Tax)",
        &PartyIncome::PTAmt);
    Row(p, "Exempt Pensions (Subject to Fed Tax, Portion Exempt to State Tax if Over Age 65 or Disabled)",
        &PartyIncome::PensionAmt);
    Row(p, "Income Subject to Fed Tax but not State Tax (US Bonds, etc.)", &PartyIncome::GovAmt);
    Row(p, "Income Subject to State Tax but not Fed Tax (Interest on Out-of-State Muni Bonds)", &PartyIncome::OSMuniAmt);
    Row(p, "Income Not Subject to Fed/State Taxes (Bond Int., Prior Alimony/Maint Ordered After 2018)",
        &PartyIncome::FreeAmt);
    Row(p, "Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to State/Fed Tax)",
        &PartyIncome::PriorMaintAmt);
    Row(p, "Social Security Benefits Received (Portion May Be Subject to Fed Tax, Not Subject to State Tax)",
        &PartyIncome::SSAmt);

    const double ruleY = p.CurrentY();
    p.Line(kClaimX, ruleY, 162, ruleY);
    p.Line(kPayerX, ruleY, 185, ruleY);
    p.SetCurrentY(ruleY + h / 2);
    Row(p, "Total Income From All Sources", &PartyIncome::TotalAmt);

    Heading(p, "Adjustments To Gross Income For Fed Tax Calculation");
    Row(p, "Yearly IRA Tax Deduction Entered on Form 1040", &PartyIncome::IRADeductAmt);
    Row(p, "Other Yearly Income Adjustments Entered on Form 1040", &PartyIncome::OtherDeductAmt);
    Row(p, "SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions",
        &PartyIncome::SelfRetirementDeductAmt);
    Row(p, "Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)", &PartyIncome::SelfHealthDeductAmt);

    Heading(p, "Fed Tax Credits And Deductions");
    const bool claimItemizes = FormInstance<Form12>().ClaimItemizedDeduction.Value();
    const bool payerItemizes = FormInstance<Form13>().PayerItemizedDeduction.Value();
    Row(p, "Type of Deduction", claimItemizes ? QStringLiteral("Itemized") : QStringLiteral("Standard"),
        payerItemizes ? QStringLiteral("Itemized") : QStringLiteral("Standard"));
    if (claimItemizes || payerItemizes) {
        At(p, kLabelX, QStringLiteral("   Itemized"), false);
        if (claimItemizes)
            At(p, kClaimX, Amount(m.ClaimIncome.ItemizedAmt), false);
        At(p, kPayerX, payerItemizes ? Amount(m.PayerIncome.ItemizedAmt) : QString(), true);
    }
    Row(p, "Earned Income Credit",
        FormInstance<Form12>().ClaimEICCheck.Value() == 1 ? QStringLiteral("Yes") : QStringLiteral("No"),
        FormInstance<Form13>().PayerEICCheck.Value() == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
    Row(p, "Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)",
        &PartyIncome::OtherCreditsAmt);
    p.SetCurrentY(p.CurrentY() + h / 2);
    At(p, kLabelX, QStringLiteral("Note: Child Tax and Child Care Credits are Calculated in Program"), true);
    p.Print();

    p.SetFontBold(true);
    At(p, kLabelX, QStringLiteral("Other Deductions Applied to Child Support Worksheet"), true);
    p.SetFontBold(false);
    p.Print();
    Row(p, "Child Support Paid for Prior-born Children from Previous Marriages", &PartyIncome::PriorChildSupportAmt);
    Row(p, "Alimony Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction",
        &PartyIncome::PriorMaintPaidAmt);
    Row(p, "Alimony Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI Deduction",
        &PartyIncome::PriorMaintPaid2Amt);

    p.Print();
    const double bottom = p.CurrentY();
    p.SetDrawStyle(1);
    p.Box(kHeaderX, kBodyY, kRightX, bottom);
    p.SetDrawStyle(0);
    return p.EndDoc();
}
