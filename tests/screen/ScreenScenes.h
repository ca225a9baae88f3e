// The tour of every window: each scene starts from the case window of a freshly started program,
// opens windows from their own commands as a user does, fills them, and hands each window to
// `look` at the moments worth reading it (a modal window while it is up). The screen tests read
// every word of each; the same scenes serve anyone who wants to see the windows on a screen.
#pragma once

#include "platform/Form.h"
#include "ScreenFit.h"
#include "ScreenTour.h"

#include <functional>
#include <span>
#include <string>

using Look = std::function<void(const platform::Form&, const std::string& what)>;

struct Scene {
    const char* name;
    std::function<void(Form1&, const Look&)> run;
};

// Every scene, in the order of a user's day: the case, incomes, results, tools, worksheets,
// help, preferences, previews, messages.
std::span<const Scene> TourScenes();

// Controls that lie over others by design, the words under them out of sight.
std::span<const platform::testing::AllowedCover> DesignedCovers();
