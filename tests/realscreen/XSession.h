// A screen of the test program's own: an X server (Xvfb) on a display nobody else uses and a
// window manager (openbox) on it, as a user's desktop has. Both end with the test program (also
// when it is killed or crashes). Starting fails, with the reason, when either does not come up:
// the tests on a real screen never pass without one.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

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
    // Ends the X server alone, as the end of a desktop session does: its clients' connections
    // break. The window manager goes with it.
    void EndServer();

    const QString& Display() const { return display_; }

private:
    pid_t server_ = -1;
    pid_t manager_ = -1;
    QString display_;
    QString managerLog_;
};

// Starts `argv` as a child process that ends with the test program (also when it is killed or
// crashes), with this process's environment; its output goes to `logPath`. -1 when it cannot.
pid_t StartChild(const std::vector<std::string>& argv, const QString& logPath);

// Runs xdotool with `args` on the session's display; false when it could not run or failed.
// `output` (optional) receives what it printed.
bool RunXdotool(const QStringList& args, QString* output = nullptr, int timeoutMs = 10000);

// Where the X server has a window, asked on a connection of the test's own (not the program's
// view of it, nor xdotool's, which counts the frame's offset twice under a window manager that
// puts a frame round each window). `window` is the program window's X id (QWidget::winId).
//
// The frame round the window on the screen, the window manager's title bar and borders
// included: nullopt until the window manager has framed the window and it is mapped.
std::optional<QRect> FrameOnScreen(unsigned long window);
// Where the window's own area (inside the frame) starts on the screen; nullopt when the window
// is unknown to the X server.
std::optional<QPoint> OriginOnScreen(unsigned long window);
// The whole screen.
QRect ScreenOnServer();
// What the X server shows in `area` of the screen (cut to the screen), as a user sees it; a null
// image when it cannot be read.
QImage ScreenPixels(const QRect& area);

} // namespace realscreen
