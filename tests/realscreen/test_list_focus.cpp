// Every drop-down list shows on a real screen where the keyboard is, as the option buttons do:
// once Tab has brought the keyboard to a list, the screen shows the list otherwise than before,
// and once Tab has taken the keyboard on, as before. Without the mark a letter typed on a list
// changes its choice unseen (an "O" on the State picks Other).
#include "RealScreen.h"
#include "Windows.h"
#include "XSession.h"

#include "caseentry/Form1.h"
#include "income/Form23.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace platform;

namespace realscreen {
namespace {

// What the screen shows of a list and a few pixels round it. The text of a list the user may type
// into is left out: its caret blinks there.
QImage ListPixels(const ComboBox& list)
{
    QRect area;
    QRect editor;
    OnGui([&] {
        const auto* w = static_cast<const QComboBox*>(list.Widget());
        area = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3);
        if (const QLineEdit* edit = w->lineEdit())
            editor = QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    });
    QImage shown = ScreenPixels(area);
    if (!shown.isNull() && !editor.isNull()) {
        QPainter p(&shown);
        p.fillRect(editor.translated(-area.topLeft()), Qt::black);
    }
    return shown;
}

// Whether what the screen shows of the list comes to be (or, `same` false, comes to differ
// from) `seen` within a few seconds.
bool ListComesToShow(const ComboBox& list, const QImage& seen, bool same)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        const QImage now = ListPixels(list);
        if (!now.isNull() && (now == seen) == same)
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool KeyboardComesTo(const Control* c)
{
    return WaitFor([c] { return HasKeyboard(*c); }, 3000);
}

// From the control the keyboard is on, Tab to each stop in turn and once more past the last; each
// list among the stops shows the keyboard on it while it has it, and only then.
void TabPast(Form& w, const std::vector<Control*>& stops)
{
    std::vector<QImage> unfocused;
    for (Control* c : stops)
        unfocused.push_back(c->Kind() == ControlKind::ComboBox ? ListPixels(*static_cast<ComboBox*>(c)) : QImage());
    for (std::size_t i = 0; i <= stops.size(); ++i) {
        XKey(QStringLiteral("Tab"));
        if (i < stops.size()) {
            ASSERT_TRUE(KeyboardComesTo(stops[i]))
                << "the keyboard went to " << OnGui([&w] { return ControlLabel(w.ActiveControl()); }).toStdString()
                << ", not to " << ControlLabel(stops[i]).toStdString();
            if (!unfocused[i].isNull()) {
                EXPECT_TRUE(ListComesToShow(*static_cast<ComboBox*>(stops[i]), unfocused[i], false))
                    << ControlLabel(stops[i]).toStdString() << " shows no mark of the keyboard";
            }
        } else {
            ASSERT_TRUE(WaitFor([&w, &stops] { return w.ActiveControl() != stops.back(); }, 3000))
                << "Tab left the keyboard on " << ControlLabel(stops.back()).toStdString();
        }
        if (i > 0 && !unfocused[i - 1].isNull()) {
            EXPECT_TRUE(ListComesToShow(*static_cast<ComboBox*>(stops[i - 1]), unfocused[i - 1], true))
                << ControlLabel(stops[i - 1]).toStdString() << " still shows the keyboard after Tab took it on";
        }
    }
}

class ListFocusTest : public RealScreenTest {};

// The State and County lists of both parties.
TEST_F(ListFocusTest, TheCaseWindowsStateAndCountyListsShowTheKeyboardOnThem)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        ClickOn(f1->ClaimDepend6);
        ASSERT_TRUE(KeyboardComesTo(&f1->ClaimDepend6));
        TabPast(*f1, {&f1->ClaimStateTaxCombo, &f1->ClaimLocalTaxCombo});
        ClickOn(f1->PayerDepend6);
        ASSERT_TRUE(KeyboardComesTo(&f1->PayerDepend6));
        TabPast(*f1, {&f1->PayerStateTaxCombo, &f1->PayerLocalTaxCombo});
        EXPECT_TRUE(OnGui([f1] {
            return f1->ClaimStateTaxCombo.Text() == QStringLiteral("Maryland") &&
                   f1->PayerStateTaxCombo.Text() == QStringLiteral("Maryland");
        })) << "Tab changed a State";
    });
}

// The imputation's lists, which the user may also type into: the state for the minimum wage and
// the age for the census median.
TEST_F(ListFocusTest, TheImputationsListsShowTheKeyboardOnThem)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        auto* w = static_cast<Form23*>(Imputation().open(*f1));
        ASSERT_NE(w, nullptr);
        ClickOn(w->WageImpute);
        ASSERT_TRUE(KeyboardComesTo(&w->WageImpute));
        TabPast(*w, {&w->WageCombo});
        ClickOn(w->MedianImpute);
        ASSERT_TRUE(KeyboardComesTo(&w->MedianImpute));
        TabPast(*w, {&w->Option1, &w->CPSAll, &w->AgeCombo});
    });
}

} // namespace
} // namespace realscreen
