#include "platform/Form.h"

#include "platform/Errors.h"
#include "platform/Forms.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {
// Window decoration assumed around the inner area, in pixels, so that Width/Height (outer)
// and ScaleWidth/ScaleHeight (inner) differ the same way on every desktop.
constexpr int kBorderPx = 4;
constexpr int kCaptionPx = 22;
constexpr int kMenuBarPx = 20;

// Which window is active, as Windows keeps it: a window becomes active when it is shown and
// whenever the user or the closing of a window over it brings it back; the active one is
// deactivated first. Tracked here rather than read from Qt, whose activation reports arrive
// late (after the window manager has answered) or, headless, not at all.
struct Activation {
    Form* active = nullptr;
    std::vector<Form*> recent;      // most recently active last
    std::vector<Form*> modalStack;  // modal windows being shown, innermost last
    // The window last handed to the window system to activate, until it reports it (real use):
    // reports of earlier windows that arrive meanwhile are echoes of our own requests.
    Form* awaited = nullptr;
    QElapsedTimer awaitedSince;
};

Activation& Act()
{
    static Activation a;
    return a;
}

void Forget(std::vector<Form*>& v, const Form* f)
{
    v.erase(std::remove(v.begin(), v.end(), f), v.end());
}
} // namespace

Form* ActiveForm() { return Act().active; }

// The top-level widget of a window.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form* form) : form_(form) {}
    void Detach() { form_ = nullptr; }
    Form* Owner() const { return form_; }
    bool syncing = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (form_ == nullptr || form_->Unloading() || !form_->IsLoaded()) {
            e->accept();
            return;
        }
        // The model decides: QueryUnload/Unload may cancel or only hide.
        e->ignore();
        form_->CloseRequestedByUser();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (form_ != nullptr) {
            CommandButton* b = nullptr;
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                b = form_->DefaultButton();
            else if (e->key() == Qt::Key_Escape)
                b = form_->CancelButton();
            if (b != nullptr) {
                b->PressedByWindowKey();
                return;
            }
        }
        QMainWindow::keyPressEvent(e);
    }
    bool event(QEvent* e) override
    {
        // Tab in a window where no control has the focus starts the tab order.
        if (e->type() == QEvent::KeyPress && form_ != nullptr) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
                (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
                form_->TabFrom(form_->ActiveControl(),
                               k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier) == 0);
                return true;
            }
        }
        const bool done = QMainWindow::event(e);
        // The user brought this window to the front. Headless, the window system's own reports
        // are echoes of Show and are left out; a test's switch is sent as a plain event.
        if (e->type() == QEvent::WindowActivate && form_ != nullptr && (isWindow() || form_->MdiParent()) &&
            !(IsTestMode() && e->spontaneous()))
            form_->NotifyActivated(e->spontaneous());
        return done;
    }
    // Qt moves the focus by itself when the focused widget is hidden or disabled; the window
    // keeps its control, as Windows does, and Tab is the platform's.
    bool focusNextPrevChild(bool) override { return true; }

    void resizeEvent(QResizeEvent* e) override
    {
        QMainWindow::resizeEvent(e);
        if (form_ != nullptr && !syncing)
            form_->NotifyResized();
    }

private:
    Form* form_;
};

// The work area of an MDI frame: the frame's inner area below its docked bar, where the children
// sit inside a viewport, with scroll bars whenever a child reaches beyond it. As on Windows'
// MDI client, the scroll position is not kept apart: it is where the children stand, and
// scrolling moves them.
class MdiWorkArea : public QWidget {
public:
    MdiWorkArea(Form* frame, QWidget* client) : QWidget(client), frame_(frame), client_(client)
    {
        setObjectName(QStringLiteral("MdiWorkArea"));
        viewport_ = new QWidget(this);
        viewport_->setObjectName(QStringLiteral("MdiViewport"));
        vbar_ = new QScrollBar(Qt::Vertical, this);
        hbar_ = new QScrollBar(Qt::Horizontal, this);
        vbar_->hide();
        hbar_->hide();
        QObject::connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) { UserScrolled(0, v - vValue_); });
        QObject::connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) { UserScrolled(v - hValue_, 0); });
        client_->installEventFilter(this);
        Relayout();
        show();
    }

    QWidget* Viewport() const { return viewport_; }

    // Places the work area in the frame's inner area and the bars by what the children need.
    void Relayout()
    {
        if (busy_)
            return;
        busy_ = true;
        const int top = std::min(client_->height(), std::max(0, TwipsToPixelsY(frame_->mdiTop_)));
        setGeometry(0, top, client_->width(), client_->height() - top);
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        bool needV = false;
        bool needH = false;
        QRect content;
        int viewW = width();
        int viewH = height();
        for (int pass = 0; pass < 3; ++pass) {
            viewW = std::max(0, width() - (needV ? extent : 0));
            viewH = std::max(0, height() - (needH ? extent : 0));
            content = Content(viewW, viewH);
            needV = content.height() > viewH;
            needH = content.width() > viewW;
        }
        viewport_->setGeometry(0, 0, viewW, viewH);
        syncing_ = true;
        vValue_ = -content.top();
        hValue_ = -content.left();
        vbar_->setGeometry(viewW, 0, extent, viewH);
        vbar_->setRange(0, std::max(0, content.height() - viewH));
        vbar_->setPageStep(std::max(1, viewH));
        vbar_->setSingleStep(kLinePx);
        vbar_->setValue(vValue_);
        vbar_->setVisible(needV);
        hbar_->setGeometry(0, viewH, viewW, extent);
        hbar_->setRange(0, std::max(0, content.width() - viewW));
        hbar_->setPageStep(std::max(1, viewW));
        hbar_->setSingleStep(kLinePx);
        hbar_->setValue(hValue_);
        hbar_->setVisible(needH);
        syncing_ = false;
        busy_ = false;
    }

    // Moves the view by dx, dy pixels (positive: towards the right and the bottom), no further
    // than the children reach.
    void ScrollBy(int dx, int dy)
    {
        const int toX = std::clamp(hValue_ + dx, 0, needsH() ? hbar_->maximum() : 0);
        const int toY = std::clamp(vValue_ + dy, 0, needsV() ? vbar_->maximum() : 0);
        const int mx = toX - hValue_;
        const int my = toY - vValue_;
        if (mx == 0 && my == 0)
            return;
        busy_ = true;
        for (Form* child : Children()) {
            child->left_ -= static_cast<float>(PixelsToTwipsX(mx));
            child->top_ -= static_cast<float>(PixelsToTwipsY(my));
            child->ApplyGeometry();
        }
        busy_ = false;
        Relayout();
    }

    // Scrolls a control of a child into view (the one taking the keyboard, as the user tabs
    // down a page).
    void ShowFocus(QWidget* w)
    {
        if (w == nullptr || !viewport_->isAncestorOf(w) || !w->isVisible())
            return;
        const QRect r(w->mapTo(viewport_, QPoint(0, 0)), w->size());
        int dy = 0;
        if (r.bottom() >= viewport_->height())
            dy = r.bottom() - viewport_->height() + 1 + kLinePx;
        if (r.top() - dy < 0)
            dy = r.top() - kLinePx;
        if (dy != 0)
            ScrollBy(0, dy);
    }

    int VerticalValue() const { return needsV() ? vValue_ : 0; }
    int VerticalMaximum() const { return needsV() ? vbar_->maximum() : 0; }

    static constexpr int kLinePx = 40;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == client_ && e->type() == QEvent::Resize)
            Relayout();
        return false;
    }

private:
    bool needsV() const { return !vbar_->isHidden(); }
    bool needsH() const { return !hbar_->isHidden(); }

    void UserScrolled(int dx, int dy)
    {
        if (!syncing_)
            ScrollBy(dx, dy);
    }

    std::vector<Form*> Children() const
    {
        std::vector<Form*> out;
        for (Form* f : LoadedForms())
            if (f->mdiParent_ == frame_ && f->shown_ && f->window_)
                out.push_back(f);
        return out;
    }

    // The children's extent around the view's own rectangle, in viewport pixels.
    QRect Content(int viewW, int viewH) const
    {
        QRect r(0, 0, viewW, viewH);
        for (Form* child : Children())
            r = r.united(child->window_->geometry());
        return r;
    }

    Form* frame_;
    QWidget* client_;
    QWidget* viewport_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    int vValue_ = 0;
    int hValue_ = 0;
    bool syncing_ = false;
    bool busy_ = false;
};

Form::Form(QString name) : name_(std::move(name))
{
    window_ = new FormWindow(this);
    window_->setObjectName(name_);
    client_ = new QWidget(window_);
    client_->setObjectName(name_ + QStringLiteral("_client"));
    client_->setAutoFillBackground(true);
    window_->setCentralWidget(client_);
    ApplyColors();
    ApplyFlags();
    ApplyGeometry();
}

Form::~Form()
{
    *alive_ = false;
    Activation& a = Act();
    if (a.active == this)
        a.active = nullptr;
    if (a.awaited == this)
        a.awaited = nullptr;
    Forget(a.recent, this);
    Forget(a.modalStack, this);
    detail::FormDestroyed(this);
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
    // Children still inside this frame become windows of their own again, not debris of ours.
    if (mdiWorkArea_) {
        const QObjectList inside = static_cast<MdiWorkArea*>(mdiWorkArea_.data())->Viewport()->children();
        for (QObject* o : inside)
            if (auto* fw = dynamic_cast<FormWindow*>(o)) {
                if (fw->Owner() != nullptr)
                    fw->Owner()->mdiParent_ = nullptr;
                fw->hide();
                fw->setParent(nullptr);
            }
    }
    if (window_) {
        window_->Detach();
        delete window_.data();
    }
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Form::Load()
{
    if (loaded_ || loading_ || detail::IsPendingDeletion(this))
        return;  // a window unloaded and waiting for deletion is not brought back
    loading_ = true;
    loaded_ = true;
    unloaded_ = false;
    detail::RegisterLoaded(this);
    detail::Dispatch([this] { Form_Load(); });
    loading_ = false;
}

void Form::Show()
{
    Load();
    if (!loaded_)
        return;
    // A window inside a frame comes with its frame.
    if (mdiParent_ != nullptr && !mdiParent_->shown_)
        mdiParent_->Show();
    MakeWidgets();
    shown_ = true;
    if (window_) {
        ApplyGeometry();
        if (windowState_ == Maximized && mdiParent_ == nullptr)
            window_->showMaximized();
        else if (windowState_ == Minimized && mdiParent_ == nullptr)
            window_->showMinimized();
        else
            window_->show();
        window_->raise();
        RequestActivation();
    }
    Activate();
    // A frame showing a child leaves the keyboard with the child.
    if (Form* child = ActiveMdiChild())
        child->FocusOnShow();
    else
        FocusOnShow();
}

void Form::ShowModal(Form* owner)
{
    Load();
    if (!loaded_)
        return;
    testing::Log(QStringLiteral("Modal"), caption_, name_);
    MakeWidgets();
    detail::DispatchScope scope;
    auto alive = alive_;
    // The window active before comes back when this one closes.
    Form* opener = Act().active;
    std::shared_ptr<bool> openerAlive = opener != nullptr ? opener->alive_ : nullptr;
    Act().modalStack.push_back(this);
    shown_ = true;
    ++modalDepth_;
    if (window_) {
        ApplyGeometry();
        (void)owner;  // application-modal: every other window waits, the opener included
        window_->setWindowModality(Qt::ApplicationModal);
        if (windowState_ == Maximized)
            window_->showMaximized();
        else
            window_->show();
        RequestActivation();
    }
    Activate();
    FocusOnShow();
    if (*alive && shown_ && loaded_) {  // else closed already by its activation
        if (IsTestMode()) {
            testing::AnswerModal(*this);
        } else {
            QEventLoop loop;
            modalLoop_ = &loop;
            loop.exec(QEventLoop::DialogExec);
            if (*alive)
                modalLoop_ = nullptr;
        }
    }
    if (*alive) {
        --modalDepth_;
        Forget(Act().modalStack, this);
        if (window_)
            window_->setWindowModality(Qt::NonModal);
    }
    if (Act().active == nullptr)
        ActivateNext(openerAlive && *openerAlive ? opener : nullptr);
}

void Form::EndModal()
{
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
}

void Form::Hide()
{
    shown_ = false;
    if (window_)
        window_->hide();
    if (mdiParent_ != nullptr)
        mdiParent_->UpdateMdiWorkArea();
    EndModal();
    // A frame going away takes the window active inside it along.
    if (Act().active != nullptr && Act().active->mdiParent_ == this) {
        Form* child = Act().active;
        Act().active = nullptr;
        detail::Dispatch([child] { child->Form_Deactivate(); });
        if (Act().active == nullptr)
            ActivateNext(nullptr);
    }
    if (Act().active == this) {
        Act().active = nullptr;
        detail::Dispatch([this] { Form_Deactivate(); });
        // A modal window's opener comes back when its showing returns.
        if (modalDepth_ == 0 && Act().active == nullptr)
            ActivateNext(nullptr);
    }
}

void Form::SetVisible(bool v)
{
    if (v)
        Show();
    else
        Hide();
}

bool Form::Unload(int unloadMode)
{
    if (!loaded_ || unloading_)
        return true;
    detail::DispatchScope scope;
    auto alive = alive_;
    int cancel = 0;
    detail::Dispatch([&] { Form_QueryUnload(cancel, unloadMode); });
    if (!*alive)
        return true;
    if (cancel != 0)
        return false;
    detail::Dispatch([&] { Form_Unload(cancel); });
    if (!*alive)
        return true;
    if (cancel != 0)
        return false;
    unloading_ = true;
    shown_ = false;
    if (window_)
        window_->hide();
    EndModal();
    loaded_ = false;
    unloaded_ = true;
    scaled_ = false;
    activeControl_ = nullptr;
    gettingFocus_ = nullptr;
    unloading_ = false;
    // An unloaded window is not deactivated; the next one is activated.
    const bool wasActive = Act().active == this;
    if (wasActive)
        Act().active = nullptr;
    Forget(Act().recent, this);
    const bool inModal = modalDepth_ > 0;
    detail::ForgetForm(this);
    if (wasActive && !inModal && Act().active == nullptr)
        ActivateNext(nullptr);
    return true;
}

void Form::CloseRequestedByUser()
{
    Unload(0);
}

void Form::RequestActivation()
{
    // A child inside a frame comes forward with its frame's window.
    Form* top = mdiParent_ != nullptr ? mdiParent_ : this;
    if (IsTestMode() || !top->window_)
        return;
    top->window_->activateWindow();
    Act().awaited = top;
    Act().awaitedSince.start();
}

void Form::Activate()
{
    // A frame with windows inside it passes the activation on to the one used last.
    if (Form* child = ActiveMdiChild()) {
        child->Activate();
        return;
    }
    Activation& a = Act();
    if (!OnScreen() || a.active == this)
        return;
    Form* previous = a.active;
    a.active = this;
    Forget(a.recent, this);
    a.recent.push_back(this);
    auto alive = alive_;
    if (previous != nullptr)
        detail::Dispatch([previous] { previous->Form_Deactivate(); });
    if (!*alive || a.active != this)
        return;
    detail::Dispatch([this] { Form_Activate(); });
}

void Form::FocusOnShow()
{
    if (!loaded_ || !shown_)
        return;
    if (activeControl_ != nullptr && activeControl_->CanTakeFocus()) {
        if (QWidget* w = activeControl_->Widget())
            w->setFocus(Qt::OtherFocusReason);  // the window system's focus follows the window's
        return;
    }
    // A window where the user types opens ready for the first entry, with the caret where Tab
    // would put it; one without entry boxes on the first control in the tab order (a read-only
    // text there keeps its caret at the start).
    if (Control* entry = entryFirst_ ? FirstEntryBox() : nullptr) {
        Try([this, entry] { FocusAsTab(entry); });
        return;
    }
    if (Control* first = NextInTabOrder(nullptr))
        Try([first] { first->SetFocus(); });
}

bool IsEntryBox(const Control& c)
{
    if (c.Kind() == ControlKind::TextBox)
        return !static_cast<const TextBox&>(c).Locked();
    if (c.Kind() == ControlKind::ComboBox) {
        const auto& combo = static_cast<const ComboBox&>(c);
        return combo.Style() != ComboBox::DropDownList && !combo.Locked();
    }
    return false;
}

Control* Form::FirstEntryBox() const
{
    Control* first = NextInTabOrder(nullptr);
    for (Control* c = first; c != nullptr;) {
        if (IsEntryBox(*c))
            return c;
        c = NextInTabOrder(c);
        if (c == first)
            break;
    }
    return nullptr;
}

void Form::FocusAsTab(Control* c)
{
    // Windows selects the whole text of a box entered by Tab; its GotFocus may then move the
    // caret or the selection.
    if (auto* box = dynamic_cast<TextBox*>(c)) {
        box->SetSelStart(0);
        box->SetSelLength(static_cast<int>(box->Text().size()));
    }
    c->SetFocus();
}

Control* Form::NextInTabOrder(const Control* from, bool forward) const
{
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->Kind() != ControlKind::Menu)
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    if (n == 0)
        return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    std::ptrdiff_t i = at == order.end() ? (forward ? -1 : n) : at - order.begin();
    // The option buttons of one container are one stop, as on Windows: the chosen one, or the
    // first in the order while none is chosen; the arrow keys reach the others. Tab from one of
    // them leaves the group.
    const auto takes = [](const Control* c) { return c->TabStop() && c->CanTakeFocus(); };
    const auto isStop = [&](const Control* c) {
        if (!takes(c))
            return false;
        if (c->Kind() != ControlKind::OptionButton)
            return true;
        if (from != nullptr && from != c && from->Kind() == ControlKind::OptionButton &&
            from->Container() == c->Container())
            return false;
        const Control* entry = nullptr;
        for (const Control* o : order) {
            if (o->Kind() != ControlKind::OptionButton || o->Container() != c->Container() || !takes(o))
                continue;
            if (static_cast<const OptionButton*>(o)->Value())
                return o == c;
            if (entry == nullptr)
                entry = o;
        }
        return entry == c;
    };
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i - 1 + n) % n;
        Control* c = order[static_cast<std::size_t>(i)];
        if (isStop(c))
            return c;
    }
    return nullptr;
}

void Form::TabFrom(Control* from, bool forward)
{
    Control* next = NextInTabOrder(from, forward);
    if (next == nullptr || next == from)
        return;
    Try([this, next] { FocusAsTab(next); });
}

void Form::ActivateNext(Form* preferred)
{
    Form* next = nullptr;
    if (preferred != nullptr && preferred->OnScreen()) {
        next = preferred;
    } else {
        const std::vector<Form*>& recent = Act().recent;
        for (auto it = recent.rbegin(); it != recent.rend() && next == nullptr; ++it)
            if ((*it)->OnScreen())
                next = *it;
    }
    if (next == nullptr)
        return;
    next->RequestActivation();  // the window system's focus follows
    next->Activate();
}

void Form::NotifyActivated(bool fromWindowSystem)
{
    Activation& a = Act();
    if (fromWindowSystem && a.awaited != nullptr) {
        // Our own requests come back in order; until the last one does, a report is an echo.
        const bool echo = a.awaited != this && a.awaitedSince.elapsed() < 1000;
        if (a.awaited == this || !echo)
            a.awaited = nullptr;
        if (echo)
            return;
    }
    if (!loaded_ || !shown_ || a.active == this)
        return;
    if (!a.modalStack.empty() && a.modalStack.back() != this)
        return;  // a modal window is up: the others cannot be brought forward
    Activate();
}

void Form::NotifyResized()
{
    if (!window_ || windowState_ != Normal || fixedDialog_)
        return;
    // The user resized the window: keep the model in step.
    const ScreenInfo s = CurrentScreen();
    width_ = static_cast<float>((window_->width() + 2 * kBorderPx) * s.twipsPerPixelX);
    height_ = static_cast<float>((window_->height() + kCaptionPx + 2 * kBorderPx) * s.twipsPerPixelY);
    detail::Dispatch([this] { Form_Resize(); });
}

// ---- properties --------------------------------------------------------------------------------

void Form::SetCaption(const QString& c)
{
    caption_ = c;
    if (window_)
        window_->setWindowTitle(c);
}

void Form::SetBackColor(OleColor c)
{
    if (c == backColor_)
        return;  // the window's colours reach every control on it: only a change is applied
    backColor_ = c;
    ApplyColors();
}

void Form::SetForeColor(OleColor c)
{
    if (c == foreColor_)
        return;
    foreColor_ = c;
    ApplyColors();
}

void Form::SetFont(const FontSpec& f) { font_ = f; }
void Form::SetFontSize(float s) { font_.size = s; }

void Form::SetEnabled(bool b)
{
    enabled_ = b;
    if (window_)
        window_->setEnabled(b);
}

float Form::Left() const { return left_; }
float Form::Top() const { return top_; }

float Form::Width() const
{
    if (windowState_ == Maximized)
        return static_cast<float>(ScreenWidthTwips());
    return width_;
}

float Form::Height() const
{
    if (windowState_ == Maximized)
        return static_cast<float>(ScreenHeightTwips());
    return height_;
}

void Form::SetLeft(float v)
{
    left_ = v;
    ApplyGeometry();
}

void Form::SetTop(float v)
{
    top_ = v;
    ApplyGeometry();
}

void Form::SetWidth(float v)
{
    width_ = v;
    ApplyGeometry();
}

void Form::SetHeight(float v)
{
    height_ = v;
    ApplyGeometry();
}

void Form::Move(float left, float top)
{
    left_ = left;
    top_ = top;
    ApplyGeometry();
}

void Form::Move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

float Form::FrameWidthTwips() const
{
    return static_cast<float>(2 * kBorderPx * CurrentScreen().twipsPerPixelX);
}

float Form::FrameHeightTwips() const
{
    return static_cast<float>((kCaptionPx + 2 * kBorderPx + MenuBarHeightPx()) * CurrentScreen().twipsPerPixelY);
}

float Form::CaptionFitWidth() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() < 11)
        font.setPointSizeF(11);
    font.setBold(true);
    const int textPx = QFontMetrics(font).horizontalAdvance(caption_);
    // Some window managers give a fixed dialog its minimise and maximise buttons all the same.
    constexpr int buttonPx = kCaptionPx + 6, marginPx = 16;
    const int decorationPx = 4 * buttonPx + 2 * marginPx;
    return static_cast<float>((textPx + decorationPx) * CurrentScreen().twipsPerPixelX);
}

float Form::ScaleWidth() const
{
    const float w = Width() - FrameWidthTwips();
    return w < 0 ? 0 : w;
}

float Form::ScaleHeight() const
{
    const float h = Height() - FrameHeightTwips();
    return h < 0 ? 0 : h;
}

void Form::SetClientSize(float innerWidth, float innerHeight)
{
    width_ = innerWidth + FrameWidthTwips();
    height_ = innerHeight + FrameHeightTwips();
    ApplyGeometry();
}

void Form::CenterOnScreen()
{
    const WorkArea a = ScreenWorkArea();
    left_ = static_cast<float>(a.left + (a.width - width_) / 2.0);
    top_ = static_cast<float>(a.top + (a.height - height_) / 2.0);
    ApplyGeometry();
}

void Form::CenterOver(const Form& opener)
{
    // A window inside a frame is seen as its frame.
    const Form& owner = opener.mdiParent_ != nullptr ? *opener.mdiParent_ : opener;
    const WorkArea a = ScreenWorkArea();
    const bool filling = owner.WindowState() == Maximized;
    const double left = filling ? a.left : owner.Left();
    const double top = filling ? a.top : owner.Top();
    const double width = filling ? a.width : owner.Width();
    const double height = filling ? a.height : owner.Height();
    left_ = static_cast<float>(left + (width - width_) / 2.0);
    top_ = static_cast<float>(top + (height - height_) / 2.0);
    KeepInWorkArea();
    ApplyGeometry();
}

void Form::KeepInWorkArea()
{
    // Moved in, never resized here: the scaler sizes windows to fit. One still larger than the
    // work area shows its top-left corner, where its caption and menus are.
    const WorkArea a = ScreenWorkArea();
    auto inside = [](double at, double size, double start, double room) {
        return static_cast<float>(std::max(start, std::min(at, start + room - size)));
    };
    left_ = inside(left_, width_, a.left, a.width);
    top_ = inside(top_, height_, a.top, a.height);
}

void Form::SetWindowState(int s)
{
    windowState_ = s;
    if (!window_ || !shown_ || mdiParent_ != nullptr) {
        ApplyGeometry();
        return;
    }
    if (s == Maximized)
        window_->showMaximized();
    else if (s == Minimized)
        window_->showMinimized();
    else {
        window_->showNormal();
        ApplyGeometry();
    }
}

void Form::SetFixedDialog(bool b)
{
    fixedDialog_ = b;
    if (b) {
        minButton_ = false;
        maxButton_ = false;
    }
    ApplyFlags();
    ApplyGeometry();
}

void Form::SetMinButton(bool b)
{
    minButton_ = b;
    ApplyFlags();
}

void Form::SetMaxButton(bool b)
{
    maxButton_ = b;
    ApplyFlags();
}

void Form::SetControlBox(bool b)
{
    controlBox_ = b;
    ApplyFlags();
}

void Form::ApplyFlags()
{
    if (!window_ || mdiParent_ != nullptr)
        return;
    const bool visible = window_->isVisible();
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minButton_)
        f |= Qt::WindowMinimizeButtonHint;
    if (maxButton_)
        f |= Qt::WindowMaximizeButtonHint;
    window_->setWindowFlags(f);
    if (visible)
        window_->show();
}

void Form::ApplyColors()
{
    if (client_ == nullptr)
        return;
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, ToQColor(backColor_));
    p.setColor(QPalette::WindowText, ToQColor(foreColor_));
    client_->setPalette(p);
}

bool Form::HasVisibleTopMenus() const
{
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::Menu && c->Container() == nullptr && c->Visible())
            return true;
    return false;
}

int Form::MenuBarHeightPx() const
{
    // A child's menus stand on its frame's menu bar.
    if (mdiParent_ != nullptr)
        return 0;
    return HasVisibleTopMenus() || hostedMenuBar_ ? kMenuBarPx : 0;
}

void Form::ApplyGeometry()
{
    if (!window_)
        return;
    // A window on the screen lies wholly within the work area, frame and caption included.
    if (shown_ && windowState_ == Normal && mdiParent_ == nullptr)
        KeepInWorkArea();
    auto* w = static_cast<FormWindow*>(window_.data());
    w->syncing = true;
    const ScreenInfo s = CurrentScreen();
    const int outerW = static_cast<int>(std::lround(width_ / s.twipsPerPixelX));
    const int outerH = static_cast<int>(std::lround(height_ / s.twipsPerPixelY));
    const int innerW = std::max(1, outerW - 2 * kBorderPx);
    const int innerH = std::max(1, outerH - kCaptionPx - 2 * kBorderPx);  // menu bar included
    if (windowState_ == Normal || !shown_) {
        if (fixedDialog_)
            w->setFixedSize(innerW, innerH);
        else {
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            w->resize(innerW, innerH);
        }
        w->move(static_cast<int>(std::lround(left_ / s.twipsPerPixelX)),
                static_cast<int>(std::lround(top_ / s.twipsPerPixelY)));
    }
    w->syncing = false;
    if (mdiParent_ != nullptr)
        mdiParent_->UpdateMdiWorkArea();
}

void Form::UpdateMenuBarVisibility()
{
    if (menuBar_)
        menuBar_->setVisible(HasVisibleTopMenus());
}

// ---- controls ----------------------------------------------------------------------------------

namespace {
// Controls are found by name without regard to case, and by index: a hash of both, folded
// without making a new string.
std::size_t ControlKey(QStringView name, int index)
{
    std::size_t h = static_cast<std::size_t>(index) + 0x9e3779b9u;
    for (const QChar ch : name)
        h = h * 31u + ch.toCaseFolded().unicode();
    return h;
}
} // namespace

void Form::RegisterControl(Control* c)
{
    controls_.push_back(c);
    if (indexed_)
        byName_.emplace(ControlKey(c->Name(), c->Index()), c);
    if (c->Kind() == ControlKind::Menu)
        UpdateMenuBarVisibility();
}

void Form::UnregisterControl(Control* c)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (indexed_) {
        auto [from, to] = byName_.equal_range(ControlKey(c->Name(), c->Index()));
        for (auto it = from; it != to; ++it)
            if (it->second == c) {
                byName_.erase(it);
                break;
            }
    }
    if (activeControl_ == c)
        activeControl_ = nullptr;
    if (gettingFocus_ == c)
        gettingFocus_ = nullptr;
}

Control* Form::FindControl(const QString& name, int index) const
{
    // The index is made at the first search, for windows that search (their layout tables).
    if (!indexed_) {
        indexed_ = true;
        byName_.reserve(controls_.size());
        for (Control* c : controls_)
            byName_.emplace(ControlKey(c->Name(), c->Index()), c);
    }
    auto matches = [&](const Control* c) {
        return c->Index() == index && c->Name().compare(name, Qt::CaseInsensitive) == 0;
    };
    Control* found = nullptr;
    auto [from, to] = byName_.equal_range(ControlKey(name, index));
    for (auto it = from; it != to; ++it) {
        if (!matches(it->second))
            continue;
        if (found != nullptr) {
            // Controls sharing a name: the first in the window's order.
            for (Control* c : controls_)
                if (matches(c))
                    return c;
        }
        found = it->second;
    }
    return found;
}

std::vector<Menu*> Form::TopMenus() const
{
    std::vector<Menu*> out;
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::Menu && c->Container() == nullptr)
            out.push_back(static_cast<Menu*>(c));
    return out;
}

void Form::SetActiveControl(Control* c)
{
    if (c == activeControl_)
        return;
    Control* old = activeControl_;
    // GotFocus and LostFocus come in pairs: a control the keyboard only passed through, its
    // GotFocus not run yet, gets no LostFocus either.
    const bool oldGotFocus = old != gettingFocus_;
    activeControl_ = c;
    gettingFocus_ = c;
    // Controls that draw their own focus frame redraw it; a box shows its selection only while
    // it has the keyboard.
    for (Control* changed : {old, c})
        if (changed != nullptr) {
            changed->Refresh();
            changed->KeyboardMoved();
        }
    if (c != nullptr && mdiParent_ != nullptr && mdiParent_->mdiWorkArea_ && c->Widget() != nullptr)
        static_cast<MdiWorkArea*>(mdiParent_->mdiWorkArea_.data())->ShowFocus(c->Widget());
    if (old != nullptr && oldGotFocus)
        detail::Fire(old->LostFocus);
    if (c != nullptr && activeControl_ == c) {
        gettingFocus_ = nullptr;
        detail::Fire(c->GotFocus);
    }
}

bool Form::PreviewKeyPress(int& keyAscii)
{
    if (keyPreview_)
        detail::Dispatch([&] { Form_KeyPress(keyAscii); });
    return keyAscii != 0;
}

void Form::PreviewKeyDown(int& keyCode, int shift)
{
    if (keyPreview_)
        detail::Dispatch([&] { Form_KeyDown(keyCode, shift); });
}

CommandButton* Form::DefaultButton() const
{
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::CommandButton) {
            auto* b = static_cast<CommandButton*>(c);
            if (b->Default() && b->Visible() && b->Enabled())
                return b;
        }
    return nullptr;
}

CommandButton* Form::CancelButton() const
{
    for (Control* c : controls_)
        if (c->Kind() == ControlKind::CommandButton) {
            auto* b = static_cast<CommandButton*>(c);
            if (b->Cancel() && b->Visible() && b->Enabled())
                return b;
        }
    return nullptr;
}

QImage Form::CaptureClientArea()
{
    if (client_ == nullptr)
        return {};
    MakeWidgets();
    ApplyGeometry();
    const ScreenInfo s = CurrentScreen();
    const int w = std::max(1, static_cast<int>(std::lround(ScaleWidth() / s.twipsPerPixelX)));
    const int h = std::max(1, static_cast<int>(std::lround(ScaleHeight() / s.twipsPerPixelY)));
    if (client_->size() != QSize(w, h))
        client_->resize(w, h);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQColor(backColor_));
    client_->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return img;
}

void Form::SetMdiParent(Form* frame)
{
    if (!window_)
        return;
    Form* before = mdiParent_;
    mdiParent_ = frame;
    const bool visible = shown_;
    if (frame != nullptr) {
        if (!frame->mdiWorkArea_ && frame->client_ != nullptr)
            frame->mdiWorkArea_ = new MdiWorkArea(frame, frame->client_);
        window_->setParent(static_cast<MdiWorkArea*>(frame->mdiWorkArea_.data())->Viewport(), Qt::SubWindow);
        // The child's menus move to the frame's menu bar (the frame has none of its own).
        if (menuBar_ && frame->window_) {
            static_cast<QMainWindow*>(frame->window_.data())->setMenuBar(menuBar_);
            frame->hostedMenuBar_ = menuBar_;
            UpdateMenuBarVisibility();
            frame->ApplyGeometry();
        }
    } else {
        window_->setParent(nullptr, Qt::Window);
        if (menuBar_ && window_->menuWidget() != menuBar_) {
            if (before != nullptr)
                before->hostedMenuBar_ = nullptr;
            window_->setMenuBar(menuBar_);
        }
    }
    ApplyFlags();
    ApplyGeometry();
    if (visible)
        window_->show();
    if (before != nullptr && before != frame)
        before->UpdateMdiWorkArea();
}

void Form::SetMdiWorkAreaTop(float twips)
{
    mdiTop_ = twips;
    UpdateMdiWorkArea();
}

void Form::UpdateMdiWorkArea()
{
    if (mdiWorkArea_)
        static_cast<MdiWorkArea*>(mdiWorkArea_.data())->Relayout();
}

void Form::ScrollMdiWorkArea(int request)
{
    if (!mdiWorkArea_)
        return;
    static_cast<MdiWorkArea*>(mdiWorkArea_.data())
        ->ScrollBy(0, request == 0 ? -MdiWorkArea::kLinePx : MdiWorkArea::kLinePx);
}

float Form::MdiScrollTop() const
{
    if (!mdiWorkArea_)
        return 0;
    return static_cast<float>(PixelsToTwipsY(static_cast<MdiWorkArea*>(mdiWorkArea_.data())->VerticalValue()));
}

float Form::MdiScrollMax() const
{
    if (!mdiWorkArea_)
        return 0;
    return static_cast<float>(PixelsToTwipsY(static_cast<MdiWorkArea*>(mdiWorkArea_.data())->VerticalMaximum()));
}

bool Form::OnScreen() const
{
    return loaded_ && shown_ && (mdiParent_ == nullptr || mdiParent_->shown_);
}

Form* Form::ActiveMdiChild() const
{
    const std::vector<Form*>& recent = Act().recent;
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
        if ((*it)->mdiParent_ == this && (*it)->loaded_ && (*it)->shown_)
            return *it;
    for (Form* f : LoadedForms())
        if (f->mdiParent_ == this && f->shown_)
            return f;
    return nullptr;
}

QWidget* Form::Window() const { return window_.data(); }

void Form::MakeWidgets()
{
    if (widgetsMade_)
        return;
    widgetsMade_ = true;
    const std::vector<Control*> controls = controls_;
    for (Control* c : controls)
        c->EnsureWidget();
    // Widgets stack in the order they are made: one made ahead of the others goes back to its
    // place in control order.
    if (madeEarly_) {
        for (Control* c : controls)
            if (QWidget* w = c->Widget())
                w->raise();
    }
}
QWidget* Form::ClientWidget() const { return client_; }

QMenuBar* Form::MenuBar()
{
    if (!menuBar_ && window_) {
        menuBar_ = window_->menuBar();
        menuBar_->setFixedHeight(kMenuBarPx);
        menuBar_->setNativeMenuBar(false);
    }
    UpdateMenuBarVisibility();
    return menuBar_;
}

} // namespace platform
