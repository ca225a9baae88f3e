// The court forms drawn onto a document of their own from hand-set cells and boxes: the
// extrapolation mark, the blank rule of the cells, where the comments break onto continuation
// pages, the printed font size read from a case file, and the shading of Worksheet B's line 13.
#include "CourtFormTest.h"

#include "platform/DocumentSurface.h"
#include "worksheetprint/WorksheetPrintCommand.h"
#include "worksheetprint/WorksheetPrintout.h"

#include <cmath>
#include <functional>
#include <iterator>

using namespace platform;
using worksheetcalc::WorksheetCell;
using worksheetcalc::WorksheetCells;
using WC = worksheetcalc::WorksheetCells;

namespace {

enum class Form { A, ASplit, B };

const char* FormName(Form f)
{
    return f == Form::A ? "Worksheet A" : f == Form::ASplit ? "split Worksheet A" : "Worksheet B";
}

class CourtFormDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { in_.WSRounding = "NoCents"; }

    // Draws the form onto a fresh document and keeps it ended, as the print command leaves it.
    void Draw(Form form)
    {
        doc_.KillDoc();
        doc_.StartDoc();
        in_.SplitOption = form == Form::ASplit;
        if (form == Form::B)
            MakeWorksheetB(doc_, cells_, in_);
        else
            MakeWorksheetA(doc_, cells_, in_);
    }

    const std::vector<DrawOp>& Ops(int page) const { return doc_.Page(page)->ops; }

    // The first text drawn on the page that equals `text`; null when none.
    const DrawOp* Find(int page, const QString& text) const
    {
        for (const DrawOp& op : Ops(page))
            if (op.kind == DrawOp::Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }

    // The texts drawn in the value columns on the line where `label` stands.
    QStringList ValuesBeside(int page, const QString& label) const
    {
        const DrawOp* at = Find(page, label);
        if (at == nullptr) {
            ADD_FAILURE() << "no " << label.toStdString() << " on page " << page;
            return {};
        }
        QStringList values;
        for (const DrawOp& op : Ops(page))
            if (op.kind == DrawOp::Kind::Text && std::abs(op.rect.top() - at->rect.top()) < 1 && op.rect.left() > 6000)
                values << op.text;
        return values;
    }

    int CommentOps(int page) const
    {
        int n = 0;
        for (const DrawOp& op : Ops(page))
            n += op.kind == DrawOp::Kind::Text && op.text.startsWith(QStringLiteral("Comment line ")) ? 1 : 0;
        return n;
    }

    std::vector<QRectF> GreyBoxes(int page) const
    {
        std::vector<QRectF> boxes;
        for (const DrawOp& op : Ops(page))
            if (op.kind == DrawOp::Kind::Rect && op.filled && op.fillColor == QColor(144, 144, 144))
                boxes.push_back(op.rect);
        return boxes;
    }

    void Box(const char* array, int member, const char* text) { in_.Boxes[{array, member}] = text; }

    // The comments box of the sheet copy whose comments the test fills.
    static int CommentedCopy(Form form)
    {
        return form == Form::ASplit ? worksheetcalc::kSecondFamilyCopy
               : form == Form::B    ? worksheetcalc::kSharedCopy
                                    : worksheetcalc::kFirstFamilyCopy;
    }

    DocumentSurface doc_;
    WorksheetCells cells_;
    WorksheetPrintInputs in_;
};

// ---- the extrapolation mark ---------------------------------------------------------------------

struct MarkCase {
    Form form;
    double combined;            // the line 2 Combined cell of the family looked at
    const char* combinedBox;    // its box's text
    bool dont;
    bool marked;
};

void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << FormName(c.form) << ", line 2 Combined " << c.combined << " in a box showing \"" << c.combinedBox
        << "\", dont " << c.dont;
}

class ExtrapolationMarkTest : public CourtFormDrawingTest, public ::testing::WithParamInterface<MarkCase> {};

// The mark stands where the schedule is really extended, above its top of $30,000 a month, as
// on the screen; each worksheet of a split case by its own family's income.
TEST_P(ExtrapolationMarkTest, StandsOnLine4OnlyAboveTheScheduleTop)
{
    const MarkCase& c = GetParam();
    in_.DontChecked = c.dont;
    const int member = c.form == Form::ASplit ? 1 : c.form == Form::B ? 2 : 0;
    if (c.form == Form::ASplit) {
        cells_.WsA2CombinedFam2 = c.combined;
        cells_.WsAB2Combined = 45000.0;  // the first family is always above the top
        Box("com5", 0, "$ 45,000");
    } else {
        cells_.WsAB2Combined = c.combined;
    }
    Box("com5", member, c.combinedBox);
    Draw(c.form);

    const int page = c.form == Form::ASplit ? 3 : 1;
    const DrawOp* mark = Find(page, QStringLiteral("(*Extrapolated*)"));
    EXPECT_EQ(mark != nullptr, c.marked);
    if (mark != nullptr) {
        EXPECT_DOUBLE_EQ(mark->rect.left(), c.form == Form::B ? 9244 : 9172);
        const QString label = c.form == Form::B ? QStringLiteral(" (Apply line 2") : QStringLiteral(" (Apply ");
        EXPECT_DOUBLE_EQ(mark->rect.top(), Find(page, label)->rect.top()) << "on line 4's first line";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByIncome, ExtrapolationMarkTest,
    ::testing::Values(MarkCase{Form::A, 30000.0, "$ 30,000", false, false},
                      MarkCase{Form::A, 30000.01, "$ 30,000", false, true},
                      MarkCase{Form::A, 15000.01, "$ 15,000", false, false},
                      MarkCase{Form::A, 45000.0, "$ 45,000", true, false},
                      MarkCase{Form::A, 45000.0, "$", false, false},  // a blank line 2 never marks
                      MarkCase{Form::ASplit, 30000.01, "$ 30,000", false, true},
                      MarkCase{Form::ASplit, 12000.0, "$ 12,000", false, false},
                      MarkCase{Form::B, 30000.01, "$ 30,000", false, true},
                      MarkCase{Form::B, 30000.0, "$ 30,000", false, false}));

// ---- the blank rule of the cells ----------------------------------------------------------------

struct BlankCase {
    Form form;
    const char* array;
    const char* boxText;
    double value;
    std::function<WorksheetCell&(WorksheetCells&)> cell;
    const char* label;       // the text on the cell's line
    QStringList printed;     // what that line shows in the value columns
    bool nullAfter;
};

void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << FormName(c.form) << " box " << c.array << " showing \"" << c.boxText << "\"";
}

class BlankCellTest : public CourtFormDrawingTest, public ::testing::WithParamInterface<BlankCase> {};

// Only a box showing exactly its placeholder prints blank (its cell becomes Null until the next
// reading or calculation); an emptied box and a computed zero print the cell.
TEST_P(BlankCellTest, OnlyTheExactPlaceholderPrintsBlank)
{
    const BlankCase& c = GetParam();
    const int member = c.form == Form::B ? 2 : 0;
    c.cell(cells_) = c.value;
    Box(c.array, member, c.boxText);
    Draw(c.form);
    EXPECT_EQ(ValuesBeside(1, QString::fromLatin1(c.label)), c.printed);
    EXPECT_EQ(c.cell(cells_).IsNull(), c.nullAfter);
}

INSTANTIATE_TEST_SUITE_P(
    ByBox, BlankCellTest,
    ::testing::Values(
        BlankCase{Form::A, "com5", "$", 12000, [](WC& w) -> WorksheetCell& { return w.WsAB2Combined; },
                  "2. MONTHLY ADJUSTED ACTUAL INCOME", {}, true},
        BlankCase{Form::A, "com5", "$ 0", 0, [](WC& w) -> WorksheetCell& { return w.WsAB2Combined; },
                  "2. MONTHLY ADJUSTED ACTUAL INCOME", {"$ 0"}, false},
        BlankCase{Form::A, "com5", "", 12000, [](WC& w) -> WorksheetCell& { return w.WsAB2Combined; },
                  "2. MONTHLY ADJUSTED ACTUAL INCOME", {"$ 12,000"}, false},
        BlankCase{Form::A, "m6", "%", 0.25, [](WC& w) -> WorksheetCell& { return w.WsAB3Parent1; },
                  "combined income on line 2.)", {}, true},
        BlankCase{Form::A, "m6", "$", 0.25, [](WC& w) -> WorksheetCell& { return w.WsAB3Parent1; },
                  "combined income on line 2.)", {"25.00%"}, false},
        BlankCase{Form::B, "m9", "", 200, [](WC& w) -> WorksheetCell& { return w.WsA4bB6Parent1; },
                  " (Must total 365)", {"365"}, true},
        BlankCase{Form::B, "m9", "0.00", 0, [](WC& w) -> WorksheetCell& { return w.WsA4bB6Parent1; },
                  " (Must total 365)", {".00", "365"}, false},
        BlankCase{Form::B, "mNew10", "A  $", 40, [](WC& w) -> WorksheetCell& { return w.WsB10Parent1; },
                  "99-102", {"A  ", "B  "}, true},
        BlankCase{Form::B, "mNew10", "A  ", 0, [](WC& w) -> WorksheetCell& { return w.WsB10Parent1; },
                  "99-102", {"A  $ 0", "B  "}, false},
        BlankCase{Form::B, "m10", "A  %", 0.6, [](WC& w) -> WorksheetCell& { return w.WsA4cB7Parent1; },
                  "(Line 6 divided by 365)", {"A  ", "B  "}, true}));

// ---- comments and continuation pages -----------------------------------------------------------------

struct ContinuationCase {
    Form form;
    double printFontSize;
    int pagesWithoutContinuation;
    int commentsPage;  // where the box's first lines print
};

void PrintTo(const ContinuationCase& c, std::ostream* os)
{
    *os << FormName(c.form) << " at " << c.printFontSize << " points";
}

class ContinuationTest : public CourtFormDrawingTest, public ::testing::WithParamInterface<ContinuationCase> {
protected:
    void DrawWithComments(int lines)
    {
        in_.Sheets[static_cast<std::size_t>(CommentedCopy(GetParam().form))].CommentLines = NumberedComments(lines);
        Draw(GetParam().form);
    }
    static QStringList NumberedComments(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("Comment line %1").arg(i);
        return lines;
    }
};

// A box that just fits its page gets no continuation page; one line more gets one page that
// carries that line; a full continuation page more gets one more page.
TEST_P(ContinuationTest, AContinuationPageIsAddedOnlyWhileLinesRemain)
{
    const ContinuationCase& c = GetParam();
    in_.PrintFontSize = c.printFontSize;
    const int base = c.pagesWithoutContinuation;
    // What a page holds, as drawn with more comments than fit.
    DrawWithComments(400);
    const int fits = CommentOps(c.commentsPage);
    const int continued = CommentOps(c.commentsPage + 1);
    ASSERT_GT(fits, 0);
    ASSERT_GT(continued, fits) << "a continuation page has no signature block";

    struct Step {
        int lines;
        int pages;
        int lastPageLines;  // comment lines on the last continuation page
    };
    for (const Step& s : {Step{fits, base, 0}, Step{fits + 1, base + 1, 1}, Step{fits + continued, base + 1, continued},
                          Step{fits + continued + 1, base + 2, 1}}) {
        SCOPED_TRACE(s.lines);
        DrawWithComments(s.lines);
        ASSERT_EQ(doc_.PageCount(), s.pages);
        if (s.lastPageLines > 0) {
            const int last = c.commentsPage + s.pages - base;
            EXPECT_EQ(CommentOps(last), s.lastPageLines);
            EXPECT_NE(Find(last, QStringLiteral("Comments or Special Adjustments (Continued)")), nullptr);
            for (const DrawOp& op : Ops(last)) {
                if (op.text.startsWith(QStringLiteral("Comment line "))) {
                    EXPECT_LE(op.rect.bottom(), 14400) << "above the continuation page's limit";
                }
            }
        }
        int printed = 0;
        for (int page = 1; page <= doc_.PageCount(); ++page)
            printed += CommentOps(page);
        EXPECT_EQ(printed, s.lines) << "every line once";
        for (int page = 1; page <= doc_.PageCount(); ++page)
            EXPECT_NE(Find(page, QStringLiteral("Page %1 of %2").arg(page).arg(s.pages)), nullptr) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(ByForm, ContinuationTest,
                         ::testing::Values(ContinuationCase{Form::A, 10, 2, 2}, ContinuationCase{Form::A, 24, 2, 2},
                                           ContinuationCase{Form::ASplit, 10, 4, 4}, ContinuationCase{Form::B, 10, 3, 2},
                                           ContinuationCase{Form::B, 24, 3, 2}));

// ---- the printed font size -------------------------------------------------------------------------

// A size read from a case file outside 6 to 24 points draws the form as 10 points does; the size
// sets only the vertical unit, so 24 points moves the banner up and spreads the rows.
TEST_F(CourtFormDrawingTest, APrintFontSizeOutsideSixToTwentyFourPointsDrawsAsTen)
{
    const QString banner = QStringLiteral("  This form contains Restricted Information.  ");
    in_.PrintFontSize = 10;
    Draw(Form::A);
    const std::vector<DrawOp> atTen = Ops(1);
    const double bannerAtTen = Find(1, banner)->rect.top();
    for (double size : {0.0, 5.5, 24.5, 500.0}) {
        in_.PrintFontSize = size;
        Draw(Form::A);
        ASSERT_EQ(Ops(1).size(), atTen.size()) << size;
        for (std::size_t i = 0; i < atTen.size(); ++i)
            ASSERT_EQ(Ops(1)[i].rect, atTen[i].rect) << size << ": " << atTen[i].text.toStdString();
    }
    in_.PrintFontSize = 24;
    Draw(Form::A);
    EXPECT_LT(Find(1, banner)->rect.top(), bannerAtTen);
    EXPECT_DOUBLE_EQ(Find(1, banner)->font.size, 8) << "the texts keep their sizes";
}

// ---- Worksheet B's line 13 shading -----------------------------------------------------------------

// The preparer's shading choice greys the parents' columns of line 13 and its items; the
// Combined columns of lines 11 and 12 and of lines 14 to 16 are grey either way.
TEST_F(CourtFormDrawingTest, TheShadingChoiceGreysTheParentsColumnsOfLine13)
{
    for (bool shade : {false, true}) {
        SCOPED_TRACE(shade);
        in_.ShadeIndividualExpenses = shade;
        Draw(Form::B);
        const std::vector<QRectF> boxes = GreyBoxes(2);
        ASSERT_EQ(boxes.size(), shade ? 3u : 2u);
        if (shade) {
            const QRectF& line13 = boxes.back();
            EXPECT_DOUBLE_EQ(line13.left(), 6264);
            EXPECT_DOUBLE_EQ(line13.right(), 9144);
            EXPECT_LT(line13.top(), Find(2, QStringLiteral("13. EXPENSES"))->rect.top());
            EXPECT_GT(line13.bottom(), Find(2, QStringLiteral("e. Additional Expenses"))->rect.bottom());
            EXPECT_LT(line13.bottom(), Find(2, QStringLiteral("14. NET ADJUSTMENT FROM WORKSHEET C."))->rect.top());
        }
    }
}

// ---- the comments box as shown -------------------------------------------------------------------

class CommentsBoxTest : public WorksheetWindowTest {};

// The printout reads the comments as the box wraps them; an empty box is one empty line, and a
// line wider than 170 characters (only in a very wide box) is cut.
TEST_F(CommentsBoxTest, TheLinesAreTheBoxsDisplayLinesCutAt170Characters)
{
    TextBox& box = Page().Comments[0];
    box.SetText(QString());
    EXPECT_EQ(GetTextBoxLineCount(box), 1);
    EXPECT_EQ(GetTextBoxLine(0, box), QString());

    box.SetText(QStringLiteral("First\r\nSecond\r\nThird"));
    EXPECT_EQ(GetTextBoxLineCount(box), 3);
    EXPECT_EQ(GetTextBoxLine(2, box), QStringLiteral("Third"));
    EXPECT_EQ(GetTextBoxLine(3, box), QString()) << "past the last line";

    const QString sentence = QStringLiteral("The parties agree to share the costs of summer camp equally. ").repeated(4);
    box.SetText(sentence);
    ASSERT_GT(GetTextBoxLineCount(box), 1) << "wrapped at the box's width";
    QString joined;
    for (int i = 0; i < GetTextBoxLineCount(box); ++i)
        joined += GetTextBoxLine(i, box) + QLatin1Char(' ');
    EXPECT_EQ(joined.simplified(), sentence.simplified());

    box.SetWidth(box.Width() * 20);
    box.SetText(QString(200, QLatin1Char('x')));
    ASSERT_EQ(GetTextBoxLineCount(box), 1);
    EXPECT_EQ(GetTextBoxLine(0, box), QString(170, QLatin1Char('x')));
}

// Each sheet prints the lines of its own comments box, broken where the box breaks them: at the
// words of a long line (the blank at the break kept), anywhere in a word wider than the box, at
// each line break, blank lines and a closing line break included.
TEST_F(CommentsBoxTest, EachSheetPrintsItsOwnBoxsLinesBrokenAsTheBoxBreaksThem)
{
    const QString sentence = QStringLiteral("The parties agree to share the costs of summer camp equally. ").repeated(4);
    const QString wrapped[] = {
        "The parties agree to share the costs of summer camp equally. The parties agree to share the costs of summer camp ",
        "equally. The parties agree to share the costs of summer camp equally. The parties agree to share the costs of "
        "summer ",
        "camp equally. "};
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {sentence, {wrapped[0], wrapped[1], wrapped[2]}},
        {QStringLiteral("First\r\n\r\nThird\r\n"), {"First", "", "Third", ""}},
        {QString(300, QLatin1Char('x')),
         {QString(110, QLatin1Char('x')), QString(110, QLatin1Char('x')), QString(80, QLatin1Char('x'))}},
        {QStringLiteral("Wrapped\r\n") + sentence + QStringLiteral("\r\n\r\nEnd"),
         {"Wrapped", wrapped[0], wrapped[1], wrapped[2], "", "End"}},
    };
    constexpr int n = static_cast<int>(std::size(cases));
    ASSERT_FLOAT_EQ(Page().Comments[0].Width(), 11040) << "the lines above are the ones of a box this wide";
    // Every text in every sheet's box, the three boxes holding different texts at once.
    for (int turn = 0; turn < n; ++turn) {
        for (int copy = 0; copy < worksheetcalc::kSheetCopies; ++copy)
            Page().Comments[copy].SetText(cases[(turn + copy) % n].text);
        const WorksheetPrintInputs in = ReadWorksheetPrintInputs();
        for (int copy = 0; copy < worksheetcalc::kSheetCopies; ++copy) {
            SCOPED_TRACE(::testing::Message() << "turn " << turn << ", sheet " << copy);
            EXPECT_EQ(in.Sheets[static_cast<std::size_t>(copy)].CommentLines, cases[(turn + copy) % n].lines);
        }
    }
}

// One print lays each comments box out once, however many lines it prints: the lines are asked
// for one by one, and each must not lay the whole text out again.
TEST_F(CommentsBoxTest, OnePrintLaysEachCommentsBoxOutOnce)
{
    Case(CaseCustody::Split, true);
    OpenWorksheet();
    platform::testing::ReplaceText(Page().ValueBox("m1", 0), QStringLiteral("4000"));
    platform::testing::ReplaceText(Page().ValueBox("f1", 0), QStringLiteral("8000"));
    platform::testing::ReplaceText(Page().ValueBox("m1", 1), QStringLiteral("3000"));
    platform::testing::ReplaceText(Page().ValueBox("f1", 1), QStringLiteral("6000"));
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("%1. The parties share the cost of the children's summer camp equally.").arg(i);
    for (int copy = 0; copy < worksheetcalc::kSheetCopies; ++copy)
        Page().Comments[copy].SetText(lines.join(QLatin1String("\r\n")));

    const int before = platform::testing::LinesLayoutCount();
    platform::testing::ChooseMenu(Page().PReviewPrint);
    FormVS& preview = FormInstance<FormVS>();
    const int layouts = platform::testing::LinesLayoutCount() - before;
    EXPECT_GE(ReadWorksheetPrintInputs().Sheets[1].CommentLines.size(), 120) << "every line printed";
    EXPECT_LE(layouts, worksheetcalc::kSheetCopies) << "a comments box laid out again for its lines";
    platform::testing::ChooseMenu(preview.Exit);
}

}  // namespace
