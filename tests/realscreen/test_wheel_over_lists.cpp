// The mouse wheel on a real screen, turned with the mouse resting over a drop-down list while the
// keyboard is elsewhere: no list's choice changes, nor anything the choice drives (the window's
// boxes and rows, the case's figures, the taxes of a run), and the keyboard stays where it was.
// Every list of every window that has lists is wheeled down and back up, in each state of the
// window that shows it enabled.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "income/IncomeWindow.h"
#include "model/TheModel.h"
#include "platform/ControlDump.h"
#include "results/Form5.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

using namespace platform;

namespace realscreen {
namespace {

// Counts the wheel steps the program takes from the X server: each once, at the widget it first
// goes to (Qt marks that delivery, not the ones to the widgets it goes on to, as the user's).
class WheelSteps : public QObject {
public:
    int taken = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel && e->spontaneous() && watched->isWidgetType())
            ++taken;
        return false;
    }
};

WheelSteps& Steps()
{
    static WheelSteps* steps = OnGui([] {
        auto* s = new WheelSteps;
        s->setParent(qApp);
        qApp->installEventFilter(s);
        return s;
    });
    return *steps;
}

// Turns the wheel `steps` notches (negative: up) with the mouse resting on the middle of the list,
// then waits until the program has taken every notch.
void WheelOver(const ComboBox& list, int steps)
{
    WheelSteps& counted = Steps();
    const int before = OnGui([&counted] { return counted.taken; });
    XWheel(MiddleOf(list), steps);
    EXPECT_TRUE(WaitFor([&counted, before, steps] { return counted.taken >= before + std::abs(steps); }, 3000))
        << "the program did not take the wheel over " << ControlLabel(&list).toStdString();
}

// What the user sees of the window and what the case holds, and where the keyboard is.
struct Seen {
    QStringList controls;  // every control's text, choice, visibility, state (DumpControls)
    CaseModel model;
    Control* active = nullptr;
    Control* keyboard = nullptr;
};

Seen Look(const Form& w)
{
    return OnGui([&w] { return Seen{DumpControls(w), TheModel(), w.ActiveControl(), QtFocusedControl(w)}; });
}

// A control's line of DumpControls as its fields ("visible=1", "text=\"$0\"", ...).
QStringList Fields(const QString& line)
{
    static const QRegularExpression field(QStringLiteral(R"re(\w+=("(?:[^"\\]|\\.)*"|\S+))re"));
    QStringList fields;
    for (auto it = field.globalMatch(line); it.hasNext();)
        fields << it.next().captured(0);
    return fields;
}

// The differences between two looks at the window, one line each ("ClaimStateTax visible=0 -> visible=1").
QStringList Changes(const Seen& before, const Seen& now)
{
    QStringList changes;
    for (qsizetype i = 0; i < std::max(before.controls.size(), now.controls.size()); ++i) {
        const QString was = before.controls.value(i), is = now.controls.value(i);
        if (was == is)
            continue;
        const QStringList wasFields = Fields(was), isFields = Fields(is);
        for (qsizetype f = 0; f < std::max(wasFields.size(), isFields.size()); ++f)
            if (wasFields.value(f) != isFields.value(f))
                changes << QStringLiteral("%1 %2 -> %3").arg(DumpLineKey(is), wasFields.value(f), isFields.value(f));
    }
    if (!(before.model == now.model))
        changes << QStringLiteral("the case's figures changed (county codes %1, %2 -> %3, %4)")
                       .arg(QString::fromStdString(before.model.ClaimCountyCode),
                            QString::fromStdString(before.model.PayerCountyCode),
                            QString::fromStdString(now.model.ClaimCountyCode),
                            QString::fromStdString(now.model.PayerCountyCode));
    if (now.active != before.active || now.keyboard != before.keyboard)
        changes << QStringLiteral("the keyboard went from %1 to %2 (Qt's focus: %3)")
                       .arg(ControlLabel(before.active), ControlLabel(now.active), ControlLabel(now.keyboard));
    return changes;
}

bool KeyboardComesTo(const Control& c)
{
    return WaitFor([&c] { return HasKeyboard(c); }, 3000);
}

// The lists of the window the user can see, enabled or not.
std::vector<const ComboBox*> ShownLists(const Form& w)
{
    return OnGui([&w] {
        std::vector<const ComboBox*> lists;
        for (const Control* c : w.Controls())
            if (c->Kind() == ControlKind::ComboBox && c->VisibleInWindow())
                lists.push_back(static_cast<const ComboBox*>(c));
        return lists;
    });
}

// Each shown list wheeled down one notch, three more, then five up (back past where it started),
// with everything checked after each turn. Adds the lists that were enabled to `wheeled`.
void WheelOverEveryList(const Form& w, std::set<const ComboBox*>& wheeled)
{
    const Seen before = Look(w);
    ASSERT_NE(before.active, nullptr);
    ASSERT_NE(before.active->Kind(), ControlKind::ComboBox) << "the keyboard is to be elsewhere than on a list";
    ASSERT_EQ(before.keyboard, before.active) << "the keyboard is not where the window has its focus";
    for (const ComboBox* list : ShownLists(w)) {
        if (OnGui([list] { return list->EnabledInWindow(); }))
            wheeled.insert(list);
        for (const int steps : {1, 3, -5}) {
            WheelOver(*list, steps);
            const QStringList changes = Changes(before, Look(w));
            EXPECT_TRUE(changes.isEmpty()) << steps << " wheel notches over " << ControlLabel(list).toStdString()
                                           << ":\n" << changes.join('\n').toStdString();
        }
    }
}

struct ListWindow {
    WindowOpening window;
    // Each step leaves the window in a state the user meets (its keyboard elsewhere than on a
    // list) in which its shown lists are wheeled.
    std::vector<std::function<void(Form&)>> states;
};

void PrintTo(const ListWindow& c, std::ostream* os) { *os << c.window.name; }

class WheelOverListsTest : public RealScreenTest, public ::testing::WithParamInterface<ListWindow> {};

TEST_P(WheelOverListsTest, TheWheelOverAListWithoutTheKeyboardChangesNothing)
{
    const ListWindow& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        Form* w = c.window.open(*f1);
        ASSERT_NE(w, nullptr);
        std::set<const ComboBox*> wheeled;
        for (const auto& state : c.states) {
            state(*w);
            if (::testing::Test::HasFatalFailure())
                return;
            WheelOverEveryList(*w, wheeled);
        }
        // Every list of the window was wheeled while the user could pick from it.
        const QStringList missed = OnGui([w, &wheeled] {
            QStringList names;
            for (const Control* each : w->Controls())
                if (each->Kind() == ControlKind::ComboBox && !wheeled.count(static_cast<const ComboBox*>(each)))
                    names << ControlLabel(each);
            return names;
        });
        EXPECT_FALSE(wheeled.empty());
        EXPECT_TRUE(missed.isEmpty()) << "never wheeled: " << missed.join(", ").toStdString();
    });
}

// ---- the windows' states ----------------------------------------------------------------------

void ClickInto(Form& w, Control& c)
{
    ClickOn(c);
    ASSERT_TRUE(KeyboardComesTo(c)) << "the keyboard is not in " << ControlLabel(&c).toStdString();
}

// Both parties in Maryland (the county rows shown), the keyboard in the case name.
void CaseInMaryland(Form& w)
{
    auto& f1 = static_cast<Form1&>(w);
    ClickInto(f1, f1.ClaimantName);
    XType(QStringLiteral("Doe"));
    ASSERT_TRUE(WaitFor([&f1] { return f1.ClaimantName.Text() == QStringLiteral("Doe"); }, 3000));
}

// Both parties in another state, each State picked from the keyboard and its yearly tax typed,
// then the keyboard back in the case name.
void CaseOutOfState(Form& w)
{
    auto& f1 = static_cast<Form1&>(w);
    const struct {
        TextBox& before;
        ComboBox& state;
        TextBox& amount;
    } parties[] = {{f1.ClaimDepend6, f1.ClaimStateTaxCombo, f1.ClaimStateTax},
                   {f1.PayerDepend6, f1.PayerStateTaxCombo, f1.PayerStateTax}};
    for (const auto& p : parties) {
        ClickInto(f1, p.before);
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(KeyboardComesTo(p.state));
        XKey(QStringLiteral("Down"));
        ASSERT_TRUE(WaitFor([&p] { return p.state.Text() == QStringLiteral("Other") && p.amount.VisibleInWindow(); }));
        ClickInto(f1, p.amount);
        XKey(QStringLiteral("ctrl+a"));
        XType(QStringLiteral("1200"));
        ASSERT_TRUE(WaitFor([&p] { return p.amount.Text().endsWith(QStringLiteral("1200")); }, 3000))
            << "the State tax box shows " << OnGui([&p] { return p.amount.Text(); }).toStdString();
    }
    ClickInto(f1, f1.ClaimantName);
}

// The imputation by a state's minimum wage chosen: its list of states enabled, the keyboard on the
// option.
void ImputeByMinimumWage(Form& w)
{
    auto& f = static_cast<Form23&>(w);
    ClickInto(f, f.WageImpute);
    ASSERT_TRUE(WaitFor([&f] { return f.WageCombo.EnabledInWindow(); }));
}

// The imputation by the census median chosen: its list of ages enabled, the keyboard on the
// option.
void ImputeByMedian(Form& w)
{
    auto& f = static_cast<Form23&>(w);
    ClickInto(f, f.MedianImpute);
    ASSERT_TRUE(WaitFor([&f] { return f.AgeCombo.EnabledInWindow(); }));
}

WindowOpening OtherPartyImputation()
{
    return {"OtherPartyImputation",
            [](Form1& f1) -> Form* {
                Form* income = OtherPartyIncome().open(f1);
                if (income == nullptr)
                    return nullptr;
                ChooseMenu(static_cast<Form13*>(income)->Impute);
                return WaitForActive<Form23>();
            },
            {}};
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WheelOverListsTest,
    ::testing::Values(ListWindow{CaseWindow(), {CaseInMaryland, CaseOutOfState}},
                      ListWindow{Imputation(), {ImputeByMinimumWage, ImputeByMedian}},
                      ListWindow{OtherPartyImputation(), {ImputeByMinimumWage, ImputeByMedian}}),
    [](const ::testing::TestParamInfo<ListWindow>& p) { return std::string(p.param.window.name); });

// ---- the case window's State and County, and the taxes of a run -------------------------------

// The state and county tax of both parties, as the child support run from the case window's
// button works them out; the case window again afterwards.
struct StateTaxes {
    float claimant = 0.0f;
    float otherParty = 0.0f;
};

StateTaxes RunChildSupport(Form1& f1)
{
    ClickOn(f1.ChildSupportButton);
    Form5* results = WaitForActive<Form5>();
    if (results == nullptr)
        return {};
    const StateTaxes taxes =
        OnGui([] { return StateTaxes{TheModel().ClaimTax.StateTaxYr, TheModel().PayerTax.StateTaxYr}; });
    ClickOn(results->ReturnToDataCommand);
    EXPECT_NE(WaitForActive<Form1>(), nullptr);
    return taxes;
}

// Wages typed into a party's income window (a month's, as the window takes them at first), which
// is then left by its Exit.
void TypeWages(Form1& f1, const WindowOpening& incomeWindow, const QString& amount)
{
    auto* w = static_cast<IncomeWindow*>(incomeWindow.open(f1));
    ASSERT_NE(w, nullptr);
    TextBox& box = w->Earned;
    ClickInto(*w, box);
    XType(amount);
    XKey(QStringLiteral("Tab"));
    ASSERT_TRUE(WaitFor([&box] { return !box.HasFocus(); }, 3000));
    ChooseMenu(w->ExitOut);
    ASSERT_NE(WaitForActive<Form1>(), nullptr);
}

// The slip that costs most: a notch over the Claimant's County ("Select County") picking Allegany
// County (three more, Baltimore County) and taking the keyboard there, one over the State picking
// "Other": the county row gone and an entered $0 taxing the Claimant instead of Maryland's and the
// county's tax. None of it may happen while the keyboard is in the case name.
class WheelOverCaseListsTest : public RealScreenTest {};

TEST_F(WheelOverCaseListsTest, TheCountyAndStateUnderTheWheelKeepTheTaxesOfTheCase)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        TypeWages(*f1, ClaimantIncome(), QStringLiteral("5000"));
        TypeWages(*f1, OtherPartyIncome(), QStringLiteral("3750"));
        Form5* results = OpenChildSupportResults(*f1);
        ASSERT_NE(results, nullptr);
        const StateTaxes typed =
            OnGui([] { return StateTaxes{TheModel().ClaimTax.StateTaxYr, TheModel().PayerTax.StateTaxYr}; });
        EXPECT_GT(typed.claimant, 0.0f);
        EXPECT_GT(typed.otherParty, 0.0f);
        ClickOn(results->ReturnToDataCommand);
        ASSERT_NE(WaitForActive<Form1>(), nullptr);

        ClickInto(*f1, f1->ClaimantName);
        const Seen before = Look(*f1);
        const struct {
            ComboBox& list;
            int steps;
        } turns[] = {{f1->ClaimLocalTaxCombo, 1}, {f1->ClaimLocalTaxCombo, 3}, {f1->ClaimStateTaxCombo, 1},
                     {f1->PayerLocalTaxCombo, 1}, {f1->PayerStateTaxCombo, 1}};
        for (const auto& turn : turns) {
            WheelOver(turn.list, turn.steps);
            const QStringList changes = Changes(before, Look(*f1));
            EXPECT_TRUE(changes.isEmpty()) << turn.steps << " wheel notches over "
                                           << ControlLabel(&turn.list).toStdString() << ":\n"
                                           << changes.join('\n').toStdString();
        }
        EXPECT_TRUE(OnGui([f1] {
            return f1->ClaimLocalTaxCombo.Text() == QStringLiteral("Select County") &&
                   TheModel().ClaimCountyCode.empty() && f1->ClaimStateTaxCombo.Text() == QStringLiteral("Maryland") &&
                   f1->ClaimLocalTaxCombo.VisibleInWindow() && !f1->ClaimStateTax.VisibleInWindow();
        }));

        const StateTaxes wheeled = RunChildSupport(*f1);
        EXPECT_EQ(wheeled.claimant, typed.claimant);
        EXPECT_EQ(wheeled.otherParty, typed.otherParty);

        // With the keyboard on the County the wheel picks there, a county a notch, as the arrow
        // keys do.
        ClickInto(*f1, f1->ClaimDepend6);
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(KeyboardComesTo(f1->ClaimStateTaxCombo));
        XKey(QStringLiteral("Tab"));
        ASSERT_TRUE(KeyboardComesTo(f1->ClaimLocalTaxCombo));
        WheelOver(f1->ClaimLocalTaxCombo, 4);
        EXPECT_TRUE(WaitFor([f1] {
            return f1->ClaimLocalTaxCombo.Text() == QStringLiteral("Baltimore County") &&
                   TheModel().ClaimCountyCode == "5R";
        }, 3000)) << "the County shows " << OnGui([f1] { return f1->ClaimLocalTaxCombo.Text(); }).toStdString();
        EXPECT_TRUE(KeyboardComesTo(f1->ClaimLocalTaxCombo));
    });
}

} // namespace
} // namespace realscreen
