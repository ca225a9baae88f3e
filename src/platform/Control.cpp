// The control base: placement in a window or container, geometry, flags, font, colours, focus.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
// The control Qt has just focused for a click, before the click itself reaches it.
const Control* g_focusedForClick = nullptr;
// The control a click is giving the focus to, while the focus moves.
const Control* g_takingByClick = nullptr;

class TakingByClick {
public:
    explicit TakingByClick(const Control* c) : previous_(std::exchange(g_takingByClick, c)) {}
    ~TakingByClick() { g_takingByClick = previous_; }
    TakingByClick(const TakingByClick&) = delete;
    TakingByClick& operator=(const TakingByClick&) = delete;

private:
    const Control* previous_;
};
} // namespace

Parent::Parent(Form* f) : form(f) {}
Parent::Parent(Control* c) : form(c != nullptr ? c->ParentForm() : nullptr), container(c) {}

Parent OnTab(TabControl& tab, int page)
{
    return Parent(tab.ParentForm(), &tab, page);
}

Control::Control(Parent parent, ControlKind kind, QString name, int index)
    : form_(parent.form), container_(parent.container), tabPage_(parent.tabPage), kind_(kind), name_(std::move(name)),
      index_(index)
{
    if (form_ == nullptr && container_ != nullptr)
        form_ = container_->ParentForm();
    if (form_ != nullptr)
        font_ = form_->Font();
    if (container_ != nullptr) {
        if (container_->Kind() == ControlKind::TabControl && tabPage_ < 0)
            tabPage_ = static_cast<TabControl*>(container_)->Tab();
        if (container_->Kind() != ControlKind::TabControl)
            tabPage_ = -1;
        container_->children_.push_back(this);
        // A picture box holding controls is a panel: the Tab key passes it by, as its design
        // sets it on Windows (TabStop off).
        if (container_->Kind() == ControlKind::PictureBox && container_->children_.size() == 1)
            container_->SetTabStop(false);
    }
    if (form_ != nullptr)
        form_->RegisterControl(this);
}

Control::~Control()
{
    if (g_focusedForClick == this)
        g_focusedForClick = nullptr;
    if (g_takingByClick == this)
        g_takingByClick = nullptr;
    for (Control* child : children_)
        child->container_ = nullptr;  // its widget goes with ours
    if (container_ != nullptr) {
        auto& v = container_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    if (form_ != nullptr)
        form_->UnregisterControl(this);
    if (widget_) {
        ForgetPart(widget_.data());
        for (QWidget* part : widget_->findChildren<QWidget*>())
            ForgetPart(part);
        delete widget_.data();
    }
}

QWidget* Control::Widget() const
{
    if (!widget_) {
        if (form_ != nullptr)
            form_->MakeWidgets();
        const_cast<Control*>(this)->EnsureWidget();
    }
    return widget_.data();
}

QWidget* Control::ContentWidget() const { return widget_.data(); }

QWidget* Control::ParentWidget() const
{
    if (container_ != nullptr) {
        container_->EnsureWidget();
        return container_->ContentWidget();
    }
    return form_ != nullptr ? form_->ClientWidget() : nullptr;
}

void Control::EnsureWidget()
{
    if (widget_ || makingWidget_)
        return;
    makingWidget_ = true;
    if (container_ != nullptr)
        container_->EnsureWidget();
    MakeWidget();
    makingWidget_ = false;
}

void Control::MakeWidgetWhenNeeded()
{
    if (form_ == nullptr || form_->WidgetsMade())
        EnsureWidget();
}

void Control::SetWidget(QWidget* w)
{
    widget_ = w;
    paintedFill_ = -1;
    if (w == nullptr)
        return;
    if (form_ != nullptr && !form_->WidgetsMade())
        form_->NoteWidgetMadeEarly();
    w->setObjectName(index_ >= 0 ? QStringLiteral("%1_%2").arg(name_).arg(index_) : name_);
    WatchAsPartOf(w, this);
    ApplyFocusPolicy();
    // Each control is a window of its own to the user: a click on it never reaches its container.
    w->setAttribute(Qt::WA_NoMousePropagation);
    if (!toolTip_.isEmpty())
        w->setToolTip(toolTip_);
    ApplyFont();
    ApplyColors();
    ApplyGeometry();
    ApplyEnabled();
    UpdateWidgetVisibility();
}

bool Control::ParkedOnTab() const
{
    return container_ != nullptr && container_->Kind() == ControlKind::TabControl && tabPage_ >= 0 &&
           static_cast<const TabControl*>(container_)->Tab() != tabPage_;
}

float Control::Left() const
{
    return ParkedOnTab() ? left_ - TabControl::ParkOffset : left_;
}

void Control::SetLeft(float v)
{
    left_ = (ParkedOnTab() && v < -TabControl::ParkOffset / 2) ? v + TabControl::ParkOffset : v;
    ApplyGeometry();
}

void Control::SetTop(float v)
{
    top_ = v;
    ApplyGeometry();
}

void Control::SetWidth(float v)
{
    width_ = v < 0 ? 0 : v;
    ApplyGeometry();
}

void Control::SetHeight(float v)
{
    height_ = v < 0 ? 0 : v;
    ApplyGeometry();
}

void Control::Move(float left, float top)
{
    SetLeft(left);
    SetTop(top);
}

void Control::Move(float left, float top, float width, float height)
{
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void Control::ApplyGeometry()
{
    if (!widget_)
        return;
    widget_->setGeometry(Px(left_, true), Px(top_, false), std::max(0, Px(width_, true)), std::max(0, Px(height_, false)));
}

void Control::SetVisible(bool v)
{
    visible_ = v;
    UpdateWidgetVisibility();
}

void Control::UpdateWidgetVisibility()
{
    if (widget_)
        widget_->setVisible(visible_ && !ParkedOnTab());
}

void Control::SetEnabled(bool v)
{
    enabled_ = v;
    ApplyEnabled();
}

void Control::ApplyEnabled()
{
    if (widget_)
        widget_->setEnabled(enabled_);
}

bool Control::VisibleInWindow() const
{
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->visible_ || c->ParkedOnTab())
            return false;
    return true;
}

bool Control::EnabledInWindow() const
{
    for (const Control* c = this; c != nullptr; c = c->container_)
        if (!c->enabled_)
            return false;
    return form_ == nullptr || form_->Enabled();
}

void Control::SetTabIndex(int i) { tabIndex_ = i; }

void Control::SetTabStop(bool b)
{
    tabStop_ = b;
    ApplyFocusPolicy();
}

namespace {
bool KindTakesFocus(ControlKind k)
{
    switch (k) {
    case ControlKind::TextBox:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar:
    case ControlKind::TabControl:
        return true;
    default:
        return false;
    }
}
} // namespace

void Control::SetTakesFocus(bool b)
{
    takesFocus_ = b;
    ApplyFocusPolicy();
}

void Control::ApplyFocusPolicy()
{
    // Tab is the platform's (FocusWatcher): Qt's policy only says whether a click focuses.
    if (widget_)
        widget_->setFocusPolicy(!KindTakesFocus(kind_) || !takesFocus_ ? Qt::NoFocus
                                : tabStop_                           ? Qt::StrongFocus
                                                                     : Qt::ClickFocus);
}

int Control::WindowProperty(const char* name) const
{
    const auto it = windowProperties_.find(name);
    return it == windowProperties_.end() ? 0 : it->second;
}

void Control::SetWindowProperty(const char* name, int value)
{
    windowProperties_[name] = value;
}

void Control::SetToolTipText(const QString& t)
{
    toolTip_ = t;
    if (widget_)
        widget_->setToolTip(t);
}

// Setting what a control has already changes nothing on screen: the widget is left alone.
void Control::SetFont(const FontSpec& f)
{
    if (f == font_)
        return;
    font_ = f;
    ApplyFont();
}

void Control::SetFontName(const QString& n)
{
    if (font_.name == n)
        return;
    font_.name = n;
    ApplyFont();
}

void Control::SetFontSize(float s)
{
    if (font_.size == s)
        return;
    font_.size = s;
    ApplyFont();
}

void Control::SetFontBold(bool b)
{
    if (font_.bold == b)
        return;
    font_.bold = b;
    ApplyFont();
}

void Control::SetFontItalic(bool b)
{
    if (font_.italic == b)
        return;
    font_.italic = b;
    ApplyFont();
}

void Control::SetFontUnderline(bool b)
{
    if (font_.underline == b)
        return;
    font_.underline = b;
    ApplyFont();
}

void Control::ApplyFont()
{
    if (widget_ && HasFont())
        widget_->setFont(ToQFont(font_));
}

void Control::SetBackColor(OleColor c)
{
    if (c == backColor_)
        return;
    backColor_ = c;
    ApplyColors();
}

void Control::SetForeColor(OleColor c)
{
    if (c == foreColor_)
        return;
    foreColor_ = c;
    ApplyColors();
}

void Control::SetColors(OleColor back, OleColor fore)
{
    if (back == backColor_ && fore == foreColor_)
        return;
    backColor_ = back;
    foreColor_ = fore;
    ApplyColors();
}

void Control::ApplyColors()
{
    PaintColors(true);
}

void Control::PaintColors(bool fill)
{
    if (!widget_ || !HasColors())
        return;
    if (paintedFill_ == int(fill) && paintedBack_ == backColor_ && paintedFore_ == foreColor_)
        return;
    SetPaletteColors(widget_, backColor_, foreColor_, fill);
    paintedBack_ = backColor_;
    paintedFore_ = foreColor_;
    paintedFill_ = int(fill);
}

bool Control::CanTakeFocus() const
{
    return KindTakesFocus(kind_) && takesFocus_ && form_ != nullptr && form_->Visible() && VisibleInWindow() &&
           EnabledInWindow();
}

void Control::SetFocus()
{
    if (!CanTakeFocus())
        throw RuntimeError(errors::InvalidProcedureCall,
                           QStringLiteral("%1 cannot take the focus").arg(name_).toStdString());
    form_->SetActiveControl(this);
    // A LostFocus handler may have taken the focus back to its own box: that one keeps it.
    if (widget_ && HasFocus())
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    return form_ != nullptr && form_->ActiveControl() == this;
}

bool Control::TakingFocusByClick() const
{
    return g_takingByClick == this;
}

void Control::NotifyFocusIn(int reason)
{
    if (form_ == nullptr)
        return;
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: {
        // Qt hands the focus back as its window comes forward or a menu closes; the control
        // the window had stays the one, without focus events.
        Control* own = form_->ActiveControl();
        if (own != nullptr && own != this && own->CanTakeFocus() && own->widget_)
            own->widget_->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        if (CanTakeFocus()) {
            const TakingByClick click(reason == Qt::MouseFocusReason ? this : nullptr);
            form_->SetActiveControl(this);
        }
        // Noted after the handlers of the move, whose own focus moves come in meanwhile.
        g_focusedForClick = reason == Qt::MouseFocusReason ? this : nullptr;
    }
}

void Control::NotifyMousePress()
{
    // A click focuses what can take the focus, before the control sees the click. When the window
    // system has focused it for this click already, the focus has moved once: where the handlers
    // of that move left it (a box that took it back), it stays.
    if (std::exchange(g_focusedForClick, nullptr) == this)
        return;
    if (CanTakeFocus() && !HasFocus()) {
        const TakingByClick click(this);
        SetFocus();
    }
}

void Control::RouteKeyDown(int& keyCode, int shift)
{
    if (form_ != nullptr)
        form_->PreviewKeyDown(keyCode, shift);
    RaiseKeyDown(keyCode, shift);
}

bool Control::RouteKeyPress(int& keyAscii)
{
    if (form_ != nullptr && !form_->PreviewKeyPress(keyAscii))
        return false;
    RaiseKeyPress(keyAscii);
    return keyAscii != 0;
}

void Control::RouteKeyUp(int& keyCode, int shift)
{
    RaiseKeyUp(keyCode, shift);
}

void Control::Refresh()
{
    if (widget_)
        widget_->update();
}

} // namespace platform
