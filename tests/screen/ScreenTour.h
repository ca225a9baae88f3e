// The program as a user meets it on a real screen size: started with its own start-up (the
// long-lived windows scaled to the screen), "Enter Case Data" pressed, and a case typed into the
// case window and the income windows, so that every window opens from its own command, filled as
// a user sees it. Needs the harness in test mode (modal windows are answered from a script).
#pragma once

#include "caseentry/Form1.h"
#include "income/IncomeWindow.h"
#include "platform/ScreenMetrics.h"

#include <functional>
#include <optional>

struct ScreenSize {
    const char* name;
    platform::ScreenInfo info;
};

// The screens the windows are checked on: a small laptop's and a common desktop's at 96 dots
// per inch, a 16:10 one, and a laptop's at 120 dots per inch (larger letters for its pixels).
inline constexpr ScreenSize kScreens[] = {
    {"1366x768", {1366, 768, 15, 15}},
    {"1920x1080", {1920, 1080, 15, 15}},
    {"1440x900", {1440, 900, 15, 15}},
    {"1280x800 at 120 dpi", {1280, 800, 12, 12}},
};

// Starts the program afresh (every window gone, the model reset) on the screen given, or on the
// real one, lets `atSplash` see the splash window as it offers its buttons, and presses "Enter
// Case Data": the case window is shown.
Form1& StartProgram(std::optional<platform::ScreenInfo> screen,
                    const std::function<void(const platform::Form&)>& atSplash = {});

// A case as a user types it: names, two minors, the custody ("Cust", "NonCust", "Shared" or
// "Split"), each party's tax status (as the checks expect for the custody), dependents and expenses (day care included), and each
// party's monthly wages typed into the income window. Split custody puts the younger child with the
// Claimant, the elder with the Other party; shared custody gives the Claimant 150 nights a child.
void TypeCase(Form1& f, const char* custody);

// Opens a party's income window with its button; `work` acts in it, and the window is closed
// after.
void InIncomeWindow(platform::CommandButton& button, const char* window, const std::function<void(IncomeWindow&)>& work);
