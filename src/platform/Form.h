// A window of the program. Windows derive from Form, own their controls as members (see the
// example at the top of Controls.h) and override the Form_ handlers they need.
//
// Lifetime: FormInstance<T>() (Forms.h) builds the window and runs Form_Load on first use;
// Unload() runs Form_QueryUnload and Form_Unload (either may cancel), hides the window, takes it
// out of the registry and deletes it later (after the current handler has returned), so the
// next FormInstance<T>() builds it afresh.
//
// Activation: the platform keeps which window is active. A window is activated (Form_Activate)
// when it is shown and whenever it becomes the active window again: a modal window over it
// closes, a window above it is hidden or unloaded, the user switches to it. The active window
// is deactivated (Form_Deactivate) first; a window being unloaded is not deactivated.
//
// Geometry: Left/Top/Width/Height in twips are the outer size, frame and caption included (a
// fixed frame of 4 pixels a side, a caption of 22 pixels and, when the window has a visible
// menu bar, 20 pixels more); ScaleWidth/ScaleHeight are the inner area where controls sit.
// A window on the screen is kept within the screen's work area: moved in when it sticks out
// (Left and Top read back where it is shown).
#pragma once

#include "platform/Controls.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QWidget;
class QMainWindow;
class QMenuBar;
class QEventLoop;

namespace platform {

class FormWindow;
class Form;

// The active window of the program, or nullptr.
Form* ActiveForm();

// A box the user types an entry into: a text box that is not locked, or a combo box with an
// edit part that is not locked.
bool IsEntryBox(const Control& c);

class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return name_; }

    // ---- lifecycle ------------------------------------------------------------------------
    void Load();           // registers the window and runs Form_Load once
    bool IsLoaded() const { return loaded_; }
    void Show();           // modeless; loads first when needed
    // Modal: blocks the caller until the window is hidden or unloaded. In test mode the
    // harness answers it at once from its script (TestHarness.h) instead of waiting.
    void ShowModal(Form* owner = nullptr);
    void Hide();           // a window that is not loaded stays unloaded
    // Runs Form_QueryUnload(Cancel, mode) then Form_Unload(Cancel); returns false when either
    // cancelled. The window is then hidden, forgotten by the registry and deleted later.
    bool Unload(int unloadMode = 1 /* from code */);
    bool Visible() const { return shown_; }   // shown (by Show/ShowModal) and not hidden since
    void SetVisible(bool v);
    bool IsModalShown() const { return modalDepth_ > 0; }
    // Fitted to the screen since it was loaded, and the factors it was fitted with. The scaler
    // (ScaleAndThemeForm) multiplies the window's geometry, so it scales a window once per load
    // and notes it here; showing a window that is still loaded again only shows it. Unloading
    // forgets it.
    struct ScaleFactors {
        double x = 1.0, y = 1.0, min = 1.0;
    };
    bool Scaled() const { return scaled_; }
    const ScaleFactors& ScaledWith() const { return scaledWith_; }
    void SetScaled(const ScaleFactors& factors)
    {
        scaled_ = true;
        scaledWith_ = factors;
    }

    // ---- properties -----------------------------------------------------------------------
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& c);
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor c);
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor c);
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& f);  // the font new controls start with
    float FontSize() const { return font_.size; }
    void SetFontSize(float s);
    const QString& Tag() const { return tag_; }
    void SetTag(const QString& t) { tag_ = t; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool b);

    float Left() const;
    float Top() const;
    float Width() const;    // outer
    float Height() const;   // outer
    void SetLeft(float v);
    void SetTop(float v);
    void SetWidth(float v);
    void SetHeight(float v);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);
    float ScaleWidth() const;   // inner
    float ScaleHeight() const;  // inner
    void SetClientSize(float innerWidth, float innerHeight);
    void CenterOnScreen();  // in the screen's work area
    // Centred over the window that opens it (over the work area when that one is maximised,
    // over its frame when it sits in an MDI frame), kept within the work area.
    void CenterOver(const Form& opener);
    float FrameWidthTwips() const;   // Width - ScaleWidth
    float FrameHeightTwips() const;  // Height - ScaleHeight
    // The outer width at which the title bar shows the caption whole: the caption in a title
    // font (the system's, bold and at least 11 points, as window managers commonly draw it)
    // with room for the window's icon and three title buttons.
    float CaptionFitWidth() const;

    static constexpr int Normal = 0, Minimized = 1, Maximized = 2;
    int WindowState() const { return windowState_; }
    void SetWindowState(int s);

    // Fixed dialog: no resizing, no minimise/maximise boxes.
    bool FixedDialog() const { return fixedDialog_; }
    void SetFixedDialog(bool b);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool b);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool b);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool b);

    // Every key typed into a control of the window goes first to Form_KeyPress.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool b) { keyPreview_ = b; }

    // ---- controls -------------------------------------------------------------------------
    // Every control (menus included), in the window's control order (creation order).
    const std::vector<Control*>& Controls() const { return controls_; }
    // By name (case-insensitive) and, for array elements, index.
    Control* FindControl(const QString& name, int index = -1) const;
    Control* ActiveControl() const { return activeControl_; }
    // The control the Tab key (forward) or Shift+Tab moves to from `from` (nullptr: from the
    // start): every control of the window in TabIndex order (ties in control order), round to
    // the start, skipping those that cannot take the focus or have TabStop off, the option
    // buttons of one container one stop (the chosen one, else the first); nullptr when there is
    // none. When a window is shown, unless code gave the focus to a control (or the
    // control that had it before can take it again), it goes to the first of them that takes
    // typing (a text box not locked, a combo box with an edit part), the caret placed as Tab
    // places it, else to the first of them.
    Control* NextInTabOrder(const Control* from, bool forward = true) const;
    // Off: the window opens on the first control of its tab order even when an entry box comes
    // later (a results window whose boxes are headings more than entries).
    void SetOpensInFirstEntryBox(bool b) { entryFirst_ = b; }
    std::vector<Menu*> TopMenus() const;

    // The window's inner area as an image (for screen-image printing), in pixels.
    QImage CaptureClientArea();

    // ---- MDI frames -------------------------------------------------------------------------
    // Embeds this window in an MDI frame window's work area (nullptr: top-level again). Its
    // menus then show on the frame's menu bar, and bringing the frame forward activates the
    // child used last (the frame itself only when no child is shown).
    void SetMdiParent(Form* frame);
    Form* MdiParent() const { return mdiParent_; }
    // A frame's work area is its inner area below `twips` (a bar docked at the top); the
    // children's Left and Top count from the work area's corner. When a child reaches beyond
    // the work area, scroll bars appear as on Windows' MDI client, and scrolling moves the
    // children (a child scrolled down by 600 twips has its Top 600 lower).
    void SetMdiWorkAreaTop(float twips);
    float MdiWorkAreaTop() const { return mdiTop_; }
    // One line of the vertical scroll bar: request 0 scrolls up, 1 down (the bar's arrows).
    void ScrollMdiWorkArea(int request);
    // The vertical scroll position in twips (0: the children's top edge is in view) and its
    // largest value; both 0 while everything fits.
    float MdiScrollTop() const;
    float MdiScrollMax() const;

    // ---- Qt side (platform internals) ------------------------------------------------------
    QWidget* Window() const;        // the top-level widget
    // Makes the widgets of every control (see Control::Widget); done when the window is first
    // shown or captured.
    void MakeWidgets();
    bool WidgetsMade() const { return widgetsMade_; }
    void NoteWidgetMadeEarly() { madeEarly_ = true; }
    QWidget* ClientWidget() const;  // the inner area where controls sit
    QMenuBar* MenuBar();            // created on first use

    // Platform internals: controls register themselves; focus and key routing.
    void RegisterControl(Control* c);
    void UnregisterControl(Control* c);
    void SetActiveControl(Control* c);
    void TabFrom(Control* from, bool forward);  // the Tab key
    bool PreviewKeyPress(int& keyAscii);  // returns false when the key was cancelled
    void PreviewKeyDown(int& keyCode, int shift);
    // The Default / Cancel button of the window, if any (Enter / Esc).
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;
    void CloseRequestedByUser();          // the close box: QueryUnload(mode 0) and Unload
    // The user brought the window to the front (reported by the window system, or by a test);
    // it becomes the active window unless a modal window is up over it.
    void NotifyActivated(bool fromWindowSystem = false);
    void NotifyResized();
    void EndModal();
    bool Unloading() const { return unloading_; }

protected:
    // Handlers a window overrides.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    // UnloadMode: 0 closed by the user (close box), 1 from code, 2 Windows session ending.
    virtual void Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {}
    virtual void Form_Unload(int& /*Cancel*/) {}

private:
    friend class FormWindow;
    friend class MdiWorkArea;
    void Activate();                      // becomes the active window (Deactivate / Activate)
    static void ActivateNext(Form* preferred);  // after the active window went away
    void RequestActivation();             // asks the window system to bring the window forward
    void FocusOnShow();                   // the focus a window shows with
    Control* FirstEntryBox() const;       // the first box in the tab order that takes typing
    void FocusAsTab(Control* c);          // the focus to c, the caret where Tab puts it
    void ApplyGeometry();
    void KeepInWorkArea();
    void ApplyFlags();
    void ApplyColors();
    void UpdateMenuBarVisibility();
    int MenuBarHeightPx() const;
    bool HasVisibleTopMenus() const;
    Form* ActiveMdiChild() const;  // the shown child used last, or nullptr
    bool OnScreen() const;         // shown, and so is the frame it sits in
    void UpdateMdiWorkArea();

    QString name_;
    QString caption_;
    QString tag_;
    OleColor backColor_ = SystemColor(syscolor::ButtonFace);
    OleColor foreColor_ = SystemColor(syscolor::ButtonText);
    FontSpec font_;
    float left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    int windowState_ = Normal;
    bool fixedDialog_ = false;
    bool minButton_ = true, maxButton_ = true, controlBox_ = true;
    bool keyPreview_ = false;
    bool entryFirst_ = true;
    bool enabled_ = true;
    bool loaded_ = false;
    bool loading_ = false;
    bool shown_ = false;
    bool unloading_ = false;
    bool unloaded_ = false;
    bool scaled_ = false;
    ScaleFactors scaledWith_;
    bool widgetsMade_ = false;
    bool madeEarly_ = false;  // a control's widget was made before the window's (to measure it)
    int modalDepth_ = 0;
    std::vector<Control*> controls_;
    mutable std::unordered_multimap<std::size_t, Control*> byName_;  // FindControl's index
    mutable bool indexed_ = false;
    Control* activeControl_ = nullptr;
    // The active control while its GotFocus has yet to run: a LostFocus handler that takes the
    // focus on (a box going back) passes it through this one, which then gets neither event.
    Control* gettingFocus_ = nullptr;
    Form* mdiParent_ = nullptr;
    QPointer<FormWindow> window_;
    QWidget* client_ = nullptr;
    QPointer<QMenuBar> menuBar_;
    QPointer<QMenuBar> hostedMenuBar_;  // a child's menu bar shown on this frame
    QEventLoop* modalLoop_ = nullptr;
    float mdiTop_ = 0;
    QPointer<QWidget> mdiWorkArea_;     // created when the first child is embedded
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace detail {
// Handlers of the program run inside a dispatch scope; unloaded windows are deleted only when
// no handler is running, so a handler may unload its own window and go on.
struct DispatchScope {
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};
int DispatchDepth();

// A run-time error that ended a handler: fails the running test; in real use it is logged and
// the program goes on with the next event, as it would after the handler returned.
void HandlerFailed(const std::exception& error);

// Runs a handler of the program (an event slot or a window's Form_ handler). A run-time error
// ends the handler that raised it and goes no further: never into the window system, nor
// into the code whose statement raised the event.
template <class F>
void Dispatch(F&& run)
{
    DispatchScope scope;
    try {
        std::forward<F>(run)();
    } catch (const std::exception& error) {
        HandlerFailed(error);
    }
}

template <class F, class... A>
void Fire(const F& handler, A&&... args)
{
    if (handler)
        Dispatch([&] { handler(std::forward<A>(args)...); });
}
} // namespace detail

} // namespace platform
