#include "platform/ControlSupport.h"

#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

const char* ControlKindName(ControlKind k)
{
    switch (k) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::Label: return "Label";
    case ControlKind::Frame: return "Frame";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Line: return "Line";
    case ControlKind::Image: return "Image";
    case ControlKind::VScrollBar: return "VScrollBar";
    case ControlKind::HScrollBar: return "HScrollBar";
    case ControlKind::TabControl: return "TabControl";
    case ControlKind::Menu: return "Menu";
    }
    return "Control";
}

QFont ToQFont(const FontSpec& f)
{
    QFont q(f.name);
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    return q;
}

namespace internal {

const QImage& MeasureDevice()
{
    static QImage img;
    static int tppX = 0, tppY = 0;
    const ScreenInfo s = CurrentScreen();
    if (img.isNull() || tppX != s.twipsPerPixelX || tppY != s.twipsPerPixelY) {
        img = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(static_cast<int>(std::lround(1440.0 / s.twipsPerPixelX / 0.0254)));
        img.setDotsPerMeterY(static_cast<int>(std::lround(1440.0 / s.twipsPerPixelY / 0.0254)));
        tppX = s.twipsPerPixelX;
        tppY = s.twipsPerPixelY;
    }
    return img;
}

QFontMetricsF Metrics(const FontSpec& f)
{
    return QFontMetricsF(ToQFont(f), &MeasureDevice());
}

QStringList SplitVbLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QString WithoutMnemonics(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size())
                out += caption.at(++i);  // the access key, or the second '&' of "&&"
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

QStringList WrapText(const QString& text, const QFont& font, int width, const QPaintDevice* device)
{
    QStringList out;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& para : SplitVbLines(text)) {
        QTextLayout layout(para, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        int made = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            QString piece = para.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            out << piece;
            ++made;
        }
        layout.endLayout();
        if (made == 0)
            out << QString();
    }
    return out;
}

QStringList LayOutCaption(const QString& caption, const QFont& font, const QPaintDevice* device, QSize area,
                         bool alwaysWrap)
{
    const QString text = WithoutMnemonics(caption);
    const QStringList asWritten = SplitVbLines(text);
    const QFontMetrics fm(font, const_cast<QPaintDevice*>(device));
    if (!alwaysWrap && area.height() < 2 * fm.height())
        return asWritten;
    const QStringList wrapped = WrapText(text, font, area.width(), device);
    return wrapped.size() > asWritten.size() ? wrapped : asWritten;
}

void DrawCaptionLines(QPainter& p, const QWidget* w, const QRect& area, const QStringList& lines,
                      Qt::Alignment hAlign, const QPalette& pal, bool enabled, QPalette::ColorRole role)
{
    const int lineH = w->fontMetrics().height();
    const int blockH = lineH * static_cast<int>(lines.size());
    int y = area.top() + std::max(0, (area.height() - blockH) / 2);
    p.save();
    p.setClipRect(w->rect());
    for (const QString& line : lines) {
        w->style()->drawItemText(&p, QRect(area.left(), y, area.width(), lineH), int(hAlign | Qt::AlignTop), pal, enabled,
                                 line, role);
        y += lineH;
    }
    p.restore();
}

QRect CaptionBlockRect(const QWidget* w, const QRect& area, const QStringList& lines, Qt::Alignment hAlign)
{
    const QFontMetrics fm = w->fontMetrics();
    int width = 0;
    for (const QString& l : lines)
        width = std::max(width, fm.horizontalAdvance(l));
    width = std::min(width, area.width());
    const int blockH = std::min(area.height(), fm.height() * static_cast<int>(lines.size()));
    const int top = area.top() + std::max(0, (area.height() - blockH) / 2);
    int left = area.left();
    if (hAlign & Qt::AlignHCenter)
        left = area.left() + (area.width() - width) / 2;
    else if (hAlign & Qt::AlignRight)
        left = area.right() + 1 - width;
    return QRect(left, top, width, blockH);
}

QString WithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

ShownText ShownCaptionBlock(const QWidget* w, const QRect& area, const QStringList& lines, Qt::Alignment hAlign)
{
    const QFontMetrics fm = w->fontMetrics();
    int width = 0;
    for (const QString& l : lines)
        width = std::max(width, fm.horizontalAdvance(l));
    const int blockH = fm.height() * static_cast<int>(lines.size());
    const int top = area.top() + std::max(0, (area.height() - blockH) / 2);
    int left = area.left();
    if (hAlign & Qt::AlignHCenter)
        left = area.left() + (area.width() - width) / 2;
    else if (hAlign & Qt::AlignRight)
        left = area.right() + 1 - width;
    return ShownText{lines.join(QLatin1Char('\n')), QRect(left, top, width, blockH), area};
}

QColor DisabledTextColor()
{
    return SystemColorRgb(syscolor::GrayText);
}

int Px(double twips, bool horizontal)
{
    return horizontal ? TwipsToPixelsX(twips) : TwipsToPixelsY(twips);
}

namespace {
// The palette of one pair of colours, made once: its colour roles only, so a widget given it
// takes the other roles from its parent as before. Windows use a handful of pairs.
const QPalette& PaletteOf(OleColor back, OleColor fore)
{
    static QHash<quint64, QPalette> made;
    const quint64 key = (quint64(quint32(back)) << 32) | quint32(fore);
    auto it = made.constFind(key);
    if (it != made.constEnd())
        return *it;
    QPalette p;
    p.setResolveMask(0);
    const QColor b = ToQColor(back);
    const QColor f = ToQColor(fore);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, b);
    // A disabled control shows its text greyed, whatever its fore colour.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, f);
        p.setColor(QPalette::Inactive, role, f);
        p.setColor(QPalette::Disabled, role, DisabledTextColor());
    }
    return *made.insert(key, p);
}
} // namespace

void SetPaletteColors(QWidget* w, OleColor back, OleColor fore, bool fill)
{
    w->setPalette(PaletteOf(back, fore));
    w->setAutoFillBackground(fill);
}

int VbKeyCodeFromQt(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return keys::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Shift: return keys::Shift;
    case Qt::Key_Control: return keys::Control;
    case Qt::Key_Alt: return keys::Menu;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_End: return keys::End;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Insert: return keys::Insert;
    case Qt::Key_Delete: return keys::Delete;
    default: break;
    }
    const QString t = e->text();
    if (!t.isEmpty())
        return testing::VbKeyCodeForChar(t.at(0));
    return 0;
}

int VbShift(const QKeyEvent* e)
{
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        s |= keys::ShiftMask;
    if (e->modifiers() & Qt::ControlModifier)
        s |= keys::CtrlMask;
    if (e->modifiers() & Qt::AltModifier)
        s |= keys::AltMask;
    return s;
}

int TypedChar(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0 || e->text().isEmpty())
        return 0;
    const ushort u = e->text().at(0).unicode();
    return u >= 32 && u != 127 ? u : 0;  // Delete comes with a control character on some systems
}

int QtKeyForChar(QChar ch)
{
    const ushort u = ch.unicode();
    switch (u) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 10:
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    if (u >= 'a' && u <= 'z')
        return Qt::Key_A + (u - 'a');
    return u;  // Qt's keys for Latin-1 characters are their codes
}

namespace {
// The control that took the press of each key now down, by the key's scan code (by its Qt key
// for an event that carries none): the key's release acts there only. A press that went anywhere
// else (a menu, a message box, another window) leaves the key with no control.
using KeyPressMap = QHash<quint64, const Control*>;
KeyPressMap& KeyPresses()
{
    static KeyPressMap presses;
    return presses;
}

quint64 KeyIdentity(const QKeyEvent* e)
{
    const quint32 scanCode = e->nativeScanCode();
    return scanCode != 0 ? (quint64{1} << 32) | scanCode : quint64{static_cast<quint32>(e->key())};
}

// Every key the window system reports reaches its window before any widget of it: there the key,
// pressed anew, has no control yet. A key held down keeps the control its first press went to.
class KeyPressWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && o->isWindowType()) {
            const auto* k = static_cast<const QKeyEvent*>(e);
            if (!k->isAutoRepeat())
                KeyPresses().remove(KeyIdentity(k));
        }
        return false;
    }
};

void WatchKeyPresses()
{
    static QPointer<KeyPressWatcher> watcher;
    if (watcher == nullptr && QCoreApplication::instance() != nullptr) {
        watcher = new KeyPressWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

// Which control each watched widget belongs to. Looked up for every event of every control's
// widget, so a hash on the address rather than a property looked up by name. Only widgets that
// carry the watcher are ever looked up, so an entry left by a widget deleted on its own (a
// rebuilt editor) is never read: a new widget at that address is entered before it is watched.
QHash<const QObject*, Control*>& Parts()
{
    static QHash<const QObject*, Control*> parts;
    return parts;
}
} // namespace

Control* ControlOf(const QObject* widget)
{
    return widget != nullptr ? Parts().value(widget, nullptr) : nullptr;
}

void WatchAsPartOf(QWidget* widget, Control* c)
{
    WatchKeyPresses();
    Parts().insert(widget, c);
    widget->installEventFilter(Watcher());
}

void ForgetPart(const QObject* widget)
{
    if (const Control* c = ControlOf(widget))
        KeyPresses().removeIf([c](KeyPressMap::iterator press) { return press.value() == c; });
    Parts().remove(widget);
}

bool FocusWatcher::eventFilter(QObject* o, QEvent* e)
{
    Control* c = ControlOf(o);
    if (c == nullptr)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        c->NotifyFocusIn(static_cast<QFocusEvent*>(e)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        c->NotifyMousePress();
        break;
    case QEvent::KeyPress: {
        // Tab goes round the window's controls in their tab order; the control sees no KeyDown,
        // and the control the focus went to no KeyUp.
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            NoteKeyPress(*c, k);
            if (Form* f = c->ParentForm())
                f->TabFrom(c, k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier) == 0);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

FocusWatcher* Watcher()
{
    static FocusWatcher* w = new FocusWatcher;
    return w;
}

int RouteKeyPress(Control& c, const QKeyEvent* e)
{
    int keyCode = VbKeyCodeFromQt(e);
    c.RouteKeyDown(keyCode, VbShift(e));
    int ascii = TypedChar(e);
    if (ascii != 0 && !c.RouteKeyPress(ascii))
        return 0;
    return ascii;
}

bool RouteButtonKey(Control& c, QKeyEvent* e, bool pressOnEnter)
{
    NoteKeyPress(c, e);
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter || e->key() == Qt::Key_Escape) {
        int keyCode = VbKeyCodeFromQt(e);
        c.RouteKeyDown(keyCode, VbShift(e));
        if (enter && pressOnEnter) {
            if (auto* b = qobject_cast<QAbstractButton*>(c.Widget()))
                b->click();
            return false;
        }
        e->ignore();
        return false;
    }
    const bool types = TypedChar(e) != 0;
    return RouteKeyPress(c, e) != 0 || !types;  // a cancelled character goes no further
}

void NoteKeyPress(const Control& c, const QKeyEvent* e)
{
    if (!e->isAutoRepeat())
        KeyPresses().insert(KeyIdentity(e), &c);
}

void RouteKeyRelease(Control& c, const QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return;
    const auto press = KeyPresses().constFind(KeyIdentity(e));
    if (press == KeyPresses().cend())
        return;
    const bool pressedHere = press.value() == &c;
    KeyPresses().erase(press);
    if (!pressedHere)
        return;
    int keyCode = VbKeyCodeFromQt(e);
    c.RouteKeyUp(keyCode, VbShift(e));
}

bool ClickFilter::eventFilter(QObject* o, QEvent* e)
{
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isEnabled())
        return false;  // a disabled control is not clicked
    if (e->type() == QEvent::MouseButtonRelease && click_)
        click_();
    else if (e->type() == QEvent::MouseButtonDblClick && dbl_)
        dbl_();
    return false;
}

} // namespace internal
} // namespace platform
