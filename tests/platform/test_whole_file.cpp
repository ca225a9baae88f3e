// Files the user names, written whole or not at all and read only when they are files: a
// write the system refuses part-way (a full disk, here a file size limit in a child process)
// leaves the old file byte for byte and nothing beside it, for every writer of the program's
// files; pipes, devices, sockets and folders are refused before anything is read.
#include "platform/Dialogs.h"
#include "platform/DocumentSurface.h"
#include "platform/PdfWriter.h"
#include "platform/Printer.h"
#include "platform/WholeFile.h"

#include "ChildProcess.h"
#include "SpecialFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>


using namespace platform;

namespace {

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void ThreePages(DocumentSurface& s)
{
    s.StartDoc();
    for (int p = 0; p < 3; ++p) {
        if (p > 0)
            s.NewPage();
        s.PrintParagraph(QStringLiteral("Page %1 of a document long enough to need more than a few bytes").arg(p + 1));
    }
    s.EndDoc();
}

TEST(WholeFile, WritesTheWholeFileAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.QDX"));
    const struct {
        const char* name;
        QByteArray before;  // empty: no file yet
        QByteArray bytes;
    } cases[] = {
        {"a new file", {}, "\"Doe\",#TRUE#\r\n"},
        {"over a longer file", QByteArray(100000, 'x'), "short\r\n"},
        {"over a shorter file", "old", QByteArray(300000, 'y')},
        {"nothing at all", "old", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (!c.before.isEmpty())
            Put(path, c.before);
        QString problem = QStringLiteral("unchanged");
        EXPECT_TRUE(WriteWholeFile(path, c.bytes, &problem));
        EXPECT_EQ(problem, "unchanged");
        EXPECT_EQ(Bytes(path), c.bytes);
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("case.QDX")});
    }

    // A file only its owner may read stays so.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(WriteWholeFile(path, "again"));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    QString problem;
    EXPECT_FALSE(WriteWholeFile(dir.filePath(QStringLiteral("no such folder/case.QDX")), "x", &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no such folder"))).exists());
}

// Every writer of a file the user names, over a file that is there, in a child process whose
// files may not grow past 2,000 bytes: each reports the failure and its cause, the old file
// keeps every byte and no new file is left beside it.
TEST(WholeFile, AWriteRefusedPartWayLeavesTheOldFileAsItWas)
{
    if (!childprocess::Available())
        GTEST_SKIP() << "no file size limits here";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("existing.pdf"));
    const QByteArray old = "%PDF-1.4 the user's earlier file, which must survive\n";

    struct Writer {
        const char* name;
        bool saysWhy;        // the writer tells the cause (the printer only fails)
        const char* starts;  // how the file it writes begins
        std::function<bool(QString* problem)> write;
    };
    const std::vector<Writer> writers = {
        {"the whole-file writer", true, "zzz",
         [&](QString* problem) { return WriteWholeFile(path, QByteArray(50000, 'z'), problem); }},
        {"the preview's PDF", true, "%PDF",
         [&](QString* problem) {
             DocumentSurface s;
             ThreePages(s);
             return PdfWriter().Convert(s, path, problem);
         }},
        {"a printout printed to a file", false, "%PDF",
         [&](QString*) {
             Printer().SetOutputPdf(path);
             Printer().Print(QStringLiteral("A printout long enough to pass the limit"));
             Printer().NewPage();
             Printer().Print(QStringLiteral("Second page"));
             return Printer().EndDoc();
         }},
        {"a document printed to a file (the print dialog's choice)", false, "%PDF",
         [&](QString*) {
             DocumentSurface s;
             ThreePages(s);
             QPrinter& chosen = SelectedPrinter();
             chosen.setOutputFormat(QPrinter::PdfFormat);
             chosen.setOutputFileName(path);
             return Printer().PrintSurface(s);
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        Put(path, old);
        const auto write = [&] {
            QString problem;
            const bool written = w.write(&problem);
            return std::string(written ? "written" : "failed") + ": " + problem.toStdString();
        };
        const childprocess::ChildResult child = childprocess::RunInChild(write, 2000);
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.report.rfind("failed", 0), 0u) << child.report;
        if (w.saysWhy) {
            EXPECT_NE(child.report.find(childprocess::SystemText(EFBIG)), std::string::npos) << child.report;
        }
        EXPECT_TRUE(Bytes(path) == old) << "the old file now holds " << Bytes(path).size() << " bytes";
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("existing.pdf")});

        // Without the limit the same writer replaces the file.
        const childprocess::ChildResult free =
            childprocess::RunInChild([&] { return std::string(w.write(nullptr) ? "written" : "failed"); });
        EXPECT_EQ(free.report, "written");
        EXPECT_TRUE(Bytes(path).startsWith(w.starts));
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("existing.pdf")});
    }
}

#ifdef __unix__
// Only a regular file is read: anything else is refused from what the system says it is,
// before it is opened for reading, so that a pipe with no writer cannot hold the program and
// a device cannot pour bytes into it. Each read runs in a child process, so that one that
// blocks fails the test instead of holding it.
TEST(WholeFile, OnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    Put(at("case.QDX"), "\"Doe\"\r\n");
    ASSERT_TRUE(QFile::link(at("case.QDX"), at("link to case.QDX")));
    ASSERT_TRUE(specialfiles::MakePipe(at("pipe.QDX")));
    ASSERT_TRUE(QFile::link(at("pipe.QDX"), at("link to pipe.QDX")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at("zero.QDX")));
    ASSERT_TRUE(QDir().mkpath(at("folder.QDX")));
    const specialfiles::Socket socket(at("socket.QDX"));
    const bool haveSocket = socket.Made();

    const struct {
        const char* name;
        std::string problem;  // empty: read
    } cases[] = {
        {"case.QDX", ""},
        {"link to case.QDX", ""},
        {"pipe.QDX", "it is a pipe, not a file"},
        {"link to pipe.QDX", "it is a pipe, not a file"},
        {"zero.QDX", "it is a device, not a file"},
        {"folder.QDX", "it is a folder, not a file"},
        {"socket.QDX", "it is a socket, not a file"},
        {"missing.QDX", childprocess::SystemText(ENOENT)},  // "No such file or directory" under C
    };
    for (const auto& c : cases) {
        if (std::string(c.name) == "socket.QDX" && !haveSocket)
            continue;
        SCOPED_TRACE(c.name);
        const childprocess::ChildResult child = childprocess::RunInChild([&] {
            const WholeFileRead read = ReadWholeFile(at(c.name), 1024);
            return read.problem.toStdString() + (read.tooLarge ? " (too large)" : "") + "|" + read.bytes.toStdString();
        });
        ASSERT_TRUE(child.finished) << "the read did not come back";
        EXPECT_EQ(child.report, c.problem + "|" + (c.problem.empty() ? "\"Doe\"\r\n" : ""));
    }
}
#endif

TEST(WholeFile, ReadsNoMoreThanTheLimitAndOneByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.QDX"));
    const struct {
        qint64 size;
        bool tooLarge;
    } cases[] = {{0, false}, {999, false}, {1000, false}, {1001, true}, {5000000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Put(path, QByteArray(static_cast<qsizetype>(c.size), 'a'));
        const WholeFileRead read = ReadWholeFile(path, 1000);
        EXPECT_EQ(read.tooLarge, c.tooLarge);
        EXPECT_EQ(read.problem.isEmpty(), !c.tooLarge);
        EXPECT_EQ(read.bytes.size(), c.tooLarge ? 0 : c.size);
    }
}

}  // namespace
