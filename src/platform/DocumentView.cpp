#include "platform/DocumentView.h"

#include "platform/DocumentSurface.h"

#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kBorder = DocumentView::kPageMargin;
}

class DocumentView::PageWidget : public QWidget {
public:
    explicit PageWidget(DocumentView* view) : QWidget(view), view_(view) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        DocumentSurface* surface = view_->Surface();
        const DocumentPage* page = surface ? surface->Page(view_->Page()) : nullptr;
        if (!page)
            return;
        const double scale = view_->Scale();
        const QRectF paper(kBorder, kBorder, page->width * scale, page->height * scale);
        painter.fillRect(paper, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(paper.adjusted(-1, -1, 0, 0));
        painter.setClipRect(paper);
        painter.translate(kBorder, kBorder);
        painter.scale(scale, scale);
        surface->RenderPage(painter, view_->Page());
    }

private:
    DocumentView* view_;
};

DocumentView::DocumentView(QWidget* parent) : QScrollArea(parent), page_(new PageWidget(this))
{
    setWidget(page_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    Refresh();
}

void DocumentView::SetSurface(DocumentSurface* surface)
{
    if (surface_)
        disconnect(surface_, nullptr, this, nullptr);
    surface_ = surface;
    if (surface_) {
        connect(surface_, &DocumentSurface::documentChanged, this, [this] { Refresh(); });
        connect(surface_, &DocumentSurface::previewPageChanged, this, [this](int) { Refresh(); });
        connect(surface_, &DocumentSurface::scrollIntoViewRequested, this,
                [this](QRectF r) { ScrollIntoView(r); });
    }
    Refresh();
}

void DocumentView::SetZoom(double zoom)
{
    if (zoom > 0.05 && zoom < 20)
        zoom_ = zoom;
    Refresh();
}

double DocumentView::Scale() const
{
    return zoom_ * logicalDpiX() / kTwipsPerInch;
}

int DocumentView::Page() const
{
    if (!surface_ || surface_->PageCount() == 0)
        return 0;
    return std::clamp(surface_->PreviewPage(), 1, surface_->PageCount());
}

void DocumentView::ShowPage(int page)
{
    if (surface_)
        surface_->SetPreviewPage(page);  // refreshes through the surface's signal
}

void DocumentView::NextPage()
{
    ShowPage(Page() + 1);
}

void DocumentView::PreviousPage()
{
    ShowPage(Page() - 1);
}

void DocumentView::ScrollIntoView(const QRectF& rectTwips)
{
    const double scale = Scale();
    const QRectF r(kBorder + rectTwips.left() * scale, kBorder + rectTwips.top() * scale,
                   rectTwips.width() * scale, rectTwips.height() * scale);
    ensureVisible(static_cast<int>(r.center().x()), static_cast<int>(r.center().y()),
                  static_cast<int>(r.width() / 2) + 50, static_cast<int>(r.height() / 2) + 50);
}

QRectF DocumentView::OnScreen(const QRectF& rectTwips) const
{
    const double scale = Scale();
    const QPoint page = page_->mapToGlobal(QPoint(0, 0));
    return {page.x() + kBorder + rectTwips.left() * scale, page.y() + kBorder + rectTwips.top() * scale,
            rectTwips.width() * scale, rectTwips.height() * scale};
}

void DocumentView::Refresh()
{
    const DocumentPage* page = surface_ ? surface_->Page(Page()) : nullptr;
    const double scale = Scale();
    const double w = page ? page->width : kLetterWidthTwips;
    const double h = page ? page->height : kLetterHeightTwips;
    page_->resize(static_cast<int>(std::ceil(w * scale)) + 2 * kBorder,
                  static_cast<int>(std::ceil(h * scale)) + 2 * kBorder);
    page_->update();
}

}  // namespace platform
