// specialeffect/: four comic-book effects.
#include <QPainter>

#include "StickerPaint.h"
#include "StickerSet.h"

namespace stickers {

namespace {

void Burst(QPainter& p)
{
    Draw(p, Star({50, 50}, 12, 46, 30, -75), Radial({50, 50}, 48, QColor(0xff, 0xf0, 0x5a), QColor(0xff, 0x4a, 0x1a)));
    // The pale star comes second because it lies on top of the larger one.
    Draw(p, Star({50, 50}, 12, 28, 18, -60), QColor(0xff, 0xfb, 0xd0), 1.6);
}

void Sparkles(QPainter& p)
{
    Draw(p, Star({42, 56}, 4, 34, 8), Radial({42, 56}, 34, Qt::white, QColor(0x5a, 0xd8, 0xff)));
    Draw(p, Star({76, 24}, 4, 18, 4.5), Radial({76, 24}, 18, Qt::white, QColor(0xff, 0xd2, 0x3f)));
    Draw(p, Star({80, 76}, 4, 12, 3), Radial({80, 76}, 12, Qt::white, QColor(0xff, 0x8a, 0xd8)));
}

void Shockwave(QPainter& p)
{
    // Runs from the outside in: radii 44, 33, 22, 11 with alpha 75, 120, 165, 210 and widths 3, 4,
    // 5, 6, so the rings grow fainter and thinner outwards.
    for (int i = 4; i >= 1; --i) {
        QColor ring(0x3d, 0x8b, 0xff);
        ring.setAlpha(255 - i * 45);
        Line(p, Circle({50, 50}, i * 11), ring, 7 - i);
    }
    Draw(p, Circle({50, 50}, 7), Radial({50, 50}, 8, Qt::white, QColor(0x3d, 0x8b, 0xff)), 1.6);
    // The extra 22.5 degrees is half of the 45-degree step, so no ray points straight up or
    // sideways.
    for (int i = 0; i < 8; ++i)
        Line(p, Turned(Polyline({{50, 2}, {50, 8}}), {50, 50}, i * 45 + 22.5), QColor(0x6a, 0x3d, 0xe8), 3);
}

void HeartBurst(QPainter& p)
{
    const QColor colours[] = {QColor(0xff, 0x4d, 0x7a), QColor(0xff, 0x9e, 0xc4)};
    // One small heart near the top edge is turned about the centre in 45-degree steps. Eight is
    // even, so the two colours alternate all the way round without a matching pair where the
    // circle closes.
    for (int i = 0; i < 8; ++i)
        Draw(p, Turned(Heart({50, 12}, 16), {50, 50}, i * 45), colours[i % 2], 1.6);
    Draw(p, Heart({50, 54}, 44), Radial({50, 50}, 30, QColor(0xff, 0x8a, 0xa6), QColor(0xe8, 0x1f, 0x4a)));
}

const StickerDraw kEffectDrawings[] = {Burst, Sparkles, Shockwave, HeartBurst};

} // namespace

const StickerFolder kSpecialEffect{"specialeffect", kEffectDrawings};

} // namespace stickers
