#include "platform/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An application name as a file name: characters a path cannot hold become "_".
QString FileNameOf(const std::string& app)
{
    QString name = Q(app);
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QChar(0))
            c = QLatin1Char('_');
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("_");
    return name + QStringLiteral(".ini");
}

// The stored spelling of `name` among `names`, matched without regard to case; `name`
// itself when none matches.
QString StoredName(const QStringList& names, const QString& name)
{
    if (names.contains(name)) return name;
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
    return name;
}

}  // namespace

std::string SettingsFolder()
{
    const QString overridden = qEnvironmentVariable("MDCALC_SETTINGS_DIR");
    if (!overridden.isEmpty()) return QDir::cleanPath(overridden).toStdString();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/MdFamilyLawCalc")).toStdString();
}

std::string SettingsFilePath(const std::string& app)
{
    return (Q(SettingsFolder()) + QLatin1Char('/') + FileNameOf(app)).toStdString();
}

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue)
{
    QSettings s(Q(SettingsFilePath(app)), QSettings::IniFormat);
    const QString group = StoredName(s.childGroups(), Q(section));
    s.beginGroup(group);
    const QString k = StoredName(s.childKeys(), Q(key));
    if (!s.contains(k)) return defaultValue;
    const QVariant v = s.value(k);
    // A hand-edited file may hold an unquoted list such as a,b: give it back as written.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value)
{
    QDir().mkpath(Q(SettingsFolder()));
    QSettings s(Q(SettingsFilePath(app)), QSettings::IniFormat);
    const QString group = StoredName(s.childGroups(), Q(section));
    s.beginGroup(group);
    const QString k = StoredName(s.childKeys(), Q(key));
    s.setValue(k, Q(value));
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

void DeleteSetting(const std::string& app, const std::string& section, const std::string& key)
{
    QSettings s(Q(SettingsFilePath(app)), QSettings::IniFormat);
    const QString group = StoredName(s.childGroups(), Q(section));
    if (key.empty()) {
        s.remove(group);
    } else {
        s.beginGroup(group);
        s.remove(StoredName(s.childKeys(), Q(key)));
        s.endGroup();
    }
    s.sync();
}

}  // namespace platform
