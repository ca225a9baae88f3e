#include "results/TextPanel.h"

#include <cmath>

void TextPanel::Clear()
{
    box_.Cls();
    lines_.clear();
    lines_.emplace_back();
}

void TextPanel::Write(const QString& text)
{
    Piece piece;
    piece.x = box_.CurrentX();
    piece.text = text;
    box_.Print(text, false);
    piece.width = box_.CurrentX() - piece.x;
    lines_.back().push_back(std::move(piece));
}

void TextPanel::WriteLine(const QString& text)
{
    if (!text.isEmpty())
        Write(text);
    box_.Print(QString(), true);
    lines_.emplace_back();
}

QStringList TextPanel::Lines() const
{
    QStringList out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::vector<Piece>& line = lines_[i];
        if (i + 1 == lines_.size() && line.empty())
            break;  // the open line holds nothing
        QString text;
        float end = 0;
        for (std::size_t k = 0; k < line.size(); ++k) {
            // Widths are whole pixels in twips; a position within a pixel of the end counts as
            // the text running on.
            if (std::fabs(line[k].x - end) > 1.0f)
                text += QLatin1Char('\t');
            text += line[k].text;
            end = line[k].x + line[k].width;
        }
        out << text;
    }
    return out;
}
