// Picture box: drawing and text surface kept in an off-screen image.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

class PictureSurfaceWidget : public QWidget {
public:
    PictureSurfaceWidget(PictureBox* box, QWidget* parent) : QWidget(parent), box_(box) {}
    PictureBox* box_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        box_->ComposeTo(p);
        if (box_->BorderStyle() != 0) {
            p.setPen(QColor(128, 128, 128));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

PictureBox::PictureBox(Parent parent, QString name, int index)
    : Control(parent, ControlKind::PictureBox, std::move(name), index)
{
    width_ = 1215;
    height_ = 1215;
    MakeWidgetWhenNeeded();
}

void PictureBox::MakeWidget()
{
    auto* w = new PictureSurfaceWidget(this, ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
    SetWidget(w);
}

PictureBox::~PictureBox() = default;

QWidget* PictureBox::ContentWidget() const { return widget_.data(); }

void PictureBox::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (widget_)
        widget_->update();
}

float PictureBox::ScaleWidth() const
{
    const float border = borderStyle_ != 0 ? 2.0f * ScreenTwipsPerPixelX() * 2 : 0.0f;
    return std::max(0.0f, width_ - border);
}

float PictureBox::ScaleHeight() const
{
    const float border = borderStyle_ != 0 ? 2.0f * ScreenTwipsPerPixelY() * 2 : 0.0f;
    return std::max(0.0f, height_ - border);
}

void PictureBox::EnsureSurface() const
{
    const int w = SurfaceSize().width();
    const int h = SurfaceSize().height();
    if (drawing_.width() == w && drawing_.height() == h)
        return;
    QImage next(w, h, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::transparent);
    if (!drawing_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, drawing_);
    }
    const QImage& dev = MeasureDevice();
    next.setDotsPerMeterX(dev.dotsPerMeterX());
    next.setDotsPerMeterY(dev.dotsPerMeterY());
    drawing_ = next;
}

QSize PictureBox::SurfaceSize() const
{
    return QSize(std::max(1, TwipsToPixelsX(width_)), std::max(1, TwipsToPixelsY(height_)));
}

void PictureBox::ComposeTo(QPainter& p) const
{
    p.fillRect(QRect(QPoint(0, 0), SurfaceSize()), ToQColor(backColor_));
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    if (!drawing_.isNull()) {
        EnsureSurface();  // follows the box's size, keeping what was drawn
        p.drawImage(0, 0, drawing_);
    }
}

QImage PictureBox::Image() const
{
    QImage out(SurfaceSize(), QImage::Format_RGB32);
    QPainter p(&out);
    ComposeTo(p);
    return out;
}

void PictureBox::Cls()
{
    if (!drawing_.isNull())
        drawing_.fill(Qt::transparent);
    printed_.clear();
    currentX_ = 0;
    currentY_ = 0;
    Refresh();
}

float PictureBox::TextWidth(const QString& text) const
{
    const QFontMetricsF fm = Metrics(font_);
    double w = 0;
    for (const QString& l : SplitVbLines(text))
        w = std::max(w, fm.horizontalAdvance(l));
    return static_cast<float>(std::ceil(w) * ScreenTwipsPerPixelX());
}

float PictureBox::TextHeight(const QString& text) const
{
    const QFontMetricsF fm = Metrics(font_);
    const auto lines = SplitVbLines(text).size();
    return static_cast<float>(std::ceil(fm.height()) * static_cast<double>(lines) * ScreenTwipsPerPixelY());
}

void PictureBox::Print(const QString& text, bool newLine)
{
    EnsureSurface();
    const QStringList lines = SplitVbLines(text);
    const float tppX = ScreenTwipsPerPixelX();
    const float tppY = ScreenTwipsPerPixelY();
    const QFontMetricsF fm = Metrics(font_);
    const float lineH = static_cast<float>(std::ceil(fm.height()) * tppY);
    {
        QPainter p(&drawing_);
        p.setFont(ToQFont(font_));
        p.setPen(ToQColor(foreColor_));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                currentX_ = 0;
                currentY_ += lineH;
            }
            const QPointF at(currentX_ / tppX, currentY_ / tppY);
            if (!fontTransparent_)
                p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(lines[i]), fm.height())), ToQColor(backColor_));
            p.drawText(QPointF(at.x(), at.y() + fm.ascent()), lines[i]);
            // Blanks at the end of a run show nothing.
            const QString inked = WithoutTrailingBlanks(lines[i]);
            if (!inked.isEmpty())
                printed_.push_back(ShownText{lines[i],
                                             QRectF(at, QSizeF(fm.horizontalAdvance(inked), fm.height())).toAlignedRect(),
                                             QRect(QPoint(0, 0), SurfaceSize())});
            if (i == lines.size() - 1)
                currentX_ += TextWidth(lines[i]);
        }
    }
    if (newLine) {
        currentX_ = 0;
        currentY_ += lineH;
    }
    Refresh();
}

std::vector<ShownText> PictureBox::ShownTexts() const
{
    if (widget_ == nullptr)
        return {};
    std::vector<ShownText> out = printed_;
    for (ShownText& t : out)
        t.room = QRect(QPoint(0, 0), SurfaceSize());  // the box as it is now
    return out;
}

void PictureBox::DrawLine(float x1, float y1, float x2, float y2, OleColor color)
{
    EnsureSurface();
    const float tppX = ScreenTwipsPerPixelX(), tppY = ScreenTwipsPerPixelY();
    {
        QPainter p(&drawing_);
        p.setPen(QPen(ToQColor(color == -1 ? foreColor_ : color), drawWidth_));
        p.drawLine(QPointF(x1 / tppX, y1 / tppY), QPointF(x2 / tppX, y2 / tppY));
    }
    currentX_ = x2;
    currentY_ = y2;
    Refresh();
}

void PictureBox::DrawBox(float x1, float y1, float x2, float y2, OleColor color, bool filled)
{
    EnsureSurface();
    const float tppX = ScreenTwipsPerPixelX(), tppY = ScreenTwipsPerPixelY();
    const QColor c = ToQColor(color == -1 ? foreColor_ : color);
    {
        QPainter p(&drawing_);
        const QRectF r = QRectF(QPointF(x1 / tppX, y1 / tppY), QPointF(x2 / tppX, y2 / tppY)).normalized();
        if (filled)
            p.fillRect(r, c);
        else {
            p.setPen(QPen(c, drawWidth_));
            p.drawRect(r);
        }
    }
    currentX_ = x2;
    currentY_ = y2;
    Refresh();
}

void PictureBox::PSet(float x, float y, OleColor color)
{
    EnsureSurface();
    {
        QPainter p(&drawing_);
        p.setPen(QPen(ToQColor(color == -1 ? foreColor_ : color), drawWidth_));
        p.drawPoint(QPointF(x / ScreenTwipsPerPixelX(), y / ScreenTwipsPerPixelY()));
    }
    currentX_ = x;
    currentY_ = y;
    Refresh();
}

void PictureBox::SetPicture(const QImage& img)
{
    picture_ = img;
    if (autoSize_ && !img.isNull()) {
        width_ = static_cast<float>(PixelsToTwipsX(img.width()));
        height_ = static_cast<float>(PixelsToTwipsY(img.height()));
        ApplyGeometry();
    }
    Refresh();
}

void PictureBox::PaintPicture(const QImage& img, float x, float y, float width, float height)
{
    if (img.isNull())
        return;
    EnsureSurface();
    const float tppX = ScreenTwipsPerPixelX(), tppY = ScreenTwipsPerPixelY();
    {
        QPainter p(&drawing_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(x / tppX, y / tppY, width / tppX, height / tppY), img);
    }
    Refresh();
}

void PictureBox::ApplyGeometry()
{
    // The drawing image is made when something is first drawn, so that windows full of
    // picture boxes cost nothing at start-up; it follows the size from then on.
    Control::ApplyGeometry();
}

void PictureBox::ApplyColors()
{
    if (widget_)
        widget_->update();
}

} // namespace platform
