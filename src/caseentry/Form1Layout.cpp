// The case window as designed: the table of its controls (place in twips on the 800 x 600 design
// screen, which the display scaling stretches; captions, limits, styles, the state each control
// opens in and the keyboard order), and what the table cannot hold: the split rows' control
// arrays, the combo boxes' lists and the menus' marks.
#include "caseentry/Form1.h"

#include "casefile/EntryCharacters.h"
#include "platform/Layout.h"
#include "shell/DesignStyles.h"

using namespace platform;

namespace {

namespace ds = design;

// The keyboard order is the reading order: the groups of the upper band (the Claimant's personal
// status, then custody and day care on the right), then the lower band (the Claimant's income,
// the Other party's, the caregiver choice below them, then health, additional expenses and the
// computations on the right); in a group top to bottom, the Claimant's column before the Other
// party's, and buttons that open another window after the group's boxes. The boxes shown for
// one custody arrangement only sit in their place in it.
constexpr LayoutRow kForm1Layout[] = {
    // Claimant's personal status
    Row("Frame4", ds::GroupFrame, "Claimant's Personal Status", 120, 60, 4740, 3135),
    Row("Label11", ds::PlainLabel, "Case Name", 120, 300, 900, 210),
    Row("ClaimantName", ds::WordsBox, 1080, 270, 3540, 285).Tab(0),
    Row("ParentFrame", ds::HolderFrame, 120, 600, 4500, 285),
    Row("Label20", ds::PlainLabel, "Claimant Is:   ", 0, 30, 960, 210),
    Row("OptionMother", ds::Option, "Parent 1", 960, 15, 1200, 240).Chosen().Tab(1),
    Row("OptionFather", ds::Option, "Parent 2", 2280, 15, 1200, 240).Tab(2),
    Row("NumChildLabel", ds::PlainLabel, "Number of Children Born during Marriage", 120, 930, 3600, 210),
    Row("NumChild", ds::EntryBox, 3780, 900, 840, 285).Max(2).Tab(3),
    Row("MinChildLabel", ds::PlainLabel, "Number of Minor Children Remaining", 120, 1230, 3600, 210),
    Row("MinChild", ds::EntryBox, 3780, 1200, 840, 285).Max(2).Tab(4),
    Row("Label3", ds::AlimonyLabel, "Age of Claimant", 120, 1530, 3600, 210),
    Row("ClaimAge", ds::EntryBox, 3780, 1500, 840, 285).Max(5).Tab(5),
    Row("Label2", ds::AlimonyLabel, "Years of Marriage", 120, 1830, 3600, 210),
    Row("YrsMarriage", ds::EntryBox, 3780, 1800, 840, 285).Max(5).Tab(6),
    Row("Label5", ds::AlimonyLabel, "Claimant's Weighted Education And Skills Score", 120, 2130, 3600, 210),
    Row("EdSkillScore", ds::EntryBox, 3780, 2100, 840, 285).Max(5).Tab(7),
    Row("EdSkillsCommand", ds::PushButton, "View Education/Skills Score Table", 120, 2430, 4500, 315).Tab(8),
    Row("RunWaWs", ds::PushButton, "Run A Maryland Worksheet", 120, 2760, 2595, 315).Tab(9),
    Row("ClearAll", ds::PushButton, "Clear All Data", 2775, 2760, 1845, 315).Tab(10),

    // Family custodial status
    Row("Frame1", ds::GroupFrame, "Family Custodial Status", 4915, 60, 6980, 2160),
    Row("NoMinorOption", ds::Option, "No Minor Children", 120, 300, 2760, 240).Tab(11),
    Row("CustodialOption", ds::Option, "Custodial Parent is the Claimant", 120, 570, 2760, 240).Chosen().Tab(12),
    Row("NonCustodialOption", ds::Option, "Non-Custodial Parent is Claimant", 120, 840, 2760, 240).Tab(13),
    Row("SharedOption", ds::Option, "Children are in Shared Possession", 120, 1110, 2760, 240).Tab(14),
    Row("SplitOption", ds::Option, "Children are in Split Possession", 120, 1380, 2760, 240).Tab(15),
    Row("SharedCalc", ds::PushButton, "Enter Shared Parenting Time", 120, 1680, 2700, 375).Hidden().Tab(16),

    // Shared possession: nights on the left, fractions on the right; the parenting-time window
    // fills all four boxes.
    Row("ShareSplitFrame", ds::PanelFrame, "Shared Possession", 2940, 30, 4050, 2115).Disabled(),
    Row("Label18", ds::PlainLabel, "As Nights Per Year", 1860, 270, 1020, 405).Wrapped().Hidden(),
    Row("Label19", ds::PlainLabel, "% of Time As a Decimal", 2940, 270, 1020, 405).Wrapped().Hidden(),
    Row("PercentOfTime", ds::PlainLabel, "Time Children Are In Claimant's Possession", 120, 780, 1680, 405)
        .Wrapped().Hidden(),
    Row("ClaimDays", ds::LockedBox, 1860, 840, 960, 285).Hidden().Tab(17),
    Row("PercentOfTimeValue", ds::LockedBox, 2940, 840, 960, 285).Hidden().Tab(18),
    Row("Label17", ds::PlainLabel, "Time Children Are In Other's Possession", 120, 1380, 1680, 405)
        .Wrapped().Hidden(),
    Row("PayerDays", ds::LockedBox, 1860, 1440, 960, 285).Hidden().Tab(19),
    Row("PayerPerCent", ds::LockedBox, 2940, 1440, 960, 285).Hidden().Tab(20),

    // Split possession: one row per minor from the youngest, each its own Claimant/Other pair.
    Row("Frame10", ds::PanelFrame, "Split Possession", 2940, 30, 3900, 2115),
    Row("ClaimantPossessionSplit", ds::LockedBox, 1650, 1830, 600, 285).Max(2).Hidden().Tab(33),
    Row("OtherPossessionSplit", ds::LockedBox, 2790, 1830, 600, 285).Max(2).Hidden().Tab(34),
    Row("ChildFrame", ds::HolderFrame, 90, 240, 3720, 255).Element(0),
    Row("ChildFrame", ds::HolderFrame, 90, 504, 3720, 255).Element(1),
    Row("ChildFrame", ds::HolderFrame, 90, 768, 3720, 255).Element(2),
    Row("ChildFrame", ds::HolderFrame, 90, 1032, 3720, 255).Element(3),
    Row("ChildFrame", ds::HolderFrame, 90, 1296, 3720, 255).Element(4),
    Row("ChildFrame", ds::HolderFrame, 90, 1560, 3720, 255).Element(5),
    Row("ChildLabel", ds::PlainLabel, "Youngest Child:", 30, 30, 1500, 210).Element(0),
    Row("ChildLabel", ds::PlainLabel, "Youngest Child:", 30, 30, 1500, 210).Element(1),
    Row("ChildLabel", ds::PlainLabel, "Youngest Child:", 30, 30, 1500, 210).Element(2),
    Row("ChildLabel", ds::PlainLabel, "Youngest Child:", 30, 30, 1500, 210).Element(3),
    Row("ChildLabel", ds::PlainLabel, "Youngest Child:", 30, 30, 1500, 210).Element(4),
    Row("ChildLabel", ds::PlainLabel, "Youngest Child:", 30, 30, 1500, 210).Element(5),
    Row("ClaimChild", ds::Option, "Claimant", 1560, 0, 1080, 240).Element(0).Tab(21),
    Row("ClaimChild", ds::Option, "Claimant", 1560, 0, 1080, 240).Element(1).Tab(23),
    Row("ClaimChild", ds::Option, "Claimant", 1560, 0, 1080, 240).Element(2).Tab(25),
    Row("ClaimChild", ds::Option, "Claimant", 1560, 0, 1080, 240).Element(3).Tab(27),
    Row("ClaimChild", ds::Option, "Claimant", 1560, 0, 1080, 240).Element(4).Tab(29),
    Row("ClaimChild", ds::Option, "Claimant", 1560, 0, 1080, 240).Element(5).Tab(31),
    Row("OtherChild", ds::Option, "Other", 2700, 0, 900, 240).Element(0).Tab(22),
    Row("OtherChild", ds::Option, "Other", 2700, 0, 900, 240).Element(1).Tab(24),
    Row("OtherChild", ds::Option, "Other", 2700, 0, 900, 240).Element(2).Tab(26),
    Row("OtherChild", ds::Option, "Other", 2700, 0, 900, 240).Element(3).Tab(28),
    Row("OtherChild", ds::Option, "Other", 2700, 0, 900, 240).Element(4).Tab(30),
    Row("OtherChild", ds::Option, "Other", 2700, 0, 900, 240).Element(5).Tab(32),

    // Day care expenses: Claimant on the left half, Other party on the right half.
    Row("FrameDay", ds::GroupFrame, "Day Care Expenses", 4915, 2280, 6985, 960),
    Row("ClaimDayCareLabel", ds::PlainLabel, "Claimant's Day Care/Mo.", 120, 270, 2460, 210),
    Row("ClaimDayCare", ds::EntryBox, 2640, 240, 720, 285).Tab(35),
    Row("ClaimNumCareLabel", ds::PlainLabel, "No. of Children Qualified for Day Care Tax Credit", 120, 495, 2460, 420)
        .Wrapped(),
    Row("ClaimNumCare", ds::EntryBox, 2640, 570, 720, 285).Max(5).Tab(36),
    Row("OtherDayCareLabel", ds::PlainLabel, "Other Party's Day Care/Mo.", 3600, 270, 2460, 210),
    Row("OtherDayCare", ds::EntryBox, 6120, 240, 720, 285).Tab(37),
    Row("PayerNumCareLabel", ds::PlainLabel, "No. of Children Qualified for Day Care Tax Credit", 3600, 495, 2460, 420)
        .Wrapped(),
    Row("OtherNumCare", ds::EntryBox, 6120, 570, 720, 285).Max(5).Tab(38),

    // Claimant's income and tax status. The income window may show both check boxes at once, so
    // each has a place of its own; the state box beside the combo takes a yearly amount for a
    // party outside Maryland.
    Row("Frame3", ds::GroupFrame, "Claimant's Income And Tax Status", 120, 3255, 3990, 3735),
    Row("Frame5", ds::HolderFrame, 60, 240, 3870, 510),
    Row("ClaimHeadHouse", ds::Option, "Head of Household", 60, 0, 1740, 240).Tab(39),
    Row("ClaimSingle", ds::Option, "Single", 1860, 0, 840, 240).Tab(40),
    Row("ClaimMarried", ds::Option, "Married Filing Sep.", 60, 255, 1740, 240).Tab(42),
    Row("ClaimItemizedCheck", ds::Check, "Itemizes", 2760, 0, 1050, 240).Chosen().Hidden().Disabled().Tab(41),
    Row("ClaimSelfCheck", ds::Check, "Business Income", 1860, 255, 1800, 240).Chosen().Hidden().Disabled().Tab(43),
    Row("Label7", ds::PlainLabel, "Claimant's Total Gross Income/Mo.", 120, 810, 2820, 210),
    Row("ClaimGrossInc", ds::LockedBox, 3000, 780, 870, 285).Tab(44),
    Row("EnterClaimIncome", ds::PushButton, "Enter Claimant's Income and Deductions", 120, 1125, 3750, 360).Tab(51),
    Row("Label1", ds::PlainLabel, "Total Number of State Tax Exemptions  (Including Claimant)", 120, 1560, 3090, 405)
        .Wrapped(),
    Row("ClaimDependents", ds::EntryBox, 3270, 1590, 600, 285).Max(2).Tab(45),
    Row("Label9", ds::PlainLabel, "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", 120,
        2010, 3090, 405)
        .Wrapped(),
    Row("ClaimDepend17", ds::EntryBox, 3270, 2040, 600, 285).Max(2).Tab(46),
    Row("Label8", ds::PlainLabel, "Children (included above) Under Age 6 Qualified for MD State Tax Credit", 120,
        2460, 3090, 405)
        .Wrapped(),
    Row("ClaimDepend6", ds::EntryBox, 3270, 2490, 600, 285).Max(2).Tab(47),
    Row("Label13", ds::PlainLabel, "State Income Tax ", 120, 2925, 1320, 210),
    Row("Label23", ds::PlainLabel, "(or amount/year)", 120, 3120, 1320, 210),
    Row("ClaimStateTaxCombo", ds::PickList, "Maryland", 1440, 2910, 1260, 315).Tab(48),
    Row("ClaimStateTax", ds::EntryBox, "$0", 2790, 2925, 1080, 285).Hidden().Tab(49),
    Row("Label25", ds::PlainLabel, "Local Income Tax", 120, 3390, 1320, 210),
    Row("ClaimLocalTaxCombo", ds::PickList, "Select County", 1440, 3345, 2430, 315).Tab(50),
    Row("Label21", ds::RuleLabel, "   ", 1440, 3660, 2430, 15),

    // Other party's income and tax status: the Claimant's design with its own texts.
    Row("Frame2", ds::GroupFrame, "Other Party's Income And Tax Status", 4155, 3255, 4005, 3735),
    Row("Frame6", ds::HolderFrame, 60, 240, 3885, 510),
    Row("PayerHeadHouse", ds::Option, "Head of Household", 60, 0, 1740, 240).Tab(52),
    Row("PayerSingle", ds::Option, "Single", 1860, 0, 840, 240).Tab(53),
    Row("PayerMarried", ds::Option, "Married Filing Sep.", 60, 255, 1740, 240).Tab(55),
    Row("PayerItemizedCheck", ds::Check, "Itemizes", 2760, 0, 1050, 240).Chosen().Hidden().Disabled().Tab(54),
    Row("PayerSelfCheck", ds::Check, "Business Income", 1860, 255, 1800, 240).Chosen().Hidden().Disabled().Tab(56),
    Row("Label4", ds::PlainLabel, "Other Party's Total Gross Income/Mo.", 120, 810, 2835, 210),
    Row("PayGrossInc", ds::LockedBox, 3015, 780, 870, 285).Tab(57),
    Row("EnterPayerIncome", ds::PushButton, "Enter Other Party's Income and Deductions", 120, 1125, 3765, 360)
        .Tab(64),
    Row("Label15", ds::PlainLabel, "Total Number of State Tax Exemptions  (Including This Party)", 120, 1560, 3105,
        405)
        .Wrapped(),
    Row("PayerDependents", ds::EntryBox, 3285, 1590, 600, 285).Tab(58),
    Row("Label10", ds::PlainLabel, "Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit", 120,
        2010, 3105, 405)
        .Wrapped(),
    Row("PayerDepend17", ds::EntryBox, 3285, 2040, 600, 285).Max(2).Tab(59),
    Row("Label12", ds::PlainLabel,
        "Children (included above) Under Age 6 at Year End Qualified for MD State Tax Credit", 120, 2460, 3105, 405)
        .Wrapped(),
    Row("PayerDepend6", ds::EntryBox, 3285, 2490, 600, 285).Max(2).Tab(60),
    Row("Label14", ds::PlainLabel, "State Income Tax", 120, 2925, 1320, 210),
    Row("Label24", ds::PlainLabel, "(or amount/year)", 120, 3120, 1320, 210),
    Row("PayerStateTaxCombo", ds::PickList, "Maryland", 1440, 2910, 1260, 315).Tab(61),
    Row("PayerStateTax", ds::EntryBox, "$0", 2790, 2925, 1095, 285).Hidden().Tab(62),
    Row("Label22", ds::PlainLabel, "Local Income Tax", 120, 3390, 1320, 210),
    Row("PayerLocalTaxCombo", ds::PickList, "Select County", 1440, 3345, 2445, 315).Tab(63),
    Row("Label26", ds::RuleLabel, " ", 1440, 3660, 2445, 15),

    // Child health expenses
    Row("Frame8", ds::GroupFrame, "Child Health Expenses", 8205, 3255, 3690, 2190),
    Row("ClaimHealthCareLabel", ds::PlainLabel, "Claimant's Health Insurance/Mo.", 120, 300, 2760, 210),
    Row("ClaimHealthCare", ds::EntryBox, 2910, 270, 660, 285).Tab(68),
    Row("ClaimExtraordLabel", ds::PlainLabel, "Claimant's Extraord. Medical/Mo.", 120, 610, 2760, 210),
    Row("ClaimExtraord", ds::EntryBox, 2910, 580, 660, 285).Tab(69),
    Row("ClaimMedLabel", ds::PlainLabel, "Claimant's Cash SS Med Support/Mo.", 120, 920, 2760, 210),
    Row("ClaimMed", ds::EntryBox, 2910, 890, 660, 285).Tab(70),
    Row("OtherHealthCareLabel", ds::PlainLabel, "Other Party's Health Insurance/Mo.", 120, 1230, 2760, 210),
    Row("OtherHealthCare", ds::EntryBox, 2910, 1200, 660, 285).Tab(71),
    Row("OtherExtraordLabel", ds::PlainLabel, "Other Party's Extraord. Medical/Mo.", 120, 1540, 2760, 210),
    Row("OtherExtraord", ds::EntryBox, 2910, 1510, 660, 285).Tab(72),
    Row("OtherMedLabel", ds::PlainLabel, "Other's SS Cash Med Support /Mo.", 120, 1850, 2760, 210),
    Row("OtherMed", ds::EntryBox, 2910, 1820, 660, 285).Tab(73),

    // Additional expenses
    Row("Frame9", ds::GroupFrame, "Additional Expenses", 8205, 5490, 3690, 825),
    Row("ClaimSpecialLabel", ds::PlainLabel, "Claimant's Additional Expenses/Mo", 120, 270, 2760, 210),
    Row("ClaimSpecial", ds::EntryBox, 2910, 240, 660, 285).Tab(74),
    Row("OtherSpecialLabel", ds::PlainLabel, "Other Party's Additional Expenses/Mo", 120, 555, 2760, 210),
    Row("OtherSpecial", ds::EntryBox, 2910, 525, 660, 285).Tab(75),

    // Alimony and computations. No caption at design: start-up names the child support tables in
    // use here. The amount stays above the line where the product label covers the group in a
    // screen image, so the printed picture shows it whole. The options stand one above the other:
    // side by side their captions would not fit the group's width.
    Row("Frame7", ds::NoteFrame, 8205, 6360, 3690, 1575),
    Row("Label6", ds::PlainLabel, "Alimony Transfer/Mo: Other Party to Claimant", 120, 195, 2340, 405).Wrapped(),
    Row("CurrentMaintTransfer", ds::EntryBox, 2520, 195, 1050, 240).Tab(76),
    Row("OptionTaxedToPayer", ds::Option, "Alimony Taxable to Payer", 120, 600, 3450, 210).Chosen().Tab(77),
    Row("OptionTaxedToPayee", ds::Option, "Alimony Taxable to Payee", 120, 810, 3450, 210).Tab(78),
    Row("ChildSupportButton", ds::PushButton, "Child Support Calculator ", 120, 1020, 3450, 255).Tab(79),
    Row("AlimonyButton", ds::PushButton, "Alimony Recommendation", 120, 1290, 3450, 255).Tab(80),
    // The child support run leaves its monthly transfer in this box as text for the alimony
    // checks; it and the sign note lie under the alimony button, out of sight even when the
    // layout shows them.
    Row("ChildSupport", ds::HiddenFieldBox, "Not Used Not Visible CST", 2520, 1320, 960, 195)
        .Font("Small Fonts", 6.0f).Hidden(),
    Row("CSLabel", ds::AlimonyLabel, "(Will be negative if claimant pays, rather than receives, child support)", 240,
        1410, 2160, 30)
        .Hidden(),

    // Caregiver characterization
    Row("CharacterizationFrame", ds::PanelFrame, "Caregiver Characterization", 120, 7035, 8035, 915),
    Row("CharOption1", ds::AlimonyOption, "The Claimant was the Primary Day To Day Caregiver of the Child(ren).", 120,
        210, 7800, 225)
        .Tab(65),
    Row("CharOption2", ds::AlimonyOption,
        "Claimant Provided At Least Half the Daily Care of the Child(ren) for an Appreciable Time.", 120, 435, 7800,
        225)
        .Tab(66),
    Row("CharOption3", ds::AlimonyOption, "The Other Party was the Primary Day To Day Caregiver of the Child(ren).",
        120, 660, 7800, 225)
        .Tab(67),

    // Shown only while a screen image of the window is printed
    Row("TradeMark", ds::PrintNoticeFrame, 8205, 6795, 3675, 1080).Hidden(),
    Row("lblProductName", ds::PrintNoticeLabel, "Kestrum 2024 - Maryland", 120, 240, 3435, 300).Font(12.0f),
    Row("lblVersion", ds::PrintNoticeLabel, "Version 5.41 - Guidelines Effective 7/1/22", 120, 630, 3435, 210),
};

} // namespace

const QStringList& Form1::CountyList()
{
    static const QStringList counties = {
        "Allegany County",    "Anne Arundel County",  "Baltimore City",          "Baltimore County",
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
    SetBackColor(design::WindowGrey);
    SetClientSize(12000, 8550);
    SetKeyPreview(true);

    BuildSplitRows();
    FillLists();
    ApplyLayout(*this, kForm1Layout);
    BuildMenus();
    WireHandlers();
    casefile::KeepPastedTextToCaseFileCharacters(*this);
    WireTools();
    WirePrefsMenus();
    WireHandOff();
}

Form1::~Form1() = default;

std::span<const LayoutRow> Form1::DesignLayout()
{
    return kForm1Layout;
}

void Form1::BuildSplitRows()
{
    for (int i = 0; i < 6; ++i) {
        Frame& row = ChildFrame.Add(i);
        ChildLabel.Add(i, &row);
        ClaimChild.Add(i, &row);
        OtherChild.Add(i, &row);
    }
}

void Form1::FillLists()
{
    for (ComboBox* state : {&ClaimStateTaxCombo, &PayerStateTaxCombo}) {
        state->AddItem("Maryland");
        state->AddItem("Other");
    }
    for (ComboBox* local : {&ClaimLocalTaxCombo, &PayerLocalTaxCombo}) {
        local->SetSorted(true);
        for (const QString& county : CountyList())
            local->AddItem(county);
    }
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
