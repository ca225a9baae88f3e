#pragma once
// Program-wide values kept by the application shell: the scale factors of the last window scaled,
// the screen they were worked out from, the palette background, the message box's answer, the
// quit flag, the openers that the preview, calculators and screen-image printout return to,
// and the worksheet's zoom state. Plain C++ so that any module can read them.
//
// IncomePeriodFactor lives with the income windows (income/IncomePeriods.h).

#include <cstdint>
#include <string>

// Screen the last window was scaled for (ScaleAndThemeForm / ScaleAndThemeTabForm).
inline float ScreenTwipsPerPixelX = 15.0f;
inline float ScreenTwipsPerPixelY = 15.0f;
inline float ScreenWidthPx = 800.0f;   // also read by the worksheet's zoom
inline float ScreenHeightPx = 600.0f;

// Scale factors of the last window scaled: positions and widths, positions and heights, fonts.
inline double DisplayScaleX = 1.0;
inline double DisplayScaleY = 1.0;
inline double DisplayScaleMin = 1.0;

// Background colour of the current palette (colour number, see platform/Colors.h):
// RGB(237, 233, 216) under the program's own palette, system colour 15 under the system one.
inline std::int32_t PaletteBackColor = 14215661;

// Answer of the message box being shown: 6 Yes, 7 No, 0 otherwise; 0 between messages.
inline std::int16_t BoxResult = 0;

// Set once the user has confirmed quitting; unload handlers then stop asking.
inline std::int16_t QuitFlag = 0;

// Who opened the print-preview window: "Manual" (the case window), "Form3", "Form5", "Form9".
inline std::string PreviewCaller;

// The default folder for saved files ("DataLoc") as the save commands last read it.
inline std::string DataFolderPath;

// Who opened a side calculator: 1 Form1, 3 Form3, 5 Form5.
inline std::int16_t FinCalcCaller = 0;

// Who opened the screen-image printout: 1 Form1, 3 Form3, 5 Form5, 7 Form7, 9 FormFin,
// 17 FormOnight, 22 FormDepends, 72 Form72t.
inline std::int16_t PrintScreenCaller = 0;

// The worksheet window's zoom state, "Large" or "Small"; not saved, every run starts "Large".
inline std::string WorksheetZoom = "Large";

// The preparer's name and office as the last direct printout read them from the settings.
inline std::string ReportPreparerName;
inline std::string ReportPreparerOffice;
