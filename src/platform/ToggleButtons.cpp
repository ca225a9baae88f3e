// Option buttons and check boxes, with their word-wrapping caption widget.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

// =================================================================================================
// Check box and option button widgets
// =================================================================================================

namespace {
// A check box or option button whose caption word-wraps beside the box when it does not fit on
// one line and the control is tall enough, the lines centred on the box as Windows draws its
// multi-line buttons. A click anywhere on the control counts, the wrapped lines included.
template <class Base, QStyle::SubElement IndicatorRect, QStyle::SubElement Contents, QStyle::PrimitiveElement Indicator>
class WrappingToggle : public Base {
public:
    WrappingToggle(Control* control, QWidget* parent) : Base(parent), control_(control) {}

    QStringList ShownLines() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return LayOutCaption(this->text(), this->font(), this, CaptionArea(opt).size());
    }

    ShownText Shown() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const Qt::Alignment side = QStyle::visualAlignment(this->layoutDirection(), Qt::AlignLeft);
        return ShownCaptionBlock(this, CaptionArea(opt), ShownLines(), side);
    }

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (RouteButtonKey(*control_, e, false))
            Base::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        RouteKeyRelease(*control_, e);
        Base::keyReleaseEvent(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QRect area = CaptionArea(opt);
        const QStringList lines = LayOutCaption(this->text(), this->font(), this, area.size());
        if (lines == SplitVbLines(WithoutMnemonics(this->text()))) {
            Base::paintEvent(e);  // as written: the style draws it
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton box = opt;
        box.rect = this->style()->subElementRect(IndicatorRect, &opt, this);
        p.drawPrimitive(Indicator, box);
        DrawCaptionLines(p, this, area, lines, Qt::AlignLeft, opt.palette, this->isEnabled(), this->foregroundRole());
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            const Qt::Alignment shown = QStyle::visualAlignment(this->layoutDirection(), Qt::AlignLeft);
            focus.rect = CaptionBlockRect(this, area, lines, shown).adjusted(-1, 0, 1, 0);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    Control* control_;

    QRect CaptionArea(const QStyleOptionButton& opt) const
    {
        return this->style()->subElementRect(Contents, &opt, this);
    }
};

using CheckWidget = WrappingToggle<QCheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents,
                                   QStyle::PE_IndicatorCheckBox>;
using OptionWidget = WrappingToggle<QRadioButton, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents,
                                    QStyle::PE_IndicatorRadioButton>;
} // namespace

// =================================================================================================
// OptionButton
// =================================================================================================

OptionButton::OptionButton(Parent parent, QString name, int index)
    : Control(parent, ControlKind::OptionButton, std::move(name), index)
{
    height_ = 255;
    MakeWidgetWhenNeeded();
}

void OptionButton::MakeWidget()
{
    auto* w = new OptionWidget(this, ParentWidget());
    w->setAutoExclusive(false);
    QObject::connect(w, &QRadioButton::clicked, w, [this] {
        UserClick();
        ApplyValue();
    });
    SetWidget(w);
    w->setText(caption_);
    ApplyValue();
    SetAlignment(alignment_);
}

void OptionButton::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = static_cast<QRadioButton*>(widget_.data()))
        w->setText(c);
}

void OptionButton::ApplyValue()
{
    if (auto* w = static_cast<QRadioButton*>(widget_.data())) {
        const QSignalBlocker block(w);
        w->setChecked(value_);
    }
}

void OptionButton::SetValue(bool v)
{
    if (!v) {
        value_ = false;
        ApplyValue();
        return;
    }
    if (value_)
        return;
    value_ = true;
    ApplyValue();
    // The other options of the same container are unchosen, silently.
    const std::vector<Control*>* group = nullptr;
    if (container_ != nullptr)
        group = &container_->Children();
    else if (form_ != nullptr)
        group = &form_->Controls();
    if (group != nullptr) {
        for (Control* c : *group) {
            if (c == this || c->Kind() != ControlKind::OptionButton || c->Container() != container_)
                continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->ApplyValue();
            }
        }
    }
    Fire(Click);
}

void OptionButton::SetAlignment(int a)
{
    alignment_ = a;
    if (widget_)
        widget_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void OptionButton::RaiseKeyPress(int& keyAscii) { Fire(KeyPress, keyAscii); }

void OptionButton::UserClick()
{
    if (!enabled_)
        return;
    if (CanTakeFocus())
        SetFocus();
    SetValue(true);
}

QStringList OptionButton::CaptionLines() const
{
    if (const auto* w = static_cast<const OptionWidget*>(Widget()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

std::vector<ShownText> OptionButton::ShownTexts() const
{
    const auto* w = static_cast<const OptionWidget*>(widget_.data());
    if (w == nullptr || caption_.isEmpty())
        return {};
    return {w->Shown()};
}

void OptionButton::ApplyColors() { Control::ApplyColors(); }

// =================================================================================================
// CheckBox
// =================================================================================================

CheckBox::CheckBox(Parent parent, QString name, int index) : Control(parent, ControlKind::CheckBox, std::move(name), index)
{
    height_ = 255;
    MakeWidgetWhenNeeded();
}

void CheckBox::MakeWidget()
{
    auto* w = new CheckWidget(this, ParentWidget());
    w->setTristate(true);
    QObject::connect(w, &QCheckBox::clicked, w, [this] {
        UserClick();
        ApplyValue();
    });
    SetWidget(w);
    w->setText(caption_);
    ApplyValue();
    SetAlignment(alignment_);
}

void CheckBox::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = static_cast<QCheckBox*>(widget_.data()))
        w->setText(c);
}

void CheckBox::ApplyValue()
{
    if (auto* w = static_cast<QCheckBox*>(widget_.data())) {
        const QSignalBlocker block(w);
        w->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void CheckBox::SetValue(int v)
{
    if (v < 0 || v > 2 || v == value_)
        return;
    value_ = v;
    ApplyValue();
    Fire(Click);
}

void CheckBox::SetAlignment(int a)
{
    alignment_ = a;
    if (widget_)
        widget_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void CheckBox::RaiseKeyPress(int& keyAscii) { Fire(KeyPress, keyAscii); }

void CheckBox::UserClick()
{
    if (!enabled_)
        return;
    if (CanTakeFocus())
        SetFocus();
    SetValue(value_ == 0 ? 1 : 0);
}

QStringList CheckBox::CaptionLines() const
{
    if (const auto* w = static_cast<const CheckWidget*>(Widget()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

std::vector<ShownText> CheckBox::ShownTexts() const
{
    const auto* w = static_cast<const CheckWidget*>(widget_.data());
    if (w == nullptr || caption_.isEmpty())
        return {};
    return {w->Shown()};
}

void CheckBox::ApplyColors() { Control::ApplyColors(); }

} // namespace platform
