// The dependency and overnights calculator as designed: the case's values at the top with the
// two buttons, the revised values in the middle, the comparison at the bottom. Places in twips on
// the 800 x 600 design screen; the frames' captions are the opener's. The keyboard takes the
// Claimant's revised values (the left column) before the Other party's, then the two buttons.
#include "parenting/FormDepends.h"

#include "platform/Layout.h"
#include "shell/DesignStyles.h"

using namespace platform;

namespace {

namespace ds = design;

constexpr LayoutRow kFormDependsLayout[] = {
    Row("Frame1", ds::GroupFrame, "Initial Overnights and Dependencies", 150, 60, 7995, 1905),
    Row("Picture1", ds::ResultPicture, 180, 270, 3675, 1125),
    Row("Picture5", ds::ResultPicture, 4110, 270, 3675, 1125),
    Row("Calculate", ds::PushButton, "Calculate", 2250, 1470, 1425, 375).Bold().Tab(6),
    Row("Reset", ds::PushButton, "Reset", 4350, 1470, 1425, 375).Bold().Tab(7),

    Row("Frame3", ds::GroupFrame, "New Dependencies And/Or Shared Custody Overnights", 150, 2010, 7995, 1485),
    Row("Label7", ds::PlainLabel,
        "Note: Fed. Personal Exemption Deductions are suspended, but Fed. Child Tax Credit remains available", 60,
        270, 7815, 225),
    Row("Label1", ds::PlainLabel, "Claimant's StateTax Exemptions ", 60, 540, 2865, 195),
    Row("ClaimDependents", ds::EntryBox, 3195, 480, 375, 300).Tab(0),
    Row("Label2", ds::PlainLabel, "Other Party's State Tax Exemptions", 3930, 540, 2985, 195),
    Row("PayerDependents", ds::EntryBox, 7335, 480, 375, 300).Tab(3),
    Row("Label6", ds::PlainLabel, "Claimant's Children Under Age 17", 60, 870, 3195, 225),
    Row("ClaimDepend17", ds::EntryBox, 3195, 810, 375, 300).Tab(1),
    Row("Label3", ds::PlainLabel, "Other Party's Children Under Age 17", 3930, 870, 3435, 225),
    Row("PayerDepend17", ds::EntryBox, 7335, 810, 375, 300).Tab(4),
    Row("Label4", ds::PlainLabel, "Claimant's Av. Overnights", 240, 1185, 2655, 225),
    Row("ClaimNights", ds::EntryBox, 2895, 1140, 705, 300).Tab(2),
    Row("Label5", ds::PlainLabel, "Other Party's Av. Overnights", 4110, 1185, 2805, 225),
    Row("PayerNights", ds::EntryBox, 7020, 1140, 705, 300).Tab(5),

    Row("Frame2", ds::GroupFrame, "Difference In Net Incomes (after taxes) And/Or Shared Child Support ", 150, 3570,
        7995, 3015),
    Row("Picture4", ds::ResultPicture, 420, 270, 7125, 735),
    Row("Pictures", ds::ResultPicture, 120, 1080, 3795, 1155).Element(0),
    Row("Pictures", ds::ResultPicture, 4020, 1080, 3825, 1155).Element(1),
    Row("Picture2", ds::ResultPicture, 120, 2310, 7760, 615),
};

} // namespace

std::span<const LayoutRow> FormDepends::DesignLayout()
{
    return kFormDependsLayout;
}
