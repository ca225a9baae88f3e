#include "worksheetcalc/WorksheetFormats.h"

#include <cmath>

#include "runtime/Helpers.h"
#include "runtime/Runtime.h"

namespace worksheetcalc {

std::string_view MoneyPattern(std::string_view wsRounding)
{
    return wsRounding == "ShowCents" ? kMoneyCentsPattern : kMoneyWholePattern;
}

std::optional<double> ReadAmountText(std::string_view text)
{
    std::string cleaned(text);
    runtime::RemoveCurrencyChars(cleaned);
    const std::optional<double> value = runtime::CDbl(runtime::UntilNul(cleaned));
    if (!value || !std::isfinite(*value) || std::fabs(*value) > kAmountLimit)
        return std::nullopt;
    return value;
}

}  // namespace worksheetcalc
