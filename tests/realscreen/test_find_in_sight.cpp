// The find dialog on a real screen leaves in sight what it finds: the word typed and Enter, the
// red frame round the match on its page and the dialog's frame, both as the X server has them,
// do not overlap, and the frame's red shows on the screen. Matches near the top, the middle and
// the bottom of a page, in the user manual and in the guidelines guide; the screen's size is
// the session's (1920x1080, and 1366x768 in the tests' second run).
#include "RealScreen.h"
#include "Windows.h"
#include "XSession.h"

#include "caseentry/Form1.h"
#include "platform/DocumentView.h"
#include "shell/FormFind.h"
#include "shell/FormVS.h"

#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <cmath>
#include <optional>
#include <ostream>

using namespace platform;

namespace realscreen {
namespace {

enum class Where { Top, Middle, Bottom };

struct FindCase {
    const char* name;
    bool guide;        // the guidelines guide, else the user manual
    const char* word;  // its first place in the document is where `where` says on its page
    Where where;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindInSightTest : public RealScreenTest, public ::testing::WithParamInterface<FindCase> {};

// The match's red frame on the screen, its pen included: where the preview's page shows the
// rectangle, from where the X server has the preview's own area.
std::optional<QRect> MatchOnScreen(const FormVS& preview, const QRectF& matchTwips)
{
    const std::optional<QPoint> origin = OriginOnScreen(XIdOf(preview));
    if (!origin)
        return std::nullopt;
    return OnGui([&] {
        const DocumentView* view = preview.VS.View();
        const QPoint page = view->widget()->mapTo(preview.Window(), QPoint(0, 0));
        const double scale = view->Scale();
        const double pen = std::ceil(25 * scale) + 1;  // half the mark's 50-twip pen, outside the rectangle
        const QRectF r(origin->x() + page.x() + DocumentView::kPageMargin + matchTwips.left() * scale - pen,
                       origin->y() + page.y() + DocumentView::kPageMargin + matchTwips.top() * scale - pen,
                       matchTwips.width() * scale + 2 * pen, matchTwips.height() * scale + 2 * pen);
        return std::optional<QRect>(r.toAlignedRect());
    });
}

// How many pixels of the screen's area are the mark's red (200, 0, 0), as the X server shows them;
// -1 when the screen cannot be read.
int RedPixelsIn(const QRect& area)
{
    const QRect shown = area.intersected(ScreenOnServer());
    if (shown.isEmpty())
        return 0;
    const QImage image = ScreenPixels(shown);
    if (image.isNull())
        return -1;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) >= 150 && qGreen(p) <= 60 && qBlue(p) <= 60)
                ++red;
        }
    return red;
}

TEST_P(FindInSightTest, TheMatchStaysInSightWhileTheDialogIsOpen)
{
    const FindCase& c = GetParam();
    const QString word = QString::fromLatin1(c.word);
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        ChooseMenu(c.guide ? f1->WSInstructions : f1->ViewManual);
        FormVS* preview = WaitForActive<FormVS>();
        ASSERT_NE(preview, nullptr);

        // Where the word first stands: on which page, and how far down it.
        const FindResult first = OnGui([&] { return preview->VS.FindText(word); });
        ASSERT_GT(first.page, 0) << "the document has no " << c.word;
        const double down = OnGui([&] { return first.rect.center().y() / preview->VS.Page(first.page)->height; });
        switch (c.where) {
        case Where::Top:
            ASSERT_LT(down, 0.25) << c.word << " stands " << down << " of the way down its page";
            break;
        case Where::Middle:
            ASSERT_NEAR(down, 0.5, 0.1) << c.word << " stands " << down << " of the way down its page";
            break;
        case Where::Bottom:
            ASSERT_GT(down, 0.75) << c.word << " stands " << down << " of the way down its page";
            break;
        }

        FormFind* find = OpenFindAndType(*preview, word);
        ASSERT_NE(find, nullptr);
        XKey(QStringLiteral("Return"));
        ASSERT_TRUE(WaitFor([&] {
            return preview->VS.PreviewPage() == first.page && !preview->VS.Page(first.page)->markOps.empty();
        }, 5000)) << "the match on page " << first.page << " is not marked";

        // The window manager moves the frame when the program moves the dialog.
        std::optional<QRect> dialog, match;
        const bool apart = WaitFor([&] {
            dialog = FrameOnScreen(XIdOf(*find));
            match = MatchOnScreen(*preview, first.rect);
            return dialog && match && !dialog->intersects(*match);
        }, 3000);
        ASSERT_TRUE(dialog.has_value()) << "the dialog is not on the screen";
        ASSERT_TRUE(match.has_value()) << "the preview is not on the screen";
        EXPECT_TRUE(apart) << "the dialog's frame " << Described(*dialog) << " covers the match's frame "
                           << Described(*match);
        EXPECT_TRUE(ScreenOnServer().contains(*dialog)) << "the dialog's frame " << Described(*dialog);
        // The frame's outline is some pixels wide all round: at least the length of its sides shows.
        const int red = RedPixelsIn(*match);
        EXPECT_GE(red, match->width() + match->height()) << "the red frame hardly shows: " << red << " red pixels in "
                                                          << Described(*match);
        EXPECT_TRUE(OnGui([find] { return IsActiveOnScreen(*find); })) << "the dialog lost the keyboard";

        ClickOn(find->Exit);
        EXPECT_TRUE(WaitFor([] { return !IsInstanceLoaded<FormFind>(); })) << "the dialog did not close";
    });
}

// Words whose first place in each document lies near the top, the middle or the bottom of a page
// (the test checks it holds).
INSTANTIATE_TEST_SUITE_P(Matches, FindInSightTest,
                         ::testing::Values(FindCase{"ManualTop", false, "commands", Where::Top},
                                           FindCase{"ManualMiddle", false, "adjustments", Where::Middle},
                                           FindCase{"ManualBottom", false, "separately", Where::Bottom},
                                           FindCase{"GuideTop", true, "article", Where::Top},
                                           FindCase{"GuideMiddle", true, "presumed", Where::Middle},
                                           FindCase{"GuideBottom", true, "voluntarily", Where::Bottom}),
                         [](const ::testing::TestParamInfo<FindCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
