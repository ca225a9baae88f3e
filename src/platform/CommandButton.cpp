// Push button with the button-settings look.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
// The look the button settings give a push button, drawn by the button itself: a face in the
// back colour (darker while pressed), a border in the theme colour, rounded for the rounder
// border styles, the caption in the fore colour (grey when disabled) and, while it has the
// focus, the dotted focus frame Windows draws inside a focused button.
struct OwnLook {
    bool on = false;
    QColor back, fore, theme;
    int border = 1;  // pixels
    int radius = 0;
};

// A push button whose caption wraps onto several centred lines when it is wider than the button
// and the button has room for two lines (Windows' multi-line buttons).
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(CommandButton* control, QWidget* parent) : QPushButton(parent), control_(control) {}

    void SetLook(const OwnLook& look)
    {
        look_ = look;
        update();
    }

    QStringList ShownLines() const
    {
        if (look_.on)
            return LayOutCaption(text(), font(), this, OwnCaptionArea().size());
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return LayOutCaption(text(), font(), this, CaptionArea(opt).size());
    }

    ShownText Shown() const
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return ShownCaptionBlock(this, look_.on ? OwnCaptionArea() : CaptionArea(opt), ShownLines(), Qt::AlignHCenter);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (RouteButtonKey(*control_, e, true))
            QPushButton::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        RouteKeyRelease(*control_, e);
        QPushButton::keyReleaseEvent(e);
    }

    void paintEvent(QPaintEvent* e) override
    {
        if (look_.on) {
            PaintOwnLook();
            return;
        }
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect area = CaptionArea(opt);
        const QStringList lines = LayOutCaption(text(), font(), this, area.size());
        if (lines == SplitVbLines(WithoutMnemonics(text()))) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton face = opt;
        face.text.clear();
        p.drawControl(QStyle::CE_PushButton, face);  // bevel and focus frame, no text
        DrawCaptionLines(p, this, area, lines, Qt::AlignHCenter, opt.palette, isEnabled(), QPalette::ButtonText);
    }

private:
    CommandButton* control_;
    OwnLook look_;

    QRect CaptionArea(const QStyleOptionButton& opt) const
    {
        // The style's contents rectangle, less a little margin so lines do not touch the edge.
        return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
    }

    // Inside the border and a pixel of padding, less the same small margin.
    QRect OwnCaptionArea() const
    {
        const int in = look_.border + 1;
        return rect().adjusted(in + 2, in, -(in + 2), -in);
    }

    void PaintOwnLook()
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, look_.radius > 0);
        p.setPen(look_.border > 0 ? QPen(look_.theme, look_.border) : QPen(Qt::NoPen));
        p.setBrush(isDown() ? look_.back.darker(115) : look_.back);
        const qreal half = look_.border / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), look_.radius, look_.radius);
        p.setRenderHint(QPainter::Antialiasing, false);

        const QRect area = OwnCaptionArea();
        QPalette pal = palette();
        pal.setColor(QPalette::ButtonText, isEnabled() ? look_.fore : QColor(0x80, 0x80, 0x80));
        DrawCaptionLines(p, this, area, LayOutCaption(text(), font(), this, area.size()), Qt::AlignHCenter, pal, true,
                         QPalette::ButtonText);

        if (control_->HasFocus() && control_->ParentForm() == ActiveForm()) {
            QPen dots(look_.fore, 1, Qt::DotLine);
            p.setPen(dots);
            p.setBrush(Qt::NoBrush);
            const int in = look_.border + 2;
            p.drawRect(rect().adjusted(in, in, -in - 1, -in - 1));
        }
    }
};
} // namespace

CommandButton::CommandButton(Parent parent, QString name, int index)
    : Control(parent, ControlKind::CommandButton, std::move(name), index)
{
    MakeWidgetWhenNeeded();
}

void CommandButton::MakeWidget()
{
    auto* w = new ButtonWidget(this, ParentWidget());
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w, [this] { UserClick(); });
    SetWidget(w);
    SetCaption(caption_);
}

void CommandButton::SetCaption(const QString& c)
{
    caption_ = c;
    if (auto* w = static_cast<QPushButton*>(widget_.data())) {
        QString shown = c;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        w->setText(shown);
    }
}

void CommandButton::SetDefault(bool b)
{
    default_ = b;
    if (b && form_ != nullptr)
        for (Control* c : form_->Controls())
            if (c != this && c->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(c)->default_ = false;
}

void CommandButton::SetCancel(bool b)
{
    cancel_ = b;
    if (b && form_ != nullptr)
        for (Control* c : form_->Controls())
            if (c != this && c->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(c)->cancel_ = false;
}

void CommandButton::SetThemeColor(OleColor c)
{
    themeColor_ = c;
    ApplyColors();
}

void CommandButton::SetUseVisualStyles(bool b)
{
    useVisualStyles_ = b;
    ApplyColors();
}

void CommandButton::SetBorderStyle(int b)
{
    borderStyle_ = b;
    ApplyColors();
}

void CommandButton::SetStyle(int s)
{
    style_ = s;
    ApplyColors();
}

void CommandButton::RaiseKeyPress(int& keyAscii) { Fire(KeyPress, keyAscii); }

void CommandButton::UserClick()
{
    if (!enabled_)
        return;
    if (CanTakeFocus())
        SetFocus();
    Fire(Click);
}

void CommandButton::PressedByWindowKey()
{
    // As the window system's dialogs do: the box typed in keeps the keyboard, so what is typed
    // after Enter goes on landing there.
    if (enabled_)
        Fire(Click);
}

std::vector<ShownText> CommandButton::ShownTexts() const
{
    const auto* w = static_cast<const ButtonWidget*>(widget_.data());
    if (w == nullptr || caption_.isEmpty())
        return {};
    return {w->Shown()};
}

QStringList CommandButton::CaptionLines() const
{
    if (const auto* w = static_cast<const ButtonWidget*>(Widget()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

void CommandButton::ApplyColors()
{
    auto* w = static_cast<ButtonWidget*>(widget_.data());
    if (w == nullptr)
        return;
    OwnLook look;
    // The plain system button keeps the style's own drawing; every other look is the button
    // settings': back and fore colour, a border in the theme colour whose roundness follows the
    // border style.
    look.on = !(useVisualStyles_ && style_ == 0 && backColor_ == SystemColor(syscolor::ButtonFace));
    look.back = ToQColor(backColor_);
    look.fore = ToQColor(foreColor_);
    look.theme = ToQColor(themeColor_);
    look.border = borderStyle_ <= 0 ? 0 : 1;
    look.radius = borderStyle_ >= 3 ? 4 : 0;
    w->SetLook(look);
}

} // namespace platform
