#include "platform/Settings.h"

#include "platform/Dialogs.h"
#include "platform/TestHarness.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

namespace platform {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An application name as a file name: characters a path cannot hold become "_".
QString FileNameOf(const std::string& app)
{
    QString name = Q(app);
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QChar(0))
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("_");
    return name + QStringLiteral(".ini");
}

// The stored spelling of `name` among `names`, matched without regard to case; `name`
// itself when none matches.
QString StoredName(const QStringList& names, const QString& name)
{
    if (names.contains(name)) return name;
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
    return name;
}

// One change to a file, kept until its change set ends.
struct Change {
    enum class Kind { Set, RemoveKey, RemoveSection } kind;
    QString section;
    QString key;
    QString value;
};

struct Unwritten {
    std::map<QString, std::vector<Change>> files;  // by file path, in the order made
    int batchDepth = 0;                            // SettingsBatch scopes alive
    bool flushPosted = false;                      // a flush waits at the end of this loop turn
    bool exitHookInstalled = false;
    std::set<QString> toldFolders;                 // the user knows these cannot be written
};

// Why a file could not be written, and where.
struct WriteFailure {
    QString folder;
    QString problem;
};

Unwritten& TheUnwritten()
{
    static Unwritten unwritten;
    return unwritten;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const std::vector<Change>* ChangesOf(const QString& path)
{
    const Unwritten& u = TheUnwritten();
    const auto it = u.files.find(path);
    return it == u.files.end() ? nullptr : &it->second;
}

using Values = std::map<QString, QVariant>;

Values AllValues(const QSettings& s)
{
    Values values;
    for (const QString& key : s.allKeys())
        values[key] = s.value(key);
    return values;
}

// A name of its own beside `path`, held by an empty file; empty when none can be made, and
// `problem` then says why.
QString NewNameBeside(const QString& path, QString& problem)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (file.open())
        return file.fileName();
    problem = file.errorString();
    return QString();
}

// The folder of `path`, made when it is not there; false, with the system's reason in
// `problem`, when it cannot be.
bool MakeFolderOf(const QString& path, QString& problem)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), error);
    if (error)
        problem = qt_error_string(error.value());
    return !error;
}

// Why a file came out short (the settings reader does not say): the system's answer to one
// more byte written at its end, such as "No space left on device".
QString WhyCutShort(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return file.errorString();
    if (file.write("\n", 1) != 1 || !file.flush())
        return file.errorString();
    return QStringLiteral("the file could not be written in full");
}

// Moves a file over another in one step; the system's reason in `problem` when it cannot.
bool Replace(const QString& from, const QString& to, QString& problem)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error)
        problem = qt_error_string(error.value());
    return !error;
}

// The settings reader takes a file for unchanged while its size and time of change are; a file
// written in the same tick of the clock as the one it replaces is given a later time.
void KeepTimesApart(const QString& newer, const QString& older)
{
    const QFileInfo old(older);
    if (!old.exists())
        return;
    const QDateTime was = old.lastModified();
    QFile file(newer);
    if (QFileInfo(newer).lastModified() <= was && file.open(QIODevice::ReadOnly))
        file.setFileTime(was.addMSecs(1), QFileDevice::FileModificationTime);
}

// Writes one file's changes in one go. Changes that could not be written stay, read as saved
// for the rest of the session, and are tried again with the next write; `failure` then says
// where and why.
//
// The settings reader's own writing takes a byte the system refuses (a full disk) for written
// and would leave the file cut short. So the whole new file is written under a new name, read
// back under another one (the reader remembers what it wrote itself, not what reached the
// disk), and moves over the old file only when it reads back with every value.
bool WriteFile(const QString& path, WriteFailure& failure)
{
    Unwritten& u = TheUnwritten();
    const auto it = u.files.find(path);
    if (it == u.files.end())
        return true;
    const std::vector<Change> changes = it->second;

    const bool sets =
        std::any_of(changes.begin(), changes.end(), [](const Change& c) { return c.kind == Change::Kind::Set; });
    if (!sets && !QFileInfo::exists(path)) {
        u.files.erase(path);
        return true;  // nothing to remove anything from
    }
    QString problem;
    bool ok = !sets || MakeFolderOf(path, problem);

    const QString written = ok ? NewNameBeside(path, problem) : QString();
    const QString readBack = written.isEmpty() ? QString() : NewNameBeside(path, problem);
    ok = !written.isEmpty() && !readBack.isEmpty();
    Values expected;
    if (ok) {
        const QSettings old(path, QSettings::IniFormat);
        QSettings s(written, QSettings::IniFormat);
        for (const QString& key : old.allKeys())
            s.setValue(key, old.value(key));
        for (const Change& c : changes) {
            const QString group = StoredName(s.childGroups(), c.section);
            if (c.kind == Change::Kind::RemoveSection) {
                s.remove(group);
                continue;
            }
            s.beginGroup(group);
            const QString k = StoredName(s.childKeys(), c.key);
            if (c.kind == Change::Kind::Set)
                s.setValue(k, c.value);
            else
                s.remove(k);
            s.endGroup();
        }
        errno = 0;
        s.sync();
        ok = s.status() == QSettings::NoError;
        if (!ok && errno != 0)
            problem = qt_error_string(errno);
        expected = AllValues(s);
    }
    ok = ok && Replace(written, readBack, problem);
    if (ok) {
        const QSettings back(readBack, QSettings::IniFormat);
        ok = back.status() == QSettings::NoError && AllValues(back) == expected;
        if (!ok)
            problem = WhyCutShort(readBack);
    }
    if (ok) {
        if (QFileInfo::exists(path))
            QFile::setPermissions(readBack, QFileInfo(path).permissions());
        KeepTimesApart(readBack, path);
        ok = Replace(readBack, path, problem);
    }
    if (!ok) {
        if (!written.isEmpty())
            QFile::remove(written);
        if (!readBack.isEmpty())
            QFile::remove(readBack);
        failure = {QFileInfo(path).absolutePath(),
                   problem.isEmpty() ? QStringLiteral("the file could not be written") : problem};
        return false;
    }
    u.files.erase(path);
    return true;
}

// Writes every file with changes not written yet; the first failure, if any.
std::optional<WriteFailure> WriteAll()
{
    Unwritten& u = TheUnwritten();
    u.flushPosted = false;
    std::vector<QString> paths;
    for (const auto& entry : u.files)
        paths.push_back(entry.first);
    std::optional<WriteFailure> first;
    for (const QString& path : paths) {
        WriteFailure failure;
        if (!WriteFile(path, failure) && !first)
            first = failure;
    }
    return first;
}

// Tells the user, the first time in the session a folder's settings cannot be written, that
// the preferences stay only until the program ends.
void Tell(const WriteFailure& failure)
{
    qWarning("The settings could not be written to %s: %s", qPrintable(failure.folder), qPrintable(failure.problem));
    Unwritten& u = TheUnwritten();
    if (!u.toldFolders.insert(failure.folder).second)
        return;
    if (!IsTestMode() && !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;  // no windows to say it in
    MsgBox(QStringLiteral("Your preferences could not be saved in the folder %1: %2.\n\n"
                          "What you choose stays in effect until you close the program, "
                          "but it will not be kept for next time.")
               .arg(QDir::toNativeSeparators(failure.folder), failure.problem),
           msgbox::OKOnly | msgbox::Exclamation, QStringLiteral("Preferences Not Saved"));
}

// Writes what is not written yet; the user is told when it cannot be.
bool WriteAllAndTell()
{
    const std::optional<WriteFailure> failure = WriteAll();
    if (failure)
        Tell(*failure);
    return !failure;
}

bool InEventLoop()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && QThread::currentThread()->loopLevel() > 0;
}

// Writes what this turn of the event loop saved once the turn is over; a batch still open
// then (a modal window inside it) writes it at its own end instead.
void PostFlush()
{
    Unwritten& u = TheUnwritten();
    if (u.flushPosted)
        return;
    u.flushPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (TheUnwritten().batchDepth > 0) {
                TheUnwritten().flushPosted = false;
                return;
            }
            WriteAllAndTell();
        },
        Qt::QueuedConnection);
}

bool Record(const QString& path, Change change)
{
    Unwritten& u = TheUnwritten();
    if (!u.exitHookInstalled) {
        // Registered after the store and the settings reader's own caches (made with its first
        // reader) exist, so that it runs before they are destroyed: a program ended by exit()
        // from inside its event loop (Qt ends it so when the display goes away) writes its
        // settings here, among the statics' destructors.
        u.exitHookInstalled = true;
        { const QSettings reader(path, QSettings::IniFormat); }
        std::atexit([] { FlushSettings(); });
    }
    u.files[path].push_back(std::move(change));
    if (u.batchDepth > 0)
        return true;
    if (InEventLoop()) {
        PostFlush();
        return true;
    }
    // Values not written before are tried again with it.
    WriteAllAndTell();
    return ChangesOf(path) == nullptr;
}

}  // namespace

std::string SettingsFolder()
{
    const QString overridden = qEnvironmentVariable("MDCALC_SETTINGS_DIR");
    if (!overridden.isEmpty()) return QDir::cleanPath(overridden).toStdString();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/MdFamilyLawCalc")).toStdString();
}

std::string SettingsFilePath(const std::string& app)
{
    return (Q(SettingsFolder()) + QLatin1Char('/') + FileNameOf(app)).toStdString();
}

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue)
{
    const QString path = Q(SettingsFilePath(app));
    // A change not written yet is the value.
    if (const std::vector<Change>* changes = ChangesOf(path)) {
        const QString sec = Q(section);
        const QString k = Q(key);
        for (auto c = changes->rbegin(); c != changes->rend(); ++c) {
            if (!SameName(c->section, sec))
                continue;
            if (c->kind == Change::Kind::RemoveSection)
                return defaultValue;
            if (!SameName(c->key, k))
                continue;
            return c->kind == Change::Kind::Set ? c->value.toStdString() : defaultValue;
        }
    }
    QSettings s(path, QSettings::IniFormat);
    const QString group = StoredName(s.childGroups(), Q(section));
    s.beginGroup(group);
    const QString k = StoredName(s.childKeys(), Q(key));
    if (!s.contains(k)) return defaultValue;
    const QVariant v = s.value(k);
    // A hand-edited file may hold an unquoted list such as a,b: give it back as written.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value)
{
    return Record(Q(SettingsFilePath(app)), Change{Change::Kind::Set, Q(section), Q(key), Q(value)});
}

void DeleteSetting(const std::string& app, const std::string& section, const std::string& key)
{
    const Change::Kind kind = key.empty() ? Change::Kind::RemoveSection : Change::Kind::RemoveKey;
    Record(Q(SettingsFilePath(app)), Change{kind, Q(section), Q(key), QString()});
}

bool FlushSettings()
{
    const std::optional<WriteFailure> failure = WriteAll();
    if (failure)
        qWarning("The settings could not be written to %s: %s", qPrintable(failure->folder),
                 qPrintable(failure->problem));
    return !failure;
}

SettingsBatch::SettingsBatch()
{
    ++TheUnwritten().batchDepth;
}

SettingsBatch::~SettingsBatch()
{
    if (--TheUnwritten().batchDepth == 0)
        WriteAllAndTell();
}

bool SettingsBatch::Flush()
{
    return WriteAllAndTell();
}

}  // namespace platform
