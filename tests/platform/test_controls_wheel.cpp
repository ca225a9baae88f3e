// The mouse wheel over a drop-down list: it steps through the choices only while the keyboard is
// on the list, and then as the arrow keys do (Click runs, the keyboard stays); over a list without
// the keyboard it changes nothing, takes no keyboard and goes on to what lies under the list.
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/TestHarness.h"
#include "WindowTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

#include <cstdlib>

using namespace platform;
namespace pt = platform::testing;

namespace {

// A box, a list to pick from, a list with a prompt and nothing picked, and a list the user may
// also type into.
class ListsForm : public Form {
public:
    ListsForm() : Form("ListsForm")
    {
        SetCaption("Lists");
        SetClientSize(6000, 3000);
        Name.Move(120, 120, 3000, 285);
        State.Move(120, 600, 2000, 315);
        County.Move(120, 1080, 2000, 315);
        Age.Move(120, 1560, 2000, 315);
        for (ComboBox* list : {&State, &County})
            list->SetStyle(ComboBox::DropDownList);
        Age.SetStyle(ComboBox::DropDownCombo);
        State.AddItem("Maryland");
        State.AddItem("Other");
        State.SetText("Maryland");
        for (const char* county : {"Allegany County", "Anne Arundel County", "Baltimore City", "Baltimore County"})
            County.AddItem(county);
        County.SetText("Select County");
        for (const char* band : {"15-24", "25-29", "30-34"})
            Age.AddItem(band);
        Age.SetText("15-24");
        for (ComboBox* list : {&State, &County, &Age}) {
            list->Click = [this, list] { log << list->Name() + "_Click:" + list->Text(); };
            list->Change = [this, list] { log << list->Name() + "_Change:" + list->Text(); };
            list->GotFocus = [this, list] { log << list->Name() + "_GotFocus"; };
            list->LostFocus = [this, list] { log << list->Name() + "_LostFocus"; };
        }
    }

    QStringList log;
    TextBox Name{this, "Name"};
    ComboBox State{this, "State"};
    ComboBox County{this, "County"};
    ComboBox Age{this, "Age"};
};

// Wheel notches with the mouse resting on the middle of the list (positive: turned towards the
// user, down the list), one event a notch as the window system sends them, each to the list's own
// widget, where Qt brings it also from the edit part, which takes no wheel. True when the list
// kept every notch, false when it passed them on to what lies under it.
bool Wheel(ComboBox& list, int notches)
{
    QWidget* w = list.Widget();
    const QPointF middle = QRectF(w->rect()).center();
    bool kept = true;
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent e(middle, w->mapToGlobal(middle), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        kept = kept && e.isAccepted();
    }
    return kept;
}

struct WheelCase {
    const char* name;
    ComboBox ListsForm::*list;
    bool keyboardOnList;  // else in the box
    bool locked;
    int notches;
    const char* text;  // the list's text afterwards
    QStringList log;   // the list's handlers that ran
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class ControlsWheelTest : public pt::WindowTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ControlsWheelTest, TheWheelPicksOnlyOnTheListTheKeyboardIsOn)
{
    const WheelCase& c = GetParam();
    ListsForm f;
    f.Show();
    ComboBox& list = f.*c.list;
    list.SetLocked(c.locked);
    const QString before = list.Text();
    if (c.keyboardOnList)
        pt::TypeInto(list, "");
    else
        pt::TypeInto(f.Name, "Doe");
    Control* const keyboard = f.ActiveControl();
    ASSERT_EQ(keyboard, c.keyboardOnList ? &list : static_cast<Control*>(&f.Name));
    f.log.clear();

    const bool kept = Wheel(list, c.notches);

    EXPECT_EQ(list.Text(), c.text);
    EXPECT_EQ(f.log, c.log);
    auto* shown = static_cast<QComboBox*>(list.Widget());
    EXPECT_EQ(shown->currentIndex(), list.ListIndex()) << "the list shows another choice than it holds";
    if (shown->isEditable()) {
        EXPECT_EQ(shown->lineEdit()->text(), list.Text());
    }
    EXPECT_EQ(f.ActiveControl(), keyboard);
    // A list that does not pick passes the wheel on to the window under it (one that scrolls).
    EXPECT_EQ(kept, c.keyboardOnList && !c.locked);
    // Qt gives the keyboard to a widget the wheel turns over when its focus policy says so (a
    // combo box's, unless the control's own replaces it): never to a list.
    for (const QWidget* w : {static_cast<QWidget*>(shown), static_cast<QWidget*>(shown->lineEdit())}) {
        if (w != nullptr) {
            EXPECT_NE(w->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << w->metaObject()->className();
        }
    }

    // With the keyboard on the list the wheel picks as the arrow keys do.
    if (c.keyboardOnList && !c.locked && list.Text() != before) {
        ListsForm byKeys;
        byKeys.Show();
        ComboBox& same = byKeys.*c.list;
        pt::TypeInto(same, "");
        byKeys.log.clear();
        for (int i = 0; i < std::abs(c.notches); ++i)
            pt::PressKey(same, c.notches > 0 ? keys::Down : keys::Up);
        EXPECT_EQ(same.Text(), list.Text());
        EXPECT_EQ(byKeys.log, f.log);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ControlsWheelTest,
    ::testing::Values(
        // The keyboard elsewhere: the mouse merely rests on the list.
        WheelCase{"StateDownWithoutKeyboard", &ListsForm::State, false, false, 1, "Maryland", {}},
        WheelCase{"StateUpWithoutKeyboard", &ListsForm::State, false, false, -1, "Maryland", {}},
        WheelCase{"CountyPromptWithoutKeyboard", &ListsForm::County, false, false, 4, "Select County", {}},
        WheelCase{"TypedListWithoutKeyboard", &ListsForm::Age, false, false, 2, "15-24", {}},
        // The keyboard on the list: a step a notch, Click for each.
        WheelCase{"StateDownWithKeyboard", &ListsForm::State, true, false, 1, "Other", {"State_Click:Other"}},
        WheelCase{"StateUpPastTheFirst", &ListsForm::State, true, false, -1, "Maryland", {}},
        WheelCase{"CountyPromptWithKeyboard", &ListsForm::County, true, false, 2, "Anne Arundel County",
                  {"County_Click:Allegany County", "County_Click:Anne Arundel County"}},
        WheelCase{"TypedListWithKeyboard", &ListsForm::Age, true, false, 1, "25-29", {"Age_Click:25-29"}},
        // A locked list takes no pick, from the wheel either.
        WheelCase{"LockedListWithKeyboard", &ListsForm::Age, true, true, 1, "15-24", {}}),
    [](const ::testing::TestParamInfo<WheelCase>& p) { return std::string(p.param.name); });

} // namespace
