#pragma once
// A small case for alimony computation tests: a case model of its own, as the scoring leaves
// it, and the inputs the windows would hand the computation. Run() runs the computation and
// keeps its outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "alimonycalc/AlimonyComputation.h"
#include "model/CaseModel.h"

class AlimonyCase : public ::testing::Test {
public:
    CaseModel m;
    AlimonyInputs in;
    AlimonyOutcome out;

    void SetUp() override
    {
        m.Reset();
        in = AlimonyInputs{};
        in.Engine.TaxedToPayee = true;
        m.ClaimFilingStatus = "Single";
        m.PayerFilingStatus = "Single";
        m.MarriageYears = 12.0f;
        m.AlimonyRunFlag = 0;
        TaxedToPayee();
    }

    void Run() { out = CalculateAlimony(m, in); }

    void TaxedToPayee()
    {
        m.AlimonyResults.AlimonyTaxMode = 0;
        in.Engine.TaxedToPayee = true;
    }
    void TaxedToPayer()
    {
        m.AlimonyResults.AlimonyTaxMode = 2;
        in.Engine.TaxedToPayee = false;
    }

    // Gross incomes only: no taxable base is set, so every tax without the award is 0 and the
    // award grosses nothing up.
    void SetCase(const std::string& custody, int minors, float claimGrossYr, float payerGrossYr)
    {
        m.CustodyType = custody;
        m.MinorChildren = minors;
        m.ChildrenOfMarriage = minors;
        m.ClaimIncome.GrossIncYr = claimGrossYr;
        m.PayerIncome.GrossIncYr = payerGrossYr;
    }

    // What the scoring leaves: the score, the gross incomes and the child support without
    // alimony, and the suggested award in force.
    void Scored(float score, float childSupportMo)
    {
        AlimonyResult& a = m.AlimonyResults;
        a.AlimonyCaseScore = score;
        a.ScoreClaimGrossYr = m.ClaimIncome.GrossIncYr;
        a.ScorePayerGrossYr = m.PayerIncome.GrossIncYr;
        a.ScoreChildSupportMo = childSupportMo;
        a.EstChildSupportMo = childSupportMo;
        a.AwardOverrideFlag = "N";
    }

    void UserAward(const std::string& text)
    {
        m.AlimonyResults.AwardOverrideFlag = "Y";
        in.NewAwardText = text;
    }

    // Wages taxed in every base.
    static void SetWages(PartyIncome& p, float wagesYr)
    {
        p.EarnedAmt = p.TotalAmt = p.FicaWages = wagesYr;
        p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr;
    }

    // The figures a rerun must give again, named in a failure.
    static void ExpectSameFigures(const AlimonyResult& a, const AlimonyResult& b)
    {
        EXPECT_EQ(a.AlimonyAwardYr, b.AlimonyAwardYr);
        EXPECT_EQ(a.SuggestedAwardYr, b.SuggestedAwardYr);
        EXPECT_EQ(a.AlimonyTransferMo, b.AlimonyTransferMo);
        EXPECT_EQ(a.EstChildSupportMo, b.EstChildSupportMo);
        EXPECT_EQ(a.ClaimNetAfterAlimonyYr, b.ClaimNetAfterAlimonyYr);
        EXPECT_EQ(a.PayerNetAfterAlimonyYr, b.PayerNetAfterAlimonyYr);
        EXPECT_EQ(a.DurationText1, b.DurationText1);
        EXPECT_EQ(a.DurationText2, b.DurationText2);
        EXPECT_EQ(a.AlimonyTaxNote, b.AlimonyTaxNote);
        EXPECT_EQ(a.CaseStrengthText, b.CaseStrengthText);
        EXPECT_TRUE(a == b) << "another alimony figure differs";
    }

    static void ExpectSameTaxes(const PartyTaxResult& a, const PartyTaxResult& b)
    {
        EXPECT_EQ(a.FedAGI, b.FedAGI);
        EXPECT_EQ(a.FedTaxYr, b.FedTaxYr);
        EXPECT_EQ(a.StateTaxYr, b.StateTaxYr);
        EXPECT_EQ(a.EICYr, b.EICYr);
        EXPECT_EQ(a.FedCreditsYr, b.FedCreditsYr);
        EXPECT_TRUE(a == b) << "another tax figure differs";
    }

    // No figure the windows or the report could show is infinite or not a number.
    static bool AllFinite(const CaseModel& c)
    {
        const AlimonyResult& a = c.AlimonyResults;
        const float figures[] = {
            a.AlimonyTransferMo, a.EstChildSupportMo, a.AlimonyCaseScore, a.AlimonyAwardYr, a.SuggestedAwardYr,
            a.ClaimNetAfterAlimonyYr, a.PayerNetAfterAlimonyYr, a.ClaimPriorMaintPaidMo, a.PayerPriorMaintPaidMo,
            c.ClaimTax.FedAGI, c.ClaimTax.FedTaxYr, c.ClaimTax.StateTaxYr, c.ClaimTax.FedCreditsYr,
            c.PayerTax.FedAGI, c.PayerTax.FedTaxYr, c.PayerTax.StateTaxYr, c.PayerTax.FedCreditsYr,
        };
        for (float f : figures) {
            if (!std::isfinite(f))
                return false;
        }
        return !a.PresentValueAmt || std::isfinite(*a.PresentValueAmt);
    }
};
