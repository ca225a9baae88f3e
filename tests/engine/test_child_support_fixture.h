#pragma once
// A small case for child support engine tests: sets the case variables and both PartyIncome
// records, runs against a headless seam, and puts everything back to the start-of-program
// state afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/TheModel.h"
#include "engine/ChildSupportEngine.h"
#include "engine/EngineSeam.h"

class ChildSupportCase : public ::testing::Test {
protected:
    HeadlessEngineSeam seam;

    void SetUp() override
    {
        ResetAll();
        scoped_ = std::make_unique<ScopedEngineSeam>(seam);
    }

    void TearDown() override
    {
        scoped_.reset();
        ResetAll();
    }

    static void ResetAll()
    {
        TheModel().Reset();
        TheModel().Reset();
        TheModel().ClaimIncome = PartyIncome{};
        TheModel().PayerIncome = PartyIncome{};
    }

    // Gross incomes only: no taxable base is set, so every tax is 0 and the adjusted incomes
    // are the gross incomes / 12.
    void SetCase(const std::string& custody, int minors, float claimGrossYr, float payerGrossYr)
    {
        TheModel().CustodyType = custody;
        TheModel().MinorChildren = minors;
        TheModel().ChildrenOfMarriage = minors;
        TheModel().ClaimFilingStatus = "Head";
        TheModel().PayerFilingStatus = "Single";
        TheModel().ClaimIncome.GrossIncYr = claimGrossYr;
        TheModel().PayerIncome.GrossIncYr = payerGrossYr;
        TheModel().AlimonyRunFlag = 0;
        TheModel().CompareSoleFlag = 0;
    }

    // The same average overnights for every family size.
    static void SetNights(float claimNights)
    {
        for (int k = 1; k <= 6; ++k) {
            TheModel().ClaimTierNights[k] = claimNights;
            TheModel().PayerTierNights[k] = 365.0f - claimNights;
        }
    }

    // Split custody: withClaimant[i] tells where child i lives, the youngest first.
    static void SetSplit(const std::vector<bool>& withClaimant)
    {
        int claim = 0;
        int payer = 0;
        for (size_t i = 0; i < withClaimant.size() && i < 6; ++i) {
            (withClaimant[i] ? claim : payer) += 1;
            TheModel().ClaimTierChildren[i] = claim;
            TheModel().PayerTierChildren[i] = payer;
        }
        TheModel().ClaimSplitChildren = claim;
        TheModel().PayerSplitChildren = payer;
    }

    // Wages taxed in every base.
    static void SetWages(PartyIncome& p, float wagesYr)
    {
        p.EarnedAmt = p.TotalAmt = p.FicaWages = wagesYr;
        p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr;
    }

private:
    std::unique_ptr<ScopedEngineSeam> scoped_;
};
