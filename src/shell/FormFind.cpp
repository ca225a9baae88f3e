#include "shell/FormFind.h"

#include "platform/Dialogs.h"
#include "platform/DocumentSurface.h"
#include "shell/DesignStyles.h"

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
    } else {
        MsgBox(QStringLiteral("Cannot find the string ' ") + txtFind.Text() + QStringLiteral(" ' in the document. "),
               msgbox::OKOnly | msgbox::Information, QStringLiteral("Not Found"));
        searchPos_ = 0;
    }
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
