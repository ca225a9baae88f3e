#pragma once
// Fitting a window to the screen and to the user's colours. Every window is designed for an
// 800 x 600 screen at 15 twips per pixel; before a window is shown its opener passes it through
// ScaleAndThemeForm (or ScaleAndThemeTabForm for a window with the tab control SSTab1), which
// stretches the window and its controls, gives the marked push buttons (Tag 1000) the user's
// button look and swaps the colours between the program's own palette and the system palette.
//
// Afterwards the model's DisplayScaleX / DisplayScaleY / DisplayScaleMin (TheModel()) hold the
// factors just applied, for code that sizes what it draws. A window that would not fit the
// screen's work area at the screen's factors is scaled with smaller ones, which fit it.
//
// Scaling multiplies the current geometry, so a window is scaled once per load: passing a
// window that is still loaded and scaled again leaves it as it is and sets the factors it was
// scaled with; a window unloaded and loaded again is scaled afresh.

#include "platform/Colors.h"

#include <string>

namespace platform {
class Control;
class Form;
} // namespace platform

void ScaleAndThemeForm(platform::Form& Frm);
void ScaleAndThemeTabForm(platform::Form& Frm);

// For a window sized by its own code rather than by the scaling (the worksheet's frame, whose
// work area scrolls): shrinks it to the screen's work area where it is larger, frame and
// caption included.
void FitWindowToWorkArea(platform::Form& Frm);

// The screen adjustment "MonAdj" as the scaling uses it: the stored number when it lies in
// 0.5 .. 1, else 1 (empty and non-numeric values included). Also 1 on a screen wider than 640
// pixels when the adjusted horizontal factor would be exactly 0.64, the factor at which the
// program refuses to start.
double ScreenAdjustment();

// Screen factors before any adjustment: screen width in twips / 12000, height / 9000, the
// smaller of the two. Computed in single precision, so that 640 pixels at 12 twips per pixel
// gives exactly 0.64f and 640 at 15 exactly 0.8f. Also sets the model's Screen* values.
struct ScreenFactors {
    float x = 1.0f;
    float y = 1.0f;
    float min = 1.0f;
};
ScreenFactors ReadScreenFactors();

// The five button settings of application "Pellanor2024", as stored (texts).
struct ButtonSettings {
    std::string ThemeColor;
    std::string BackColor;
    std::string ForeColor;
    std::string VisualStyle;
    std::string BorderStyle;
    static ButtonSettings Read();
};

// True when the control's Tag reads as the number 1000 (empty or non-numeric tags never match).
bool HasButtonMarker(const platform::Control& c);

// Gives the control BackColor, ForeColor, ThemeColor, UseVisualStyles and BorderStyle from the
// settings, in this order; a setting that is empty or cannot be converted, or a property the
// control lacks, leaves that property as it was.
void ApplyButtonSettings(platform::Control& c, const ButtonSettings& s);

// Palette swap of one control's colours by "ScreenDefault": "PN" turns the system colours 2, 15
// and 18 into the program's own colours, "Sys" turns exactly those colours back; other values
// change nothing.
void SwapControlPalette(platform::Control& c, const std::string& screenDefault);

// The program's own palette.
inline constexpr platform::OleColor OwnTitleBlue = platform::FromRGB(1, 0, 192);      // 12582913
inline constexpr platform::OleColor OwnBackGrey = platform::FromRGB(237, 233, 216);   // 14215661
inline constexpr platform::OleColor OwnTextBlack = platform::FromRGB(1, 0, 0);        // 1
