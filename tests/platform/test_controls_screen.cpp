// Screen metrics on faked screens and the colour encoding.
#include "platform/Colors.h"
#include "platform/ScreenMetrics.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScreenMetricsTest, FakedScreensGiveSizesAndTwipsPerPixel)
{
    struct Case {
        ScreenInfo screen;
        double widthTwips, heightTwips;
        int px1500;
    };
    const Case cases[] = {
        {{640, 480, 12, 12}, 7680, 5760, 125},
        {{800, 600, 15, 15}, 12000, 9000, 100},
        {{1024, 768, 15, 15}, 15360, 11520, 100},
        {{1280, 960, 12, 12}, 15360, 11520, 125},
        {{1280, 960, 15, 15}, 19200, 14400, 100},
    };
    for (const Case& c : cases) {
        FakeScreenScope scope(c.screen);
        EXPECT_FLOAT_EQ(ScreenWidthPx(), static_cast<float>(c.screen.widthPx));
        EXPECT_FLOAT_EQ(ScreenHeightPx(), static_cast<float>(c.screen.heightPx));
        EXPECT_FLOAT_EQ(ScreenTwipsPerPixelX(), static_cast<float>(c.screen.twipsPerPixelX));
        EXPECT_DOUBLE_EQ(ScreenWidthTwips(), c.widthTwips);
        EXPECT_DOUBLE_EQ(ScreenHeightTwips(), c.heightTwips);
        EXPECT_EQ(TwipsToPixelsX(1500), c.px1500);
        EXPECT_DOUBLE_EQ(PixelsToTwipsY(10), 10.0 * c.screen.twipsPerPixelY);
    }
}

TEST(ScreenMetricsTest, ScaleFactorsFromTwipsAreExact)
{
    // The start-up stop compares the horizontal factor with 0.64 exactly.
    FakeScreenScope scope({640, 480, 12, 12});
    EXPECT_TRUE(ScreenWidthTwips() / 12000.0 == 0.64);
    FakeScreenScope scope2({1024, 768, 15, 15});
    EXPECT_TRUE(ScreenWidthTwips() / 12000.0 == 1.28);
    EXPECT_TRUE(ScreenHeightTwips() / 9000.0 == 1.28);
}

TEST(ScreenMetricsTest, ScopeRestoresThePreviousScreen)
{
    FakeScreenScope outer({800, 600, 15, 15});
    {
        FakeScreenScope inner({1280, 960, 12, 12});
        EXPECT_FLOAT_EQ(ScreenWidthPx(), 1280);
    }
    EXPECT_FLOAT_EQ(ScreenWidthPx(), 800);
}

TEST(ScreenMetricsTest, RealScreenHasWholeTwipsPerPixel)
{
    const ScreenInfo s = CurrentScreen();
    EXPECT_GT(s.widthPx, 0);
    EXPECT_GE(s.twipsPerPixelX, 1);
}

TEST(ColorsTest, DirectColoursPackRedLowest)
{
    struct Case {
        int r, g, b;
        OleColor value;
    };
    const Case cases[] = {
        {255, 192, 192, 12632319}, {1, 0, 192, 12582913}, {237, 233, 216, 14215661}, {1, 0, 0, 1}, {128, 128, 128, 8421504},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromRGB(c.r, c.g, c.b), c.value);
        EXPECT_FALSE(IsSystemColor(c.value));
        EXPECT_EQ(ToQColor(c.value), QColor(c.r, c.g, c.b));
        EXPECT_EQ(FromQColor(QColor(c.r, c.g, c.b)), c.value);
    }
}

TEST(ColorsTest, HighBitNamesASystemColour)
{
    EXPECT_EQ(SystemColor(15), static_cast<OleColor>(0x8000000F));
    EXPECT_EQ(SystemColor(18), static_cast<OleColor>(0x80000012));
    EXPECT_TRUE(IsSystemColor(SystemColor(2)));
    EXPECT_EQ(SystemColorIndex(SystemColor(18)), 18);
    EXPECT_EQ(ToQColor(SystemColor(syscolor::ButtonFace)), QColor(212, 208, 200));
    EXPECT_EQ(ToQColor(SystemColor(syscolor::ButtonText)), QColor(0, 0, 0));
    EXPECT_EQ(ToQColor(SystemColor(syscolor::WindowBackground)), QColor(255, 255, 255));
    // Plain black is a direct colour, never the button-text system colour.
    EXPECT_NE(FromRGB(0, 0, 0), SystemColor(18));
    EXPECT_EQ(ToQColor(SystemColor(200)), QColor(0, 0, 0));
}

} // namespace
