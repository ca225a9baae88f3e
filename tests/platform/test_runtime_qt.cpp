// The runtime's number readers and formatters on a box's QString text.
#include "platform/RuntimeQt.h"

#include <gtest/gtest.h>

#include <string>

using namespace runtime;
using namespace std::string_literals;

namespace {

TEST(RuntimeQt, ReadersAndFormatters)
{
    EXPECT_EQ(Val(QString("12.5 nights")), 12.5);
    // Code 0 is kept in the conversion, so it still ends the number.
    EXPECT_EQ(Val(QString::fromStdString("1234\0\0"s)), 1234);
    EXPECT_TRUE(IsNumeric(QString::fromStdString("1234\0\0"s)));
    EXPECT_EQ(CInt(QString("6")), 6);
    EXPECT_EQ(FormatQ(1234.5f, "$###,##0"), QStringLiteral("$1,235"));
    EXPECT_EQ(CStrQ(0.25), QStringLiteral("0.25"));
    EXPECT_EQ(PrintedNumberQ(2), QStringLiteral(" 2 "));
}

}  // namespace
