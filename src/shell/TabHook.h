#pragma once
// The palette hook of tab controls. A tab control paints its tabs and page in the system
// button-face colour, which does not follow the program's palette; once hooked, every pixel it
// paints in exactly that colour is painted in the control's solid colour instead. The style,
// the solid colour and the hooked mark are kept on the tab control's own window, as window
// properties ("MyStyle", "MySolidColor", "Hooked"), so they end with the control.
//
// The calling sequence of the windows that hold a tab control, on loading:
//
//   HookTabForPalette(SSTab1);   // "PN": solid colour 14215661; "Sys": the button face as it
//                                // is now; any other "ScreenDefault": not hooked at all
//
// The palette window repeats the colour and hook steps with the newly chosen palette; a
// control hooked already keeps its one hook and only its colour changes, which shows at its
// next repaint. Never reads or writes anything but the tab control and "ScreenDefault".

#include "platform/Colors.h"

namespace platform {
class TabControl;
}

// The RGB value of a colour: a system colour gives its current RGB value, any other colour is
// returned unchanged.
platform::OleColor OleColorToRGB(platform::OleColor Color);

// Stores the drawing style: 0 paints the solid colour, the only style the program uses.
void SetTabStyle(platform::TabControl& Tab, int Style);
// Stores the solid colour, a system colour fixed at its RGB value of this moment.
void SetTabSolidColor(platform::TabControl& Tab, platform::OleColor Color);
// Hooks the control's painting once; a control hooked already is left as it is. A control
// whose solid colour was never set paints black where it would paint the button face.
void HookTabControl(platform::TabControl& Tab);

// What the control's window holds (absent values read as 0).
bool IsTabHooked(const platform::TabControl& Tab);
int TabStyleOf(const platform::TabControl& Tab);
platform::OleColor TabSolidColorOf(const platform::TabControl& Tab);

// The calling sequence above, by the stored "ScreenDefault". Returns whether it hooked.
bool HookTabForPalette(platform::TabControl& Tab);
// The colour and hook steps alone, for a palette just chosen (`programPalette`: the program's
// own palette, else the system colours).
void HookTabWithPalette(platform::TabControl& Tab, bool programPalette);
