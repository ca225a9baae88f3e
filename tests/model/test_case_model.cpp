// The case model: its start-of-program state, the one reset back to it, and the party and
// family-size accessors.
#include "model/CaseModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(CaseModel, StartsAsTheProgramStarts)
{
    // A model built by default should hold the program's start state. The fields checked first are
    // the ones whose start value is neither 0 nor empty.
    const CaseModel m;
    // The values that do not start at 0 or empty.
    EXPECT_EQ(m.WorksheetZoom, "Large");
    EXPECT_EQ(m.IncomePeriodFactor, 1.0f);
    EXPECT_EQ(m.BusinessPeriodFactor, 1.0f);
    EXPECT_EQ(m.DisplayScaleX, 1.0);
    EXPECT_EQ(m.DisplayScaleY, 1.0);
    EXPECT_EQ(m.DisplayScaleMin, 1.0);
    EXPECT_EQ(m.PaletteBackColor, 14215661);  // RGB(237, 233, 216)
    EXPECT_EQ(m.ScreenTwipsPerPixelX, 15.0f);
    EXPECT_EQ(m.ScreenTwipsPerPixelY, 15.0f);
    EXPECT_EQ(m.ScreenWidthPx, 800.0f);
    EXPECT_EQ(m.ScreenHeightPx, 600.0f);
    // A few of the rest.
    EXPECT_EQ(m.MinorChildren, 0);
    EXPECT_EQ(m.CustodyType, "");
    EXPECT_EQ(m.ClaimTierNights[6], 0.0f);
    EXPECT_EQ(m.PayerTierChildren[5], 0);
    EXPECT_EQ(m.ClaimIncome, PartyIncome{});
    EXPECT_EQ(m.PayerBusiness[1], BusinessIncome{});
    EXPECT_EQ(m.CSResult.CSTransferMo, 0.0f);
    EXPECT_EQ(m.AlimonyResults.AwardOverrideFlag, "");
    EXPECT_EQ(m.BoxResult, 0);
    EXPECT_EQ(m.PreviewCaller, "");
}

TEST(CaseModel, ResetGivesBackTheStartState)
{
    // Setting one member of each kind (scalar, array element, nested record, business column,
    // result, string) off its start value makes the ASSERT_NE meaningful. Without it, a Reset that
    // did nothing would still pass.
    CaseModel m;
    // One value of every kind of member.
    m.MinorChildren = 3;
    m.CustodyType = "Shared";
    m.ClaimTierNights[4] = 120.5f;
    m.PayerTierChildren[2] = 2;
    m.CompareSoleFlag = 1;
    m.ClaimIncome.EarnedAmt = 52000.0f;
    m.PayerIncome.EICChildren = 2;
    m.ClaimBusiness[1].REIT = 400.0f;
    m.PayerTax.StateTaxYr = -12.0f;
    m.CSResult.TierSupport6Mo = 77.0f;
    m.CSResult.PayerNetIncomeMoVar = 3.5;
    m.AlimonyResults.UnallocatedAwardFlag = "Y";
    m.IncomePeriodFactor = 12.0f;
    m.BusinessPeriodFactor = 0.5f;
    m.DisplayScaleMin = 0.8;
    m.PaletteBackColor = 0;
    m.WorksheetZoom = "Small";
    m.ReportPreparerOffice = "Suite 4";
    ASSERT_NE(m, CaseModel{});

    // The reference is taken before Reset. The test then checks that it still refers to the
    // model's own ClaimIncome afterwards.
    PartyIncome& claim = m.ClaimIncome;
    m.Reset();
    EXPECT_EQ(m, CaseModel{});
    // "Large" is a non-empty start value. Its return shows that Reset restores start values rather
    // than zeroing every member.
    EXPECT_EQ(m.WorksheetZoom, "Large");
    EXPECT_EQ(&claim, &m.ClaimIncome) << "references into the model stay valid";
}

TEST(CaseModel, ANewCaseKeepsOnlyTheRunSettings)
{
    CaseModel m;
    // The run settings, as the start of the program and the user's choices leave them.
    m.ExtrapolateFlag = 1;
    m.IncomePeriodFactor = 12.0f;
    m.ScreenWidthPx = 1920.0f;
    m.DisplayScaleX = 2.4;
    m.PaletteBackColor = -2147483633;
    m.DataFolderPath = "/home/counsel/cases";
    m.WorksheetFontName = "Arial";
    m.WorksheetPrintFontSize = 12;
    m.ReportPreparerName = "J. Counsel";
    // The model converts to its RunSettings base, so this copy keeps only the run settings set
    // above it.
    const RunSettings settings = m;
    // A case, its business columns, its parenting time and its results.
    m.CustodyType = "Shared";
    m.ClaimCountyCode = "21R";
    m.ClaimTimeShare = 0.6f;
    m.PayerTierNights[3] = 146.0f;
    m.CompareSoleFlag = 1;
    m.AlimonyRunFlag = 1;
    m.ClaimIncome.FicaWages = 12000.0f;
    m.PayerBusiness[1].CWages = 5000.0f;
    m.ClaimTax.AddlChildCreditYr = 712.0f;
    m.CSResult.PayerAvgNights = 146.0f;
    m.AlimonyResults.AlimonyAwardYr = 3306.0f;
    m.AlimonyResults.PresentValueAmt = 20000.0;
    m.AlimonyResults.AlimonyTaxMode = 2;

    m.ClearCase();
    CaseModel fresh;
    static_cast<RunSettings&>(fresh) = settings;
    EXPECT_EQ(m, fresh);
}

TEST(CaseModel, PartyRecords)
{
    CaseModel m;
    m.ClaimIncome.EarnedAmt = 1.0f;
    m.PayerIncome.EarnedAmt = 2.0f;
    m.ClaimTax.FedTaxYr = 3.0f;
    m.PayerTax.FedTaxYr = 4.0f;
    EXPECT_EQ(&m.IncomeOf(IncomeParty::Claim), &m.ClaimIncome);
    EXPECT_EQ(&m.IncomeOf(IncomeParty::Payer), &m.PayerIncome);
    EXPECT_EQ(&m.BusinessOf(IncomeParty::Claim), &m.ClaimBusiness);
    EXPECT_EQ(&m.BusinessOf(IncomeParty::Payer), &m.PayerBusiness);
    EXPECT_EQ(&m.TaxOf(IncomeParty::Claim), &m.ClaimTax);
    EXPECT_EQ(&m.TaxOf(IncomeParty::Payer), &m.PayerTax);
    const CaseModel& c = m;
    EXPECT_EQ(c.IncomeOf(IncomeParty::Payer).EarnedAmt, 2.0f);
    EXPECT_EQ(c.TaxOf(IncomeParty::Claim).FedTaxYr, 3.0f);
    EXPECT_EQ(IncomePartyPrefix(IncomeParty::Claim), "Claim");
    EXPECT_EQ(IncomePartyPrefix(IncomeParty::Payer), "Payer");
}

TEST(CaseModel, TierSupportByFamilySize)
{
    ChildSupportResult r;
    // Pointers to members let the loop check, for each family size k, that TierSupportMo(k) writes
    // the matching field. For example, k = 3 writes 300 to TierSupport3Mo, which is fields[2].
    const std::array<float ChildSupportResult::*, 6> fields = {
        &ChildSupportResult::TierSupport1Mo, &ChildSupportResult::TierSupport2Mo,
        &ChildSupportResult::TierSupport3Mo, &ChildSupportResult::TierSupport4Mo,
        &ChildSupportResult::TierSupport5Mo, &ChildSupportResult::TierSupport6Mo};
    for (int k = 1; k <= 6; ++k) {
        r.TierSupportMo(k) = static_cast<float>(100 * k);
        EXPECT_EQ(r.*fields[static_cast<std::size_t>(k - 1)], static_cast<float>(100 * k)) << "family size " << k;
    }
}

}  // namespace
