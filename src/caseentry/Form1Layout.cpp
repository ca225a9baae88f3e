// The case window as designed: geometry in twips on the 800 x 600 design screen (the display
// scaling stretches it), captions, limits, colours and the state every control opens in.
#include "caseentry/Form1.h"

#include <set>

using namespace platform;

namespace {

// Colours of the design.
constexpr OleColor WindowGrey = FromRGB(64, 64, 64);
constexpr OleColor LockedCyan = FromRGB(192, 255, 255);
constexpr OleColor White = FromRGB(255, 255, 255);
constexpr OleColor Black = FromRGB(0, 0, 0);
constexpr OleColor Red = FromRGB(255, 0, 0);
constexpr OleColor Blue = FromRGB(0, 0, 255);
constexpr OleColor ButtonPink = FromRGB(255, 192, 192);  // 12632319
const QString ButtonMarker = QStringLiteral("1000");

// Row heights of the design.
constexpr float BoxH = 285;     // text box
constexpr float LineH = 210;    // one line of an 8.25 point label
constexpr float TwoLineH = 405; // two lines
constexpr float OptH = 240;     // option button / check box
constexpr float ButtonH = 375;

void EntryBox(TextBox& box, float left, float top, float width, int maxLength = 0)
{
    box.Move(left, top, width, BoxH);
    box.SetMaxLength(maxLength);
    box.SetBackColor(White);
    box.SetForeColor(Black);
}

// A box the program fills: the user cannot type into it.
void LockedBox(TextBox& box, float left, float top, float width, int maxLength = 0)
{
    EntryBox(box, left, top, width, maxLength);
    box.SetLocked(true);
    box.SetBackColor(LockedCyan);
}

void LabelAt(Label& label, const QString& caption, float left, float top, float width, float height = LineH)
{
    label.SetCaption(caption);
    label.Move(left, top, width, height);
    label.SetWordWrap(height > LineH);
}

void Button(CommandButton& b, const QString& caption, float left, float top, float width, float height = ButtonH)
{
    b.SetCaption(caption);
    b.Move(left, top, width, height);
    b.SetStyle(1);
    b.SetBackColor(ButtonPink);
    b.SetTag(ButtonMarker);
}

void Option(OptionButton& o, const QString& caption, float left, float top, float width)
{
    o.SetCaption(caption);
    o.Move(left, top, width, OptH);
}

// A group's captioned frame: bold caption in the active-title colour the theme replaces.
void Group(Frame& f, const QString& caption, float left, float top, float width, float height, float fontSize)
{
    f.SetCaption(caption);
    f.Move(left, top, width, height);
    f.SetFontSize(fontSize);
    f.SetFontBold(true);
    f.SetForeColor(SystemColor(syscolor::ActiveTitleBar));
}

// A captionless frame that only groups option buttons.
void Holder(Frame& f, float left, float top, float width, float height)
{
    f.SetCaption(QString());
    f.SetBorderStyle(0);
    f.Move(left, top, width, height);
}

constexpr float GroupFont = 9.75f;
constexpr float PanelFont = 8.25f;

} // namespace

const QStringList& Form1::CountyList()
{
    static const QStringList counties = {
        "Alleghany County",   "Anne Arundel County",  "Baltimore City",          "Baltimore County",
        "Calvert County",     "Caroline County",      "Carroll County",          "Cecil County",
        "Charles County",     "Dorchester County",    "Frederick County",        "Garrett County",
        "Harford County",     "Howard County",        "Kent County",             "Montgomery County",
        "NonResident",        "Prince George's County", "Queen Anne's County",   "Somerset County",
        "St. Mary's County",  "Talbot County",        "Washington County",       "Wicomico County",
        "Worcester County",
    };
    return counties;
}

Form1::Form1() : Form("Form1")
{
    SetCaption("Case Data Express Entry");
    SetBackColor(WindowGrey);
    SetClientSize(12000, 8550);
    SetKeyPreview(true);

    BuildPersonalStatus();
    BuildCustodyStatus();
    BuildDayCare();
    BuildIncomeStatus();
    BuildHealthAndAdditional();
    BuildAlimonyFrame();
    BuildCaregiver();
    BuildTradeMark();
    BuildMenus();
    ApplyKeyboardOrder();
    WireHandlers();
}

Form1::~Form1() = default;

void Form1::BuildPersonalStatus()
{
    Group(Frame4, "Claimant's Personal Status", 120, 60, 4740, 3135, GroupFont);

    LabelAt(Label11, "Case Name", 120, 300, 900);
    EntryBox(ClaimantName, 1080, 270, 3540);

    Holder(ParentFrame, 120, 600, 4500, 285);
    LabelAt(Label20, "Claimant Is:   ", 0, 30, 960);
    Option(OptionMother, "Parent 1", 960, 15, 1200);
    Option(OptionFather, "Parent 2", 2280, 15, 1200);
    OptionMother.SetValue(true);

    // Counts and the alimony facts: label on the left, box on the right.
    constexpr float boxLeft = 3780, boxWidth = 840, labelWidth = 3600;
    LabelAt(NumChildLabel, "Number of Children Born during Marriage", 120, 930, labelWidth);
    EntryBox(NumChild, boxLeft, 900, boxWidth, 2);
    LabelAt(MinChildLabel, "Number of Minor Children Remaining", 120, 1230, labelWidth);
    EntryBox(MinChild, boxLeft, 1200, boxWidth, 2);
    LabelAt(Label3, "Age of Claimant", 120, 1530, labelWidth);
    EntryBox(ClaimAge, boxLeft, 1500, boxWidth, 5);
    LabelAt(Label2, "Years of Marriage", 120, 1830, labelWidth);
    EntryBox(YrsMarriage, boxLeft, 1800, boxWidth, 5);
    LabelAt(Label5, "Claimant's Weighted Education And Skills Score", 120, 2130, labelWidth);
    EntryBox(EdSkillScore, boxLeft, 2100, boxWidth, 5);
    for (Label* l : {&Label3, &Label2, &Label5})
        l->SetForeColor(Red);

    Button(EdSkillsCommand, "View Education/Skills Score Table", 120, 2430, 4500, 315);
    Button(RunWaWs, "Run A Maryland Worksheet", 120, 2760, 2595, 315);
    Button(ClearAll, "Clear All Data", 2775, 2760, 1845, 315);
}

void Form1::BuildCustodyStatus()
{
    Group(Frame1, "Family Custodial Status", 4915, 60, 6980, 2160, GroupFont);

    Option(NoMinorOption, "No Minor Children", 120, 300, 2760);
    Option(CustodialOption, "Custodial Parent is the Claimant", 120, 570, 2760);
    Option(NonCustodialOption, "Non-Custodial Parent is Claimant", 120, 840, 2760);
    Option(SharedOption, "Children are in Shared Possession", 120, 1110, 2760);
    Option(SplitOption, "Children are in Split Possession", 120, 1380, 2760);
    CustodialOption.SetValue(true);
    Button(SharedCalc, "Enter Shared Parenting Time", 120, 1680, 2700);
    SharedCalc.SetVisible(false);

    // Shared possession: nights on the left, fractions on the right; the parenting-time window
    // fills all four boxes.
    Group(ShareSplitFrame, "Shared Possession", 2940, 30, 4050, 2115, PanelFont);
    LabelAt(Label18, "As Nights Per Year", 1860, 270, 1020, TwoLineH);
    LabelAt(Label19, "% of Time As a Decimal", 2940, 270, 1020, TwoLineH);
    LabelAt(PercentOfTime, "Time Children Are In Claimant's Possession", 120, 780, 1680, TwoLineH);
    LockedBox(ClaimDays, 1860, 840, 960);
    LockedBox(PercentOfTimeValue, 2940, 840, 960);
    LabelAt(Label17, "Time Children Are In Other's Possession", 120, 1380, 1680, TwoLineH);
    LockedBox(PayerDays, 1860, 1440, 960);
    LockedBox(PayerPerCent, 2940, 1440, 960);
    ShareSplitFrame.SetEnabled(false);
    for (Control* c : std::initializer_list<Control*>{&Label18, &Label19, &PercentOfTime, &ClaimDays,
                                                      &PercentOfTimeValue, &Label17, &PayerDays, &PayerPerCent})
        c->SetVisible(false);

    // Split possession: one row per minor from the youngest, each its own Claimant/Other pair.
    Group(Frame10, "Split Possession", 2940, 30, 3900, 2115, PanelFont);
    for (int i = 0; i < 6; ++i) {
        Frame& row = ChildFrame.Add(i);
        Holder(row, 90, 240 + 264 * i, 3720, 255);
        Label& label = ChildLabel.Add(i, &row);
        LabelAt(label, "Youngest Child:", 30, 30, 1500);
        Option(ClaimChild.Add(i, &row), "Claimant", 1560, 0, 1080);
        Option(OtherChild.Add(i, &row), "Other", 2700, 0, 900);
    }
    LockedBox(ClaimantPossessionSplit, 1650, 1830, 600, 2);
    LockedBox(OtherPossessionSplit, 2790, 1830, 600, 2);
    ClaimantPossessionSplit.SetVisible(false);
    OtherPossessionSplit.SetVisible(false);
}

void Form1::BuildDayCare()
{
    Group(FrameDay, "Day Care Expenses", 4915, 2280, 6985, 915, GroupFont);

    // Claimant on the left half, Other party on the right half.
    constexpr float half = 3480, labelWidth = 2460, boxLeft = 2640, boxWidth = 720;
    LabelAt(ClaimDayCareLabel, "Claimant's Day Care/Mo.", 120, 270, labelWidth);
    EntryBox(ClaimDayCare, boxLeft, 240, boxWidth);
    LabelAt(ClaimNumCareLabel, "No. of Children Qualified for Day Care Tax Credit", 120, 510, labelWidth, TwoLineH - 15);
    EntryBox(ClaimNumCare, boxLeft, 570, boxWidth, 5);

    LabelAt(OtherDayCareLabel, "Other Party's Day Care/Mo.", half + 120, 270, labelWidth);
    EntryBox(OtherDayCare, half + boxLeft, 240, boxWidth);
    LabelAt(PayerNumCareLabel, "No. of Children Qualified for Day Care Tax Credit", half + 120, 510, labelWidth,
            TwoLineH - 15);
    EntryBox(OtherNumCare, half + boxLeft, 570, boxWidth, 5);
}

void Form1::BuildIncomeStatus()
{
    // Both parties' groups share one design; the Other party's differs only in its texts.
    struct Party {
        Frame& group;
        QString title;
        Frame& filing;
        OptionButton& head;
        OptionButton& single;
        OptionButton& married;
        CheckBox& itemized;
        CheckBox& self;
        Label& grossLabel;
        QString grossCaption;
        TextBox& gross;
        CommandButton& enter;
        QString enterCaption;
        Label& exemptLabel;
        QString exemptCaption;
        TextBox& exemptions;
        int exemptLimit;
        Label& under17Label;
        QString under17Caption;
        TextBox& under17;
        Label& under6Label;
        QString under6Caption;
        TextBox& under6;
        Label& stateLabel;
        QString stateCaption;
        Label& amountLabel;
        ComboBox& stateCombo;
        TextBox& stateTax;
        Label& localLabel;
        ComboBox& localCombo;
        Label& rule;
        QString ruleCaption;
        float ruleHeight;
        float left, width;
    };
    const Party parties[] = {
        {Frame3, "Claimant's Income And Tax Status", Frame5, ClaimHeadHouse, ClaimSingle, ClaimMarried,
         ClaimItemizedCheck, ClaimSelfCheck, Label7, "Claimant's Total Gross Income/Mo.", ClaimGrossInc,
         EnterClaimIncome, "Enter Claimant's Income and Deductions", Label1,
         "Total Number of State Tax Exemptions  (Including Claimant)", ClaimDependents, 2, Label9,
         "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", ClaimDepend17, Label8,
         "Children (included above) Under Age 6 Qualified for MD State Tax Credit", ClaimDepend6, Label13,
         "State Income Tax ", Label23, ClaimStateTaxCombo, ClaimStateTax, Label25, ClaimLocalTaxCombo, Label21,
         "   ", 15, 120, 3990},
        {Frame2, "Other Party's Income And Tax Status", Frame6, PayerHeadHouse, PayerSingle, PayerMarried,
         PayerItemizedCheck, PayerSelfCheck, Label4, "Other Party's Total Gross Income/Mo.", PayGrossInc,
         EnterPayerIncome, "Enter Other Party's Income and Deductions", Label15,
         "Total Number of State Tax Exemptions  (Including This Party)", PayerDependents, 0, Label10,
         "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", PayerDepend17, Label12,
         "Children (included above) Under Age 6 at Year End Qualified for MD State Tax Credit", PayerDepend6,
         Label14, "State Income Tax", Label24, PayerStateTaxCombo, PayerStateTax, Label22, PayerLocalTaxCombo,
         Label26, " ", 75, 4155, 4005},
    };

    for (const Party& p : parties) {
        Group(p.group, p.title, p.left, 3255, p.width, 3735, GroupFont);
        const float inner = p.width - 240;  // usable width inside the group
        const float right = 120 + inner;    // right edge of the contents
        constexpr float countWidth = 600;
        const float countLeft = right - countWidth;
        const float countLabelWidth = countLeft - 180;

        // The income window may show both check boxes at once, so each has a place of its own.
        Holder(p.filing, 60, 240, p.width - 120, 510);
        Option(p.head, "Head of Household", 60, 0, 1740);
        Option(p.single, "Single", 1860, 0, 840);
        Option(p.married, "Married Filing Sep.", 60, 255, 1740);
        p.itemized.SetCaption("Itemizes");
        p.itemized.Move(2760, 0, 1050, OptH);
        p.self.SetCaption("Business Income");
        p.self.Move(1860, 255, 1800, OptH);
        for (CheckBox* c : {&p.itemized, &p.self}) {
            c->SetValue(1);
            c->SetVisible(false);
            c->SetEnabled(false);
        }

        LabelAt(p.grossLabel, p.grossCaption, 120, 810, inner - 930);
        LockedBox(p.gross, right - 870, 780, 870);
        Button(p.enter, p.enterCaption, 120, 1125, inner, 360);

        LabelAt(p.exemptLabel, p.exemptCaption, 120, 1560, countLabelWidth, TwoLineH);
        EntryBox(p.exemptions, countLeft, 1590, countWidth, p.exemptLimit);
        LabelAt(p.under17Label, p.under17Caption, 120, 2010, countLabelWidth, TwoLineH);
        EntryBox(p.under17, countLeft, 2040, countWidth, 2);
        LabelAt(p.under6Label, p.under6Caption, 120, 2460, countLabelWidth, TwoLineH);
        EntryBox(p.under6, countLeft, 2490, countWidth, 2);

        // State: a combo, and beside it the yearly amount for a party outside Maryland.
        LabelAt(p.stateLabel, p.stateCaption, 120, 2925, 1320);
        LabelAt(p.amountLabel, "(or amount/year)", 120, 3120, 1320);
        p.stateCombo.Move(1440, 2910, 1260, 315);
        p.stateCombo.SetStyle(ComboBox::DropDownCombo);
        p.stateCombo.AddItem("Maryland");
        p.stateCombo.AddItem("Other");
        p.stateCombo.SetText("Maryland");
        p.stateTax.SetText("$0");
        EntryBox(p.stateTax, 2790, 2925, right - 2790);
        p.stateTax.SetVisible(false);

        LabelAt(p.localLabel, "Local Income Tax", 120, 3390, 1320);
        p.localCombo.Move(1440, 3345, right - 1440, 315);
        p.localCombo.SetStyle(ComboBox::DropDownCombo);
        p.localCombo.SetSorted(true);
        for (const QString& county : CountyList())
            p.localCombo.AddItem(county);
        p.localCombo.SetText("Select County");
        p.rule.SetCaption(p.ruleCaption);
        p.rule.Move(1440, 3660, right - 1440, p.ruleHeight);
        p.rule.SetBackColor(SystemColor(syscolor::ButtonShadow));
    }
}

void Form1::BuildHealthAndAdditional()
{
    Group(Frame8, "Child Health Expenses", 8205, 3255, 3690, 2190, GroupFont);
    struct Row {
        Label& label;
        const char* caption;
        TextBox& box;
    };
    const Row health[] = {
        {ClaimHealthCareLabel, "Claimant's Health Insurance/Mo.", ClaimHealthCare},
        {ClaimExtraordLabel, "Claimant's Extraord. Medical/Mo.", ClaimExtraord},
        {ClaimMedLabel, "Claimant's Cash SS Med Support/Mo.", ClaimMed},
        {OtherHealthCareLabel, "Other Party's Health Insurance/Mo.", OtherHealthCare},
        {OtherExtraordLabel, "Other Party's Extraord. Medical/Mo.", OtherExtraord},
        {OtherMedLabel, "Other's SS Cash Med Support /Mo.", OtherMed},
    };
    float top = 270;
    for (const Row& r : health) {
        LabelAt(r.label, r.caption, 120, top + 30, 2760);
        EntryBox(r.box, 2910, top, 660);
        top += 310;
    }

    Group(Frame9, "Additional Expenses", 8205, 5490, 3690, 825, GroupFont);
    LabelAt(ClaimSpecialLabel, "Claimant's Additional Expenses/Mo", 120, 270, 2760);
    EntryBox(ClaimSpecial, 2910, 240, 660);
    LabelAt(OtherSpecialLabel, "Other Party's Additional Expenses/Mo", 120, 555, 2760);
    EntryBox(OtherSpecial, 2910, 525, 660);
}

void Form1::BuildAlimonyFrame()
{
    // No caption at design: start-up names the child support tables in use here.
    Frame7.SetCaption(QString());
    Frame7.Move(8205, 6360, 3690, 1575);
    Frame7.SetForeColor(Blue);

    LabelAt(Label6, "Alimony Transfer/Mo: Other Party to Claimant", 120, 195, 2340, 375);
    // The amount stays above the line where the product label covers the group in a screen
    // image, so the printed picture shows it whole.
    EntryBox(CurrentMaintTransfer, 2520, 195, 1050);
    CurrentMaintTransfer.SetHeight(240);
    Option(OptionTaxedToPayer, "Alimony Taxable to Payer", 120, 570, 3450);
    Option(OptionTaxedToPayee, "Alimony Taxable to Payee", 120, 795, 3450);
    OptionTaxedToPayer.SetHeight(225);
    OptionTaxedToPayee.SetHeight(225);
    OptionTaxedToPayer.SetValue(true);
    // One above the other: side by side their captions would not fit the group's width.
    Button(ChildSupportButton, "Child Support Calculator ", 120, 1020, 3450, 255);
    Button(AlimonyButton, "Alimony Recommendation", 120, 1290, 3450, 255);

    // The child support run leaves its monthly transfer in this box as text for the alimony
    // checks; it and the sign note lie under the alimony button, out of sight even when the
    // layout shows them.
    ChildSupport.SetText("Not Used Not Visible CST");
    ChildSupport.Move(2520, 1320, 960, 195);
    ChildSupport.SetFont(FontSpec{QStringLiteral("Small Fonts"), 6.0f});
    ChildSupport.SetBackColor(White);
    ChildSupport.SetForeColor(Black);
    ChildSupport.SetVisible(false);

    CSLabel.SetCaption("(Will be negative if claimant pays, rather than receives, child support)");
    CSLabel.Move(240, 1410, 2160, 30);
    CSLabel.SetForeColor(Red);
    CSLabel.SetVisible(false);
}

void Form1::BuildCaregiver()
{
    Group(CharacterizationFrame, "Caregiver Characterization", 120, 7035, 8035, 915, PanelFont);
    Option(CharOption1, "The Claimant was the Primary Day To Day Caregiver of the Child(ren).", 120, 210, 7800);
    Option(CharOption2,
           "Claimant Provided At Least Half the Daily Care of the Child(ren) for an Appreciable Time.", 120,
           435, 7800);
    Option(CharOption3, "The Other Party was the Primary Day To Day Caregiver of the Child(ren).", 120, 660, 7800);
    for (OptionButton* o : {&CharOption1, &CharOption2, &CharOption3}) {
        o->SetHeight(225);
        o->SetForeColor(Red);
    }
}

void Form1::BuildTradeMark()
{
    TradeMark.SetCaption(QString());
    TradeMark.Move(8205, 6795, 3675, 1080);
    TradeMark.SetBackColor(White);
    LabelAt(lblProductName, "Kestrum 2024 - Maryland", 120, 240, 3435, 300);
    LabelAt(lblVersion, "Version 5.41 - Guidelines Effective 7/1/22", 120, 630, 3435);
    for (Label* l : {&lblProductName, &lblVersion}) {
        l->SetWordWrap(false);
        l->SetFontItalic(true);
        l->SetBackColor(White);
        l->SetForeColor(Black);
    }
    lblProductName.SetFontSize(12.0f);
    TradeMark.SetVisible(false);
}

void Form1::BuildMenus()
{
    dont.SetChecked(true);
    LastLocation.SetChecked(true);

    // Fixed formula choices: never shown, their marks read by the child support engine.
    DualWS.SetChecked(true);
    Colorado.SetChecked(true);
    SumDays.SetEnabled(false);
    SquaredDays.SetEnabled(false);
    Split.SetVisible(false);
    Shared.SetVisible(false);

    PriorTables.SetChecked(true);
    PriorTables.SetEnabled(false);
    PriorTables.SetVisible(false);
    AssetIndex.SetEnabled(false);
    AssetIndex.SetVisible(false);
}

void Form1::ApplyKeyboardOrder()
{
    // The entry fields first, in the order a case is usually typed; then the rest.
    Control* const order[] = {
        &ClaimantName, &NumChild, &MinChild, &ClaimAge, &YrsMarriage, &EdSkillScore, &ClaimGrossInc,
        &ClaimDependents, &ClaimDepend17, &ClaimStateTax, &PayGrossInc, &PayerDependents, &PayerDepend17,
        &PayerStateTax, &ClaimSpecial, &OtherSpecial, &ClaimHealthCare, &ClaimExtraord, &OtherHealthCare,
        &OtherExtraord,
        // after the first twenty
        &ClaimMed, &OtherMed, &ClaimDayCare, &ClaimNumCare, &OtherDayCare, &OtherNumCare, &ClaimDepend6,
        &PayerDepend6, &ClaimStateTaxCombo, &ClaimLocalTaxCombo, &PayerStateTaxCombo, &PayerLocalTaxCombo,
        &CurrentMaintTransfer, &OptionMother, &OptionFather, &NoMinorOption, &CustodialOption,
        &NonCustodialOption, &SharedOption, &SplitOption, &SharedCalc, &ClaimDays, &PercentOfTimeValue,
        &PayerDays, &PayerPerCent, &ClaimantPossessionSplit, &OtherPossessionSplit, &ClaimHeadHouse,
        &ClaimSingle, &ClaimMarried, &PayerHeadHouse, &PayerSingle, &PayerMarried, &EnterClaimIncome,
        &EnterPayerIncome, &OptionTaxedToPayer, &OptionTaxedToPayee, &CharOption1, &CharOption2, &CharOption3,
        &ChildSupportButton, &AlimonyButton, &RunWaWs, &EdSkillsCommand, &ClearAll, &ChildSupport,
    };
    std::set<Control*> placed;
    int index = 0;
    for (Control* c : order) {
        c->SetTabIndex(index++);
        placed.insert(c);
    }
    // Everything else (the split rows, labels, frames) follows in the window's control order.
    for (Control* c : Controls()) {
        if (c->Kind() != ControlKind::Menu && !placed.count(c))
            c->SetTabIndex(index++);
    }
}
