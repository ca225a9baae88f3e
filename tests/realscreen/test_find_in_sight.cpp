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

#include <QScrollArea>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>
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

std::string Described(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

unsigned long XIdOf(const Form& f)
{
    return OnGui([&f] { return static_cast<unsigned long>(f.Window()->winId()); });
}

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

// How many pixels of the screen's area are the mark's red (200, 0, 0), as the X server shows them.
int RedPixelsIn(const QRect& area)
{
    struct Closer {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };
    const std::unique_ptr<xcb_connection_t, Closer> c(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(c.get()) != 0)
        return -1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
    const QRect shown = area.intersected(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
    if (shown.isEmpty())
        return 0;
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(c.get(),
                            xcb_get_image(c.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          static_cast<int16_t>(shown.x()), static_cast<int16_t>(shown.y()),
                                          static_cast<uint16_t>(shown.width()), static_cast<uint16_t>(shown.height()),
                                          ~0u),
                            nullptr),
        &std::free);
    if (!image || image->depth != 24)
        return -1;
    // 24-bit colour comes as 32-bit pixels, blue, green, red and a spare byte.
    const uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    int red = 0;
    for (int i = 0; i + 3 < length; i += 4)
        if (data[i + 2] >= 150 && data[i + 1] <= 60 && data[i] <= 60)
            ++red;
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

        ChooseMenu(preview->Findtxt);
        FormFind* find = WaitForActive<FormFind>();
        ASSERT_NE(find, nullptr);
        ASSERT_TRUE(WaitFor([find] { return QtFocusedControl(*find) == &find->txtFind; }))
            << "the keyboard is not in the text box";
        XType(word);
        ASSERT_TRUE(WaitFor([&] { return find->txtFind.Text() == word; }, 3000));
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
