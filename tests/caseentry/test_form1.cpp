// The case window as it opens: controls, texts, limits, colours, menus, keyboard order, the
// payee note, the typed-quote rule, scaling and its look.
#include "caseentry/Form1.h"

#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"
#include "shell/ScaleTheme.h"
#include "WindowTest.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QRectF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

using namespace platform;
namespace ht = platform::testing;

namespace {

// Fixture for the case window tests. SetUp runs the base WindowTest setup first, then points
// MDCALC_SETTINGS_DIR at a temporary folder, registers the bundled fonts and installs a fake 800 x
// 600 screen. TearDown runs the base teardown first, then drops the fake screen and puts the
// environment variable back. gtest builds a new fixture object for each test, so each test gets
// its own temporary folder and its own screen scope.
class Form1Test : public platform::testing::WindowTest {
protected:
    // The settings variable and the fake screen are set here, before the test body first calls
    // form(). The window is therefore opened against the empty folder and the 800 x 600 screen.
    void SetUp() override
    {
        WindowTest::SetUp();
        // A fresh, empty settings store: no screen adjustment, no palette swap.
        settingsDir_ = std::make_unique<QTemporaryDir>();
        // Kept so TearDown can restore it. qgetenv gives an empty array both when the variable is
        // unset and when it is set but empty, and TearDown unsets it in either case.
        previousSettingsDir_ = qgetenv("MDCALC_SETTINGS_DIR");
        qputenv("MDCALC_SETTINGS_DIR", settingsDir_->path().toUtf8());
        // Called in every SetUp, ahead of the first form() call, so the font-size checks and the
        // QFontMetrics measurements below run after registration.
        RegisterBundledFonts();
        // The two 15s are the twips per pixel in each direction; ScalesWithTheScreen divides by
        // the same 15 and treats 15 twips as one pixel. That test later re-emplaces this optional
        // with a 1024 x 768 screen.
        screen_.emplace(ScreenInfo{800, 600, 15, 15});
    }
    // Undoes SetUp: the base teardown runs first, then the screen scope is destroyed, then the
    // environment variable is restored. The temporary folder itself goes when the fixture object
    // is destroyed after this.
    void TearDown() override
    {
        WindowTest::TearDown();
        // Resetting the optional destroys the FakeScreenScope, ending the fake screen before the
        // next test's SetUp emplaces a new one.
        screen_.reset();
        // An empty saved value is treated as "was not set": the variable is removed rather than
        // set to an empty string.
        if (previousSettingsDir_.isEmpty())
            qunsetenv("MDCALC_SETTINGS_DIR");
        else
            qputenv("MDCALC_SETTINGS_DIR", previousSettingsDir_);
    }

    // The case window on screen, as the splash's "Enter Case Data" leaves it.
    Form1& form()
    {
        // Show is called on every call, so a test can call form() repeatedly, including after
        // DiscardAllForms, without showing the window itself.
        Form1& f = FormInstance<Form1>();
        f.Show();
        return f;
    }

    // Looks a control up by name, and by array index for control arrays such as ClaimChild (index
    // -1 for a single control), then checks its kind. A wrong name or kind throws runtime_error
    // carrying the name; gtest reports the throw as a test failure, so a mistyped table row fails
    // instead of dereferencing null.
    template <class T>
    T& control(const QString& name, int index = -1)
    {
        // Goes through form(), so each lookup also shows the window.
        Control* c = form().FindControl(name, index);
        if (c == nullptr)
            throw std::runtime_error(("no control " + name).toStdString());
        // The kind check: asking for a Frame by the name of a Label gives null here and throws
        // below.
        T* t = dynamic_cast<T*>(c);
        if (t == nullptr)
            throw std::runtime_error(("control of another kind: " + name).toStdString());
        return *t;
    }

    // QTemporaryDir removes its folder when destroyed, so the settings folder lives exactly as
    // long as this fixture object.
    std::unique_ptr<QTemporaryDir> settingsDir_;
    QByteArray previousSettingsDir_;
    // Optional so it can be emplaced in SetUp after the base setup, re-emplaced with another
    // screen by a test, and reset in TearDown.
    std::optional<FakeScreenScope> screen_;
};

// The caption of a captioned control, or the text of a box or combo.
QString CaptionOrText(const Control& c)
{
    // Tries the kinds in turn. Text boxes and combos give their Text, and the captioned kinds give
    // their Caption. Any other kind gives an empty string, which matches a table row whose text is
    // "".
    if (auto* t = dynamic_cast<const TextBox*>(&c))
        return t->Text();
    if (auto* l = dynamic_cast<const Label*>(&c))
        return l->Caption();
    if (auto* f = dynamic_cast<const Frame*>(&c))
        return f->Caption();
    if (auto* o = dynamic_cast<const OptionButton*>(&c))
        return o->Caption();
    if (auto* k = dynamic_cast<const CheckBox*>(&c))
        return k->Caption();
    if (auto* b = dynamic_cast<const CommandButton*>(&c))
        return b->Caption();
    if (auto* m = dynamic_cast<const Menu*>(&c))
        return m->Caption();
    if (auto* x = dynamic_cast<const ComboBox*>(&c))
        return x->Text();
    return {};
}

// ---------------------------------------------------------------------------------------------
TEST_F(Form1Test, WindowOpensAsDesigned)
{
    // ScaleWidth and ScaleHeight are in twips. At 15 per pixel, 12000 x 8550 is the 800 x 570
    // image that RendersReadably captures.
    Form1& f = form();
    EXPECT_EQ(f.Name(), "Form1");
    EXPECT_EQ(f.Caption(), "Case Data Express Entry");
    EXPECT_EQ(f.BackColor(), FromRGB(64, 64, 64));
    EXPECT_FLOAT_EQ(f.ScaleWidth(), 12000);
    EXPECT_FLOAT_EQ(f.ScaleHeight(), 8550);
    EXPECT_TRUE(f.KeyPreview());
    EXPECT_EQ(f.Font().name, "Tahoma");
    EXPECT_FLOAT_EQ(f.Font().size, 8.25f);
    // The loaded check is given the lower-case name while Name() gives "Form1"; the test expects
    // it to be found all the same.
    EXPECT_TRUE(IsFormLoaded("form1"));
}

// Checks each group frame's caption, place, size and bold Tahoma font. Left and Top are relative
// to the frame's container.
TEST_F(Form1Test, GroupsSitWhereDesigned)
{
    struct Case {
        const char* name;
        const char* caption;
        float left, top, width, height;
        float fontSize;
    };
    // ShareSplitFrame and Frame10 sit at 2940, 30 inside Frame1 (see
    // ChosenOptionsAndChecksAtOpen), not on the window. The top-level frames leave gaps between
    // them: Frame4 ends at 120 + 4740 = 4860 and Frame1 starts at 4915.
    const Case cases[] = {
        {"Frame4", "Claimant's Personal Status", 120, 60, 4740, 3135, 9.75f},
        {"Frame1", "Family Custodial Status", 4915, 60, 6980, 2160, 9.75f},
        {"FrameDay", "Day Care Expenses", 4915, 2280, 6985, 960, 9.75f},
        {"Frame3", "Claimant's Income And Tax Status", 120, 3255, 3990, 3735, 9.75f},
        {"Frame2", "Other Party's Income And Tax Status", 4155, 3255, 4005, 3735, 9.75f},
        {"Frame8", "Child Health Expenses", 8205, 3255, 3690, 2190, 9.75f},
        {"Frame9", "Additional Expenses", 8205, 5490, 3690, 825, 9.75f},
        {"CharacterizationFrame", "Caregiver Characterization", 120, 7035, 8035, 915, 8.25f},
        {"ShareSplitFrame", "Shared Possession", 2940, 30, 4050, 2115, 8.25f},
        {"Frame10", "Split Possession", 2940, 30, 3900, 2115, 8.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Throws, and so fails the test, if the name is missing or is not a Frame.
        auto& frame = control<Frame>(c.name);
        EXPECT_EQ(frame.Caption(), c.caption);
        EXPECT_FLOAT_EQ(frame.Left(), c.left);
        EXPECT_FLOAT_EQ(frame.Top(), c.top);
        EXPECT_FLOAT_EQ(frame.Width(), c.width);
        EXPECT_FLOAT_EQ(frame.Height(), c.height);
        EXPECT_EQ(frame.FontName(), "Tahoma");
        EXPECT_FLOAT_EQ(frame.FontSize(), c.fontSize);
        EXPECT_TRUE(frame.FontBold());
        // The group captions take the system's active title bar colour rather than a fixed RGB
        // value.
        EXPECT_EQ(frame.ForeColor(), SystemColor(syscolor::ActiveTitleBar));
    }

    // Frame7 has no caption at design; RendersReadably sets one at run time and checks that it
    // fits.
    auto& frame7 = control<Frame>("Frame7");
    EXPECT_EQ(frame7.Caption(), "");
    EXPECT_EQ(frame7.ForeColor(), FromRGB(0, 0, 255));
    EXPECT_FLOAT_EQ(frame7.Left(), 8205);
    EXPECT_FLOAT_EQ(frame7.Top(), 6360);
    EXPECT_FLOAT_EQ(frame7.Width(), 3690);
    EXPECT_FLOAT_EQ(frame7.Height(), 1575);

    // The trademark panel is present but hidden at open.
    auto& trade = control<Frame>("TradeMark");
    EXPECT_FALSE(trade.Visible());
    EXPECT_EQ(trade.BackColor(), FromRGB(255, 255, 255));
    EXPECT_FLOAT_EQ(trade.Left(), 8205);
    EXPECT_FLOAT_EQ(trade.Top(), 6795);
    EXPECT_FLOAT_EQ(trade.Width(), 3675);
    EXPECT_FLOAT_EQ(trade.Height(), 1080);
    EXPECT_EQ(control<Label>("lblProductName").Caption(), "Kestrum 2024 - Maryland");
    EXPECT_TRUE(control<Label>("lblProductName").FontItalic());
    EXPECT_TRUE(control<Label>("lblVersion").FontItalic());
}

// Each group's controls: caption or text, visible, enabled, locked, limit on typed characters.
TEST_F(Form1Test, ControlsOpenWithTheirDesignedState)
{
    // One row per control. The index is -1 for a single control or the element of a control array.
    // For locked, -1 means the control is not a text box, and 0 or 1 is the expected Locked value.
    // A maxLength of 0 means no limit on typed characters, as PayerDependents shows in
    // TypingHonoursQuotesLimitsAndLocks.
    struct Case {
        const char* name;
        int index;
        const char* text;
        bool visible;
        bool enabled;
        int locked;  // -1 not a text box
        int maxLength;
    };
    // For control arrays only element 0 and element 5 are listed, the first and last of the six
    // child rows.
    const Case cases[] = {
        // personal status
        {"Label11", -1, "Case Name", true, true, -1, 0},
        {"ClaimantName", -1, "", true, true, 0, 0},
        {"Label20", -1, "Claimant Is:   ", true, true, -1, 0},
        {"OptionMother", -1, "Parent 1", true, true, -1, 0},
        {"OptionFather", -1, "Parent 2", true, true, -1, 0},
        {"NumChildLabel", -1, "Number of Children Born during Marriage", true, true, -1, 0},
        {"NumChild", -1, "", true, true, 0, 2},
        {"MinChildLabel", -1, "Number of Minor Children Remaining", true, true, -1, 0},
        {"MinChild", -1, "", true, true, 0, 2},
        {"Label3", -1, "Age of Claimant", true, true, -1, 0},
        {"ClaimAge", -1, "", true, true, 0, 5},
        {"Label2", -1, "Years of Marriage", true, true, -1, 0},
        {"YrsMarriage", -1, "", true, true, 0, 5},
        {"Label5", -1, "Claimant's Weighted Education And Skills Score", true, true, -1, 0},
        {"EdSkillScore", -1, "", true, true, 0, 5},
        {"RunWaWs", -1, "Run A Maryland Worksheet", true, true, -1, 0},
        {"EdSkillsCommand", -1, "View Education/Skills Score Table", true, true, -1, 0},
        {"ClearAll", -1, "Clear All Data", true, true, -1, 0},
        // custody
        {"NoMinorOption", -1, "No Minor Children", true, true, -1, 0},
        {"CustodialOption", -1, "Custodial Parent is the Claimant", true, true, -1, 0},
        {"NonCustodialOption", -1, "Non-Custodial Parent is Claimant", true, true, -1, 0},
        {"SharedOption", -1, "Children are in Shared Possession", true, true, -1, 0},
        {"SplitOption", -1, "Children are in Split Possession", true, true, -1, 0},
        {"SharedCalc", -1, "Enter Shared Parenting Time", false, true, -1, 0},
        {"ShareSplitFrame", -1, "Shared Possession", true, false, -1, 0},
        {"Label18", -1, "As Nights Per Year", false, true, -1, 0},
        {"Label19", -1, "% of Time As a Decimal", false, true, -1, 0},
        {"PercentOfTime", -1, "Time Children Are In Claimant's Possession", false, true, -1, 0},
        {"Label17", -1, "Time Children Are In Other's Possession", false, true, -1, 0},
        {"ClaimDays", -1, "", false, true, 1, 0},
        {"PercentOfTimeValue", -1, "", false, true, 1, 0},
        {"PayerDays", -1, "", false, true, 1, 0},
        {"PayerPerCent", -1, "", false, true, 1, 0},
        {"Frame10", -1, "Split Possession", true, true, -1, 0},
        {"ChildLabel", 0, "Youngest Child:", true, true, -1, 0},
        {"ClaimChild", 0, "Claimant", true, true, -1, 0},
        {"OtherChild", 0, "Other", true, true, -1, 0},
        {"ChildFrame", 5, "", true, true, -1, 0},
        {"ClaimChild", 5, "Claimant", true, true, -1, 0},
        {"OtherChild", 5, "Other", true, true, -1, 0},
        {"ClaimantPossessionSplit", -1, "", false, true, 1, 2},
        {"OtherPossessionSplit", -1, "", false, true, 1, 2},
        // day care
        {"ClaimDayCareLabel", -1, "Claimant's Day Care/Mo.", true, true, -1, 0},
        {"ClaimDayCare", -1, "", true, true, 0, 0},
        {"ClaimNumCareLabel", -1, "No. of Children Qualified for Day Care Tax Credit", true, true, -1, 0},
        {"ClaimNumCare", -1, "", true, true, 0, 5},
        {"OtherDayCareLabel", -1, "Other Party's Day Care/Mo.", true, true, -1, 0},
        {"OtherDayCare", -1, "", true, true, 0, 0},
        {"PayerNumCareLabel", -1, "No. of Children Qualified for Day Care Tax Credit", true, true, -1, 0},
        {"OtherNumCare", -1, "", true, true, 0, 5},
        // Claimant's income and tax status
        {"ClaimHeadHouse", -1, "Head of Household", true, true, -1, 0},
        {"ClaimSingle", -1, "Single", true, true, -1, 0},
        {"ClaimMarried", -1, "Married Filing Sep.", true, true, -1, 0},
        {"ClaimItemizedCheck", -1, "Itemizes", false, false, -1, 0},
        {"ClaimSelfCheck", -1, "Business Income", false, false, -1, 0},
        {"Label7", -1, "Claimant's Total Gross Income/Mo.", true, true, -1, 0},
        {"ClaimGrossInc", -1, "", true, true, 1, 0},
        {"EnterClaimIncome", -1, "Enter Claimant's Income and Deductions", true, true, -1, 0},
        {"Label1", -1, "Total Number of State Tax Exemptions  (Including Claimant)", true, true, -1, 0},
        {"ClaimDependents", -1, "", true, true, 0, 2},
        {"Label9", -1, "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", true, true, -1, 0},
        {"ClaimDepend17", -1, "", true, true, 0, 2},
        {"Label8", -1, "Children (included above) Under Age 6 Qualified for MD State Tax Credit", true, true, -1, 0},
        {"ClaimDepend6", -1, "", true, true, 0, 2},
        {"Label13", -1, "State Income Tax ", true, true, -1, 0},
        {"Label23", -1, "(or amount/year)", true, true, -1, 0},
        {"ClaimStateTaxCombo", -1, "Maryland", true, true, -1, 0},
        {"ClaimStateTax", -1, "$0", false, true, 0, 0},
        {"Label25", -1, "Local Income Tax", true, true, -1, 0},
        {"ClaimLocalTaxCombo", -1, "Select County", true, true, -1, 0},
        {"Label21", -1, "   ", true, true, -1, 0},
        // Other party's income and tax status
        {"PayerHeadHouse", -1, "Head of Household", true, true, -1, 0},
        {"PayerSingle", -1, "Single", true, true, -1, 0},
        {"PayerMarried", -1, "Married Filing Sep.", true, true, -1, 0},
        {"PayerItemizedCheck", -1, "Itemizes", false, false, -1, 0},
        {"PayerSelfCheck", -1, "Business Income", false, false, -1, 0},
        {"Label4", -1, "Other Party's Total Gross Income/Mo.", true, true, -1, 0},
        {"PayGrossInc", -1, "", true, true, 1, 0},
        {"EnterPayerIncome", -1, "Enter Other Party's Income and Deductions", true, true, -1, 0},
        {"Label15", -1, "Total Number of State Tax Exemptions  (Including This Party)", true, true, -1, 0},
        {"PayerDependents", -1, "", true, true, 0, 0},
        {"Label10", -1, "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", true, true, -1, 0},
        {"PayerDepend17", -1, "", true, true, 0, 2},
        {"Label12", -1, "Children (included above) Under Age 6 at Year End Qualified for MD State Tax Credit", true,
         true, -1, 0},
        {"PayerDepend6", -1, "", true, true, 0, 2},
        {"Label14", -1, "State Income Tax", true, true, -1, 0},
        {"Label24", -1, "(or amount/year)", true, true, -1, 0},
        {"PayerStateTaxCombo", -1, "Maryland", true, true, -1, 0},
        {"PayerStateTax", -1, "$0", false, true, 0, 0},
        {"Label22", -1, "Local Income Tax", true, true, -1, 0},
        {"PayerLocalTaxCombo", -1, "Select County", true, true, -1, 0},
        {"Label26", -1, " ", true, true, -1, 0},
        // health and additional expenses
        {"ClaimHealthCareLabel", -1, "Claimant's Health Insurance/Mo.", true, true, -1, 0},
        {"ClaimExtraordLabel", -1, "Claimant's Extraord. Medical/Mo.", true, true, -1, 0},
        {"ClaimMedLabel", -1, "Claimant's Cash SS Med Support/Mo.", true, true, -1, 0},
        {"OtherHealthCareLabel", -1, "Other Party's Health Insurance/Mo.", true, true, -1, 0},
        {"OtherExtraordLabel", -1, "Other Party's Extraord. Medical/Mo.", true, true, -1, 0},
        {"OtherMedLabel", -1, "Other's SS Cash Med Support /Mo.", true, true, -1, 0},
        {"ClaimHealthCare", -1, "", true, true, 0, 0},
        {"OtherMed", -1, "", true, true, 0, 0},
        {"ClaimSpecialLabel", -1, "Claimant's Additional Expenses/Mo", true, true, -1, 0},
        {"OtherSpecialLabel", -1, "Other Party's Additional Expenses/Mo", true, true, -1, 0},
        {"ClaimSpecial", -1, "", true, true, 0, 0},
        {"OtherSpecial", -1, "", true, true, 0, 0},
        // alimony and computations
        {"Label6", -1, "Alimony Transfer/Mo: Other Party to Claimant", true, true, -1, 0},
        {"CurrentMaintTransfer", -1, "", true, true, 0, 0},
        {"OptionTaxedToPayer", -1, "Alimony Taxable to Payer", true, true, -1, 0},
        {"OptionTaxedToPayee", -1, "Alimony Taxable to Payee", true, true, -1, 0},
        {"ChildSupportButton", -1, "Child Support Calculator ", true, true, -1, 0},
        {"AlimonyButton", -1, "Alimony Recommendation", true, true, -1, 0},
        {"ChildSupport", -1, "Not Used Not Visible CST", false, true, 0, 0},
        {"CSLabel", -1, "(Will be negative if claimant pays, rather than receives, child support)", false, true, -1, 0},
        // caregiver
        {"CharOption1", -1, "The Claimant was the Primary Day To Day Caregiver of the Child(ren).", true, true, -1, 0},
        {"CharOption2", -1, "Claimant Provided At Least Half the Daily Care of the Child(ren) for an Appreciable Time.",
         true, true, -1, 0},
        {"CharOption3", -1, "The Other Party was the Primary Day To Day Caregiver of the Child(ren).", true, true, -1, 0},
    };
    // The trace names the control and its index, so a failing row of the shared-name arrays can be
    // told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        Control* ctl = form().FindControl(c.name, c.index);
        // ASSERT inside the loop ends the whole test at the first name the window does not have,
        // since the lines below would dereference null.
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(CaptionOrText(*ctl), QString::fromUtf8(c.text));
        EXPECT_EQ(ctl->Visible(), c.visible);
        EXPECT_EQ(ctl->Enabled(), c.enabled);
        // Text boxes get the extra checks. Combos must not be TextBox instances, because their
        // rows carry -1.
        if (auto* box = dynamic_cast<TextBox*>(ctl)) {
            // Guards the table itself: a text box whose row says -1 would otherwise be compared
            // against Locked() == false by accident.
            ASSERT_NE(c.locked, -1) << "a text box";
            EXPECT_EQ(box->Locked(), c.locked == 1);
            EXPECT_EQ(box->MaxLength(), c.maxLength);
            // The colour follows the lock: locked boxes (computed figures such as the gross
            // incomes) are cyan, entry boxes white. RendersReadably checks the same two colours on
            // the drawn image.
            EXPECT_EQ(box->BackColor(), c.locked == 1 ? FromRGB(192, 255, 255) : FromRGB(255, 255, 255));
        } else {
            // Keeps the table honest the other way: a row giving a lock state for a control that
            // is not a text box fails here.
            EXPECT_EQ(c.locked, -1) << "not a text box";
        }
    }
}

// Checks the option and check values the window opens with: one parent, the custodial layout and
// payer taxation chosen; no filing status or caregiver option chosen.
TEST_F(Form1Test, ChosenOptionsAndChecksAtOpen)
{
    Form1& f = form();
    EXPECT_TRUE(f.OptionMother.Value());
    EXPECT_FALSE(f.OptionFather.Value());
    EXPECT_TRUE(f.CustodialOption.Value());
    for (OptionButton* o : {&f.NoMinorOption, &f.NonCustodialOption, &f.SharedOption, &f.SplitOption})
        EXPECT_FALSE(o->Value()) << o->Name().toStdString();
    EXPECT_TRUE(f.OptionTaxedToPayer.Value());
    EXPECT_FALSE(f.OptionTaxedToPayee.Value());
    for (OptionButton* o : {&f.CharOption1, &f.CharOption2, &f.CharOption3, &f.ClaimHeadHouse, &f.ClaimSingle,
                            &f.ClaimMarried, &f.PayerHeadHouse, &f.PayerSingle, &f.PayerMarried})
        EXPECT_FALSE(o->Value()) << o->Name().toStdString();
    // The six child rows stack 264 twips apart from 240: row 0 at 240, row 5 at 240 + 5 × 264 =
    // 1560.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(f.ClaimChild[i].Value());
        EXPECT_FALSE(f.OtherChild[i].Value());
        EXPECT_FLOAT_EQ(f.ChildFrame[i].Top(), 240.0f + 264.0f * i);
    }
    EXPECT_EQ(f.ChildFrame.Count(), 6);
    // A Value of 1 is expected on all four boxes even though the controls table opens them hidden
    // and disabled.
    for (CheckBox* c : {&f.ClaimItemizedCheck, &f.ClaimSelfCheck, &f.PayerItemizedCheck, &f.PayerSelfCheck})
        EXPECT_EQ(c->Value(), 1) << c->Name().toStdString();

    // The two panels share one place; the split panel lies over the shared one.
    EXPECT_FLOAT_EQ(f.ShareSplitFrame.Left(), f.Frame10.Left());
    EXPECT_FLOAT_EQ(f.ShareSplitFrame.Top(), f.Frame10.Top());
    // Both panels' Container is Frame1, which is why their Left and Top of 2940, 30 in the groups
    // table are inside Frame1.
    EXPECT_EQ(f.ShareSplitFrame.Container(), &f.Frame1);
    EXPECT_EQ(f.Frame10.Container(), &f.Frame1);

    // The hidden result box uses a small font, and CSLabel is only 30 twips (two pixels) high;
    // both sit under the alimony button.
    EXPECT_EQ(f.ChildSupport.FontName(), "Small Fonts");
    EXPECT_FLOAT_EQ(f.ChildSupport.FontSize(), 6.0f);
    EXPECT_FLOAT_EQ(f.CSLabel.Height(), 30.0f);
    EXPECT_EQ(f.CSLabel.ForeColor(), FromRGB(255, 0, 0));
    // The rules under the two county boxes are the same thin line: a thicker one showed as a grey
    // bar under the Other party's box.
    EXPECT_FLOAT_EQ(f.Label21.Height(), 15.0f);
    EXPECT_FLOAT_EQ(f.Label26.Height(), 15.0f);
}

// Checks the red labels and that the push buttons share one look.
TEST_F(Form1Test, ColoursOfLabelsAndButtons)
{
    Form1& f = form();
    // Labels of the alimony-only inputs and the caregiver options are red.
    for (Control* c : std::initializer_list<Control*>{&f.Label3, &f.Label2, &f.Label5, &f.CharOption1,
                                                      &f.CharOption2, &f.CharOption3})
        EXPECT_EQ(c->ForeColor(), FromRGB(255, 0, 0)) << c->Name().toStdString();
    // Only the alimony-only inputs are red; the children labels keep their own colour.
    EXPECT_NE(f.NumChildLabel.ForeColor(), FromRGB(255, 0, 0));

    // Exactly the eight push buttons, each pink and marked for the user's button style.
    std::vector<QString> buttons;
    // Walks every control on the window, not one group, so a push button anywhere is counted and
    // checked.
    for (Control* c : f.Controls()) {
        if (auto* b = dynamic_cast<CommandButton*>(c)) {
            buttons.push_back(b->Name());
            // Each button carries the same BackColor value, Tag "1000" and Style 1.
            // ScalesWithTheScreen expects the same BackColor after theming when no colours are
            // stored.
            EXPECT_EQ(b->BackColor(), 12632319) << b->Name().toStdString();
            EXPECT_EQ(b->Tag(), "1000") << b->Name().toStdString();
            EXPECT_EQ(b->Style(), 1) << b->Name().toStdString();
        }
    }
    // Sorted so the comparison does not depend on the order Controls() gives. Any extra or missing
    // button makes the two lists differ.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<QString>{"AlimonyButton", "ChildSupportButton", "ClearAll", "EdSkillsCommand",
                                             "EnterClaimIncome", "EnterPayerIncome", "RunWaWs", "SharedCalc"}));
}

// Checks the county and state lists of both parties.
TEST_F(Form1Test, CountyAndStateLists)
{
    Form1& f = form();
    const QStringList expected = {
        "Allegany County",    "Anne Arundel County",    "Baltimore City",      "Baltimore County",
        "Calvert County",     "Caroline County",        "Carroll County",      "Cecil County",
        "Charles County",     "Dorchester County",      "Frederick County",    "Garrett County",
        "Harford County",     "Howard County",          "Kent County",         "Montgomery County",
        "NonResident",        "Prince George's County", "Queen Anne's County", "Somerset County",
        "St. Mary's County",  "Talbot County",          "Washington County",   "Wicomico County",
        "Worcester County",
    };
    // Both parties' county combos must hold the same 25 entries in the same order.
    for (ComboBox* combo : {&f.ClaimLocalTaxCombo, &f.PayerLocalTaxCombo}) {
        SCOPED_TRACE(combo->Name().toStdString());
        // The combo is sorted, so the expected list is in sorted order: "NonResident" falls
        // between Montgomery and Prince George's.
        EXPECT_TRUE(combo->Sorted());
        // ASSERT before the loop, so a short list stops here instead of reading entries that are
        // not there.
        ASSERT_EQ(combo->ListCount(), 25);
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(combo->List(i), expected[i]);
        // The text shows the prompt while ListIndex is -1: no county is chosen at open, and the
        // prompt is not an entry of the list.
        EXPECT_EQ(combo->Text(), "Select County");
        EXPECT_EQ(combo->ListIndex(), -1);
    }
    // The state combos offer only Maryland and Other, with Maryland showing.
    for (ComboBox* combo : {&f.ClaimStateTaxCombo, &f.PayerStateTaxCombo}) {
        SCOPED_TRACE(combo->Name().toStdString());
        ASSERT_EQ(combo->ListCount(), 2);
        EXPECT_EQ(combo->List(0), "Maryland");
        EXPECT_EQ(combo->List(1), "Other");
        EXPECT_EQ(combo->Text(), "Maryland");
    }
}

// Checks the top-level menu captions and every item's caption, state and parent.
TEST_F(Form1Test, MenuBarCaptionsAndMarks)
{
    Form1& f = form();
    std::vector<QString> tops;
    // The leading blanks are part of the captions. The Split and Shared menus are listed here
    // though the table below expects both hidden.
    for (Menu* m : f.TopMenus())
        tops.push_back(m->Caption());
    EXPECT_EQ(tops, (std::vector<QString>{"      File", "     Print", "    Preparer Defaults",
                                          "     Extrapolation Defaults", "     Child Support Table Defaults",
                                          "     Tools", "     Help", "Split", "Shared"}));

    struct Case {
        const char* name;
        const char* caption;
        bool visible, enabled, checked;
        const char* parent;
    };
    // A null caption leaves the caption unchecked; a null parent means a top-level menu. The
    // parent names are compared exactly as the window names them, "FIle" included.
    const Case cases[] = {
        {"Save", "Save Client Data To File", true, true, false, "FIle"},
        {"Open", "Open Client Data From File", true, true, false, "FIle"},
        {"Quit", "Quit Program", true, true, false, "FIle"},
        {"PrinterSetup", "Printer Setup", true, true, false, "Print"},
        {"PrintScreenImage", "Print Screen Image", true, true, false, "Print"},
        {"PrintPopUp", "Print Income PopUp", true, true, false, "Print"},
        {"ChangePrintDefault", "Change Your Default Name And Office For Printouts", true, true, false, "PR"},
        {"DataLoc", "Change Default Folder Location For Saved Data", true, true, false, "PR"},
        {"LastLocation", "Always Open To The Last Location Where Program Data Files Were Saved", true, true, true,
         "DataLoc"},
        {"USerDefault", "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files", true, true,
         false, "DataLoc"},
        {"Colors", "Change Command Button Style And Colors", true, true, false, "PR"},
        {"Scaling", "Program Display Scaling", true, true, false, "PR"},
        {"dont", "Don't Extrapolate Child Support For Combined Income > $30,000 ", true, true, true, "ExtrapDef"},
        {"Curve", "Extrapolate Using A Best Fit Parabolic Extension Of The CS Schedule Tables", true, true, false,
         "ExtrapDef"},
        {"Linear", "Extrapolate Using Linear Regression Of The $29900-$30000 Income Data Points", true, true, false,
         "ExtrapDef"},
        {"ProposedTables", "Use The CS Tables Effective 7/1/22", true, true, false, "CSTable"},
        {"PriorTables", nullptr, false, false, true, "CSTable"},
        {"DB", "Defined Benefit Plan Calculator", true, true, false, "Tools"},
        {"IRA", "72(t) Withdrawal Calculator", true, true, false, "Tools"},
        {"FinCalc", "Financial Calculator", true, true, false, "Tools"},
        {"OnightE", "Overnight Count Estimator", true, true, false, "Tools"},
        {"AssetIndex", nullptr, false, false, false, "Tools"},
        {"NewHelp", "Interactive Help", true, true, false, "View"},
        {"ViewManual", "View Or Print User Manual", true, true, false, "View"},
        {"WSInstructions", "Article - Family Law \u00A712-204", true, true, false, "View"},
        {"Split", nullptr, false, true, false, nullptr},
        {"DualWS", nullptr, true, true, true, "Split"},
        {"Shared", nullptr, false, true, false, nullptr},
        {"Colorado", nullptr, true, true, true, "Shared"},
        {"SumDays", "Use Simple Sum Of Days Method", true, false, false, "Shared"},
        {"SquaredDays", "Use Sum Of Days Squared Method", true, false, false, "Shared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& m = control<Menu>(c.name);
        // Only rows that give a caption compare it.
        if (c.caption != nullptr) {
            EXPECT_EQ(m.Caption(), QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(m.Visible(), c.visible);
        EXPECT_EQ(m.Enabled(), c.enabled);
        EXPECT_EQ(m.Checked(), c.checked);
        // Three outcomes: top-level expected and found, parent expected and named, or a parent
        // expected but absent, reported without ending the test.
        if (c.parent == nullptr) {
            EXPECT_EQ(m.ParentMenu(), nullptr);
        } else if (Menu* parent = m.ParentMenu(); parent != nullptr) {
            EXPECT_EQ(parent->Name(), c.parent);
        } else {
            // Non-fatal, so the rest of the table is still checked.
            ADD_FAILURE() << "no parent menu";
        }
    }

    // Separators stand between the visible items of the extrapolation and tools menus.
    auto visibleItems = [](Menu& top) {
        QStringList names;
        for (Menu* m : top.Items())
            if (m->Visible())
                names << (m->IsSeparator() ? QStringLiteral("-") : m->Name());
        return names.join(' ');
    };
    EXPECT_EQ(visibleItems(f.ExtrapDef), "dont - Curve - Linear");
    EXPECT_EQ(visibleItems(f.Tools), "DB - IRA - FinCalc - OnightE");
    // The trailing "-" is a visible separator after Scaling, the last visible item of that menu.
    EXPECT_EQ(visibleItems(f.PR), "ChangePrintDefault - DataLoc - Colors - Scaling -");
    EXPECT_EQ(visibleItems(f.DataLoc), "LastLocation - USerDefault");
    EXPECT_EQ(visibleItems(f.View), "NewHelp - ViewManual - WSInstructions");
}

// The boxes in the keyboard's order read the window as a practitioner does: the personal status,
// the custody panels and day care on the right, the Claimant's income and tax status before the
// Other party's, then health and additional expenses, the current alimony last.
TEST_F(Form1Test, KeyboardOrderReadsTheWindowGroupByGroup)
{
    // The window's tab stops: every control with TabStop set, except menus, frames and labels.
    std::vector<Control*> stops;
    for (Control* c : form().Controls())
        if (c->Kind() != ControlKind::Menu && c->Kind() != ControlKind::Frame && c->Kind() != ControlKind::Label &&
            c->TabStop())
            stops.push_back(c);
    // Ordered by TabIndex; stable_sort keeps Controls() order for equal indexes, which the
    // uniqueness check below then reports.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    // Only text boxes and combos go into the string; buttons and options are stops too, but do not
    // appear.
    QStringList boxes;
    for (const Control* c : stops)
        if (c->Kind() == ControlKind::TextBox || c->Kind() == ControlKind::ComboBox)
            boxes << c->Name();
    EXPECT_EQ(boxes.join(' ').toStdString(),
              "ClaimantName NumChild MinChild ClaimAge YrsMarriage EdSkillScore "
              "ClaimDays PercentOfTimeValue PayerDays PayerPerCent ClaimantPossessionSplit OtherPossessionSplit "
              "ClaimDayCare ClaimNumCare OtherDayCare OtherNumCare "
              "ClaimGrossInc ClaimDependents ClaimDepend17 ClaimDepend6 ClaimStateTaxCombo ClaimStateTax "
              "ClaimLocalTaxCombo "
              "PayGrossInc PayerDependents PayerDepend17 PayerDepend6 PayerStateTaxCombo PayerStateTax "
              "PayerLocalTaxCombo "
              "ClaimHealthCare ClaimExtraord ClaimMed OtherHealthCare OtherExtraord OtherMed "
              "ClaimSpecial OtherSpecial CurrentMaintTransfer");
    // The hidden result box is not a tab stop, so Tab never lands in a box the user cannot see.
    EXPECT_FALSE(form().ChildSupport.TabStop());  // the hidden result box under the alimony button

    // Every entry control has its own place in the order.
    std::map<int, QString> seen;
    for (Control* c : stops)
        EXPECT_TRUE(seen.emplace(c->TabIndex(), c->Name()).second)
            << c->Name().toStdString() << " shares " << seen[c->TabIndex()].toStdString();
}

// Figures typed down a column with Tab between them, as a practitioner enters a case: each lands
// in the next box of the column, and every other box keeps what it held. Where the column ends,
// Tab goes on to the next control in reading order (after the Claimant's children, the state:
// a figure typed there is no entry of its list and lands nowhere).
TEST_F(Form1Test, FiguresTypedWithTabLandInTheColumnsBoxes)
{
    // One typing run: the box clicked first, the keys typed (each \t a Tab), the figures expected
    // in which boxes, and where the focus must end.
    struct Case {
        const char* what;
        const char* start;
        const char* typed;
        std::vector<std::pair<const char*, const char*>> landed;
        const char* focusAfter;
    };
    // In the first run, 2 goes into ClaimDepend17 and 9 into ClaimDepend6; Tab then reaches
    // ClaimStateTaxCombo, where the 8 matches no entry. That is why no box gets 8 and the state
    // must still read Maryland.
    const Case cases[] = {
        {"children under 17, under 6, on to the state", "ClaimDepend17", "2\t9\t8",
         {{"ClaimDepend17", "2"}, {"ClaimDepend6", "9"}},
         "ClaimStateTaxCombo"},
        {"the Claimant's exemptions and children", "ClaimDependents", "3\t2\t0\t",
         {{"ClaimDependents", "3"}, {"ClaimDepend17", "2"}, {"ClaimDepend6", "0"}},
         "ClaimStateTaxCombo"},
        {"the Other party's exemptions and children", "PayerDependents", "2\t1\t1\t",
         {{"PayerDependents", "2"}, {"PayerDepend17", "1"}, {"PayerDepend6", "1"}},
         "PayerStateTaxCombo"},
        {"day care, the Claimant's column first", "ClaimDayCare", "400\t1\t250\t1\t",
         {{"ClaimDayCare", "400"}, {"ClaimNumCare", "1"}, {"OtherDayCare", "250"}, {"OtherNumCare", "1"}},
         "ClaimHeadHouse"},
        {"health, then additional expenses, then the alimony", "ClaimHealthCare",
         "100\t20\t5\t150\t30\t6\t75\t50\t900\t",
         {{"ClaimHealthCare", "100"},
          {"ClaimExtraord", "20"},
          {"ClaimMed", "5"},
          {"OtherHealthCare", "150"},
          {"OtherExtraord", "30"},
          {"OtherMed", "6"},
          {"ClaimSpecial", "75"},
          {"OtherSpecial", "50"},
          {"CurrentMaintTransfer", "900"}},
         "OptionTaxedToPayer"},
        // A group of options is one stop: the parent choice, the filing status.
        {"the case name, over the parent choice, to the children", "ClaimantName", "Smith\t\t3\t2\t",
         {{"ClaimantName", "Smith"}, {"NumChild", "3"}, {"MinChild", "2"}},
         "ClaimAge"},
        {"day care, over the filing status and the gross income, to the exemptions", "OtherDayCare",
         "250\t1\t\t\t2\t",
         {{"OtherDayCare", "250"}, {"OtherNumCare", "1"}, {"ClaimDependents", "2"}},
         "ClaimDepend17"},
        {"the personal status", "NumChild", "3\t2\t41\t12.5\t7\t",
         {{"NumChild", "3"}, {"MinChild", "2"}, {"ClaimAge", "41"}, {"YrsMarriage", "12.5"}, {"EdSkillScore", "7"}},
         "EdSkillsCommand"},
    };
    // Each run starts from a discarded window, so figures from one run cannot show up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // form() below then shows the window again for this run.
        DiscardAllForms();
        Form1& f = form();
        // Every run except the two that type the children themselves first gets 2 children and 2
        // minors. These are entered before the snapshot, so they count as text the other boxes
        // must keep.
        if (QString::fromLatin1(c.start) != QStringLiteral("NumChild") &&
            QString::fromLatin1(c.start) != QStringLiteral("ClaimantName")) {
            ht::ReplaceText(f.NumChild, QStringLiteral("2"));
            ht::ReplaceText(f.MinChild, QStringLiteral("2"));
        }
        // Snapshot of every text box, so a figure landing in any wrong box is caught, not only in
        // the boxes the run names.
        std::map<const TextBox*, QString> before;
        for (Control* ctl : f.Controls())
            if (auto* box = dynamic_cast<TextBox*>(ctl))
                before[box] = box->Text();

        // The click puts the focus on the starting box.
        ht::Click(control<TextBox>(QString::fromLatin1(c.start)));
        // The whole string goes to the control with the focus after the click; each Tab inside it
        // must move the typing on to the next stop.
        ht::TypeInto(*f.ActiveControl(), QString::fromLatin1(c.typed));

        // Starts from the snapshot and overwrites only the boxes that should have received a
        // figure; every other box must equal its old text.
        std::map<const TextBox*, QString> expected = before;
        for (const auto& [name, text] : c.landed)
            expected[&control<TextBox>(QString::fromLatin1(name))] = QString::fromLatin1(text);
        // Compared as std::string so a failure prints both texts readably.
        for (const auto& [box, text] : expected)
            EXPECT_EQ(box->Text().toStdString(), text.toStdString()) << box->Name().toStdString();
        // ASSERT, because the next line reads the focused control's name.
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), QString::fromLatin1(c.focusAfter));
        // No run may change the state choice, including the first, whose last figure is typed
        // while the state combo has the focus.
        EXPECT_EQ(f.ClaimStateTaxCombo.Text(), QStringLiteral("Maryland"));
    }
}

// ---------------------------------------------------------------------------------------------
TEST_F(Form1Test, PayeeOptionShowsTheTaxNoteEveryTime)
{
    // Choosing payee taxation shows the note each time the option is newly chosen; going back to
    // the payer shows nothing.
    Form1& f = form();
    const QString note =
        "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are not "
        "tax deductible for the payer and thus are not taxable income for the payee. Select this option only if you "
        "want an alimony recommendation under prior tax law or want to modify an existing order where alimony was "
        "taxable to the payee and an income deduction to the payer.";

    // The answer is queued before the click because the box is modal: the click does not return
    // until something answers it.
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
    ht::Click(f.OptionTaxedToPayee);
    // ASSERT, because the next line takes the last entry of the list.
    ASSERT_EQ(ht::ShownOfKind("Box").size(), 1u);
    const ht::ShownEntry shown = ht::ShownOfKind("Box").back();
    EXPECT_EQ(shown.title, "Entry Information");
    EXPECT_EQ(shown.text, note);
    // A box with one OK button; the answer above clicks Command1.
    EXPECT_EQ(shown.buttons, "OK");
    EXPECT_TRUE(f.OptionTaxedToPayee.Value());
    EXPECT_FALSE(f.OptionTaxedToPayer.Value());

    // Back to the payer: nothing shown.
    ht::Click(f.OptionTaxedToPayer);
    // The count stays at one: choosing the payer shows no box.
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 1u);
    EXPECT_TRUE(f.OptionTaxedToPayer.Value());

    // Payee again: the note again.
    ht::AnswerNextModal("Box", ht::ClickButtonAnswer("Command1"));
    ht::Click(f.OptionTaxedToPayee);
    // The second choice of payee shows the note a second time.
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 2u);

    // Clicking the option already chosen chooses nothing new and shows nothing.
    ht::Click(f.OptionTaxedToPayee);
    // A click on the option already chosen leaves the count at two.
    EXPECT_EQ(ht::ShownOfKind("Box").size(), 2u);
}

// Typing into each box: double quotes become apostrophes, MaxLength cuts the text, and a locked
// box takes nothing.
TEST_F(Form1Test, TypingHonoursQuotesLimitsAndLocks)
{
    Form1& f = form();
    struct Case {
        TextBox* box;
        const char* typed;
        const char* result;
    };
    // With the MaxLength values from the controls table: NumChild's 2 keeps "12" of "123",
    // ClaimAge's 5 keeps "45.56" of "45.5678", ClaimNumCare's 5 keeps "12345" of seven digits, and
    // PayerDependents' 0 sets no limit. The locked ClaimGrossInc stays empty.
    const Case cases[] = {
        {&f.ClaimantName, "Smith \"Jr\" v. Doe", "Smith 'Jr' v. Doe"},  // quotes become apostrophes
        {&f.NumChild, "123", "12"},
        {&f.ClaimAge, "45.5678", "45.56"},
        {&f.ClaimNumCare, "1234567", "12345"},
        {&f.PayerDependents, "12345", "12345"},  // no limit
        {&f.PayerDepend17, "123", "12"},
        {&f.ClaimGrossInc, "500", ""},           // locked
        {&f.CurrentMaintTransfer, "$1,000\"", "$1,000'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->Name().toStdString());
        // Each box is empty at open, so the result is just what the typing left.
        ht::TypeInto(*c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.result));
    }
}

// RemoveCurrencyChars drops dollar signs, commas and blanks and pads the end with NUL characters,
// so the length never changes.
TEST_F(Form1Test, RemoveCurrencyCharsKeepsLengthWithTrailingNuls)
{
    Form1& f = form();
    struct Case {
        QString in;
        QString out;
    };
    // "$1,234.50" is nine characters; dropping "$" and "," leaves seven, padded with two NULs.
    // "-$500" keeps the minus and gets one NUL. "(12)-" keeps its parentheses and sign. "" stays
    // empty. "$ $" becomes three NULs.
    const Case cases[] = {
        {"$1,234.50", QString("1234.50") + QChar(0) + QChar(0)},
        {"-$500", QString("-500") + QChar(0)},
        {"(12)-", "(12)-"},
        {"", ""},
        {"$ $", QString(3, QChar(0))},
    };
    for (const Case& c : cases) {
        QString s = c.in;
        f.RemoveCurrencyChars(s);
        EXPECT_EQ(s, c.out) << c.in.toStdString();
        // The std::string form must give the same result. fromStdString takes the string's full
        // size, so the trailing NULs take part in the comparison.
        std::string narrow = c.in.toStdString();
        f.RemoveCurrencyChars(narrow);
        EXPECT_EQ(QString::fromStdString(narrow), c.out) << c.in.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
TEST_F(Form1Test, ScalesWithTheScreen)
{
    // Rescales the open window for a larger screen and checks every control and font against
    // factors worked out from the window's size before.
    Form1& f = form();
    struct Geometry {
        Control* c;
        float left, top, width, height, font;
    };
    // Every control with geometry is recorded before scaling, so each can be checked against its
    // own earlier values.
    std::vector<Geometry> before;
    for (Control* c : f.Controls())
        if (c->HasGeometry())
            before.push_back({c, c->Left(), c->Top(), c->Width(), c->Height(), c->FontSize()});
    // The window's outer size, larger than its 12000 x 8550 inner scale once the frame and caption
    // are counted.
    const float widthBefore = f.Width();
    const float heightBefore = f.Height();

    // emplace destroys the 800 x 600 scope before building the 1024 x 768 one.
    screen_.emplace(ScreenInfo{1024, 768, 15, 15});
    ScaleAndThemeForm(f);

    // The window at 1.28 would stick out of a 1024 x 768 screen: it and its controls take the
    // factors that fit it, frame and caption included.
    const double kx = std::min(1.28, 1024.0 * 15 / widthBefore);
    const double ky = std::min(1.28, 768.0 * 15 / heightBefore);
    // Fonts take the smaller of the two factors, so text still fits in whichever direction shrank
    // more.
    const double kf = std::min(kx, ky);
    // Confirms that the screen cap, not the plain 1.28, decided at least one factor.
    EXPECT_LT(kf, 1.28);
    // The window is allowed one twip of rounding; controls below are allowed half a twip.
    EXPECT_NEAR(f.Width(), widthBefore * kx, 1.0);
    EXPECT_NEAR(f.Height(), heightBefore * ky, 1.0);
    for (const Geometry& g : before) {
        SCOPED_TRACE(g.c->Name().toStdString() + "(" + std::to_string(g.c->Index()) + ")");
        EXPECT_NEAR(g.c->Left(), g.left * kx, 0.5);
        EXPECT_NEAR(g.c->Top(), g.top * ky, 0.5);
        EXPECT_NEAR(g.c->Width(), g.width * kx, 0.5);
        // A combo's height follows its font, so only its left, top and width follow the factors.
        if (g.c->Kind() != ControlKind::ComboBox) {  // a combo keeps the height its font gives it
            EXPECT_NEAR(g.c->Height(), g.height * ky, 0.5);
        }
        if (g.c->HasFont()) {
            EXPECT_NEAR(g.c->FontSize(), g.font * kf, 0.01);
        }
    }
    // The marked buttons took the stored button colours (none stored: they keep their own).
    EXPECT_EQ(f.ChildSupportButton.BackColor(), 12632319);

    // Only when MDCALC_FORM1_PNG is set is an image saved: "shot.png" becomes "shot-1024.png".
    // replace changes every ".png" in the path.
    if (const QByteArray path = qgetenv("MDCALC_FORM1_PNG"); !path.isEmpty())
        ht::Capture(f).save(QString::fromLocal8Bit(path).replace(".png", "-1024.png"));
}

// Inside every group the visible controls do not cover one another: at design, and with the
// controls that the custody layout and the state choice show later.
TEST_F(Form1Test, VisibleControlsDoNotOverlap)
{
    // Checks for overlaps among visible controls within each container, at design and in the
    // shared and split custody layouts.
    Form1& f = form();
    // The check is a lambda so it can be rerun after each change of what is visible; each call
    // reads the current state.
    auto overlaps = [&]() {
        QStringList found;
        // Visible controls grouped by container; controls placed straight on the window group
        // under a null container.
        std::map<Control*, std::vector<Control*>> byContainer;
        for (Control* c : f.Controls())
            if (c->HasGeometry() && c->Visible())
                byContainer[c->Container()].push_back(c);
        for (auto& [container, kids] : byContainer) {
            // Each unordered pair is compared once.
            for (size_t i = 0; i < kids.size(); ++i) {
                for (size_t j = i + 1; j < kids.size(); ++j) {
                    Control* a = kids[i];
                    Control* b = kids[j];
                    // The two custody panels share one place by design; one of them is shown.
                    auto pair = [&](Control& x, Control& y) { return (a == &x && b == &y) || (a == &y && b == &x); };
                    if (pair(f.ShareSplitFrame, f.Frame10))
                        continue;
                    // The computed transfer and its note are kept out of sight under a button.
                    if (pair(f.ChildSupport, f.AlimonyButton) || pair(f.CSLabel, f.AlimonyButton))
                        continue;
                    // Edges may run into each other by up to 15 twips (one pixel).
                    constexpr float slack = 15;  // one pixel
                    // Two controls are apart if one ends before the other starts on either axis.
                    // For example, a control from 0 to 100 and another starting at 90: 100 ≤ 90 +
                    // 15, so they count as apart.
                    const bool apart = a->Left() + a->Width() <= b->Left() + slack ||
                                       b->Left() + b->Width() <= a->Left() + slack ||
                                       a->Top() + a->Height() <= b->Top() + slack ||
                                       b->Top() + b->Height() <= a->Top() + slack;
                    if (!apart)
                        found << a->Name() + "/" + b->Name();
                }
                // Each control stays inside its container.
                if (container != nullptr) {
                    // Also checked inside the loop over i: each control must start at or after its
                    // container's origin and end within the container's size plus one pixel.
                    // Controls of the window itself are exempt.
                    Control* k = kids[i];
                    if (k->Left() < 0 || k->Top() < 0 || k->Left() + k->Width() > container->Width() + 15 ||
                        k->Top() + k->Height() > container->Height() + 15)
                        found << k->Name() + " outside " + container->Name();
                }
            }
        }
        // An empty string means nothing overlapped and nothing stuck out.
        return found.join(", ").toStdString();
    };
    EXPECT_EQ(overlaps(), "") << "at design";
    // What lies under the alimony button is covered by it.
    for (Control* hidden : std::initializer_list<Control*>{&f.ChildSupport, &f.CSLabel}) {
        // Both rectangles are in the same container's twips, so containment is a direct
        // comparison.
        const QRectF inner(hidden->Left(), hidden->Top(), hidden->Width(), hidden->Height());
        const QRectF button(f.AlimonyButton.Left(), f.AlimonyButton.Top(), f.AlimonyButton.Width(),
                            f.AlimonyButton.Height());
        EXPECT_TRUE(button.contains(inner)) << hidden->Name().toStdString();
        const auto& all = f.Controls();
        // Compares the positions of the two controls in Controls(), the order in which they are
        // created.
        EXPECT_LT(std::find(all.begin(), all.end(), hidden), std::find(all.begin(), all.end(), &f.AlimonyButton))
            << hidden->Name().toStdString() << " is created before the button, so drawn beneath it";
    }

    // Shared custody: the overnights panel and its button; the split panel away. The income
    // windows show both parties' "Itemizes" and "Business Income" boxes, possibly all four.
    for (Control* c : std::initializer_list<Control*>{&f.SharedCalc, &f.Label18, &f.Label19, &f.PercentOfTime,
                                                      &f.ClaimDays, &f.PercentOfTimeValue, &f.Label17, &f.PayerDays,
                                                      &f.PayerPerCent, &f.ChildSupport, &f.CSLabel, &f.ClaimStateTax,
                                                      &f.PayerStateTax, &f.ClaimItemizedCheck, &f.ClaimSelfCheck,
                                                      &f.PayerItemizedCheck, &f.PayerSelfCheck})
        c->SetVisible(true);
    // In shared custody the split panel, which lies in the same place, is hidden.
    f.Frame10.SetVisible(false);
    EXPECT_EQ(overlaps(), "") << "shared custody";

    // Split custody: the rows and the two totals.
    f.ShareSplitFrame.SetVisible(false);
    // In split custody the shared panel is hidden and the split one shown, with its two total
    // boxes.
    f.Frame10.SetVisible(true);
    f.ClaimantPossessionSplit.SetVisible(true);
    f.OtherPossessionSplit.SetVisible(true);
    EXPECT_EQ(overlaps(), "") << "split custody";

    // Only for the optional image: the shared panel is shown and enabled, since it opens disabled,
    // and the split panel is hidden.
    if (const QByteArray path = qgetenv("MDCALC_FORM1_PNG"); !path.isEmpty()) {
        f.ShareSplitFrame.SetVisible(true);
        f.ShareSplitFrame.SetEnabled(true);
        f.Frame10.SetVisible(false);
        ht::Capture(f).save(QString::fromLocal8Bit(path).replace(".png", "-shared.png"));
    }
}

// A label that does not wrap shows its whole caption on its one line (the trailing blanks of a
// caption aside); the sign note is the exception, kept out of sight under the alimony button.
TEST_F(Form1Test, OneLineLabelsShowTheirWholeCaption)
{
    // Measures each one-line label's caption in its own font against its width.
    Form1& f = form();
    QStringList clipped;
    for (Control* c : f.Controls()) {
        auto* label = dynamic_cast<Label*>(c);
        // Labels that wrap and the sign note are left out.
        if (label == nullptr || label->WordWrap() || label == &f.CSLabel)
            continue;
        QString caption = label->Caption();
        // Trailing blanks are not measured: "Claimant Is:   " is measured as "Claimant Is:".
        while (caption.endsWith(' '))
            caption.chop(1);
        // Captions of blanks only, such as the rules under the county boxes, become empty and are
        // skipped.
        if (caption.isEmpty())
            continue;
        const QFontMetrics metrics(ToQFont(label->Font()));
        // The caption's width in pixels against the label's width converted from twips; wider
        // means the caption is clipped.
        if (metrics.horizontalAdvance(caption) > TwipsToPixelsX(label->Width()))
            clipped << label->Name();
    }
    EXPECT_EQ(clipped.join(", ").toStdString(), "");
}

// The window as the user first sees it, rendered off screen.
TEST_F(Form1Test, RendersReadably)
{
    // Renders the window off screen and samples pixels.
    Form1& f = form();
    const QImage image = ht::Capture(f);
    ASSERT_FALSE(image.isNull());
    // The image is the 12000 x 8550 inner area at 15 twips per pixel: 800 x 570.
    EXPECT_EQ(image.width(), 800);
    EXPECT_EQ(image.height(), 570);

    // Below the groups the window's dark grey shows; inside a group the button face.
    EXPECT_EQ(image.pixelColor(400, 550), QColor(64, 64, 64));
    // Pixel 5 across is 75 twips, left of the first groups at 120 twips.
    EXPECT_EQ(image.pixelColor(5, 300), QColor(64, 64, 64));
    // A locked box is cyan, an entry box white.
    auto centre = [&](Control& c) {
        int x = 0, y = 0;
        for (Control* p = &c; p != nullptr; p = p->Container()) {
            x += static_cast<int>(p->Left());
            y += static_cast<int>(p->Top());
        }
        return QPoint(TwipsToPixelsX(x + c.Width() / 2), TwipsToPixelsY(y + c.Height() / 2));
    };
    // The drawn colours must match the BackColor values checked in the controls table.
    EXPECT_EQ(image.pixelColor(centre(f.ClaimGrossInc)), QColor(192, 255, 255));
    EXPECT_EQ(image.pixelColor(centre(f.NumChild)), QColor(255, 255, 255));

    // Start-up names the tables in use over the alimony group; the caption must fit it.
    f.Frame7.SetCaption("Using The Child Support Tables Effective 7/1/22");
    // The caption is measured in Frame7's own font.
    const QFontMetrics metrics(ToQFont(f.Frame7.Font()));
    // Frame7 is 3690 twips, 246 pixels, wide; the caption must stay under 238 pixels, leaving 8
    // for the frame's edges.
    EXPECT_LT(metrics.horizontalAdvance(f.Frame7.Caption()), TwipsToPixelsX(f.Frame7.Width()) - 8);

    // Saves the image as it opens, only when MDCALC_FORM1_PNG is set.
    if (const QByteArray path = qgetenv("MDCALC_FORM1_PNG"); !path.isEmpty())
        ht::Capture(f).save(QString::fromLocal8Bit(path));
}

} // namespace
