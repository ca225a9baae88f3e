#include "income/IncomeWindow.h"

#include "caseentry/Form1.h"
#include "casefile/EntryCharacters.h"
#include "income/AmountCaret.h"
#include "incomecalc/BusinessTotals.h"
#include "income/BusinessWindows.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "incomecalc/IncomeTotals.h"
#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/Layout.h"
#include "runtime/NumberFormat.h"
#include "shell/MessageBox.h"
#include "shell/OpenedWindows.h"
#include "shell/Prefs.h"
#include "shell/ScaleTheme.h"
#include "shell/TabHook.h"
#include "model/TheModel.h"
#include "shell/DesignStyles.h"

#include <string>

using namespace platform;
using namespace runtime;

namespace {

constexpr const char* kIncomePattern = "$ ###,###.#0";
constexpr const char* kWholePattern = "$ ###,##0";

// Row captions run out in periods towards their box.
QString Dotted(const char* caption)
{
    return QString::fromUtf8(caption) + QStringLiteral(" ") + QString(160, QLatin1Char('.'));
}

std::string BoxText(const TextBox& box) { return box.Text().toStdString(); }

QString Formatted(double value, const char* pattern)
{
    return QString::fromStdString(Format(value, pattern));
}

// The twelve rows of the "Gross Income" tab, top to bottom.
constexpr const char* kIncomeCaptions[12] = {
    "Earned Wages, Salaries and Tips (Subject to FICA and Fed/State Taxes)",
    "Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)",
    "Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)",
    "Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)",
    "Long Term Capital Gains (Subject to Lower Federal Tax Rates, NII Tax and State Tax)",
    "Non-Exempt Pensions, Retirement Plans, Unemployment, Other Income (Subject to Fed/State Tax)",
    "Exempt Pensions if Over Age 65 or Disabled (Subject to Fed Tax, Portion Exempt to State Tax)",
    "Income Subject to Fed Tax but not State Tax (US Bonds, etc)",
    "Income Subject to State Tax but not Fed Tax (Interest on Out-of-State Muni Bonds)",
    "Income Not Subject to Fed/State Tax (Int. on MD Muni Bonds, Prior Alimony/Maint Ordered After 2018)",
    "Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to State/Fed Tax)",
    "Social Security Benefits Received (Portion May Be Subject to Fed Tax, but not State Tax)",
};

// Texts that name the party, Claimant's first.
struct PartyTexts {
    const char* Caption;
    const char* SelfFrame;
    const char* Label10;
    const char* Standard;
    const char* Itemized;
    const char* Age65;
    const char* NotFullTime;
    const char* EICCheck;
    const char* EIC[4];
    const char* ImputedParty;
    const char* ImputeCaption;
};

const PartyTexts kClaimTexts = {
    "Claimant's Income",
    "Federal Tax Income Deductions Available Only To Self Employed Individuals",
    "Enter All As YEARLY Values ",
    "Claimant Uses the Standard Deduction for Federal Taxes (14.6K for Single or MFS, 29.2K MFJ, 21.9K HH)",
    "Claimant Uses an Itemized Deduction for Federal and State Taxes ",
    "Check Here if Claimant is Age 65 or Older (adds $1950 to Fed Standard Deduction for HH or Single or $1550 "
    "for MFS, MFJ). For MD State Tax, adds a $1000 Personal Exemption and a $1000 Tax Credit if there is "
    "Retirement Income.",
    "Check Here if Claimant is Age 65 or Older and Not Working Full Time (adds $20K MD State Tax Income "
    "Deduction)",
    "Check If You Want The Program To Calculate An Earned Income Credit (If Applicable)",
    {"Claimant has No Qualifying Children",
     "There is One Qualifying Child that resides with the Claimant at Least One Half of the Year",
     "There are Two Qualifying Children that reside with the Claimant at Least One Half of the Year",
     "There are Three or More Qualifying Children that reside with the Claimant at Least One Half of the Year"},
    "Claimant",
    "IMPUTE CLAIMANT'S INCOME",
};

const PartyTexts kPayerTexts = {
    "Other Party's Income",
    "Federal Tax Income Adjustments Available Only To Self Employed Individuals",
    "Enter All As YEARLY Values",
    "Other Party Uses the Standard Deduction for Federal Taxes (14.6K for Single or MFS, 29.2K MFJ, 21.9K HH)",
    "Other Party Uses an Itemized Deduction for Federal and State Taxes",
    "Check Here if Other Party is Age 65 or Older (adds $1950 to Fed Standard Deduction for HH or Single or "
    "$1550 or MFS, MFJ). For MD State Tax, adds a $1000 Personal Exemption and a $1000 Tax Credit if there is "
    "Retirement Income.",
    " Check Here if Other Party is Age 65 or Older and Not Working Full Time (adds $20K MD State Tax Income "
    "Deduction)",
    "Check If You Want Program To Calculate An Earned Income Credit (If Applicable)",
    {"Other Party has No Qualifying Children",
     "There is One Qualifying Child that resides with Other Party at Least One Half of the Year",
     "There are Two Qualifying Children that reside with Other Party at Least One Half of the Year",
     "There are Three or More Qualifying Children that reside with Other Party at Least One Half of the Year"},
    "Other Party",
    "IMPUTE OTHER PARTY'S INCOME",
};

const PartyTexts& TextsOf(IncomeParty party) { return party == IncomeParty::Claim ? kClaimTexts : kPayerTexts; }

// The case window's boxes that show this party's figures.
TextBox& CaseGrossInc(IncomeParty party)
{
    Form1& f = FormInstance<Form1>();
    return party == IncomeParty::Claim ? f.ClaimGrossInc : f.PayGrossInc;
}
CheckBox& CaseSelfCheck(IncomeParty party)
{
    Form1& f = FormInstance<Form1>();
    return party == IncomeParty::Claim ? f.ClaimSelfCheck : f.PayerSelfCheck;
}
CheckBox& CaseItemizedCheck(IncomeParty party)
{
    Form1& f = FormInstance<Form1>();
    return party == IncomeParty::Claim ? f.ClaimItemizedCheck : f.PayerItemizedCheck;
}

// The keyboard order, tab by tab from the top. A tab's first panel comes before its boxes (the
// tab handler gives the focus to the lowest of the controls placed on the tab itself), the boxes
// run top to bottom, and the business button follows the boxes of its panel. P names the
// party's boxes ("Claim" / "Payer"), A its two age check boxes ("Claimant" / "Other").
#define MDCALC_INCOME_KEYBOARD_ORDER(P, A)                                                                        \
    KeyRow("SSTab1").Tab(0), KeyRow("Picture1").Tab(1), KeyRow(P "Earned").Tab(2), KeyRow(P "EarnedExempt").Tab(3), \
        KeyRow(P "Self").Tab(4), KeyRow(P "ST").Tab(5), KeyRow(P "LT").Tab(6), KeyRow(P "PT").Tab(7),                \
        KeyRow(P "Pension").Tab(8), KeyRow(P "Gov").Tab(9), KeyRow(P "OSMuni").Tab(10), KeyRow(P "Free").Tab(11),    \
        KeyRow(P "PriorMaint").Tab(12), KeyRow(P "SS").Tab(13), KeyRow("ButtonPlus1").Tab(14),                      \
        KeyRow(P "Total").Tab(15),                                                                                 \
                                                                                                                   \
        KeyRow("Text1").Tab(16), KeyRow("Picture2").Tab(17), KeyRow(P "IRADeduct").Tab(18),                         \
        KeyRow(P "OtherDeduct").Tab(19), KeyRow("SelfDeductionFrame").Tab(20), KeyRow("Text2").Tab(21),             \
        KeyRow(P "SelfRetirementDeduct").Tab(22), KeyRow("Text3").Tab(23), KeyRow(P "SelfHealthDeduct").Tab(24),   \
                                                                                                                   \
        KeyRow("Picture3").Tab(25), KeyRow(P "StandardDeduction").Tab(26), KeyRow(A "Age65").Tab(27),              \
        KeyRow(A "NotFullTime").Tab(28), KeyRow(P "ItemizedDeduction").Tab(29), KeyRow(P "ItemizedAmount").Tab(30), \
        KeyRow(P "StateItemizedAmount").Tab(31), KeyRow(P "ItemizedNoLimit").Tab(32), KeyRow("Picture4").Tab(33),  \
        KeyRow(P "RealSDCheck").Tab(34), KeyRow("Picture5").Tab(35), KeyRow(P "EICCheck").Tab(36),                 \
        KeyRow(P "EICNone").Tab(37), KeyRow(P "EICOne").Tab(38), KeyRow(P "EICTwo").Tab(39),                       \
        KeyRow(P "EICThree").Tab(40), KeyRow("Picture6").Tab(41), KeyRow(P "OtherCredits").Tab(42),                 \
                                                                                                                   \
        KeyRow("Picture7").Tab(43), KeyRow("Text4").Tab(44), KeyRow(P "PriorChildSupport").Tab(45),                 \
        KeyRow(P "PriorMaintPaid").Tab(46), KeyRow(P "PriorMaintPaid2").Tab(47)

constexpr LayoutRow kClaimKeyboardOrder[] = {MDCALC_INCOME_KEYBOARD_ORDER("Claim", "Claimant")};
constexpr LayoutRow kPayerKeyboardOrder[] = {MDCALC_INCOME_KEYBOARD_ORDER("Payer", "Other")};
#undef MDCALC_INCOME_KEYBOARD_ORDER

void PlaceRow(Label& caption, TextBox& box, float top, float captionLeft = 120)
{
    caption.Move(captionLeft, top + 30, 9100 - captionLeft, 255);
    box.Move(9300, top, 1900, 300);
}
} // namespace

// =================================================================================================

IncomeWindow::IncomeWindow(IncomeParty party)
    : Form(party == IncomeParty::Claim ? QStringLiteral("Form12") : QStringLiteral("Form13")), party_(party)
{
    SetCaption(QString::fromUtf8(TextsOf(party_).Caption));
    SetClientSize(11760, 8220);
    SetMinButton(false);
    SetMaxButton(false);
    SetKeyPreview(true);

    SSTab1.Move(60, 60, 11640, 8100);
    SSTab1.SetTabs(4);
    SSTab1.SetTabsPerRow(4);
    SSTab1.SetTabHeight(480);
    SSTab1.SetTabCaption(0, QStringLiteral("Gross Income"));
    SSTab1.SetTabCaption(1, QStringLiteral("Adjustments To Gross Income For Fed Tax Calculation"));
    SSTab1.SetTabCaption(2, QStringLiteral("Fed Tax Credits And Deductions"));
    SSTab1.SetTabCaption(3, QStringLiteral("Other Deductions Applied To Support Worksheet"));

    BuildTab0();
    BuildTab1();
    BuildTab2();
    BuildTab3();
    BuildMenus();

    // The amount boxes, their members and where Enter takes the focus from each.
    amountBoxes_ = {{
        {&Earned, &PartyIncome::EarnedAmt, true, &EarnedExempt},
        {&EarnedExempt, &PartyIncome::EarnedExemptAmt, true, &Self},
        {&Self, &PartyIncome::SelfAmt, true, &ST},
        {&ST, &PartyIncome::STAmt, true, &LT},
        {&LT, &PartyIncome::LTAmt, true, &PT},
        {&PT, &PartyIncome::PTAmt, true, &Pension},
        {&Pension, &PartyIncome::PensionAmt, true, &Gov},
        {&Gov, &PartyIncome::GovAmt, true, &OSMuni},
        {&OSMuni, &PartyIncome::OSMuniAmt, true, &Free},
        {&Free, &PartyIncome::FreeAmt, true, &PriorMaint},
        {&PriorMaint, &PartyIncome::PriorMaintAmt, true, &SS},
        {&SS, &PartyIncome::SSAmt, true, &Total},
        {&IRADeduct, &PartyIncome::IRADeductAmt, false, &OtherDeduct},
        {&OtherDeduct, &PartyIncome::OtherDeductAmt, false, nullptr},
        {&PriorChildSupport, &PartyIncome::PriorChildSupportAmt, false, &PriorMaintPaid},
        {&PriorMaintPaid, &PartyIncome::PriorMaintPaidAmt, false, &PriorMaintPaid2},
        {&PriorMaintPaid2, &PartyIncome::PriorMaintPaid2Amt, false, &PriorChildSupport},
        {&SelfRetirementDeduct, &PartyIncome::SelfRetirementDeductAmt, false, nullptr},
        {&SelfHealthDeduct, &PartyIncome::SelfHealthDeductAmt, false, nullptr},
        {&ItemizedAmount, &PartyIncome::ItemizedAmt, false, nullptr},
        {&StateItemizedAmount, &PartyIncome::StateItemizedAmt, false, nullptr},
        {&OtherCredits, &PartyIncome::OtherCreditsAmt, false, nullptr},
    }};

    ApplyLayout(*this, DesignLayout(party_));
    WireHandlers();
    casefile::KeepPastedTextToCaseFileCharacters(*this);
}

std::span<const LayoutRow> IncomeWindow::DesignLayout(IncomeParty party)
{
    if (party == IncomeParty::Claim)
        return kClaimKeyboardOrder;
    return kPayerKeyboardOrder;
}

QString IncomeWindow::Nm(const char* suffix) const
{
    return QString::fromUtf8(IncomePartyPrefix(party_).data(), static_cast<int>(IncomePartyPrefix(party_).size())) +
           QString::fromUtf8(suffix);
}

void IncomeWindow::BuildTab0()
{
    Picture1.Move(120, 600, 11400, 5420);
    Picture1.SetBorderStyle(0);
    const std::array<TextBox*, 12> boxes = IncomeBoxes();
    for (int i = 0; i < 12; ++i) {
        Label& caption = IncomeCaption.Add(i);
        caption.SetCaption(Dotted(kIncomeCaptions[i]));
        const float top = 90 + i * 440.0f;
        PlaceRow(caption, *boxes[i], top, i == 2 ? 3100 : 120);
    }
    ButtonPlus1.Move(120, 90 + 2 * 440.0f - 45, 2880, 390);
    ButtonPlus1.SetCaption(QStringLiteral("Enter Business and REIT Income"));
    ButtonPlus1.SetTag(design::ButtonMarker);
    Self.SetLocked(true);

    Label3.Move(5200, 6150, 4000, 255);
    Label3.SetAlignment(1);
    Label3.SetCaption(QStringLiteral("Total Income From All Sources"));
    Total.Move(9420, 6110, 1900, 300);
    Total.SetLocked(true);
    TimeLabel.Move(240, 6130, 3000, 300);
    TimeLabel.SetCaption(QStringLiteral("MONTHLY"));
    TimeLabel.SetForeColor(design::Red);
    TimeLabel.SetFontBold(true);
    TimeLabel.SetFontSize(10);
    if (IsClaim()) {
        Label4 = std::make_unique<Label>(OnTab(SSTab1, 0), QStringLiteral("Label4"));
        Label4->Move(240, 6700, 11000, 300);
        Label4->SetCaption(QStringLiteral(
            "Note: Alimony/Maintenace Received From Current Marriage Will Be Entered (Or Calculated) On The "
            "Express Form"));
    }
}

void IncomeWindow::BuildTab1()
{
    Text1.Move(240, 660, 11160, 1500);
    Text1.SetMultiLine(true);
    Text1.SetLocked(true);
    Text1.SetBorderStyle(0);
    Text1.SetTabStop(false);
    Text1.SetBackColor(SystemColor(syscolor::ButtonFace));
    Text1.SetText(QStringLiteral(
        "There are currently 14 lines of AGI deductions allowed by the IRS (see lines 11 thru 24 of Form 1040 "
        "Schedule 1) some of which are only available to self-employed individuals. These AGI deductions "
        "represent discretionary tax-deferred or tax-exempt use of an individual's income. The AGI entries shown "
        "here are provided to allow for the level of tax estimate accuracy desired. Note that \u00bd of an "
        "individual's SE Tax is always automatically used in the tax estimates generated by this program and "
        "should not be entered here. Also any prior alimony paid, which qualifies as both an AGI deduction (if "
        "ordered prior to 2019) and an allowable deduction from income for a child support calculation, should "
        "not be entered here but instead is entered on Tab 4."));

    Picture2.Move(120, 2300, 11400, 1000);
    Picture2.SetBorderStyle(0);
    Label5.SetCaption(Dotted("Yearly IRA Deduction Entered on Schedule 1 (Up to $7,000 or $7,500 if over age 50)"));
    PlaceRow(Label5, IRADeduct, 120);
    Label6.SetCaption(Dotted("Other Yearly Income Adjustments Entered on Form 1040 Schedule 1"));
    PlaceRow(Label6, OtherDeduct, 560);

    SelfDeductionFrame.Move(120, 3500, 11400, 1300);
    SelfDeductionFrame.SetCaption(QString::fromUtf8(TextsOf(party_).SelfFrame));
    for (TextBox* t : {&Text2, &Text3}) {
        t->SetLocked(true);
        t->SetBorderStyle(0);
        t->SetTabStop(false);
        t->SetBackColor(SystemColor(syscolor::ButtonFace));
    }
    Text2.SetText(Dotted("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions"));
    Text2.Move(120, 390, 9000, 285);
    SelfRetirementDeduct.Move(9180, 360, 1900, 300);
    Text3.SetText(Dotted("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)"));
    Text3.Move(120, 830, 9000, 285);
    SelfHealthDeduct.Move(9180, 800, 1900, 300);

    Label10.Move(240, 5000, 4000, 300);
    Label10.SetCaption(QString::fromUtf8(TextsOf(party_).Label10));
    Label10.SetForeColor(design::Red);
    Label10.SetFontBold(true);
    Label10.SetFontSize(10);
}

void IncomeWindow::BuildTab2()
{
    const PartyTexts& t = TextsOf(party_);
    Picture3.Move(120, 600, 11400, 3000);
    Picture3.SetBorderStyle(0);
    StandardDeduction.Move(120, 360, 11200, 300);
    StandardDeduction.SetCaption(QString::fromUtf8(t.Standard));
    StandardDeduction.SetValue(true);
    Label15.Move(120, 60, 11000, 255);
    Label15.SetCaption(QStringLiteral("See Program Documentation For Guidelines Regarding An Itemized Deduction Entry"));
    Age65.Move(480, 720, 10800, 480);
    Age65.SetCaption(QString::fromUtf8(t.Age65));
    NotFullTime.Move(480, 1230, 10800, 300);
    NotFullTime.SetCaption(QString::fromUtf8(t.NotFullTime));
    ItemizedDeduction.Move(120, 1620, 5700, 300);
    ItemizedDeduction.SetCaption(QString::fromUtf8(t.Itemized));
    Label9.Move(5900, 1560, 1900, 255);
    Label9.SetCaption(QStringLiteral("Fed Itemized Amount"));
    Label23.Move(8000, 1560, 1900, 255);
    Label23.SetCaption(QStringLiteral("State Itemized Amount"));
    ItemizedAmount.Move(5900, 1820, 1900, 300);
    StateItemizedAmount.Move(8000, 1820, 1900, 300);
    Label24.Move(480, 2280, 10800, 255);
    Label24.SetCaption(QStringLiteral(
        "Mortgage Interest Incurred after 2017 Limited to Indebtedness of 750K (375K MFS), or 1000K (500K MFS) if "
        "Incurred before 2018. "));
    Label25.Move(480, 2580, 10800, 255);
    Label25.SetCaption(QStringLiteral("Fed Itemized Limited to 10K (5K MFS) for State Income and Property Taxes Combined."));
    for (Control* c : std::initializer_list<Control*>{&Label9, &Label23, &Label24, &Label25, &ItemizedAmount,
                                                      &StateItemizedAmount})
        c->SetVisible(false);
    ItemizedNoLimit.Move(10100, 1820, 900, 300);
    ItemizedNoLimit.SetText(QStringLiteral("No"));
    ItemizedNoLimit.SetVisible(false);
    Picture4.Move(10100, 2900, 1200, 400);
    Picture4.SetVisible(false);
    RealSDCheck.Move(60, 60, 1000, 255);
    RealSDCheck.SetCaption(QStringLiteral("Not Used or Visible"));

    Picture5.Move(120, 3700, 11400, 2200);
    Picture5.SetBorderStyle(0);
    Label16.Move(120, 60, 11000, 255);
    Label16.SetCaption(QStringLiteral("This Program Will Automatically Calculate Any Child Tax Credits And Child Care Credits, BUT"));
    Label16.SetFontBold(true);
    EICCheck.Move(120, 360, 11000, 300);
    EICCheck.SetCaption(QString::fromUtf8(t.EICCheck));
    OptionButton* eic[4] = {&EICNone, &EICOne, &EICTwo, &EICThree};
    for (int i = 0; i < 4; ++i) {
        eic[i]->Move(600, 720 + i * 360.0f, 10600, 300);
        eic[i]->SetCaption(QString::fromUtf8(t.EIC[i]));
        eic[i]->SetVisible(false);
    }

    Picture6.Move(120, 6280, 11400, 860);
    Picture6.SetBorderStyle(0);
    Label18.SetCaption(QStringLiteral("Other Federal Tax Credits Taken on Form 1040"));
    PlaceRow(Label18, OtherCredits, 90);
    Label19.Move(120, 500, 11000, 255);
    Label19.SetCaption(QStringLiteral(
        "This Could Include The $500 Credit for Each Non-minor Dependent and Other Non-refundable Credits Taken "
        "on Schedule 3"));

    Label17.Move(240, 7300, 4000, 300);
    Label17.SetCaption(QStringLiteral("Enter All As YEARLY Values"));
    Label17.SetForeColor(design::Red);
    Label17.SetFontBold(true);
    Label17.SetFontSize(10);
}

void IncomeWindow::BuildTab3()
{
    Picture7.Move(120, 600, 11400, 2700);
    Picture7.SetBorderStyle(0);
    Text4.SetText(Dotted("Child Support Paid for Prior-born Children from Previous Marriages"));
    Text4.Move(120, 150, 9000, 285);
    Text4.SetLocked(true);
    Text4.SetBorderStyle(0);
    Text4.SetTabStop(false);
    Text4.SetBackColor(SystemColor(syscolor::ButtonFace));
    PriorChildSupport.Move(9300, 120, 1900, 300);
    Label20.SetCaption(Dotted("Alimony/Maint Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction"));
    PlaceRow(Label20, PriorMaintPaid, 560);
    Label21.SetCaption(Dotted("Alimony/Maint Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI Deduction"));
    PlaceRow(Label21, PriorMaintPaid2, 1000);
    Label26.Move(120, 1520, 11100, 480);
    Label26.SetWordWrap(true);
    Label26.SetCaption(QStringLiteral(
        "Note: Prior Child Support Paid Is Not Deductable For Fed Taxes. Prior Child Support Is, Though, An "
        "Adjustment To Income On The Child Support Worksheet"));
    Label27.Move(120, 2100, 11100, 255);
    Label27.SetCaption(QStringLiteral(
        "Note: Alimony/Maintenance Paid For Current Marriage Will Be Entered (Or Calculated) On The Express Form"));

    TimeLabel2.Move(240, 3500, 3000, 300);
    TimeLabel2.SetCaption(QStringLiteral("MONTHLY"));
    TimeLabel2.SetForeColor(design::Red);
    TimeLabel2.SetFontBold(true);
    TimeLabel2.SetFontSize(10);
}

void IncomeWindow::BuildMenus()
{
    Monthly.SetChecked(true);
}

void IncomeWindow::WireHandlers()
{
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    ButtonPlus1.Click = [this] { ButtonPlus1_Click(); };
    Yearly.Click = [this] { Yearly_Click(); };
    Monthly.Click = [this] { Monthly_Click(); };
    SemiWeekly.Click = [this] { SemiWeekly_Click(); };
    Weekly.Click = [this] { Weekly_Click(); };
    Hourly.Click = [this] { Hourly_Click(); };
    Impute.Click = [this] { Impute_Click(); };
    ExitOut.Click = [this] { ExitOut_Click(); };
    ItemizedDeduction.Click = [this] { ItemizedDeduction_Click(); };
    StandardDeduction.Click = [this] { StandardDeduction_Click(); };
    EICCheck.Click = [this] { EICCheck_Click(); };

    for (const AmountBox& a : amountBoxes_) {
        TextBox* box = a.Box;
        KeepToAmount(*box, [this, member = a.Member] { return PeriodOf(member); });
        box->GotFocus = [this, &a] { AmountBox_GotFocus(a); };
        box->KeyPress = [this, box](int& KeyAscii) { AmountKeyPress(*box, KeyAscii); };
        box->Edited = [this, &a] { AmountBox_Edited(a); };
        box->KeyUp = [this, &a](int& KeyCode, int) { AmountBox_KeyUp(a, KeyCode); };
        box->LostFocus = [this, &a] { AmountBox_LostFocus(a); };
    }
    // The business income box is locked: the business window writes it.
    Self.GotFocus = [this] { Self_GotFocus(); };
    Self.KeyPress = [this](int& KeyAscii) { AmountKeyPress(Self, KeyAscii); };
}

// ---- window events --------------------------------------------------------------------------------

void IncomeWindow::Form_Load()
{
    // The tab control takes the palette's solid colour where it paints the button face.
    HookTabForPalette(SSTab1);
}

void IncomeWindow::Form_Activate()
{
    AddIncomeVars();
    AssignDeductVars();
    Monthly_Click();
    SetWindowState(Normal);
    EnterKeyboardBoxAgain();
}

// A window shown again, or active again after a dialog, keeps the keyboard in the box it had,
// and the box gets no GotFocus; but its text was just written afresh, with the caret before the
// "$", where every digit typed would be refused. The box is entered as when the window first
// opened.
void IncomeWindow::EnterKeyboardBoxAgain()
{
    if (!Visible())
        return;  // the worksheet's import refreshes the window unseen
    const Control* keyboard = ActiveControl();
    if (keyboard == &Self) {
        Self_GotFocus();
        return;
    }
    for (const AmountBox& a : amountBoxes_)
        if (a.Box == keyboard)
            AmountBox_GotFocus(a);
}

void IncomeWindow::Form_Resize()
{
    if (WindowState() != Normal)
        SetWindowState(Normal);
}

void IncomeWindow::Form_Unload(int& Cancel)
{
    // Ending the program unloads every window; otherwise the window only hides.
    if (TheModel().QuitFlag == 1)
        return;
    Cancel = 1;
    entry_.End();
    AddIncomeVars();
    Yearly_Click();
    AssignDeductVars();
    AssignNewVars(Income(), TheModel().BusinessOf(party_)[0]);
    Hide();
}

void IncomeWindow::Form_KeyPress(int& KeyAscii)
{
    casefile::KeepToCaseFileCharacters(KeyAscii);
}

void IncomeWindow::ExitOut_Click()
{
    int Cancel = 1;
    Form_Unload(Cancel);
}

void IncomeWindow::SSTab1_Click(int /*PreviousTab*/)
{
    FormInstance<Form13>().ChangeTab(SSTab1);
    for (Menu* m : {&ExitOut, &Yearly, &Monthly, &Weekly, &Hourly, &SemiWeekly, &Impute})
        m->SetEnabled(true);
    const int tab = SSTab1.Tab();
    Time.SetEnabled(tab == 0 || tab == 3);
    Impute.SetEnabled(tab == 0);
    if (tab == 1) {
        const bool self = Income().SelfAmt > 0.0f;
        SelfDeductionFrame.SetEnabled(self);
        for (Control* c : std::initializer_list<Control*>{&Text2, &SelfHealthDeduct, &Text3, &SelfRetirementDeduct})
            c->SetVisible(self);
    }
}

void IncomeWindow::ChangeTab(TabControl& SStab)
{
    Form* owner = SStab.ParentForm();
    if (owner == nullptr)
        return;
    int lowest = 99999;
    const std::vector<Control*> controls = owner->Controls();
    for (Control* c : controls) {
        if (c->Kind() == ControlKind::Menu) {
            c->SetEnabled(false);
            continue;
        }
        if (c->Container() != &SStab)
            continue;  // inside a panel or frame, or the tab control itself
        if (c->Left() < -10000) {
            c->SetEnabled(false);
            continue;
        }
        c->SetEnabled(true);
        if (c->TabIndex() < lowest) {
            Try([c] { c->SetFocus(); });  // a label, or a hidden window, refuses it
            lowest = c->TabIndex();
        }
    }
}

void IncomeWindow::ButtonPlus1_Click()
{
    ShowBusinessWindow(party_);
}

void IncomeWindow::Impute_Click()
{
    entry_.Settle();  // the dialog may set the wages: no entry of the user's left to settle over them
    CaseModel& m = TheModel();
    ImputedParty = TextsOf(party_).ImputedParty;
    Form23& dialog = FormInstance<Form23>();
    ScaleAndThemeForm(dialog);
    dialog.SetCaption(QString::fromUtf8(TextsOf(party_).ImputeCaption));
    for (platform::Line* line : {&dialog.Line1, &dialog.Line2, &dialog.Line3}) {
        line->SetX1(static_cast<float>(line->X1() * m.DisplayScaleX));
        line->SetX2(static_cast<float>(line->X2() * m.DisplayScaleX));
        line->SetY1(static_cast<float>(line->Y1() * m.DisplayScaleY));
        line->SetY2(static_cast<float>(line->Y2() * m.DisplayScaleY));
    }
    ShowModalOver(dialog, *this);
}

// ---- deduction and credit options --------------------------------------------------------------

void IncomeWindow::ItemizedDeduction_Click()
{
    ItemizedAmount.SetVisible(true);
    ItemizedAmount.SetLocked(false);
    StateItemizedAmount.SetVisible(true);
    StateItemizedAmount.SetLocked(false);
    CheckBox& itemizes = CaseItemizedCheck(party_);
    itemizes.SetVisible(true);
    itemizes.SetValue(1);
    for (Label* l : {&Label9, &Label23, &Label24, &Label25})
        l->SetVisible(true);
    Age65.SetVisible(true);
    NotFullTime.SetVisible(true);
}

void IncomeWindow::StandardDeduction_Click()
{
    ItemizedAmount.SetLocked(true);
    ItemizedAmount.SetVisible(false);
    ItemizedAmount.SetText(QString());
    ItemizedNoLimit.SetText(QString());
    CheckBox& itemizes = CaseItemizedCheck(party_);
    itemizes.SetVisible(false);
    itemizes.SetValue(0);
    StateItemizedAmount.SetVisible(false);
    StateItemizedAmount.SetLocked(true);
    StateItemizedAmount.SetText(QString());
    for (Label* l : {&Label9, &Label23, &Label24, &Label25})
        l->SetVisible(false);
    Age65.SetVisible(true);
    NotFullTime.SetVisible(true);
}

void IncomeWindow::EICCheck_Click()
{
    const bool show = EICCheck.Value() == 1;
    for (OptionButton* o : {&EICNone, &EICOne, &EICTwo, &EICThree})
        o->SetVisible(show);
}

// ---- amount entry ------------------------------------------------------------------------------

const IncomeWindow::AmountBox* IncomeWindow::FindAmountBox(const TextBox& box) const
{
    for (const AmountBox& a : amountBoxes_)
        if (a.Box == &box)
            return &a;
    return nullptr;
}

void IncomeWindow::AmountKeyUp(TextBox& box, int KeyCode)
{
    const AmountBox* a = FindAmountBox(box);
    if (a == nullptr)
        return;
    ParseAmount(BoxText(box), MemberOf(*a), PeriodOf(a->Member));
    if (KeyCode == 13)
        EnterPressed(*a);
}

void IncomeWindow::EnterPressed(const AmountBox& a)
{
    // A box that goes back keeps the keyboard, as one left with Tab gets it back.
    const bool wentBack = entry_.Settle();
    if (a.Income)
        AddIncomeVars();
    if (wentBack)
        ReturnToBox(*a.Box);
    else if (a.Enter != nullptr)
        a.Enter->SetFocus();
}

void IncomeWindow::AmountKeyPress(TextBox& box, int& KeyAscii)
{
    if (KeyAscii == 13)
        KeyAscii = 0;
    zeroEntry_.KeyPress(box, KeyAscii);
}

// The figure follows every change the user makes to the text, as it is made: a key's release may
// come when the keyboard is already in the next box.
void IncomeWindow::AmountBox_Edited(const AmountBox& a)
{
    if (!entry_.Holds(*a.Box))
        entry_.StartAfterEdit(*a.Box, MemberOf(a), [this, member = a.Member] { return PeriodOf(member); });
    FollowEditedAmount(*a.Box, MemberOf(a), PeriodOf(a.Member));
    entry_.Edited(*a.Box);
}

void IncomeWindow::AmountBox_KeyUp(const AmountBox& a, int KeyCode)
{
    if (KeyCode == 13)
        EnterPressed(a);
}

void IncomeWindow::AmountBox_LostFocus(const AmountBox& a)
{
    const bool wentBack = entry_.Leave(*a.Box);
    if (a.Income)
        AddIncomeVars();
    if (wentBack)
        KeyboardBackToBox(*a.Box);
}

void IncomeWindow::Self_GotFocus()
{
    PlaceAmountCaret(Self);
    zeroEntry_.BoxEntered(Self);
}

void IncomeWindow::AmountBox_GotFocus(const AmountBox& a)
{
    PlaceAmountCaret(*a.Box);
    zeroEntry_.BoxEntered(*a.Box);
    StartEntry(a);
}

void IncomeWindow::StartEntry(const AmountBox& a)
{
    entry_.Start(*a.Box, MemberOf(a), [this, member = a.Member] { return PeriodOf(member); });
}

IncomePeriod IncomeWindow::PeriodOf(float PartyIncome::*member) const
{
    return ConvertsWithPeriod(member) ? CheckedPeriod() : IncomePeriod::Yearly;
}

// ---- refresh procedures --------------------------------------------------------------------------

void IncomeWindow::AssignPopUpVars()
{
    entry_.Settle();
    PartyIncome& in = Income();
    TextBox* boxes[] = {&Earned, &EarnedExempt, &Self, &ST, &LT, &PT, &Pension, &Gov, &OSMuni, &Free, &PriorMaint, &SS,
                        &PriorChildSupport, &PriorMaintPaid, &PriorMaintPaid2, &IRADeduct, &OtherDeduct,
                        &SelfRetirementDeduct, &SelfHealthDeduct, &ItemizedAmount, &StateItemizedAmount,
                        &ItemizedNoLimit, &OtherCredits};
    float PartyIncome::*members[] = {
        &PartyIncome::EarnedAmt, &PartyIncome::EarnedExemptAmt, &PartyIncome::SelfAmt, &PartyIncome::STAmt,
        &PartyIncome::LTAmt, &PartyIncome::PTAmt, &PartyIncome::PensionAmt, &PartyIncome::GovAmt,
        &PartyIncome::OSMuniAmt, &PartyIncome::FreeAmt, &PartyIncome::PriorMaintAmt, &PartyIncome::SSAmt,
        &PartyIncome::PriorChildSupportAmt, &PartyIncome::PriorMaintPaidAmt, &PartyIncome::PriorMaintPaid2Amt,
        &PartyIncome::IRADeductAmt, &PartyIncome::OtherDeductAmt, &PartyIncome::SelfRetirementDeductAmt,
        &PartyIncome::SelfHealthDeductAmt, &PartyIncome::ItemizedAmt, &PartyIncome::StateItemizedAmt,
        &PartyIncome::ItemizedNoLimitAmt, &PartyIncome::OtherCreditsAmt};
    static_assert(std::size(boxes) == std::size(members));
    for (std::size_t i = 0; i < std::size(boxes); ++i)
        ParseAmount(BoxText(*boxes[i]), in.*members[i], PeriodOf(members[i]));

    const int option = EICNone.Value() ? 0 : EICOne.Value() ? 1 : EICTwo.Value() ? 2 : EICThree.Value() ? 3 : -1;
    ApplyEICChoice(in, EICCheck.Value() == 1, option);
}

void IncomeWindow::AddIncomeVars()
{
    entry_.Settle();
    PartyIncome& in = Income();
    const std::array<TextBox*, 12> boxes = IncomeBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        float& member = in.*(kIncomeSourceBoxes[i].Member);
        if (KeepsAmount(BoxText(*boxes[i]), member, CheckedPeriod()))
            boxes[i]->SetText(Formatted(member, kIncomePattern));
        else
            boxes[i]->SetText(QString());
    }
    const double monthly = AddIncomeTotals(in, CheckedPeriod());
    Total.SetText(Formatted(in.TotalAmt, kIncomePattern));
    CaseGrossInc(party_).SetText(Formatted(monthly, kWholePattern));
    entry_.Restart();
}

void IncomeWindow::AssignDeductVars()
{
    entry_.Settle();
    PartyIncome& in = Income();

    // Re-read boxes: an amount is stored and shown again, anything else shows "$" and counts 0.
    auto reread = [&](TextBox& box, float& member) {
        if (ReadsAmount(BoxText(box), member))
            box.SetText(Formatted(member, kWholePattern));
        else
            box.SetText(QStringLiteral("$"));
    };
    reread(ItemizedAmount, in.ItemizedAmt);
    reread(StateItemizedAmount, in.StateItemizedAmt);

    // Prior support paid: the members follow what the user types; the boxes show them again.
    auto showKept = [&](TextBox& box, float& member, const char* pattern, const QString& blank) {
        if (KeepsAmount(BoxText(box), member, CheckedPeriod()))
            box.SetText(Formatted(member, pattern));
        else
            box.SetText(blank);
    };
    showKept(PriorMaintPaid, in.PriorMaintPaidAmt, kWholePattern, QStringLiteral("$"));
    showKept(PriorMaintPaid2, in.PriorMaintPaid2Amt, kWholePattern, QStringLiteral("$"));
    showKept(PriorChildSupport, in.PriorChildSupportAmt, kIncomePattern, IsClaim() ? QStringLiteral("$") : QString());

    reread(IRADeduct, in.IRADeductAmt);
    reread(OtherDeduct, in.OtherDeductAmt);
    reread(SelfRetirementDeduct, in.SelfRetirementDeductAmt);
    reread(SelfHealthDeduct, in.SelfHealthDeductAmt);
    reread(OtherCredits, in.OtherCreditsAmt);

    DeductionOptions options;
    options.StandardDeduction = StandardDeduction.Value();
    options.EICCheck = EICCheck.Value() == 1;
    options.EICOption = EICNone.Value() ? 0 : EICOne.Value() ? 1 : EICTwo.Value() ? 2 : EICThree.Value() ? 3 : -1;
    options.Age65 = Age65.Value() == 1;
    options.NotFullTime = NotFullTime.Value() == 1;
    options.FilingStatus = IsClaim() ? TheModel().ClaimFilingStatus : TheModel().PayerFilingStatus;
    const DeductionOutcome outcome = ApplyDeductionRules(in, options);

    CheckBox& selfCheck = CaseSelfCheck(party_);
    selfCheck.SetVisible(outcome.SelfCheck);
    selfCheck.SetValue(outcome.SelfCheck ? 1 : 0);
    entry_.Restart();
}

// ---- entry periods -----------------------------------------------------------------------------------

IncomePeriod IncomeWindow::CheckedPeriod() const
{
    if (Yearly.Checked())
        return IncomePeriod::Yearly;
    if (Monthly.Checked())
        return IncomePeriod::Monthly;
    if (SemiWeekly.Checked())
        return IncomePeriod::SemiWeekly;
    if (Weekly.Checked())
        return IncomePeriod::Weekly;
    if (Hourly.Checked())
        return IncomePeriod::Hourly;
    return IncomePeriod::Monthly;
}

void IncomeWindow::ChoosePeriod(IncomePeriod period)
{
    entry_.Settle();
    AddIncomeVars();
    AssignDeductVars();
    IncomePeriod checked = CheckedPeriod();
    if (ChangeIncomePeriod(Income(), TheModel().IncomePeriodFactor, checked, period)) {
        Menu* items[] = {&Yearly, &Monthly, &SemiWeekly, &Weekly, &Hourly};
        for (Menu* m : items)
            if (m->Checked()) {
                m->SetChecked(false);
                break;
            }
        items[static_cast<int>(period)]->SetChecked(true);
        const QString label = QString::fromUtf8(IncomePeriodLabel(period).data(),
                                                static_cast<int>(IncomePeriodLabel(period).size()));
        TimeLabel.SetCaption(label);
        TimeLabel2.SetCaption(label);
    }
    WriteConvertedBoxes();
    entry_.Restart();  // the box with the keyboard holds its amount in the new period
}

void IncomeWindow::WriteConvertedBoxes()
{
    const PartyIncome& in = Income();
    for (const IncomeMemberBox& entry : kPeriodConvertedMembers) {
        if (entry.Suffix.empty())
            continue;
        const QString name = Nm(std::string(entry.Suffix).c_str());
        if (auto* box = dynamic_cast<TextBox*>(FindControl(name)))
            box->SetText(Formatted(in.*(entry.Member), kIncomePattern));
    }
}

void IncomeWindow::Yearly_Click() { ChoosePeriod(IncomePeriod::Yearly); }
void IncomeWindow::Monthly_Click() { ChoosePeriod(IncomePeriod::Monthly); }
void IncomeWindow::SemiWeekly_Click() { ChoosePeriod(IncomePeriod::SemiWeekly); }
void IncomeWindow::Weekly_Click() { ChoosePeriod(IncomePeriod::Weekly); }
void IncomeWindow::Hourly_Click() { ChoosePeriod(IncomePeriod::Hourly); }
