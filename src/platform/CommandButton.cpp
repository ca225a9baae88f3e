// Push button with the button-settings look.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QKeyEvent>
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
// A push button whose caption wraps onto several centred lines when it is wider than the button
// and the button has room for two lines (Windows' multi-line buttons).
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(Control* control, QWidget* parent) : QPushButton(parent), control_(control) {}

    QStringList ShownLines() const
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return LayOutCaption(text(), font(), this, CaptionArea(opt).size());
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
    Control* control_;

    QRect CaptionArea(const QStyleOptionButton& opt) const
    {
        // The style's contents rectangle, less a little margin so lines do not touch the edge.
        return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
    }
};
} // namespace

CommandButton::CommandButton(Parent parent, QString name, int index)
    : Control(parent, ControlKind::CommandButton, std::move(name), index)
{
    auto* w = new ButtonWidget(this, ParentWidget());
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w, [this] { UserClick(); });
    SetWidget(w);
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

QStringList CommandButton::CaptionLines() const
{
    if (const auto* w = static_cast<const ButtonWidget*>(widget_.data()))
        return w->ShownLines();
    return SplitVbLines(WithoutMnemonics(caption_));
}

void CommandButton::ApplyColors()
{
    if (!widget_)
        return;
    if (useVisualStyles_ && style_ == 0 && backColor_ == SystemColor(syscolor::ButtonFace)) {
        widget_->setStyleSheet(QString());
        return;
    }
    // The button settings: back and fore colour, a border in the theme colour whose
    // roundness follows the border style.
    const QColor back = ToQColor(backColor_);
    const QColor fore = ToQColor(foreColor_);
    const QColor theme = ToQColor(themeColor_);
    const int border = borderStyle_ <= 0 ? 0 : 1;
    const int radius = borderStyle_ >= 3 ? 4 : 0;
    widget_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: %3px solid %4;"
                                          " border-radius: %5px; padding: 1px; }"
                                          " QPushButton:pressed { background-color: %6; }"
                                          " QPushButton:disabled { color: #808080; }")
                               .arg(back.name(), fore.name())
                               .arg(border)
                               .arg(theme.name())
                               .arg(radius)
                               .arg(back.darker(115).name()));
}

} // namespace platform
