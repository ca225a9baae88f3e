#pragma once
// "Find Text": searches the preview's document for a text, shown modal over the preview.
// "Find First" starts at page 1, "Find Next" (the default button, which Enter presses) goes on
// after the last match, from page 1 when there is none; the match is outlined in red on its
// page and shown, and the dialog moves off it, as editors' find dialogs do, when it stands
// over it. Closing the dialog removes the mark.

#include "platform/Form.h"

#include <QRectF>

namespace platform {
class DocumentControl;
}

class FormFind : public platform::Form {
public:
    FormFind();

    // The document searched (the preview's page view); set by the preview before showing.
    void SetSurface(platform::DocumentControl* Surface) { surface_ = Surface; }

    void btnFind_Click(int Index);  // 0 "Find First", 1 "Find Next"
    void Exit_Click();

    // The search state: the page searched from (0 after a miss) and the position on it.
    int SearchPage() const { return searchPage_; }
    int SearchPosition() const { return searchPos_; }

protected:
    void Form_Unload(int& Cancel) override;

private:
    void RemoveMark();
    // Moves the dialog off the match (twips on the screen) when it stands over it: below the
    // match, else above it within the page view, else wherever on the screen the match stays
    // clear.
    void StandClearOf(const QRectF& match, const QRectF& view);

    platform::DocumentControl* surface_ = nullptr;
    int searchPage_ = 0;
    int searchPos_ = 0;

public:
    platform::Label Label1{this, "Label1"};
    platform::TextBox txtFind{this, "txtFind"};
    platform::ControlArray<platform::CommandButton> btnFind{this, "btnFind"};
    platform::CommandButton Exit{this, "Exit"};
};
