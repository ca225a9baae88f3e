#include "platform/Fonts.h"

#include <QCoreApplication>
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
        if (QFontDatabase::addApplicationFont(canonical) < 0) continue;
        RegisteredFiles().insert(canonical);
        ++registered;
    }
    return registered;
}

}  // namespace platform
