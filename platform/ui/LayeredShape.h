// The X shapes of a layered window. A layered window takes the pointer only
// through its picture's pixels that are not fully clear (as WindowFromPoint
// answers inside the program), so its input shape is those pixels: the
// pointer over a clear pixel is in the window beneath for the X server too,
// with that window's cursor. On a server without a compositing manager the
// clear pixels would show black (nothing blends them), so the window is also
// cut to them (its bounding shape); under a compositor it is not (a cut set
// earlier is taken away). Off X nothing is set. UI thread only.
#pragma once

#include <vector>

#include <QImage>
#include <QRect>

class QWidget;

namespace ui::detail {

// Rows of the picture's not-fully-clear pixels as rectangles: runs of one
// row, with equal runs of neighbouring rows joined into one band.
std::vector<QRect> OpaqueBands(const QImage& picture);

// The shapes last set on a window.
struct LayeredShapeState {
    std::vector<QRect> bands; // empty: none set
    bool cut = false;         // the bounding shape is the bands too
};

// Sets the top-level `window`'s input shape to `picture`'s bands, and cuts
// it to them when the server needs it; nothing is sent when `last` holds
// the same.
void ShapeLayeredWindow(QWidget& window, const QImage& picture, LayeredShapeState& last);

} // namespace ui::detail
