#pragma once
// What the side calculators share in answering their boxes: the title and buttons of their
// messages. Their boxes are read by the one rule of runtime/FigureText.h. Plain C++, no Qt, no
// window.

#include <string_view>

namespace financecalc {

// Every rejected entry and every calculation message of the side calculators is shown through
// the program's message box with this title and one OK button (buttons value 0).
inline constexpr std::string_view kEntryErrorTitle = "Entry Error";
inline constexpr int kEntryErrorButtons = 0;

}  // namespace financecalc
