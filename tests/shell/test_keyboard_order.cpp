// The keyboard order of every window with entry boxes, walked as the user walks it: the focus on
// the window's first control, then Tab through Qt's own key delivery until the focus comes round
// again. In every window, and in every state of the case window that shows other boxes, each
// entry box that can be reached is reached once a round, in the order of the window's layout
// table; each group of option buttons is one stop; the boxes of one group come together; and a
// group's buttons (help, another window, commands) come after its boxes, so that no figure
// typed after a Tab lands on a button.
#include "ShellTestSupport.h"

#include "alimony/FormBonusAlm.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "parenting/Form16.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "results/FormBonusCS.h"
#include "worksheet/Form9.h"

#include "platform/ControlDump.h"
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

// A box the user types or picks an entry in, and the keyboard is meant to reach.
bool IsTabEntry(const Control& c)
{
    if (!c.TabStop() || !c.CanTakeFocus())
        return false;
    if (c.Kind() == ControlKind::TextBox)
        return !static_cast<const TextBox&>(c).Locked();
    if (c.Kind() == ControlKind::ComboBox)
        return !static_cast<const ComboBox&>(c).Locked();
    return false;
}

// The group a control belongs to: the frame or panel it lies in directly on the window (for a
// tab control, the page), or the window itself.
std::string GroupOf(const Control& c)
{
    const Control* below = &c;
    while (below->Container() != nullptr && below->Container()->Container() != nullptr)
        below = below->Container();
    const Control* top = below->Container();
    if (top == nullptr)
        return below == &c ? std::string() : ControlKey(*below).toStdString();
    std::string key = ControlKey(*top).toStdString();
    if (top->Kind() == ControlKind::TabControl)
        key += "#" + std::to_string(below->TabPage());
    return key;
}

std::vector<std::string> Keys(const std::vector<const Control*>& controls)
{
    std::vector<std::string> keys;
    for (const Control* c : controls)
        keys.push_back(ControlKey(*c).toStdString());
    return keys;
}

// The controls the focus stops at, from the window's first one round to it again; empty (and a
// failure) when the focus never comes back.
std::vector<const Control*> WalkTabChain(Form& form)
{
    Control* first = form.NextInTabOrder(nullptr);
    if (first == nullptr) {
        ADD_FAILURE() << "nothing in the window takes the focus";
        return {};
    }
    first->SetFocus();
    std::vector<const Control*> stops;
    for (std::size_t presses = 0; presses <= form.Controls().size(); ++presses) {
        stops.push_back(form.ActiveControl());
        PressKey(form, keys::Tab);
        if (form.ActiveControl() == first)
            return stops;
    }
    ADD_FAILURE() << "Tab never comes back to " << ControlKey(*first).toStdString();
    return {};
}

// The option groups the user can reach with Tab (the options of one container), each with the
// option Tab enters it at: the chosen one, or the first in the tab order while none is chosen.
std::map<const Control*, const Control*> OptionGroupEntries(const Form& form)
{
    std::vector<const Control*> order(form.Controls().begin(), form.Controls().end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    std::map<const Control*, const Control*> entries;
    for (const Control* c : order) {
        if (c->Kind() != ControlKind::OptionButton || !c->TabStop() || !c->CanTakeFocus())
            continue;
        const auto [at, first] = entries.emplace(c->Container(), c);
        if (!first && static_cast<const OptionButton*>(c)->Value())
            at->second = c;
    }
    return entries;
}

struct WindowState {
    const char* what;
    std::function<Form&()> open;
    std::function<std::span<const LayoutRow>()> table;
};

class KeyboardOrderTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Put("Kestrum_2024_Md", "Formula", "Proposed");
        Put("Kestrum_Md", "WSRounding", "NoCents");
    }

    // The case window with its counts and custody typed and chosen as the user does.
    static Form1& CaseWindow(const char* children, const char* minors, OptionButton Form1::*custody)
    {
        Form1& f = Shown<Form1>();
        ReplaceText(f.NumChild, QString::fromLatin1(children));
        if (minors != nullptr)
            ReplaceText(f.MinChild, QString::fromLatin1(minors));
        if (custody != nullptr)
            ChooseOption(f.*custody);
        return f;
    }

    static Form9& Worksheet(OptionButton Form1::*custody, const char* minors)
    {
        Form1& f = CaseWindow(minors, minors, custody);
        if (custody == &Form1::SplitOption) {
            ChooseOption(f.ClaimChild[0]);
            ChooseOption(f.OtherChild[1]);
        }
        Click(f.RunWaWs);
        return FormInstance<Form9>();
    }

    static void CheckWalk(const WindowState& w)
    {
        SCOPED_TRACE(w.what);
        DiscardAllForms();
        Form& form = w.open();
        ASSERT_TRUE(form.Visible());
        const std::span<const LayoutRow> table = w.table();

        // The order the table gives the entry boxes the user can reach now; every such box has
        // its number there.
        std::map<int, const Control*> numbered;
        for (const LayoutRow& row : table)
            if (row.tabIndex >= 0)
                if (const Control* c = form.FindControl(QString::fromUtf8(row.name), row.index); c && IsTabEntry(*c))
                    numbered.emplace(row.tabIndex, c);
        std::vector<const Control*> expected;
        for (const auto& [number, c] : numbered)
            expected.push_back(c);
        for (const Control* c : form.Controls()) {
            if (IsTabEntry(*c)) {
                EXPECT_NE(std::find(expected.begin(), expected.end(), c), expected.end())
                    << ControlKey(*c).toStdString() << " has no place in the table's order";
            }
        }
        ASSERT_FALSE(expected.empty());

        const std::vector<const Control*> stops = WalkTabChain(form);
        ASSERT_FALSE(stops.empty());
        std::vector<const Control*> boxes;
        std::copy_if(stops.begin(), stops.end(), std::back_inserter(boxes),
                     [](const Control* c) { return IsTabEntry(*c); });
        EXPECT_EQ(Keys(boxes), Keys(expected));

        // Each group of options the user can reach is one stop a round: its chosen option, or its
        // first while none is chosen; the arrow keys reach the others.
        for (const auto& [container, entry] : OptionGroupEntries(form)) {
            std::vector<std::string> reached;
            for (const Control* c : stops)
                if (c->Kind() == ControlKind::OptionButton && c->Container() == container)
                    reached.push_back(ControlKey(*c).toStdString());
            EXPECT_EQ(reached, std::vector<std::string>{ControlKey(*entry).toStdString()})
                << "the options of " << (container != nullptr ? ControlKey(*container).toStdString() : "the window");
        }

        // One group's boxes together, and its buttons after them.
        std::map<std::string, std::size_t> lastBox;
        std::vector<std::string> groups;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (!IsTabEntry(*stops[i]))
                continue;
            const std::string group = GroupOf(*stops[i]);
            lastBox[group] = i;
            if (groups.empty() || groups.back() != group) {
                EXPECT_TRUE(std::find(groups.begin(), groups.end(), group) == groups.end())
                    << "the boxes of " << group << " are reached again after those of " << groups.back()
                    << ", at " << ControlKey(*stops[i]).toStdString();
                groups.push_back(group);
            }
        }
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (stops[i]->Kind() != ControlKind::CommandButton)
                continue;
            const auto last = lastBox.find(GroupOf(*stops[i]));
            if (last != lastBox.end()) {
                EXPECT_GT(i, last->second) << ControlKey(*stops[i]).toStdString() << " comes before "
                                           << ControlKey(*stops[last->second]).toStdString();
            }
        }
    }
};

TEST_F(KeyboardOrderTest, TabReachesEveryEntryBoxOnceInTheTablesOrder)
{
    const auto form1 = [] { return Form1::DesignLayout(); };
    const auto form9 = [] { return Form9::DesignLayout(); };
    const auto income = [](int tab, std::function<void(Form12&)> more = {}) {
        return [tab, more]() -> Form& {
            Form12& w = Shown<Form12>();
            SelectTab(w.SSTab1, tab);
            if (more)
                more(w);
            return w;
        };
    };
    const WindowState windows[] = {
        // The case window as it opens, then as each custody arrangement and count lays it out.
        {"case window as opened", []() -> Form& { return Shown<Form1>(); }, form1},
        {"case window, sole custody",
         []() -> Form& { return CaseWindow("2", "2", &Form1::CustodialOption); }, form1},
        {"case window, no minors", []() -> Form& { return CaseWindow("2", "0", nullptr); }, form1},
        {"case window, no children", []() -> Form& { return CaseWindow("0", nullptr, nullptr); }, form1},
        {"case window, shared custody",
         []() -> Form& { return CaseWindow("2", "2", &Form1::SharedOption); }, form1},
        {"case window, split custody of two",
         []() -> Form& { return CaseWindow("2", "2", &Form1::SplitOption); }, form1},
        {"case window, split custody of five",
         []() -> Form& { return CaseWindow("6", "5", &Form1::SplitOption); }, form1},
        {"case window, both parties outside Maryland",
         []() -> Form& {
             Form1& f = CaseWindow("1", "1", &Form1::NonCustodialOption);
             PickComboItem(f.ClaimStateTaxCombo, QStringLiteral("Other"));
             PickComboItem(f.PayerStateTaxCombo, QStringLiteral("Other"));
             EXPECT_TRUE(f.ClaimStateTax.Visible());
             return f;
         },
         form1},

        // The income windows, tab by tab, with the boxes that show for some choices.
        {"Claimant's income, gross income", income(0), [] { return Form12::DesignLayout(); }},
        {"Claimant's income, adjustments", income(1), [] { return Form12::DesignLayout(); }},
        {"Claimant's income, credits and itemized deduction",
         income(2,
                [](Form12& w) {
                    ChooseOption(w.ClaimItemizedDeduction);
                    Click(w.ClaimEICCheck);
                }),
         [] { return Form12::DesignLayout(); }},
        {"Claimant's income, prior support", income(3), [] { return Form12::DesignLayout(); }},
        {"Other party's income, gross income", []() -> Form& { return Shown<Form13>(); },
         [] { return Form13::DesignLayout(); }},
        {"Claimant's business income as the income window opens it",
         []() -> Form& {
             FormInstance<Form26>().HideNewSpouseColumn();
             return Shown<Form26>();
         },
         [] { return Form26::DesignLayout(); }},
        {"Other party's business income with the new spouse's column", []() -> Form& { return Shown<Form27>(); },
         [] { return Form27::DesignLayout(); }},
        {"income imputation, minimum wage",
         []() -> Form& {
             Form23& w = Shown<Form23>();
             ChooseOption(w.WageImpute);
             return w;
         },
         [] { return Form23::DesignLayout(); }},
        {"income imputation, census median",
         []() -> Form& {
             Form23& w = Shown<Form23>();
             ChooseOption(w.MedianImpute);
             return w;
         },
         [] { return Form23::DesignLayout(); }},

        {"parenting time", []() -> Form& { return Shown<Form16>(); }, [] { return Form16::DesignLayout(); }},
        {"what-if tool", []() -> Form& { return Shown<FormDepends>(); }, [] { return FormDepends::DesignLayout(); }},
        {"overnight estimator", []() -> Form& { return Shown<FormOnight>(); },
         [] { return FormOnight::DesignLayout(); }},
        {"child support bonus calculator", []() -> Form& { return Shown<FormBonusCS>(); },
         [] { return FormBonusCS::DesignLayout(); }},
        {"alimony bonus calculator", []() -> Form& { return Shown<FormBonusAlm>(); },
         [] { return FormBonusAlm::DesignLayout(); }},
        {"financial calculator, four entries",
         []() -> Form& {
             FormFin& w = Shown<FormFin>();
             ChooseOption(w.Option3);
             return w;
         },
         [] { return FormFin::DesignLayout(); }},
        {"pension valuation, ending at an age",
         []() -> Form& {
             Form7& w = Shown<Form7>();
             ChooseOption(w.AtAge);
             return w;
         },
         [] { return Form7::DesignLayout(); }},
        {"72(t) calculator", []() -> Form& { return Shown<Form72t>(); }, [] { return Form72t::DesignLayout(); }},

        // The worksheet, for each sheet it shows.
        {"Worksheet A", []() -> Form& { return Worksheet(&Form1::CustodialOption, "1"); }, form9},
        {"Worksheets B and C", []() -> Form& { return Worksheet(&Form1::SharedOption, "1"); }, form9},
        {"Worksheet A for each family", []() -> Form& { return Worksheet(&Form1::SplitOption, "2"); }, form9},
    };
    for (const WindowState& w : windows)
        CheckWalk(w);
    DiscardAllForms();
}

} // namespace
