// The shape of a layered window on an X server without a compositing
// manager. Such a server shows a translucent window's clear pixels as black
// (nothing blends them), so the window is cut to its picture's pixels that
// are not fully clear: the same pixels through which a layered window takes
// the pointer where the program came from. Under a compositor, or off X,
// nothing is cut (a shape set earlier is taken away). UI thread only.
#pragma once

#include <vector>

#include <QImage>
#include <QRect>

class QWidget;

namespace ui::detail {

// Rows of the picture's not-fully-clear pixels as rectangles: runs of one
// row, with equal runs of neighbouring rows joined into one band.
std::vector<QRect> OpaqueBands(const QImage& picture);

// Cuts the top-level `window` to `picture`'s bands when the server needs it;
// `last` holds the bands set before (nothing is sent when they are equal).
void ShapeLayeredWindow(QWidget& window, const QImage& picture, std::vector<QRect>& last);

} // namespace ui::detail
