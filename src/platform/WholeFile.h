// Files the user names, written and read whole.
//
// Writing: the bytes go to a new file beside the named one, unbuffered, so that the system's
// refusal of any byte (a full disk, a size limit) is seen at once; the new file replaces the
// old one only once every byte has been taken. A failed write leaves the old file as it was and
// nothing beside it.
//
// Reading: only a regular file (a symbolic link counts as what it points to) is read. A
// folder, a device, a pipe or a socket is refused before anything is read from it, without
// waiting on it, and no more than the caller's limit (plus the one byte that shows the file
// is larger) is ever read.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// True when the file now holds exactly `bytes`. On failure `problem` (when given) receives
// the cause in the system's words, such as "No space left on device" or "File too large".
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* problem = nullptr);

struct WholeFileRead {
    QByteArray bytes;      // the file's bytes when it was read
    QString problem;       // empty when it was read: the cause, such as "it is a folder"
    bool tooLarge = false; // refused because it holds more than the limit
};

WholeFileRead ReadWholeFile(const QString& path, qint64 limit);

} // namespace platform
