#include "platform/PdfWriter.h"

#include "platform/DocumentSurface.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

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

bool WritePdf(const DocumentSurface& surface, const QString& fileName, QString* problem)
{
    const auto fail = [problem](const QString& cause) {
        if (problem)
            *problem = cause;
        return false;
    };
    if (surface.PageCount() == 0)
        return fail(QStringLiteral("the document has no page"));
    if (fileName.isEmpty())
        return fail(QStringLiteral("no file name was given"));
    // The PDF is made in memory and written whole: a failure never leaves the old file cut short.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = true;
    {
        QPdfWriter writer(&buffer);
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
    if (!ok)
        return fail(QStringLiteral("the document could not be drawn"));
    return WriteWholeFile(fileName, buffer.data(), problem);
}

struct PdfFilePrintout::Parts {
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    QString fileName;
};

std::unique_ptr<PdfFilePrintout> PdfFilePrintout::For(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return nullptr;
    auto parts = std::make_unique<Parts>();
    parts->buffer.open(QIODevice::WriteOnly);
    parts->fileName = printer.outputFileName();
    parts->writer.setResolution(printer.resolution());
    parts->writer.setPageLayout(printer.pageLayout());
    parts->writer.setTitle(printer.docName());
    parts->writer.setCreator(printer.creator());
    return std::unique_ptr<PdfFilePrintout>(new PdfFilePrintout(std::move(parts)));
}

PdfFilePrintout::PdfFilePrintout(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

PdfFilePrintout::~PdfFilePrintout() = default;

QPagedPaintDevice& PdfFilePrintout::Device()
{
    return parts_->writer;
}

int PdfFilePrintout::Resolution() const
{
    return parts_->writer.resolution();
}

bool PdfFilePrintout::Finish(QString* problem)
{
    return WriteWholeFile(parts_->fileName, parts_->buffer.data(), problem);
}

}  // namespace platform
