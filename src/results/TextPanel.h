#pragma once
// A picture box used as a text surface, with a record of the text written into it since it was
// last cleared: the results windows draw their figures as lines of text, and what a line holds
// must be readable again (by tests and by anything that checks a panel) without reading pixels.
//
// Writing goes to the picture box exactly as a direct Print would; the record never changes
// what is drawn.

#include "platform/Controls.h"

#include <QString>
#include <QStringList>

#include <vector>

class TextPanel {
public:
    explicit TextPanel(platform::PictureBox& box) : box_(box) { lines_.emplace_back(); }

    // One stretch of text as written: where it started, how wide it is (twips).
    struct Piece {
        float x = 0;
        float width = 0;
        QString text;
    };

    // Empties the picture and the record; the position goes to the top-left corner.
    void Clear();
    // Writes the text at the current position and stays on the line.
    void Write(const QString& text);
    // Writes the text and ends the line (an empty text only ends it).
    void WriteLine(const QString& text = QString());

    float X() const { return box_.CurrentX(); }
    void SetX(float x) { box_.SetCurrentX(x); }
    float Width() const { return box_.Width(); }
    float TextWidth(const QString& text) const { return box_.TextWidth(text); }

    // The lines written since the last Clear, each as its pieces joined; where a piece does not
    // start where the one before it ended (or, first on its line, at the left edge), the position
    // was moved: a tab stands before it.
    // A line still open at the end is included when it holds text.
    QStringList Lines() const;
    // The same lines as pieces.
    const std::vector<std::vector<Piece>>& PieceLines() const { return lines_; }

    platform::PictureBox& Box() const { return box_; }

private:
    platform::PictureBox& box_;
    std::vector<std::vector<Piece>> lines_;  // the last one is the line being written
};
