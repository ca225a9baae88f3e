/*
 * Supplies today's date, either from the local clock or from a date pinned in a function-local
 * static, and writes dates as M/d/yyyy. Today checks the pin first, so after SetTodayForTesting
 * every Today and ShortDate() call returns the pinned date until nullopt is passed.
 */
#include "runtime/Runtime.h"

#include <ctime>

namespace runtime {

namespace {
std::optional<std::chrono::year_month_day>& PinnedToday()
{
    static std::optional<std::chrono::year_month_day> pinned;
    return pinned;
}
}  // namespace

std::chrono::year_month_day Today()
{
    if (PinnedToday()) return *PinnedToday();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

void SetTodayForTesting(std::optional<std::chrono::year_month_day> date) { PinnedToday() = date; }

std::string ShortDate(std::chrono::year_month_day date)
{
    // std::to_string adds no leading zeros: March 5, 2024 gives "3/5/2024".
    return std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<int>(date.year()));
}

std::string ShortDate() { return ShortDate(Today()); }

}  // namespace runtime
