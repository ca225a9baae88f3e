// How the case window reads its boxes: the numeric test of a whole text, the number at the
// start of a text, a cleaned copy of a typed amount, and a count. Reading never changes a box.
#pragma once

#include "platform/RuntimeQt.h"
#include "shell/HelpersQt.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace entry {

// The whole text reads as a number (a cleaned text ends at its first code-0 character).
inline bool ReadsAsNumber(const QString& text)
{
    return runtime::IsNumeric(text);
}

// The number at the start of the text; 0 when it starts with none.
inline double ValueOf(const QString& text)
{
    return runtime::Val(text);
}

// A copy of a typed amount with "$", ",", "%" and blanks taken out (same length, code-0 padded).
inline QString Cleaned(QString text)
{
    runtime::RemoveCurrencyChars(text);
    return text;
}

// A count: the text's value rounded to a whole number, a half to the even neighbour. nullopt
// when the count does not fit 16 bits: such a count is refused, never wrapped round.
inline std::optional<int16_t> CountOf(const QString& text)
{
    return runtime::CInt(runtime::Val(text));
}

} // namespace entry
