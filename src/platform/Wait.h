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

// The beep for a character a box refuses as the user types it. A paste takes its characters the
// typed way, one by one, and is one slip however many it loses: while a RefusalsBeepOnce lives,
// the refusals are only noted, and the last one to end beeps once for them all.
void BeepRefusedCharacter();

class RefusalsBeepOnce {
public:
    RefusalsBeepOnce();
    ~RefusalsBeepOnce();
    RefusalsBeepOnce(const RefusalsBeepOnce&) = delete;
    RefusalsBeepOnce& operator=(const RefusalsBeepOnce&) = delete;
};

} // namespace platform
