// The per-user settings store, each test in a fresh folder.
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace platform;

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
