#include "ScreenFit.h"

#include "platform/ControlDump.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace platform::testing {

namespace {

bool OnScreen(const Control& c)
{
    const Form* form = c.ParentForm();
    const QWidget* w = c.Widget();
    if (form == nullptr || w == nullptr || !form->WidgetsMade())
        return false;
    if (c.Kind() == ControlKind::Menu || c.Kind() == ControlKind::Line)
        return false;
    return c.VisibleInWindow() && w->isVisibleTo(form->ClientWidget());
}

QRect OnClient(const QWidget* w, const QWidget* client)
{
    return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
}

// The widgets from the window's inner area down to `w`, the inner area first.
std::vector<const QWidget*> Chain(const QWidget* w, const QWidget* client)
{
    std::vector<const QWidget*> chain;
    for (const QWidget* at = w; at != nullptr; at = at->parentWidget()) {
        chain.insert(chain.begin(), at);
        if (at == client)
            break;
    }
    return chain;
}

// True when `a` is painted over `b`: it lies inside `b`, or the branch it hangs on comes later
// among the children of the widget where the two branches part.
bool PaintedOver(const QWidget* a, const QWidget* b, const QWidget* client)
{
    const std::vector<const QWidget*> ca = Chain(a, client);
    const std::vector<const QWidget*> cb = Chain(b, client);
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
        ++i;
    if (i == cb.size())
        return i < ca.size();  // a inside b
    if (i == ca.size() || i == 0)
        return false;  // b inside a, or unrelated
    const QObjectList& children = ca[i - 1]->children();
    return children.indexOf(const_cast<QWidget*>(ca[i])) > children.indexOf(const_cast<QWidget*>(cb[i]));
}

bool Holds(const Control& outer, const Control& inner)
{
    for (const Control* at = inner.Container(); at != nullptr; at = at->Container())
        if (at == &outer)
            return true;
    return false;
}

// Where a control hides what lies under it: all of it, but for a label without a background,
// which hides only its own words.
std::vector<QRect> CoverRects(const Control& c, const QRect& visible)
{
    const auto* label = dynamic_cast<const Label*>(&c);
    if (label == nullptr || label->BackStyle() != 0)
        return {visible};
    std::vector<QRect> out;
    const QPoint at = OnClient(c.Widget(), c.ParentForm()->ClientWidget()).topLeft();
    for (const ShownText& t : c.ShownTexts())
        out.push_back(t.needed.translated(at).intersected(visible));
    return out;
}

// Two controls designed to meet may share a pixel; more than that is a real overlap.
constexpr int kSlack = 1;

bool Within(const QRect& inner, const QRect& outer)
{
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > kSlack && both.height() > kSlack;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1x%2 at (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A caption led out to its box with dots ("Earned Wages ......") may lose dots at its end; its
// words must show. The words' place, or the whole text's for any other caption.
QRect WordsOf(const Control& c, const ShownText& t, const QRect& needed)
{
    static const QRegularExpression leader(QStringLiteral("^(.*?\\S)\\s*\\.{4,}\\s*$"));
    const QRegularExpressionMatch m = leader.match(t.text);
    if (!m.hasMatch() || t.text.contains(QLatin1Char('\n')))
        return needed;
    QRect words = needed;
    words.setWidth(c.Widget()->fontMetrics().horizontalAdvance(m.captured(1)));
    return words;
}

QString FirstLine(const QString& text)
{
    return text.section(QLatin1Char('\n'), 0, 0).left(60);
}

} // namespace

QRect VisibleRect(const Control& c)
{
    if (!OnScreen(c))
        return {};
    const QWidget* client = c.ParentForm()->ClientWidget();
    QRect r = OnClient(c.Widget(), client);
    // Inside a frame, words end short of its border.
    for (const Control* at = c.Container(); at != nullptr; at = at->Container()) {
        QRect area = OnClient(at->Widget(), client);
        if (const auto* frame = dynamic_cast<const Frame*>(at); frame != nullptr && frame->BorderStyle() != 0)
            area.adjust(1, 0, -1, -2);
        r = r.intersected(area);
    }
    return r.intersected(QRect(QPoint(0, 0), client->size()));
}

QStringList UnreadableTexts(const Form& form, std::span<const AllowedCover> allowed)
{
    struct Shown {
        const Control* control;
        QRect visible;
    };
    std::vector<Shown> shown;
    for (const Control* c : form.Controls())
        if (OnScreen(*c)) {
            const QRect r = VisibleRect(*c);
            if (!r.isEmpty())
                shown.push_back({c, r});
        }

    const QWidget* client = form.ClientWidget();
    auto isAllowed = [&](const Control& over, const Control& under) {
        for (const AllowedCover& a : allowed)
            if (form.Name() == QLatin1String(a.window) && ControlKey(over) == QLatin1String(a.over) &&
                ControlKey(under) == QLatin1String(a.under))
                return true;
        return false;
    };
    auto isAbove = [&](const Shown& o, const Shown& s) {
        return o.control != s.control && !Holds(*o.control, *s.control) &&
               PaintedOver(o.control->Widget(), s.control->Widget(), client);
    };

    QStringList problems;
    for (const Shown& s : shown) {
        const QPoint origin = OnClient(s.control->Widget(), client).topLeft();
        for (const ShownText& t : s.control->ShownTexts()) {
            if (t.text.trimmed().isEmpty())
                continue;  // blanks show nothing
            const QRect needed = t.needed.translated(origin);
            const QRect room = t.room.translated(origin).intersected(s.visible);
            const bool outOfSight = std::any_of(shown.begin(), shown.end(), [&](const Shown& o) {
                return isAbove(o, s) && isAllowed(*o.control, *s.control) && o.visible.contains(needed.intersected(room));
            });
            if (outOfSight)
                continue;
            const QRect words = WordsOf(*s.control, t, needed);
            if (!Within(words, room)) {
                problems << QStringLiteral("%1 \"%2\": cut off, needs %3, has %4")
                                .arg(ControlKey(*s.control), FirstLine(t.text), Describe(needed), Describe(room));
                continue;
            }
            for (const Shown& o : shown) {
                if (!isAbove(o, s))
                    continue;
                for (const QRect& cover : CoverRects(*o.control, o.visible)) {
                    if (!Overlap(cover, words) || isAllowed(*o.control, *s.control))
                        continue;
                    const QRect hidden = cover.intersected(words);
                    problems << QStringLiteral("%1 covers %2 of %3 \"%4\" (%5)")
                                    .arg(ControlKey(*o.control), Describe(hidden), ControlKey(*s.control),
                                         FirstLine(t.text), Describe(needed));
                    break;
                }
            }
        }
    }
    return problems;
}

} // namespace platform::testing
