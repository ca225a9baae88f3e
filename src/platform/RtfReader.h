// A small reader for the rich-text (RTF) documents the program shows: paragraphs with their
// alignment and indents, bold/italic/underline/strike, font faces and sizes, colours, tabs, line
// and page breaks and the usual special characters. Pictures, headers, footers, style sheets,
// document information and every other destination it does not know are skipped.
#pragma once

#include "platform/DocumentSurface.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace platform {

struct RtfParagraph {
    std::vector<TextRun> runs;  // '\t' tab, '\n' line break
    ParagraphFormat format;
    bool pageBreakBefore = false;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    // The document's text: paragraphs separated by '\n' (tabs and line breaks as in the runs).
    QString PlainText() const;
};

// Reads RTF text. Line ends in the text only separate tokens, as in any RTF file ("\b" at the
// end of one line and "Bold" on the next is bold "Bold"). Never fails: what it cannot read it skips.
// The documents come from files a user can damage, so no number in them may crash the reader:
// lengths are checked against what is left, numbers saturate, nesting takes bounded memory.
RtfDocument ParseRtf(const QString& rtf);

// Draws the paragraphs into the surface from its current position, wrapping between the margins
// and starting new pages as needed.
void RenderRtfDocument(DocumentSurface& surface, const RtfDocument& document);

// Reads an RTF file (Windows-1252 text) keeping its line ends, ready for ParseRtf or
// DocumentSurface::RenderRtf. A missing or unreadable file gives an empty text.
QString ReadRtfFile(const QString& path);

// The text of an RTF file's bytes, one character per byte, as ReadRtfFile decodes them.
QString RtfTextFromBytes(QByteArrayView bytes);

}  // namespace platform
