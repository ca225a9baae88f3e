#include "XSession.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace realscreen {

namespace {

// Starts `argv` as a child that ends with this process. `keepFd` stays open in the child (the
// X server's -displayfd); its output goes to `logPath` (or nowhere).
pid_t Spawn(const std::vector<std::string>& argv, int keepFd, const QString& logPath)
{
    const QByteArray log = logPath.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(logPath);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // The child: killed when the test program goes, whatever way it goes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0)
        dup2(in, STDIN_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    execvp(args[0], args.data());
    _exit(127);
}

// Whether the child still runs; one that has ended is reaped and forgotten.
bool Running(pid_t& pid)
{
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, WNOHANG) == 0)
        return true;
    pid = -1;
    return false;
}

void Finish(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > 3000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid = -1;
}

QString Tail(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return QString::fromLocal8Bit(all.right(2000)).trimmed();
}

} // namespace

pid_t StartChild(const std::vector<std::string>& argv, const QString& logPath)
{
    return Spawn(argv, -1, logPath);
}

bool RunXdotool(const QStringList& args, QString* output, int timeoutMs)
{
    // Spawned, not forked: the tests call it from a thread of their own.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> argv{"xdotool"};
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    QByteArray printed;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        const int left = std::max(0, timeoutMs - static_cast<int>(clock.elapsed()));
        const int ready = poll(&p, 1, left);
        if (ready <= 0)
            break;  // timed out (or failed): the child is ended below
        char buffer[512];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        printed.append(buffer, n);
    }
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) {
        while (clock.elapsed() < timeoutMs && waitpid(pid, &status, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
    }
    if (output != nullptr)
        *output = QString::fromLocal8Bit(printed).trimmed();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

// The test's own connection to the X server of the session (xcb connections may be used from
// any thread); made on first use, once DISPLAY names the session's server.
xcb_connection_t* Server()
{
    struct Closer {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };
    static const std::unique_ptr<xcb_connection_t, Closer> connection(xcb_connect(nullptr, nullptr));
    return xcb_connection_has_error(connection.get()) == 0 ? connection.get() : nullptr;
}

template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* r)
{
    return {r, &std::free};
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

} // namespace

std::optional<QRect> FrameOnScreen(unsigned long window)
{
    xcb_connection_t* c = Server();
    if (c == nullptr)
        return std::nullopt;
    const auto attributes = Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    // The frame is the window's ancestor that is a child of the screen's root window; a window
    // that is itself a child of the root has no frame (yet).
    const xcb_window_t root = Root(c);
    xcb_window_t frame = window;
    for (;;) {
        const auto tree = Owned(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == root)
            break;
        frame = tree->parent;
    }
    if (frame == window)
        return std::nullopt;
    const auto geometry = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
    if (!geometry)
        return std::nullopt;
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

std::optional<QPoint> OriginOnScreen(unsigned long window)
{
    xcb_connection_t* c = Server();
    if (c == nullptr)
        return std::nullopt;
    const auto at = Owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(c), 0, 0), nullptr));
    if (!at)
        return std::nullopt;
    return QPoint(at->dst_x, at->dst_y);
}

QRect ScreenOnServer()
{
    xcb_connection_t* c = Server();
    if (c == nullptr)
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

QImage ScreenPixels(const QRect& area)
{
    xcb_connection_t* c = Server();
    const QRect r = area.intersected(ScreenOnServer());
    if (c == nullptr || r.isEmpty())
        return {};
    const auto image = Owned(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(c), static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                      static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height()), ~0u),
        nullptr));
    // The session's screen is 24 bits deep: 32 bits a pixel, as Qt's RGB32.
    const int bytes = image ? xcb_get_image_data_length(image.get()) : 0;
    if (!image || image->depth != 24 || bytes != r.width() * r.height() * 4)
        return {};
    return QImage(xcb_get_image_data(image.get()), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32).copy();
}

XSession::~XSession() { Stop(); }

bool XSession::Start(const QString& size, QString& error)
{
    // The X server picks a free display itself and writes its number when it takes connections,
    // so test programs run side by side never meet on one display.
    int fds[2];
    if (pipe(fds) != 0) {
        error = QStringLiteral("no pipe for the X server's display number");
        return false;
    }
    const QString serverLog = QDir::temp().filePath(QStringLiteral("realscreen-xvfb-%1.log").arg(getpid()));
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", (size + "x24").toStdString(),
                     "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                    fds[1], serverLog);
    close(fds[1]);
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.endsWith('\n') && clock.elapsed() < 20000) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1)
                break;  // the server went away
            number.append(c);
        }
    }
    close(fds[0]);
    bool ok = false;
    const int displayNumber = number.trimmed().toInt(&ok);
    const bool up = ok && Running(server_);
    if (!up)
        error = QStringLiteral("the X server (Xvfb) did not start (tools/setup.sh installs xvfb): %1")
                    .arg(Tail(serverLog));
    QFile::remove(serverLog);
    if (!up) {
        Stop();
        return false;
    }
    display_ = QStringLiteral(":%1").arg(displayNumber);
    setenv("DISPLAY", display_.toLocal8Bit().constData(), 1);

    if (!RunXdotool({QStringLiteral("version")})) {
        error = QStringLiteral("xdotool cannot run: it sends the tests' keys and clicks (tools/setup.sh installs it)");
        Stop();
        return false;
    }

    // The window manager is up once it has announced its desktops on the root window.
    managerLog_ = QDir::temp().filePath(QStringLiteral("realscreen-openbox-%1.log").arg(getpid()));
    manager_ = Spawn({"openbox", "--sm-disable"}, -1, managerLog_);
    clock.restart();
    bool managed = false;
    while (!managed && clock.elapsed() < 20000 && Running(manager_)) {
        QString desktops;
        managed = RunXdotool({QStringLiteral("get_num_desktops")}, &desktops, 5000) && desktops.toInt() > 0;
        if (!managed)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!managed) {
        error = QStringLiteral("the window manager (openbox) did not start on %1 (tools/setup.sh installs openbox): %2")
                    .arg(display_, Tail(managerLog_));
        Stop();
        return false;
    }
    return true;
}

void XSession::EndServer()
{
    Finish(server_);
}

void XSession::Stop()
{
    Finish(manager_);
    Finish(server_);
    if (!managerLog_.isEmpty())
        QFile::remove(managerLog_);
}

} // namespace realscreen
