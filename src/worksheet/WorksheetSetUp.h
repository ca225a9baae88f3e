#pragma once
// The worksheet's part of the start-up: the page and its frame loaded (not shown), stretched to
// the screen and themed, the worksheet font's first values, and the comments boxes as wide as
// the printed form's comment lines.

// Runs once, from the display set-up. Each step after the page's scaling that fails is passed
// over.
void LayOutWorksheetWindows();
