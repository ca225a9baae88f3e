#pragma once
// Handing addresses and files to the desktop: the user's browser for web addresses, the
// desktop's handler for a file's type for local files.

#include <QString>

namespace platform {

enum class UrlOpenResult { Opened, NoHandler, LaunchFailed };

// Opens a web address or a file address with the desktop's handler. NoHandler: nothing on the
// system opens such addresses; LaunchFailed: the handler did not start.
UrlOpenResult OpenUrlWithDesktop(const QString& url);

// The address of a local file ("file:///..."), as OpenUrlWithDesktop takes it.
QString LocalFileUrl(const QString& path);

}  // namespace platform
