// Label.
#include "platform/Controls.h"

#include "platform/ControlSupport.h"
#include "platform/Form.h"
#include "platform/ScreenMetrics.h"
#include "platform/TestHarness.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform {

using detail::Fire;
using namespace internal;

namespace {
// A label that stacks its lines one font height apart. Qt would space them by the font's line
// spacing, which for some sizes of the program's font is less than its height, and the lines
// of a two-line caption would run into each other.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent) {}

    // The caption's lines at the label's width: its own line breaks and, with word wrap, breaks
    // at blanks (a word longer than the line runs past it, as Windows draws it).
    QStringList ShownLines() const
    {
        const QStringList paragraphs = SplitVbLines(text());
        if (!wordWrap())
            return paragraphs;
        QStringList lines;
        const int width = std::max(1, contentsRect().width());
        for (const QString& par : paragraphs) {
            QTextLayout layout(par, font(), const_cast<LabelWidget*>(this));
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                QString shown = par.mid(line.textStart(), line.textLength());
                while (shown.endsWith(QLatin1Char(' ')))
                    shown.chop(1);
                lines << shown;
            }
            layout.endLayout();
            if (par.isEmpty())
                lines << QString();
        }
        return lines;
    }

    Qt::Alignment HorizontalAlignment() const
    {
        return QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawFrame(&p);
        const QRect area = contentsRect();
        const int lineH = fontMetrics().height();
        int y = area.top();
        for (const QString& line : ShownLines()) {
            style()->drawItemText(&p, QRect(area.left(), y, area.width(), lineH), int(HorizontalAlignment() | Qt::AlignTop),
                                  palette(), isEnabled(), line, foregroundRole());
            y += lineH;
        }
    }
};
} // namespace

Label::Label(Parent parent, QString name, int index) : Control(parent, ControlKind::Label, std::move(name), index)
{
    height_ = 255;
    MakeWidgetWhenNeeded();
}

void Label::MakeWidget()
{
    auto* w = new LabelWidget(ParentWidget());
    w->installEventFilter(new ClickFilter(w, [this] { Fire(Click); }, [this] { Fire(DblClick); }));
    SetWidget(w);
    ApplyCaption();
    SetAlignment(alignment_);
    w->setWordWrap(wordWrap_);
    if (borderStyle_ != 0)
        w->setFrameShape(QFrame::Box);
}

void Label::ApplyCaption()
{
    if (auto* w = static_cast<QLabel*>(widget_.data())) {
        QString shown = caption_;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        w->setText(shown);
        w->setTextFormat(Qt::PlainText);
    }
}

void Label::SetCaption(const QString& c)
{
    caption_ = c;
    ApplyCaption();
    if (autoSize_)
        FitToCaption();
}

void Label::SetAlignment(int a)
{
    alignment_ = a;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setAlignment((a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::SetAutoSize(bool b)
{
    autoSize_ = b;
    if (b)
        FitToCaption();
}

void Label::SetWordWrap(bool b)
{
    wordWrap_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setWordWrap(b);
    if (autoSize_)
        FitToCaption();
}

void Label::SetBackStyle(int s)
{
    backStyle_ = s;
    ApplyColors();
}

void Label::SetBorderStyle(int b)
{
    borderStyle_ = b;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setFrameShape(b != 0 ? QFrame::Box : QFrame::NoFrame);
}

void Label::FitToCaption()
{
    const QFontMetricsF fm = Metrics(font_);
    const ScreenInfo s = CurrentScreen();
    if (wordWrap_) {
        // Width stays; the height takes the wrapped lines.
        const int avail = std::max(1, TwipsToPixelsX(width_));
        const QRectF r = fm.boundingRect(QRectF(0, 0, avail, 100000), Qt::TextWordWrap, caption_);
        height_ = static_cast<float>(std::ceil(r.height()) * s.twipsPerPixelY);
    } else {
        double w = 0;
        const QStringList lines = SplitVbLines(caption_);
        for (const QString& l : lines)
            w = std::max(w, fm.horizontalAdvance(l));
        width_ = static_cast<float>(std::ceil(w) * s.twipsPerPixelX);
        height_ = static_cast<float>(std::ceil(fm.height() * lines.size()) * s.twipsPerPixelY);
    }
    ApplyGeometry();
}

void Label::ApplyColors()
{
    PaintColors(backStyle_ != 0);
}

void Label::ApplyGeometry() { Control::ApplyGeometry(); }

std::vector<ShownText> Label::ShownTexts() const
{
    const auto* w = static_cast<const LabelWidget*>(widget_.data());
    if (w == nullptr || caption_.isEmpty())
        return {};
    // As the label draws it: from the top of its contents, each line aligned on its own.
    const QRect room = w->contentsRect();
    const QStringList lines = w->ShownLines();
    const QFontMetrics fm = w->fontMetrics();
    QRect needed;
    for (int i = 0; i < lines.size(); ++i) {
        // Placed by the whole line; blanks at its end show nothing.
        const int width = fm.horizontalAdvance(lines[i]);
        const int inked = fm.horizontalAdvance(WithoutTrailingBlanks(lines[i]));
        const Qt::Alignment h = w->HorizontalAlignment();
        const int left = (h & Qt::AlignRight)     ? room.right() + 1 - width
                         : (h & Qt::AlignHCenter) ? room.left() + (room.width() - width) / 2
                                                  : room.left();
        needed |= QRect(left, room.top() + i * fm.height(), std::max(1, inked), fm.height());
    }
    return {ShownText{w->text(), needed, room}};
}

} // namespace platform
