#pragma once
// The mouse-wheel hook: a window that has no wheel handling of its own (the worksheet page, which
// its frame scrolls) hooks itself while it is the active window. Each wheel step that reaches the
// window then records a direction for it and arrives at once as the window's mouse move, whose
// handler takes the direction and scrolls. A window that is not hooked gets no wheel steps.
//
// The window, each time with itself: HookWheel on Form_Activate, UnhookWheel on Form_Deactivate
// and first thing on Form_Unload, TakeWheelDirection in its mouse-move handler.

#include <functional>

namespace platform {
class Form;
}

// From now on each wheel step over the window records its direction (1 for a wheel turned away
// from the user, -1 toward the user or without distance) and runs mouseMove. Hooking a window
// again replaces its mouse move and keeps it hooked once.
void HookWheel(platform::Form& window, std::function<void()> mouseMove);

// The window gets no more wheel steps; nothing happens for a window that is not hooked.
void UnhookWheel(platform::Form& window);

// The recorded direction (1, -1, or 0 when none), cleared by taking it; 0 for a window that is
// not hooked.
int TakeWheelDirection(platform::Form& window);
