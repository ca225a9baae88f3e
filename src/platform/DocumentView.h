// The preview of a document surface: one page at a time, at a zoom, with the surface's overlays
// (the find mark among them). It shows the surface's preview page and follows its changes.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QScrollArea>

namespace platform {

class DocumentSurface;

class DocumentView : public QScrollArea {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr);

    void SetSurface(DocumentSurface* surface);
    DocumentSurface* Surface() const { return surface_; }

    // 1.0 shows the page at its real size on the screen.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // The page shown (the surface's preview page); paging stays within the document.
    int Page() const;
    void ShowPage(int page);
    void NextPage();
    void PreviousPage();

    // Scrolls so that a rectangle (twips of the shown page) is in view.
    void ScrollIntoView(const QRectF& rectTwips);
    // Where a rectangle (twips of the shown page) stands on the screen, in pixels.
    QRectF OnScreen(const QRectF& rectTwips) const;

    // The grey space round the page, in pixels.
    static constexpr int kPageMargin = 12;

    // Screen pixels per twip at the current zoom.
    double Scale() const;

private:
    class PageWidget;
    void Refresh();

    QPointer<DocumentSurface> surface_;
    PageWidget* page_ = nullptr;
    double zoom_ = 1.0;
};

}  // namespace platform
