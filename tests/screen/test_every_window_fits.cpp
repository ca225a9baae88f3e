// Every word on every window readable at the usual screen sizes: each caption, label, button,
// box, tab and frame text and each printed line fits its control at its font, and no control
// lies over another's words. The program is started on the screen with its own scaling, a case
// is typed as a user types it, and each window is opened from its own command and filled.
#include "ScreenScenes.h"
#include "ScreenTest.h"

using namespace platform;

namespace {

class EveryWindowFits : public ScreenTest {};

TEST_F(EveryWindowFits, EveryWordReadableOnTheUsualScreens)
{
    for (const ScreenSize& screen : kScreens) {
        for (const Scene& scene : TourScenes()) {
            SCOPED_TRACE(std::string(screen.name) + ", " + scene.name);
            Form1& f = StartProgram(screen.info, [&](const Form& splash) { ExpectReadable(splash, "splash"); });
            scene.run(f, [](const Form& form, const std::string& what) { ExpectReadable(form, what, DesignedCovers()); });
        }
    }
}

} // namespace
