// The court worksheet printed from the usual screens, its sheet full size or reduced: the same
// pages whatever the screen and the sheet's size, the court seal among them in its own box,
// clear of the caption's words and rules.
#include "PrintedBounds.h"
#include "ScreenTest.h"

#include "platform/DocumentSurface.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "shell/Form17.h"
#include "shell/FormVS.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"

#include <QFile>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <string>

using namespace platform;
namespace ht = platform::testing;

namespace {

class PrintedWorksheet : public ScreenTest {};

// The PDF file's bytes, but for the moment it was made: what two savings of one document
// differ in.
QByteArray SavedPages(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const QRegularExpression made(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    const QRegularExpressionMatch found = made.match(QString::fromLatin1(bytes));
    if (found.hasMatch())
        bytes.remove(found.capturedStart(), found.capturedLength());
    return bytes;
}

// A case of that custody typed in on the screen, its worksheet opened (reduced or not), the
// court caption filled in, printed and saved as a PDF file: the file, and what is wrong on the
// first page.
QString PrintFrom(const ScreenSize& screen, const char* custody, bool reduced, const QString& pdf,
                  QStringList& problems)
{
    Form1& f = StartProgram(screen.info);
    TypeCase(f, custody);
    ht::Click(f.RunWaWs);
    Form9& sheet = FormInstance<Form9>();
    ht::Click(FormInstance<MDIForm1>().GetDataFromCommand);
    if (reduced)
        ht::ChooseMenu(sheet.ZoomIn);
    ht::TypeInto(sheet.County[0], "Baltimore City");
    ht::TypeInto(sheet.CourtAddress[0], "100 North Calvert Street, Baltimore");
    ht::TypeInto(sheet.CaseNumber[0], "24-C-123456");
    ht::TypeInto(sheet.CaseName[0], "Lee Smith");
    ht::TypeInto(sheet.CaseName[1], "Jordan Smith");
    ht::ChooseMenu(sheet.PReviewPrint);
    FormVS& preview = FormInstance<FormVS>();
    const bool shared = std::string(custody) == "Shared";
    problems = printed::Problems(*preview.VS.Page(1), shared ? 1368 : 1440, shared ? 10872 : 10800);
    ht::AnswerNextFileDialog(pdf);
    ht::ChooseMenu(preview.SaveAsPDF);
    ht::Click(FormInstance<Form17>().OK);
    ht::ChooseMenu(preview.Exit);
    return pdf;
}

TEST_F(PrintedWorksheet, TheSamePagesFromEveryScreenAndSheetSize)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* custody : {"Cust", "Shared"}) {
        std::optional<QByteArray> first;
        for (const ScreenSize& screen : {kScreens[0], kScreens[1]})
            for (const bool reduced : {false, true}) {
                const std::string where =
                    std::string(custody) + " from " + screen.name + (reduced ? ", reduced sheet" : ", full size");
                SCOPED_TRACE(where);
                // One file name for all: the PDF file carries its name as the document's title.
                const QString folder = dir.filePath(QString::fromStdString(where));
                ASSERT_TRUE(QDir().mkpath(folder));
                QStringList problems;
                const QString pdf =
                    PrintFrom(screen, custody, reduced, folder + QStringLiteral("/worksheet.pdf"), problems);
                if (const QString keep = qEnvironmentVariable("MDCALC_RENDER_DIR"); !keep.isEmpty())
                    QFile::copy(pdf, QStringLiteral("%1/%2.pdf").arg(keep, QString::fromStdString(where)));
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                const QByteArray pages = SavedPages(pdf);
                ASSERT_FALSE(pages.isEmpty());
                if (!first)
                    first = pages;
                else
                    EXPECT_TRUE(pages == *first) << "the pages differ from those printed from the first screen";
            }
    }
}

}  // namespace
