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
// The caption's place on the frame's top edge, with two pixels of the frame's colour each side.
QRect CaptionRect(const QFontMetrics& fm, const QString& caption)
{
    return QRect(6, 0, fm.horizontalAdvance(caption) + 4, fm.height());
}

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
            const QRect r = CaptionRect(fm, frame_->Caption());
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

std::vector<ShownText> Frame::ShownTexts() const
{
    const QWidget* w = widget_.data();
    if (w == nullptr || caption_.isEmpty())
        return {};
    // The caption must end short of the frame's right edge, where its border turns down.
    const QRect caption = CaptionRect(w->fontMetrics(), caption_).adjusted(2, 0, -2, 0);
    return {ShownText{caption_, caption, w->rect().adjusted(0, 0, -2, 0)}};
}

void Frame::ApplyColors()
{
    Control::ApplyColors();
    if (widget_)
        widget_->update();
}

} // namespace platform
