// The extrapolation choice ("dont", "Curve", "Linear"), which the case window, the child support
// results window and the worksheet page each show in a menu of their own, always alike.
#pragma once

enum class ExtrapolationItem { dont, Curve, Linear };

// Sets ExtrapolateFlag (0 for dont, 1 for Curve and Linear) and checks the item, alone of the
// three, on the worksheet page, the case window and the results window (when it is loaded).
// Computes nothing.
void ChooseExtrapolation(ExtrapolationItem item);
