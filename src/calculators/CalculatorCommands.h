#pragma once
// What the three side calculators (the financial calculator, the defined-benefit pension
// valuation and the 72(t) withdrawal calculator) share: their opening from a caller window, the
// return to that caller, and the quit and printer set-up commands of their menus. The
// calculators read and write nothing of the case; nothing here may either.
//
// A caller window opens a calculator with its own code (FinCalcCaller):
//   OpenFinancialCalculator(kCallerChildSupport);   // from the child support results window
// The calculator's return command and its unload show that caller again (ShowFinCalcCaller).

#include <QString>

#include <cstdint>

namespace platform {
class CommonDialog;
class TextBox;
} // namespace platform

inline constexpr std::int16_t kCallerCaseWindow = 1;    // Form1
inline constexpr std::int16_t kCallerAlimony = 3;       // Form3
inline constexpr std::int16_t kCallerChildSupport = 5;  // Form5

// Each records the caller in FinCalcCaller, scales a newly loaded calculator once (one found
// loaded is only shown and brought to the front), shows it not modal and hides the caller's
// window. The pension calculator opened from the case window also hides the worksheet windows.
void OpenFinancialCalculator(std::int16_t caller);
void OpenDefinedBenefitCalculator(std::int16_t caller);
void Open72tCalculator(std::int16_t caller);

// The window a caller code names: 3 "Form3", 5 "Form5", any other "Form1".
QString FinCalcCallerName(std::int16_t caller);

// Shows the window FinCalcCaller names, not modal, when that window is still loaded; nothing
// while the program is quitting (QuitFlag 1).
void ShowFinCalcCaller();

// "Quit Program": asks whether to quit; on Yes sets QuitFlag, unloads every window (failures
// ignored) and ends the program; on No nothing happens.
void QuitProgramCommand();

// "Printer Setup": the printer set-up dialog; the program's printer follows the choice. Every
// failure, a cancelled dialog included, is passed over.
void PrinterSetupCommand(platform::CommonDialog& dialog);

// Gives a help window's whole text the size 12 × DisplayScaleMin points, caret at the start.
void SizeHelpText(platform::TextBox& text);
