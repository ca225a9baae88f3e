// The alimony results window as designed: the table of its controls (place in twips on the
// 800 x 600 design screen, which the display scaling stretches; captions, styles, fonts, the
// state each control opens in and the keyboard order), and its menus' wiring.
//
// The sentences on the left (strength, duration, award, tax note) run up to about 7,500 twips
// in their fonts, so their panels take the window's left two thirds; the case data and the
// present value stand in the right third.
#include "alimony/Form3.h"

#include "platform/Layout.h"
#include "shell/DesignStyles.h"

using namespace platform;

namespace {

namespace ds = design;

constexpr float kResultFont = 9.0f;  // the result panels
constexpr float kHeadFont = 9.75f;   // the score, its label and the present value

// Keyboard order: the user's award and its two commands, the present value, the credit
// buttons, the way back, then the case name.
constexpr LayoutRow kForm3Layout[] = {
    // Left two thirds
    Row("Frame9", ds::GroupFrame, "Case Name", 120, 60, 7680, 570),
    Row("ClaimantName", ds::WordsBox, 120, 255, 7440, 285).Font(kResultFont).Bold().Tab(11),

    Row("Frame5", ds::GroupFrame, "Case Score Summary", 120, 690, 7680, 1380),
    Row("Label", ds::PlainLabel, "The Case Score on a Scale of 0 to 100 is:", 120, 285, 4080, 240)
        .Font(kHeadFont).Bold(),
    Row("Picture2", ds::ResultPicture, 4260, 240, 1200, 330),
    Row("CaseScore", ds::EntryBox, 0, 0, 1200, 330).Locked().Font(kHeadFont).Bold().Tab(12),
    Row("Picture1", ds::ResultPicture, 120, 600, 7440, 720).Font(kResultFont).Bold(),

    Row("Frame4", ds::GroupFrame, "Alimony Term Recommendations", 120, 2130, 7680, 780),
    Row("Picture4", ds::ResultPicture, 120, 240, 7440, 480).Font(kResultFont).Bold(),

    Row("Frame3", ds::GroupFrame, "Suggested Alimony Award", 120, 2970, 7680, 990),
    Row("Picture3", ds::ResultPicture, 120, 240, 7440, 270).Font(kResultFont).Bold(),
    Row("Label2", ds::PlainLabel, "New Alimony Award Per Year", 120, 630, 2100, 210),
    Row("NewAward", ds::EntryBox, 2280, 585, 1020, 285).Max(14).Tab(0),
    Row("UseSuggested", ds::PushButton, "Use Suggested Award", 3360, 570, 2070, 330).Bold().Tab(2),
    Row("ChangeAward", ds::PushButton, "Change Alimony Award", 5490, 570, 2070, 330).Bold().Tab(1),

    Row("Frame1", ds::GroupFrame, "Claimant", 120, 4020, 3810, 3030),
    Row("Picture5", ds::ResultPicture, 120, 240, 3570, 2400).Font(kResultFont).Bold(),
    Row("ClaimCreditButton", ds::PushButton, "Show Tax Credits", 120, 2685, 3570, 285).Tab(8),

    Row("Frame2", ds::GroupFrame, "Other Party", 3990, 4020, 3810, 3030),
    Row("Picture6", ds::ResultPicture, 120, 240, 3570, 2400).Font(kResultFont).Bold(),
    Row("OtherCreditButton", ds::PushButton, "Show Tax Credits", 120, 2685, 3570, 285).Tab(9),

    // Right third
    Row("Frame7", ds::GroupFrame, "Case Data", 7860, 60, 3900, 4035),
    Row("Picture7", ds::ResultPicture, 120, 240, 3660, 3300).Bold(),
    Row("ReturnToDataCommand", ds::PushButton, "Return To Data Entry Screen", 120, 3600, 3660, 345).Bold().Tab(10),

    Row("Frame6", ds::GroupFrame, "Present Value Of Award", 7860, 4155, 3900, 2895),
    Row("PresentVal", ds::PlainLabel, "Duration In Years", 120, 405, 2100, 210),
    Row("PresentValueDuration", ds::EntryBox, 2280, 360, 1500, 285).Max(10).Tab(3),
    Row("Label3", ds::PlainLabel, "Tax Rate (as a decimal)", 120, 825, 2100, 210),
    Row("PresentValueTax", ds::EntryBox, 2280, 780, 1500, 285).Max(10).Tab(4),
    Row("Label4", ds::PlainLabel, "Discount Rate (as a decimal)", 120, 1245, 2100, 210),
    Row("PresentValueDiscount", ds::EntryBox, 2280, 1200, 1500, 285).Max(10).Tab(5),
    Row("Picture8", ds::ResultPicture, 120, 1680, 3060, 360).Font(kHeadFont).Bold(),
    Row("PVHelp", ds::PushButton, "?", 3300, 1680, 480, 360).Font(kHeadFont).Bold().Tab(7),
    Row("PresentValueButton", ds::PushButton, "Calculate Present Value", 120, 2250, 3660, 375).Bold().Tab(6),

    // Across the bottom: the fixed note, the tax-treatment note and the note on adjusted gross
    // incomes; the product label covers that last note only while a screen image is taken.
    Row("Frame8", ds::GroupFrame, "Additional Comments", 120, 7110, 11640, 1110),
    Row("Text1", ds::NoteBox,
        "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are not "
        "tax deductible for the payer and thus are not taxable income for the payee.",
        120, 240, 7440, 540)
        .Tab(13),
    Row("Picture9", ds::ResultPicture, 120, 795, 7440, 270),
    Row("Picture10", ds::ResultPicture, 7740, 240, 3780, 720).Font(kResultFont).Bold(),
    Row("TradeMark", ds::PrintNoticeFrame, 7740, 240, 3780, 840).Hidden(),
    Row("lblProductName", ds::PrintNoticeLabel, "Kestrum 2024 - Maryland", 120, 150, 3540, 300).Font(12.0f),
    Row("lblVersion", ds::PrintNoticeLabel, "Version 5.41 - Guidelines Effective 7/1/22", 120, 540, 3540, 210),
};

} // namespace

std::span<const LayoutRow> Form3::DesignLayout()
{
    return kForm3Layout;
}
