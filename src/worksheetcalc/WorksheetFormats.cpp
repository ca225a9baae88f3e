#include "worksheetcalc/WorksheetFormats.h"

#include <cmath>

namespace worksheetcalc {

std::string_view MoneyPattern(std::string_view wsRounding)
{
    return wsRounding == "ShowCents" ? kMoneyCentsPattern : kMoneyWholePattern;
}

EntryReading ReadEntryText(std::string_view text, EntryKind kind)
{
    const std::size_t nul = text.find('\0');
    const std::string_view shown = text.substr(0, nul);
    const std::string_view trimmed = runtime::TrimBlanks(shown);
    if (trimmed.empty() || trimmed == "$")
        return {EntryState::Blank, 0.0};
    const std::optional<double> value = runtime::FigureValue(shown, EntryRules(kind));
    if (!value || std::fabs(*value) > kAmountLimit)
        return {EntryState::NoFigure, 0.0};
    return {EntryState::Figure, *value};
}

std::optional<double> ReadAmountText(std::string_view text)
{
    const EntryReading r = ReadEntryText(text, EntryKind::Amount);
    if (r.State != EntryState::Figure)
        return std::nullopt;
    return r.Value;
}

}  // namespace worksheetcalc
