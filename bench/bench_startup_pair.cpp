// Start-up as whole processes, side by side: a bare Qt Widgets program that shows one main
// window (bare_window) against this program started to its case window ("Enter Case Data"
// pressed as soon as the splash offers it, splash pause 0). Each ends right after its window's
// first paint. The pairs run alternately, offscreen, so that both see the same machine; it
// prints the median wall time and median peak resident memory of each and their ratios.
//
//   build/<dir>/bench/bench_startup_pair [pairs]      (30 pairs unless given)
//
// Settings go to a temporary folder that one unmeasured pair fills first, as on a later start.
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double wallMs = 0;
    double peakMb = 0;
};

// Starts the program with the extra environment, waits for it (killing it after a minute)
// and takes its wall time and peak resident memory.
Run RunOnce(const char* path, const std::vector<std::string>& extraEnv)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(),
                                          [&](const std::string& x) { return x.rfind(name + "=", 0) == 0; });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", path);
        return run;
    }

    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(60), [&] { return done; }))
            kill(pid, SIGKILL);
    });
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();

    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok)
        std::fprintf(stderr, "%s ended with status %d\n", path, status);
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
    return run;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QTemporaryDir settings;
    const std::vector<std::string> bareEnv = {"QT_QPA_PLATFORM=offscreen"};
    const std::vector<std::string> appEnv = {"QT_QPA_PLATFORM=offscreen", "MDCALC_BENCH_EXIT_AT_CASE_WINDOW=1",
                                             "MDCALC_SETTINGS_DIR=" + settings.path().toStdString()};

    // One unmeasured pair: files cached, settings written.
    if (!RunOnce(MDCALC_BARE_WINDOW, bareEnv).ok || !RunOnce(MDCALC_PROGRAM, appEnv).ok)
        return 1;

    std::vector<double> bareMs, bareMb, appMs, appMb;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which one goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const bool bare = (i + k) % 2 == 0;
            const Run r = bare ? RunOnce(MDCALC_BARE_WINDOW, bareEnv) : RunOnce(MDCALC_PROGRAM, appEnv);
            if (!r.ok)
                return 1;
            (bare ? bareMs : appMs).push_back(r.wallMs);
            (bare ? bareMb : appMb).push_back(r.peakMb);
        }
    }

    const double bt = Median(bareMs), bm = Median(bareMb), at = Median(appMs), am = Median(appMb);
    std::printf("start-up, %d pairs alternated, offscreen (medians)\n", pairs);
    std::printf("%-34s %10s %14s\n", "", "wall ms", "peak RSS MB");
    std::printf("%-34s %10.1f %14.1f\n", "bare Qt window", bt, bm);
    std::printf("%-34s %10.1f %14.1f\n", "program to the case window", at, am);
    std::printf("%-34s %10.2f %14.2f   (goal: <= 3 and <= 2)\n", "ratio program / bare", at / bt, am / bm);
    return 0;
}
