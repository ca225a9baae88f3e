// One full child support run without drawing: both parties' taxes, six family sizes and the
// sole-custody comparison of a shared case (which runs the engine twice more).
#include <benchmark/benchmark.h>

#include "caseentry/CaseVars.h"
#include "engine/ChildSupportEngine.h"
#include "engine/EngineRecords.h"
#include "engine/EngineSeam.h"
#include "income/PartyIncome.h"

namespace {

void SetWages(PartyIncome& p, float wagesYr, float interestYr)
{
    p.EarnedAmt = p.FicaWages = wagesYr;
    p.STAmt = p.STPassThru = p.NIIBase = interestYr;
    p.TotalAmt = p.FedIncomeBase = p.StateIncomeBase = p.GrossIncYr = wagesYr + interestYr;
}

void SetSharedCase()
{
    ResetCaseVars();
    ResetEngineRecords();
    ClaimIncome = PartyIncome{};
    PayerIncome = PartyIncome{};
    SetWages(ClaimIncome, 48000.0f, 500.0f);
    SetWages(PayerIncome, 96000.0f, 1500.0f);
    ClaimIncome.EICChildren = 3;
    CustodyType = "Shared";
    MinorChildren = ChildrenOfMarriage = 6;
    ClaimFilingStatus = "Head";
    PayerFilingStatus = "Single";
    ClaimStateExemptions = 4;
    PayerStateExemptions = 1;
    ClaimChildrenUnder17 = 3;
    PayerChildrenUnder17 = 1;
    ClaimChildrenUnder6 = 1;
    ClaimCareChildren = 2;
    ClaimDayCareMo = 600.0f;
    PayerHealthInsMo = 250.0f;
    ClaimCountyCode = "5R";
    PayerCountyCode = "7R";
    for (int k = 1; k <= 6; ++k) {
        ClaimTierNights[k] = 265.0f;
        PayerTierNights[k] = 100.0f;  // multiplier 1.06: the comparison runs
    }
}

void BM_ChildSupportRun(benchmark::State& state)
{
    HeadlessEngineSeam seam;
    seam.ClaimEICCheck = 1;
    ScopedEngineSeam scoped(seam);
    SetSharedCase();
    for (auto _ : state) {
        CompareSoleFlag = 1;
        CalculateCS();
        float transfer = CSTransferMo;  // a copy: the asm barrier may clobber a float it is given
        benchmark::DoNotOptimize(transfer);
    }
    if (seam.ShowCSResultsCount != 3 * static_cast<int>(state.iterations()))
        state.SkipWithError("the sole-custody comparison did not run");
}
BENCHMARK(BM_ChildSupportRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
