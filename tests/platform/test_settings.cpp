// The per-user settings store, each test in a fresh folder.
#include "platform/Settings.h"

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"

#include "ChildProcess.h"
#include "FileWriteWatch.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <grp.h>
#include <unistd.h>
#endif

using namespace platform;
namespace pt = platform::testing;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hadOld_ = qEnvironmentVariableIsSet("MDCALC_SETTINGS_DIR");
        old_ = qgetenv("MDCALC_SETTINGS_DIR");
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        qputenv("MDCALC_SETTINGS_DIR", dir_->path().toUtf8());
    }
    void TearDown() override
    {
        if (hadOld_) qputenv("MDCALC_SETTINGS_DIR", old_);
        else qunsetenv("MDCALC_SETTINGS_DIR");
    }
    QByteArray FileContent(const char* app) const
    {
        QFile f(dir_->path() + "/" + app + ".ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    bool hadOld_ = false;
    QByteArray old_;
};

TEST_F(SettingsTest, MissingValuesReadAsEmptyOrDefault)
{
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1"), "1");
    SaveSetting("Kestrum_Md", "UserPrefs", "WSRounding", "NoCents");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "");
    EXPECT_EQ(GetSetting("Kestrum_Md", "OtherSection", "WSRounding"), "");
}

TEST_F(SettingsTest, ValuesRoundTripVerbatim)
{
    const std::string values[] = {
        "8421504",
        "False",
        "true",
        "",
        " Tahoma ",
        "a,b",
        "a, b, c",
        "C:\\Program Files\\Kestrum\\Qdx Data",
        "/home/user/Qdx Data",
        "x=y;z # not a comment",
        "\"quoted\"",
        "caf\u00E9",
        "line one\nline two",
        "[UserPrefs]",
        "@Variant(0)",
    };
    int n = 0;
    for (const auto& v : values) {
        const std::string key = "Key" + std::to_string(n++);
        EXPECT_TRUE(SaveSetting("Pellanor2024", "UserPrefs", key, v));
        EXPECT_EQ(GetSetting("Pellanor2024", "UserPrefs", key, "default"), v) << "value [" << v << "]";
    }
}

TEST_F(SettingsTest, OneFilePerApplicationInTheChosenFolder)
{
    SaveSetting("Pellanor2024", "UserPrefs", "ThemeColor", "8421504");
    SaveSetting("Kestrum_2024_Md", "UserPrefs", "ThemeColor", "other");
    EXPECT_EQ(SettingsFolder(), dir_->path().toStdString());
    EXPECT_TRUE(QFile::exists(dir_->path() + "/Pellanor2024.ini"));
    EXPECT_TRUE(QFile::exists(dir_->path() + "/Kestrum_2024_Md.ini"));
    EXPECT_EQ(GetSetting("Pellanor2024", "UserPrefs", "ThemeColor"), "8421504");
    EXPECT_EQ(GetSetting("Kestrum_2024_Md", "UserPrefs", "ThemeColor"), "other");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "ThemeColor"), "");

    // Written straight to disk.
    QFile f(dir_->path() + "/Pellanor2024.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_TRUE(content.contains("[UserPrefs]"));
    EXPECT_TRUE(content.contains("ThemeColor=8421504"));
}

TEST_F(SettingsTest, OverwriteAndNamesIgnoreCase)
{
    SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1");
    SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "0.8");
    EXPECT_EQ(GetSetting("Kestrum_Md", "userprefs", "MONADJ"), "0.8");
    SaveSetting("Kestrum_Md", "USERPREFS", "monadj", "0.9");  // the stored spelling is kept
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "0.9");
    QFile f(dir_->path() + "/Kestrum_Md.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_TRUE(content.contains("MonAdj=0.9"));
    EXPECT_FALSE(content.contains("monadj"));
}

TEST_F(SettingsTest, DeleteKeyAndSection)
{
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "A. Preparer");
    SaveSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", "Office");
    DeleteSetting("Kestrum_Md", "UserPrefs", "PreparerName");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "PreparerName", "gone"), "gone");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "PreparerOffice"), "Office");
    DeleteSetting("Kestrum_Md", "UserPrefs");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", "gone"), "gone");
    DeleteSetting("NoSuchApp", "UserPrefs", "Nothing");  // no error
    EXPECT_EQ(GetSetting("NoSuchApp", "UserPrefs", "Nothing"), "");
}

TEST_F(SettingsTest, HandEditedListReadsAsWritten)
{
    QFile f(dir_->path() + "/Kestrum_Md.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[UserPrefs]\nPreparerOffice=Main St, Suite 2\n");
    f.close();
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "PreparerOffice"), "Main St,Suite 2");
}

TEST_F(SettingsTest, SavingOneValueKeepsEveryOtherAsItReads)
{
    QFile f(dir_->path() + "/Kestrum_Md.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Window]\nTop=1\n\n[UserPrefs]\nPreparerOffice=Main St, Suite 2\nDataLoc=\"C:\\\\Qdx Data\"\n"
            "[Other]\nKey=x=y\n");
    f.close();
    const std::map<std::pair<std::string, std::string>, std::string> before = {
        {{"Window", "Top"}, "1"},
        {{"UserPrefs", "PreparerOffice"}, "Main St,Suite 2"},
        {{"UserPrefs", "DataLoc"}, "C:\\Qdx Data"},
        {{"Other", "Key"}, "x=y"},
    };
    for (const auto& [where, value] : before)
        ASSERT_EQ(GetSetting("Kestrum_Md", where.first, where.second), value) << where.second;
    ASSERT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8"));
    for (const auto& [where, value] : before)
        EXPECT_EQ(GetSetting("Kestrum_Md", where.first, where.second), value) << where.second;
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "0.8");
    EXPECT_EQ(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kestrum_Md.ini"});
}

// A value saved is the value read, however quickly saves of the same length follow one another
// (within one tick of the file system's clock).
TEST_F(SettingsTest, EachValueSavedReadsBackAtOnce)
{
    for (int i = 0; i < 500; ++i) {
        const std::string value = std::to_string(i % 10);
        ASSERT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", value));
        ASSERT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), value) << "save " << i;
    }
}

// A settings file the system refuses to let grow (a full disk; here a file size limit in a
// child process) is not left cut short: the save fails and the old file stays byte for byte.
TEST_F(SettingsTest, ARefusedWriteLeavesTheOldFileAsItWas)
{
    if (!childprocess::Available())
        GTEST_SKIP() << "no file size limits here";
    ASSERT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "A. Preparer"));
    ASSERT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1"));
    const QByteArray before = FileContent("Kestrum_Md");
    const struct {
        const char* name;
        std::function<bool()> save;
    } cases[] = {
        {"saved at once", [] { return SaveSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", std::string(400, 'o')); }},
        {"saved in a batch",
         [] {
             SettingsBatch batch;
             SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8");
             SaveSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", std::string(400, 'o'));
             return batch.Flush();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const childprocess::ChildResult child = childprocess::RunInChild(
            [&] {
                pt::AnswerNextMsgBox(msgbox::OK);
                std::string report = c.save() ? "saved" : "refused";
                for (const pt::ShownEntry& box : pt::ShownOfKind("MsgBox"))
                    report += ", told: " + box.text.section('\n', 0, 0).toStdString();
                return report;
            },
            before.size() + 100);
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.report, "refused, told: Your preferences could not be saved in the folder " +
                                    dir_->path().toStdString() + ": " + qt_error_string(EFBIG).toStdString() + ".");
        EXPECT_EQ(FileContent("Kestrum_Md"), before);
        EXPECT_EQ(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kestrum_Md.ini"});
    }
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "1");
}

using Writes = std::map<std::string, int>;

TEST_F(SettingsTest, BatchWritesEachFileOnceWhenTheOutermostBatchEnds)
{
    FileWriteWatch watch(dir_->path(), ".ini");
    if (!watch.Available())
        GTEST_SKIP() << "no file notifications here";
    {
        SettingsBatch outer;
        EXPECT_TRUE(SaveSetting("Pellanor2024", "UserPrefs", "ThemeColor", "8421504"));
        {
            SettingsBatch inner;
            EXPECT_TRUE(SaveSetting("Pellanor2024", "UserPrefs", "BackColor", "12632319"));
            EXPECT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1"));
        }
        EXPECT_TRUE(watch.Take().empty()) << "the inner batch wrote";
        SaveSetting("Pellanor2024", "UserPrefs", "ThemeColor", "255");
        SaveSetting("Pellanor2024", "userprefs", "ForeColor", "0");
        DeleteSetting("Pellanor2024", "UserPrefs", "backcolor");
        SaveSetting("Kestrum_Md", "Other", "Key", "x");
        DeleteSetting("Kestrum_Md", "OTHER");

        // Read back before anything is written, names without regard to case.
        EXPECT_EQ(GetSetting("Pellanor2024", "USERPREFS", "themecolor"), "255");
        EXPECT_EQ(GetSetting("Pellanor2024", "UserPrefs", "ForeColor"), "0");
        EXPECT_EQ(GetSetting("Pellanor2024", "UserPrefs", "BackColor", "gone"), "gone");
        EXPECT_EQ(GetSetting("Kestrum_Md", "Other", "Key", "gone"), "gone");
        EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj"), "1");
        EXPECT_FALSE(QFile::exists(dir_->path() + "/Pellanor2024.ini"));
    }
    EXPECT_EQ(watch.Take(), (Writes{{"Kestrum_Md.ini", 1}, {"Pellanor2024.ini", 1}}));

    const QByteArray look = FileContent("Pellanor2024");
    EXPECT_TRUE(look.contains("ThemeColor=255")) << look.constData();
    EXPECT_TRUE(look.contains("ForeColor=0"));
    EXPECT_FALSE(look.contains("BackColor"));
    EXPECT_FALSE(look.contains("userprefs")) << "one section, in the spelling written first";
    const QByteArray md = FileContent("Kestrum_Md");
    EXPECT_TRUE(md.contains("MonAdj=1"));
    EXPECT_FALSE(md.contains("Other"));
}

// Values that cannot be written are not lost: they read as saved for the rest of the session
// and the user is told once, in a message box that names the folder and the reason. Once the
// folder can be written again, the next write brings them all to disk.
TEST_F(SettingsTest, UnwrittenValuesStayForTheSessionAndTheUserIsToldOnce)
{
    // A file stands where the folder would have to be made: refused to every user, root too.
    const QString blocker = dir_->path() + "/blocker";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + "/settings";
    qputenv("MDCALC_SETTINGS_DIR", folder.toUtf8());

    pt::AnswerNextMsgBox(msgbox::OK);
    EXPECT_FALSE(SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Lee"));  // written at once
    const std::vector<pt::ShownEntry> told = pt::ShownOfKind("MsgBox");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].title, "Preferences Not Saved");
    EXPECT_EQ(told[0].text.section('\n', 0, 0).toStdString(),
              "Your preferences could not be saved in the folder " + folder.toStdString() + ": " +
                  qt_error_string(ENOTDIR).toStdString() + ".");
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "PreparerName"), "Pat Lee");

    // Every later failure, in a change set or at the end of an event loop's turn, goes unsaid.
    {
        SettingsBatch batch;
        EXPECT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8"));
        DeleteSetting("Pellanor2024", "Gone");
        EXPECT_TRUE(SaveSetting("Pellanor2024", "UserPrefs", "ThemeColor", "255"));
        EXPECT_FALSE(batch.Flush());
        EXPECT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "WSRounding", "NoCents"));
    }
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        SaveSetting("Kestrum_Md", "UserPrefs", "WSRounding", "ShowCents");
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    EXPECT_EQ(pt::ShownOfKind("MsgBox").size(), 1u);
    const std::map<std::pair<std::string, std::string>, std::string> saved = {
        {{"Kestrum_Md", "PreparerName"}, "Pat Lee"},
        {{"Kestrum_Md", "MonAdj"}, "0.8"},
        {{"Kestrum_Md", "WSRounding"}, "ShowCents"},
        {{"Pellanor2024", "ThemeColor"}, "255"},
    };
    for (const auto& [where, value] : saved)
        EXPECT_EQ(GetSetting(where.first, "UserPrefs", where.second), value) << where.second;

    ASSERT_TRUE(QFile::remove(blocker));
    EXPECT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "DateCheck", "No"));
    const auto content = [&](const char* app) {
        QFile f(folder + "/" + app + ".ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray md = content("Kestrum_Md");
    for (const char* line : {"PreparerName=Pat Lee", "MonAdj=0.8", "WSRounding=ShowCents", "DateCheck=No"})
        EXPECT_TRUE(md.contains(line)) << line << "\n" << md.constData();
    EXPECT_TRUE(content("Pellanor2024").contains("ThemeColor=255"));
    EXPECT_EQ(pt::ShownOfKind("MsgBox").size(), 1u);
}

// Gives up root's rights in a child process, so that folder permissions hold as they do for
// the program's users; false when that cannot be done.
bool AsOrdinaryUser()
{
#if defined(__unix__) || defined(__APPLE__)
    if (geteuid() != 0)
        return true;
    const uid_t nobody = 65534;
    return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 && geteuid() != 0;
#else
    return false;
#endif
}

// An ordinary user's settings in a read-only folder, or with no home folder at all, are kept for
// the session and the user is told why they cannot be saved.
TEST_F(SettingsTest, AReadOnlyFolderOrNoHomeFolderIsToldWithItsReason)
{
    if (!childprocess::Available())
        GTEST_SKIP() << "no child processes here";
    // The ordinary user may look into the test's folder, not write in it.
    ASSERT_TRUE(QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
    const QString readOnly = dir_->path() + "/read-only";
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther));
    const struct {
        const char* name;
        std::function<void()> setUp;
    } cases[] = {
        {"a read-only folder", [&] { qputenv("MDCALC_SETTINGS_DIR", readOnly.toUtf8()); }},
        {"no home folder",
         [] {
             qunsetenv("MDCALC_SETTINGS_DIR");
             qunsetenv("XDG_CONFIG_HOME");
             qunsetenv("HOME");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const childprocess::ChildResult child = childprocess::RunInChild([&] {
            if (!AsOrdinaryUser())
                return std::string("no ordinary user");
            c.setUp();
            const QString folder = QString::fromStdString(SettingsFolder());
            pt::AnswerNextMsgBox(msgbox::OK);
            {
                SettingsBatch batch;
                SaveSetting("Kestrum_Md", "UserPrefs", "PreparerName", "Pat Lee");
            }
            SaveSetting("Kestrum_Md", "UserPrefs", "PreparerOffice", "Lee & Ames");
            std::string report = GetSetting("Kestrum_Md", "UserPrefs", "PreparerName") + "|" +
                                 GetSetting("Kestrum_Md", "UserPrefs", "PreparerOffice");
            for (const pt::ShownEntry& box : pt::ShownOfKind("MsgBox"))
                report += "|" + QString(box.text).replace(folder, "<folder>").section('\n', 0, 0).toStdString();
            return report;
        });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.report, "Pat Lee|Lee & Ames|Your preferences could not be saved in the folder <folder>: " +
                                    qt_error_string(EACCES).toStdString() + ".");
    }
}

TEST_F(SettingsTest, AnotherFolderIsAnotherStore)
{
    SettingsBatch batch;
    SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8");
    QTemporaryDir other;
    qputenv("MDCALC_SETTINGS_DIR", other.path().toUtf8());
    EXPECT_EQ(GetSetting("Kestrum_Md", "UserPrefs", "MonAdj", "none"), "none");
    SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "1");
    ASSERT_TRUE(batch.Flush());

    EXPECT_TRUE(FileContent("Kestrum_Md").contains("MonAdj=0.8"));
    QFile f(other.path() + "/Kestrum_Md.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("MonAdj=1"));
}

// While the event loop runs, what one turn saves is written once, after the turn.
TEST_F(SettingsTest, AnEventLoopTurnIsOneChangeSet)
{
    FileWriteWatch watch(dir_->path(), ".ini");
    if (!watch.Available())
        GTEST_SKIP() << "no file notifications here";
    QEventLoop loop;
    bool writtenWithinTheTurn = true;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8"));
        EXPECT_TRUE(SaveSetting("Kestrum_Md", "UserPrefs", "WSRounding", "ShowCents"));
        writtenWithinTheTurn = !watch.Take().empty();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    EXPECT_FALSE(writtenWithinTheTurn);
    EXPECT_EQ(watch.Take(), (Writes{{"Kestrum_Md.ini", 1}}));
    const QByteArray md = FileContent("Kestrum_Md");
    EXPECT_TRUE(md.contains("MonAdj=0.8"));
    EXPECT_TRUE(md.contains("WSRounding=ShowCents"));
}

TEST_F(SettingsTest, EndingTheProgramWritesWhatIsLeft)
{
    // The program's end leaves the loop within the turn that saved a value.
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        SaveSetting("Kestrum_Md", "UserPrefs", "MonAdj", "0.8");
        loop.exit();
    });
    loop.exec();
    EXPECT_TRUE(FileContent("Kestrum_Md").isEmpty());
    DiscardAllForms();
    EXPECT_TRUE(FileContent("Kestrum_Md").contains("MonAdj=0.8"));
}

TEST(SettingsFolderTest, DefaultFolderIsTheProgramsOwn)
{
    const bool had = qEnvironmentVariableIsSet("MDCALC_SETTINGS_DIR");
    const QByteArray old = qgetenv("MDCALC_SETTINGS_DIR");
    qunsetenv("MDCALC_SETTINGS_DIR");
    const std::string folder = SettingsFolder();
    if (had) qputenv("MDCALC_SETTINGS_DIR", old);
    EXPECT_TRUE(folder.ends_with("/MdFamilyLawCalc")) << folder;
}

}  // namespace
