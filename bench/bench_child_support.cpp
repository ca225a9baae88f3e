// One full child support run of the engine alone (no window): both parties' taxes, six family
// sizes and the sole-custody comparison of a shared case (which runs the engine twice more).
#include <benchmark/benchmark.h>

#include "engine/ChildSupportEngine.h"
#include "model/CaseModel.h"

namespace {

void SetWages(PartyIncome& p, float wagesYr, float interestYr)
{
    p.EarnedAmt = p.FicaWages = wagesYr;
    p.STAmt = p.STPassThru = p.NIIBase = interestYr;
    p.TotalAmt = p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr + interestYr;
}

void SetSharedCase(CaseModel& m)
{
    SetWages(m.ClaimIncome, 48000.0f, 500.0f);
    SetWages(m.PayerIncome, 96000.0f, 1500.0f);
    m.ClaimIncome.EICChildren = 3;
    m.CustodyType = "Shared";
    m.MinorChildren = m.ChildrenOfMarriage = 6;
    m.ClaimFilingStatus = "Head";
    m.PayerFilingStatus = "Single";
    m.ClaimStateExemptions = 4;
    m.PayerStateExemptions = 1;
    m.ClaimChildrenUnder17 = 3;
    m.PayerChildrenUnder17 = 1;
    m.ClaimChildrenUnder6 = 1;
    m.ClaimCareChildren = 2;
    m.ClaimDayCareMo = 600.0f;
    m.PayerHealthInsMo = 250.0f;
    m.ClaimCountyCode = "5R";
    m.PayerCountyCode = "7R";
    for (int k = 1; k <= 6; ++k) {
        m.ClaimTierNights[k] = 265.0f;
        m.PayerTierNights[k] = 100.0f;  // multiplier 1.06: the comparison runs
    }
}

void BM_ChildSupportRun(benchmark::State& state)
{
    CaseModel m;
    SetSharedCase(m);
    ChildSupportInputs in;
    in.ClaimEICCheck = 1;
    bool compared = true;
    for (auto _ : state) {
        m.CompareSoleFlag = 1;
        const ChildSupportOutcome out = CalculateCS(m, in);
        compared = compared && out.ComparedWithSole;
        float transfer = m.CSResult.CSTransferMo;  // a copy: the asm barrier may clobber a float it is given
        benchmark::DoNotOptimize(transfer);
    }
    if (!compared)
        state.SkipWithError("the sole-custody comparison did not run");
}
BENCHMARK(BM_ChildSupportRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
