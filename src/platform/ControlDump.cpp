#include "platform/ControlDump.h"

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

namespace platform {

namespace {

QString Num(double v) { return QString::number(v, 'g', 9); }

QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

QString Color(OleColor c) { return QStringLiteral("&H%1").arg(static_cast<std::uint32_t>(c), 8, 16, QLatin1Char('0')).toUpper(); }

// Quoted, with line breaks and quotes made visible so that one control stays on one line.
QString Quoted(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString FontText(const FontSpec& f)
{
    QString s = f.name + QLatin1Char('/') + Num(f.size);
    if (f.bold)
        s += QLatin1String("/b");
    if (f.italic)
        s += QLatin1String("/i");
    if (f.underline)
        s += QLatin1String("/u");
    if (f.strikethrough)
        s += QLatin1String("/s");
    return s;
}

class Line {
public:
    explicit Line(QString key) : text_(std::move(key)) {}
    Line& Add(const char* field, const QString& value)
    {
        text_ += QLatin1Char(' ') + QLatin1String(field) + QLatin1Char('=') + value;
        return *this;
    }
    const QString& Text() const { return text_; }

private:
    QString text_;
};

void AddKindFields(Line& line, const Control& c)
{
    switch (c.Kind()) {
    case ControlKind::TextBox: {
        const auto& t = static_cast<const TextBox&>(c);
        line.Add("text", Quoted(t.Text()))
            .Add("max", QString::number(t.MaxLength()))
            .Add("locked", Flag(t.Locked()))
            .Add("multi", Flag(t.MultiLine()))
            .Add("align", QString::number(t.Alignment()))
            .Add("border", QString::number(t.BorderStyle()))
            .Add("scroll", QString::number(t.ScrollBars()))
            .Add("password", Quoted(t.PasswordChar().isNull() ? QString() : QString(t.PasswordChar())));
        break;
    }
    case ControlKind::Label: {
        const auto& l = static_cast<const Label&>(c);
        line.Add("caption", Quoted(l.Caption()))
            .Add("align", QString::number(l.Alignment()))
            .Add("autosize", Flag(l.AutoSize()))
            .Add("wrap", Flag(l.WordWrap()))
            .Add("backstyle", QString::number(l.BackStyle()))
            .Add("border", QString::number(l.BorderStyle()));
        break;
    }
    case ControlKind::Frame: {
        const auto& f = static_cast<const Frame&>(c);
        line.Add("caption", Quoted(f.Caption())).Add("border", QString::number(f.BorderStyle()));
        break;
    }
    case ControlKind::OptionButton: {
        const auto& o = static_cast<const OptionButton&>(c);
        line.Add("caption", Quoted(o.Caption()))
            .Add("value", Flag(o.Value()))
            .Add("align", QString::number(o.Alignment()));
        break;
    }
    case ControlKind::CheckBox: {
        const auto& k = static_cast<const CheckBox&>(c);
        line.Add("caption", Quoted(k.Caption()))
            .Add("value", QString::number(k.Value()))
            .Add("align", QString::number(k.Alignment()));
        break;
    }
    case ControlKind::ComboBox: {
        const auto& x = static_cast<const ComboBox&>(c);
        QStringList items;
        for (int i = 0; i < x.ListCount(); ++i)
            items << x.List(i) + QLatin1Char('#') + QString::number(x.ItemData(i));
        line.Add("style", QString::number(x.Style()))
            .Add("sorted", Flag(x.Sorted()))
            .Add("items", Quoted(items.join(QLatin1Char('|'))))
            .Add("listindex", QString::number(x.ListIndex()))
            .Add("text", Quoted(x.Text()))
            .Add("locked", Flag(x.Locked()));
        break;
    }
    case ControlKind::CommandButton: {
        const auto& b = static_cast<const CommandButton&>(c);
        line.Add("caption", Quoted(b.Caption()))
            .Add("default", Flag(b.Default()))
            .Add("cancel", Flag(b.Cancel()))
            .Add("style", QString::number(b.Style()))
            .Add("border", QString::number(b.BorderStyle()))
            .Add("theme", Color(b.ThemeColor()))
            .Add("visualstyles", Flag(b.UseVisualStyles()));
        break;
    }
    case ControlKind::PictureBox: {
        // The document surface stands in a picture box's place without being one.
        if (const auto* p = dynamic_cast<const PictureBox*>(&c)) {
            line.Add("border", QString::number(p->BorderStyle()))
                .Add("autoredraw", Flag(p->AutoRedraw()))
                .Add("autosize", Flag(p->AutoSize()));
        }
        break;
    }
    case ControlKind::Line: {
        const auto& l = static_cast<const platform::Line&>(c);
        line.Add("points", Num(l.X1()) + QLatin1Char(',') + Num(l.Y1()) + QLatin1Char(',') + Num(l.X2()) +
                               QLatin1Char(',') + Num(l.Y2()))
            .Add("color", Color(l.BorderColor()))
            .Add("width", QString::number(l.BorderWidth()))
            .Add("style", QString::number(l.BorderStyle()));
        break;
    }
    case ControlKind::Image: {
        const auto& i = static_cast<const Image&>(c);
        line.Add("stretch", Flag(i.Stretch())).Add("border", QString::number(i.BorderStyle()));
        break;
    }
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: {
        const auto& s = static_cast<const ScrollBar&>(c);
        line.Add("range", QString::number(s.Min()) + QLatin1Char(',') + QString::number(s.Max()))
            .Add("value", QString::number(s.Value()))
            .Add("steps", QString::number(s.SmallChange()) + QLatin1Char(',') + QString::number(s.LargeChange()));
        break;
    }
    case ControlKind::TabControl: {
        const auto& t = static_cast<const TabControl&>(c);
        QStringList tabs;
        for (int i = 0; i < t.Tabs(); ++i)
            tabs << t.TabCaption(i) + QLatin1Char('#') + Flag(t.TabEnabled(i)) + Flag(t.TabVisible(i));
        line.Add("tabs", Quoted(tabs.join(QLatin1Char('|'))))
            .Add("tab", QString::number(t.Tab()))
            .Add("perrow", QString::number(t.TabsPerRow()))
            .Add("tabheight", Num(t.TabHeight()))
            .Add("tabwidth", Num(t.TabMaxWidth()));
        break;
    }
    case ControlKind::Menu: {
        const auto& m = static_cast<const Menu&>(c);
        line.Add("caption", Quoted(m.Caption())).Add("checked", Flag(m.Checked()));
        break;
    }
    }
}

QString ControlLine(const Control& c)
{
    Line line(ControlKey(c));
    line.Add("kind", QString::fromLatin1(ControlKindName(c.Kind())));
    QString in = c.Container() != nullptr ? ControlKey(*c.Container()) : QStringLiteral("-");
    if (c.TabPage() >= 0)
        in += QLatin1Char('#') + QString::number(c.TabPage());
    line.Add("in", in);
    if (c.HasGeometry()) {
        // A combo box keeps the height its font gives it, whatever the layout asks for.
        const QString height = c.Kind() == ControlKind::ComboBox ? QStringLiteral("*") : Num(c.Height());
        line.Add("at", Num(c.Left()) + QLatin1Char(',') + Num(c.Top()) + QLatin1Char(',') + Num(c.Width()) +
                           QLatin1Char(',') + height);
    }
    line.Add("visible", Flag(c.Visible())).Add("enabled", Flag(c.Enabled()));
    if (c.Kind() != ControlKind::Menu)
        line.Add("tabindex", QString::number(c.TabIndex())).Add("tabstop", Flag(c.TabStop()));
    line.Add("tag", Quoted(c.Tag()));
    if (!c.ToolTipText().isEmpty())
        line.Add("tip", Quoted(c.ToolTipText()));
    if (c.HasFont())
        line.Add("font", FontText(c.Font()));
    if (c.HasColors())
        line.Add("back", Color(c.BackColor())).Add("fore", Color(c.ForeColor()));
    AddKindFields(line, c);
    return line.Text();
}

QString FormLine(const Form& f)
{
    Line line{QString()};
    line.Add("name", f.Name())
        .Add("caption", Quoted(f.Caption()))
        .Add("client", Num(f.ScaleWidth()) + QLatin1Char('x') + Num(f.ScaleHeight()))
        .Add("font", FontText(f.Font()))
        .Add("back", Color(f.BackColor()))
        .Add("fore", Color(f.ForeColor()))
        .Add("keypreview", Flag(f.KeyPreview()))
        .Add("fixed", Flag(f.FixedDialog()))
        .Add("boxes", Flag(f.MinButton()) + Flag(f.MaxButton()) + Flag(f.ControlBox()))
        .Add("tag", Quoted(f.Tag()));
    return line.Text();
}

} // namespace

QString ControlKey(const Control& c)
{
    return c.IsArrayElement() ? c.Name() + QLatin1Char('(') + QString::number(c.Index()) + QLatin1Char(')')
                              : c.Name();
}

QStringList DumpControls(const Form& form)
{
    QStringList lines;
    lines << FormLine(form);
    for (const Control* c : form.Controls())
        lines << ControlLine(*c);
    return lines;
}

QString DumpLineKey(const QString& line)
{
    return line.left(line.indexOf(QLatin1Char(' ')));
}

std::uint32_t DumpChecksum(const QString& line)
{
    std::uint32_t h = 2166136261u;
    for (const char byte : line.toUtf8()) {
        h ^= static_cast<unsigned char>(byte);
        h *= 16777619u;
    }
    return h;
}

QStringList CompareWithChecksums(const Form& form, std::span<const ControlChecksum> table)
{
    QHash<QString, std::uint32_t> expected;
    for (const ControlChecksum& row : table)
        expected.insert(QString::fromUtf8(row.key), row.checksum);

    QStringList problems;
    QSet<QString> seen;
    for (const QString& line : DumpControls(form)) {
        const QString key = DumpLineKey(line);
        const QString shown = key.isEmpty() ? QStringLiteral("(window)") : key;
        if (seen.contains(key))
            problems << shown + QStringLiteral(" names two controls");
        seen.insert(key);
        const auto it = expected.constFind(key);
        if (it == expected.constEnd())
            problems << shown + QStringLiteral(" is not in the table; now: ") + line;
        else if (*it != DumpChecksum(line))
            problems << shown + QStringLiteral(" differs; now: ") + line;
    }
    for (const ControlChecksum& row : table)
        if (!seen.contains(QString::fromUtf8(row.key)))
            problems << QString::fromUtf8(row.key) + QStringLiteral(" is in the table but not in the window");
    return problems;
}

QString ChecksumTableSource(const Form& form)
{
    // Several rows to a line keep a window's table short.
    QString out;
    QString line = QStringLiteral("   ");
    for (const QString& dump : DumpControls(form)) {
        const QString row = QStringLiteral(" {\"%1\", 0x%2},")
                                .arg(DumpLineKey(dump))
                                .arg(DumpChecksum(dump), 8, 16, QLatin1Char('0'));
        if (line.size() + row.size() > 110) {
            out += line + QLatin1Char('\n');
            line = QStringLiteral("   ");
        }
        line += row;
    }
    return out + line + QLatin1Char('\n');
}

} // namespace platform
