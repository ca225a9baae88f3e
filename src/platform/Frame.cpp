// Frame: caption and border around its controls.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
class FrameWidget : public QWidget {
public:
    FrameWidget(Frame* f, QWidget* parent) : QWidget(parent), frame_(f) {}
    Frame* frame_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(frame_->BackColor()));
        const QFontMetrics fm(font());
        const int top = frame_->Caption().isEmpty() ? 0 : fm.height() / 2;
        if (frame_->BorderStyle() != 0) {
            p.setPen(QColor(160, 160, 160));
            p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
        }
        if (!frame_->Caption().isEmpty()) {
            const int w = fm.horizontalAdvance(frame_->Caption());
            QRect r(6, 0, w + 4, fm.height());
            p.fillRect(r, ToQColor(frame_->BackColor()));
            p.setPen(isEnabled() ? ToQColor(frame_->ForeColor()) : DisabledTextColor());
            p.drawText(r, Qt::AlignCenter, frame_->Caption());
        }
    }
};
} // namespace

Frame::Frame(Parent parent, QString name, int index) : Control(parent, ControlKind::Frame, std::move(name), index)
{
    width_ = 2000;
    height_ = 1500;
    MakeWidgetWhenNeeded();
}

void Frame::MakeWidget()
{
    auto* w = new FrameWidget(this, ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, {}));
    SetWidget(w);
}

void Frame::SetCaption(const QString& c)
{
    caption_ = c;
    if (widget_)
        widget_->update();
}

void Frame::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (widget_)
        widget_->update();
}

void Frame::ApplyColors()
{
    Control::ApplyColors();
    if (widget_)
        widget_->update();
}

} // namespace platform
