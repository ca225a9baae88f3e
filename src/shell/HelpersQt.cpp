#include "shell/HelpersQt.h"
#include "shell/Helpers.h"

#include <QDir>
#include <QStandardPaths>

void runtime::RemoveCurrencyChars(QString& EntryString)
{
    const qsizetype n = EntryString.size();
    QString kept;
    kept.reserve(n);
    for (QChar c : EntryString) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'$' || u == u'%' || u == u' ') continue;
        kept += c;
    }
    kept.resize(n, QChar(0));
    EntryString = kept;
}

std::string GetSpecialFolderPath(SpecialFolder Folder)
{
    QStandardPaths::StandardLocation where = QStandardPaths::DocumentsLocation;
    switch (Folder) {
    case SpecialFolder::Documents: where = QStandardPaths::DocumentsLocation; break;
    case SpecialFolder::Desktop: where = QStandardPaths::DesktopLocation; break;
    case SpecialFolder::Home: where = QStandardPaths::HomeLocation; break;
    }
    QString path = QStandardPaths::writableLocation(where);
    if (path.isEmpty()) return {};
    path = QDir::cleanPath(path);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path.toStdString();
}
