#pragma once
// Counts how often each file of one folder is written, from the kernel's file notifications:
// a file written is a new entry of that name (created, or renamed over the old one), which
// is how settings and saved files are replaced. Linux only; elsewhere Available() is false.

#include <QString>

#include <map>
#include <string>
#include <utility>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

class FileWriteWatch {
public:
    // Only names ending in `suffix` count (lock and temporary files do not).
    FileWriteWatch(const QString& folder, std::string suffix) : suffix_(std::move(suffix))
    {
#ifdef __linux__
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0 && inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_CREATE | IN_MOVED_TO) < 0) {
            close(fd_);
            fd_ = -1;
        }
#else
        (void)folder;
#endif
    }
    ~FileWriteWatch()
    {
#ifdef __linux__
        if (fd_ >= 0)
            close(fd_);
#endif
    }
    FileWriteWatch(const FileWriteWatch&) = delete;
    FileWriteWatch& operator=(const FileWriteWatch&) = delete;

    bool Available() const { return fd_ >= 0; }

    // Writes per file name since the watch began or since the last call.
    std::map<std::string, int> Take()
    {
        std::map<std::string, int> writes;
#ifdef __linux__
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                if (event.len > 0) {
                    const std::string name(buffer + at + sizeof event);
                    if (name.ends_with(suffix_))
                        ++writes[name];
                }
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
#endif
        return writes;
    }

private:
    std::string suffix_;
    int fd_ = -1;
};
