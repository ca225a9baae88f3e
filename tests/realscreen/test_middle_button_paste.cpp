// The middle mouse button's paste of the X server's primary selection (what the user selected in
// another program), on a real screen: it goes the way Ctrl+V does, through the box's key
// handlers into the box at the place clicked, in single-line and multi-line boxes alike; a box
// that takes no paste takes none this way either.
#include "RealScreen.h"
#include "Windows.h"

#include "calculators/FormFin.h"
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "model/TheModel.h"
#include "platform/Forms.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

using namespace platform;

namespace realscreen {
namespace {

// The X server's primary selection, owned by this program.
void SetXSelection(const QString& text)
{
    OnGui([&text] { QGuiApplication::clipboard()->setText(text, QClipboard::Selection); });
}

QString TextOf(const TextBox& box)
{
    return OnGui([&box] { return box.Text(); });
}

// A window of three boxes, each showing "ab", whose key handlers are written down; the key
// handler of each refuses "Y".
class PasteForm : public Form {
public:
    PasteForm() : Form("PasteForm")
    {
        SetCaption(QStringLiteral("Paste"));
        SetClientSize(6000, 3600);
        Line.Move(120, 120, 3000, 285);
        Memo.SetMultiLine(true);
        Memo.Move(120, 600, 3000, 1200);
        NoPaste.Move(120, 2100, 3000, 285);
        NoPaste.SetTakesPaste(false);
        for (TextBox* box : {&Line, &Memo, &NoPaste}) {
            box->SetText(QStringLiteral("ab"));
            box->KeyDown = [this, box](int& k, int shift) {
                log << QStringLiteral("%1 KeyDown %2 %3").arg(box->Name()).arg(k).arg(shift);
            };
            box->KeyPress = [this, box](int& k) {
                log << QStringLiteral("%1 KeyPress %2").arg(box->Name()).arg(k);
                if (k == 'Y')
                    k = 0;
            };
            box->KeyUp = [this, box](int& k, int shift) {
                log << QStringLiteral("%1 KeyUp %2 %3").arg(box->Name()).arg(k).arg(shift);
            };
        }
    }
    TextBox Line{this, "Line"};
    TextBox Memo{this, "Memo"};
    TextBox NoPaste{this, "NoPaste"};
    QStringList log;
};

using MiddleButtonPasteTest = RealScreenTest;

// "XYZ" pasted between the "a" and the "b": each box's key handlers see Ctrl+V and each
// character up to "Y", which they refuse, and so the whole paste is refused: the box keeps its
// text, with the caret at the click; "XZ" pasted lands there whole. The box that takes no paste
// keeps its text and sees no keys.
TEST_F(MiddleButtonPasteTest, GoesThroughTheBoxsKeyHandlersToThePlaceClicked)
{
    RunScenario([&] {
        PasteForm* f = OnGui([] {
            PasteForm& form = FormInstance<PasteForm>();
            form.Show();
            return &form;
        });
        ASSERT_TRUE(WaitFor([f] { return IsActiveOnScreen(*f); })) << "the window did not become active";
        SetXSelection(QStringLiteral("XYZ"));
        const struct {
            TextBox* box;
            const char* text;
            QStringList log;
        } cases[] = {
            {&f->Line, "ab", {"Line KeyDown 86 2", "Line KeyPress 22", "Line KeyPress 88", "Line KeyPress 89", "Line KeyUp 86 2"}},
            {&f->Memo, "ab", {"Memo KeyDown 86 2", "Memo KeyPress 22", "Memo KeyPress 88", "Memo KeyPress 89", "Memo KeyUp 86 2"}},
            {&f->NoPaste, "ab", {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box->Name().toStdString());
            OnGui([f] { f->log.clear(); });
            const QPoint at = TextPointOf(*c.box, 1);
            ASSERT_GE(at.x(), 0);
            XMiddleClickAt(at);
            // A key typed after the click comes after it: the box then shows what the click did.
            XType(QStringLiteral("c"));
            EXPECT_TRUE(WaitFor([&c] { return c.box->Text().contains(QLatin1Char('c')); }, 3000));
            QString expected = QString::fromUtf8(c.text);
            expected.insert(expected.size() - 1, QLatin1Char('c'));
            EXPECT_EQ(TextOf(*c.box).toStdString(), expected.toStdString());
            // What the box's handlers saw before the "c".
            const QStringList log = OnGui([f] { return f->log; });
            const QStringList beforeC = log.mid(0, log.indexOf(c.box->Name() + QStringLiteral(" KeyDown 67 0")));
            EXPECT_EQ(beforeC.join(QStringLiteral(", ")).toStdString(), c.log.join(QStringLiteral(", ")).toStdString());
        }

        SetXSelection(QStringLiteral("XZ"));
        for (TextBox* box : {&f->Line, &f->Memo}) {
            SCOPED_TRACE(box->Name().toStdString());
            OnGui([box] { box->SetText(QStringLiteral("ab")); });
            const QPoint at = TextPointOf(*box, 1);
            ASSERT_GE(at.x(), 0);
            XMiddleClickAt(at);
            XType(QStringLiteral("c"));
            EXPECT_TRUE(WaitFor([box] { return box->Text().contains(QLatin1Char('c')); }, 3000));
            EXPECT_EQ(TextOf(*box).toStdString(), "aXZcb");
        }
    });
}

// The financial calculator's entries take no paste: the middle button's is refused as Ctrl+V is,
// whatever the selection holds, and typing goes on where the click put the caret.
TEST_F(MiddleButtonPasteTest, TheFinancialCalculatorRefusesIt)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<FormFin*>(FinancialCalculator().open(*f1));
        ASSERT_NE(w, nullptr);
        ClickOn(w->Option1);
        ASSERT_TRUE(WaitFor([w] { return w->Text1.Visible() && w->Text1.Enabled(); }));
        ClickOn(w->Text1);
        ASSERT_TRUE(WaitFor([w] { return w->ActiveControl() == &w->Text1; }));
        XType(QStringLiteral("12"));
        ASSERT_TRUE(WaitFor([w] { return w->Text1.Text() == QStringLiteral("12"); }, 3000));

        const struct {
            const char* selection;
            const char* typedAfter;
            const char* expected;
        } pastes[] = {{"abc", "3", "123"}, {"45", "6", "1236"}};
        for (const auto& p : pastes) {
            SCOPED_TRACE(p.selection);
            SetXSelection(QString::fromUtf8(p.selection));
            XMiddleClickAt(TextPointOf(w->Text1, static_cast<int>(TextOf(w->Text1).size())));
            // A key typed after the click comes after it: the box then shows whether it took the paste.
            XType(QString::fromUtf8(p.typedAfter));
            EXPECT_TRUE(WaitFor([w, &p] { return w->Text1.Text() == QString::fromUtf8(p.expected); }, 3000))
                << "the box shows " << TextOf(w->Text1).toStdString();
        }
    });
}

// "150" pasted with the middle button between the "." and the "0" of an income box's "$ .00"
// replaces the zero, as Ctrl+V does, and the amount is stored.
TEST_F(MiddleButtonPasteTest, IntoAZeroIncomeBoxReplacesTheZeroAndIsStored)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form12*>(ClaimantIncome().open(*f1));
        ASSERT_NE(w, nullptr);
        TextBox& box = w->ClaimEarnedExempt;
        ASSERT_EQ(TextOf(box), QStringLiteral("$ .00"));

        SetXSelection(QStringLiteral("150"));
        XMiddleClickAt(TextPointOf(box, 3));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$150"); }, 3000))
            << "the box shows " << TextOf(box).toStdString();
        EXPECT_TRUE(WaitFor([] { return TheModel().ClaimIncome.EarnedExemptAmt == 150.0f; }, 3000))
            << "stored " << OnGui([] { return TheModel().ClaimIncome.EarnedExemptAmt; });
        XKey(QStringLiteral("Tab"));
        EXPECT_TRUE(WaitFor([&box] { return box.Text() == QStringLiteral("$ 150.00"); }, 3000))
            << "after Tab the box shows " << TextOf(box).toStdString();
        EXPECT_EQ(OnGui([] { return TheModel().ClaimIncome.EarnedExemptAmt; }), 150.0f);
    });
}

} // namespace
} // namespace realscreen
