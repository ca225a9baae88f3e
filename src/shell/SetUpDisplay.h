#pragma once
// The display set-up behind the splash window, once per run: the palette background, the
// long-lived windows loaded, scaled and themed (not shown), the worksheet laid out, the printer
// font, the worksheet zoom and the case window's save-location menus.
//
// The case window, the income windows, the parenting-time window and the business windows are
// set up here directly; the worksheet joins by adding a step for its stage before Main() runs.
// The steps of one stage run in the order they were added. A step that fails is passed over and
// the set-up goes on.

#include <functional>

enum class DisplaySetUpStage {
    WorksheetLayout,  // the worksheet window and its frame (SetUpWorksheetLayout)
};

void AddDisplaySetUpStep(DisplaySetUpStage stage, std::function<void()> step);
void ClearDisplaySetUpSteps();

void SetUpDisplay();

// Lays out the worksheet window and its frame: runs the WorksheetLayout steps.
void SetUpWorksheetLayout();
