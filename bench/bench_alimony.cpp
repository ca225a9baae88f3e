// The case window's alimony command, from the press of the button to the results window drawn:
// the income refresh, the child support without alimony, the scoring, the alimony computation
// with its tax passes and its child support run, the results window built, filled, shown and
// painted. The case's checks are left out (they are the case window's). Target: one frame, 16 ms.
#include "alimony/AlimonyRun.h"
#include "alimony/Form3.h"
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// A custodial Claimant earning 30,000 against 120,000, two minors, 15 years, taxed to the payer,
// as the checks and the income windows leave it.
void EnterCase()
{
    CaseModel& m = TheModel();
    m.CustodyType = "Cust";
    m.MinorChildren = m.ChildrenOfMarriage = 2;
    m.MarriageYears = 15.0f;
    m.ClaimAgeYears = 45.0f;
    m.EdSkillPoints = 5.0f;
    m.CaregiverCode = 1;
    m.ClaimFilingStatus = "Head";
    m.PayerFilingStatus = "Single";
    m.ClaimStateExemptions = 3;
    m.ClaimChildrenUnder17 = 2;
    m.PayerStateExemptions = 1;
    m.ClaimCountyCode = m.PayerCountyCode = "5R";
    m.AlimonyResults.AwardOverrideFlag = "N";

    Form1& f = platform::FormInstance<Form1>();
    f.ClaimantName.SetText(QStringLiteral("Doe v. Doe"));
    f.OptionTaxedToPayer.SetValue(true);
    Form12& claim = platform::FormInstance<Form12>();
    Form13& payer = platform::FormInstance<Form13>();
    claim.Yearly_Click();
    payer.Yearly_Click();
    claim.ClaimEarned.SetText(QStringLiteral("$30,000"));
    payer.PayerEarned.SetText(QStringLiteral("$120,000"));
    claim.AssignPopUpVars();
    payer.AssignPopUpVars();
    claim.Unload();  // closing an income window only hides it, its figures refreshed
    payer.Unload();
}

void BM_AlimonyButtonToResultsDrawn(benchmark::State& state)
{
    EnterCase();
    for (auto _ : state) {
        state.PauseTiming();
        platform::FormInstance<Form1>().Show();
        QApplication::processEvents();
        state.ResumeTiming();

        BeginAlimonyRun();
        RefreshBothIncomes();
        FinishAlimonyRun();
        QWidget* window = platform::FormInstance<Form3>().Window();
        window->repaint();
        QApplication::processEvents();

        state.PauseTiming();
        platform::FormInstance<Form3>().Discard();
        platform::FlushUnloadedForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlimonyButtonToResultsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("MDCALC_SETTINGS_DIR", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::RegisterBundledFonts();
    platform::SetFakeScreen(platform::ScreenInfo{1366, 768, 15, 15});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::DiscardAllForms();
    return 0;
}
