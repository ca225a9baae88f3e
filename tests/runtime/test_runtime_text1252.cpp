// Windows-1252 to and from UTF-8.
#include "runtime/Text1252.h"

#include <gtest/gtest.h>

#include <string>

using namespace runtime;
using namespace std::string_literals;

namespace {

TEST(Text1252, KnownCharacters)
{
    EXPECT_EQ(Utf8FromWin1252("abc"), "abc");
    EXPECT_EQ(Utf8FromWin1252("\x80"), "\u20AC");
    EXPECT_EQ(Utf8FromWin1252("caf\xE9"), "caf\u00E9");
    EXPECT_EQ(Utf8FromWin1252("\x93quoted\x94"), "\u201Cquoted\u201D");
    EXPECT_EQ(Utf8FromWin1252("\x96"), "\u2013");
    EXPECT_EQ(Utf8FromWin1252("a\0b"s), "a\0b"s);

    EXPECT_EQ(Win1252FromUtf8("caf\u00E9"), "caf\xE9");
    EXPECT_EQ(Win1252FromUtf8("\u20AC 5"), "\x80 5");
    EXPECT_EQ(Win1252FromUtf8("\u2019"), "\x92");
    EXPECT_EQ(Win1252FromUtf8("\u6F22"), "?");             // not in 1252
    EXPECT_EQ(Win1252FromUtf8("\U0001F600x"), "?x");
    EXPECT_EQ(Win1252FromUtf8("a\xFF" "b"), "a?b");         // not UTF-8
    EXPECT_EQ(Win1252FromUtf8("\xC3"), "?");                // cut short
    EXPECT_EQ(Win1252FromUtf8("\xC0\xAF"), "??");           // overlong form
    EXPECT_EQ(Win1252FromUtf8("\u6F22", '_'), "_");
}

TEST(Text1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Utf8FromWin1252(all);
    EXPECT_EQ(Win1252FromUtf8(utf8), all);
    EXPECT_EQ(Utf8FromWin1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

TEST(Text1252, TellsWhichCharactersItHasAByteFor)
{
    for (char32_t c : {U'a', U'\u00e9', U'\u20ac', U'\u2019', U'\u0081', U'\u00ff', U'"'})
        EXPECT_TRUE(HasWin1252Byte(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'\u0141', U'\u1ec5', U'\u4e2d', U'\U0001F600', char32_t(0xD800), char32_t(0x0100)})
        EXPECT_FALSE(HasWin1252Byte(c)) << static_cast<unsigned>(c);
}

}  // namespace
