// The child support road as the user waits for it, offscreen on a 1920 x 1080 screen:
//
//   BM_ChildSupportButtonToResultsDrawn: from the child support command to the results window
//   drawn - the results window built, scaled and shown, both income records refreshed, the
//   engine run (a shared case of six minors, compared with sole custody: three engine runs) and
//   every panel drawn, and the window system's pending paints done.
//   BM_RedrawResults: one drawing of every panel into the results window already open, with its
//   paint, as every later run pays it (an extrapolation choice, the bonus calculator, the alimony
//   road).
//   BM_ReportToPdf: from the report command to the PDF file written - the preview window opened,
//   the report drawn, the document written as a PDF file.
//
// Target for each: one frame (16 ms), and under 50 ms.
//
//   build/default/bench/bench_results
#include "caseentry/Form1.h"
#include "engineui/ChildSupportRun.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "results/Form5.h"
#include "results/ShowCSResults.h"
#include "shell/FormVS.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using platform::FormInstance;

// The case window's part of a shared case of six minors, as its checks leave the model.
void SetSharedCase()
{
    CaseModel& m = TheModel();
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
        m.PayerTierNights[k] = 100.0f;
    }
    m.ClaimOvernightsYr = 265.0f;
    m.PayerOvernightsYr = 100.0f;
    FormInstance<Form12>().Yearly_Click();
    FormInstance<Form13>().Yearly_Click();
    FormInstance<Form12>().ClaimEarned.SetText(QStringLiteral("48000"));
    FormInstance<Form12>().ClaimST.SetText(QStringLiteral("500"));
    FormInstance<Form13>().PayerEarned.SetText(QStringLiteral("96000"));
    FormInstance<Form13>().PayerST.SetText(QStringLiteral("1500"));
    FormInstance<Form1>().ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
}

// The child support command from the opening of the results window to the drawing.
void PressChildSupportButton()
{
    OpenForm5ForRun();
    Form12& f12 = FormInstance<Form12>();
    Form13& f13 = FormInstance<Form13>();
    f12.AssignPopUpVars();
    f13.AssignPopUpVars();
    f12.AddIncomeVars();
    f12.AssignDeductVars();
    f13.AddIncomeVars();
    f13.AssignDeductVars();
    TheModel().CompareSoleFlag = 1;
    CalculateCS();
    QCoreApplication::processEvents();
}

// A window still loaded would be scaled again by the next opening: each benchmark run starts
// from an unloaded one, as the program's results window always does.
void UnloadResults()
{
    if (Form5* open = platform::LoadedInstance<Form5>())
        open->Unload();
    platform::FlushUnloadedForms();
}

void BM_ChildSupportButtonToResultsDrawn(benchmark::State& state)
{
    SetSharedCase();
    for (auto _ : state) {
        state.PauseTiming();
        UnloadResults();
        FormInstance<Form1>().Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        PressChildSupportButton();
        benchmark::DoNotOptimize(FormInstance<Form5>().Panel(FormInstance<Form5>().Picture3).Lines().size());
    }
    if (FormInstance<Form5>().Panel(FormInstance<Form5>().Picture8).Lines().size() != 6)
        state.SkipWithError("the tiers were not drawn");
}
BENCHMARK(BM_ChildSupportButtonToResultsDrawn)->Unit(benchmark::kMillisecond);

void BM_RedrawResults(benchmark::State& state)
{
    UnloadResults();
    SetSharedCase();
    FormInstance<Form1>().Show();
    PressChildSupportButton();
    for (auto _ : state) {
        ShowCSResults();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(FormInstance<Form5>().Panel(FormInstance<Form5>().Picture8).Lines().size());
    }
}
BENCHMARK(BM_RedrawResults)->Unit(benchmark::kMillisecond);

void BM_ReportToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    UnloadResults();
    SetSharedCase();
    FormInstance<Form1>().Show();
    PressChildSupportButton();
    for (auto _ : state) {
        state.PauseTiming();
        if (FormVS* open = platform::LoadedInstance<FormVS>())
            open->Unload();
        platform::FlushUnloadedForms();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        FormInstance<Form5>().PreviewCS_Click();
        FormVS& vs = FormInstance<FormVS>();
        if (!vs.VSPDF.Convert(vs.VS, file))
            state.SkipWithError("PDF not written");
    }
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("MDCALC_SETTINGS_DIR", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::RegisterBundledFonts();
    platform::FakeScreenScope screen(platform::ScreenInfo{1920, 1080, 15, 15});
    // A "Case Type Notice" would wait for a user: answer every message box at once.
    platform::testing::SetTestMode(true);
    platform::testing::SetFailureHook([](const QString&) {});
    platform::testing::AnswerEveryModal(QStringLiteral("Box"), platform::testing::ClickButtonAnswer(QStringLiteral("Command1")));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::DiscardAllForms();
    return 0;
}
