// Label.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

Label::Label(Parent parent, QString name, int index) : Control(parent, ControlKind::Label, std::move(name), index)
{
    height_ = 255;
    MakeWidgetWhenNeeded();
}

void Label::MakeWidget()
{
    auto* w = new QLabel(ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
    SetWidget(w);
    ApplyCaption();
    SetAlignment(alignment_);
    w->setWordWrap(wordWrap_);
    if (borderStyle_ != 0)
        w->setFrameShape(QFrame::Box);
}

void Label::ApplyCaption()
{
    if (auto* w = static_cast<QLabel*>(widget_.data())) {
        QString shown = caption_;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        w->setText(shown);
        w->setTextFormat(Qt::PlainText);
    }
}

void Label::SetCaption(const QString& c)
{
    caption_ = c;
    ApplyCaption();
    if (autoSize_)
        FitToCaption();
}

void Label::SetAlignment(int a)
{
    alignment_ = a;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::SetAutoSize(bool b)
{
    autoSize_ = b;
    if (b)
        FitToCaption();
}

void Label::SetWordWrap(bool b)
{
    wordWrap_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setWordWrap(b);
    if (autoSize_)
        FitToCaption();
}

void Label::SetBackStyle(int s)
{
    backStyle_ = s;
    ApplyColors();
}

void Label::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setFrameShape(b != 0 ? QFrame::Box : QFrame::NoFrame);
}

void Label::FitToCaption()
{
    const QFontMetricsF fm = Metrics(font_);
    const ScreenInfo s = CurrentScreen();
    if (wordWrap_) {
        // Width stays; the height takes the wrapped lines.
        const int avail = std::max(1, TwipsToPixelsX(width_));
        const QRectF r = fm.boundingRect(QRectF(0, 0, avail, 100000), Qt::TextWordWrap, caption_);
        height_ = static_cast<float>(std::ceil(r.height()) * s.twipsPerPixelY);
    } else {
        double w = 0;
        const QStringList lines = SplitVbLines(caption_);
        for (const QString& l : lines)
            w = std::max(w, fm.horizontalAdvance(l));
        width_ = static_cast<float>(std::ceil(w) * s.twipsPerPixelX);
        height_ = static_cast<float>(std::ceil(fm.height() * lines.size()) * s.twipsPerPixelY);
    }
    ApplyGeometry();
}

void Label::ApplyColors()
{
    PaintColors(backStyle_ != 0);
}

void Label::ApplyGeometry() { Control::ApplyGeometry(); }

} // namespace platform
