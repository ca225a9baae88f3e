#pragma once
// A document surface placed in a window as a control: the page on screen with a small page and
// zoom bar above it. Drawing goes through the DocumentSurface side, so the window's code draws on
// the control itself:
//
//   DocumentControl VS{this, "VS"};
//   VS.StartDoc(); VS.PrintParagraph("..."); VS.EndDoc();

#include "platform/Controls.h"
#include "platform/DocumentSurface.h"

#include <QString>

namespace platform {

class DocumentView;

class DocumentControl : public Control, public DocumentSurface {
public:
    DocumentControl(Parent parent, QString name);
    ~DocumentControl() override;

    // The drawing font is the document's; the control itself has no font of its own.
    bool HasFont() const override { return false; }
    using DocumentSurface::Font;
    using DocumentSurface::FontBold;
    using DocumentSurface::FontItalic;
    using DocumentSurface::FontName;
    using DocumentSurface::FontSize;
    using DocumentSurface::FontUnderline;
    using DocumentSurface::SetFont;
    using DocumentSurface::SetFontBold;
    using DocumentSurface::SetFontItalic;
    using DocumentSurface::SetFontName;
    using DocumentSurface::SetFontSize;
    using DocumentSurface::SetFontUnderline;

    // The on-screen page view (paging and zoom).
    DocumentView* View() const { return view_; }

    // Where a rectangle of the page on show stands on the screen, and the part of the screen that
    // shows the page, in twips from the screen's top-left corner: a window kept clear of them
    // leaves them in sight.
    QRectF OnScreen(const QRectF& pageTwips) const;
    QRectF ViewOnScreen() const;

private:
    DocumentView* view_ = nullptr;
};

}  // namespace platform
