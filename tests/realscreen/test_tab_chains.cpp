// The Tab key on a real screen goes round every entry box a window shows in the order the window
// declares (its layout table, else its control order), each box once, and the keyboard goes
// where the window's focus goes at every step. The order reads as the window does: the boxes of
// a group one after the other, its buttons after them, so that a figure typed after Tab lands in
// the box the user reads next; a group of option buttons is one stop, at its chosen option.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"

#include <QStringList>

#include <algorithm>

using namespace platform;

namespace realscreen {
namespace {

struct TabChain {
    WindowOpening window;
    // Before the walk: what the user does to make the window's boxes appear (nothing for most).
    std::function<void(Form&)> prepare;
};

void PrintTo(const TabChain& c, std::ostream* os) { *os << c.window.name; }

class TabChainTest : public RealScreenTest, public ::testing::WithParamInterface<TabChain> {};

// The group a control belongs to: its outermost container on the window or on a tab page (a
// control placed there directly is a group of its own).
const Control* GroupOf(const Control* c)
{
    while (c->Container() != nullptr && c->Container()->Kind() != ControlKind::TabControl)
        c = c->Container();
    return c;
}

// Where a walk with Tab breaks the reading order: a group's entry boxes interrupted by another
// group's, or by a push button of their own group.
QStringList ReadingOrderFaults(const std::vector<Control*>& walked)
{
    std::vector<const Control*> groups;
    for (const Control* c : walked)
        if (IsEntryBox(*c) && std::find(groups.begin(), groups.end(), GroupOf(c)) == groups.end())
            groups.push_back(GroupOf(c));
    QStringList faults;
    for (const Control* group : groups) {
        std::size_t first = walked.size(), last = 0;
        for (std::size_t i = 0; i < walked.size(); ++i)
            if (IsEntryBox(*walked[i]) && GroupOf(walked[i]) == group) {
                first = std::min(first, i);
                last = i;
            }
        QStringList others, buttons;
        for (std::size_t i = first + 1; i < last; ++i) {
            const Control* c = walked[i];
            if (IsEntryBox(*c) && GroupOf(c) != group)
                others << ControlLabel(c);
            else if (c->Kind() == ControlKind::CommandButton && GroupOf(c) == group)
                buttons << ControlLabel(c);
        }
        if (!others.isEmpty())
            faults << QStringLiteral("between %1 and %2 (%3) Tab goes to %4")
                          .arg(ControlLabel(walked[first]), ControlLabel(walked[last]), ControlLabel(group),
                               others.join(QStringLiteral(", ")));
        if (!buttons.isEmpty())
            faults << QStringLiteral("the button %1 comes before %2, the last box of %3")
                          .arg(buttons.join(QStringLiteral(", ")), ControlLabel(walked[last]), ControlLabel(group));
    }
    return faults;
}

// Where a walk with Tab stops at a group of option buttons (the options of one container) other
// than once, at its chosen option (its first while none is chosen).
QStringList OptionGroupFaults(const Form& w, const std::vector<Control*>& walked)
{
    std::vector<Control*> order(w.Controls().begin(), w.Controls().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    std::vector<std::pair<const Control*, const Control*>> entries;  // container, entry option
    for (const Control* c : order) {
        if (c->Kind() != ControlKind::OptionButton || !c->TabStop() || !c->CanTakeFocus())
            continue;
        const auto at = std::find_if(entries.begin(), entries.end(),
                                     [c](const auto& e) { return e.first == c->Container(); });
        if (at == entries.end())
            entries.emplace_back(c->Container(), c);
        else if (static_cast<const OptionButton*>(c)->Value())
            at->second = c;
    }
    QStringList faults;
    for (const auto& [container, entry] : entries) {
        QStringList reached;
        for (const Control* c : walked)
            if (c->Kind() == ControlKind::OptionButton && c->Container() == container)
                reached << ControlLabel(c);
        if (reached != QStringList{ControlLabel(entry)})
            faults << QStringLiteral("the options of %1: Tab stops at %2, not once at %3")
                          .arg(container != nullptr ? ControlLabel(container) : QStringLiteral("the window"),
                               reached.isEmpty() ? QStringLiteral("none") : reached.join(QStringLiteral(", ")),
                               ControlLabel(entry));
    }
    return faults;
}

TEST_P(TabChainTest, TabReachesEveryEntryBoxOnceInTheDeclaredOrder)
{
    const TabChain& c = GetParam();
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        Form* w = c.window.open(*f1);
        ASSERT_NE(w, nullptr);
        if (c.prepare)
            c.prepare(*w);

        const auto [start, declared, stops] = OnGui([w, &c] {
            int n = 0;
            for (Control* each : w->Controls())
                n += each->Kind() != ControlKind::Menu;
            return std::tuple{w->ActiveControl(), DeclaredEntryChain(*w, c.window.table), n};
        });
        ASSERT_NE(start, nullptr);
        ASSERT_FALSE(declared.empty());

        // Round the window with X's Tab key until the focus is back where it started.
        std::vector<Control*> walked{start};
        bool round = false;
        for (int i = 0; i <= stops && !round; ++i) {
            Control* before = walked.back();
            XKey(QStringLiteral("Tab"));
            if (!WaitFor([w, before] { return w->ActiveControl() != before; }, 3000)) {
                ADD_FAILURE() << "Tab does not leave " << ControlLabel(before).toStdString();
                break;
            }
            Control* now = OnGui([w] { return w->ActiveControl(); });
            EXPECT_TRUE(WaitFor([w, now] { return QtFocusedControl(*w) == now; }, 2000))
                << "the keyboard is not in " << ControlLabel(now).toStdString();
            round = now == start;
            if (!round)
                walked.push_back(now);
        }
        EXPECT_TRUE(round) << "Tab never came back to " << ControlLabel(start).toStdString();

        QStringList reached;
        for (Control* each : walked)
            if (OnGui([each] { return IsEntryBox(*each); }))
                reached << ControlLabel(each);
        QStringList expected;
        for (Control* each : declared)
            expected << ControlLabel(each);
        // The declared order, from the box the walk met first.
        if (!reached.isEmpty() && expected.contains(reached.front()))
            std::rotate(expected.begin(), expected.begin() + expected.indexOf(reached.front()), expected.end());
        EXPECT_EQ(reached.join(' ').toStdString(), expected.join(' ').toStdString());

        // Read in order: the boxes of a group are typed in one go, and a button of the group (one
        // that opens a help text or another window) waits until they are all typed.
        const QStringList faults = OnGui([&walked] { return ReadingOrderFaults(walked); });
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        const QStringList groupFaults = OnGui([w, &walked] { return OptionGroupFaults(*w, walked); });
        EXPECT_TRUE(groupFaults.isEmpty()) << groupFaults.join('\n').toStdString();
    });
}

// The financial calculator shows its boxes once a calculation is chosen.
void ChooseFirstCalculation(Form& w)
{
    Control* first = OnGui([&w] { return w.FindControl(QStringLiteral("Option1")); });
    ASSERT_NE(first, nullptr);
    ClickOn(*first);
    EXPECT_TRUE(WaitFor([&w] {
        Control* box = w.FindControl(QStringLiteral("Text1"));
        return box != nullptr && box->CanTakeFocus();
    }));
}

INSTANTIATE_TEST_SUITE_P(Windows, TabChainTest,
                         ::testing::Values(TabChain{CaseWindow(), {}}, TabChain{ClaimantIncome(), {}},
                                           TabChain{OtherPartyIncome(), {}}, TabChain{ClaimantBusiness(), {}},
                                           TabChain{ParentingTime(), {}},
                                           TabChain{FinancialCalculator(), ChooseFirstCalculation},
                                           TabChain{PensionCalculator(), {}}, TabChain{Withdrawal72t(), {}}),
                         [](const ::testing::TestParamInfo<TabChain>& p) { return std::string(p.param.window.name); });

} // namespace
} // namespace realscreen
