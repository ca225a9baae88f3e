// The worksheet as a user sees it on the usual screens: every caption and column head fits its
// label (no line cut off at the side or the bottom), the court seal fills its box, the page
// fits across the frame's work area, and the frame fits the screen.
#include "WorksheetWindowTest.h"

#include "platform/Controls.h"
#include "worksheet/WorksheetSetUp.h"

#include <QFontMetricsF>
#include <QWidget>

using namespace platform;

namespace {

class WorksheetFitTest : public WorksheetWindowTest {};

// Whatever a label shows that does not fit it, one entry per label.
QStringList ClippedCaptions(const Form& form)
{
    QStringList clipped;
    for (const Control* c : form.Controls()) {
        const auto* label = dynamic_cast<const Label*>(c);
        if (label == nullptr || label->Caption().isEmpty())
            continue;
        const QFontMetricsF metrics(ToQFont(label->Font()));
        const QStringList lines = label->Caption().split(QLatin1Char('\n'));
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const double width = TwipsToPixelsX(label->Width());
        const double height = TwipsToPixelsY(label->Height());
        const double needed = lines.size() * metrics.height();
        if (widest > width + 0.5 || needed > height + 1.5)
            clipped << QStringLiteral("%1(%2) \"%3\": %4 x %5 px needed, %6 x %7 px given")
                           .arg(label->Name())
                           .arg(label->Index())
                           .arg(lines.first())
                           .arg(widest, 0, 'f', 1)
                           .arg(needed, 0, 'f', 1)
                           .arg(width)
                           .arg(height);
    }
    return clipped;
}

TEST_F(WorksheetFitTest, EveryCaptionFitsItsLabelOnTheUsualScreens)
{
    const ScreenInfo screens[] = {{800, 600, 15, 15}, {1024, 768, 15, 15}, {1366, 768, 15, 15}, {1920, 1080, 15, 15}};
    for (const ScreenInfo& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.widthPx) + " x " + std::to_string(screen.heightPx));
        DiscardAllForms();
        SetFakeScreen(screen);
        LayOutWorksheetWindows();
        Case(CaseCustody::Split, false);
        Form9& f9 = OpenWorksheet();  // the family names are the page's longest heads
        const QStringList clipped = ClippedCaptions(f9);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
        // The court seal grows with the sheet: as large as its box lets it.
        const QSize sealBox(TwipsToPixelsX(f9.Picture3.Width()), TwipsToPixelsY(f9.Picture3.Height()));
        const QSize seal = f9.Picture3.Picture().size();
        EXPECT_TRUE(seal.width() <= sealBox.width() && seal.height() <= sealBox.height());
        EXPECT_TRUE(seal.width() >= sealBox.width() - 1 || seal.height() >= sealBox.height() - 1);

        const MDIForm1& frame = Frame();
        EXPECT_LE(frame.Left() + frame.Width(), screen.widthPx * 15.0f + 1);
        EXPECT_LE(frame.Top() + frame.Height(), screen.heightPx * 15.0f + 1);
        // The page needs no scrolling across: it fits beside the vertical scroll bar.
        const QWidget* viewport = f9.Window()->parentWidget();
        ASSERT_NE(viewport, nullptr);
        EXPECT_LE(f9.Window()->width(), viewport->width());
        for (const CommandButton* b : {&frame.Clear, &frame.GetDataFromCommand, &frame.Return,
                                       &frame.CalculateWSCommand})
            EXPECT_EQ(b->CaptionLines().size(), 1) << b->Caption().toStdString();
    }
}

} // namespace
