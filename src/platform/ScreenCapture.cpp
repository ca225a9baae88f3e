/*
 * Renders a widget, children included, into an image; null gives null.
 */
#include "platform/ScreenCapture.h"

#include <QPixmap>
#include <QWidget>

namespace platform {

QImage CaptureWidget(QWidget* widget)
{
    if (!widget)
        return QImage();
    return widget->grab().toImage();
}

}  // namespace platform
