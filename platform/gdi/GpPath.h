// Glyph outlines and path bounds over QPainterPath, placed the way the
// program's layout expects: a text's outline has the top left of its line
// cell at the origin (Qt itself places text by its baseline). Pure functions;
// any thread (fonts must be resolved at kDpi, see Color.h).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace gdi {

using GpPath = QPainterPath;

// Distance from a line's top to its baseline in font's pixels.
inline qreal CellAscent(const QFont& font) { return QFontMetricsF(font).ascent(); }

// Adds text's glyph outlines with the line's top left at origin.
inline void AddTextOutline(GpPath& path, const QFont& font, const QString& text)
{
    path.addText(QPointF(0.0, CellAscent(font)), font, text);
}

// The integer size of path's bounds as a one-pixel pen strokes it; empty for
// an empty path.
inline QSize StrokedBounds(const GpPath& path)
{
    if (path.isEmpty())
        return QSize(0, 0);
    const QRectF bounds = path.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    return bounds.toAlignedRect().size();
}

} // namespace gdi
