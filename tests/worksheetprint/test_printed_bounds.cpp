// The court forms with the longest inputs the worksheet's boxes take: every filled-in text and
// every figure stays inside the form's width and inside its field or cell, whole; large amounts
// are shrunk into their column rather than cut; filled-in caption texts stand clear above their
// rules, and "VS." clear between the two halves of the caption.
#include "PrintedBounds.h"

#include "platform/DocumentSurface.h"
#include "platform/Fonts.h"
#include "runtime/NumberFormat.h"
#include "worksheetprint/WorksheetPrintout.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace platform;
using worksheetcalc::WorksheetCells;

namespace {

enum class Form { A, ASplit, B };

const char* FormName(Form f)
{
    return f == Form::A ? "Worksheet A" : f == Form::ASplit ? "split Worksheet A" : "Worksheets B and C";
}

// A text of `length` of the widest capital, as long as a box takes.
QString Widest(int length)
{
    return QString(length, QLatin1Char('W'));
}

// Every box of every sheet copy as full as it gets: the caption boxes the worksheet limits by
// width (names, addresses, cities, county, case number) pasted past their limit, the boxes with
// a length limit at it (a child's name 38 characters, a date of birth 20, the case number 40),
// the boxes without one (court address, telephone, preparer, date) long; comment lines as long
// as the printout takes them, enough for continuation pages; every value box filled, and every
// cell at a figure longer than any the boxes' largest amount (1e30) can add up to.
WorksheetPrintInputs LongestInputs()
{
    WorksheetPrintInputs in;
    in.WSRounding = "ShowCents";
    in.Seal = QImage(38, 43, QImage::Format_Grayscale8);
    in.Seal.fill(128);
    in.DontChecked = false;
    in.ShadeIndividualExpenses = false;
    for (const worksheetcalc::BoxWrite& w : worksheetcalc::ClearData1())
        in.Boxes[w.Box] = "-1e30";
    for (SheetHeader& s : in.Sheets) {
        s.County = Widest(120);
        s.CourtAddress = Widest(200);
        s.CaseNumber = Widest(40);
        for (std::size_t side = 0; side < 2; ++side) {
            s.CaseName[side] = Widest(120);
            s.CaseAdd[side] = Widest(120);
            s.CaseCity[side] = Widest(120);
            s.CasePhone[side] = Widest(200);
        }
        for (std::size_t child = 0; child < 6; ++child) {
            s.Child[child] = Widest(38);
            s.Birth[child] = Widest(20);
        }
        for (int line = 0; line < 120; ++line)
            s.CommentLines << Widest(kCommentLineLimit);
        s.Preparedby = {Widest(200), Widest(200)};
        s.Dated = Widest(200);
    }
    return in;
}

class PrintedBoundsTest : public ::testing::Test {
protected:
    // The program's font, as start-up makes it known.
    static void SetUpTestSuite() { platform::RegisterBundledFonts(); }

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

    // The form's left and right edges: Worksheet B's first page stands wider than its others.
    static std::pair<double, double> Edges(Form form, int page)
    {
        if (form == Form::B && page == 1)
            return {1368, 10872};
        return {1440, 10800};
    }

    const DrawOp* Find(int page, const QString& text) const
    {
        for (const DrawOp& op : doc_.Page(page)->ops)
            if (op.kind == DrawOp::Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }

    // The rule nearest below a text that spans under it.
    std::optional<QLineF> RuleUnder(int page, const DrawOp& text) const
    {
        std::optional<QLineF> nearest;
        for (const DrawOp& op : doc_.Page(page)->ops) {
            if (op.kind != DrawOp::Kind::Line || std::abs(op.line.y1() - op.line.y2()) > 0.5)
                continue;
            const QLineF& l = op.line;
            if (l.y1() <= text.rect.top() || std::min(l.x1(), l.x2()) > text.rect.left() + 1 ||
                std::max(l.x1(), l.x2()) < text.rect.left())
                continue;
            if (!nearest || l.y1() < nearest->y1())
                nearest = l;
        }
        return nearest;
    }

    DocumentSurface doc_;
    WorksheetCells cells_;
    WorksheetPrintInputs in_ = LongestInputs();
};

class LongestInputsTest : public PrintedBoundsTest, public ::testing::WithParamInterface<Form> {};

TEST_P(LongestInputsTest, EveryTextStaysInsideTheFormAndItsFieldOrCell)
{
    for (const worksheetcalc::NamedCell& cell : worksheetcalc::kWorksheetCells)
        cells_.*cell.Member = -9.99e30;
    Draw(GetParam());
    // With MDCALC_RENDER_DIR set, the form is left there as a PDF file to be looked at.
    if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty())
        doc_.SaveAsPdf(QStringLiteral("%1/longest_%2.pdf").arg(dir).arg(static_cast<int>(GetParam())));
    ASSERT_GT(doc_.PageCount(), GetParam() == Form::ASplit ? 4 : 3) << "the comments need continuation pages";
    for (int page = 1; page <= doc_.PageCount(); ++page) {
        const auto [left, right] = Edges(GetParam(), page);
        const QStringList problems = printed::Problems(*doc_.Page(page), left, right);
        EXPECT_TRUE(problems.isEmpty()) << "page " << page << ":\n" << problems.join('\n').toStdString();
    }
    // Every figure is printed whole, however small it has to be.
    const QString longest = QString::fromStdString(runtime::Format(-9.99e30, "$ ###,###.#0"));
    EXPECT_NE(Find(1, longest), nullptr) << longest.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ByForm, LongestInputsTest, ::testing::Values(Form::A, Form::ASplit, Form::B),
                         [](const ::testing::TestParamInfo<Form>& p) {
                             return p.param == Form::A ? "WorksheetA" : p.param == Form::ASplit ? "SplitWorksheetA"
                                                                                                  : "WorksheetsBandC";
                         });

// ---- amounts in their column --------------------------------------------------------------------

struct AmountCase {
    Form form;
    int page;
    worksheetcalc::CellMember cell;
    double value;
    const char* printed;
    double columnLeft, columnRight;
    bool shrunk;  // too wide for the column at 8 points
};

void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << FormName(c.form) << ": " << c.printed;
}

class AmountInColumnTest : public PrintedBoundsTest, public ::testing::WithParamInterface<AmountCase> {
protected:
    void SetUp() override { in_ = WorksheetPrintInputs{}; in_.WSRounding = "ShowCents"; }
};

// An amount too wide for its column at 8 points is printed whole in a smaller size, inside the
// column and on the line's baseline; one that fits keeps its 8 points.
TEST_P(AmountInColumnTest, ALargeAmountShrinksIntoItsColumn)
{
    const AmountCase& c = GetParam();
    cells_.*c.cell = c.value;
    Draw(c.form);
    if (const QString dir = qEnvironmentVariable("MDCALC_RENDER_DIR"); !dir.isEmpty())
        doc_.SaveAsPdf(QStringLiteral("%1/amount_%2.pdf").arg(dir).arg(c.printed).replace(QLatin1Char(' '), QLatin1Char('_')));
    const DrawOp* op = Find(c.page, QString::fromLatin1(c.printed));
    ASSERT_NE(op, nullptr) << c.printed;
    EXPECT_GT(op->rect.left(), c.columnLeft);
    EXPECT_LT(op->rect.right(), c.columnRight);
    if (!c.shrunk) {
        EXPECT_DOUBLE_EQ(op->font.size, 8);
        return;
    }
    EXPECT_LT(op->font.size, 8);
    EXPECT_GT(op->font.size, 6) << "no smaller than it needs";
    // Its baseline is the 8-point baseline of the line's other texts.
    DocFont eight = op->font;
    eight.size = 8;
    const double baseline = op->rect.top() + QFontMetricsF(op->font.ToQFont()).ascent();
    bool shared = false;
    for (const DrawOp& other : doc_.Page(c.page)->ops)
        shared = shared || (other.kind == DrawOp::Kind::Text && &other != op && other.font.size == 8 &&
                            std::abs(other.rect.top() + QFontMetricsF(eight.ToQFont()).ascent() - baseline) < 1);
    EXPECT_TRUE(shared) << "another text of the line shares its baseline";
}

using WC = WorksheetCells;
INSTANTIATE_TEST_SUITE_P(
    ByColumn, AmountInColumnTest,
    ::testing::Values(
        // The narrow Parent 2 column of Worksheet A: lines 1 and 2.
        AmountCase{Form::A, 1, &WC::WsAB1Parent2, 9876543.21, "$ 9,876,543.21", 7920, 9072, true},
        AmountCase{Form::A, 1, &WC::WsAB2Parent2, 9876543.21, "$ 9,876,543.21", 7920, 9072, true},
        AmountCase{Form::A, 1, &WC::WsAB2Parent2, 12345.67, "$ 12,345.67", 7920, 9072, false},
        AmountCase{Form::A, 1, &WC::WsAB2Combined, 98765432.1, "$ 98,765,432.10", 9072, 10800, false},
        AmountCase{Form::ASplit, 3, &WC::WsA1Parent2Fam2, 9876543.21, "$ 9,876,543.21", 7920, 9072, true},
        // Worksheet B: the lettered lines and the last column of Worksheet C.
        AmountCase{Form::B, 1, &WC::WsA5B8Parent2, 987654321.09, "B  $ 987,654,321.09", 7704, 9144, true},
        AmountCase{Form::B, 2, &WC::WsB16Parent1, 987654321.09, "$ 987,654,321.09", 6264, 7704, false},
        AmountCase{Form::B, 3, &WC::WsClParent2, 987654321.09, "$ 987,654,321.09", 9504, 10800, true}));

// ---- the caption ----------------------------------------------------------------------------------

// The filled-in caption texts stand above their rules with the court form's gap of 2 points
// under their lowest letters; the second page's case number too.
TEST_P(LongestInputsTest, FilledInCaptionTextsStandClearAboveTheirRules)
{
    in_ = WorksheetPrintInputs{};
    const QString low = QStringLiteral("Gqjpy");  // letters reaching down
    for (SheetHeader& s : in_.Sheets) {
        s.County = s.CourtAddress = s.CaseNumber = low;
        s.CaseName = s.CaseAdd = s.CaseCity = s.CasePhone = {low, low};
        s.Child.fill(low);
        s.Birth.fill(low);
    }
    Draw(GetParam());
    int fields = 0;
    for (int page = 1; page <= 2; ++page) {
        for (const DrawOp& op : doc_.Page(page)->ops) {
            if (op.kind != DrawOp::Kind::Text || op.text != low)
                continue;
            ++fields;
            const std::optional<QLineF> rule = RuleUnder(page, op);
            ASSERT_TRUE(rule.has_value()) << "page " << page << " at " << op.rect.left();
            EXPECT_GE(rule->y1() - printed::Ink(op).bottom(), 40) << "page " << page << " at " << op.rect.left() << ", "
                                                                   << op.rect.top();
        }
    }
    EXPECT_EQ(fields, 3 + 8 + 12 + 1) << "court, county and case number; parties; children; page 2's case number";
}

// The caption starts higher to make room for its filled-in lines, but at the largest printed
// font size a case file may carry the banner still starts a quarter inch below the paper's top.
TEST_P(LongestInputsTest, TheBannerStaysWhereAPrinterPrints)
{
    for (double size : {10.0, 24.0}) {
        in_.PrintFontSize = size;
        Draw(GetParam());
        for (int page = 1; page <= doc_.PageCount(); ++page)
            for (const DrawOp& op : doc_.Page(page)->ops)
                if (op.kind == DrawOp::Kind::Rect && !op.filled) {
                    EXPECT_GE(op.rect.top(), 360) << size << " points, page " << page;
                }
    }
}

// The court seal prints in one box at the caption's top left whatever the size of the picture
// it is given (the window's seal grows with the screen and shrinks with the sheet: here its
// design size, then as 1366 x 768 and 1920 x 1080 screens show it reduced and full size),
// clear of every word and rule of the caption, the longest texts in its boxes.
TEST_P(LongestInputsTest, TheSealPrintsInItsOwnBoxWhateverThePicturesSize)
{
    const auto where = [](const QRectF& r) {
        return QStringLiteral("%1 x %2 at (%3, %4)")
            .arg(r.width())
            .arg(r.height())
            .arg(r.left())
            .arg(r.top())
            .toStdString();
    };
    std::optional<QRectF> box;
    for (const QSize pixels : {QSize(38, 43), QSize(36, 41), QSize(48, 55), QSize(51, 58), QSize(68, 77)}) {
        SCOPED_TRACE(std::to_string(pixels.width()) + " x " + std::to_string(pixels.height()) + " pixels");
        in_.Seal = QImage(pixels, QImage::Format_Grayscale8);
        in_.Seal.fill(128);
        Draw(GetParam());
        int seals = 0;
        for (int page = 1; page <= doc_.PageCount(); ++page)
            for (const DrawOp& op : doc_.Page(page)->ops) {
                if (op.kind != DrawOp::Kind::Image)
                    continue;
                ++seals;
                EXPECT_EQ(op.rect.left(), Edges(GetParam(), page).first) << "at the form's left edge";
                if (!box)
                    box = op.rect;
                EXPECT_TRUE(op.rect == *box) << "page " << page << ": " << where(op.rect) << ", not " << where(*box);
                const QStringList problems = printed::Problems(*doc_.Page(page), Edges(GetParam(), page).first,
                                                               Edges(GetParam(), page).second);
                EXPECT_TRUE(problems.isEmpty()) << "page " << page << ":\n" << problems.join('\n').toStdString();
            }
        EXPECT_EQ(seals, GetParam() == Form::ASplit ? 2 : 1) << "one seal a caption";
    }
}

// "VS." stands in the gap between the two halves' address rules, clear of both, and of the
// parties' texts however long they are.
TEST_P(LongestInputsTest, VersusStandsClearBetweenTheTwoHalves)
{
    Draw(GetParam());
    const DrawOp* versus = Find(1, QStringLiteral("VS."));
    ASSERT_NE(versus, nullptr);
    const QRectF ink = printed::Ink(*versus);
    const auto [left, right] = Edges(GetParam(), 1);
    (void)right;
    const double leftRuleEnd = left + 4320;
    const double rightRuleStart = left + 5040;
    EXPECT_GE(ink.left() - leftRuleEnd, 100);
    EXPECT_GE(rightRuleStart - ink.right(), 100);
    EXPECT_NEAR(ink.center().x(), (leftRuleEnd + rightRuleStart) / 2, 30) << "centred in the gap";
}

}  // namespace
