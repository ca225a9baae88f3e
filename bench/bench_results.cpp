// The child support road as the user waits for it, offscreen on a 1920 x 1080 screen:
//
//   BM_ChildSupportButtonToResultsDrawn: from the case window's child support button to the
//   results window drawn - the case checked and parsed, the results window built, scaled and
//   shown, both income records and the parenting time refreshed, the engine run (a shared case of
//   six minors, compared with sole custody: three engine runs) and every panel drawn, and the
//   window system's pending paints done.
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
#include "income/Form12.h"
#include "income/Form13.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "results/Form5.h"
#include "results/ShowCSResults.h"
#include "shell/FormVS.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

using platform::FormInstance;

// A shared case of six minors entered as a user leaves it in the windows: the case window's
// boxes and options, both parties' wages and interest in their income windows, 265 nights a
// year with the Claimant for every child in the parenting-time window.
void EnterSharedCase()
{
    Form1& f = FormInstance<Form1>();
    f.ClaimantName.SetText(QStringLiteral("Smith v. Smith"));
    f.NumChild.SetText(QStringLiteral("6"));
    f.MinChild.SetText(QStringLiteral("6"));
    f.SharedOption.SetValue(true);
    f.ClaimHeadHouse.SetValue(true);
    f.PayerSingle.SetValue(true);
    const std::pair<platform::TextBox*, const char*> boxes[] = {
        {&f.ClaimDependents, "4"}, {&f.PayerDependents, "1"},  {&f.ClaimDepend17, "3"},    {&f.ClaimDepend6, "1"},
        {&f.PayerDepend17, "1"},   {&f.PayerDepend6, "0"},     {&f.ClaimDayCare, "600"},   {&f.ClaimNumCare, "2"},
        {&f.OtherDayCare, "0"},    {&f.OtherNumCare, "0"},     {&f.OtherHealthCare, "250"}, {&f.ClaimHealthCare, "0"},
        {&f.ClaimExtraord, "0"},   {&f.OtherExtraord, "0"},    {&f.ClaimMed, "0"},         {&f.OtherMed, "0"},
        {&f.ClaimSpecial, "0"},    {&f.OtherSpecial, "0"},
    };
    for (const auto& [box, text] : boxes)
        box->SetText(QString::fromLatin1(text));

    Form12& f12 = FormInstance<Form12>();
    Form13& f13 = FormInstance<Form13>();
    f12.Yearly_Click();
    f13.Yearly_Click();
    f12.ClaimEarned.SetText(QStringLiteral("48000"));
    f12.ClaimST.SetText(QStringLiteral("500"));
    f13.PayerEarned.SetText(QStringLiteral("96000"));
    f13.PayerST.SetText(QStringLiteral("1500"));
    f12.AssignPopUpVars();  // as the income windows' keys keep them
    f13.AssignPopUpVars();

    TheModel().MinorChildren = 6;
    Form16& f16 = FormInstance<Form16>();
    for (int i = 0; i < 6; ++i) {
        f16.ClaimDays[i].SetText(QStringLiteral("265"));
        f16.ClaimDays_KeyUp(i);
    }
    f16.AssignTierVars();
    f16.CalculateAvTime();
    f16.CalculateTierTotal();
}

// The case window's child support button, and the window system's paints after it.
void PressChildSupportButton()
{
    FormInstance<Form1>().ChildSupportButton_Click();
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
    EnterSharedCase();
    for (auto _ : state) {
        state.PauseTiming();
        UnloadResults();
        FormInstance<Form1>().Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        PressChildSupportButton();
        benchmark::DoNotOptimize(FormInstance<Form5>().Panel(FormInstance<Form5>().Picture3).Lines().size());
    }
    if (!platform::IsInstanceLoaded<Form5>() ||
        FormInstance<Form5>().Panel(FormInstance<Form5>().Picture8).Lines().size() != 6)
        state.SkipWithError("the case did not reach the results window");
}
BENCHMARK(BM_ChildSupportButtonToResultsDrawn)->Unit(benchmark::kMillisecond);

void BM_RedrawResults(benchmark::State& state)
{
    UnloadResults();
    EnterSharedCase();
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
    EnterSharedCase();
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
    platform::testing::AnswerEveryModal(QStringLiteral("Box"), [](platform::Form& box) {
        if (box.Caption() != QLatin1String("Case Type Notice"))
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(box.Caption()));
        platform::testing::ClickButtonAnswer(QStringLiteral("Command1"))(box);
    });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::DiscardAllForms();
    return 0;
}
