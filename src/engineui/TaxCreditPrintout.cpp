#include "engineui/TaxCreditPrintout.h"

#include "model/TheModel.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"
#include "shell/SharedProcs.h"

#include <QString>

namespace {

constexpr const char* kAmount = "$##,###,##0";

std::string Amount(float value)
{
    return runtime::Format(value, kAmount);
}

std::string Title(IncomeParty party, bool optionMother)
{
    if (party == IncomeParty::Claim)
        return optionMother ? "Claimant - Parent 1's Tax Credits" : "Claimant - Parent 2's Tax Credits";
    return optionMother ? "Other Parent - Parent 2's Tax Credits" : "Other Parent - Parent 1's Tax Credits";
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

float NonrefundableCreditSubtotal(const PartyTaxResult& tax, float otherCredits)
{
    float subtotal = static_cast<float>(static_cast<double>(tax.CareCreditYr) + tax.ChildTaxCreditYr + otherCredits);
    if (subtotal > tax.FedTaxYr)
        subtotal = tax.FedTaxYr;
    return subtotal;
}

std::vector<std::string> TaxCreditListing(IncomeParty party, bool optionMother)
{
    const PartyTaxResult& tax = TheModel().TaxOf(party);
    const PartyIncome& income = TheModel().IncomeOf(party);
    const bool claim = party == IncomeParty::Claim;

    std::vector<std::string> lines;
    lines.push_back(Title(party, optionMother));
    lines.emplace_back();
    lines.push_back(" Child Tax Credit = " + Amount(tax.ChildTaxCreditYr));
    lines.push_back(" Child Care Credit = " + Amount(tax.CareCreditYr));
    lines.push_back(" Other Entered Credits = " + Amount(income.OtherCreditsAmt));
    lines.emplace_back();
    lines.push_back(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = " +
                    Amount(NonrefundableCreditSubtotal(tax, income.OtherCreditsAmt)));
    lines.emplace_back();
    lines.push_back(" Additional Child Tax Credit = " + Amount(tax.AddlChildCreditYr));
    lines.push_back(" Earned Income Tax Credit = " + Amount(tax.EICYr));
    lines.emplace_back();
    lines.push_back(" Total - All Tax Credits = " + Amount(tax.FedCreditsYr));
    lines.emplace_back();
    lines.emplace_back();
    if (income.SelfAmt != 0.0f) {
        lines.push_back((claim ? " Claimant's Business Deduction = " : " Other Party's Business Deduction = ") +
                        Amount(income.BusinessDeduction));
        if (income.BusinessLossCarryover < 0.0f)
            lines.push_back((claim ? " Claimant's Business Loss Carryover = "
                                   : " Other Party's Business Loss Carryover = ") +
                            Amount(income.BusinessLossCarryover));
    }
    return lines;
}

PreparerLines PreparerLines::Read()
{
    auto get = [](const char* key) { return platform::GetSetting("Kestrum_Md", "UserPrefs", key); };
    PreparerLines p;
    p.Name = get("PreparerName");
    p.Office = get("PreparerOffice");
    p.PrintName = get("NameCheck") != "No";
    p.PrintOffice = get("OfficeCheck") != "No";
    p.PrintDate = get("DateCheck") != "No";
    TheModel().ReportPreparerName = p.Name;
    TheModel().ReportPreparerOffice = p.Office;
    return p;
}

bool PrintTaxCreditPage(const std::string& caseName, bool optionMother)
{
    using Unit = platform::PrinterObject::ScaleUnit;
    platform::PrinterObject& printer = platform::Printer();

    ResetPrinterFont();
    printer.SetOrientation(platform::PageOrientation::Portrait);
    printer.SetScaleMode(Unit::Millimeters);
    printer.SetFontName(QStringLiteral("Tahoma"));

    printer.SetFontSize(12);
    printer.SetCurrentY(15);
    if (!caseName.empty() && caseName != " ") {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("Case Name:  "), Q(caseName)});
    }

    const PreparerLines preparer = PreparerLines::Read();
    printer.SetFontSize(10);
    if (preparer.PrintName) {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("    Prepared By:  ") + Q(TheModel().ReportPreparerName)});
    }
    if (preparer.PrintOffice) {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("    Office:  ") + Q(TheModel().ReportPreparerOffice)});
    }
    if (preparer.PrintDate) {
        printer.SetCurrentX(15);
        printer.PrintWithin({QStringLiteral("    Date:  ") + Q(runtime::ShortDate())});
    }

    printer.SetFontSize(8);
    printer.SetCurrentY(40);
    for (int i = 0; i < 4; ++i)
        printer.Print();
    printer.SetFontBold(true);
    printer.Print(QStringLiteral("Federal Tax Credits"));
    printer.SetFontBold(false);
    printer.Print();
    printer.Print();

    auto block = [&](IncomeParty party) {
        const std::vector<std::string> lines = TaxCreditListing(party, optionMother);
        for (int i = 0; i < kPrintedCreditLines; ++i)
            printer.Print(Q(lines[static_cast<size_t>(i)]));
    };
    block(IncomeParty::Claim);
    for (int i = 0; i < 3; ++i)
        printer.Print();
    block(IncomeParty::Payer);

    return printer.EndDoc();
}
