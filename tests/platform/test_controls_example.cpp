// The window example at the top of Controls.h, built and exercised so it stays correct.
#include <gtest/gtest.h>
#include "platform/Form.h"
#include "platform/Forms.h"
#include "WindowTest.h"
using namespace platform;
namespace {

class ExampleForm12 : public Form {
public:
    ExampleForm12() : Form("ExampleForm12")
    {
        SetCaption("Claimant's Income");
        SetClientSize(9000, 6000);                     // twips, inner area
        SSTab1.SetTabs(4);
        SSTab1.SetTabCaption(0, "Gross Income");
        Panel.Move(120, 480, 8000, 4000);               // on tab 0 (see OnTab below)
        ClaimEarned.Move(6000, 120, 1500, 285);
        ClaimEarned.SetMaxLength(12);
        Rows.Add(0).Move(120, 120, 500, 285);          // control array element 0
        Rows.Add(1).Move(120, 480, 500, 285);
        Yearly.SetCaption("Yearly");
        Monthly.SetChecked(true);
        // handler wiring
        ClaimEarned.Change = [this] { ClaimEarned_Change(); };
        Rows.KeyUp = [this](int Index, int& KeyCode, int Shift) { Rows_KeyUp(Index, KeyCode, Shift); };
        Single.Click = [this] { Single_Click(); };
        Yearly.Click = [this] { Yearly_Click(); };
    }
    void Yearly_Click() { Yearly.SetChecked(true); Monthly.SetChecked(false); }
protected:
    void Form_Load() override { ClaimEarned.SetText(""); }
    void Form_Unload(int& Cancel) override { Cancel = 1; Hide(); }   // only hide
private:
    void ClaimEarned_Change() {}
    void Single_Click() {}
    void Rows_KeyUp(int, int&, int) {}
public:                                  // controls, in the window's control order
    TabControl SSTab1{this, "SSTab1"};
    PictureBox Panel{OnTab(SSTab1, 0), "Panel"};
    TextBox ClaimEarned{&Panel, "ClaimEarned"};
    ControlArray<TextBox> Rows{&Panel, "Rows"};
    Frame Frame5{this, "Frame5"};
    OptionButton Single{&Frame5, "Single"}, Married{&Frame5, "Married"};   // one group
    Menu Time{this, "Time", "Entry Time Period"};
    Menu Yearly{&Time, "Yearly", "Yearly"}, Monthly{&Time, "Monthly", "Monthly"};
    Menu Sep1{&Time, "Sep1", "-"};                                        // separator
};

class ControlsExampleTest : public platform::testing::WindowTest {};

TEST_F(ControlsExampleTest, ExampleWindowBuildsAndRuns)
{
    auto& f = FormInstance<ExampleForm12>();
    EXPECT_TRUE(IsFormLoaded("ExampleForm12"));
    EXPECT_EQ(f.ClaimEarned.Text(), "");
    EXPECT_FLOAT_EQ(f.Panel.Left(), 120);
    EXPECT_TRUE(f.Monthly.Checked());
    f.Yearly_Click();
    EXPECT_TRUE(f.Yearly.Checked());
    EXPECT_FALSE(f.Monthly.Checked());
    f.Single.SetValue(true);
    f.Married.SetValue(true);
    EXPECT_FALSE(f.Single.Value());
    EXPECT_EQ(f.Rows.Count(), 2);
    EXPECT_TRUE(f.Sep1.IsSeparator());
    DiscardAllForms();
}
} // namespace
