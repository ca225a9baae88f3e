// The fixture of the case file tests: a fresh settings folder and a folder for case files, a
// full-HD screen, a model as the program starts, the commands run as the user runs them, a case
// filled in every window, and every field's control read back for comparison.
#pragma once

#include "caseentry/Form1.h"
#include "casefile/CaseFileWindows.h"
#include "casefilecalc/CaseFileFields.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "model/TheModel.h"
#include "parenting/Form16.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/Settings.h"
#include "platform/TestHarness.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"
#include "WindowTest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

enum class Custody { NoMinors, Custodial, NonCustodial, Shared, Split };

// What reading derives afresh rather than restores: the parenting-time averages of the case
// window and of the parenting-time window, recomputed from the children's nights.
inline const std::set<int> kAverages = {16, 45, 46, 47, 379, 380, 381, 382};

// What the reading's recomputation writes again in the windows' own formats: the averages, the
// monthly gross incomes, the income and business windows' amounts and the indicators that
// follow them, the split counts (recounted from the children's rows).
inline std::set<int> RewrittenByReading()
{
    std::set<int> fields = kAverages;
    for (int n : {15, 17, 20, 21, 24, 25, 26, 29, 30, 33, 39, 42, 202, 203})
        fields.insert(n);
    for (int n = 95; n <= 134; ++n)
        fields.insert(n);
    for (int n = 190; n <= 206; ++n)
        fields.insert(n);
    for (int n = 399; n <= 486; ++n)
        fields.insert(n);
    return fields;
}


class CaseFileTest : public platform::testing::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        ASSERT_TRUE(QDir(dir_->path()).mkpath(QStringLiteral("settings")));
        qputenv("MDCALC_SETTINGS_DIR", dir_->filePath(QStringLiteral("settings")).toLocal8Bit());
        platform::SetFakeScreen(platform::ScreenInfo{1920, 1080, 15, 15});
        SetEndProgramHandler([] {});
        ResetProgramEndRequest();
        TheModel().Reset();
        Put("Kestrum_2024_Md", "Formula", "Proposed");
        Put("Kestrum_Md", "WSRounding", "NoCents");
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        TheModel().Reset();
        SetEndProgramHandler({});
        ResetProgramEndRequest();
        platform::SetFakeScreen(std::nullopt);
        qunsetenv("MDCALC_SETTINGS_DIR");
        dir_.reset();
    }

    static void Put(const char* app, const char* key, const std::string& value)
    {
        ASSERT_TRUE(platform::SaveSetting(app, "UserPrefs", key, value));
    }

    QString File(const QString& name) const { return dir_->filePath(name); }
    QString Folder() const { return dir_->path(); }

    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A saved record with field `number` spelled as `item` (bytes as they stand in the file), or
    // cut after field `length`, as an earlier version wrote it.
    static QByteArray WithField(const QByteArray& bytes, int number, const std::string& item);
    static QByteArray CutAfter(const QByteArray& bytes, int length);

    static Form1& CaseWindow() { return platform::FormInstance<Form1>(); }
    static Form9& Worksheet() { return platform::FormInstance<Form9>(); }

    // The case window's commands, with the file the user picks.
    static void SaveAs(const QString& path, platform::testing::Here where = platform::testing::Here::current())
    {
        CaseWindow().Show();
        platform::testing::AnswerNextFileDialog(path, where);
        platform::testing::ChooseMenu(CaseWindow().Save, where);
    }
    static void OpenFile(const QString& path, platform::testing::Here where = platform::testing::Here::current())
    {
        CaseWindow().Show();
        platform::testing::AnswerNextFileDialog(path, where);
        platform::testing::ChooseMenu(CaseWindow().Open, where);
    }

    // Every window gone and the model as the program starts: nothing of a case is left.
    static void NewProgram()
    {
        platform::DiscardAllForms();
        TheModel().Reset();
    }

    // Each field's control as the user sees it: its text, or its state and whether it is shown.
    static std::map<int, QString> FieldStates()
    {
        std::map<int, QString> states;
        for (const casefilecalc::Field& f : casefilecalc::Fields()) {
            platform::Control* c = casefile::FieldControl(f.Number);
            if (c == nullptr || f.Kind == casefilecalc::FieldKind::WrittenOnly)
                continue;
            QString s;
            if (auto* box = dynamic_cast<platform::TextBox*>(c))
                s = QStringLiteral("text ") + box->Text();
            else if (auto* combo = dynamic_cast<platform::ComboBox*>(c))
                s = QStringLiteral("combo ") + combo->Text();
            else if (auto* option = dynamic_cast<platform::OptionButton*>(c))
                s = QStringLiteral("option %1").arg(option->Value());
            else if (auto* check = dynamic_cast<platform::CheckBox*>(c))
                s = QStringLiteral("check %1 shown %2").arg(check->Value()).arg(check->Visible());
            states[f.Number] = s;
        }
        return states;
    }

    static void ExpectSameStates(const std::map<int, QString>& before, const std::map<int, QString>& after,
                                 const std::set<int>& mayDiffer = {})
    {
        ASSERT_EQ(before.size(), after.size());
        for (const auto& [n, state] : before) {
            if (mayDiffer.count(n) == 0) {
                EXPECT_EQ(after.at(n).toStdString(), state.toStdString()) << "field " << n;
            }
        }
    }

    // A case as the user leaves it in every window: the case window, both income windows, both
    // business windows (party and new spouse), the parenting time, and the worksheet imported,
    // computed and given its caption, children, comments over several lines, preparer and dates.
    static void FillCase(Custody custody);

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
