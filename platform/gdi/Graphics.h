// Drawing contexts over QPainter: the state a device context keeps between
// its operations (world transform, smoothing) and a painter opened over a
// surface with it. A painter is opened per operation, so a surface that is
// reallocated under an attached context is never drawn through a stale
// painter. Plain values and functions; any thread, one surface per thread.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include "Color.h"

namespace gdi {

struct GraphicsState {
    QTransform world;
    bool antialias = false;
};

// Opens painter over target with state; false for a null surface. A clip
// (device pixels) keeps the drawing to its rows and columns and changes no
// pixel inside it: bands drawn this way give the unclipped picture exactly.
inline bool BeginPainting(QPainter& painter, QImage& target, const GraphicsState& state, const QRect* clip = nullptr)
{
    if (target.isNull() || !painter.begin(&target))
        return false;
    if (clip)
        painter.setClipRect(*clip); // before the transform: device pixels
    painter.setRenderHint(QPainter::Antialiasing, state.antialias);
    // Scaled images are filtered, never nearest-pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setWorldTransform(state.world);
    return true;
}

// A 32-bit surface (B, G, R, A bytes) over width x height pixels the caller
// owns, rows of width x 4 bytes; null when it cannot be made. Never copy the
// image: a copy would make the next painter detach from the caller's memory.
inline std::unique_ptr<QImage> SurfaceOver(uint8_t* pixels, int width, int height, bool premultiplied)
{
    const auto format = premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    auto image = std::unique_ptr<QImage>(new (std::nothrow) QImage(pixels, width, height, width * 4, format));
    if (image && image->isNull())
        image.reset();
    if (image)
        SetFixedDpi(*image);
    return image;
}

} // namespace gdi
