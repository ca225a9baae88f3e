#include "platform/PdfWriter.h"

#include "platform/DocumentSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace platform {

namespace {

constexpr int kPdfResolution = 1200;

QPageLayout LayoutFor(const DocumentPage& page)
{
    const double w = std::min(page.width, page.height) / kTwipsPerPoint;
    const double h = std::max(page.width, page.height) / kTwipsPerPoint;
    const QPageSize size(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size,
                       page.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

bool WritePdf(const DocumentSurface& surface, const QString& fileName)
{
    if (surface.PageCount() == 0 || fileName.isEmpty())
        return false;
    // Open the file ourselves so that an unwritable place is reported, not silently dropped.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = true;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Maryland Family Law Calculator"));
        writer.setTitle(QFileInfo(fileName).completeBaseName());
        writer.setPageLayout(LayoutFor(*surface.Page(1)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            ok = false;
        } else {
            const double scale = kPdfResolution / kTwipsPerInch;
            for (int p = 1; p <= surface.PageCount() && ok; ++p) {
                if (p > 1) {
                    writer.setPageLayout(LayoutFor(*surface.Page(p)));
                    ok = writer.newPage();
                }
                painter.resetTransform();
                painter.scale(scale, scale);
                surface.RenderPage(painter, p);
            }
            ok = painter.end() && ok;
        }
    }
    ok = ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!ok)
        QFile::remove(fileName);
    return ok;
}

}  // namespace platform
