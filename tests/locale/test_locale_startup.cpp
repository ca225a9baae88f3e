// The program's start-up under the user's language: once the application object has applied the
// user's locale to the C library, the numeric category is "C" again, so no library writes or
// reads numbers with a comma; the other categories keep the user's locale.
#include "LocaleTest.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TEST(LocaleStartUp, NumbersAreInTheCLocaleAndTheRestFollowsTheUser)
{
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 640.5);
    EXPECT_STREQ(text, "640.50");
    EXPECT_EQ(std::strtod("640.50", nullptr), 640.5);

    // Under a user's locale given by the environment, the other categories are the user's.
    const char* const all = std::getenv("LC_ALL");
    if (all != nullptr && *all != '\0') {
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), all) << "when missing, " << testlocale::MissingLocale(all);
        EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), all);
    }
}

}  // namespace
