#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QString>

#include <initializer_list>
#include <vector>

namespace platform {

namespace {

bool FontHidden(const QString& family)
{
    const QStringList hidden = qEnvironmentVariable("MDCALC_HIDE_FONTS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& h : hidden)
        if (h.trimmed().compare(family, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QSet<QString>& RegisteredFiles()
{
    static QSet<QString> files;
    return files;
}

}  // namespace

bool FontInstalled(std::string_view name)
{
    const QString family = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (FontHidden(family)) return false;
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QStringList DefaultBundledFontPaths()
{
    QStringList paths;
    if (QCoreApplication::instance()) {
        const QString here = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
        paths << here + QStringLiteral("tahoma.ttf") << here + QStringLiteral("tahomabd.ttf");
    }
    paths << QStringLiteral("/usr/share/wine/fonts/tahoma.ttf") << QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");
    return paths;
}

namespace {

// Big-endian fields of a TrueType file held in memory.
quint16 ReadU16(const QByteArray& font, qsizetype at)
{
    return at + 2 <= font.size() ? quint16((quint8(font[at]) << 8) | quint8(font[at + 1])) : 0;
}

quint32 ReadU32(const QByteArray& font, qsizetype at)
{
    return (quint32(ReadU16(font, at)) << 16) | quint32(ReadU16(font, at + 2));
}

void WriteU16(QByteArray& font, qsizetype at, quint16 v)
{
    if (at + 2 > font.size())
        return;
    font[at] = char(v >> 8);
    font[at + 1] = char(v & 0xFF);
}

// Where table `tag` starts in the file, or -1.
qsizetype TableOffset(const QByteArray& font, const char* tag)
{
    const int tables = ReadU16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            break;
        if (font.mid(entry, 4) == QByteArray(tag, 4))
            return qsizetype(ReadU32(font, entry + 8));
    }
    return -1;
}

qint16 ReadI16(const QByteArray& font, qsizetype at)
{
    return static_cast<qint16>(ReadU16(font, at));
}

// One glyph's horizontal metrics and outline box, as the font's tables give them.
struct GlyphBox {
    bool found = false;
    quint16 advance = 0;
    qsizetype lsbAt = -1;  // where its left side bearing is stored
    qint16 contours = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool operator==(const GlyphBox& o) const
    {
        return contours == o.contours && xMin == o.xMin && yMin == o.yMin && xMax == o.xMax && yMax == o.yMax;
    }
};

struct GlyphTables {
    qsizetype hmtx = -1, loca = -1, glyf = -1;
    int longMetrics = 0, glyphs = 0;
    bool longOffsets = false;

    explicit GlyphTables(const QByteArray& font)
    {
        const qsizetype head = TableOffset(font, "head");
        const qsizetype hhea = TableOffset(font, "hhea");
        const qsizetype maxp = TableOffset(font, "maxp");
        hmtx = TableOffset(font, "hmtx");
        loca = TableOffset(font, "loca");
        glyf = TableOffset(font, "glyf");
        if (head < 0 || hhea < 0 || maxp < 0 || hmtx < 0 || loca < 0 || glyf < 0) {
            glyphs = 0;
            return;
        }
        longMetrics = ReadU16(font, hhea + 34);
        glyphs = ReadU16(font, maxp + 4);
        longOffsets = ReadI16(font, head + 50) != 0;
    }

    GlyphBox Box(const QByteArray& font, int g) const
    {
        GlyphBox b;
        if (g < 0 || g >= glyphs || g >= longMetrics)
            return b;
        b.advance = ReadU16(font, hmtx + 4 * qsizetype(g));
        b.lsbAt = hmtx + 4 * qsizetype(g) + 2;
        const qsizetype start = longOffsets ? qsizetype(ReadU32(font, loca + 4 * qsizetype(g)))
                                            : 2 * qsizetype(ReadU16(font, loca + 2 * qsizetype(g)));
        const qsizetype end = longOffsets ? qsizetype(ReadU32(font, loca + 4 * qsizetype(g) + 4))
                                          : 2 * qsizetype(ReadU16(font, loca + 2 * qsizetype(g) + 2));
        b.found = b.lsbAt + 2 <= font.size();
        if (end > start && glyf + start + 10 <= font.size()) {
            const qsizetype at = glyf + start;
            b.contours = ReadI16(font, at);
            b.xMin = ReadI16(font, at + 2);
            b.yMin = ReadI16(font, at + 4);
            b.xMax = ReadI16(font, at + 6);
            b.yMax = ReadI16(font, at + 8);
        }
        return b;
    }
};

// The bold face's letters are the regular ones set in Tahoma Bold's wider cells, each at the
// cell's left, so the extra room of a narrow letter shows as a gap after it ("Gross/ Yr",
// "7/ 1/ 22"). Each letter whose outline is the regular face's is moved into the middle of its
// cell: the widths, and so every measured text and printed position, stay as they were.
void CentreRegularOutlines(QByteArray& bold, const QByteArray& regular)
{
    const GlyphTables b(bold), r(regular);
    for (int g = 0; g < b.glyphs && g < r.glyphs; ++g) {
        const GlyphBox wide = b.Box(bold, g);
        const GlyphBox narrow = r.Box(regular, g);
        if (!wide.found || !narrow.found || !(wide == narrow) || wide.contours == 0 || wide.advance <= narrow.advance)
            continue;
        const int lsb = ReadI16(bold, wide.lsbAt) + (wide.advance - narrow.advance) / 2;
        WriteU16(bold, wide.lsbAt, static_cast<quint16>(static_cast<qint16>(lsb)));
    }
}

// Renames the tables so that no reader finds them (their first letter lower-cased).
void HideTables(QByteArray& font, std::initializer_list<const char*> tags)
{
    const int tables = ReadU16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            break;
        for (const char* tag : tags)
            if (font.mid(entry, 4) == QByteArray(tag, 4))
                font[entry] = char(font[entry] | 0x20);
    }
}

bool IsBoldFace(const QByteArray& font)
{
    const qsizetype os2 = TableOffset(font, "OS/2");
    return os2 >= 0 && ((ReadU16(font, os2 + 62) & 0x20) != 0 || ReadU16(font, os2 + 4) >= 700);
}

// The bundled Tahoma asks for its "typographic" line metrics (OS/2 fsSelection bit 7), which
// give a line one em high; the windows and printouts are designed for Windows' line height,
// the font's ascender plus descender (about 1.2 em). Clearing the bit makes Qt use those.
//
// Its small sizes come with embedded bitmaps whose line metrics are tighter than their own
// letters (at 8 pixels a capital is a row taller than the line's ascent, and the lines of a
// paragraph overlap): they are set aside, and every size is drawn from the outlines with the
// same proportions.
//
// Its bold face has Tahoma Bold's widths but outlines of regular weight (only its small
// embedded bitmaps are bold, and Qt draws outlines), so bold captions would come out looking
// regular, only wider. The face keeps its widths and its "Bold" style but no longer says its
// outlines are bold (fsSelection bit 5, macStyle bit 0, a weight class below 700), so Qt
// thickens them when bold is asked for, as it does for any face without bold outlines. Its
// letters are centred in their cells (CentreRegularOutlines, given the regular face's file).
QByteArray ForQt(QByteArray font, const QByteArray& regular)
{
    HideTables(font, {"EBDT", "EBLC", "EBSC"});
    const qsizetype os2 = TableOffset(font, "OS/2");
    const qsizetype head = TableOffset(font, "head");
    if (os2 < 0)
        return font;
    constexpr quint16 UseTypoMetrics = 0x80, BoldSelection = 0x20;
    constexpr quint16 SemiBoldWeight = 600;
    const quint16 selection = ReadU16(font, os2 + 62);
    const bool bold = IsBoldFace(font);
    quint16 newSelection = selection & quint16(~UseTypoMetrics);
    if (bold) {
        newSelection &= quint16(~BoldSelection);
        WriteU16(font, os2 + 4, SemiBoldWeight);
        if (head >= 0)
            WriteU16(font, head + 44, ReadU16(font, head + 44) & quint16(~1u));
        if (!regular.isEmpty())
            CentreRegularOutlines(font, regular);
    }
    WriteU16(font, os2 + 62, newSelection);
    return font;
}

} // namespace

int RegisterBundledFonts(const QStringList& paths)
{
    const QString family = QStringLiteral("Tahoma");
    if (FontHidden(family) || FontInstalled("Tahoma")) return 0;
    struct FontFile {
        QString path;
        QByteArray data;
    };
    std::vector<FontFile> files;
    for (const QString& path : paths.isEmpty() ? DefaultBundledFontPaths() : paths) {
        const QFileInfo info(path);
        if (!info.isFile()) continue;
        const QString canonical = info.canonicalFilePath();
        if (RegisteredFiles().contains(canonical)) continue;
        QFile file(canonical);
        if (!file.open(QIODevice::ReadOnly)) continue;
        files.push_back({canonical, file.readAll()});
    }
    // The regular face, which the bold one's letters are measured against.
    QByteArray regular;
    for (const FontFile& f : files)
        if (regular.isEmpty() && !IsBoldFace(f.data))
            regular = f.data;
    int registered = 0;
    for (const FontFile& f : files) {
        if (QFontDatabase::addApplicationFontFromData(ForQt(f.data, regular)) < 0) continue;
        RegisteredFiles().insert(f.path);
        ++registered;
    }
    return registered;
}

}  // namespace platform
