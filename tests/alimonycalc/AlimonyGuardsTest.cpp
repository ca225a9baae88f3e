// Cases outside what the guideline was made for: incomes of 0 or below, taxes that take more
// than the income, a combined net income below 0. Every figure the windows and the report show
// stays a finite number, and the award is never negative.
#include <gtest/gtest.h>

#include <functional>

#include "alimony_case_fixture.h"

namespace {

TEST_F(AlimonyCase, DegenerateCasesGiveFiniteFigures)
{
    struct DegenerateCase {
        const char* name;
        std::function<void(AlimonyCase&)> setUp;
    };
    const DegenerateCase cases[] = {
        {"no income at all",
         [](AlimonyCase& t) {
             t.SetCase("NoMinors", 0, 0.0f, 0.0f);
             t.Scored(1.0f, 0.0f);
         }},
        {"the Other party's gross below 0",
         [](AlimonyCase& t) {
             t.SetCase("Cust", 1, 20000.0f, -10000.0f);
             t.m.ClaimHealthInsMo = 80.0f;
             t.Scored(70.0f, 300.0f);
         }},
        {"another state's tax above the income",
         [](AlimonyCase& t) {
             t.SetCase("Cust", 1, 10000.0f, 90000.0f);
             PartyIncome& c = t.m.ClaimIncome;
             c.SSAmt = c.TotalAmt = 10000.0f;
             t.m.ClaimStateTaxEntered = 50000.0f;
             t.in.Engine.ClaimInMaryland = false;
             t.m.ClaimDayCareMo = 400.0f;
             t.Scored(60.0f, 500.0f);
         }},
        {"split custody without children counted",
         [](AlimonyCase& t) {
             t.SetCase("Split", 2, 30000.0f, 90000.0f);
             t.Scored(60.0f, 0.0f);
         }},
        {"support to earlier families above the income",
         [](AlimonyCase& t) {
             t.SetCase("NoMinors", 0, 10000.0f, 40000.0f);
             t.m.ClaimIncome.PriorChildSupportAmt = 60000.0f;
             t.Scored(60.0f, 0.0f);
         }},
    };
    for (const DegenerateCase& c : cases) {
        for (bool taxedToPayer : {false, true}) {
            for (int16_t fromCaseWindow : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + (taxedToPayer ? ", taxed to the payer" : ", taxed to the payee") +
                             (fromCaseWindow ? ", handed to the engine" : ""));
                SetUp();
                m.AlimonyRunFlag = fromCaseWindow;
                if (taxedToPayer)
                    TaxedToPayer();
                c.setUp(*this);
                Run();
                EXPECT_TRUE(AllFinite(m));
                EXPECT_GE(m.AlimonyResults.AlimonyAwardYr, 0.0f);
                EXPECT_GE(m.AlimonyResults.SuggestedAwardYr, 0.0f);
            }
        }
    }
}

TEST_F(AlimonyCase, NoAwardFromAnOtherPartyWithAGrossBelowZero)
{
    SetCase("NoMinors", 0, -30000.0f, -10000.0f);
    Scored(70.0f, 0.0f);
    Run();
    EXPECT_EQ(m.AlimonyResults.AlimonyAwardYr, 0.0f);
}

TEST_F(AlimonyCase, RatesAtOrAboveTheWholeIncomeGrossUpAsTheHighestRate)
{
    // The Claimant's income is Social Security, and the state tax she entered takes 99.99% of
    // it, or twice it: either way her exempt income is grossed up a hundredfold, not by a
    // negative factor, and the awards agree.
    auto awardWithStateTax = [this](float entered) {
        SetUp();
        SetCase("NoMinors", 0, 10000.0f, 90000.0f);
        PartyIncome& c = m.ClaimIncome;
        c.SSAmt = c.TotalAmt = 10000.0f;
        m.ClaimStateTaxEntered = entered;
        in.Engine.ClaimInMaryland = false;
        Scored(60.0f, 0.0f);
        Run();
        return m.AlimonyResults.SuggestedAwardYr;
    };
    EXPECT_EQ(awardWithStateTax(20000.0f), awardWithStateTax(9999.0f));
}

TEST_F(AlimonyCase, TaxedToThePayerWithoutACombinedNetIncomeThereIsNoAward)
{
    // The Claimant earns 10,000 and pays 60,000 a year of support to an earlier family; the
    // Other party earns 40,000. Taxed to the payee the award is half the Other party's gross
    // (20,000; 1,667 a month). Taxed to the payer the nets with that award add up to less than
    // 0: there is no share to keep, so no award, and the duration says so.
    SetCase("NoMinors", 0, 10000.0f, 40000.0f);
    m.ClaimIncome.PriorChildSupportAmt = 60000.0f;
    Scored(60.0f, 0.0f);
    Run();
    EXPECT_EQ(m.AlimonyResults.SuggestedAwardYr, 20004.0f);
    EXPECT_EQ(m.AlimonyResults.DurationText1, " Alimony Should Run For A Period Between 4.0 And 5 Years.");

    TaxedToPayer();
    Run();
    const AlimonyResult& a = m.AlimonyResults;
    EXPECT_EQ(a.AlimonyAwardYr, 0.0f);
    EXPECT_EQ(a.SuggestedAwardYr, 0.0f);
    EXPECT_EQ(a.DurationText1, " While This Case Has Alimony Aspects, No Award Is Suggested.");
    EXPECT_EQ(a.DurationText2, " A Greater Income Differential Would Justify An Award.");
    EXPECT_TRUE(AllFinite(m));
}

}  // namespace
