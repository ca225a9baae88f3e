#pragma once
// A small case for child support engine tests: a case model of its own, set up by the helpers
// below, and the inputs the windows would hand the engine (as the windows open unless a test
// changes them). Run() runs the engine and keeps its outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ChildSupportEngine.h"
#include "model/CaseModel.h"

// On another fixture for tests that also drive windows (ChildSupportCaseOn<WindowTest>).
template <class Base = ::testing::Test>
class ChildSupportCaseOn : public Base {
protected:
    CaseModel m;
    ChildSupportInputs in;
    ChildSupportOutcome out;

    void SetUp() override
    {
        Base::SetUp();
        ResetAll();
    }

    void TearDown() override
    {
        ResetAll();
        Base::TearDown();
    }

    void Run() { out = CalculateCS(m, in); }

    // Back to the start of the program, the inputs included.
    void ResetAll()
    {
        m.Reset();
        in = ChildSupportInputs{};
        out = ChildSupportOutcome{};
    }

    // Gross incomes only: no taxable base is set, so every tax is 0 and the adjusted incomes
    // are the gross incomes / 12.
    void SetCase(const std::string& custody, int minors, float claimGrossYr, float payerGrossYr)
    {
        m.CustodyType = custody;
        m.MinorChildren = minors;
        m.ChildrenOfMarriage = minors;
        m.ClaimFilingStatus = "Head";
        m.PayerFilingStatus = "Single";
        m.ClaimIncome.GrossIncYr = claimGrossYr;
        m.PayerIncome.GrossIncYr = payerGrossYr;
        m.AlimonyRunFlag = 0;
        m.CompareSoleFlag = 0;
    }

    // The same average overnights for every family size.
    void SetNights(float claimNights)
    {
        for (int k = 1; k <= 6; ++k) {
            m.ClaimTierNights[k] = claimNights;
            m.PayerTierNights[k] = 365.0f - claimNights;
        }
    }

    // Split custody: withClaimant[i] tells where child i lives, the youngest first.
    void SetSplit(const std::vector<bool>& withClaimant)
    {
        int claim = 0;
        int payer = 0;
        for (size_t i = 0; i < withClaimant.size() && i < 6; ++i) {
            (withClaimant[i] ? claim : payer) += 1;
            m.ClaimTierChildren[i] = claim;
            m.PayerTierChildren[i] = payer;
        }
        m.ClaimSplitChildren = claim;
        m.PayerSplitChildren = payer;
    }

    // Wages taxed in every base.
    static void SetWages(PartyIncome& p, float wagesYr)
    {
        p.EarnedAmt = p.TotalAmt = p.FicaWages = wagesYr;
        p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr;
    }

public:
    // The extrapolation marks as a click on one of the case window's three items leaves them.
    void ChooseDont() { in.DontExtrapolate = true; in.Extension = {}; }
    void ChooseCurve() { in.DontExtrapolate = false; in.Extension = {.Linear = false, .Curve = true}; }
    void ChooseLinear() { in.DontExtrapolate = false; in.Extension = {.Linear = true, .Curve = false}; }
};

using ChildSupportCase = ChildSupportCaseOn<>;
