// The case window's preferences and help menus: the data-folder choice, the preference windows
// they open, the help (the user manual), and the program's two documents in the preview, saved
// as PDF and read back. The guide's schedule must be the published schedule, row for row.
#include "caseentry/Form1.h"

#include "../platform/test_pdf_tools.h"

#include "model/TheModel.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/RtfReader.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "shell/Form14.h"
#include "shell/Form20.h"
#include "shell/FormScaling.h"
#include "shell/FormVS.h"
#include "WindowTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr const char* Md = "Kestrum_Md";
constexpr const char* Md2024 = "Kestrum_2024_Md";

class Form1PrefsTest : public pt::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settingsDir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(settingsDir_->isValid());
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
        startFolder_ = QDir::currentPath();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QDir::setCurrent(startFolder_);
        screen_.reset();
        qunsetenv("MDCALC_SETTINGS_DIR");
    }

    Form1& Case()
    {
        Form1& f = FormInstance<Form1>();
        f.Show();
        return f;
    }
    static void Put(const char* app, const char* key, const std::string& value)
    {
        ASSERT_TRUE(SaveSetting(app, "UserPrefs", key, value));
    }
    static std::string Get(const char* app, const char* key) { return GetSetting(app, "UserPrefs", key); }

    QTemporaryDir work_;
    QString startFolder_;

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
    std::optional<FakeScreenScope> screen_;
};

TEST_F(Form1PrefsTest, DataFolderItemAlwaysSwitchesToTheDefaultFolderAndLastLocationSwitchesBack)
{
    const QString current = QStringLiteral("/home/office/Qdx Data");
    const QString chosen = work_.path();
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "folder chosen" : "picker cancelled");
        pt::ClearLog();
        Put(Md2024, "DataLoc", current.toStdString());
        Put(Md, "FileSaveDefault", "WindowsDefault");
        TheModel().DataFolderPath.clear();
        Form1& f = Case();
        f.LastLocation.SetChecked(true);
        f.USerDefault.SetChecked(false);

        if (pick)
            pt::AnswerNextFolderDialog(chosen);
        else
            pt::AnswerNextFolderDialogCancel();
        pt::AnswerNextMsgBox(msgbox::OK);
        pt::ChooseMenu(f.USerDefault);

        const auto pickers = pt::ShownOfKind("Folder");
        ASSERT_EQ(pickers.size(), 1u);
        EXPECT_EQ(pickers[0].title,
                  "Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK\n"
                  "Or Click CANCEL To Use Your Current Default Which Is: " +
                      current);
        const auto boxes = pt::ShownOfKind("MsgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, pick ? "This Folder Is Now Your Default Location For Data Saves"
                                       : "This Folder Remains Your Default Location For Data Saves");
        EXPECT_EQ(boxes[0].text, pick ? chosen : current);
        EXPECT_EQ(boxes[0].buttons, "OK");
        EXPECT_EQ(Get(Md2024, "DataLoc"), (pick ? chosen : current).toStdString());
        EXPECT_EQ(Get(Md, "FileSaveDefault"), "UserDefault");
        EXPECT_TRUE(f.USerDefault.Checked());
        EXPECT_FALSE(f.LastLocation.Checked());
        // The folder read when the item started, until something reads the setting again.
        EXPECT_EQ(TheModel().DataFolderPath, current.toStdString());

        pt::ChooseMenu(f.LastLocation);
        EXPECT_EQ(Get(Md, "FileSaveDefault"), "WindowsDefault");
        EXPECT_EQ(Get(Md2024, "DataLoc"), (pick ? chosen : current).toStdString());
        EXPECT_TRUE(f.LastLocation.Checked());
        EXPECT_FALSE(f.USerDefault.Checked());
        EXPECT_EQ(pt::ShownOfKind("MsgBox").size(), 1u);  // no message of its own
    }
}

TEST_F(Form1PrefsTest, PreferenceItemsOpenTheirWindows)
{
    Put(Md, "PreparerName", "R. Cole");
    Put(Md, "MonAdj", "0.75");
    Form1& f = Case();

    pt::ChooseMenu(f.ChangePrintDefault);
    Form14* preparer = LoadedInstance<Form14>();
    ASSERT_NE(preparer, nullptr);
    EXPECT_TRUE(preparer->Visible());
    EXPECT_FALSE(preparer->IsModalShown());
    EXPECT_EQ(preparer->PreparerName.Text(), "R. Cole");
    pt::CloseByUser(*preparer);

    pt::AnswerNextModal("Form20", [](Form& w) { pt::CloseByUser(w); });
    pt::ChooseMenu(f.Colors);
    pt::AnswerNextModal("FormScaling", [](Form& w) {
        EXPECT_EQ(static_cast<FormScaling&>(w).Adjustment.Text(), "0.75");
        pt::CloseByUser(w);
    });
    pt::ChooseMenu(f.Scaling);

    const auto modals = pt::ShownOfKind("Modal");
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[0].title, "Button Color Picker");
    EXPECT_EQ(modals[1].title, "Program Display Scaling");
    EXPECT_FALSE(IsInstanceLoaded<Form20>());
    EXPECT_FALSE(IsInstanceLoaded<FormScaling>());
    EXPECT_EQ(Get(Md, "MonAdj"), "0.75");
}

// Interactive Help once looked for a help file that is not shipped and named the folder it
// looked in; it opens the program's help, the user manual, with no message on the way.
TEST_F(Form1PrefsTest, InteractiveHelpOpensTheUserManualWithoutAMessage)
{
    Form1& f = Case();
    pt::ChooseMenu(f.NewHelp);

    EXPECT_TRUE(pt::ShownOfKind("MsgBox").empty());
    EXPECT_TRUE(pt::ShownOfKind("Box").empty());
    FormVS* vs = LoadedInstance<FormVS>();
    ASSERT_NE(vs, nullptr);
    EXPECT_TRUE(vs->Visible());
    EXPECT_EQ(TheModel().PreviewCaller, "Manual");
    EXPECT_TRUE(vs->VS.PageText(1).contains("User Manual"));
    pt::ChooseMenu(vs->Exit);
    EXPECT_TRUE(f.Visible());
}

// The rows of the schedule found in a text: lines of seven whole numbers (commas and a "$"
// allowed), the income first.
std::vector<std::vector<int>> ScheduleRows(const QString& text)
{
    static const QRegularExpression row(
        QStringLiteral("^\\s*\\$([\\d,]+)((?:\\s+[\\d,]+){6})\\s*$"));
    std::vector<std::vector<int>> rows;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (!m.hasMatch())
            continue;
        std::vector<int> values{m.captured(1).remove(QLatin1Char(',')).toInt()};
        for (const QString& cell : m.captured(2).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            values.push_back(QString(cell).remove(QLatin1Char(',')).toInt());
        rows.push_back(values);
    }
    return rows;
}

std::vector<std::vector<int>> PublishedSchedule()
{
    QFile file(qEnvironmentVariable("MDCALC_REFERENCE_DIR") + QStringLiteral("/md-child-support-schedule-2022.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<std::vector<int>> rows;
    QTextStream in(&file);
    in.readLine();  // headings
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        std::vector<int> values;
        for (const QString& cell : line.split(QLatin1Char(',')))
            values.push_back(cell.toInt());
        rows.push_back(values);
    }
    return rows;
}

TEST_F(Form1PrefsTest, GuidelinesGuideCarriesThePublishedScheduleRowForRow)
{
    const auto published = PublishedSchedule();
    ASSERT_EQ(published.size(), 577u);
    const QString path = ProgramFolderPath(QStringLiteral("MDFamLawArticle.rtf"));
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const auto rows = ScheduleRows(ParseRtf(ReadRtfFile(path)).PlainText());
    EXPECT_EQ(rows, published);
}

TEST_F(Form1PrefsTest, DocumentsOpenInThePreviewSaveAsPdfAndReturnToTheCaseWindow)
{
    const struct {
        const char* name;
        Menu Form1::*item;
        const char* file;
        QStringList phrases;  // in the order they appear
        bool schedule;
    } cases[] = {
        {"manual", &Form1::ViewManual, "Maryland_User_Manual.rtf",
         {"User Manual", "Starting the program", "The case window", "Each party's income", "Child support results",
          "Alimony recommendation", "The court worksheet", "Saving and opening a case", "Side tools", "Preferences",
          "Previewing, printing and saving documents"},
         false},
        {"interactive help", &Form1::NewHelp, "Maryland_User_Manual.rtf",
         {"User Manual", "Starting the program", "Previewing, printing and saving documents"},
         false},
        {"guide", &Form1::WSInstructions, "MDFamLawArticle.rtf",
         {"Maryland Child Support Guidelines", "12-201", "12-202", "12-203", "12-204",
          "Schedule of basic child support obligations"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFileInfo::exists(ProgramFolderPath(QString::fromLatin1(c.file)))) << c.file;
        Form1& f = Case();
        pt::ChooseMenu(f.*c.item);

        FormVS* vs = LoadedInstance<FormVS>();
        ASSERT_NE(vs, nullptr);
        EXPECT_TRUE(vs->Visible());
        EXPECT_TRUE(f.Visible());  // the case window stays behind the preview
        EXPECT_EQ(TheModel().PreviewCaller, "Manual");
        EXPECT_TRUE(vs->VS.IsDocEnded());
        EXPECT_GE(vs->VS.PageCount(), c.schedule ? 12 : 3);

        if (pdftools::Available()) {
            const QString pdf = work_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
            pt::AnswerNextFileDialog(pdf);
            pt::ChooseMenu(vs->SaveAsPDF);
            ASSERT_TRUE(QFileInfo::exists(pdf));
            EXPECT_EQ(pdftools::InfoField(pdf, "Pages").toInt(), vs->VS.PageCount());
            const QString text = pdftools::Text(pdf);
            qsizetype at = 0;
            for (const QString& phrase : c.phrases) {
                const qsizetype found = text.indexOf(phrase, at);
                EXPECT_GE(found, 0) << phrase.toStdString();
                if (found >= 0)
                    at = found;
            }
            if (c.schedule) {
                EXPECT_EQ(ScheduleRows(text), PublishedSchedule());
            }
            if (auto* notice = FindForm(QStringLiteral("Form17")))
                notice->Unload();
        }

        pt::ChooseMenu(vs->Exit);
        EXPECT_FALSE(IsInstanceLoaded<FormVS>());
        EXPECT_TRUE(f.Visible());
        FlushUnloadedForms();
    }
}

} // namespace
