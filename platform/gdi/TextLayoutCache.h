// Laid-out texts for Dc::DrawText (and measured ones for GetTextExtent). Shaping a text is most of what drawing
// it costs, and windows repaint the same labels in the same boxes over and
// over (a row's clip titles on every scroll and resize). A text Qt lays out
// as one plain line is laid out once per font, box size and format and kept;
// drawing it again draws the kept line where Qt's own drawText would, so the
// pixels are the same. Per thread (Qt's font engines are), bounded by the
// characters held, emptied when the installed fonts change.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include "VXDefs.h"

namespace gdi {

class VX_API TextLayoutCache {
public:
    // What DrawText draws for one text, relative to its box's top left.
    struct Line;

    // The laid-out line for text (elided at the right to the box's width
    // when elide says so, as QFontMetrics(font) elides) drawn with painter's
    // font (already set from font) into box with Qt text flags; null when
    // the cache is off or the text is not one plain line as Qt lays it out
    // (line breaks, tabs, mnemonics, right-to-left text, decorated fonts,
    // word wrap, a painter that scales or mirrors): the caller lays it out
    // as before.
    static const Line* Find(QPainter& painter, const QFont& font, const QString& text, int flags, bool elide,
                            const QRect& box);
    // The bounding rectangle Qt's boundingRect answers for box; the height
    // of a line of the font (QFontMetrics::height).
    static QRect Bound(const Line& line, const QRect& box);
    static int LineHeight(const Line& line);
    // Draws the line into box as Qt's drawText draws the text.
    static void Draw(const Line& line, QPainter& painter, const QRect& box);

    // QFontMetrics(font)'s horizontal advance of text and height, measured
    // once per font and text.
    static QSize Extent(const QFont& font, const QString& text);

    // Switches the cache on or off for this thread (on by default), so a
    // test can compare with Qt's own layout; answers the previous setting.
    static bool SetEnabled(bool on);
    // The lines this thread holds (for tests of the bound).
    static int Count();

    // The most characters (plus a fixed share per line) a thread holds;
    // longer texts are never kept. Extents are held in the same way.
    static constexpr int kCapacity = 64 * 1024, kLineCost = 64, kLongestText = 1024;
    static constexpr int kExtentCapacity = 32 * 1024, kExtentCost = 16;
};

} // namespace gdi
