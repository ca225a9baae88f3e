#include "financecalc/EntryText.h"

#include <algorithm>

namespace financecalc {

std::string RemoveDollarChars(std::string_view text)
{
    std::string cleaned(text);
    const auto end = std::remove_if(cleaned.begin(), cleaned.end(),
                                    [](char c) { return c == ',' || c == '$'; });
    std::fill(end, cleaned.end(), '\0');
    return cleaned;
}

}  // namespace financecalc
