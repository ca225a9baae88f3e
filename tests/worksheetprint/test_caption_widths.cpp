// The court caption's one-line boxes take no more than their printed field holds: typed,
// pasted or dropped, the longest text a box accepts - wide letters or a long court address -
// prints whole at the caption's 10 points on every form that prints it (Worksheet A, the second
// family's Worksheet A, Worksheets B and C), and where the field is narrowest it reaches so near
// the field's end that the letter refused would not have fitted. The date under the comments
// keeps to its field the same way.
#include "CourtFormTest.h"

#include "platform/Controls.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <algorithm>
#include <optional>

using namespace platform;
using namespace platform::testing;

namespace {

const QString kLongAddress = QStringLiteral(
    "Circuit Court for Baltimore City, Clarence M. Mitchell, Jr. Courthouse, 100 North Calvert Street, "
    "Baltimore, Maryland 21202");

// The caption boxes a sheet copy prints (0 the first family's, also Worksheet B's; 1 the
// second family's).
std::vector<TextBox*> CaptionBoxes(Form9& f9, int copy)
{
    std::vector<TextBox*> boxes = {&f9.County[copy], &f9.CourtAddress[copy], &f9.CaseNumber[copy]};
    for (int side = 0; side < 2; ++side)
        for (auto* array : {&f9.CaseName, &f9.CaseAdd, &f9.CaseCity, &f9.CasePhone})
            boxes.push_back(&(*array)[2 * copy + side]);
    return boxes;
}

std::string BoxName(const TextBox& box)
{
    return QStringLiteral("%1(%2)").arg(box.Name()).arg(box.Index()).toStdString();
}

struct ValueTyped {
    const char* array;
    int member;
    const char* text;
};

struct FormCase {
    const char* name;
    CaseCustody custody;
    std::vector<int> copies;  // the caption copies the form prints
    int caseNumberLines;      // how often the first copy's case number prints (the second's once)
    // Whether the form's fields are the narrowest of all the forms print: Worksheet A's are
    // (its case number's and its Defendant's fields are narrower than Worksheet B's).
    bool narrowest;
    std::vector<ValueTyped> values;  // the incomes (and overnights) the calculation needs
    std::vector<int> dates;          // the date boxes the form prints
};

void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.name;
}

// A caption box filled as far as it goes, and the letter it refused next.
struct Filled {
    TextBox* box;
    QString refused;
};

class CaptionWidthTest : public CourtFormTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // Each box's text, as the preview's document prints it: each time at 10 points, whole, and
    // on the narrowest form so near its field's end that the letter refused next would not
    // have fitted.
    static void ExpectPrintedWhole(const std::vector<Filled>& filled, const FormCase& c)
    {
        const DocumentSurface& doc = FormInstance<FormVS>().VS;
        for (const auto& [box, refused] : filled) {
            int printed = 0;
            for (int page = 1; page <= doc.PageCount(); ++page) {
                const DocumentPage& p = *doc.Page(page);
                for (const DrawOp& op : p.ops) {
                    if (op.kind != DrawOp::Kind::Text || op.text != box->Text())
                        continue;
                    ++printed;
                    EXPECT_EQ(op.font.size, 10) << BoxName(*box) << " on page " << page << ": \""
                                                << box->Text().toStdString() << "\"";
                    // The county's and the court address's boxes end before their printed
                    // fields: the box's own width stops them first.
                    if (!c.narrowest || box->Name() == QLatin1String("County") ||
                        box->Name() == QLatin1String("CourtAddress"))
                        continue;
                    // The field's end: that of the rule under the text.
                    std::optional<double> ruleEnd;
                    for (const DrawOp& rule : p.ops)
                        if (rule.kind == DrawOp::Kind::Line && rule.line.y1() == rule.line.y2() &&
                            rule.line.y1() > op.rect.top() && rule.line.y1() < op.rect.bottom() + 200 &&
                            std::min(rule.line.x1(), rule.line.x2()) <= op.rect.left() + 1 &&
                            std::max(rule.line.x1(), rule.line.x2()) > op.rect.right())
                            ruleEnd = std::max(rule.line.x1(), rule.line.x2());
                    ASSERT_TRUE(ruleEnd.has_value()) << BoxName(*box) << " on page " << page;
                    const double letter = QFontMetricsF(op.font.ToQFont()).horizontalAdvance(refused);
                    EXPECT_GT(op.rect.right() + letter, *ruleEnd - 60)
                        << BoxName(*box) << " on page " << page << " refused \"" << refused.toStdString()
                        << "\" short of its field's end";
                }
            }
            const bool caseNumber = box->Name() == QLatin1String("CaseNumber");
            EXPECT_EQ(printed, caseNumber && box->Index() == 0 ? c.caseNumberLines : 1) << BoxName(*box) << ": \""
                                                                 << box->Text().toStdString() << "\"";
        }
    }

    static void TypeValues(const FormCase& c)
    {
        for (const ValueTyped& v : c.values)
            TypeValue(v.array, v.member, QString::fromLatin1(v.text));
    }
};

// A "W" run, an "M" run and the long court address typed into every caption box: each box
// takes letters as long as its text prints whole at full size on every form.
TEST_P(CaptionWidthTest, TheLongestTypedTextsPrintWholeAtFullSize)
{
    const FormCase& c = GetParam();
    for (const QString& text : {QString(120, QLatin1Char('W')), QString(120, QLatin1Char('M')), kLongAddress}) {
        SCOPED_TRACE(text.left(20).toStdString());
        DiscardAllForms();
        Case(c.custody, true);
        Form9& f9 = OpenWorksheet();
        std::vector<Filled> filled;
        for (int copy : c.copies)
            for (TextBox* box : CaptionBoxes(f9, copy)) {
                // Each box's text its own, so that each is found where it prints.
                const QString own = QChar(static_cast<char16_t>(u'A' + filled.size())) + text;
                TypeUntilRefused(*box, own);
                EXPECT_LT(box->Text().size(), own.size()) << BoxName(*box) << " took all of it";
                filled.push_back({box, own.mid(box->Text().size(), 1)});
            }
        TypeValues(c);
        FormVS& preview = PrintWorksheet();
        ExpectPrintedWhole(filled, c);
        ChooseMenu(preview.Exit);
    }
}

// Pasted, the long address is refused whole, with one beep; what typing took, pasted, goes in
// whole; the box then refuses the letter typing stopped at, and Backspace takes the last letter
// off as ever. A short paste is whole.
TEST_P(CaptionWidthTest, APasteIsTakenWholeOrRefusedWhole)
{
    const FormCase& c = GetParam();
    Case(c.custody, true);
    Form9& f9 = OpenWorksheet();
    std::vector<Filled> filled;
    for (int copy : c.copies)
        for (TextBox* box : CaptionBoxes(f9, copy)) {
            const QString own = QChar(static_cast<char16_t>(u'A' + filled.size())) + kLongAddress;
            const QString typed = TypeUntilRefused(*box, own);
            ReplaceText(*box, QStringLiteral("\b"));  // all of it selected, and Backspace
            ASSERT_TRUE(box->Text().isEmpty()) << BoxName(*box);
            QGuiApplication::clipboard()->setText(own);
            const int beeps = BeepCount();
            PressKey(*box, 'V', 2);  // Ctrl+V
            EXPECT_TRUE(box->Text().isEmpty()) << BoxName(*box) << " took " << box->Text().toStdString();
            EXPECT_EQ(BeepCount(), beeps + 1) << BoxName(*box);
            QGuiApplication::clipboard()->setText(typed);
            PressKey(*box, 'V', 2);
            EXPECT_EQ(box->Text(), typed) << BoxName(*box);
            EXPECT_EQ(BeepCount(), beeps + 1) << BoxName(*box);
            const QString refused = own.mid(typed.size(), 1);
            TypeInto(*box, refused);
            EXPECT_EQ(box->Text(), typed) << BoxName(*box) << " took a key past its width";
            TypeInto(*box, QStringLiteral("\b"));
            EXPECT_EQ(box->Text(), typed.chopped(1)) << BoxName(*box);
            TypeInto(*box, typed.right(1));
            filled.push_back({box, refused});
        }
    TypeValues(c);
    FormVS& preview = PrintWorksheet();
    ExpectPrintedWhole(filled, c);
    ChooseMenu(preview.Exit);

    TextBox& county = f9.County[0];
    ReplaceText(county, QStringLiteral("\b"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Anne Arundel County"));
    PressKey(county, 'V', 2);
    EXPECT_EQ(county.Text(), QStringLiteral("Anne Arundel County"));
}

// The date beside "Date:" under the comments: a written-out date is taken whole; a longer text
// typed letter by letter stops, with a beep, at the first letter that would not print whole, and
// what it took prints at the size of its label, not shrunk, so near the field's end (the form's
// right edge) that the refused letter would not have fitted.
TEST_P(CaptionWidthTest, TheLongestTypedDatePrintsWholeAtItsLabelsSize)
{
    const FormCase& c = GetParam();
    Case(c.custody, true);
    Form9& f9 = OpenWorksheet();
    std::vector<Filled> dates;
    for (int copy : c.dates) {
        TextBox& box = f9.Dated[copy];
        const QString written = QStringLiteral("September 30, 2026");
        int beeps = BeepCount();
        TypeInto(box, written);
        EXPECT_EQ(box.Text(), written) << BoxName(box);
        EXPECT_EQ(BeepCount(), beeps);

        // Each box's text its own, so that each is found where it prints.
        const QString own = QChar(static_cast<char16_t>(u'A' + copy)) + QStringLiteral(". Tuesday, the fifteenth day of October, 2024");
        ReplaceText(box, QString());
        beeps = BeepCount();
        TypeUntilRefused(box, own);
        EXPECT_LT(box.Text().size(), own.size()) << BoxName(box) << " took all of it";
        EXPECT_EQ(BeepCount(), beeps + 1) << BoxName(box) << ": a beep for the letter refused";
        dates.push_back({&box, own.mid(box.Text().size(), 1)});
    }
    TypeValues(c);
    FormVS& preview = PrintWorksheet();
    const DocumentSurface& doc = preview.VS;
    for (const auto& [box, refused] : dates) {
        int printed = 0;
        for (int page = 1; page <= doc.PageCount(); ++page) {
            const std::vector<DrawOp>& ops = doc.Page(page)->ops;
            const auto label = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
                return op.kind == DrawOp::Kind::Text && op.text.startsWith(QStringLiteral("Date:"));
            });
            for (const DrawOp& op : ops) {
                if (op.kind != DrawOp::Kind::Text || op.text != box->Text())
                    continue;
                ++printed;
                ASSERT_NE(label, ops.end()) << "page " << page;
                EXPECT_EQ(op.font.size, label->font.size) << BoxName(*box) << " on page " << page;
                // The nearest upright line right of the text.
                std::optional<double> edge;
                for (const DrawOp& line : ops)
                    if (line.kind == DrawOp::Kind::Line && line.line.x1() == line.line.x2() &&
                        line.line.x1() > op.rect.right() &&
                        std::min(line.line.y1(), line.line.y2()) < op.rect.top() &&
                        std::max(line.line.y1(), line.line.y2()) > op.rect.bottom())
                        edge = std::min(edge.value_or(line.line.x1()), line.line.x1());
                ASSERT_TRUE(edge.has_value()) << BoxName(*box) << " on page " << page;
                const double letter = QFontMetricsF(op.font.ToQFont()).horizontalAdvance(refused);
                EXPECT_GT(op.rect.right() + letter, *edge - 60)
                    << BoxName(*box) << " on page " << page << " refused \"" << refused.toStdString()
                    << "\" short of its field's end";
            }
        }
        EXPECT_EQ(printed, 1) << BoxName(*box) << ": \"" << box->Text().toStdString() << "\"";
    }
    ChooseMenu(preview.Exit);
}

class CaptionDropTest : public CourtFormTest {};

// Text dragged in with the mouse and dropped into a caption box goes in whole only when it prints
// whole; otherwise none of it does, with one beep.
TEST_F(CaptionDropTest, ADroppedTextThatDoesNotFitIsRefusedWhole)
{
    Case(CaseCustody::Custodial, true);
    Form9& f9 = OpenWorksheet();
    for (TextBox* box : {&f9.CourtAddress[0], &f9.CaseName[0]}) {
        const QString typed = TypeUntilRefused(*box, kLongAddress);
        ReplaceText(*box, QStringLiteral("\b"));
        ASSERT_TRUE(box->Text().isEmpty());
        const int beeps = BeepCount();

        QMimeData dragged;
        dragged.setText(kLongAddress);
        QWidget* editor = box->Widget();
        ASSERT_NE(editor, nullptr);
        const QPointF at(editor->width() / 2.0, editor->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &drop);
        EXPECT_TRUE(box->Text().isEmpty()) << BoxName(*box) << " took " << box->Text().toStdString();
        EXPECT_EQ(BeepCount(), beeps + 1) << BoxName(*box);

        // What fits is taken whole.
        dragged.setText(typed);
        QDragEnterEvent again(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &again);
        QDropEvent fits(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &fits);
        EXPECT_EQ(box->Text(), typed) << BoxName(*box);
        EXPECT_EQ(BeepCount(), beeps + 1) << BoxName(*box);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByForm, CaptionWidthTest,
    ::testing::Values(FormCase{"WorksheetA",
                               CaseCustody::Custodial,
                               {0},
                               2,
                               true,
                               {{"m1", 0, "4000"}, {"f1", 0, "8000"}},
                               {0}},
                      FormCase{"SplitWorksheetA",
                               CaseCustody::Split,
                               {0, 1},
                               2,
                               true,
                               {{"m1", 0, "4000"}, {"f1", 0, "8000"}, {"m1", 1, "3000"}, {"f1", 1, "6000"}},
                               {0, 1}},
                      FormCase{"WorksheetsBandC",
                               CaseCustody::Shared,
                               {0},
                               3,
                               false,
                               {{"m1", 2, "5400"}, {"f1", 2, "3600"}, {"m9", 2, "255"}, {"f9", 2, "110"}},
                               {2}}),
                         [](const ::testing::TestParamInfo<FormCase>& p) { return std::string(p.param.name); });

}  // namespace
