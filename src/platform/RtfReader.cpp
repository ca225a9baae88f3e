/*
 * Reads RTF into an RtfDocument of paragraphs, each a list of text runs with one font and colour
 * apiece, and draws that document on a DocumentSurface. File bytes become one character per byte
 * through FromCp1252 (RtfTextFromBytes, ReadRtfFile). Parser::Run then walks the characters: a "{"
 * saves the GroupState and the matching "}" restores it, control symbols go to Symbol, control
 * words go to Word, and everything else goes to Text. Text sends characters into the font table,
 * the colour table or the current runs, and resolves font names and colours as each character
 * arrives, so the tables must come before the text that uses them.
 */
#include "platform/RtfReader.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace platform {

namespace {

// Windows-1252 characters 0x80 to 0x9F (0 where the code page has none).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one byte to a character. Bytes 0x80 to 0x9F go through the table above, and a 0 entry
// becomes U+FFFD, the replacement character. Any other byte is taken as the same code point.
QChar FromCp1252(int byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t c = kCp1252High[byte - 0x80];
        return c ? QChar(c) : QChar(0xFFFD);
    }
    // The mask keeps any int within one byte, so the code point always stays between 0 and 255.
    return QChar(static_cast<char16_t>(byte & 0xFF));
}

// Destinations whose content is never shown.
const std::set<QString>& SkippedDestinations()
{
    // Built once on the first call. Word tests a control word against it only when the word opens
    // a group or follows "\*".
    static const std::set<QString> names = {
        QStringLiteral("info"),       QStringLiteral("stylesheet"),   QStringLiteral("pict"),
        QStringLiteral("header"),     QStringLiteral("headerl"),      QStringLiteral("headerr"),
        QStringLiteral("headerf"),    QStringLiteral("footer"),       QStringLiteral("footerl"),
        QStringLiteral("footerr"),    QStringLiteral("footerf"),      QStringLiteral("footnote"),
        QStringLiteral("object"),     QStringLiteral("fldinst"),      QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"), QStringLiteral("generator"),
        QStringLiteral("xmlnstbl"),   QStringLiteral("themedata"),    QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"),  QStringLiteral("mmathPr"),
        QStringLiteral("nonshppict"), QStringLiteral("shp"),          QStringLiteral("shpinst"),
        QStringLiteral("template"),   QStringLiteral("revtbl"),       QStringLiteral("filetbl"),
        QStringLiteral("pgdsctbl"),   QStringLiteral("ftnsep"),       QStringLiteral("ftnsepc"),
        QStringLiteral("ftncn"),      QStringLiteral("aftnsep"),      QStringLiteral("aftnsepc"),
        QStringLiteral("pn"),         QStringLiteral("author"),       QStringLiteral("operator"),
        QStringLiteral("title"),      QStringLiteral("subject"),      QStringLiteral("keywords"),
        QStringLiteral("comment"),    QStringLiteral("doccomm"),      QStringLiteral("bkmkstart"),
        QStringLiteral("bkmkend"),    QStringLiteral("field_skip_marker"), QStringLiteral("private"),
        QStringLiteral("background"), QStringLiteral("userprops"),    QStringLiteral("docvar"),
        QStringLiteral("wgrffmtfilter"), QStringLiteral("fchars"),    QStringLiteral("lchars"),
        QStringLiteral("protusertbl"), QStringLiteral("sp"),          QStringLiteral("sn"),
        QStringLiteral("sv"),         QStringLiteral("blipuid"),      QStringLiteral("falt"),
        QStringLiteral("panose"),     QStringLiteral("upr"),
    };
    return names;
}

// The character look a group carries. A fontIndex of -1 means no font is chosen yet, and Text then
// uses defaultFont_. size is in points. colorIndex 0 always means black.
struct CharFormat {
    int fontIndex = -1;
    double size = 12.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int colorIndex = 0;
};

// Where a group's characters go: Text adds them to runs_, Skip drops them, FontTable builds
// fonts_, and ColorTable builds colors_.
enum class Destination { Text, Skip, FontTable, ColorTable };

// Groups nested deeper than this keep the state of the deepest saved one: real documents nest
// a few dozen levels, and a corrupt file of nothing but "{" must not take memory per brace.
constexpr size_t kMaxSavedGroups = 1000;

// The largest font size a document may ask for, in half points (1638 points, as word
// processors allow); larger sizes would overflow the renderer's pixel sizes.
constexpr int kMaxHalfPoints = 3276;

// A control word's number: an optional '-' and ASCII digits. Longer numbers than an int holds
// saturate instead of wrapping, so that a length or count can never turn negative.
struct Number {
    bool present = false;
    int value = 0;
    qsizetype end = 0;  // the index after the number
};

// When no digit follows k (a lone '-' counts as none), present stays false and end stays k, so the
// caller goes on from k. Example: after "li" in "\li99999999999", the magnitude is capped at 2^32
// and then clamped to 2147483647. With a '-' it gives -2147483648.
Number ReadNumber(const QString& s, qsizetype k)
{
    const qsizetype n = s.size();
    Number r;
    r.end = k;
    const bool negative = k < n && s[k] == QLatin1Char('-');
    qsizetype e = k + (negative ? 1 : 0);
    qint64 magnitude = 0;
    const qsizetype first = e;
    while (e < n && s[e] >= QLatin1Char('0') && s[e] <= QLatin1Char('9')) {
        // The cap at 2^32 keeps the qint64 from overflowing however many digits follow, because
        // 2^32 x 10 + 9 still fits.
        magnitude = std::min<qint64>(magnitude * 10 + (s[e].unicode() - '0'), qint64(1) << 32);
        ++e;
    }
    if (e == first)
        return r;
    const qint64 v = negative ? -magnitude : magnitude;
    r.present = true;
    r.value = static_cast<int>(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    r.end = e;
    return r;
}

// Returns 0 to 15, or -1 when the character is not a hex digit. Only "\'" uses it.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// What "{" saves and "}" restores, so a format set inside a group ends with that group. Parser
// fields such as fonts_, colors_, runs_ and skip_ are not restored.
struct GroupState {
    CharFormat chr;
    ParagraphFormat para;
    Destination dest = Destination::Text;
    int uc = 1;  // characters to skip after a \u
};

// s_ is a reference, so the string must outlive the Parser. ParseRtf keeps it alive for the whole
// run.
class Parser {
public:
    explicit Parser(const QString& rtf) : s_(rtf) {}

    RtfDocument Run()
    {
        GroupState state;
        std::vector<GroupState> stack;
        // Past the limit, "{" only raises this count and "}" only lowers it. Changes made in those
        // deeper groups are therefore not undone when they close.
        size_t unsavedGroups = 0;  // open groups beyond kMaxSavedGroups
        bool starDestination = false;  // the group began with \*
        // Set by "{" and cleared by the next token other than a raw line break. It lets a control
        // word right after "{" name a destination.
        bool groupStart = false;
        const qsizetype n = s_.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = s_[i];
            if (c == QLatin1Char('{')) {
                if (stack.size() < kMaxSavedGroups)
                    stack.push_back(state);
                else
                    ++unsavedGroups;
                groupStart = true;
                starDestination = false;
                ++i;
                continue;
            }
            if (c == QLatin1Char('}')) {
                if (unsavedGroups > 0) {
                    --unsavedGroups;
                } else {
                    // The state here is still the closing group's own, so a font entry that lacks
                    // a ';' is stored when its group ends.
                    if (state.dest == Destination::FontTable)
                        FinishFontEntry();
                    // A "}" with nothing saved keeps the current state and does not fail.
                    if (!stack.empty()) {
                        state = stack.back();
                        stack.pop_back();
                    }
                }
                groupStart = false;
                starDestination = false;
                ++i;
                continue;
            }
            // Raw line breaks are never text. A backslash before one reaches Symbol and ends a
            // paragraph.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {  // only separates tokens
                ++i;
                continue;
            }
            if (c != QLatin1Char('\\')) {
                groupStart = false;
                Text(state, c);
                ++i;
                continue;
            }
            // A control word or symbol.
            ++i;
            // A backslash as the last character ends the scan.
            if (i >= n)
                break;
            const QChar d = s_[i];
            // A control symbol is any non-letter, or a non-ASCII character, after the backslash. i
            // already points past it, and Symbol may move i further for "\'hh".
            if (!d.isLetter() || d.unicode() > 127) {
                ++i;
                const bool wasStart = groupStart;
                groupStart = false;
                Symbol(state, d, i, wasStart, starDestination);
                continue;
            }
            qsizetype j = i;
            // Only ASCII letters form the word, so "\b0x" yields word "b", number 0, then text
            // "x".
            while (j < n && s_[j].unicode() < 128 && s_[j].isLetter())
                ++j;
            const QString word = s_.mid(i, j - i);
            const Number number = ReadNumber(s_, j);
            const bool hasParam = number.present;
            const int param = number.value;
            qsizetype k = number.end;
            // Only one blank is consumed, so "\b  x" prints " x".
            if (k < n && s_[k] == QLatin1Char(' '))
                ++k;  // the delimiting blank belongs to the control word
            i = k;
            const bool wasStart = groupStart;
            groupStart = false;
            // With text from RtfTextFromBytes each byte is one character, so skipping param
            // characters skips param bytes. \bin never reaches Word, so it leaves skip_ as it was.
            if (word == QLatin1String("bin")) {
                // Binary data: compared with what is left, never added to the index.
                if (param > 0)
                    i += std::min<qsizetype>(param, n - i);
                continue;
            }
            Word(state, word, hasParam, param, wasStart, starDestination);
            // "\*" therefore applies only to the control word right after it.
            starDestination = false;
        }
        // Trailing runs without a \par become the last paragraph. With atEnd, a document that ends
        // on \par gains no extra empty paragraph.
        FinishParagraph(state, true);
        return std::move(doc_);
    }

private:
    // "\*" counts only right after "{". Example: "\'e9" gives high 14 and low 9, so FromCp1252
    // gets 233.
    void Symbol(GroupState& state, QChar d, qsizetype& i, bool groupStart, bool& starDestination)
    {
        switch (d.unicode()) {
        case '*':
            if (groupStart)
                starDestination = true;
            return;
        case '\'': {
            // Exactly two hex digits; anything else is left as text.
            if (i + 2 > s_.size())
                return;
            const int high = HexDigit(s_[i]);
            const int low = HexDigit(s_[i + 1]);
            if (high < 0 || low < 0)
                return;
            i += 2;
            Text(state, FromCp1252(high * 16 + low));
            return;
        }
        case '~': Text(state, QChar(0x00A0)); return;
        case '_': Text(state, QLatin1Char('-')); return;
        case '-': return;  // optional hyphen
        case '{':
        case '}':
        case '\\': Text(state, d); return;
        case '\r':
        case '\n': Paragraph(state); return;  // a backslash at a line end is a paragraph end
        case '\t': Text(state, QLatin1Char('\t')); return;
        default: return;  // \| \: and others
        }
    }

    void Word(GroupState& state, const QString& w, bool hasParam, int param, bool groupStart, bool starDestination)
    {
        // A word with no number, or with a non-zero number, switches a toggle on. Example: "\b"
        // sets bold and "\b0" clears it.
        const bool on = !hasParam || param != 0;
        // Destinations.
        if (groupStart || starDestination) {
            if (w == QLatin1String("fonttbl")) {
                state.dest = Destination::FontTable;
                return;
            }
            if (w == QLatin1String("colortbl")) {
                state.dest = Destination::ColorTable;
                // Clearing colors_ means a later colour table replaces the earlier one instead of
                // extending it.
                colors_.clear();
                pendingColor_ = QColor(Qt::black);
                return;
            }
            // An unknown word after "\*" skips its group. A listed word skips its group even
            // without "\*".
            if (starDestination || SkippedDestinations().count(w)) {
                state.dest = Destination::Skip;
                return;
            }
        }
        if (state.dest == Destination::Skip)
            return;
        if (state.dest == Destination::FontTable) {
            // Each \fN first stores the previous entry, then starts a new number. Example:
            // "{\f0\fswiss Arial;}" ignores \fswiss and sets fonts_[0] to "Arial".
            if (w == QLatin1String("f") && hasParam) {
                FinishFontEntry();
                fontNumber_ = param;
            }
            return;
        }
        if (state.dest == Destination::ColorTable) {
            // The components collect here and are pushed on ';' in Text. An entry with no
            // components, as a leading ";", stays black.
            if (w == QLatin1String("red"))
                pendingColor_.setRed(std::clamp(param, 0, 255));
            else if (w == QLatin1String("green"))
                pendingColor_.setGreen(std::clamp(param, 0, 255));
            else if (w == QLatin1String("blue"))
                pendingColor_.setBlue(std::clamp(param, 0, 255));
            return;
        }

        CharFormat& ch = state.chr;
        ParagraphFormat& pa = state.para;
        // \row also ends a paragraph, so each table row prints as one line with \cell as a tab.
        if (w == QLatin1String("par") || w == QLatin1String("sect") || w == QLatin1String("row")) {
            Paragraph(state);
        } else if (w == QLatin1String("pard")) {
            pa = ParagraphFormat();
        } else if (w == QLatin1String("plain")) {
            // \plain clears the character format but keeps the \deff font rather than -1.
            const int keepFont = defaultFont_;
            ch = CharFormat();
            ch.fontIndex = keepFont;
        } else if (w == QLatin1String("page")) {
            Paragraph(state);
            // FinishParagraph takes this flag, so the next paragraph stored starts a new page.
            pageBreakPending_ = true;
        } else if (w == QLatin1String("line")) {
            Text(state, QLatin1Char('\n'));
        } else if (w == QLatin1String("tab") || w == QLatin1String("cell")) {
            Text(state, QLatin1Char('\t'));
        } else if (w == QLatin1String("b")) {
            ch.bold = on;
        } else if (w == QLatin1String("i")) {
            ch.italic = on;
        } else if (w == QLatin1String("ul") || w == QLatin1String("uld") || w == QLatin1String("uldb") ||
                   w == QLatin1String("ulw") || w == QLatin1String("uldash") || w == QLatin1String("ulth")) {
            ch.underline = on;
        } else if (w == QLatin1String("ulnone")) {
            ch.underline = false;
        } else if (w == QLatin1String("strike") || w == QLatin1String("striked")) {
            ch.strike = on;
        } else if (w == QLatin1String("v")) {
            ch.hidden = on;
        } else if (w == QLatin1String("fs")) {
            // The value is in half points: "\fs24" gives 12 points, and "\fs99999" is capped at
            // 3276, giving 1638 points. A missing, zero or negative value leaves the size
            // unchanged.
            if (hasParam && param > 0)
                ch.size = std::min(param, kMaxHalfPoints) / 2.0;
        } else if (w == QLatin1String("f")) {
            if (hasParam)
                ch.fontIndex = param;
        } else if (w == QLatin1String("deff")) {
            if (hasParam) {
                defaultFont_ = param;
                if (ch.fontIndex < 0)
                    ch.fontIndex = param;
            }
        } else if (w == QLatin1String("cf")) {
            ch.colorIndex = hasParam ? param : 0;
        } else if (w == QLatin1String("ql")) {
            pa.align = TextAlign::Left;
        } else if (w == QLatin1String("qr")) {
            pa.align = TextAlign::Right;
        } else if (w == QLatin1String("qc")) {
            pa.align = TextAlign::Center;
        } else if (w == QLatin1String("qj")) {
            pa.align = TextAlign::Justify;
        } else if (w == QLatin1String("li")) {
            // A missing number reads as 0. Negative values become 0 for every indent and spacing
            // except \fi, which keeps its sign.
            pa.leftIndent = std::max(0, param);
        } else if (w == QLatin1String("ri")) {
            pa.rightIndent = std::max(0, param);
        } else if (w == QLatin1String("fi")) {
            pa.firstIndent = param;
        } else if (w == QLatin1String("sb")) {
            pa.spaceBefore = std::max(0, param);
        } else if (w == QLatin1String("sa")) {
            pa.spaceAfter = std::max(0, param);
        } else if (w == QLatin1String("uc")) {
            state.uc = std::max(0, param);
        } else if (w == QLatin1String("u") && hasParam) {
            // Code units above 32767 are written as negative numbers; what is outside
            // one UTF-16 code unit either way is no character.
            const int code = param < 0 ? param + 65536 : param;
            Text(state, code >= 0 && code <= 0xFFFF ? QChar(static_cast<char16_t>(code)) : QChar(QChar::ReplacementCharacter));
            skip_ = state.uc;
            // Any other control word clears skip_ below. A "\'hh" fallback passes through Text, so
            // it counts as one character.
            return;  // keep the skip count for the fallback characters that follow
        } else if (w == QLatin1String("emdash")) {
            Text(state, QChar(0x2014));
        } else if (w == QLatin1String("endash")) {
            Text(state, QChar(0x2013));
        } else if (w == QLatin1String("bullet")) {
            Text(state, QChar(0x2022));
        } else if (w == QLatin1String("lquote")) {
            Text(state, QChar(0x2018));
        } else if (w == QLatin1String("rquote")) {
            Text(state, QChar(0x2019));
        } else if (w == QLatin1String("ldblquote")) {
            Text(state, QChar(0x201C));
        } else if (w == QLatin1String("rdblquote")) {
            Text(state, QChar(0x201D));
        } else if (w == QLatin1String("emspace") || w == QLatin1String("enspace") ||
                   w == QLatin1String("qmspace")) {
            Text(state, QLatin1Char(' '));
        }
        skip_ = 0;  // any other control word ends a \u fallback
    }

    void Text(GroupState& state, QChar c)
    {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (state.dest) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            if (c == QLatin1Char(';'))
                FinishFontEntry();
            else
                fontName_ += c;
            return;
        case Destination::ColorTable:
            if (c == QLatin1Char(';')) {
                colors_.push_back(pendingColor_);
                pendingColor_ = QColor(Qt::black);
            }
            return;
        case Destination::Text:
            break;
        }
        // Hidden text never reaches runs_ and never changes lastFont_.
        if (state.chr.hidden)
            return;
        const CharFormat& ch = state.chr;
        DocFont font;
        const int index = ch.fontIndex >= 0 ? ch.fontIndex : defaultFont_;
        const auto found = fonts_.find(index);
        // Names are looked up as each character arrives. An index missing from fonts_ gives "Times
        // New Roman".
        font.name = found != fonts_.end() ? found->second : QStringLiteral("Times New Roman");
        font.size = ch.size;
        font.bold = ch.bold;
        font.italic = ch.italic;
        font.underline = ch.underline;
        font.strikethru = ch.strike;
        QColor color(Qt::black);
        // Index 0, and any index beyond the table, gives black.
        if (ch.colorIndex > 0 && ch.colorIndex < static_cast<int>(colors_.size()))
            color = colors_[static_cast<size_t>(ch.colorIndex)];
        // Consecutive characters with an equal font and colour extend one run. Example: "ab" in
        // one look becomes a single run "ab".
        if (!runs_.empty() && runs_.back().font == font && runs_.back().color == color) {
            runs_.back().text += c;
        } else {
            runs_.push_back(TextRun{QString(c), font, color});
        }
        // Remembered so that an empty paragraph takes the face of the latest visible text.
        lastFont_ = font;
    }

    void Paragraph(GroupState& state) { FinishParagraph(state, false); }

    void FinishParagraph(const GroupState& state, bool atEnd)
    {
        if (atEnd && runs_.empty())
            return;
        RtfParagraph p;
        // The paragraph format is read when the paragraph ends, so a format set anywhere before
        // \par applies to the whole paragraph.
        p.format = state.para;
        p.pageBreakBefore = pageBreakPending_;
        pageBreakPending_ = false;
        if (runs_.empty()) {
            // An empty paragraph is one empty line in the font in use.
            DocFont font = lastFont_;
            font.size = state.chr.size;
            // The empty run gives the paragraph one line of height when it is rendered, with the
            // current size and the last face.
            runs_.push_back(TextRun{QString(), font, QColor(Qt::black)});
        }
        p.runs = std::move(runs_);
        // A moved-from vector is valid but unspecified, so clearing it makes the next paragraph
        // start empty.
        runs_.clear();
        doc_.paragraphs.push_back(std::move(p));
    }

    void FinishFontEntry()
    {
        const QString name = fontName_.trimmed();
        // An entry is kept only with a number and a non-empty trimmed name. A later entry with the
        // same number replaces it. fontNumber_ is not reset, so another named entry without a new
        // \f reuses that number.
        if (fontNumber_ >= 0 && !name.isEmpty())
            fonts_[fontNumber_] = name;
        fontName_.clear();
    }

    const QString& s_;
    RtfDocument doc_;
    std::vector<TextRun> runs_;
    std::map<int, QString> fonts_;
    std::vector<QColor> colors_;
    QColor pendingColor_ = Qt::black;
    int fontNumber_ = -1;
    QString fontName_;
    int defaultFont_ = 0;
    int skip_ = 0;
    bool pageBreakPending_ = false;
    DocFont lastFont_{QStringLiteral("Times New Roman"), 12.0};
};

}  // namespace

// Joins the runs of each paragraph, then joins paragraphs with '\n'. \line and \tab stay in the
// text as '\n' and '\t'. With no paragraphs the result is empty.
QString RtfDocument::PlainText() const
{
    QStringList lines;
    for (const RtfParagraph& p : paragraphs) {
        QString line;
        for (const TextRun& r : p.runs)
            line += r.text;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

RtfDocument ParseRtf(const QString& rtf)
{
    Parser parser(rtf);
    return parser.Run();
}

// A page break flag makes a new page before that paragraph is drawn. Layout within the paragraph
// is left to PrintRichParagraph.
void RenderRtfDocument(DocumentSurface& surface, const RtfDocument& document)
{
    for (const RtfParagraph& p : document.paragraphs) {
        if (p.pageBreakBefore)
            surface.NewPage();
        surface.PrintRichParagraph(p.runs, p.format);
    }
}

// One character per byte through FromCp1252, so character counts such as \bin lengths match byte
// counts.
QString RtfTextFromBytes(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text += FromCp1252(static_cast<unsigned char>(b));
    return text;
}

QString ReadRtfFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, just as an empty file does. Parsing
    // either gives no paragraphs.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return RtfTextFromBytes(file.readAll());
}

}  // namespace platform
