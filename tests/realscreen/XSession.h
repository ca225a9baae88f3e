// A screen of the test program's own: an X server (Xvfb) on a display nobody else uses and a
// window manager (openbox) on it, as a user's desktop has. Both end with the test program (also
// when it is killed or crashes). Starting fails, with the reason, when either does not come up:
// the tests on a real screen never pass without one.
#pragma once

#include <QString>

#include <sys/types.h>

namespace realscreen {

class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the X server at `size` ("1920x1080") and the window manager on it, waits until both
    // answer and sets DISPLAY for this process. Returns false and says why in `error` otherwise.
    bool Start(const QString& size, QString& error);
    void Stop();

    const QString& Display() const { return display_; }

private:
    pid_t server_ = -1;
    pid_t manager_ = -1;
    QString display_;
    QString managerLog_;
};

// Runs xdotool with `args` on the session's display; false when it could not run or failed.
// `output` (optional) receives what it printed.
bool RunXdotool(const QStringList& args, QString* output = nullptr, int timeoutMs = 10000);

} // namespace realscreen
