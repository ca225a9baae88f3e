// Writing a document surface's document as a PDF file.
#pragma once

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace platform {

class DocumentSurface;

// Writes every page of the surface's document into a PDF file, text as real text with its fonts
// embedded. An existing file is replaced only once the whole new one is written. Returns false
// when the file cannot be written or the surface holds no page; `problem` (when given) then says
// why, such as "No space left on device".
bool WritePdf(const DocumentSurface& surface, const QString& fileName, QString* problem = nullptr);

// The PDF converter of the preview window: one operation, convert (surface, file name).
class PdfWriter {
public:
    bool Convert(const DocumentSurface& surface, const QString& fileName, QString* problem = nullptr)
    {
        return WritePdf(surface, fileName, problem);
    }
};

// A printout that a printer sends into a PDF file (the printer dialog's "print to file", the
// program's PDF printer): drawn on a PDF writer in memory set up as the printer is (page layout,
// resolution, title), then written to the printer's file whole, so that a failed write leaves
// the file that stood there as it was.
class PdfFilePrintout {
public:
    // Nothing when the printer does not print into a file.
    static std::unique_ptr<PdfFilePrintout> For(const QPrinter& printer);
    ~PdfFilePrintout();
    PdfFilePrintout(const PdfFilePrintout&) = delete;
    PdfFilePrintout& operator=(const PdfFilePrintout&) = delete;

    QPagedPaintDevice& Device();
    int Resolution() const;
    // Writes the file once the painting has ended. False (the cause in `problem`, when given)
    // when it could not be written.
    bool Finish(QString* problem = nullptr);

private:
    struct Parts;
    explicit PdfFilePrintout(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
