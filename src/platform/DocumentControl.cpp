#include "platform/DocumentControl.h"

#include "platform/DocumentView.h"
#include "platform/ScreenMetrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

// The page on screen with a bar to page through the document and zoom it.
class PreviewPanel : public QWidget {
public:
    PreviewPanel(QWidget* parent, DocumentSurface* surface) : QWidget(parent), surface_(surface)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QWidget(this);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(4, 2, 4, 2);
        auto button = [bar, row](const QString& text, const QString& tip) {
            auto* b = new QToolButton(bar);
            b->setText(text);
            b->setToolTip(tip);
            row->addWidget(b);
            return b;
        };
        QToolButton* first = button(QStringLiteral("|<"), QStringLiteral("First page"));
        QToolButton* previous = button(QStringLiteral("<"), QStringLiteral("Previous page"));
        pageLabel_ = new QLabel(bar);
        row->addWidget(pageLabel_);
        QToolButton* next = button(QStringLiteral(">"), QStringLiteral("Next page"));
        QToolButton* last = button(QStringLiteral(">|"), QStringLiteral("Last page"));
        row->addSpacing(16);
        QToolButton* zoomOut = button(QStringLiteral("-"), QStringLiteral("Zoom out"));
        QToolButton* zoomIn = button(QStringLiteral("+"), QStringLiteral("Zoom in"));
        row->addStretch(1);
        layout->addWidget(bar);
        view_ = new DocumentView(this);
        view_->SetSurface(surface);
        view_->SetZoom(0.75);
        layout->addWidget(view_, 1);

        connect(first, &QToolButton::clicked, this, [this] { view_->ShowPage(1); });
        connect(previous, &QToolButton::clicked, this, [this] { view_->PreviousPage(); });
        connect(next, &QToolButton::clicked, this, [this] { view_->NextPage(); });
        connect(last, &QToolButton::clicked, this, [this] { view_->ShowPage(surface_->PageCount()); });
        connect(zoomOut, &QToolButton::clicked, this, [this] { view_->SetZoom(view_->Zoom() / 1.25); });
        connect(zoomIn, &QToolButton::clicked, this, [this] { view_->SetZoom(view_->Zoom() * 1.25); });
        connect(surface, &DocumentSurface::documentChanged, this, [this] { UpdateLabel(); });
        connect(surface, &DocumentSurface::previewPageChanged, this, [this](int) { UpdateLabel(); });
        UpdateLabel();
    }

    DocumentView* View() const { return view_; }

private:
    void UpdateLabel()
    {
        pageLabel_->setText(QStringLiteral(" Page %1 of %2 ").arg(surface_->PageCount() > 0 ? view_->Page() : 0)
                                .arg(surface_->PageCount()));
    }

    DocumentSurface* surface_;
    DocumentView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

}  // namespace

DocumentControl::DocumentControl(Parent parent, QString name)
    : Control(parent, ControlKind::PictureBox, std::move(name))
{
    auto* panel = new PreviewPanel(ParentWidget(), this);
    view_ = panel->View();
    SetWidget(panel);
}

DocumentControl::~DocumentControl() = default;

namespace {
QRectF PixelsToTwips(const QRectF& r)
{
    return {PixelsToTwipsX(r.left()), PixelsToTwipsY(r.top()), PixelsToTwipsX(r.width()), PixelsToTwipsY(r.height())};
}
}  // namespace

QRectF DocumentControl::OnScreen(const QRectF& pageTwips) const
{
    return PixelsToTwips(view_->OnScreen(pageTwips));
}

QRectF DocumentControl::ViewOnScreen() const
{
    const QWidget* shown = view_->viewport();
    return PixelsToTwips(QRectF(shown->mapToGlobal(QPoint(0, 0)), QSizeF(shown->size())));
}

}  // namespace platform
