// Font test and the bundled "Tahoma".
#include "platform/Controls.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>

#include <utility>

using namespace platform;

namespace {

class HideFonts {
public:
    explicit HideFonts(const char* list)
        : had_(qEnvironmentVariableIsSet("MDCALC_HIDE_FONTS")), old_(qgetenv("MDCALC_HIDE_FONTS"))
    {
        qputenv("MDCALC_HIDE_FONTS", list);
    }
    ~HideFonts()
    {
        if (had_) qputenv("MDCALC_HIDE_FONTS", old_);
        else qunsetenv("MDCALC_HIDE_FONTS");
    }

private:
    bool had_;
    QByteArray old_;
};

TEST(Fonts, UnknownFamilyIsNotInstalled)
{
    EXPECT_FALSE(FontInstalled("No Such Font Family 8675309"));
    EXPECT_FALSE(FontInstalled(""));
}

TEST(Fonts, TahomaAfterRegisteringTheBundledCopy)
{
    const bool systemHasTahoma = FontInstalled("Tahoma");

    // Files that are missing or not fonts register nothing.
    QTemporaryFile notAFont;
    ASSERT_TRUE(notAFont.open());
    notAFont.write("not a font");
    notAFont.flush();
    EXPECT_EQ(RegisterBundledFonts({"/no/such/dir/tahoma.ttf", notAFont.fileName()}), 0);
    EXPECT_EQ(FontInstalled("Tahoma"), systemHasTahoma);

    if (!systemHasTahoma) {
        bool anyFile = false;
        for (const QString& p : DefaultBundledFontPaths()) anyFile = anyFile || QFile::exists(p);
        if (!anyFile) GTEST_SKIP() << "no bundled Tahoma on this system";
        EXPECT_GE(RegisterBundledFonts(), 1);
    }
    EXPECT_TRUE(FontInstalled("Tahoma"));
    EXPECT_TRUE(FontInstalled("tahoma"));  // names compare without regard to case
    EXPECT_TRUE(FontInstalled("TAHOMA"));
    EXPECT_EQ(RegisterBundledFonts(), 0);  // already there: nothing more to do
}

TEST(Fonts, HiddenFamiliesReportMissing)
{
    {
        HideFonts hide("Tahoma");
        EXPECT_FALSE(FontInstalled("Tahoma"));
        EXPECT_FALSE(FontInstalled("tahoma"));
        EXPECT_EQ(RegisterBundledFonts(), 0);
    }
    {
        HideFonts hide("Arial, tahoma ");
        EXPECT_FALSE(FontInstalled("Tahoma"));
        EXPECT_FALSE(FontInstalled("Arial"));
    }
    {
        HideFonts hide("Tahoma2");  // whole names only
        RegisterBundledFonts();
        bool anyFile = false;
        for (const QString& p : DefaultBundledFontPaths()) anyFile = anyFile || QFile::exists(p);
        if (anyFile) {
            EXPECT_TRUE(FontInstalled("Tahoma"));
        }
    }
}

}  // namespace

// The windows and printouts are laid out for Windows' line height of Tahoma (ascender plus
// descender, about 1.2 em); the bundled copy on its own would give lines one em high.
TEST(Fonts, BundledTahomaHasWindowsLineHeight)
{
    bool anyFile = false;
    for (const QString& p : DefaultBundledFontPaths()) anyFile = anyFile || QFile::exists(p);
    if (!anyFile) GTEST_SKIP() << "no bundled Tahoma on this system";
    RegisterBundledFonts();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(2048);
    ASSERT_EQ(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
    const QFontMetricsF metrics(tahoma);
    EXPECT_NEAR(metrics.height(), 2049.0 + 423.0, 4.0);
}

namespace {
// The darkness of a text drawn black on white: the sum over its pixels of how far each is
// from white, so thicker strokes give more.
double Ink(const QFont& font, const QString& text)
{
    QImage img(600, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(10, 50, text);
    }
    double ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += 255 - qGray(img.pixel(x, y));
    return ink;
}
} // namespace

// Bold captions use Tahoma's bold face, with its wider letters, and come out visibly heavier
// than regular ones at the sizes the windows use.
TEST(Fonts, BoldCaptionsUseTheBoldFaceAndLookBold)
{
    RegisterBundledFonts();
    if (!FontInstalled("Tahoma"))
        GTEST_SKIP() << "no Tahoma on this system";
    const QString text = QStringLiteral("Total Income For Child Support");
    for (const float size : {8.25f, 9.75f, 15.75f}) {
        SCOPED_TRACE(size);
        const QFont regular = ToQFont(FontSpec{QStringLiteral("Tahoma"), size, false});
        const QFont bold = ToQFont(FontSpec{QStringLiteral("Tahoma"), size, true});
        const QFontInfo info(bold);
        EXPECT_EQ(info.family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(info.styleName(), QStringLiteral("Bold"));
        EXPECT_TRUE(info.bold());
        EXPECT_EQ(QFontInfo(regular).styleName(), QStringLiteral("Regular"));
        // Bold letters are wider, and their strokes thicker: much more ink than the width alone.
        const double widthRatio =
            QFontMetricsF(bold).horizontalAdvance(text) / QFontMetricsF(regular).horizontalAdvance(text);
        EXPECT_GT(widthRatio, 1.05);
        EXPECT_GT(Ink(bold, text) / Ink(regular, text), 1.3);
    }
}

namespace {
// Where a text drawn at x = 0 in the font leaves ink: the first and last inked columns.
std::pair<int, int> InkColumns(const QFont& font, const QString& text)
{
    QImage img(400, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(100, 90, text);
    }
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x - 100;
                last = x - 100;
                break;
            }
    return {first, last};
}
} // namespace

// A bold narrow letter stands in the middle of its cell, so no gap opens after a slash or a
// full stop ("Gross/Yr", "7/1/22"), while every bold width stays Tahoma Bold's.
TEST(Fonts, BoldLettersStandInTheMiddleOfTheirCells)
{
    RegisterBundledFonts();
    if (!FontInstalled("Tahoma"))
        GTEST_SKIP() << "no Tahoma on this system";
    QFont regular(QStringLiteral("Tahoma"));
    regular.setPixelSize(48);
    QFont bold = regular;
    bold.setBold(true);
    // The room on either side of a letter's ink, in a face.
    auto sides = [](const QFont& font, const QString& letter) {
        const auto [first, last] = InkColumns(font, letter);
        return std::pair<double, double>{first, QFontMetricsF(font).horizontalAdvance(letter) - (last + 1)};
    };
    // The bold cell's extra room goes to both sides alike (the thickening of the strokes leans a
    // little to the right: within a twelfth of the letter height).
    for (const QString& letter : {QStringLiteral("/"), QStringLiteral("."), QStringLiteral("1"), QStringLiteral("%")}) {
        SCOPED_TRACE(letter.toStdString());
        const auto [regularBefore, regularAfter] = sides(regular, letter);
        const auto [boldBefore, boldAfter] = sides(bold, letter);
        EXPECT_NEAR(boldBefore - regularBefore, boldAfter - regularAfter, 4.0);
    }
    // Widths as Tahoma Bold has them (a slash is 1182 units of 2048 wide in it).
    bold.setPixelSize(2048);
    EXPECT_NEAR(QFontMetricsF(bold).horizontalAdvance(QStringLiteral("/")), 1182.0, 2.0);
}
