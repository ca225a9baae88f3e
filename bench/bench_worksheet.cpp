// The court worksheet, offscreen: "Get Data From Express Form" followed by "Calculate WorkSheet"
// on a shared-custody case (both income windows switched to monthly and back, every value box
// of the three sheets written, Worksheets B and C computed and shown), against one frame of
// 16 ms; building the worksheet page and its frame as start-up does; the print command with
// 10, 100 and 1,000 comment lines in each sheet's comments box, up to the preview shown; and a
// paste of 1,000 to 30,000 characters into a comments box with Ctrl+V, whose cost a character
// must not grow with the paste's length.
//
//   build/<dir>/bench/bench_worksheet            (QT_QPA_PLATFORM defaults to offscreen here)
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"
#include "worksheet/WorksheetSetUp.h"
#include "worksheetprint/WorksheetPrintCommand.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Shared custody, the Claimant (Parent 1) with the children 200 nights, both parties earning,
// child care and health insurance on both sides, alimony of this case.
void SharedCase()
{
    Form1& f1 = platform::FormInstance<Form1>();
    f1.OptionMother.SetValue(true);
    f1.NumChild.SetText(QStringLiteral("2"));
    f1.MinChild.SetText(QStringLiteral("2"));
    f1.SharedOption.SetValue(true);
    f1.ClaimDays.SetText(QStringLiteral("200"));
    f1.PayerDays.SetText(QStringLiteral("165"));
    f1.ClaimDayCare.SetText(QStringLiteral("450"));
    f1.OtherHealthCare.SetText(QStringLiteral("220"));
    f1.ClaimExtraord.SetText(QStringLiteral("60"));
    f1.CurrentMaintTransfer.SetText(QStringLiteral("500"));
    Form12& claimant = platform::FormInstance<Form12>();
    Form13& other = platform::FormInstance<Form13>();
    claimant.Yearly_Click();
    other.Yearly_Click();
    claimant.ClaimEarned.SetText(QStringLiteral("54000"));
    claimant.ClaimEarned_KeyUp();
    other.PayerEarned.SetText(QStringLiteral("96000"));
    other.PayerEarned_KeyUp();
    other.PayerPriorChildSupport.SetText(QStringLiteral("3600"));
    other.PayerPriorChildSupport_KeyUp();
    claimant.AddIncomeVars();
    other.AddIncomeVars();
    f1.RunWaWs_Click();
}

void BM_ImportAndCalculateSharedSheet(benchmark::State& state)
{
    platform::DiscardAllForms();
    LayOutWorksheetWindows();
    SharedCase();
    MDIForm1& frame = platform::FormInstance<MDIForm1>();
    Form9& page = platform::FormInstance<Form9>();
    for (auto _ : state) {
        frame.GetDataFrom();
        frame.CalculateWS();
    }
    if (page.ValueBox("f21", 2).Text() == QLatin1String("$") && page.ValueBox("m21", 2).Text() == QLatin1String("$"))
        state.SkipWithError("no recommended order on the sheet");
    state.counters["frame_budget_ms"] = 16;
}
BENCHMARK(BM_ImportAndCalculateSharedSheet)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_BuildWorksheetWindows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        platform::DiscardAllForms();
        state.ResumeTiming();
        LayOutWorksheetWindows();
        benchmark::DoNotOptimize(platform::LoadedInstance<Form9>());
    }
}
BENCHMARK(BM_BuildWorksheetWindows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Each sheet's comments box holds state.range(0) lines, one paragraph each; the print reads all
// three boxes and prints the one of Worksheet B, continued on further pages.
void BM_PrintWorksheetWithComments(benchmark::State& state)
{
    platform::DiscardAllForms();
    LayOutWorksheetWindows();
    SharedCase();
    platform::FormInstance<MDIForm1>().GetDataFrom();
    Form9& page = platform::FormInstance<Form9>();
    page.Show();
    QStringList lines;
    for (int i = 1; i <= state.range(0); ++i)
        lines << QStringLiteral("%1. The parties share the cost of the children's summer camp equally.").arg(i);
    const QString text = lines.join(QLatin1String("\r\n"));
    page.Comments.ForEach([&text](platform::TextBox& box) { box.SetText(text); });
    for (auto _ : state) {
        PrintWorksheetCommand();
        QApplication::processEvents();  // the preview's first paint
        state.PauseTiming();
        page.Show();
        state.ResumeTiming();
    }
    if (ReadWorksheetPrintInputs().Sheets[2].CommentLines.size() < state.range(0))
        state.SkipWithError("comment lines missing");
}
BENCHMARK(BM_PrintWorksheetWithComments)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Ctrl+V in the first sheet's comments box, empty, of state.range(0) characters in lines of about
// 80, up to the box shown again; per_char is the time a character.
void BM_PasteIntoComments(benchmark::State& state)
{
    platform::DiscardAllForms();
    LayOutWorksheetWindows();
    platform::FormInstance<Form1>().CustodialOption.SetValue(true);
    platform::FormInstance<Form1>().RunWaWs_Click();
    Form9& page = platform::FormInstance<Form9>();
    platform::TextBox& box = page.Comments[0];
    const auto size = static_cast<qsizetype>(state.range(0));
    const QString line = QStringLiteral("The parties share the cost of the children's summer camp and school trips. ");
    QString text;
    while (text.size() < size)
        text += QString::number(text.size()) + QLatin1Char(' ') + line + QLatin1Char('\n');
    text.truncate(size);
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        box.SetText(QString());
        state.ResumeTiming();
        platform::testing::PressKey(box, 'V', platform::keys::CtrlMask);
        QApplication::processEvents();  // the box shown again
    }
    if (box.Text().count(QLatin1Char('\n')) != text.count(QLatin1Char('\n')) || box.Text().size() < size)
        state.SkipWithError("the paste was not taken whole");
    state.counters["per_char"] =
        benchmark::Counter(static_cast<double>(size), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_PasteIntoComments)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("MDCALC_SETTINGS_DIR", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::RegisterBundledFonts();
    platform::testing::SetTestMode(true);  // nothing modal is expected; none may wait for a user
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::DiscardAllForms();
    return 0;
}
