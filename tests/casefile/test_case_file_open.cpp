// Opening case files: every length an earlier version wrote, nothing of the case on screen
// outliving the reading, files that are no case refused with a message and no change, and the
// reading's own mends (split counts kept, no county code left over, fonts and zoom).
#include "CaseFileTest.h"
#include "ChildProcess.h"
#include "SpecialFiles.h"

#include <random>


using namespace platform;
using namespace platform::testing;

namespace {

// The model without what showing a message box leaves in it (its answer, the screen it was
// scaled for).
CaseModel WithoutMessageBox(CaseModel m)
{
    // Each field copied back here takes a default-constructed model's starting value, so two
    // models compared after this differ only in what the case holds. A refused open shows an error
    // box, and without this every refused file would look as if it had changed the model.
    const CaseModel start;
    m.BoxResult = start.BoxResult;
    m.ScreenTwipsPerPixelX = start.ScreenTwipsPerPixelX;
    m.ScreenTwipsPerPixelY = start.ScreenTwipsPerPixelY;
    m.ScreenWidthPx = start.ScreenWidthPx;
    m.ScreenHeightPx = start.ScreenHeightPx;
    m.DisplayScaleX = start.DisplayScaleX;
    m.DisplayScaleY = start.DisplayScaleY;
    m.DisplayScaleMin = start.DisplayScaleMin;
    return m;
}

class CaseFileOpenTest : public CaseFileTest {
protected:
    // A case saved from every window, and its bytes.
    QByteArray SavedCase(Custody custody, const QString& name = QStringLiteral("case.QDX"))
    {
        // The case is filled in every window before saving, so the returned bytes cover every
        // field the program writes. The file stays on disk under name, so a test can open it again
        // by that name.
        FillCase(custody);
        SaveAs(File(name));
        return Bytes(File(name));
    }

    // The answers are queued before the menu command runs: the file dialog returns path, and the
    // box named Box is closed by clicking Command1. The last such box must then be titled Open
    // Error, contain reason and end with the sentence that the case is unchanged. where lets a
    // failure point at the calling test's line.
    void OpenRefused(const QString& path, const QString& reason, Here where = Here::current())
    {
        CaseWindow().Show();
        AnswerNextFileDialog(path, where);
        AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")), where);
        ChooseMenu(CaseWindow().Open, where);
        // ASSERT_FALSE returns from this helper when no box was shown, so back() below is never
        // called on an empty list.
        ASSERT_FALSE(ShownOfKind(QStringLiteral("Box")).empty());
        const ShownEntry box = ShownOfKind(QStringLiteral("Box")).back();
        EXPECT_EQ(box.title, "Open Error");
        EXPECT_TRUE(box.text.contains(reason)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("The case on screen has not changed."))) << box.text.toStdString();
    }
};

TEST_F(CaseFileOpenTest, FilesThatAreNoCaseAreRefusedAndChangeNothing)
{
    // Another case is saved first, then the program is reset, so the case under test holds nothing
    // of it. Its bytes are used to append a second whole case to this one.
    const QByteArray another = SavedCase(Custody::Shared, QStringLiteral("another.QDX"));
    NewProgram();
    const QByteArray whole = SavedCase(Custody::Split);
    // Switching to monthly before taking the states lets the check in the loop catch a refused
    // read that still switched the income windows.
    FormInstance<Form12>().Monthly_Click();  // reading would switch the income windows to yearly
    const std::map<int, QString> before = FieldStates();
    const CaseModel model = TheModel();

    // A fixed seed makes the 10 MB of garbage the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(2024);
    QByteArray garbage(10 * 1024 * 1024, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    // Keeps ten bytes past the start of the comments' first line, so the quote that opened that
    // text is never closed.
    const QByteArray cutInText = whole.left(whole.indexOf("Line one of the comments") + 10);
    // One byte shorter than the file cut after field 456.
    const QByteArray cutBefore457 = whole.left(CutAfter(whole, 456).size() - 1);  // up to the comma
    const QByteArray earlier = CutAfter(whole, 488);
    // The record with a line end in place of the comma after field 297, cut on its second line.
    QByteArray wrapped = whole;
    // CutAfter(whole, 297) ends in a two-byte line end, so size() - 2 is where the comma after
    // field 297 stands in the whole record. Replacing that one byte with two shifts the rest by
    // one, and chop(40) then cuts the record on its second line.
    wrapped.replace(CutAfter(whole, 297).size() - 2, 1, "\r\n");
    wrapped.chop(40);
    // The shared tail of the message for each case where the bytes do not make exactly one case.
    const char* joined = "it holds more than one case or is cut short. The case";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"an empty file", QByteArray(), "the file is empty"},
        {"cut inside a text", cutInText, "opens a quoted text that is never closed"},
        {"cut after a whole field, inside a group", CutAfter(whole, 300), joined},
        {"short of the base", CutAfter(whole, 296), joined},
        {"an earlier version's file and a copy of it", earlier + earlier, joined},
        {"a case and another", whole + another, joined},
        {"cut where field 457 begins, then a whole copy", cutBefore457 + whole, joined},
        {"cut short of a group, a line end and a copy", CutAfter(whole, 300) + CutAfter(whole, 198), joined},
        {"wrapped after field 297 and cut on its second line", wrapped, joined},
        {"a text where an option belongs", WithField(whole, 10, "\"Shared\""), "field 10 holds \"Shared\" where a yes"},
        {"a text where a check box belongs", WithField(whole, 427, "\"x\""), "field 427 holds \"x\""},
        {"unbalanced quotes", WithField(whole, 1, "\"Smith \"Jr\" v. Smith\""), "field 1 has more after its"},
        {"a quote never closed", WithField(whole, 498, "\"0"), "field 498 opens a quoted text"},
        {"without its closing line end", whole.chopped(2),
         "it stops in field 498 without the line end that closes every case file"},
        {"cut between its last carriage return and line feed", whole.chopped(1), "it stops in field 498 without"},
        {"cut right after a comma", whole.left(whole.lastIndexOf(',') + 1), "it stops in field 498 without"},
        {"cut where an earlier version's file ends", CutAfter(whole, 494).chopped(2), "it stops in field 494 without"},
        {"10 MB of garbage", garbage, "could not be opened as a case file: "},
    };
    // Each case overwrites bad.QDX and must leave the field states, the model and the income
    // period exactly as they were before the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = File(QStringLiteral("bad.QDX"));
        WriteBytes(path, c.bytes);
        OpenRefused(path, QString::fromUtf8(c.reason));
        ExpectSameStates(before, FieldStates());
        EXPECT_TRUE(WithoutMessageBox(TheModel()) == WithoutMessageBox(model));
        EXPECT_EQ(FormInstance<Form12>().CheckedPeriod(), IncomePeriod::Monthly);
    }
    // A path that was never written fails at the open itself, and the message names the file.
    OpenRefused(File(QStringLiteral("missing.QDX")), QStringLiteral("missing.QDX could not be opened"));
    ExpectSameStates(before, FieldStates());
}

#ifdef __unix__
// What stands behind a case file's name may be no file at all: it is refused from what the
// system says it is, before anything is read, so that a pipe with no writer cannot hold the
// program and a device cannot fill its memory. The command runs in a child process, so that
// one that blocks fails the test instead of holding it.
TEST_F(CaseFileOpenTest, OnlyAFileIsOpenedNeverAPipeADeviceOrAFolder)
{
    // A real case is on screen, so the child's check that FieldStates() still equals before is
    // made against filled windows.
    const QByteArray whole = SavedCase(Custody::Custodial);
    const std::map<int, QString> before = FieldStates();
    const QString pipe = File(QStringLiteral("pipe.QDX"));
    ASSERT_TRUE(specialfiles::MakePipe(pipe));
    // The links check that the kind is taken from what a link leads to: a link to the pipe is
    // refused as a pipe, and a link to /dev/zero as a device.
    ASSERT_TRUE(QFile::link(pipe, File(QStringLiteral("link to pipe.QDX"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), File(QStringLiteral("zero.QDX"))));
    ASSERT_TRUE(QDir().mkpath(File(QStringLiteral("folder.QDX"))));
    const specialfiles::Socket socket(File(QStringLiteral("socket.QDX")));
    // When the socket cannot be made, its case is skipped in the loop rather than failed.
    const bool haveSocket = socket.Made();
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe.QDX", "it is a pipe, not a file"},
        {"link to pipe.QDX", "it is a pipe, not a file"},
        {"zero.QDX", "it is a device, not a file"},
        {"folder.QDX", "it is a folder, not a file"},
        {"socket.QDX", "it is a socket, not a file"},
    };
    for (const auto& c : cases) {
        if (std::string(c.name) == "socket.QDX" && !haveSocket)
            continue;
        SCOPED_TRACE(c.name);
        const QString path = File(QString::fromUtf8(c.name));
        // Everything the child saw comes back as one string: the last box's title and text, joined
        // by a bar, plus a mark when the field states changed. If the command blocks, finished
        // stays false.
        const childprocess::ChildResult child = childprocess::RunInChild([&] {
            CaseWindow().Show();
            AnswerNextFileDialog(path);
            AnswerNextModal(QStringLiteral("Box"), ClickButtonAnswer(QStringLiteral("Command1")));
            ChooseMenu(CaseWindow().Open);
            const std::vector<ShownEntry> boxes = ShownOfKind(QStringLiteral("Box"));
            const std::string message = boxes.empty() ? "no message" : (boxes.back().title + "|" + boxes.back().text).toStdString();
            return message + (FieldStates() == before ? "" : " (the case changed)");
        });
        // ASSERT ends this case when the child never returned, so no second failure is reported
        // about its empty report.
        ASSERT_TRUE(child.finished) << "the command did not come back";
        EXPECT_EQ(child.report, ("Open Error|" + QDir::toNativeSeparators(path) + " could not be opened as a case file: " +
                                 c.reason + ". The case on screen has not changed.")
                                    .toStdString());
    }
}
#endif

TEST_F(CaseFileOpenTest, EveryLengthOpensAndNothingOfTheCaseBeforeRemains)
{
    const QByteArray whole = SavedCase(Custody::Shared);
    const std::map<int, QString> saved = FieldStates();
    for (int length : casefilecalc::ValidLengths()) {
        SCOPED_TRACE(length);
        const QString path = File(QStringLiteral("older.QDX"));
        WriteBytes(path, CutAfter(whole, length));

        // Read into a program that has nothing of a case, then over the full case.
        NewProgram();
        OpenFile(path);
        const std::map<int, QString> fresh = FieldStates();
        NewProgram();
        FillCase(Custody::Custodial);
        OpenFile(path);
        ExpectSameStates(fresh, FieldStates());

        // What the file holds comes back as saved (the oldest files' worksheet boxes moved).
        const std::map<int, QString> read = FieldStates();
        // Fields the reading rewrites are skipped. So are fields 49 to 354 for a 297-field file,
        // whose worksheet boxes stand elsewhere now. Every other field up to length must read back
        // as saved.
        const std::set<int> rewritten = RewrittenByReading();
        for (const auto& [n, state] : saved) {
            const bool moved = length == 297 && n >= 49 && n <= 354;
            if (n <= length && !moved && rewritten.count(n) == 0) {
                EXPECT_EQ(read.at(n).toStdString(), state.toStdString()) << "field " << n;
            }
        }
        // No box is expected: each valid length opens without a message.
        EXPECT_EQ(ShownOfKind(QStringLiteral("Box")).size(), 0u);
    }
}

TEST_F(CaseFileOpenTest, TheOldestFilesShowTheirWorksheetLinesWhereTheyStandNow)
{
    const QByteArray whole = SavedCase(Custody::Shared);
    const Form9& f9 = Worksheet();
    // The values are taken from the full case before it is cut. Read from a 297-field file, each
    // must appear in the box where its line stands now.
    const QString line1b = f9.ValueBox("m3", 0).Text();
    const QString line1c = f9.ValueBox("m4", 0).Text();
    const QString sharedLine13b = f9.ValueBox("m16", 2).Text();
    const QString worksheetCLineG = f9.ValueBox("m28", 2).Text();
    WriteBytes(File(QStringLiteral("old.QDX")), CutAfter(whole, 297));

    NewProgram();
    OpenFile(File(QStringLiteral("old.QDX")));
    EXPECT_EQ(Worksheet().ValueBox("m9", 0).Text(), line1b);
    EXPECT_EQ(Worksheet().ValueBox("m3", 0).Text(), line1c);
    EXPECT_EQ(Worksheet().ValueBox("m15", 2).Text(), sharedLine13b);
    EXPECT_EQ(Worksheet().ValueBox("m30", 2).Text(), worksheetCLineG);
    // m28's old value now shows in m30, so m28 itself is left empty.
    EXPECT_EQ(Worksheet().ValueBox("m28", 2).Text(), "");
    EXPECT_EQ(Worksheet().ValueBox("com12", 0).Text(), "") << "its later field is missing";
}

TEST_F(CaseFileOpenTest, ASplitCaseOpensWithItsCountsWithoutAWord)
{
    SavedCase(Custody::Split);
    Form1& f1 = CaseWindow();
    // The saved split case has two children with the Claimant. Checking the other rows afterwards
    // makes the other count read 3, so the open must restore 2 and 1 from the file's own check
    // boxes.
    ASSERT_EQ(f1.ClaimantPossessionSplit.Text(), "2");
    // The rows chosen the other way before the file is opened.
    for (int i = 0; i < 3; ++i)
        f1.OtherChild[i].SetValue(true);
    ASSERT_EQ(f1.OtherPossessionSplit.Text(), "3");

    OpenFile(File(QStringLiteral("case.QDX")));
    EXPECT_EQ(f1.ClaimantPossessionSplit.Text(), "2");
    EXPECT_EQ(f1.OtherPossessionSplit.Text(), "1");
    EXPECT_TRUE(f1.ClaimChild[0].Value());
    EXPECT_TRUE(f1.OtherChild[1].Value());
    EXPECT_EQ(TheModel().ClaimSplitChildren, 2);
    EXPECT_EQ(ShownOfKind(QStringLiteral("Box")).size(), 0u);
}

TEST_F(CaseFileOpenTest, ACaseWithoutACountyTakesNoCountyCodeFromTheCaseBefore)
{
    const QByteArray withCounty = SavedCase(Custody::Custodial);
    // The filled case has a county and its code. Field 208 set to the list's placeholder must
    // clear the code, not keep the one from the case on screen.
    ASSERT_EQ(TheModel().ClaimCountyCode, "1R");
    WriteBytes(File(QStringLiteral("no county.QDX")), WithField(withCounty, 208, "\"Select County\""));
    OpenFile(File(QStringLiteral("no county.QDX")));
    EXPECT_EQ(CaseWindow().ClaimLocalTaxCombo.Text(), "Select County");
    EXPECT_EQ(TheModel().ClaimCountyCode, "");
}

TEST_F(CaseFileOpenTest, ACountySpelledAsEarlierFilesSpellItOpensUnderItsRightNameAndCode)
{
    // Files hold the county by name; those saved before the name was put right say "Alleghany".
    const QByteArray saved = SavedCase(Custody::Custodial);
    // Fields 208 and 210 both get the older spelling, so both the Claimant's and the Payer's
    // county are read under the right name.
    const QByteArray earlier = WithField(WithField(saved, 208, "\"Alleghany County\""), 210, "\"Alleghany County\"");
    WriteBytes(File(QStringLiteral("earlier.QDX")), earlier);
    NewProgram();
    OpenFile(File(QStringLiteral("earlier.QDX")));
    Form1& f1 = CaseWindow();
    EXPECT_EQ(f1.ClaimLocalTaxCombo.Text(), "Allegany County");
    EXPECT_EQ(f1.PayerLocalTaxCombo.Text(), "Allegany County");
    // ListIndex 0 shows the name was matched to the list's entry, not kept as free text.
    EXPECT_EQ(f1.ClaimLocalTaxCombo.ListIndex(), 0) << "the list's own entry";
    EXPECT_EQ(TheModel().ClaimCountyCode, "6R");
    EXPECT_EQ(TheModel().PayerCountyCode, "6R");
    EXPECT_EQ(ShownOfKind(QStringLiteral("Box")).size(), 0u);

    // Saved again, the file holds the right name and reads back the same.
    SaveAs(File(QStringLiteral("again.QDX")));
    const QByteArray again = Bytes(File(QStringLiteral("again.QDX")));
    // Counts the name quoted and followed by a comma, so two matches mean both fields were written
    // with the corrected spelling.
    EXPECT_EQ(again.count("\"Allegany County\","), 2) << "fields 208 and 210";
    EXPECT_FALSE(again.contains("Alleghany"));
    NewProgram();
    OpenFile(File(QStringLiteral("again.QDX")));
    EXPECT_EQ(CaseWindow().ClaimLocalTaxCombo.Text(), "Allegany County");
    EXPECT_EQ(TheModel().ClaimCountyCode, "6R");
}

TEST_F(CaseFileOpenTest, WorksheetFontAndSizeNeverRefuseAFile)
{
    const QByteArray whole = SavedCase(Custody::Custodial);
    // Taken before any file is read. A case whose size the file cannot supply expects this size
    // kept.
    const float startSize = TheModel().WorksheetScreenFontSize;
    const struct {
        const char* name;
        const char* size;
        const char* printSize;
        const char* expectedName;
        float expectedSize;
        int expectedPrintSize;
    } cases[] = {
        {"\"Courier New\"", "11.25", "12", "Courier New", 11.25f, 12},
        {"\"A Face Nobody Has\"", "99", "\"big\"", "A Face Nobody Has", startSize, 10},
        {"\"\"", "-3", "0", "Tahoma", startSize, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fields 91, 92 and 204 are replaced together. In the second case, 99 and "big" still
        // open, keeping the starting size and a print size of 10. In the third, an empty name, -3
        // and 0 fall back to Tahoma, the starting size and 10.
        QByteArray bytes = WithField(whole, 91, c.name);
        bytes = WithField(bytes, 92, c.size);
        WriteBytes(File(QStringLiteral("font.QDX")), WithField(bytes, 204, c.printSize));
        OpenFile(File(QStringLiteral("font.QDX")));
        EXPECT_EQ(TheModel().WorksheetFontName, c.expectedName);
        EXPECT_EQ(TheModel().WorksheetFontSize, c.expectedSize);
        EXPECT_EQ(TheModel().WorksheetPrintFontSize, c.expectedPrintSize);
        EXPECT_EQ(Worksheet().Comments[0].FontName(), QString::fromUtf8(c.expectedName));
        EXPECT_EQ(Worksheet().t[13].FontName(), QString::fromUtf8(c.expectedName));
    }
}

TEST_F(CaseFileOpenTest, ReadingReturnsTheWorksheetToFullSize)
{
    SavedCase(Custody::Shared);
    Form9& f9 = Worksheet();
    // Measured at full size before zooming in. After reading, the zoom must be back to Large and
    // the width within one unit of this.
    const float fullWidth = f9.Comments[2].Width();
    f9.ZoomIn_Click();
    ASSERT_EQ(TheModel().WorksheetZoom, "Small");
    OpenFile(File(QStringLiteral("case.QDX")));
    EXPECT_EQ(TheModel().WorksheetZoom, "Large");
    EXPECT_TRUE(f9.Visible());
    EXPECT_NEAR(f9.Comments[2].Width(), fullWidth, 1.0f);
}

} // namespace
