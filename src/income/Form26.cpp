#include "income/Form26.h"

#include "incomecalc/BusinessDeduction.h"

namespace {

BusinessWindowDesign ClaimantDesign()
{
    BusinessWindowDesign d;
    d.FormName = QStringLiteral("Form26");
    d.Party = IncomeParty::Claim;
    d.IncomeWindowName = QStringLiteral("Form12");
    d.IncomeSelfBox = QStringLiteral("ClaimSelf");
    d.Caption = QStringLiteral("Claimant's Business Income");
    d.Heading1 = QStringLiteral("Income and Wages from Business Entities in which Claimant Has Ownership "
                                "(May Qualify for 20% Tax Deduction)");
    d.Heading2 = QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, athletics, "
                                "financial, accounting, brokerage, trading) Subject to Deduction Phase-out");
    d.FrameABCaption = QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Business Income Is "
                                      "Subject to SE Taxes Payable by the Individual");
    d.PartyBusinessIncome = QStringLiteral("Claimant's Business Income");
    d.PartyAllocableShare = QStringLiteral("Claimant's Allocable Share Of");
    d.REITLabel = QStringLiteral("Claimant");
    d.ExitCaption = QStringLiteral("           Exit");
    d.HelpName = QStringLiteral("HelpBus");
    d.HelpCaption = QStringLiteral("           Help With Business Deduction");
    return d;
}

} // namespace

Form26::Form26() : BusinessWindow(ClaimantDesign())
{
    HelpBus.Click = [this] { HelpBus_Click(); };
}

void Form26::BusDeduction(float& TaxableGross, float& QBI, float& Wages, float& Property,
                          std::string& StatusQuestion, int16_t& Trade, float& Deduction)
{
    Deduction = ::BusDeduction(TaxableGross, QBI, Wages, Property, StatusQuestion, Trade);
}

void Form26::HelpBus_Click()
{
    ShowBusinessHelp();
}
