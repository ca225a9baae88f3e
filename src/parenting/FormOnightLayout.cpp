// The overnight estimator as designed: the school year and the two shorter vacations down the
// left, the summer, the other overnights, the total and the two buttons down the right. Every
// row of a frame has its caption on the left and its box in one column on the right; places in
// twips on the 800 x 600 design screen.
#include "parenting/FormOnight.h"

#include "platform/Layout.h"
#include "shell/DesignStyles.h"

using namespace platform;

namespace {

namespace ds = design;

// The two frame columns: a left frame spans 120 to 5640 and a right one 5760 to 11280, so 120
// twips separate them. Frames stack down each column with the same 120 gap: Frame1 ends at 60 +
// 1080 = 1140 and Frame2 starts at 1260, while Frame5 ends at 2400 + 660 = 3060 and Frame6 starts
// at 3180.
constexpr float kLeftColumn = 120, kRightColumn = 5760, kFrameWidth = 5520;
// Inside a frame, a caption spans 120 to 4560 and its box 4680 to 5400, leaving 120 twips before
// the frame's 5520 edge. The rows after each frame restart at x 120, y 300, so their places count
// from that frame's corner. The 285-high boxes sit 45 above their 210-high captions, which puts
// the two at about the same middle.
constexpr float kCaptionWidth = 4440, kBoxLeft = 4680, kBoxWidth = 720;

// Row order places each frame just before the rows it holds. Tab order runs 0 to 19 down the left
// frames, then the right ones. It then goes to the Calculate button (20), which is placed to the
// right of Clear (21), and ends on the locked total box (22). The week boxes start at 37 + 2 + 2 +
// 11 = 52.
constexpr LayoutRow kFormOnightLayout[] = {
    Row("Frame1", ds::PanelFrame, "School Year ", kLeftColumn, 60, kFrameWidth, 1080),
    Row("Label2", ds::PlainLabel, " Number of Weeks in School Year (Typically 37 Wks)", 120, 300, kCaptionWidth, 210),
    Row("SchoolWeeks", ds::EntryBox, "37", kBoxLeft, 255, kBoxWidth, 285).Tab(0),
    Row("Label1", ds::PlainLabel, " Number of Overnights Per Two-Week School Period", 120, 660, kCaptionWidth, 210),
    Row("SchoolNights", ds::EntryBox, "", kBoxLeft, 615, kBoxWidth, 285).Tab(1),

    Row("Frame2", ds::PanelFrame, "Christmas Vacation", kLeftColumn, 1260, kFrameWidth, 1620),
    Row("Label3", ds::PlainLabel, "Number of Weeks of XMas Vacation (Typically 2 Wks)", 120, 300, kCaptionWidth, 210),
    Row("XMassWeeks", ds::EntryBox, "2", kBoxLeft, 255, kBoxWidth, 285).Tab(2),
    Row("XMassCon", ds::Option, "Continuation of School Year Schedule", 120, 630, kCaptionWidth, 255).Tab(3),
    Row("XMassHalf", ds::Option, "Vacation Period Is Split Into Halves", 120, 915, kCaptionWidth, 255).Tab(4),
    Row("XMassOther", ds::Option, "Other (Enter Number of Overnights)", 120, 1200, kCaptionWidth, 255).Tab(5),
    Row("XMassNights", ds::EntryBox, "", kBoxLeft, 1185, kBoxWidth, 285).Tab(6),

    Row("Frame3", ds::PanelFrame, "Mid-Winter and/or Spring Break", kLeftColumn, 3000, kFrameWidth, 1620),
    Row("Label4", ds::PlainLabel, "Number of Weeks of School Breaks (Typically 2 Wks)", 120, 300, kCaptionWidth, 210),
    Row("BreakWeeks", ds::EntryBox, "2", kBoxLeft, 255, kBoxWidth, 285).Tab(7),
    Row("BreakCon", ds::Option, "Continuation of School Year Schedule", 120, 630, kCaptionWidth, 255).Tab(8),
    Row("BreakHalf", ds::Option, "Vacation Period Is Split Into Halves", 120, 915, kCaptionWidth, 255).Tab(9),
    Row("BreakOther", ds::Option, "Other (Enter Number of Overnights)", 120, 1200, kCaptionWidth, 255).Tab(10),
    Row("BreakNights", ds::EntryBox, "", kBoxLeft, 1185, kBoxWidth, 285).Tab(11),

    // The uninterrupted weeks' box ends the option's sentence; the sentence goes on below it.
    Row("Frame4", ds::PanelFrame, "Summer Vacation", kRightColumn, 60, kFrameWidth, 2220),
    Row("Label5", ds::PlainLabel, "Number of Weeks of Summer Vacation (Typically 11 Wks)", 120, 300, kCaptionWidth,
        210),
    Row("SummerWeeks", ds::EntryBox, "11", kBoxLeft, 255, kBoxWidth, 285).Tab(12),
    Row("SummerCon", ds::Option, "Continuation of School Year Schedule", 120, 630, kCaptionWidth, 255).Tab(13),
    Row("SummerConPlus", ds::Option, "Continuation of School Year Schedule But With ", 120, 915, kCaptionWidth, 255)
        .Tab(14),
    Row("SummerConWeeks", ds::EntryBox, "", kBoxLeft, 900, kBoxWidth, 285).Tab(15),
    Row("Label8", ds::PlainLabel, "Uninterrupted Week(s) With Each Parent   ", 390, 1200, 4200, 210),
    Row("SummerHalf", ds::Option, "Vacation Period Is Split Into Halves", 120, 1515, kCaptionWidth, 255).Tab(16),
    Row("SummerOther", ds::Option, "Other (Enter Number of Overnights)", 120, 1800, kCaptionWidth, 255).Tab(17),
    Row("SummerNights", ds::EntryBox, "", kBoxLeft, 1785, kBoxWidth, 285).Tab(18),

    Row("Frame5", ds::PanelFrame, "Other Overnights", kRightColumn, 2400, kFrameWidth, 660),
    Row("Label6", ds::PlainLabel, "Number of Other Overnights Not Indicated Above", 120, 300, kCaptionWidth, 210),
    Row("OtherNights", ds::EntryBox, "0", kBoxLeft, 255, kBoxWidth, 285).Tab(19),

    Row("Frame6", ds::PanelFrame, "Total Overnights ", kRightColumn, 3180, kFrameWidth, 660),
    Row("Label7", ds::PlainLabel, "Total Overnights Based on Above Schedule", 120, 300, kCaptionWidth, 210),
    Row("TotalNights", ds::LockedBox, "", kBoxLeft, 255, kBoxWidth, 285).Tab(22),

    Row("Frame7", ds::PanelFrame, "", kRightColumn, 3960, kFrameWidth, 660),
    Row("Clear", ds::PushButton, "Clear Data", 240, 180, 2400, 375).Tab(21),
    Row("OvernightCalc", ds::PushButton, "Calculate Total Overnights", 2880, 180, 2400, 375).Tab(20),
};

} // namespace

// The span points into the namespace-level constant table, so it stays valid for the whole run and
// cannot be written through; callers get the rows in the order listed.
std::span<const LayoutRow> FormOnight::DesignLayout()
{
    return kFormOnightLayout;
}
