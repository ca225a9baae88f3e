// Scroll bars.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

ScrollBar::ScrollBar(Parent parent, ControlKind kind, QString name, int index) : Control(parent, kind, std::move(name), index)
{
    MakeWidgetWhenNeeded();
}

void ScrollBar::MakeWidget()
{
    auto* w = new QScrollBar(kind_ == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal, ParentWidget());
    // syncing_ is set while ApplyRange writes into the widget, so only the user's own moves reach
    // this handler.
    QObject::connect(w, &QScrollBar::valueChanged, w, [this](int v) {
        if (syncing_)
            return;
        // When min is above max the Qt range is flipped, so the widget's position is mirrored
        // back: min 10, max 0, widget at 3 gives value 7.
        const int value = min_ <= max_ ? v : min_ + max_ - v;
        if (value != value_) {
            value_ = value;
            Fire(Change);
        }
    });
    QObject::connect(w, &QScrollBar::sliderMoved, w, [this](int) { Fire(Scroll); });
    SetWidget(w);
    // Pushes the range, steps and value that were set before the widget existed.
    ApplyRange();
}

void ScrollBar::ApplyRange()
{
    auto* w = static_cast<QScrollBar*>(widget_.data());
    if (w == nullptr)
        return;
    syncing_ = true;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    w->setRange(lo, hi);
    w->setInvertedAppearance(min_ > max_);
    w->setSingleStep(smallChange_);
    w->setPageStep(largeChange_);
    w->setValue(min_ <= max_ ? value_ : min_ + max_ - value_);
    syncing_ = false;
}

void ScrollBar::SetMin(int v)
{
    min_ = v;
    // Clamps the current value into the new range first, which may fire Change, before the range
    // reaches the widget.
    SetValue(value_);
    ApplyRange();
}

void ScrollBar::SetMax(int v)
{
    max_ = v;
    SetValue(value_);
    ApplyRange();
}

void ScrollBar::SetValue(int v)
{
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Either order of min and max is accepted; the value is held between the lower and the higher.
    v = std::clamp(v, lo, hi);
    if (v == value_)
        return;
    value_ = v;
    ApplyRange();
    Fire(Change);
}

void ScrollBar::SetSmallChange(int v)
{
    smallChange_ = v;
    ApplyRange();
}

void ScrollBar::SetLargeChange(int v)
{
    largeChange_ = v;
    ApplyRange();
}

void ScrollBar::UserScrollTo(int v)
{
    if (!enabled_)
        return;
    // Scroll fires before the value moves, and even when the value ends up unchanged.
    Fire(Scroll);
    SetValue(v);
}

} // namespace platform
