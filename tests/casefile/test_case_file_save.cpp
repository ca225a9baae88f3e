// The save and open commands around the record: the dialogs (proposed name, starting folder,
// the program's current folder left alone), cancelling, a file that cannot be written, replacing
// a file whole, the worksheet's own menu items, and the entry being typed ended by every save.
#include "CaseFileTest.h"

#include "casefile/CaseFileCommands.h"
#include "casefilecalc/CaseFileRecord.h"

#include "ChildProcess.h"

#include <QDir>

#include <optional>
#include <string_view>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

class CaseFileSaveTest : public CaseFileTest {};

TEST_F(CaseFileSaveTest, TheCaseNameIsProposedWithoutWhatAFileNameCannotHold)
{
    const struct {
        const char* caseName;
        const char* proposed;
    } cases[] = {
        {"Smith v. Smith 3/4/2024", "Smith v. Smith 342024"},
        {"a\\b/c:d*e?f<g>h|i", "abcdefghi"},
        {"  Doe \t2 ", "  Doe 2 "},
        {"..", ""},
        {"", ""},
        {"M\u00fcller", "M\u00fcller"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(casefile::ProposedFileName(QString::fromUtf8(c.caseName)), QString::fromUtf8(c.proposed)) << c.caseName;

    Form1& f1 = CaseWindow();
    f1.Show();
    f1.ClaimantName.SetText(QStringLiteral("Doe v. Doe 1/2/24"));
    AnswerNextFileDialogCancel();
    ChooseMenu(f1.Save);
    const ShownEntry dialog = ShownOfKind(QStringLiteral("Save")).back();
    EXPECT_EQ(dialog.text, "Doe v. Doe 1224");
    EXPECT_EQ(dialog.buttons, "Kestrum_2024 Files|*.QDX");
    EXPECT_EQ(f1.CommonDialog1.DefaultExt, "QDX");
    EXPECT_TRUE((f1.CommonDialog1.Flags & cdl::OFNOverwritePrompt) != 0);
}

TEST_F(CaseFileSaveTest, TheDialogsStartInTheDataFolderAndTheCurrentFolderStays)
{
    const QString data = File(QStringLiteral("Qdx Data"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString current = QDir::currentPath();
    const struct {
        const char* name;
        const char* fileSaveDefault;
        QString dataLoc;
        QString startsIn;
    } cases[] = {
        {"the user's data folder", "UserDefault", data, data},
        {"a data folder that is gone", "UserDefault", File(QStringLiteral("gone")), QString()},
        {"the dialog's own choice", "WindowsDefault", data, QString()},
        {"letter case counts", "userdefault", data, QString()},
    };
    Form1& f1 = CaseWindow();
    f1.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("Kestrum_Md", "FileSaveDefault", c.fileSaveDefault);
        Put("Kestrum_2024_Md", "DataLoc", c.dataLoc.toStdString());
        AnswerNextFileDialogCancel();
        ChooseMenu(f1.Open);
        EXPECT_EQ(ShownOfKind(QStringLiteral("Open")).back().text, c.startsIn) << "the dialog is shown either way";
        EXPECT_EQ(f1.CommonDialog1.InitDir, c.startsIn);
        AnswerNextFileDialogCancel();
        ChooseMenu(f1.Save);
        EXPECT_EQ(f1.CommonDialog1.InitDir, c.startsIn);
        EXPECT_EQ(QDir::currentPath(), current);
    }
    EXPECT_TRUE(QDir(Folder()).entryList({QStringLiteral("*.QDX")}, QDir::Files).isEmpty()) << "cancel writes nothing";
    EXPECT_TRUE(ShownOfKind(QStringLiteral("Box")).empty()) << "and says nothing";
}

TEST_F(CaseFileSaveTest, AFileIsReplacedWholeOrNotAtAll)
{
    FillCase(Custody::Custodial);
    const QString path = File(QStringLiteral("Doe.QDX"));
    WriteBytes(path, QByteArray("an older file that must be replaced whole, not overwritten in place") +
                         QByteArray(20000, 'x'));
    SaveAs(path);
    const QByteArray written = Bytes(path);
    EXPECT_TRUE(written.startsWith("\"M\xfc" "ller")) << written.left(40).toStdString();
    EXPECT_TRUE(written.endsWith("\"1\",\"0\"\r\n"));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("Doe.QDX")}) << "no temporary file is left";

    // A folder that does not exist: a message, and nothing written.
    const QString nowhere = File(QStringLiteral("no such folder/Doe.QDX"));
    CaseWindow().Show();
    AnswerNextFileDialog(nowhere);
    AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")));
    ChooseMenu(CaseWindow().Save);
    const ShownEntry box = ShownOfKind(QStringLiteral("Box")).back();
    EXPECT_EQ(box.title, "Save Error");
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The case could not be saved to ") + QDir::toNativeSeparators(nowhere)))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("No file was changed.")));
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // A read-only file is not replaced behind the user's back.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    if (!QFileInfo(path).isWritable()) {
        AnswerNextFileDialog(path);
        AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")));
        ChooseMenu(CaseWindow().Save);
        EXPECT_EQ(Bytes(path), written);
    }
}

// A disk that refuses the record part-way (here a file size limit in a child process that runs
// the save command as the user does): the user is told why, the case file saved before keeps
// every byte, and nothing is left beside it. From the case window and from the worksheet.
TEST_F(CaseFileSaveTest, AFullDiskLeavesTheSavedCaseAsItWasAndSaysWhy)
{
    if (!childprocess::Available())
        GTEST_SKIP() << "no file size limits here";
    FillCase(Custody::Shared);
    ASSERT_TRUE(Worksheet().Visible());
    const QString path = File(QStringLiteral("Doe.QDX"));
    SaveAs(path);
    const QByteArray saved = Bytes(path);
    ASSERT_GT(saved.size(), 2000);
    CaseWindow().ClaimAge.SetText(QStringLiteral("45"));  // a change the failed save must not half-write

    const struct {
        const char* name;
        Form* window;
        Menu* command;
    } commands[] = {
        {"the case window", &CaseWindow(), &CaseWindow().Save},
        {"the worksheet", &Worksheet(), &Worksheet().SaveWorksheet},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        const auto save = [&] {
            c.window->Show();
            AnswerNextFileDialog(path);
            AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")));
            ChooseMenu(*c.command);
            const std::vector<ShownEntry> boxes = ShownOfKind(QStringLiteral("Box"));
            return boxes.empty() ? std::string("no message") : (boxes.back().title + "|" + boxes.back().text).toStdString();
        };
        const childprocess::ChildResult child = childprocess::RunInChild(save, saved.size() / 2);
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.report, "Save Error|The case could not be saved to " +
                                    QDir::toNativeSeparators(path).toStdString() + ": " +
                                    childprocess::SystemText(EFBIG) + ". No file was changed.");
        EXPECT_EQ(Bytes(path), saved);
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Doe.QDX")});
    }
}

TEST_F(CaseFileSaveTest, ANameTypedWithoutItsExtensionOpensTheCaseFile)
{
    FillCase(Custody::Custodial);
    SaveAs(File(QStringLiteral("Doe")));  // the dialog adds the default extension
    ASSERT_TRUE(QFileInfo::exists(File(QStringLiteral("Doe.QDX"))));
    NewProgram();
    OpenFile(File(QStringLiteral("Doe")));
    EXPECT_EQ(CaseWindow().ClaimAge.Text(), "44");
}

TEST_F(CaseFileSaveTest, TheWorksheetSavesAndOpensTheWholeCaseAndStaysInFront)
{
    FillCase(Custody::Shared);
    Form9& f9 = Worksheet();
    ASSERT_TRUE(f9.Visible());
    const QString path = File(QStringLiteral("from worksheet.QDX"));
    AnswerNextFileDialog(path);
    ChooseMenu(f9.SaveWorksheet);
    EXPECT_EQ(ShownOfKind(QStringLiteral("Save")).back().text, QStringLiteral("M\u00fcller, Ren\u00e9e v. O'Brien \u2013 2024"));
    const QByteArray saved = Bytes(path);
    ASSERT_FALSE(saved.isEmpty());

    f9.Comments[2].SetText(QStringLiteral("changed"));
    CaseWindow().ClaimAge.SetText(QStringLiteral("50"));
    AnswerNextFileDialog(path);
    ChooseMenu(f9.OpenWorksheet);
    EXPECT_EQ(f9.Comments[2].Text(), "Line one of the comments,\r\nwith a comma.\r\n\r\nAfter a blank line.");
    EXPECT_EQ(CaseWindow().ClaimAge.Text(), "44");
    EXPECT_TRUE(f9.Visible());
    EXPECT_EQ(ActiveForm(), &f9);
}

// Every save ends the entry being typed in the worksheet first, as Tab does: a box left holding no
// figure goes back to what it held, with a beep, and the file holds that, whichever window's Save
// is chosen. The case opened again calculates its worksheet without a word.
TEST_F(CaseFileSaveTest, EverySaveEndsTheEntryBeingTypedAsTabDoes)
{
    struct Case {
        const char* what;
        std::optional<Custody> custody;  // none: a new case, the worksheet run on it
        TextBox& (*box)();
        const char* typed;
        int field;
        bool fromWorksheet;  // saved with the worksheet's own menu, else the case window's
    };
    const auto lineOneParent2 = []() -> TextBox& { return Worksheet().ValueBox("f1", 0); };
    const auto worksheetBNights = []() -> TextBox& { return Worksheet().ValueBox("m9", 2); };
    const Case cases[] = {
        {"a group begun in a new case's Worksheet A line 1", std::nullopt, lineOneParent2, "7,92", 59, false},
        {"a lone minus in a new case's Worksheet A line 1", std::nullopt, lineOneParent2, "-", 59, false},
        {"a group begun in Worksheet A line 1", Custody::Custodial, lineOneParent2, "7,92", 59, false},
        {"a lone minus in Worksheet A line 1", Custody::Custodial, lineOneParent2, "-", 59, false},
        {"a group begun, the worksheet's own Save", Custody::Custodial, lineOneParent2, "7,92", 59, true},
        {"a point alone in Worksheet B's overnights", Custody::Shared, worksheetBNights, ".", 319, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewProgram();
        if (c.custody) {
            FillCase(*c.custody);
        } else {
            CaseWindow().Show();
            CaseWindow().RunWaWs_Click();
        }
        ClearLog();
        TextBox& box = c.box();
        const QString held = box.Text();
        ASSERT_NE(held, QString::fromLatin1(c.typed));
        ReplaceText(box, QString::fromLatin1(c.typed));
        ASSERT_EQ(box.Text(), QString::fromLatin1(c.typed));

        const int beeps = BeepCount();
        const QString path = File(QStringLiteral("typing.QDX"));
        if (c.fromWorksheet) {
            AnswerNextFileDialog(path);
            ChooseMenu(Worksheet().SaveWorksheet);
        } else {
            SaveAs(path);
        }
        EXPECT_EQ(box.Text(), held) << "on screen";
        EXPECT_EQ(BeepCount() - beeps, 1);
        const QByteArray saved = Bytes(path);
        const casefilecalc::CaseFileRead read =
            casefilecalc::ReadCaseFile(std::string_view(saved.constData(), static_cast<std::size_t>(saved.size())));
        ASSERT_TRUE(read.Record.has_value()) << read.Fault;
        EXPECT_EQ(QString::fromStdString((*read.Record)[c.field].Text), held) << "in the file";

        NewProgram();
        OpenFile(path);
        EXPECT_EQ(ShownOfKind(QStringLiteral("Box")).size(), 0u);
        CaseWindow().RunWaWs_Click();
        // Every box read; a new case then stops where it stopped before anything was typed.
        const QString stop =
            c.custody ? QString() : QStringLiteral("Please ReEnter Number Of Minor Children Remaining From Marriage");
        if (!stop.isEmpty())
            AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")));
        Click(FormInstance<MDIForm1>().CalculateWSCommand);
        const std::vector<ShownEntry> shown = ShownOfKind(QStringLiteral("Box"));
        ASSERT_EQ(shown.size(), stop.isEmpty() ? 0u : 1u) << "a message on the case opened again";
        if (!stop.isEmpty()) {
            EXPECT_EQ(shown[0].text, stop);
        }
    }
}

} // namespace
