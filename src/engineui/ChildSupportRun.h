#pragma once
// The child support engine run from the windows: what the engine needs of the case, income
// and business windows is read from them, the engine runs on the program's model, and its
// outcome goes back to the windows - the results drawn, the "Case Type Notice" shown, the
// case window's ChildSupport box written, in that order.
//
// The worksheet window (Form9) registers what the run needs of it through the hooks below when
// it is built; while its hooks are empty its menu items read unchecked. The results are drawn
// into the results window (results/ShowCSResults.h) unless DrawCSResults stands in for that
// drawing (tests of this glue watch the order of what the run shows through it).

#include <functional>

#include "engine/ChildSupportEngine.h"

struct EngineWindowHooks {
    std::function<bool()> Form9Curve;    // the worksheet's Curve item is checked
    std::function<bool()> Form9Linear;   // the worksheet's Linear item is checked
    std::function<void()> DrawCSResults; // in place of ShowCSResults, when set
};

// The program's one set of hooks.
EngineWindowHooks& TheEngineWindowHooks();

// What the engine reads of the windows, as they stand: the case window's extrapolation items
// and alimony tax option, both state combos, the income windows' earned income credit boxes,
// and the business windows' "Service Trade" boxes of column 0.
ChildSupportInputs ReadChildSupportInputs();

// CalculateCS as the windows start it: reads the inputs, runs the engine on TheModel(), draws
// the results into Form5 (building it hidden when it is not loaded), shows the notice (when sole
// custody would give less), writes the transfer into the case window's ChildSupport box (not
// during an alimony run). Returns the engine's outcome.
ChildSupportOutcome CalculateCS();

// What the windows show after an engine run, in this order: the results drawn, the notice
// (when sole custody would give less), the transfer in the case window's ChildSupport box
// (when the run left one). The alimony computation's own engine run is shown this way too.
void ShowChildSupportOutcome(const ChildSupportOutcome& out);
