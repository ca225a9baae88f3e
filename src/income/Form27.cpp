#include "income/Form27.h"

namespace {

BusinessWindowDesign OtherPartyDesign()
{
    BusinessWindowDesign d;
    d.FormName = QStringLiteral("Form27");
    d.Party = IncomeParty::Payer;
    d.IncomeWindowName = QStringLiteral("Form13");
    d.IncomeSelfBox = QStringLiteral("PayerSelf");
    d.Caption = QStringLiteral("Other Party's Business Income");
    d.Heading1 = QStringLiteral("Income and Wages from Business Entities in which Other Party Has Ownership "
                                "(May Qualify for 20% Tax Deduction)");
    d.Heading2 = QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, athletics, "
                                "accounting, financial, brokerage, trading) Subject to Deduction Phase-out");
    d.FrameABCaption = QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as "
                                      "Earned Wages Subject to SE taxes Payable by the Individual");
    d.PartyBusinessIncome = QStringLiteral("Other's Business Income");
    d.PartyAllocableShare = QStringLiteral("Other's Allocable Share Of");
    d.REITLabel = QStringLiteral("Other Party");
    d.ExitCaption = QStringLiteral("     Exit");
    d.HelpName = QStringLiteral("Bus");
    d.HelpCaption = QStringLiteral("     Help With Business Deduction");
    return d;
}

} // namespace

Form27::Form27() : BusinessWindow(OtherPartyDesign())
{
    Bus.Click = [this] { Bus_Click(); };
}

void Form27::Bus_Click()
{
    ShowBusinessHelp();
}
