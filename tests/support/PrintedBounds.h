// Checks on a page as the document surface recorded it, for reports and court forms printed
// with the longest inputs their boxes take: every text stays inside the printable width and on
// the page, no rule, box edge or grey box runs through a text's letters (a rule closing a
// column or a cell is what keeps a value in it), no two texts stand over each other, and a
// picture (the court seal) stands on its own: no text, rule, box edge or grey box in its box.
//
// A text's letters are measured with the font it was drawn in: its advance for the printable
// width (as the surface measured it), its inked box for the rest.
#pragma once

#include "platform/DocumentSurface.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace printed {

// Where a text's letters are inked on the page, in twips (its blanks are not).
inline QRectF Ink(const platform::DrawOp& op)
{
    const QFontMetricsF metrics(op.font.ToQFont());
    qsizetype lead = 0;
    while (lead < op.text.size() && op.text.at(lead).isSpace())
        ++lead;
    const double x = op.rect.left() + metrics.horizontalAdvance(op.text.left(lead));
    return metrics.tightBoundingRect(op.text.mid(lead).trimmed()).translated(x, op.rect.top() + metrics.ascent());
}

inline QString Describe(const platform::DrawOp& op)
{
    return QStringLiteral("\"%1\" (%2 pt at %3, %4)")
        .arg(op.text.left(60))
        .arg(op.font.size)
        .arg(op.rect.left(), 0, 'f', 0)
        .arg(op.rect.top(), 0, 'f', 0);
}

// A line runs through a text when it passes between the top and the bottom of its letters
// (a horizontal rule) or between their left and right ends (a vertical rule) where they stand.
// It may touch their outermost quarter point: the court forms' own labels end on their row's
// rule, the lowest point of a parenthesis just reaching it.
inline bool RunsThrough(const QLineF& line, double penWidth, const QRectF& letters)
{
    const double half = std::max(penWidth, 1.0) / 2;
    const QRectF ink = letters.adjusted(5, 5, -5, -5);
    if (std::abs(line.y1() - line.y2()) < 0.5) {
        const double y = line.y1();
        return y + half > ink.top() && y - half < ink.bottom() && std::max(line.x1(), line.x2()) > ink.left() &&
               std::min(line.x1(), line.x2()) < ink.right();
    }
    if (std::abs(line.x1() - line.x2()) < 0.5) {
        const double x = line.x1();
        return x + half > ink.left() && x - half < ink.right() && std::max(line.y1(), line.y2()) > ink.top() &&
               std::min(line.y1(), line.y2()) < ink.bottom();
    }
    return false;
}

// The lines a shape draws: a rule, or the four edges of an outlined box.
inline std::vector<QLineF> Rules(const platform::DrawOp& shape)
{
    if (shape.kind == platform::DrawOp::Kind::Line)
        return {shape.line};
    if (shape.kind == platform::DrawOp::Kind::Rect && shape.penStyle != platform::PenStyle::Transparent) {
        const QRectF& r = shape.rect;
        return {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())};
    }
    return {};
}

// What is wrong on the page, one entry a fault; empty when every text keeps its place.
// `left` and `right` bound the printable width, in twips from the paper's left edge.
inline QStringList Problems(const platform::DocumentPage& page, double left, double right)
{
    using platform::DrawOp;
    QStringList problems;
    std::vector<const DrawOp*> texts;
    std::vector<QRectF> inks;
    for (const DrawOp& op : page.ops) {
        if (op.kind != DrawOp::Kind::Text || op.text.trimmed().isEmpty())
            continue;
        texts.push_back(&op);
        inks.push_back(Ink(op));
    }

    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawOp& op = *texts[i];
        if (op.rect.left() < left - 0.5 || op.rect.right() > right + 0.5)
            problems << QStringLiteral("%1 ends at %2, outside %3 to %4")
                            .arg(Describe(op))
                            .arg(op.rect.right(), 0, 'f', 0)
                            .arg(left)
                            .arg(right);
        if (inks[i].top() < 0 || inks[i].bottom() > page.height)
            problems << QStringLiteral("%1 leaves the page").arg(Describe(op));
    }

    for (const DrawOp& shape : page.ops) {
        const std::vector<QLineF> lines = Rules(shape);
        const bool covers = shape.kind == DrawOp::Kind::Image || (shape.kind == DrawOp::Kind::Rect && shape.filled);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (const QLineF& line : lines)
                if (RunsThrough(line, shape.penWidth, inks[i])) {
                    problems << QStringLiteral("a rule from (%1, %2) to (%3, %4) runs through %5")
                                    .arg(line.x1(), 0, 'f', 0)
                                    .arg(line.y1(), 0, 'f', 0)
                                    .arg(line.x2(), 0, 'f', 0)
                                    .arg(line.y2(), 0, 'f', 0)
                                    .arg(Describe(*texts[i]));
                    break;
                }
            if (covers && shape.rect.intersects(inks[i]))
                problems << QStringLiteral("%1 is under a box or picture").arg(Describe(*texts[i]));
        }
    }

    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (inks[i].intersects(inks[j]))
                problems << QStringLiteral("%1 and %2 stand over each other").arg(Describe(*texts[i]), Describe(*texts[j]));

    // A picture stands alone: no rule, box edge or grey box reaches into it.
    for (const DrawOp& picture : page.ops) {
        if (picture.kind != DrawOp::Kind::Image)
            continue;
        for (const DrawOp& shape : page.ops) {
            const double half = std::max(shape.penWidth, 1.0) / 2;
            std::vector<QRectF> drawn;
            for (const QLineF& line : Rules(shape))
                drawn.push_back(QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half));
            if (shape.kind == DrawOp::Kind::Rect && shape.filled)
                drawn.push_back(shape.rect);
            for (const QRectF& part : drawn)
                if (part.intersects(picture.rect)) {
                    problems << QStringLiteral("a rule or box from (%1, %2) to (%3, %4) reaches into the picture at "
                                               "(%5, %6) to (%7, %8)")
                                    .arg(part.left(), 0, 'f', 0)
                                    .arg(part.top(), 0, 'f', 0)
                                    .arg(part.right(), 0, 'f', 0)
                                    .arg(part.bottom(), 0, 'f', 0)
                                    .arg(picture.rect.left(), 0, 'f', 0)
                                    .arg(picture.rect.top(), 0, 'f', 0)
                                    .arg(picture.rect.right(), 0, 'f', 0)
                                    .arg(picture.rect.bottom(), 0, 'f', 0);
                    break;
                }
        }
    }
    return problems;
}

// The problems of every page of a document, each named by its page.
inline QStringList DocumentProblems(const platform::DocumentSurface& doc, double left, double right)
{
    QStringList problems;
    for (int page = 1; page <= doc.PageCount(); ++page)
        for (const QString& problem : Problems(*doc.Page(page), left, right))
            problems << QStringLiteral("page %1: %2").arg(page).arg(problem);
    return problems;
}

}  // namespace printed
