// Tab control with pages, tab rows and wrapped captions.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
struct TabPlace {
    int index = -1;
    QRect rect;  // pixels, in the tab control
};

// The tabs laid out as an SSTab lays them: TabsPerRow to a row, each TabMaxWidth wide (or an
// equal share of the control's width) and TabHeight high. With several rows, the row of the
// current tab sits next to the page and the others follow it round, the next row on top.
struct TabStrip {
    std::vector<TabPlace> tabs;
    int height = 0;

    const TabPlace* Find(int index) const
    {
        for (const TabPlace& t : tabs)
            if (t.index == index)
                return &t;
        return nullptr;
    }
};

TabStrip LayOutTabs(const TabControl& t, int widthPx)
{
    std::vector<int> shown;
    for (int i = 0; i < t.Tabs(); ++i)
        if (t.TabVisible(i))
            shown.push_back(i);
    const int count = static_cast<int>(shown.size());
    const int tabH = std::max(1, TwipsToPixelsY(t.TabHeight()));
    const int perRow = std::max(1, std::min(t.TabsPerRow(), std::max(1, count)));
    const int rows = std::max(1, (count + perRow - 1) / perRow);
    int tabW = std::max(1, widthPx / perRow);
    if (t.TabMaxWidth() > 0)
        tabW = std::min(tabW, std::max(1, TwipsToPixelsX(t.TabMaxWidth())));
    const auto current = std::find(shown.begin(), shown.end(), t.Tab());
    const int currentRow = current != shown.end() ? static_cast<int>(current - shown.begin()) / perRow : rows - 1;

    TabStrip strip;
    strip.height = rows * tabH;
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow, col = k % perRow;
        const int place = (row - currentRow + rows - 1) % rows;
        strip.tabs.push_back({shown[static_cast<size_t>(k)], QRect(col * tabW, place * tabH, tabW, tabH)});
    }
    return strip;
}

// Where a tab's caption goes: the tab less a small margin. Captions wrap within it (an SSTab
// word-wraps captions on its fixed-width tabs) and are cut off at its edges.
QRect TabTextArea(const QRect& tab)
{
    return tab.adjusted(4, 2, -4, -2);
}

class TabWidget : public QWidget {
public:
    TabWidget(TabControl* t, QWidget* parent) : QWidget(parent), tab_(t) { setFocusPolicy(Qt::TabFocus); }
    TabControl* tab_;

    QStringList CaptionLinesOf(int i) const
    {
        const TabStrip strip = LayOutTabs(*tab_, width());
        const TabPlace* place = strip.Find(i);
        if (place == nullptr)
            return SplitVbLines(WithoutMnemonics(tab_->TabCaption(i)));
        return LayOutCaption(tab_->TabCaption(i), font(), this, TabTextArea(place->rect).size(), true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TabControl::PaintFilter& filter = tab_->GetPaintFilter();
        if (!filter) {
            QPainter p(this);
            PaintControl(p);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // The image paints as the widget would: at the widget's dots per inch (font sizes are
        // in points) and with the widget's font and text colour to start with.
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        image.fill(Qt::transparent);
        {
            QPainter ip(&image);
            ip.setFont(font());
            ip.setPen(palette().color(foregroundRole()));
            PaintControl(ip);
        }
        filter(image);
        QPainter p(this);
        p.drawImage(QPoint(0, 0), image);
    }

private:
    void PaintControl(QPainter& p)
    {
        const TabStrip strip = LayOutTabs(*tab_, width());
        const QColor back = ToQColor(tab_->BackColor());
        const QColor edge(128, 128, 128);
        const int top = strip.height;
        p.fillRect(QRect(0, top, width(), height() - top), back);
        p.setPen(edge);
        p.drawRect(QRect(0, top, width() - 1, height() - top - 1));

        const TabPlace* current = nullptr;
        for (const TabPlace& t : strip.tabs) {
            if (t.index == tab_->Tab())
                current = &t;
            else
                PaintTab(p, t, back.darker(108), edge, false);
        }
        if (current != nullptr)
            PaintTab(p, *current, back, edge, true);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        const TabStrip strip = LayOutTabs(*tab_, width());
        const QPoint at = e->position().toPoint();
        // The current tab first: it is drawn a little larger, over its neighbours.
        if (const TabPlace* cur = strip.Find(tab_->Tab()); cur != nullptr && cur->rect.contains(at))
            return;
        for (const TabPlace& t : strip.tabs)
            if (t.rect.contains(at)) {
                tab_->UserSelectTab(t.index);
                return;
            }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const int step = e->key() == Qt::Key_Left || e->key() == Qt::Key_Up     ? -1
                         : e->key() == Qt::Key_Right || e->key() == Qt::Key_Down ? 1
                                                                                  : 0;
        if (step == 0) {
            QWidget::keyPressEvent(e);
            return;
        }
        // The next shown and enabled tab in that direction, if any.
        for (int i = tab_->Tab() + step; i >= 0 && i < tab_->Tabs(); i += step)
            if (tab_->TabVisible(i) && tab_->TabEnabled(i)) {
                tab_->UserSelectTab(i);
                break;
            }
    }

private:
    void PaintTab(QPainter& p, const TabPlace& t, const QColor& fill, const QColor& edge, bool isCurrent)
    {
        // The current tab stands out a little and opens onto its page.
        const QRect r = isCurrent ? t.rect.adjusted(-2, -2, 2, 1) : t.rect.adjusted(0, 0, -1, 0);
        p.fillRect(r, fill);
        p.setPen(edge);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topRight(), r.bottomRight());
        if (!isCurrent)
            p.drawLine(r.bottomLeft(), r.bottomRight());

        const QRect area = TabTextArea(t.rect);
        const QStringList lines = LayOutCaption(tab_->TabCaption(t.index), font(), this, area.size(), true);
        QPalette pal = palette();
        const bool enabled = isEnabled() && tab_->TabEnabled(t.index);
        pal.setColor(QPalette::WindowText, enabled ? ToQColor(tab_->ForeColor()) : QColor(128, 128, 128));
        p.save();
        p.setClipRect(r);
        DrawCaptionLines(p, this, area, lines, Qt::AlignHCenter, pal, enabled, QPalette::WindowText);
        p.restore();
        if (isCurrent && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = CaptionBlockRect(this, area, lines, Qt::AlignHCenter).adjusted(-2, 0, 2, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};
} // namespace

TabControl::TabControl(Parent parent, QString name, int index)
    : Control(parent, ControlKind::TabControl, std::move(name), index)
{
    width_ = 4800;
    height_ = 3600;
    SetTabs(3);
    MakeWidgetWhenNeeded();
}

void TabControl::MakeWidget()
{
    SetWidget(new TabWidget(this, ParentWidget()));
}

void TabControl::SetTabs(int n)
{
    n = std::max(1, n);
    captions_.resize(static_cast<size_t>(n));
    tabEnabled_.resize(static_cast<size_t>(n), true);
    tabVisible_.resize(static_cast<size_t>(n), true);
    for (int i = 0; i < n; ++i)
        if (captions_[static_cast<size_t>(i)].isEmpty())
            captions_[static_cast<size_t>(i)] = QStringLiteral("Tab %1").arg(i);
    if (tab_ >= n)
        tab_ = n - 1;
    ApplyTabs();
    ApplyChildren();
}

bool TabControl::SetTab(int t)
{
    if (t < 0 || t >= Tabs())
        return false;
    if (t == tab_)
        return true;
    const int previous = tab_;
    tab_ = t;
    if (quiet_ > 0)
        return true;
    ApplyTabs();
    ApplyChildren();
    Fire(Click, previous);
    return true;
}

TabControl::QuietPages::~QuietPages()
{
    if (--tab_.quiet_ > 0)
        return;
    tab_.ApplyTabs();
    tab_.ApplyChildren();
}

QString TabControl::TabCaption(int i) const
{
    return i >= 0 && i < Tabs() ? captions_[static_cast<size_t>(i)] : QString();
}

void TabControl::SetTabCaption(int i, const QString& c)
{
    if (i < 0 || i >= Tabs())
        return;
    captions_[static_cast<size_t>(i)] = c;
    ApplyTabs();
}

bool TabControl::TabEnabled(int i) const
{
    return i >= 0 && i < Tabs() && tabEnabled_[static_cast<size_t>(i)];
}

void TabControl::SetTabEnabled(int i, bool b)
{
    if (i < 0 || i >= Tabs())
        return;
    tabEnabled_[static_cast<size_t>(i)] = b;
    ApplyTabs();
}

bool TabControl::TabVisible(int i) const
{
    return i >= 0 && i < Tabs() && tabVisible_[static_cast<size_t>(i)];
}

void TabControl::SetTabVisible(int i, bool b)
{
    if (i < 0 || i >= Tabs())
        return;
    tabVisible_[static_cast<size_t>(i)] = b;
    ApplyTabs();
}

void TabControl::SetTabsPerRow(int n)
{
    tabsPerRow_ = std::max(1, n);
    ApplyTabs();
}

void TabControl::SetTabHeight(float twips)
{
    tabHeight_ = twips;
    ApplyTabs();
}

void TabControl::SetTabMaxWidth(float twips)
{
    tabMaxWidth_ = twips;
    ApplyTabs();
}

std::vector<Control*> TabControl::ControlsOnTab(int i) const
{
    std::vector<Control*> out;
    for (Control* c : children_)
        if (c->TabPage() == i)
            out.push_back(c);
    return out;
}

QRect TabControl::TabRect(int i) const
{
    const QWidget* w = Widget();
    if (w == nullptr)
        return {};
    const TabStrip strip = LayOutTabs(*this, w->width());
    const TabPlace* place = strip.Find(i);
    return place != nullptr ? place->rect : QRect();
}

void TabControl::UserSelectTab(int t)
{
    if (!TabEnabled(t)) {
        ApplyTabs();
        return;
    }
    SetTab(t);
}

void TabControl::RegisterChild(Control*) {}
void TabControl::UnregisterChild(Control*) {}

void TabControl::ApplyTabs()
{
    if (widget_)
        widget_->update();
}

std::vector<ShownText> TabControl::ShownTexts() const
{
    const QWidget* w = widget_.data();
    if (w == nullptr)
        return {};
    std::vector<ShownText> out;
    const TabStrip strip = LayOutTabs(*this, w->width());
    for (const TabPlace& t : strip.tabs) {
        const QRect area = TabTextArea(t.rect);
        const QStringList lines = LayOutCaption(TabCaption(t.index), w->font(), w, area.size(), true);
        out.push_back(ShownCaptionBlock(w, area, lines, Qt::AlignHCenter));
    }
    return out;
}

QStringList TabControl::TabCaptionLines(int i) const
{
    if (i < 0 || i >= Tabs())
        return {};
    if (const auto* w = static_cast<const TabWidget*>(Widget()))
        return w->CaptionLinesOf(i);
    return SplitVbLines(WithoutMnemonics(captions_[static_cast<size_t>(i)]));
}

void TabControl::ApplyChildren()
{
    for (Control* c : children_)
        c->UpdateWidgetVisibility();
}

void TabControl::ApplyGeometry()
{
    Control::ApplyGeometry();
    ApplyTabs();
}

void TabControl::ApplyFont()
{
    Control::ApplyFont();
    ApplyTabs();
}

void TabControl::SetPaintFilter(PaintFilter filter)
{
    paintFilter_ = std::move(filter);
    if (widget_)
        widget_->update();
}

void TabControl::ApplyColors()
{
    if (widget_)
        widget_->update();
}

} // namespace platform
