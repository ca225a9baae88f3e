// Line and image controls.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

// =================================================================================================
// Line
// =================================================================================================

class LineWidget : public QWidget {
public:
    LineWidget(platform::Line* line, QWidget* parent) : QWidget(parent), line_(line)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    platform::Line* line_;
    QPointF a, b;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Qt::PenStyle style = Qt::SolidLine;
        if (line_->BorderStyle() == 2)
            style = Qt::DashLine;
        else if (line_->BorderStyle() == 3)
            style = Qt::DotLine;
        else if (line_->BorderStyle() == 0)
            return;
        p.setPen(QPen(ToQColor(line_->BorderColor()), line_->BorderWidth(), style));
        p.drawLine(a, b);
    }
};

Line::Line(Parent parent, QString name, int index) : Control(parent, ControlKind::Line, std::move(name), index)
{
    MakeWidgetWhenNeeded();
}

void Line::MakeWidget()
{
    SetWidget(new LineWidget(this, ParentWidget()));
}

void Line::SetX1(float v)
{
    x1_ = v;
    ApplyGeometry();
}
void Line::SetY1(float v)
{
    y1_ = v;
    ApplyGeometry();
}
void Line::SetX2(float v)
{
    x2_ = v;
    ApplyGeometry();
}
void Line::SetY2(float v)
{
    y2_ = v;
    ApplyGeometry();
}

void Line::SetPoints(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    ApplyGeometry();
}

void Line::SetBorderColor(OleColor c)
{
    borderColor_ = c;
    if (widget_)
        widget_->update();
}

void Line::SetBorderWidth(int w)
{
    borderWidth_ = std::max(1, w);
    ApplyGeometry();
}

void Line::SetBorderStyle(int s)
{
    borderStyle_ = s;
    if (widget_)
        widget_->update();
}

void Line::ApplyGeometry()
{
    auto* w = static_cast<LineWidget*>(widget_.data());
    if (w == nullptr)
        return;
    const int ax = TwipsToPixelsX(x1_), ay = TwipsToPixelsY(y1_);
    const int bx = TwipsToPixelsX(x2_), by = TwipsToPixelsY(y2_);
    const int pad = borderWidth_;
    const int left = std::min(ax, bx) - pad, top = std::min(ay, by) - pad;
    w->setGeometry(left, top, std::abs(bx - ax) + 2 * pad + 1, std::abs(by - ay) + 2 * pad + 1);
    w->a = QPointF(ax - left, ay - top);
    w->b = QPointF(bx - left, by - top);
    w->update();
}

// =================================================================================================
// Image
// =================================================================================================

Image::Image(Parent parent, QString name, int index) : Control(parent, ControlKind::Image, std::move(name), index)
{
    MakeWidgetWhenNeeded();
}

void Image::MakeWidget()
{
    auto* w = new QLabel(ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, {}));
    SetWidget(w);
    w->setAutoFillBackground(false);
    ApplyPicture();
    SetBorderStyle(borderStyle_);
}

void Image::SetPicture(const QImage& img)
{
    picture_ = img;
    if (!stretch_ && !img.isNull()) {
        width_ = static_cast<float>(PixelsToTwipsX(img.width()));
        height_ = static_cast<float>(PixelsToTwipsY(img.height()));
        ApplyGeometry();
    }
    ApplyPicture();
}

void Image::SetStretch(bool b)
{
    stretch_ = b;
    ApplyPicture();
}

void Image::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setFrameShape(b != 0 ? QFrame::Box : QFrame::NoFrame);
}

void Image::ApplyPicture()
{
    if (auto* w = static_cast<QLabel*>(widget_.data())) {
        w->setScaledContents(stretch_);
        w->setPixmap(picture_.isNull() ? QPixmap() : QPixmap::fromImage(picture_));
    }
}

} // namespace platform
