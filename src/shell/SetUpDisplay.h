#pragma once
// The display set-up behind the splash window, once per run: the palette background, the
// long-lived windows loaded, scaled and themed (not shown), the worksheet laid out, the printer
// font, the worksheet zoom and the case window's save-location menus.
//
// Windows that stay loaded for the whole run join the set-up by adding a step for their stage
// before Main() runs; the steps of one stage run in the order they were added, the stages in
// the order below. A step that fails is passed over and the set-up goes on.

#include <functional>

enum class DisplaySetUpStage {
    IncomeWindows,    // the two income windows (tab windows)
    ParentingWindow,  // the parenting-time window
    BusinessWindows,  // the two business-income windows
    WorksheetLayout,  // the worksheet window and its frame (SetUpWorksheetLayout)
};

void AddDisplaySetUpStep(DisplaySetUpStage stage, std::function<void()> step);
void ClearDisplaySetUpSteps();

void SetUpDisplay();

// Lays out the worksheet window and its frame: runs the WorksheetLayout steps.
void SetUpWorksheetLayout();
