#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

QString Cause(const QFileDevice& file)
{
    const QString text = file.errorString();
    return text.isEmpty() || text == QLatin1String("Unknown error") ? QStringLiteral("the file could not be written")
                                                                      : text;
}

#ifdef Q_OS_UNIX
QString SystemCause(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file of this kind is not read; empty for a regular file.
QString NotAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    return QStringLiteral("it is not a file");
}
#endif

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* problem)
{
    QString cause;
    {
        // Unbuffered: a byte the system refuses fails its own write, not a flush inside commit()
        // that nobody checks.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            cause = Cause(file);
        } else {
            qint64 done = 0;
            while (done < bytes.size()) {
                // A write the system takes only in part returns the part; the next one says why.
                const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
                if (n <= 0 || file.error() != QFileDevice::NoError) {
                    cause = Cause(file);
                    break;
                }
                done += n;
            }
            if (cause.isEmpty() && !file.commit())
                cause = Cause(file);
            if (!cause.isEmpty() && file.isOpen())
                file.cancelWriting();  // the new file beside the old one goes with `file`
        }
    }
    if (cause.isEmpty())
        return true;
    if (problem)
        *problem = cause;
    return false;
}

WholeFileRead ReadWholeFile(const QString& path, qint64 limit)
{
    WholeFileRead read;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        read.problem = SystemCause(errno);
        return read;
    }
    read.problem = NotAFile(info.st_mode);
    if (!read.problem.isEmpty())
        return read;
    // Not blocking, in case something else than the file just looked at stands there now.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read.problem = SystemCause(errno);
        return read;
    }
    if (::fstat(fd, &info) != 0)
        read.problem = SystemCause(errno);
    else
        read.problem = NotAFile(info.st_mode);
    if (read.problem.isEmpty()) {
        const qint64 wanted = limit + 1;
        read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(wanted, info.st_size + 1)));
        qint64 got = 0;
        for (;;) {
            if (got == read.bytes.size()) {
                if (got >= wanted)
                    break;
                // The file grew while it was read.
                read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(wanted, got * 2)));
            }
            const ssize_t n = ::read(fd, read.bytes.data() + got, static_cast<size_t>(read.bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read.problem = SystemCause(errno);
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        read.bytes.resize(static_cast<qsizetype>(got));
    }
    ::close(fd);
#else
    const QFileInfo info(path);
    if (info.exists() && info.isDir()) {
        read.problem = QStringLiteral("it is a folder, not a file");
        return read;
    }
    if (info.exists() && !info.isFile()) {
        read.problem = QStringLiteral("it is not a file");
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
        return read;
    }
    read.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        read.problem = file.errorString();
#endif
    if (!read.problem.isEmpty()) {
        read.bytes.clear();
    } else if (read.bytes.size() > limit) {
        read.bytes.clear();
        read.tooLarge = true;
        read.problem = QStringLiteral("the file is larger than %1 bytes").arg(limit);
    }
    return read;
}

} // namespace platform
