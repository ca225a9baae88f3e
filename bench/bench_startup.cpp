// Start-up time and memory, offscreen.
//
// "cold start" is the first start in this process, from main() (application object included)
// to the splash window offering its buttons; "resident memory" is VmRSS once the case window
// is shown. BM_StartupToSplashButtons repeats the start (windows dropped between runs). The
// splash window's half-second pause is set to 0 throughout, so the figures leave it out.
//
//   build/<dir>/bench/bench_startup            (QT_QPA_PLATFORM defaults to offscreen here)
#include "caseentry/Form1.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;  // kB
    }
    return 0.0;
}

double g_coldStartMs = 0;
double g_residentMb = 0;

void BM_StartupToSplashButtons(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        platform::DiscardAllForms();
        state.ResumeTiming();
        Main();
        benchmark::DoNotOptimize(platform::LoadedInstance<frmSplash>());
    }
    state.counters["cold_start_ms"] = g_coldStartMs;
    state.counters["rss_case_window_MB"] = g_residentMb;
}
BENCHMARK(BM_StartupToSplashButtons)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("MDCALC_SETTINGS_DIR", settings.path().toLocal8Bit());

    QApplication app(argc, argv);
    platform::RegisterBundledFonts();
    if (!platform::FontInstalled("Tahoma")) {
        // The missing-font warning would wait for a user: let the harness close it.
        platform::testing::SetTestMode(true);
        platform::testing::SetFailureHook([](const QString&) {});
    }
    SplashPauseSeconds = 0;

    Main();
    const auto offered = std::chrono::steady_clock::now();
    g_coldStartMs = std::chrono::duration<double, std::milli>(offered - start).count();

    if (frmSplash* splash = platform::LoadedInstance<frmSplash>())
        splash->Command3_Click();
    QCoreApplication::processEvents();
    platform::FlushUnloadedForms();
    g_residentMb = ResidentMegabytes();
    std::printf("cold start to splash buttons: %.1f ms (target < 150 ms)\n", g_coldStartMs);
    std::printf("resident memory with the case window shown: %.1f MB (target < 60 MB)\n", g_residentMb);
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::DiscardAllForms();
    return 0;
}
