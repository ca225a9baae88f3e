// The results window as designed: the table of its controls (place in twips on the 800 x 600
// design screen, which the display scaling stretches; captions, styles, the state each control
// opens in and the keyboard order) and its menus' marks.
#include "results/Form5.h"

#include "platform/Layout.h"
#include "shell/DesignStyles.h"

using namespace platform;

namespace {

namespace ds = design;

// The keyboard goes through the window's buttons and the case name in reading order: the two
// credit buttons on the party columns, then the right-hand column from the top.
constexpr LayoutRow kForm5Layout[] = {
    // The Claimant's column; its credit button sits on the frame's caption line.
    Row("Frame1", ds::GroupFrame, "Claimant", 120, 75, 4170, 4605),
    Row("Picture5", ds::ResultPanel, 225, 360, 3720, 4185),
    Row("ClaimCreditButton", ds::PushButton, "Show Tax Credits", 2580, 0, 1575, 315).Tab(0),
    // The Other party's column
    Row("Frame2", ds::GroupFrame, "Other Party", 4350, 75, 4170, 4605),
    Row("Picture6", ds::ResultPanel, 225, 360, 3720, 4185),
    Row("OtherCreditButton", ds::PushButton, "Show Tax Credits", 2580, 0, 1575, 315).Tab(1),
    // Case name
    Row("Frame9", ds::GroupFrame, "Case Name", 8580, 75, 3195, 600),
    Row("ClaimantName", ds::BorderlessBox, 125, 260, 2940, 270).Font("Tahoma", 9.0f).Bold().Tab(2),
    // Case data; the return button lies over the bottom of the panel, and the product label takes
    // its place while a screen image is taken.
    Row("Frame6", ds::GroupFrame, "Case Data", 8580, 735, 3195, 3105),
    Row("Picture7", ds::ResultPanel, 90, 285, 3000, 2760),
    Row("ReturnToDataCommand", ds::PushButton, "Return To Data Entry Screen", 165, 2685, 2895, 375).Tab(3),
    Row("TradeMark", ds::PrintNoticeFrame, 150, 2595, 2925, 465).Hidden(),
    Row("lblProductName", ds::PrintNoticeLabel, "Kestrum 2024 - Maryland", 525, 0, 2190, 210)
        .Font("Arial", 8.25f),
    Row("lblVersion", ds::PrintNoticeLabel, "Guidelines Effective 7/1/22", 630, 210, 1830, 195),
    // Basic and total support, with the tier view's button in the panel, clear of the eighth line
    // a split case writes
    Row("Frame7", ds::GroupFrame, "Total Support Obligation", 8580, 3900, 3195, 2460),
    Row("Picture2", ds::ResultPanel, 90, 300, 3000, 2085),
    Row("ButtonPlus2", ds::PushButton, "Show/Hide Tier", 660, 1740, 1785, 345).Tab(4),
    // The monthly calculation; the tier view lies over both obligation columns when shown.
    Row("Frame5", ds::GroupFrame, "Monthly Child Support Calculation", 120, 4740, 8400, 1620),
    Row("Picture1", ds::ResultPanel, 90, 270, 4005, 1200),
    Row("Picture4", ds::ResultPanel, 4200, 270, 4005, 1200),
    Row("Picture8", ds::ResultPanel, 60, 240, 8265, 1305).Hidden(),
    // The transfer
    Row("Frame10", ds::GroupFrame, "Child Support Transfer", 105, 6420, 11670, 1380),
    Row("Picture3", ds::ResultPanel, 90, 240, 11460, 1095),
};

} // namespace

std::span<const LayoutRow> Form5::DesignLayout()
{
    return kForm5Layout;
}

Form5::Form5() : Form(QStringLiteral("Form5"))
{
    SetCaption(QStringLiteral("Child Support"));
    SetClientSize(11880, 7935);
    SetMinButton(false);
    SetMaxButton(false);
    SetKeyPreview(true);
    // The results open on their first command; the case name heading them is written after the
    // window shows and is no place for what the user types first.
    SetOpensInFirstEntryBox(false);
    ApplyLayout(*this, kForm5Layout);
    // The panels are written by the program only.
    for (PictureBox* p : {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5, &Picture6, &Picture7, &Picture8})
        p->SetTabStop(false);
    SetWindowState(Maximized);
    BuildMenus();
    WireHandlers();
}
