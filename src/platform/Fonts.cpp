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

// The bundled Tahoma asks for its "typographic" line metrics (OS/2 fsSelection bit 7), which
// give a line one em high; the windows and printouts are designed for Windows' line height,
// the font's ascender plus descender (about 1.2 em). Clearing the bit makes Qt use those.
QByteArray WithWindowsLineMetrics(QByteArray font)
{
    auto u16 = [&](qsizetype at) {
        return at + 2 <= font.size() ? (quint8(font[at]) << 8) | quint8(font[at + 1]) : 0;
    };
    auto u32 = [&](qsizetype at) { return (quint32(u16(at)) << 16) | quint32(u16(at + 2)); };
    const int tables = u16(4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            break;
        if (font.mid(entry, 4) != QByteArrayLiteral("OS/2"))
            continue;
        const qsizetype fsSelection = qsizetype(u32(entry + 8)) + 62;
        if (fsSelection + 2 <= font.size())
            font[fsSelection + 1] = char(quint8(font[fsSelection + 1]) & ~0x80);
        break;
    }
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
        if (QFontDatabase::addApplicationFontFromData(WithWindowsLineMetrics(file.readAll())) < 0) continue;
        RegisteredFiles().insert(canonical);
        ++registered;
    }
    return registered;
}

}  // namespace platform
