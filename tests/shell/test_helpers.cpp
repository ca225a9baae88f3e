// The shared helpers' QString form and the special folders.
#include "shell/Helpers.h"
#include "shell/HelpersQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace std::string_literals;

namespace {

TEST(RemoveCurrencyChars, QStringForm)
{
    QString s = QStringLiteral("$1,234.50");
    runtime::RemoveCurrencyChars(s);
    EXPECT_EQ(s.size(), 9);
    EXPECT_EQ(s.left(7), QStringLiteral("1234.50"));
    EXPECT_EQ(s.at(7), QChar(0));
    EXPECT_EQ(s.at(8), QChar(0));
    EXPECT_EQ(s.toStdString(), "1234.50\0\0"s);

    QString accented = QStringLiteral("caf\u00E9 $5");
    runtime::RemoveCurrencyChars(accented);
    EXPECT_EQ(accented, QString::fromUtf16(u"caf\u00E95\0\0", 7));
}

TEST(GetSpecialFolderPath, DocumentsEndsWithSeparator)
{
    const std::string docs = GetSpecialFolderPath();
    if (docs.empty()) GTEST_SKIP() << "no documents folder";
    EXPECT_EQ(docs.back(), '/');
    EXPECT_EQ(GetSpecialFolderPath(SpecialFolder::Documents), docs);
    const std::string home = GetSpecialFolderPath(SpecialFolder::Home);
    EXPECT_FALSE(home.empty());
    EXPECT_EQ(home.back(), '/');
}

}  // namespace
