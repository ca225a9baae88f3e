#pragma once
// A small case for child support engine tests: sets the case variables and both PartyIncome
// records, runs against a headless seam, and puts everything back to the start-of-program
// state afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "caseentry/CaseVars.h"
#include "engine/ChildSupportEngine.h"
#include "engine/EngineRecords.h"
#include "engine/EngineSeam.h"
#include "income/PartyIncome.h"

// On another fixture for tests that also drive windows (ChildSupportCaseOn<WindowTest>).
template <class Base = ::testing::Test>
class ChildSupportCaseOn : public Base {
protected:
    HeadlessEngineSeam seam;

    void SetUp() override
    {
        Base::SetUp();
        ResetAll();
        scoped_ = std::make_unique<ScopedEngineSeam>(seam);
    }

    void TearDown() override
    {
        scoped_.reset();
        ResetAll();
        Base::TearDown();
    }

    static void ResetAll()
    {
        ResetCaseVars();
        ResetEngineRecords();
        ClaimIncome = PartyIncome{};
        PayerIncome = PartyIncome{};
    }

    // Gross incomes only: no taxable base is set, so every tax is 0 and the adjusted incomes
    // are the gross incomes / 12.
    void SetCase(const std::string& custody, int minors, float claimGrossYr, float payerGrossYr)
    {
        CustodyType = custody;
        MinorChildren = minors;
        ChildrenOfMarriage = minors;
        ClaimFilingStatus = "Head";
        PayerFilingStatus = "Single";
        ClaimGrossIncYr = claimGrossYr;
        PayerGrossIncYr = payerGrossYr;
        AlimonyRunFlag = 0;
        CompareSoleFlag = 0;
    }

    // The same average overnights for every family size.
    static void SetNights(float claimNights)
    {
        for (int k = 1; k <= 6; ++k) {
            ClaimTierNights[k] = claimNights;
            PayerTierNights[k] = 365.0f - claimNights;
        }
    }

    // Split custody: withClaimant[i] tells where child i lives, the youngest first.
    static void SetSplit(const std::vector<bool>& withClaimant)
    {
        int claim = 0;
        int payer = 0;
        for (size_t i = 0; i < withClaimant.size() && i < 6; ++i) {
            (withClaimant[i] ? claim : payer) += 1;
            ClaimTierChildren[i] = claim;
            PayerTierChildren[i] = payer;
        }
        ClaimSplitChildren = claim;
        PayerSplitChildren = payer;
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

using ChildSupportCase = ChildSupportCaseOn<>;
