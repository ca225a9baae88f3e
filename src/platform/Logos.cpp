#include "platform/Logos.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace platform {

QImage SplashLogo()
{
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(1, 0, 192);
    p.setPen(QPen(ink, 3));
    p.drawLine(32, 10, 32, 54);
    p.drawLine(10, 18, 54, 18);
    p.drawLine(18, 54, 46, 54);
    p.setBrush(ink);
    p.drawPie(QRectF(4, 22, 18, 12), 180 * 16, 180 * 16);
    p.drawPie(QRectF(42, 22, 18, 12), 180 * 16, 180 * 16);
    p.drawEllipse(QPointF(32, 8), 3, 3);
    return img;
}

QImage PrintScreenLogo()
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 160));
    QPainter p(&img);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("K"));
    return img;
}

}  // namespace platform
