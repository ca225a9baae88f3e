#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QString>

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

// The bundled Tahoma asks for its "typographic" line metrics (OS/2 fsSelection bit 7), which
// give a line one em high; the windows and printouts are designed for Windows' line height,
// the font's ascender plus descender (about 1.2 em). Clearing the bit makes Qt use those.
//
// Its bold face has Tahoma Bold's widths but outlines of regular weight (only its small
// embedded bitmaps are bold, and Qt draws outlines), so bold captions would come out looking
// regular, only wider. The face keeps its widths and its "Bold" style but no longer says its
// outlines are bold (fsSelection bit 5, macStyle bit 0, a weight class below 700), so Qt
// thickens them when bold is asked for, as it does for any face without bold outlines.
QByteArray ForQt(QByteArray font)
{
    const qsizetype os2 = TableOffset(font, "OS/2");
    const qsizetype head = TableOffset(font, "head");
    if (os2 < 0)
        return font;
    constexpr quint16 UseTypoMetrics = 0x80, BoldSelection = 0x20;
    constexpr quint16 BoldWeight = 700, SemiBoldWeight = 600;
    const quint16 selection = ReadU16(font, os2 + 62);
    const bool bold = (selection & BoldSelection) != 0 || ReadU16(font, os2 + 4) >= BoldWeight;
    quint16 newSelection = selection & quint16(~UseTypoMetrics);
    if (bold) {
        newSelection &= quint16(~BoldSelection);
        WriteU16(font, os2 + 4, SemiBoldWeight);
        if (head >= 0)
            WriteU16(font, head + 44, ReadU16(font, head + 44) & quint16(~1u));
    }
    WriteU16(font, os2 + 62, newSelection);
    return font;
}

} // namespace

int RegisterBundledFonts(const QStringList& paths)
{
    const QString family = QStringLiteral("Tahoma");
    if (FontHidden(family) || FontInstalled("Tahoma")) return 0;
    int registered = 0;
    for (const QString& path : paths.isEmpty() ? DefaultBundledFontPaths() : paths) {
        const QFileInfo info(path);
        if (!info.isFile()) continue;
        const QString canonical = info.canonicalFilePath();
        if (RegisteredFiles().contains(canonical)) continue;
        QFile file(canonical);
        if (!file.open(QIODevice::ReadOnly)) continue;
        if (QFontDatabase::addApplicationFontFromData(ForQt(file.readAll())) < 0) continue;
        RegisteredFiles().insert(canonical);
        ++registered;
    }
    return registered;
}

}  // namespace platform
