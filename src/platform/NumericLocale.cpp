#include "platform/NumericLocale.h"

#include <clocale>

namespace platform {

void UseCNumbers()
{
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace platform
