// Letting the window system run for a while without taking the user's input.
#pragma once

namespace platform {

// Process window-system events (paints, timers, deferred deletes) but no keyboard or mouse
// input for `seconds` on a monotonic clock. In test mode it does not sleep: it processes the
// pending events once and returns at once.
void PumpEventsFor(double seconds);

// Process the pending events once (user input excluded).
void PumpEvents();

// A short system beep; silent in test mode (counted, see testing::BeepCount()).
void Beep();

} // namespace platform
