#pragma once
// The C library's numbers in the "C" locale for the whole run. QApplication's constructor applies
// the user's locale to every category of the C library, after which printf, strtod and the like
// in any library would write and read "1,5" under a decimal-comma language. The program's own
// number texts do not depend on it; this keeps every other library's from doing so either.
// Called right after the application object is made; dates, character classes and messages
// keep the user's locale.

namespace platform {

void UseCNumbers();

}  // namespace platform
