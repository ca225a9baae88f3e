#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

UrlOpenResult OpenUrlWithDesktop(const QString& url)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return UrlOpenResult::Opened;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without the desktop's opener nothing on this system opens web addresses.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return UrlOpenResult::NoHandler;
#endif
    return UrlOpenResult::LaunchFailed;
}

QString LocalFileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

}  // namespace platform
