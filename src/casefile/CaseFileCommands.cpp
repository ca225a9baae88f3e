#include "casefile/CaseFileCommands.h"

#include "casefile/CaseFileWindows.h"
#include "casefilecalc/CaseFileRecord.h"
#include "caseentry/Form1.h"
#include "model/TheModel.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/WholeFile.h"
#include "shell/MessageBox.h"
#include "shell/Prefs.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <string>
#include <string_view>

using namespace platform;

namespace casefile {

namespace {

const QString kExtension = QStringLiteral("QDX");
const QString kFilter = QStringLiteral("Kestrum_2024 Files|*.QDX");

// A case file is a few thousand bytes; a file far larger is none, and is not read into memory.
constexpr qint64 kLargestCaseFile = 32 * 1024 * 1024;

// The data folder when the user keeps the files there; empty (the dialog's own choice) when
// not, or when the folder is gone.
QString StartingFolder()
{
    if (prefs::Get(prefs::AppMd, "FileSaveDefault") != "UserDefault")
        return {};
    std::string& folder = TheModel().DataFolderPath;
    folder = prefs::Get(prefs::AppMd2024, "DataLoc");
    const QString path = QString::fromStdString(folder);
    return QFileInfo(path).isDir() ? path : QString();
}

void SetUp(CommonDialog& dialog, const QString& fileName, int flags)
{
    dialog.CancelError = false;
    dialog.FileName = fileName;
    dialog.InitDir = StartingFolder();
    dialog.Flags = flags;
    dialog.DefaultExt = kExtension;
    dialog.Filter = kFilter;
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString ProposedFileName(const QString& caseName)
{
    QString name;
    for (const QChar c : caseName)
        if (!QStringLiteral("\\/:*?<>|").contains(c) && c.unicode() >= 32 && c.unicode() != 127)
            name += c;
    bool onlyDots = true;
    for (const QChar c : name)
        onlyDots = onlyDots && c == QLatin1Char('.');
    return onlyDots ? QString() : name;
}

std::optional<QString> ChooseFileToSave(CommonDialog& dialog)
{
    SetUp(dialog, ProposedFileName(FormInstance<Form1>().ClaimantName.Text()), cdl::OFNOverwritePrompt);
    if (!dialog.ShowSave())
        return std::nullopt;
    return dialog.FileName;
}

std::optional<QString> ChooseFileToOpen(CommonDialog& dialog)
{
    SetUp(dialog, QString(), 0);
    if (!dialog.ShowOpen())
        return std::nullopt;
    QString path = dialog.FileName;
    // A name typed without its extension names the case file of that name.
    if (!QFileInfo::exists(path) && QFileInfo(path).suffix().isEmpty() && QFileInfo::exists(path + QLatin1Char('.') + kExtension))
        path += QLatin1Char('.') + kExtension;
    return path;
}

bool SaveCaseFile(const QString& path)
{
    const std::string bytes = casefilecalc::WriteCaseFile(TakeCase());
    QString problem;
    if (WriteWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &problem))
        return true;
    ShowMessage(QStringLiteral("The case could not be saved to %1: %2. No file was changed.").arg(Shown(path), problem),
                0, QStringLiteral("Save Error"));
    return false;
}

bool OpenCaseFile(const QString& path)
{
    WholeFileRead file = ReadWholeFile(path, kLargestCaseFile);
    QString problem = file.tooLarge ? QStringLiteral("the file is far larger than a case file") : file.problem;
    const QByteArray& bytes = file.bytes;

    std::optional<casefilecalc::CaseRecord> record;
    if (problem.isEmpty()) {
        casefilecalc::CaseFileRead read =
            casefilecalc::ReadCaseFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (read.Record)
            record = std::move(read.Record);
        else
            problem = QString::fromStdString(read.Fault);
    }
    if (!record) {
        ShowMessage(QStringLiteral("%1 could not be opened as a case file: %2. The case on screen has not changed.")
                        .arg(Shown(path), problem),
                    0, QStringLiteral("Open Error"));
        return false;
    }
    PlaceCase(*record);
    return true;
}

} // namespace casefile
