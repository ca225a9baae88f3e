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
#include <type_traits>
#include <vector>

namespace platform {

using detail::Fire;
using namespace internal;

// =================================================================================================
// Check box and option button widgets
// =================================================================================================

namespace {
// An arrow key on an option button: the next (forward) or previous option of its container, in
// the tab order and round, takes the focus and is chosen as a click chooses it. The group is one
// Tab stop, so the arrows are the keyboard's way to the other options; those that cannot take
// the focus (disabled, hidden) are passed over.
void ChooseNeighbour(OptionButton& from, bool forward)
{
    // Without a form there are no sibling options to search, so the arrow key does nothing.
    Form* form = from.ParentForm();
    if (form == nullptr)
        return;
    // The group is the options sharing this button's container that can take the focus, plus the
    // starting button itself even when it cannot, so its place in the order can still be found.
    std::vector<OptionButton*> group;
    for (Control* c : form->Controls())
        if (c->Kind() == ControlKind::OptionButton && c->Container() == from.Container() &&
            (c == &from || c->CanTakeFocus()))
            group.push_back(static_cast<OptionButton*>(c));
    // A stable sort keeps options with equal TabIndex in the form's control order, so ties always
    // step the same way.
    std::stable_sort(group.begin(), group.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    const auto at = std::find(group.begin(), group.end(), &from) - group.begin();
    // A lone option has no neighbour to move to.
    if (n < 2 || at == n)
        return;
    // Backward adds n - 1 rather than subtracting 1 so the modulo stays non-negative: with three
    // options, backward from position 0 gives (0 + 2) % 3 = 2, the last; forward from 2 gives 3 %
    // 3 = 0, wrapping to the first.
    group[static_cast<std::size_t>((at + (forward ? 1 : n - 1)) % n)]->UserClick();
}

// A check box or option button whose caption word-wraps beside the box when it does not fit on
// one line and the control is tall enough, the lines centred on the box as Windows draws its
// multi-line buttons. A click anywhere on the control counts, the wrapped lines included.
template <class Base, QStyle::ControlElement Whole, QStyle::SubElement IndicatorRect, QStyle::SubElement Contents,
          QStyle::PrimitiveElement Indicator>
class WrappingToggle : public Base {
public:
    // The platform control is kept so key routing, focus checks and neighbour choosing act on it
    // rather than on the Qt widget.
    WrappingToggle(Control* control, QWidget* parent) : Base(parent), control_(control) {}

    // Lays the caption out in the style's contents rectangle, so the lines match those paintEvent
    // draws.
    QStringList ShownLines() const
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return LayOutCaption(this->text(), this->font(), this, CaptionArea(opt).size());
    }

    // Places the laid-out lines in the caption area on the box's visual side, which flips under
    // right-to-left layout.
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
        // When the form's key routing returns false the key stops here and Qt's own handling is
        // skipped.
        if (!RouteButtonKey(*control_, e, false))
            return;
        // Decided at compile time: only the option-button instantiation handles arrow keys itself.
        if constexpr (std::is_same_v<Base, QRadioButton>) {
            const int k = e->key();
            // Ctrl and Alt combinations are left to Qt, while Shift with an arrow still moves the
            // choice.
            if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
                (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right)) {
                // Down and Right step forward in the tab order; Up and Left step backward.
                ChooseNeighbour(*static_cast<OptionButton*>(control_), k == Qt::Key_Down || k == Qt::Key_Right);
                return;
            }
        }
        Base::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        // Release is routed to the control before Qt sees it, matching the press routing.
        RouteKeyRelease(*control_, e);
        Base::keyReleaseEvent(e);
    }

    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QRect area = CaptionArea(opt);
        const QStringList lines = LayOutCaption(this->text(), this->font(), this, area.size());
        // The focus mark is drawn below, whatever the style: the style draws its own only after
        // Qt's own Tab handling, which the window's Tab replaces.
        opt.state &= ~QStyle::State_HasFocus;
        QStylePainter p(this);
        // When the layout equals the caption's own lines, nothing was wrapped and the style's full
        // drawing is used; otherwise the box and the wrapped lines are drawn separately.
        if (lines == SplitVbLines(WithoutMnemonics(this->text()))) {
            p.drawControl(Whole, opt);  // as written: the style draws it
        } else {
            QStyleOptionButton box = opt;
            box.rect = this->style()->subElementRect(IndicatorRect, &opt, this);
            p.drawPrimitive(Indicator, box);
            DrawCaptionLines(p, this, area, lines, Qt::AlignLeft, opt.palette, this->isEnabled(),
                             this->foregroundRole());
        }
        // The mark is shown only while the control holds the focus and its form is the active one.
        if (control_->HasFocus() && control_->ParentForm() == ActiveForm())
            DrawFocusMark(p, opt, area, lines);
    }

private:
    Control* control_;

    QRect CaptionArea(const QStyleOptionButton& opt) const
    {
        return this->style()->subElementRect(Contents, &opt, this);
    }

    // A dotted frame in the caption's colour round the caption (round the box when there is no
    // caption), as Windows marks the control the keyboard is on.
    void DrawFocusMark(QPainter& p, const QStyleOptionButton& opt, const QRect& area, const QStringList& lines) const
    {
        const Qt::Alignment side = QStyle::visualAlignment(this->layoutDirection(), Qt::AlignLeft);
        QRect mark = CaptionBlockRect(this, area, lines, side);
        if (mark.isEmpty())
            mark = this->style()->subElementRect(IndicatorRect, &opt, this);
        // The frame is widened by 2 pixels each side and 1 above and below, then clipped to the
        // widget; the drawRect shrink by one keeps the 1-pixel pen inside that rectangle.
        mark = mark.adjusted(-2, -1, 2, 1).intersected(this->rect());
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(opt.palette.color(this->foregroundRole()), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(mark.adjusted(0, 0, -1, -1));
        p.restore();
    }
};

using CheckWidget = WrappingToggle<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator,
                                   QStyle::SE_CheckBoxContents, QStyle::PE_IndicatorCheckBox>;
using OptionWidget = WrappingToggle<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonIndicator,
                                    QStyle::SE_RadioButtonContents, QStyle::PE_IndicatorRadioButton>;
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
    // Qt's own exclusivity is turned off; SetValue unchooses the other options of the same
    // container itself.
    w->setAutoExclusive(false);
    // With exclusivity off, a click on an already chosen option unchecks the Qt widget while
    // SetValue(true) returns early, so ApplyValue restores the widget from value_.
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
    // The widget is the OptionWidget made in MakeWidget, and is null until then, so the caption is
    // only stored.
    if (auto* w = static_cast<QRadioButton*>(widget_.data()))
        w->setText(c);
}

void OptionButton::ApplyValue()
{
    if (auto* w = static_cast<QRadioButton*>(widget_.data())) {
        // Blocking signals keeps this programmatic change from emitting the widget's signals.
        const QSignalBlocker block(w);
        w->setChecked(value_);
    }
}

void OptionButton::SetValue(bool v)
{
    // Clearing an option changes no other option and fires no Click.
    if (!v) {
        value_ = false;
        ApplyValue();
        return;
    }
    // Choosing the option already chosen fires no second Click.
    if (value_)
        return;
    value_ = true;
    ApplyValue();
    // The other options of the same container are unchosen, silently.
    const std::vector<Control*>* group = nullptr;
    // Peers are the container's children, or the form's controls when the button has no container.
    if (container_ != nullptr)
        group = &container_->Children();
    else if (form_ != nullptr)
        group = &form_->Controls();
    if (group != nullptr) {
        for (Control* c : *group) {
            // The container test on the form's list keeps only other top-level options, those with
            // no container.
            if (c == this || c->Kind() != ControlKind::OptionButton || c->Container() != container_)
                continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->ApplyValue();
            }
        }
    }
    // Click fires only on a change from unchosen to chosen, after the other options are cleared.
    Fire(Click);
}

void OptionButton::SetAlignment(int a)
{
    alignment_ = a;
    // Alignment 1 lays the widget out right to left, putting the box on the right; every other
    // value keeps left to right.
    if (widget_)
        widget_->setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void OptionButton::RaiseKeyPress(int& keyAscii) { Fire(KeyPress, keyAscii); }

// A disabled control ignores clicks; the focus moves before the value so Click handlers see the
// focus already here.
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
    // With a widget the lines are those shown after wrapping; without one, the caption's own lines
    // without mnemonics.
    if (const auto* w = static_cast<const OptionWidget*>(Widget()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

std::vector<ShownText> OptionButton::ShownTexts() const
{
    const auto* w = static_cast<const OptionWidget*>(widget_.data());
    // No widget or an empty caption shows no text.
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
    // Tristate lets the widget show the partial state for value 2.
    w->setTristate(true);
    QObject::connect(w, &QCheckBox::clicked, w, [this] {
        UserClick();
        // Qt's click cycles through all three states; ApplyValue replaces its state with the one
        // UserClick set.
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
        // Value 1 is checked, 2 partially checked, and anything else unchecked.
        w->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void CheckBox::SetValue(int v)
{
    // Values outside 0–2 are ignored, and setting the current value fires no Click.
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
    // A click from 0 gives 1, and from 1 or 2 gives 0, so a partial box clicks straight to
    // unchecked.
    SetValue(value_ == 0 ? 1 : 0);
}

QStringList CheckBox::CaptionLines() const
{
    // Same rule as OptionButton: wrapped lines with a widget, otherwise the caption's own lines.
    if (const auto* w = static_cast<const CheckWidget*>(Widget()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

std::vector<ShownText> CheckBox::ShownTexts() const
{
    const auto* w = static_cast<const CheckWidget*>(widget_.data());
    if (w == nullptr || caption_.isEmpty())
        return {};
    // The caption is reported as one block placed beside the box.
    return {w->Shown()};
}

void CheckBox::ApplyColors() { Control::ApplyColors(); }

} // namespace platform
