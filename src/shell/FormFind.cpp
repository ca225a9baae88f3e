#include "shell/FormFind.h"

#include "platform/Dialogs.h"
#include "platform/DocumentControl.h"
#include "platform/ScreenMetrics.h"
#include "shell/DesignStyles.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

using namespace platform;

FormFind::FormFind() : Form("FormFind")
{
    SetCaption(QStringLiteral("Find Text"));
    SetClientSize(5160, 1800);
    SetFixedDialog(true);

    Label1.SetCaption(QStringLiteral("Enter Text String To Find"));
    Label1.Move(240, 180, 4680, 255);
    txtFind.Move(240, 480, 4680, 315);
    CommandButton& first = btnFind.Add(0);
    first.SetCaption(QStringLiteral("Find First"));
    first.Move(240, 1080, 1455, 435);
    first.SetTag(design::ButtonMarker);
    CommandButton& next = btnFind.Add(1);
    next.SetCaption(QStringLiteral("Find Next"));
    next.Move(1852, 1080, 1455, 435);
    next.SetTag(design::ButtonMarker);
    // Enter searches: from the start the first time, then on from the last match.
    next.SetDefault(true);
    Exit.SetCaption(QStringLiteral("Exit"));
    Exit.Move(3465, 1080, 1455, 435);
    Exit.SetTag(design::ButtonMarker);

    btnFind.Click = [this](int Index) { btnFind_Click(Index); };
    Exit.Click = [this] { Exit_Click(); };
}

void FormFind::RemoveMark()
{
    if (surface_ == nullptr)
        return;
    if (searchPage_ < 1)
        searchPage_ = 1;
    // An empty replaceable overlay takes the previous mark away.
    surface_->StartOverlay(searchPage_, true);
    surface_->EndOverlay();
}

void FormFind::btnFind_Click(int Index)
{
    if (surface_ == nullptr)
        return;
    RemoveMark();
    if (Index == 0) {
        searchPos_ = 0;
        searchPage_ = 1;
    }
    const FindResult found = surface_->FindText(txtFind.Text(), searchPage_, searchPos_);
    searchPage_ = found.page;
    if (found.page > 0) {
        searchPos_ = found.endPosition;
        surface_->StartOverlay(found.page, true);
        surface_->DrawRectangle(found.rect.left(), found.rect.top(), found.rect.right(), found.rect.bottom());
        surface_->EndOverlay();
        surface_->SetPreviewPage(found.page);
        surface_->ScrollIntoView(found.rect);
        StandClearOf(surface_->OnScreen(found.rect), surface_->ViewOnScreen());
    } else {
        MsgBox(QStringLiteral("Cannot find the string ' ") + txtFind.Text() + QStringLiteral(" ' in the document. "),
               msgbox::OKOnly | msgbox::Information, QStringLiteral("Not Found"));
        searchPos_ = 0;
    }
}

void FormFind::StandClearOf(const QRectF& match, const QRectF& view)
{
    // A margin round the mark for its pen and for a window manager's frame, which may stand a
    // little wider and lower than the one the dialog is sized for.
    const double marginX = 16 * ScreenTwipsPerPixelX();
    const double marginY = 16 * ScreenTwipsPerPixelY();
    const QRectF kept = match.adjusted(-marginX, -marginY, marginX, marginY);
    const double width = Width();
    const double height = Height();
    if (!QRectF(Left(), Top(), width, height).intersects(kept))
        return;
    const WorkArea a = ScreenWorkArea();
    const double screenTop = a.top;
    const double screenBottom = a.top + a.height;
    const double below = kept.bottom();
    const double above = kept.top() - height;
    // Within the page view first (clear of the preview's menus and page buttons above it), then
    // anywhere on the screen.
    const bool fits[] = {below + height <= std::min(view.bottom(), screenBottom), above >= std::max(view.top(), screenTop),
                         below + height <= screenBottom, above >= screenTop};
    const double tops[] = {below, above, below, above};
    for (std::size_t i = 0; i < std::size(fits); ++i) {
        if (fits[i]) {
            Move(Left(), static_cast<float>(tops[i]));
            return;
        }
    }
    // A match about as tall as the screen: beside it, on the side with more room.
    const double right = kept.right();
    const double left = kept.left() - width;
    const double roomRight = a.left + a.width - right;
    const double roomLeft = kept.left() - a.left;
    Move(static_cast<float>(roomRight >= roomLeft ? right : left), Top());
}

void FormFind::Exit_Click()
{
    Unload();
}

void FormFind::Form_Unload(int& /*Cancel*/)
{
    // However the dialog is closed, no mark stays in the preview.
    RemoveMark();
}
