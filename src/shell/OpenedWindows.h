#pragma once
// The windows that open from another window of the program: each opens centred over the window
// it is opened from, wholly on the screen, as a dialog does; one already up stays where the user
// put it. The others stay as they are designed: the main windows (full-screen, or the
// worksheet's frame and sheet), the splash and the message box, centred on the screen.
//
//   ShowOver(FormInstance<Form4>(), *this);        // modeless, over the alimony results
//   ShowModalOver(FormInstance<Form23>(), *this);  // modal, over the income window
//
// The windows and the windows they open from are listed here; showing a window over one not
// listed for it is a fault of the program, reported in tests.

#include <QString>

#include <span>

namespace platform {
class Form;
}

struct OpenedWindow {
    const char* window;  // the window's name
    const char* what;    // what the user knows it by
    std::span<const char* const> openers;  // the names of the windows it opens from
};

// Every window that opens from another, in no particular order.
std::span<const OpenedWindow> WindowsOpenedFromAnother();

// The entry of a window of that name (case-insensitive), or nullptr when it is not one of them.
const OpenedWindow* OpenedWindowNamed(const QString& name);

// Centres `window` over `opener` unless it is on the screen already, then shows it modeless or
// modal. An opener inside the worksheet's frame counts as its frame; without an opener (code
// that opens the window on its own) the window is centred on the screen.
void ShowOver(platform::Form& window, const platform::Form* opener);
void ShowModalOver(platform::Form& window, platform::Form* opener);
inline void ShowOver(platform::Form& window, const platform::Form& opener) { ShowOver(window, &opener); }
inline void ShowModalOver(platform::Form& window, platform::Form& opener) { ShowModalOver(window, &opener); }
