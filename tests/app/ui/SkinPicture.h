// Pictures the skin tests draw and read back.
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>
#include <QPoint>
#include <QRegion>

#include "gdi/Dc.h"

// A pixel's colour without its alpha.
inline uint32_t Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A picture of w x h drawn by fn (black underneath).
inline QImage Draw(int w, int h, const std::function<void(gdi::Dc*)>& fn)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, w, h));
    fn(&dc);
    return picture;
}
