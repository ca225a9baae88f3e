// The parenting-time window as designed: six child frames in two columns, youngest first, and the
// all-children average across the bottom with the copy button over its empty right part. Every
// frame holds the same rows: the column headings, then the Claimant's nights and share above the
// Other party's. Places in twips on the 800 x 600 design screen.
#include "parenting/Form16.h"

#include "platform/Layout.h"
#include "shell/DesignStyles.h"

#include <array>
#include <cstddef>

using namespace platform;

namespace {

namespace ds = design;

constexpr float kChildLeft[6] = {60, 4380, 60, 4380, 60, 4380};
constexpr float kChildTop[6] = {90, 90, 1680, 1680, 3300, 3300};
constexpr const char* kChildCaption[6] = {"Child 1", "Child 2", "Child 3", "Child 4", "Child 5", "Child 6"};

// Rows of one frame's contents, relative to the frame: the label column on the left, then the
// nights column and the share column with their two-line headings.
struct FrameColumns {
    float labelWidth;
    float nightsLeft;
    float shareLeft;
};
constexpr FrameColumns kChildColumns{2040, 2220, 3180};
constexpr FrameColumns kAverageColumns{3060, 3300, 4380};

constexpr std::size_t kRowsPerFrame = 11;
constexpr std::size_t kRowCount = 7 * kRowsPerFrame + 1;

constexpr void FrameContents(std::array<LayoutRow, kRowCount>& rows, std::size_t& n, int i, const FrameColumns& col,
                             const char* claimRow, const char* otherRow, bool average)
{
    constexpr float boxWidth = 900;
    rows[n++] = Row("Label16", ds::PlainLabel, "As Nights", col.nightsLeft, 210, boxWidth, 210).Element(i);
    rows[n++] = Row("Label18", ds::PlainLabel, "Per Year", col.nightsLeft, 420, boxWidth, 210).Element(i);
    rows[n++] = Row("Label17", ds::PlainLabel, "% of Time", col.shareLeft, 210, boxWidth, 210).Element(i);
    rows[n++] = Row("Label19", ds::PlainLabel, "As a Decimal", col.shareLeft, 420, boxWidth, 210).Element(i);
    rows[n++] = Row("Label8", ds::PlainLabel, claimRow, 120, 660, col.labelWidth, 405).Wrapped().Element(i);
    rows[n++] = Row("Label12", ds::PlainLabel, otherRow, 120, 1080, col.labelWidth, 405).Wrapped().Element(i);
    const LayoutRow boxes[] = {
        Row("ClaimDays", ds::EntryBox, col.nightsLeft, 705, boxWidth, 285),
        Row("PercentOfTimeValue", ds::EntryBox, col.shareLeft, 705, boxWidth, 285),
        Row("PayerDays", ds::EntryBox, col.nightsLeft, 1125, boxWidth, 285),
        Row("PayerPerCent", ds::EntryBox, col.shareLeft, 1125, boxWidth, 285),
    };
    // Children's boxes in the keyboard order child by child; the average's are computed, bold,
    // shaded and out of the keyboard order (Form16.cpp takes them off it).
    for (int k = 0; k < 4; ++k) {
        LayoutRow box = boxes[k].Element(i);
        if (average) {
            box.style = &ds::LockedBox;
            box = box.Bold();
        } else {
            box = box.Tab(4 * i + k);
        }
        rows[n++] = box;
    }
}

constexpr std::array<LayoutRow, kRowCount> MakeLayout()
{
    std::array<LayoutRow, kRowCount> rows{};
    std::size_t n = 0;
    for (int i = 0; i < 6; ++i) {
        rows[n++] = Row("ShareFrame", ds::PlainFrame, kChildCaption[i], kChildLeft[i], kChildTop[i], 4260, 1530)
                        .Element(i);
        FrameContents(rows, n, i, kChildColumns, "Claimant's Average Parenting Time For This Child",
                      "Other's Average Parenting Time For This Child", false);
    }
    rows[n++] = Row("ShareFrame", ds::PlainFrame, "All Children - Average", 90, 4920, 8550, 1530)
                    .Bold()
                    .Element(Form16::Average);
    FrameContents(rows, n, Form16::Average, kAverageColumns,
                  "Average Time That All Children Are In Claimant's Possession",
                  "Average Time That All Children Are In Other's Possession", true);
    rows[n++] = Row("CopyTime", ds::PushButton, "Copy Parenting Time Of Youngest Child To Other Children", 5700, 5550,
                    2835, 615)
                    .Tab(24);
    return rows;
}

constexpr std::array<LayoutRow, kRowCount> kForm16Layout = MakeLayout();

} // namespace

std::span<const LayoutRow> Form16::DesignLayout()
{
    return kForm16Layout;
}
