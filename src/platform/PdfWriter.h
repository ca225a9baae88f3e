// Writing a document surface's document as a PDF file.
#pragma once

#include <QString>

namespace platform {

class DocumentSurface;

// Writes every page of the surface's document into a PDF file, text as real text with its fonts
// embedded. An existing file is overwritten. Returns false when the file cannot be written or the
// surface holds no page.
bool WritePdf(const DocumentSurface& surface, const QString& fileName);

// The PDF converter of the preview window: one operation, convert (surface, file name).
class PdfWriter {
public:
    bool Convert(const DocumentSurface& surface, const QString& fileName) { return WritePdf(surface, fileName); }
};

}  // namespace platform
