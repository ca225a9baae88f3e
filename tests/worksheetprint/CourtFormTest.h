// The fixture of the court-form tests: the worksheet window fixture, and the steps a user takes
// to print a form - the worksheet's print command, then saving the preview as a PDF file - with
// the PDF's text read back by pdftotext, page by page, as lines of single-blank-separated words.
#pragma once

#include "../platform/test_pdf_tools.h"
#include "../worksheet/WorksheetWindowTest.h"

#include "platform/TestHarness.h"
#include "shell/Form17.h"
#include "shell/FormVS.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class CourtFormTest : public WorksheetWindowTest {
protected:
    void SetUp() override
    {
        WorksheetWindowTest::SetUp();
        ASSERT_TRUE(pdfDir_.isValid());
    }

    // Types a text into a box of the worksheet page, as the user does.
    static void Type(platform::TextBox& box, const QString& text) { platform::testing::ReplaceText(box, text); }
    static void TypeValue(const char* array, int member, const QString& text)
    {
        Type(Page().ValueBox(array, member), text);
    }

    // The worksheet's print command; the preview it opens.
    static FormVS& PrintWorksheet()
    {
        platform::testing::ChooseMenu(Page().PReviewPrint);
        return platform::FormInstance<FormVS>();
    }

    // Saves the open preview as a PDF file (answering the file dialog and the notice) and
    // returns the file. With MDCALC_RENDER_DIR set, a copy is left there to be looked at.
    QString SavePdf(FormVS& preview, const QString& name)
    {
        const QString pdf = pdfDir_.filePath(name);
        platform::testing::AnswerNextFileDialog(pdf);
        platform::testing::ChooseMenu(preview.SaveAsPDF);
        platform::testing::Click(platform::FormInstance<Form17>().OK);
        if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty()) {
            QFile::remove(dir + QLatin1Char('/') + name);
            QFile::copy(pdf, dir + QLatin1Char('/') + name);
        }
        return pdf;
    }

    static int PageCount(const QString& pdf) { return pdftools::InfoField(pdf, QStringLiteral("Pages")).toInt(); }

    // The page's text lines, blanks simplified, empty lines dropped. The font's "fi" and "fl"
    // glyphs come back as ligature characters, and whether the blank after a "$" survives
    // depends on the amount's width, so amounts read as "$4,000".
    static QStringList PageLines(const QString& pdf, int page)
    {
        QString text = pdftools::PageText(pdf, page);
        text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
        QStringList lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.simplified().isEmpty())
                lines << line.simplified().replace(QStringLiteral("$ "), QStringLiteral("$"));
        return lines;
    }

    // Every expected line appears, whole, after the one before it.
    static void ExpectLinesInOrder(const QStringList& lines, const QStringList& expected, const char* where)
    {
        qsizetype at = 0;
        for (const QString& want : expected) {
            qsizetype found = -1;
            for (qsizetype i = at; i < lines.size(); ++i)
                if (lines[i] == want) {
                    found = i;
                    break;
                }
            if (found < 0) {
                ADD_FAILURE() << where << ": missing or out of order: \"" << want.toStdString() << "\"\nafter line "
                              << at << " of:\n"
                              << lines.join(QLatin1Char('\n')).toStdString();
                return;
            }
            at = found + 1;
        }
    }

    // Each page carries its number against the document's page count, once.
    static void ExpectNumberedPages(const QString& pdf, int pages)
    {
        ASSERT_EQ(PageCount(pdf), pages);
        for (int i = 1; i <= pages; ++i) {
            const QString text = pdftools::PageText(pdf, i);
            const QString stamp = QStringLiteral("Page %1 of %2").arg(i).arg(pages);
            EXPECT_EQ(text.count(stamp), 1) << "page " << i;
            EXPECT_EQ(text.count(QStringLiteral("Page ")), 1) << "page " << i << " has one number";
        }
    }

    // Numbered comment lines; typed into a comments box, one paragraph each (Enter after each).
    static QStringList NumberedComments(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("Comment line %1").arg(i, 3, 10, QLatin1Char('0'));
        return lines;
    }
    static QString Typed(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

    // The numbered comment lines of pages first to last, in document order.
    static QStringList CommentLinesOn(const QString& pdf, int first, int last)
    {
        QStringList found;
        for (int page = first; page <= last; ++page)
            for (const QString& line : PageLines(pdf, page))
                if (line.startsWith(QStringLiteral("Comment line ")))
                    found << line;
        return found;
    }

    QTemporaryDir pdfDir_;
};
