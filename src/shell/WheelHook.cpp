#include "shell/WheelHook.h"

#include "platform/Form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <map>

namespace {

struct Hook {
    QPointer<QWidget> window;
    std::function<void()> mouseMove;
    int direction = 0;
};

std::map<const platform::Form*, Hook>& Hooks()
{
    static std::map<const platform::Form*, Hook> hooks;
    return hooks;
}

// A control that scrolls its own text (a comments box) keeps the wheel over it.
bool ScrollsItself(const QWidget* w, const QWidget* window)
{
    for (; w != nullptr && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr)
            return true;
    return false;
}

// Sees every wheel step of the program first: a step over a hooked window (its controls do not
// pass steps on to the window, so it is taken where it lands) records the direction and runs the
// window's mouse move.
class WheelFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        const auto* target = static_cast<QWidget*>(watched);
        for (auto& [form, hook] : Hooks()) {
            QWidget* window = hook.window.data();
            if (window == nullptr || (target != window && !window->isAncestorOf(target)))
                continue;
            if (ScrollsItself(target, window))
                return false;
            hook.direction = static_cast<const QWheelEvent*>(e)->angleDelta().y() > 0 ? 1 : -1;
            if (hook.mouseMove) {
                const std::function<void()> move = hook.mouseMove;
                platform::detail::Dispatch(move);
            }
            return true;
        }
        return false;
    }
};

void EnsureFilter()
{
    static QPointer<WheelFilter> filter;
    if (!filter && qApp != nullptr) {
        filter = new WheelFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

void HookWheel(platform::Form& window, std::function<void()> mouseMove)
{
    EnsureFilter();
    Hook& h = Hooks()[&window];
    if (h.window != window.Window())
        h.direction = 0;
    h.window = window.Window();
    h.mouseMove = std::move(mouseMove);
}

void UnhookWheel(platform::Form& window)
{
    Hooks().erase(&window);
}

int TakeWheelDirection(platform::Form& window)
{
    auto it = Hooks().find(&window);
    if (it == Hooks().end())
        return 0;
    if (!it->second.window || it->second.window != window.Window()) {
        Hooks().erase(it);  // a window gone since, or another at its place
        return 0;
    }
    const int d = it->second.direction;
    it->second.direction = 0;
    return d;
}
