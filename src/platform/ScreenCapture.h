// Capture of a window's client area as a picture.
#pragma once

#include <QImage>

class QWidget;

namespace platform {

// The widget's whole client area as it shows on the screen (its own painting and its children's),
// one image pixel per device pixel. A null widget gives a null image.
QImage CaptureWidget(QWidget* widget);

}  // namespace platform
