#pragma once
// Runs some of the program's work in a child process, which reports back a text (what the
// program said, whether it succeeded) and ends at once, without running the test's or the
// program's exit work; the test checks the outcome in the parent. A child that has not reported
// within a minute is ended, so that work that would block fails instead of holding the test.
//
// Given a file size limit, the kernel refuses to let any file of the child grow past it:
// RLIMIT_FSIZE set to that size and SIGXFSZ ignored, so that a write past it fails with EFBIG
// ("File too large") just as a write to a full disk fails. No root is needed.
//
// POSIX only; elsewhere Available() is false.
//
// A forked child has only the thread that forked. Qt hands large fills of a painting to worker
// threads that, in the child, exist only on paper, and would wait for them for ever; so the
// child paints no window (nothing it reports depends on painting).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace childprocess {

inline bool Available()
{
#if defined(__unix__) || defined(__APPLE__)
    return true;
#else
    return false;
#endif
}

class NoPainting : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest ||
               event->type() == QEvent::UpdateLater;
    }
};

struct ChildResult {
    bool finished = false;  // the child returned from `work` in time and reported
    std::string report;     // what `work` returned
};

inline constexpr long long kNoFileSizeLimit = -1;

inline ChildResult RunInChild(const std::function<std::string()>& work, long long fileSizeLimit = kNoFileSizeLimit)
{
    ChildResult result;
#if defined(__unix__) || defined(__APPLE__)
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return result;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        alarm(60);
        NoPainting noPainting;
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(&noPainting);
        if (fileSizeLimit != kNoFileSizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(2);
        }
        // The report goes through a pipe, which the limit does not touch.
        const std::string report = "done:" + work();
        std::size_t sent = 0;
        while (sent < report.size()) {
            const ssize_t n = write(pipeEnds[1], report.data() + sent, report.size() - sent);
            if (n <= 0)
                _exit(3);
            sent += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && received.rfind("done:", 0) == 0) {
        result.finished = true;
        result.report = received.substr(5);
    }
#else
    (void)work;
    (void)fileSizeLimit;
#endif
    return result;
}

// The system's own words for an error, as the program passes them on: in the user's language
// ("File too large" under C).
inline std::string SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)).toStdString();
}

} // namespace childprocess
