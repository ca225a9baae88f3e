#pragma once
// What the side calculators share in reading their boxes and answering them: the title and
// buttons of their messages, and the amount cleaner of the pension and 72(t) windows. Plain
// C++, no Qt, no window.

#include <string>
#include <string_view>

namespace financecalc {

// Every rejected entry and every calculation message of the side calculators is shown through
// the program's message box with this title and one OK button (buttons value 0).
inline constexpr std::string_view kEntryErrorTitle = "Entry Error";
inline constexpr int kEntryErrorButtons = 0;

// A copy of a typed amount with every "," and "$" deleted (blanks and "%" stay), the remaining
// characters in order at the front and the freed places at the end holding characters of code
// 0, which the number readers stop at: "$1,500" gives "1500\0\0". The box keeps its own text.
std::string RemoveDollarChars(std::string_view text);

}  // namespace financecalc
