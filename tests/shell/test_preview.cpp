// The print-preview window: the opener protocol, saving as PDF with its notice, printing,
// finding a text, rich-text documents, and leaving the preview (caller shown, scale factors).
#include "ShellTestSupport.h"

#include "../platform/test_pdf_tools.h"
#include "ChildProcess.h"
#include "FakePrinters.h"

#include "caseentry/Form1.h"
#include "casefile/CaseFileCommands.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "shell/Form17.h"
#include "shell/FormFind.h"
#include "shell/FormVS.h"
#include "shell/Prefs.h"
#include "model/TheModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace platform;
namespace pt = platform::testing;

namespace {

// Windows the preview may return to, standing in for the real ones by name.
class OpenerWindow : public Form {
public:
    // OpenerWindow is the window behind the caller tag "Opener" that SetUp registers.
    OpenerWindow() : Form("PreviewOpener") {}
};
class StandInForm1 : public Form {
public:
    StandInForm1() : Form("Form1") {}
};
class StandInForm9 : public Form {
public:
    // Form9 starts low at top 900, so CallerTagsShowTheirWindows can see that showing it as caller
    // moves it to top 0.
    StandInForm9() : Form("Form9") { SetTop(900); }
};
class StandInMDIForm1 : public Form {
public:
    StandInMDIForm1() : Form("MDIForm1") {}
};

class PreviewTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Failures reported through the hook become gtest failures unless a hook is already set.
        pt::SetTestMode(true);
        if (!pt::GetFailureHook())
            pt::SetFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_TRUE(dir_.isValid());
        // The current folder is kept so TearDown can restore it after a PDF save changes it.
        startFolder_ = QDir::currentPath();
        ClearPreviewCallers();
        // Each test starts with one registered caller, "Opener", which shows OpenerWindow.
        RegisterPreviewCaller("Opener", [] { FormInstance<OpenerWindow>().Show(); });
    }
    void TearDown() override
    {
        ClearPreviewCallers();
        // The empty path undoes any SetOutputPdf a test made, so a later test does not print into
        // a removed temporary folder.
        Printer().SetOutputPdf(QString());
        QDir::setCurrent(startFolder_);  // the PDF command may have moved it into the data folder
        ShellTest::TearDown();
    }

    // A document drawn the way the reports draw theirs: one heading per page.
    FormVS& OpenDocument(const QStringList& pageTexts, const std::string& caller = "Opener")
    {
        // The caller tag is recorded by the preview and names the window shown again on leaving.
        FormVS& f = OpenPreview(caller);
        f.VS.SetMarginBottom(720);
        f.VS.SetMarginTop(720);
        f.VS.SetMarginLeft(700);
        f.VS.SetMarginRight(360);
        for (int i = 0; i < pageTexts.size(); ++i) {
            // NewPage comes before every page but the first, so n texts make n pages, each with
            // one paragraph.
            if (i > 0)
                f.VS.NewPage();
            // Each heading starts at the same height on its page.
            f.VS.SetCurrentY(1440);
            f.VS.PrintParagraph(pageTexts[i]);
        }
        // The document is ended before the preview is used, as the reports do.
        f.VS.EndDoc();
        return f;
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Every file a test writes goes into this folder, which is removed with the fixture.
    QTemporaryDir dir_;
    QString startFolder_;
};

TEST_F(PreviewTest, MenusCarryTheirCaptionsWithLeadingBlanks)
{
    FormVS& f = OpenDocument({"One"});
    EXPECT_EQ(f.Caption(), "Print And Preview Document");
    EXPECT_EQ(f.Exit.Caption(), "Exit Preview");
    // The leading blanks in the menu captions are part of the expected text.
    EXPECT_EQ(f.Print.Caption(), "     Print");
    EXPECT_EQ(f.PrintDocument.Caption(), "Print This Document");
    EXPECT_EQ(f.Find.Caption(), "      Find");
    EXPECT_EQ(f.Findtxt.Caption(), "Find A Text String In Document");
    EXPECT_EQ(f.Save.Caption(), "     Save");
    EXPECT_EQ(f.SaveAsPDF.Caption(), "Save This Image As A Portable Document File (PDF)");
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(TheModel().PreviewCaller, "Opener");
    // One text gives one page, and the document is already ended.
    EXPECT_EQ(f.VS.PageCount(), 1);
    EXPECT_TRUE(f.VS.IsDocEnded());
}

TEST_F(PreviewTest, SaveAsPdfWritesEveryPageInOrderAndLeavesTheNoticeToBeClosed)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    FormVS& f = OpenDocument({"Alpha page heading", "Bravo page heading", "Charlie page heading"});
    const QString pdf = Path("report.pdf");
    // The file dialog's answer is queued before the menu opens it.
    pt::AnswerNextFileDialog(pdf);
    pt::ChooseMenu(f.SaveAsPDF);

    // Exactly one save dialog is logged for the one command.
    const auto saves = pt::ShownOfKind("Save");
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "3");
    const QString text = pdftools::Text(pdf);
    // Rising positions of the three headings in the extracted text show the pages were written in
    // order.
    const auto a = text.indexOf("Alpha page heading");
    const auto b = text.indexOf("Bravo page heading");
    const auto c = text.indexOf("Charlie page heading");
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    // Page 2 holding the second heading shows the page breaks reached the PDF.
    EXPECT_TRUE(pdftools::PageText(pdf, 2).contains("Bravo page heading"));

    // The notice waits for its OK, then goes; the preview stays.
    Form17* notice = LoadedInstance<Form17>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Caption(), "SAVING IMAGE");
    EXPECT_TRUE(notice->OK.Visible());
    // Label1 keeps its wait caption while hidden once the save is done.
    EXPECT_FALSE(notice->Label1.Visible());
    EXPECT_EQ(notice->Label1.Caption(), "SAVING IMAGE - PLEASE WAIT........");
    pt::Click(notice->OK);
    EXPECT_FALSE(IsInstanceLoaded<Form17>());
    EXPECT_TRUE(IsInstanceLoaded<FormVS>());
}

// A disk that refuses the PDF part-way (here a file size limit in a child process that runs the
// command as the user does): the message says why, the PDF saved before keeps every byte and
// nothing is left beside it.
TEST_F(PreviewTest, SaveAsPdfOnAFullDiskLeavesTheOldFileAndSaysWhy)
{
    if (!childprocess::Available())
        GTEST_SKIP() << "no file size limits here";
    // The file dialog opens in its default place for this test.
    Put(prefs::AppMd, "FileSaveDefault", "WindowsDefault");
    FormVS& f = OpenDocument({"Alpha page heading", "Bravo page heading"});
    const QString pdf = Path("report.pdf");
    // An existing file the failed save must leave byte for byte.
    const QByteArray old = "%PDF-1.4 an earlier report the user keeps\n";
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The save runs in the child: it queues the file name, answers the error box with its Command1
    // button and returns the last box as "title|text", or "no message" if none was shown.
    const auto save = [&] {
        pt::AnswerNextFileDialog(pdf);
        pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
        pt::ChooseMenu(f.SaveAsPDF);
        const auto boxes = pt::ShownOfKind("Box");
        return boxes.empty() ? std::string("no message") : (boxes.back().title + "|" + boxes.back().text).toStdString();
    };
    // The child hands back what save returned as its report.
    const childprocess::ChildResult child = childprocess::RunInChild(save, 1000);
    ASSERT_TRUE(child.finished);
    // The message gives the path with native separators and the system's text for EFBIG.
    EXPECT_EQ(child.report, "PDF Not Saved|The PDF file could not be saved as " +
                                QDir::toNativeSeparators(pdf).toStdString() + ": " + childprocess::SystemText(EFBIG) +
                                ". No file was changed. Please choose another name or folder and save again.");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == old);
    // Hidden files are listed too, so a partly written file left beside the PDF would show up
    // here.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

TEST_F(PreviewTest, SaveAsPdfCases)
{
    struct Case {
        const char* name;
        const char* fileSaveDefault;
        bool cancel;
        bool unwritable;
    };
    const Case cases[] = {
        {"cancelled: no file, no notice", "WindowsDefault", true, false},
        {"unwritable path: message, notice can be closed", "WindowsDefault", false, true},
        {"user default folder: dialog opens there", "UserDefault", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log makes each case count only its own dialogs and boxes.
        pt::ClearLog();
        Put(prefs::AppMd, "FileSaveDefault", c.fileSaveDefault);
        // DataLoc names the data folder that the "user default folder" case expects to become
        // current.
        Put(prefs::AppMd2024, "DataLoc", dir_.path().toStdString());
        // A button colour set for the user, which the notice's OK must not take on.
        Put("Pellanor2024", "BackColor", "255");
        FormVS& f = OpenDocument({"Page one"});
        // The unwritable path lies in a folder that does not exist; "saved" has no extension on
        // purpose.
        const QString pdf = c.unwritable ? QStringLiteral("/no/such/folder/out.pdf") : Path("saved");
        if (c.cancel)
            pt::AnswerNextFileDialogCancel();
        else
            pt::AnswerNextFileDialog(pdf);
        if (c.unwritable)
            pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
        pt::ChooseMenu(f.SaveAsPDF);

        if (c.cancel) {
            // A cancelled dialog writes no file and shows no notice.
            EXPECT_FALSE(IsInstanceLoaded<Form17>());
        } else if (c.unwritable) {
            const auto boxes = pt::ShownOfKind("Box");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "PDF Not Saved");
            EXPECT_TRUE(boxes[0].text.contains("out.pdf"));
            // After the failure the notice still appears and closes with its OK.
            Form17* notice = LoadedInstance<Form17>();
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->OK.Visible());
            pt::Click(notice->OK);
            EXPECT_FALSE(IsInstanceLoaded<Form17>());
        } else {
            // A name typed without extension gets ".pdf"; the data folder became the current one.
            EXPECT_TRUE(QFileInfo::exists(Path("saved.pdf")));
            EXPECT_EQ(QDir::current().canonicalPath(), QDir(dir_.path()).canonicalPath());
            EXPECT_EQ(PreviewDataFolderPath(), dir_.path().toStdString());
            // The notice's OK is a plain button: the user's button colour does not reach it.
            EXPECT_NE(FormInstance<Form17>().OK.BackColor(), 255);
            pt::Click(FormInstance<Form17>().OK);
        }
        // The dialog's CancelError stays false in every case, the cancelled one included.
        EXPECT_EQ(f.CommonDialog1.CancelError, false);
        f.Unload();
        // Flushing unloaded forms lets the next case open its own preview.
        FlushUnloadedForms();
    }
}

// The PDF dialog proposes the case name, as saving the case does, with ".pdf", wherever the
// dialog opens; with no case name (or no case window yet) it proposes nothing.
TEST_F(PreviewTest, PdfDialogProposesTheCaseNameAsTheCaseSaveDoes)
{
    const struct {
        const char* caseName;  // nullptr: no case window loaded
        const char* fileSaveDefault;
        const char* proposed;
    } cases[] = {
        {"Smith v. Jones", "WindowsDefault", "Smith v. Jones.pdf"},
        {"Smith v. Jones", "UserDefault", "Smith v. Jones.pdf"},
        {"Doe: Custody/Support?", "WindowsDefault", "Doe CustodySupport.pdf"},
        {"", "WindowsDefault", ""},
        {"   ", "UserDefault", ""},
        {nullptr, "WindowsDefault", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caseName != nullptr ? c.caseName : "(no case window)");
        // A fresh fixture means no case window remains loaded from the previous case.
        TearDown();
        SetUp();
        Put(prefs::AppMd, "FileSaveDefault", c.fileSaveDefault);
        Put(prefs::AppMd2024, "DataLoc", dir_.path().toStdString());
        const QString proposed = QString::fromLatin1(c.proposed);
        if (c.caseName != nullptr) {
            Form1& f1 = FormInstance<Form1>();
            f1.Show();
            pt::ReplaceText(f1.ClaimantName, QString::fromLatin1(c.caseName));
            // The case save's proposal is compared only where a name is proposed.
            if (!proposed.isEmpty()) {
                // The case save's proposal for the same case name is the same name.
                platform::CommonDialog caseDialog;
                pt::AnswerNextFileDialogCancel();
                // Cancelling the case save dialog yields no file.
                EXPECT_FALSE(casefile::ChooseFileToSave(caseDialog).has_value());
                // The case save dialog's logged text is its proposed name; with ".pdf" added it
                // must equal the PDF proposal, so "Doe: Custody/Support?" gives "Doe
                // CustodySupport" in both.
                EXPECT_EQ(pt::LastShown().text + QStringLiteral(".pdf"), proposed);
            }
        }
        FormVS& f = OpenDocument({"Page one"});
        // The log is cleared after the case save so saves below holds only the PDF dialog.
        pt::ClearLog();
        pt::AnswerNextFileDialogCancel();

        pt::ChooseMenu(f.SaveAsPDF);

        const auto saves = pt::ShownOfKind("Save");
        ASSERT_EQ(saves.size(), 1u);
        // The log shows the proposed name, or the starting folder when none is proposed.
        const bool userFolder = QLatin1String(c.fileSaveDefault) == QLatin1String("UserDefault");
        // A proposed name is logged as the text; with no name, UserDefault logs the data folder
        // and WindowsDefault logs an empty text.
        EXPECT_EQ(saves[0].text, !proposed.isEmpty() ? proposed : userFolder ? dir_.path() : QString());
        EXPECT_FALSE(IsInstanceLoaded<Form17>());
        f.Unload();
        FlushUnloadedForms();
    }
}

TEST_F(PreviewTest, PrintGoesToTheProgramsPrinterOrSaysWhyNot)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    FormVS& f = OpenDocument({"First printed", "Second printed", "Third printed"});

    // Cancelled: nothing printed.
    const QString pdf = Path("printed.pdf");
    // SetOutputPdf sends the program's printer to a PDF file, so what was printed can be read
    // back.
    Printer().SetOutputPdf(pdf);
    // The printer dialog's answer is queued before each print command; false cancels it.
    pt::AnswerNextPrinterDialog(false);
    pt::ChooseMenu(f.PrintDocument);
    EXPECT_FALSE(QFileInfo::exists(pdf));

    pt::AnswerNextPrinterDialog(true);
    pt::ChooseMenu(f.PrintDocument);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), "3");
    EXPECT_TRUE(pdftools::PageText(pdf, 3).contains("Third printed"));
    EXPECT_TRUE(pt::ShownOfKind("Box").empty());

    // A printer that cannot print is said so.
    Printer().SetOutputPdf(QStringLiteral("/no/such/folder/print.pdf"));
    pt::AnswerNextPrinterDialog(true);
    pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
    pt::ChooseMenu(f.PrintDocument);
    const auto boxes = pt::ShownOfKind("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Print Error");
    // The preview stays open after the print error.
    EXPECT_TRUE(IsInstanceLoaded<FormVS>());
}

// With no printer the print fails and is said so; the printer chosen next, a file, prints.
TEST_F(PreviewTest, AFailedPrintLeavesThePrinterReadyForTheNextChoice)
{
    // The failed print goes to the system's default printer: only the stand-ins keep the
    // machine's own out of reach.
    if (!fakeprinters::Available())
        GTEST_SKIP() << "the machine's printers cannot be kept out here";
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    FormVS& f = OpenDocument({"Printed at last"});
    // The printer the dialog chooses is changed here directly, before each print.
    QPrinter& chosen = SelectedPrinter();
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(QString());  // no printer here
    pt::AnswerNextPrinterDialog(true);
    pt::AnswerNextModal("Box", pt::ClickButtonAnswer("Command1"));
    // The error box is answered by its Command1 button.
    pt::ChooseMenu(f.PrintDocument);
    const auto boxes = pt::ShownOfKind("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Print Error");

    const QString file = Path("chosen.pdf");
    // The same printer object now prints to a file, two copies.
    chosen.setOutputFileName(file);
    chosen.setCopyCount(2);
    pt::AnswerNextPrinterDialog(true);
    pt::ChooseMenu(f.PrintDocument);
    // Still only the earlier box: the second print shows no error.
    EXPECT_EQ(pt::ShownOfKind("Box").size(), 1u);
    // The program's printer took the copy count from the printer chosen.
    EXPECT_EQ(Printer().QtPrinter().copyCount(), 2);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(pdftools::PageText(file, 1).contains("Printed at last"));

    // The chosen printer is put back to no file and one copy and handed to Printer, so later tests
    // do not inherit this set-up.
    chosen.setOutputFileName(QString());
    chosen.setCopyCount(1);
    Printer().UsePrinter(chosen);
}

// Maryland practitioners print on US Letter: a saved PDF and a printout of the preview come
// out 8.5 x 11 inches where the printer names no paper of its own.
TEST_F(PreviewTest, PdfAndPrintoutAreOnLetterPaper)
{
    if (!pdftools::Available())
        GTEST_SKIP() << "pdftotext/pdfinfo not installed";
    FormVS& f = OpenDocument({"On letter paper"});
    const QString saved = Path("saved.pdf");
    pt::AnswerNextFileDialog(saved);
    pt::ChooseMenu(f.SaveAsPDF);
    // The notice is closed before printing, as a user would close it.
    pt::Click(FormInstance<Form17>().OK);
    const QString printed = Path("printed.pdf");
    Printer().SetOutputPdf(printed);
    pt::AnswerNextPrinterDialog(true);
    pt::ChooseMenu(f.PrintDocument);

    for (const QString& pdf : {saved, printed}) {
        SCOPED_TRACE(pdf.toStdString());
        // PDF sizes are in points, 72 to the inch, so 612 x 792 is 8.5 x 11 inches.
        EXPECT_TRUE(pdftools::InfoField(pdf, "Page size").startsWith("612 x 792"));
    }
}

// Enter in the find dialog presses its default button, "Find Next": the first match, then the
// next, as the user types the text and presses Enter again.
TEST_F(PreviewTest, EnterInTheFindDialogSearchesOnFromTheLastMatch)
{
    FormVS& f = OpenDocument({"hay one", "hay two needle", "hay three", "hay four", "hay five needle"});
    pt::AnswerNextModal("FormFind", [&](Form& form) {
        auto& find = static_cast<FormFind&>(form);
        // btnFind[1] is "Find Next"; it, not "Find First", is the default button.
        EXPECT_TRUE(find.btnFind[1].Default());
        EXPECT_FALSE(find.btnFind[0].Default());
        // The "\r" typed after the text presses Enter; "Needle" finds "needle", so the match
        // ignores case.
        pt::TypeInto(find.txtFind, "Needle\r");
        EXPECT_EQ(find.SearchPage(), 2);
        EXPECT_EQ(f.VS.PreviewPage(), 2);
        // Enter again searches on from the last match, on page 2, to page 5.
        pt::PressKey(find, keys::Return);
        EXPECT_EQ(find.SearchPage(), 5);
        EXPECT_EQ(f.VS.PreviewPage(), 5);
        pt::Click(find.Exit);
    });
    // The menu opens the find dialog modally; the handler above runs while it is up.
    pt::ChooseMenu(f.Findtxt);
    EXPECT_FALSE(IsInstanceLoaded<FormFind>());
}

// The word "needle" on pages 2 and 5 of a five-page document.
TEST_F(PreviewTest, FindFirstNextAndNotFound)
{
    FormVS& f = OpenDocument({"hay one", "hay two needle", "hay three", "hay four", "hay five needle"});
    DocumentSurface& vs = f.VS;
    // The pen and fill settings are kept to check that the search marks leave them as they were.
    const double width0 = vs.PenWidth();
    const QColor color0 = vs.PenColor();
    const auto style0 = vs.PenStyle();
    const auto fill0 = vs.FillStyle();

    // Marks live in a page's markOps, apart from its ops, so marking leaves the page's own drawing
    // unchanged.
    auto markOn = [&](int page) { return !vs.Page(page)->markOps.empty(); };

    pt::AnswerNextModal("FormFind", [&](Form& form) {
        auto& find = static_cast<FormFind&>(form);
        EXPECT_EQ(find.Caption(), "Find Text");
        EXPECT_EQ(find.Label1.Caption(), "Enter Text String To Find");
        EXPECT_EQ(find.btnFind[0].Caption(), "Find First");
        EXPECT_EQ(find.btnFind[1].Caption(), "Find Next");
        pt::TypeInto(find.txtFind, "Needle");

        pt::Click(find.btnFind[0]);
        EXPECT_EQ(find.SearchPage(), 2);
        EXPECT_EQ(vs.PreviewPage(), 2);
        ASSERT_TRUE(markOn(2));
        const DrawOp& mark = vs.Page(2)->markOps.front();
        EXPECT_EQ(mark.kind, DrawOp::Kind::Rect);
        EXPECT_EQ(mark.color, QColor(200, 0, 0));
        EXPECT_DOUBLE_EQ(mark.penWidth, 50);
        EXPECT_FALSE(mark.filled);
        // The one op is the page's paragraph; the rectangle is not among them.
        EXPECT_EQ(vs.Page(2)->ops.size(), 1u);  // the page itself is untouched

        pt::Click(find.btnFind[1]);
        EXPECT_EQ(vs.PreviewPage(), 5);
        EXPECT_TRUE(markOn(5));
        // Moving to the next match removes the mark from the previous page.
        EXPECT_FALSE(markOn(2));

        // Past the last match, page and position go back to 0 and the "Not Found" box is shown.
        pt::Click(find.btnFind[1]);  // no further match
        EXPECT_EQ(find.SearchPage(), 0);
        EXPECT_EQ(find.SearchPosition(), 0);

        // With the position reset, the search starts again from page 1 and finds page 2.
        pt::Click(find.btnFind[1]);  // starts again at page 1
        EXPECT_EQ(vs.PreviewPage(), 2);
        EXPECT_TRUE(markOn(2));

        pt::Click(find.Exit);
    });
    // The OK answers the "Not Found" box that the third Find Next shows.
    pt::AnswerNextMsgBox(msgbox::OK);
    pt::ChooseMenu(f.Findtxt);

    const auto notFound = pt::ShownOfKind("MsgBox");
    ASSERT_EQ(notFound.size(), 1u);
    EXPECT_EQ(notFound[0].title, "Not Found");
    // The blanks around the searched text are part of the message.
    EXPECT_EQ(notFound[0].text, "Cannot find the string ' Needle ' in the document. ");
    // Leaving the dialog removes every mark.
    for (int p = 1; p <= 5; ++p)
        EXPECT_FALSE(markOn(p)) << "page " << p;
    EXPECT_FALSE(IsInstanceLoaded<FormFind>());
    EXPECT_EQ(vs.PenWidth(), width0);
    EXPECT_EQ(vs.PenColor(), color0);
    EXPECT_EQ(vs.PenStyle(), style0);
    EXPECT_EQ(vs.FillStyle(), fill0);
}

TEST_F(PreviewTest, LeavingShowsTheCallerAndAdjustsTheScaleFactors)
{
    CaseModel& m = TheModel();
    struct Case {
        const char* monAdj;
        bool saveFirst;  // the PDF notice is scaled while the preview is open
        double open;
        double after;
    };
    const Case cases[] = {
        {"0.8", false, 1.28, 1.024},
        {"abc", false, 1.28, 1.28},
        {"1", false, 1.28, 1.28},
        {"0.8", true, 1.28, 1.024},
    };
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.monAdj) + (c.saveFirst ? " after a PDF save" : ""));
        Put(prefs::AppMd, "MonAdj", c.monAdj);
        // Hiding the opener first shows that leaving the preview is what makes it visible again.
        FormInstance<OpenerWindow>().Hide();
        FormVS& f = OpenDocument({"Page"});
        EXPECT_NEAR(m.DisplayScaleX, c.open, 1e-6);
        EXPECT_NEAR(m.DisplayScaleY, c.open, 1e-6);
        EXPECT_NEAR(m.DisplayScaleMin, c.open, 1e-6);
        if (c.saveFirst) {
            pt::AnswerNextFileDialog(Path("scaled.pdf"));
            pt::ChooseMenu(f.SaveAsPDF);
            pt::Click(FormInstance<Form17>().OK);
        }
        EXPECT_FALSE(FormInstance<OpenerWindow>().Visible());
        pt::ChooseMenu(f.Exit);
        EXPECT_FALSE(IsInstanceLoaded<FormVS>());
        EXPECT_TRUE(FormInstance<OpenerWindow>().Visible());
        EXPECT_NEAR(m.DisplayScaleX, c.after, 1e-6);
        EXPECT_NEAR(m.DisplayScaleY, c.after, 1e-6);
        EXPECT_NEAR(m.DisplayScaleMin, c.after, 1e-6);
        // Unloaded forms are flushed so the next case opens a new preview.
        FlushUnloadedForms();
    }
}

TEST_F(PreviewTest, ClosingTheWindowLeavesItOnceAndDiscardsTheDocument)
{
    Put(prefs::AppMd, "MonAdj", "0.8");
    SetFakeScreen(ScreenInfo{1024, 768, 15, 15});
    FormVS& f = OpenDocument({"Page"});
    // Closing the window acts as Exit does: 1.28 x 0.8 gives 1.024 and the opener is shown.
    pt::CloseByUser(f);
    EXPECT_FALSE(IsInstanceLoaded<FormVS>());
    EXPECT_NEAR(TheModel().DisplayScaleX, 1.024, 1e-6);
    EXPECT_TRUE(FormInstance<OpenerWindow>().Visible());
}

TEST_F(PreviewTest, CallerTagsShowTheirWindows)
{
    // With no registered callers the tags are found by window name alone.
    ClearPreviewCallers();
    auto& f1 = FormInstance<StandInForm1>();
    auto& f9 = FormInstance<StandInForm9>();
    auto& mdi = FormInstance<StandInMDIForm1>();
    auto hideAll = [&] {
        f1.Hide();
        f9.Hide();
        mdi.Hide();
    };

    hideAll();
    // The tag "Manual" shows Form1 and nothing else.
    ShowPreviewCaller("Manual");
    EXPECT_TRUE(f1.Visible());
    EXPECT_FALSE(f9.Visible());

    hideAll();
    // "Form9" shows Form9 and MDIForm1 and moves Form9 to top 0.
    ShowPreviewCaller("Form9");
    EXPECT_TRUE(f9.Visible());
    EXPECT_TRUE(mdi.Visible());
    EXPECT_EQ(f9.Top(), 0);
    EXPECT_FALSE(f1.Visible());

    hideAll();
    // A tag that names no window shows nothing.
    ShowPreviewCaller("Somebody");
    EXPECT_FALSE(f1.Visible() || f9.Visible() || mdi.Visible());

    // A registered window takes precedence over the one found by name.
    int shown = 0;
    // The registered function for "Form5" runs once and replaces any window found by name.
    RegisterPreviewCaller("Form5", [&] { ++shown; });
    ShowPreviewCaller("Form5");
    EXPECT_EQ(shown, 1);
}

TEST_F(PreviewTest, RichTextDocumentsAndAMissingOne)
{
    const QString rtfPath = Path("manual.rtf");
    {
        QFile file(rtfPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A control word at a line end must not run into the next line's text.
        file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs24 User Manual\\par\n"
                   "\\b\nChapter One\\b0\\par\nThe calculator starts here.\\par}\n");
    }
    auto& opener = FormInstance<StandInForm1>();
    opener.Hide();
    // The RTF file opens in a preview with the caller "Manual" and margins of its own, 400 at the
    // bottom and 720 on the other sides.
    PreviewRtfDocument(rtfPath, "Manual");
    FormVS* f = LoadedInstance<FormVS>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TheModel().PreviewCaller, "Manual");
    EXPECT_EQ(f->VS.MarginBottom(), 400);
    EXPECT_EQ(f->VS.MarginTop(), 720);
    EXPECT_EQ(f->VS.MarginLeft(), 720);
    EXPECT_EQ(f->VS.MarginRight(), 720);
    const QString text = f->VS.PageText(1);
    EXPECT_TRUE(text.contains("User Manual"));
    EXPECT_TRUE(text.contains("Chapter One"));
    // "bChapter" would appear if the \b at the line end ran into the next line's text.
    EXPECT_FALSE(text.contains("bChapter"));
    pt::ChooseMenu(f->Exit);
    // Leaving shows Form1, the window behind "Manual".
    EXPECT_TRUE(opener.Visible());
    FlushUnloadedForms();

    opener.Hide();
    // A missing file still opens a preview, with its document ended and page 1 blank.
    PreviewRtfDocument(Path("no-such-manual.rtf"), "Manual");
    f = LoadedInstance<FormVS>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->VS.IsDocEnded());
    EXPECT_TRUE(f->VS.PageText(1).trimmed().isEmpty());
    pt::ChooseMenu(f->Exit);
    EXPECT_FALSE(IsInstanceLoaded<FormVS>());
    EXPECT_TRUE(opener.Visible());
}

} // namespace
