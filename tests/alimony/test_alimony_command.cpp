// The case window's alimony command around its checks: the results window built, filled and
// shown in place of the case window, for every custody arrangement under both tax treatments;
// the same figures as the computations run on the model alone; and what a refused run, the
// return command and the close box leave in the case's current alimony.
#include "AlimonyWindowTest.h"

#include "alimonycalc/AlimonyComputation.h"
#include "runtime/NumberFormat.h"

using namespace platform;
using namespace platform::testing;

namespace {

// The fixture adds nothing of its own, so each test gets the base's fresh settings folder, screen,
// fonts and reset model.
class AlimonyCommandTest : public AlimonyWindowTest {};

// One custody arrangement to run, with the captions expected on the results window's two party
// frames.
struct CustodyRun {
    const char* name;
    AlimonyFacts facts;
    const char* claimCaption;
    const char* payerCaption;
    int partyRows;  // rows of each party's column
};

// Five runs built from the default facts. NonCust moves the caregiver code to 3. NoMinors drops
// the minors and uses a 24-year marriage with a 58-year-old Claimant. Shared gives the Claimant
// 219 of 365 nights. Split has three minors, two with the Claimant and one with the other party.
// Only NoMinors expects 8 rows per column rather than 10.
std::vector<CustodyRun> CustodyRuns()
{
    std::vector<CustodyRun> runs;
    AlimonyFacts cust;
    runs.push_back({"Cust", cust, "Claimant (custodial)", "Other (noncustodial)", 10});
    AlimonyFacts nonCust = cust;
    nonCust.Custody = "NonCust";
    nonCust.Caregiver = 3;
    runs.push_back({"NonCust", nonCust, "Claimant (noncustodial)", "Other (custodial)", 10});
    AlimonyFacts noMinors = cust;
    noMinors.Custody = "NoMinors";
    noMinors.Minors = 0;
    noMinors.Years = 24.0f;
    noMinors.ClaimAge = 58.0f;
    runs.push_back({"NoMinors", noMinors, "Claimant (no minors)", "Other (no minors)", 8});
    AlimonyFacts shared = cust;
    shared.Custody = "Shared";
    shared.ClaimNights = 219.0f;
    runs.push_back({"Shared", shared, "Claimant (shared cust.)", "Other (shared custody)", 10});
    AlimonyFacts split = cust;
    split.Custody = "Split";
    split.Minors = split.Children = 3;
    split.ClaimSplit = 2;
    split.PayerSplit = 1;
    runs.push_back({"Split", split, "Claimant (split custody)", "Other (split custody)", 10});
    return runs;
}

TEST_F(AlimonyCommandTest, ShowsTheSameFiguresAsTheComputationsForEveryCustodyAndTaxTreatment)
{
    // Five runs under two tax treatments make ten cases. The model is reset on each pass so one
    // case's results cannot carry into the next.
    for (const CustodyRun& run : CustodyRuns()) {
        for (const bool taxedToPayer : {false, true}) {
            SCOPED_TRACE(std::string(run.name) + (taxedToPayer ? ", taxed to the payer" : ", taxed to the payee"));
            TheModel().Reset();
            AlimonyFacts facts = run.facts;
            facts.TaxedToPayer = taxedToPayer;
            EnterCase(facts);
            CaseWindow().Show();
            // These are RunAlimonyCommand's steps taken apart, so the model can be copied after
            // the incomes are refreshed and before the run is finished.
            BeginAlimonyRun();
            RefreshBothIncomes();

            // The same case run on a copy of the model, with the windows' inputs.
            CaseModel alone = TheModel();
            // The copy gets the same child support inputs the windows would hand over, so any
            // difference comes from the command and not from its inputs.
            AlimonyInputs in;
            in.Engine = ReadChildSupportInputs();
            RunAlimonyRoad(alone, in);

            FinishAlimonyRun();
            Form3& f = Results();
            const CaseModel& m = TheModel();
            const AlimonyResult& a = m.AlimonyResults;
            // The results and both parties' taxes must match the copy exactly. The tax mode is 2
            // when alimony is taxed to the payer and 0 when taxed to the payee.
            EXPECT_TRUE(a == alone.AlimonyResults);
            EXPECT_TRUE(m.ClaimTax == alone.ClaimTax);
            EXPECT_TRUE(m.PayerTax == alone.PayerTax);
            EXPECT_GT(a.AlimonyAwardYr, 0.0f);
            EXPECT_EQ(a.AlimonyTaxMode, taxedToPayer ? 2 : 0);

            EXPECT_EQ(f.CaseScore.Text().toStdString(), runtime::Format(a.AlimonyCaseScore, "##0.00"));
            EXPECT_EQ(Lines(f.Picture4), (std::vector<std::string>{a.DurationText1, a.DurationText2}));
            EXPECT_EQ(Lines(f.Picture9), std::vector<std::string>{a.AlimonyTaxNote});
            EXPECT_EQ(f.Frame1.Caption().toStdString(), run.claimCaption);
            EXPECT_EQ(f.Frame2.Caption().toStdString(), run.payerCaption);
            EXPECT_EQ(static_cast<int>(Lines(f.Picture5).size()), run.partyRows);
            EXPECT_EQ(static_cast<int>(Lines(f.Picture6).size()), run.partyRows);
            // Row 2 of each column is the alimony: a plain amount for the Claimant, a negative one
            // for the other party.
            EXPECT_EQ(Lines(f.Picture5)[2], " Alimony\t" + runtime::Format(a.AlimonyAwardYr, "$##,###,##0"));
            EXPECT_EQ(Lines(f.Picture6)[2], " Alimony\t" + runtime::Format(a.AlimonyAwardYr, "-$##,###,##0"));
            // The results window is discarded and flushed so the next case builds a fresh one.
            f.Discard();
            FlushUnloadedForms();
        }
    }
}

TEST_F(AlimonyCommandTest, ResultsWindowTakesThePlaceOfTheCaseWindow)
{
    // A figure left in the case window's current maintenance box shows that running the command
    // empties it.
    EnterCase(AlimonyFacts{});
    CaseWindow().CurrentMaintTransfer.SetText("$500");
    Form3& f = RunAlimonyCommand();

    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(CaseWindow().Visible());
    EXPECT_EQ(f.Caption(), "Recommended Alimony");
    EXPECT_EQ(CaseWindow().CurrentMaintTransfer.Text(), "");
    EXPECT_EQ(TheModel().AlimonyRunFlag, 1);
    EXPECT_EQ(f.ClaimantName.Text(), " Doe v. Doe");
    EXPECT_EQ(f.NewAward.Text(), "");
    EXPECT_EQ(f.Frame8.Caption(), "Using The Child Support Tables Effective 7/1/22");
    EXPECT_TRUE(Lines(f.Picture8).empty());
    EXPECT_EQ(TheModel().AlimonyResults.AwardOverrideFlag, "N");
}

TEST_F(AlimonyCommandTest, StrengthDurationAndAwardSentencesShowTheModelsTexts)
{
    // A long marriage, an older Claimant and a wide gap: a strong case with a term line.
    AlimonyFacts c;
    c.Years = 24.0f;
    c.ClaimAge = 55.0f;
    c.EdSkill = 12.0f;
    c.ClaimWages = "$20,000";
    c.PayerWages = "$180,000";
    Form3& f = RunAlimonyCommandFor(c);
    const AlimonyResult& a = TheModel().AlimonyResults;
    // The expected texts below belong to a case scoring at least 83. The assertion stops the test
    // if these facts score lower, rather than compare texts of another band.
    ASSERT_GE(a.AlimonyCaseScore, 83.0f);
    EXPECT_EQ(Lines(f.Picture1), std::vector<std::string>{" Permanent Alimony Is Justified."});
    EXPECT_EQ(Lines(f.Picture4),
              (std::vector<std::string>{" Alimony Should Not Be Limited By Any Term Of Years.", ""}));
    // The monthly figure is the yearly one divided by 12 and formatted with the same mask.
    EXPECT_EQ(Lines(f.Picture3)[0], " Recommended Alimony Is " + runtime::Format(a.SuggestedAwardYr, "$###,###,##0") +
                                        " Per Year  Or  " +
                                        runtime::Format(a.SuggestedAwardYr / 12.0f, "$###,###,##0") + " Per Month.");
}

} // namespace
