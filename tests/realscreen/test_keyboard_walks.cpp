// Windows used with the keyboard only on a real screen, as a practitioner enters a case: Tab
// stops once at each group of option buttons, at its chosen option (the first while none is
// chosen), which shows that it has the focus; the arrow keys choose within the group and Space
// chooses the option the keyboard is on; and every figure typed after a Tab lands in the box
// the user reads next.
#include "RealScreen.h"
#include "Windows.h"
#include "XSession.h"

#include "caseentry/Form1.h"
#include "parenting/Form16.h"

#include <QImage>
#include <QRegularExpression>
#include <QWidget>

#include <chrono>
#include <span>
#include <thread>
#include <vector>

using namespace platform;

namespace realscreen {
namespace {

// One stop of a walk: the control the keyboard comes to, and what the user does there before the
// next Tab: types a figure, presses keys (X names, blank-separated), or nothing.
struct Stop {
    const char* control;      // as ControlLabel names it
    const char* typed = "";   // the box then shows it
    const char* keys = "";
    const char* chosen = "";  // at an option: the option of the group chosen, with the keyboard, after the keys
    const char* shows = "";   // what the box shows once typed in, when not what was typed
};

Control* Named(const Form& w, const QString& label)
{
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = element.match(label);
    return OnGui([&] {
        return m.hasMatch() ? w.FindControl(m.captured(1), m.captured(2).toInt()) : w.FindControl(label);
    });
}

// The control's place on the screen, with a few pixels round it.
QRect ScreenRectAround(const Control& c)
{
    return OnGui([&c] {
        const QWidget* w = c.Widget();
        return w != nullptr ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3) : QRect();
    });
}

// Whether the screen in `area` comes to differ from `before` within a few seconds.
bool ScreenChanges(const QRect& area, const QImage& before)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        const QImage now = ScreenPixels(area);
        if (!now.isNull() && now != before)
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool IsOption(const Control* c)
{
    return OnGui([c] { return c->Kind() == ControlKind::OptionButton; });
}

bool IsChosen(const Control* c)
{
    return OnGui([c] { return static_cast<const OptionButton*>(c)->Value(); });
}

// Walks the window with Tab from the control that has the keyboard (the first stop), doing at
// each stop what it says. Stops, with a failure, where the keyboard goes elsewhere; then checks
// that each figure typed shows in its box.
void Walk(Form& w, std::span<const Stop> stops)
{
    std::vector<std::pair<Control*, QString>> typed;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Stop& s = stops[i];
        const QString name = QString::fromLatin1(s.control);
        Control* c = Named(w, name);
        ASSERT_NE(c, nullptr) << s.control;
        // An option is seen before the Tab that brings the keyboard to it, to tell its mark.
        const QRect around = IsOption(c) ? ScreenRectAround(*c) : QRect();
        const QImage unfocused = around.isNull() ? QImage() : ScreenPixels(around);
        if (i > 0)
            XKey(QStringLiteral("Tab"));
        if (!WaitFor([c] { return HasKeyboard(*c); }, 3000)) {
            const QString at = OnGui([&w] { return ControlLabel(w.ActiveControl()); });
            ADD_FAILURE() << "the keyboard went to " << at.toStdString() << ", not to " << s.control << " (stop " << i
                          << ")";
            break;
        }
        if (i > 0 && !unfocused.isNull()) {
            EXPECT_TRUE(ScreenChanges(around, unfocused)) << s.control << " shows no mark of the focus";
        }
        if (*s.typed != '\0') {
            XType(QString::fromLatin1(s.typed));
            typed.emplace_back(c, QString::fromLatin1(*s.shows != '\0' ? s.shows : s.typed));
        }
        for (const QString& key : QString::fromLatin1(s.keys).split(' ', Qt::SkipEmptyParts))
            XKey(key);
        if (*s.chosen != '\0') {
            Control* chosen = Named(w, QString::fromLatin1(s.chosen));
            ASSERT_NE(chosen, nullptr) << s.chosen;
            EXPECT_TRUE(WaitFor([&w, chosen] { return IsChosen(chosen) && w.ActiveControl() == chosen; }, 3000))
                << "after " << s.keys << " at " << s.control << ", " << s.chosen
                << " is not chosen with the keyboard on it";
        }
    }
    for (const auto& [box, text] : typed) {
        const auto shown = [box] { return static_cast<const TextBox*>(box)->Text(); };
        EXPECT_TRUE(WaitFor([&shown, &text] { return shown() == text; }, 2000))
            << ControlLabel(box).toStdString() << " shows " << OnGui(shown).toStdString() << ", not "
            << text.toStdString();
    }
}

// The case window from its first box: the personal status, each figure after one Tab.
const Stop kPersonalStatus[] = {
    {"ClaimantName", "Smith"},
    {"OptionMother", "", "Down", "OptionFather"},
    {"NumChild", "2"},
    {"MinChild", "2"},
    {"ClaimAge", "41"},
    {"YrsMarriage", "12"},
    {"EdSkillScore", "5"},
    {"EdSkillsCommand"},
    {"RunWaWs"},
    {"ClearAll"},
};

class KeyboardWalkTest : public RealScreenTest {};

// The whole case window typed through, the parent, the custody, each child's parent, both filing
// statuses and the caregiver chosen with the arrow keys.
TEST_F(KeyboardWalkTest, TheCaseWindowTypedThroughWithTabAndTheArrowKeys)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        std::vector<Stop> stops(std::begin(kPersonalStatus), std::end(kPersonalStatus));
        const Stop rest[] = {
            // No minor children is not offered with two minors: Up goes round past it.
            {"CustodialOption", "", "Down Up Up", "SplitOption"},
            {"ClaimChild(0)", "", "Right", "OtherChild(0)"},
            {"ClaimChild(1)"},
            {"ClaimantPossessionSplit"},
            {"OtherPossessionSplit"},
            {"ClaimDayCare", "400"},
            {"ClaimNumCare", "1"},
            {"OtherDayCare", "250"},
            {"OtherNumCare", "1"},
            {"ClaimHeadHouse", "", "Down", "ClaimSingle"},
            {"ClaimGrossInc"},
            {"ClaimDependents", "2"},
            {"ClaimDepend17", "1"},
            {"ClaimDepend6", "0"},
            {"ClaimStateTaxCombo"},
            {"ClaimLocalTaxCombo"},
            {"EnterClaimIncome"},
            {"PayerHeadHouse", "", "Up", "PayerMarried"},
            {"PayGrossInc"},
            {"PayerDependents", "1"},
            {"PayerDepend17", "0"},
            {"PayerDepend6", "0"},
            {"PayerStateTaxCombo"},
            {"PayerLocalTaxCombo"},
            {"EnterPayerIncome"},
            {"CharOption1", "", "Down", "CharOption2"},
            {"ClaimHealthCare", "100"},
            {"ClaimExtraord", "20"},
            {"ClaimMed", "5"},
            {"OtherHealthCare", "150"},
            {"OtherExtraord", "30"},
            {"OtherMed", "6"},
            {"ClaimSpecial", "75"},
            {"OtherSpecial", "50"},
            {"CurrentMaintTransfer", "900"},
            {"OptionTaxedToPayer"},
            {"ChildSupportButton"},
        };
        stops.insert(stops.end(), std::begin(rest), std::end(rest));
        Walk(*f1, stops);
        EXPECT_TRUE(OnGui([f1] {
            return f1->OptionFather.Value() && f1->SplitOption.Value() && f1->OtherChild[0].Value() &&
                   f1->ClaimSingle.Value() && f1->PayerMarried.Value() && f1->CharOption2.Value() &&
                   f1->OptionTaxedToPayer.Value();
        })) << "a choice made with the keyboard did not hold";
    });
}

// From the Other party's day-care count, Tab, Tab and Space: the second Tab leaves the Claimant's
// filing status for the gross income the program shows, so Space changes no choice.
TEST_F(KeyboardWalkTest, SpaceAfterTheFilingStatusLeavesItAsChosen)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        ClickOn(f1->NumChild);
        XType(QStringLiteral("2"));
        ClickOn(f1->MinChild);
        XType(QStringLiteral("2"));
        ClickOn(f1->ClaimHeadHouse);
        ClickOn(f1->OtherNumCare);
        ASSERT_TRUE(WaitFor([f1] { return f1->ClaimHeadHouse.Value() && f1->ActiveControl() == &f1->OtherNumCare; }));
        XKey(QStringLiteral("Tab"));
        XKey(QStringLiteral("Tab"));
        XKey(QStringLiteral("space"));
        EXPECT_TRUE(WaitFor([f1] { return f1->ActiveControl() == &f1->ClaimGrossInc; }, 3000))
            << "the keyboard is on " << OnGui([f1] { return ControlLabel(f1->ActiveControl()); }).toStdString();
        EXPECT_TRUE(OnGui([f1] {
            return f1->ClaimHeadHouse.Value() && !f1->ClaimSingle.Value() && !f1->ClaimMarried.Value();
        })) << "the Claimant's filing status changed";
    });
}

// Shared custody chosen with the arrow keys, the parenting-time window opened with Space on its
// button and typed through, then closed with the window manager's close key.
TEST_F(KeyboardWalkTest, TheParentingTimeWindowReachedAndTypedThroughWithTheKeyboard)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        std::vector<Stop> stops(std::begin(kPersonalStatus), std::end(kPersonalStatus));
        stops.push_back({"CustodialOption", "", "Down Down", "SharedOption"});
        stops.push_back({"SharedCalc", "", "space"});
        Walk(*f1, stops);
        Form16* w = WaitForActive<Form16>();
        ASSERT_NE(w, nullptr);
        // The nights typed for each child; the window works out the Other party's and the shares,
        // and the Tab that leaves a box changes none of it.
        const Stop inWindow[] = {
            {"ClaimDays(0)", "200"},
            {"PercentOfTimeValue(0)"},
            {"PayerDays(0)"},
            {"PayerPerCent(0)"},
            {"ClaimDays(1)", "146"},
            {"PercentOfTimeValue(1)"},
            {"PayerDays(1)"},
            {"PayerPerCent(1)"},
            {"CopyTime"},
        };
        Walk(*w, inWindow);
        const auto otherNights = [w] { return w->PayerDays[0].Text() + ' ' + w->PayerDays[1].Text(); };
        EXPECT_TRUE(WaitFor([&otherNights] { return otherNights() == QStringLiteral("165.0 219.0"); }))
            << "the Other party's nights: " << OnGui(otherNights).toStdString();
        XKey(QStringLiteral("alt+F4"));
        EXPECT_TRUE(WaitFor([f1] { return IsActiveOnScreen(*f1); }));
    });
}

// The pension calculator from its first box: the ages, the end of the pension chosen with an
// arrow key, the holder's name, the gender chosen with Space, the race with an arrow key, and
// the figures.
TEST_F(KeyboardWalkTest, ThePensionCalculatorTypedThroughWithTabTheArrowKeysAndSpace)
{
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        Form* w = PensionCalculator().open(*f1);
        ASSERT_NE(w, nullptr);
        const Stop stops[] = {
            {"CurrentAgeYrs", "55"},
            {"CurrentAgeMos", "6"},
            {"AgePayableYrs", "65"},
            {"AgePayableMos", "0"},
            {"AtDeath", "", "Left", "AtAge"},
            {"AgeTerminateYrs", "85"},
            {"AgeTerminateMos", "0"},
            {"HolderName", "Pat Doe"},
            {"SexMale", "", "space", "SexMale"},
            {"RaceHispanic", "", "Down", "RaceWhite"},
            {"PensionAmount", "1500"},
            {"DiscountRate", ".05"},
            {"TaxRate", ".25"},
            {"ModelDB"},
            {"About"},
        };
        Walk(*w, stops);
        for (const char* name : {"SexFemale", "RaceHispanic", "RaceBlack", "AtDeath"}) {
            Control* option = Named(*w, QString::fromLatin1(name));
            ASSERT_NE(option, nullptr);
            EXPECT_FALSE(IsChosen(option)) << name << " is chosen";
        }
    });
}

} // namespace
} // namespace realscreen
