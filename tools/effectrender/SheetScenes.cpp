/*
 * Paints one of three fixed scenes into a QImage and hands its pixels back as a plain RGBA
 * picture. VXDrawSheetScene sets up a painter whose scale maps the design canvas onto the size
 * asked, so the scene functions work in design units only. Nothing is random: the same scene and
 * size give the same layout each time. Day reuses the bars of the Bars scene as a strip along its
 * bottom.
 */
#include "SheetScenes.h"

#include <cstring>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The scenes are designed on a 320 x 180 canvas and scaled to the size asked.
constexpr qreal kDesignW = 320.0;
constexpr qreal kDesignH = 180.0;

void DrawBars(QPainter& p, QRectF area)
{
    static const QColor kBars[] = {QColor(235, 235, 235), QColor(235, 235, 16), QColor(16, 235, 235),
                                   QColor(16, 235, 16),   QColor(235, 16, 235), QColor(235, 16, 16),
                                   QColor(16, 16, 235),   QColor(16, 16, 16)};
    const qreal w = area.width() / 8.0;
    // Each bar is half a unit wider than its share, so antialiased edges leave no seam; the next
    // bar, or the image edge after the last, covers the excess.
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(area.left() + i * w, area.top(), w + 0.5, area.height() * 0.6), kBars[i]);
    QLinearGradient ramp(area.left(), 0, area.right(), 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(QRectF(area.left(), area.top() + area.height() * 0.6, area.width(), area.height() * 0.4), ramp);
}

void DrawDay(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(38, 110, 200));
    sky.setColorAt(1, QColor(170, 210, 240));
    p.fillRect(QRectF(0, 0, kDesignW, 130), sky);
    QRadialGradient sun(250, 38, 26);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.45, QColor(255, 226, 120));
    // The rim is the same yellow at alpha 0, so the sun fades into the sky without a dark ring.
    sun.setColorAt(1, QColor(255, 226, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(250, 38), 26, 26);
    // The hill at 96 is painted first and the darker one at 112 over it, which makes the second
    // the nearer.
    for (const auto& [y, colour] : {std::pair{96.0, QColor(70, 140, 70)}, std::pair{112.0, QColor(40, 110, 50)}}) {
        QPainterPath hill;
        hill.moveTo(0, 140);
        hill.cubicTo(60, y - 30, 140, y + 10, 200, y - 6);
        hill.cubicTo(250, y - 20, 290, y, kDesignW, y - 10);
        hill.lineTo(kDesignW, 140);
        hill.closeSubpath();
        p.fillPath(hill, colour);
    }
    // A face: skin tones, hair and eyes.
    p.setBrush(QColor(60, 40, 30));
    // Hair goes first and the face over it, 6 units lower and smaller: hair starts at y 37 and
    // skin at y 48, which leaves a fringe of 11 units.
    p.drawEllipse(QPointF(86, 70), 30, 33);
    QRadialGradient skin(80, 70, 30);
    skin.setColorAt(0, QColor(240, 196, 160));
    skin.setColorAt(1, QColor(200, 140, 105));
    p.setBrush(skin);
    p.drawEllipse(QPointF(86, 76), 24, 28);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(77, 72), 3, 3.5);
    p.drawEllipse(QPointF(95, 72), 3, 3.5);
    p.setPen(QPen(QColor(170, 70, 70), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so this
    // runs from 200 to 340 degrees through the bottom: a smile.
    p.drawArc(QRectF(78, 80, 16, 10), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    // A red roof house for saturated reds and hard edges.
    p.fillRect(QRectF(170, 88, 44, 34), QColor(236, 226, 205));
    QPainterPath roof;
    roof.moveTo(164, 90);
    roof.lineTo(192, 66);
    roof.lineTo(220, 90);
    roof.closeSubpath();
    p.fillPath(roof, QColor(196, 40, 36));
    p.fillRect(QRectF(186, 102, 12, 20), QColor(90, 60, 40));
    DrawBars(p, QRectF(0, 140, kDesignW, 40));
}

void DrawDusk(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(40, 20, 80));
    sky.setColorAt(0.6, QColor(170, 70, 120));
    sky.setColorAt(1, QColor(250, 150, 80));
    p.fillRect(QRectF(0, 0, kDesignW, kDesignH), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 225));
    p.drawEllipse(QPointF(60, 40), 14, 14);
    // Buildings with lit windows.
    const qreal heights[] = {70, 110, 90, 130, 60, 100, 120, 80, 95};
    qreal x = 0;
    for (int i = 0; i < 9; ++i) {
        // Widths vary from 30 to 40. With the gaps of 4 the ninth building starts at x 312, so the
        // row reaches past the right edge at 320 and leaves no hole there.
        const qreal w = 30 + (i * 7) % 13;
        const qreal h = heights[i];
        p.fillRect(QRectF(x, kDesignH - h, w, h), QColor(20 + i * 3, 18, 36 + i * 2));
        // A window is lit by a remainder of its position. In the first building's top row, x 5 and
        // y 118 give 389, remainder 4, dark; x 14 gives 452, remainder 2, lit.
        for (qreal wy = kDesignH - h + 8; wy < kDesignH - 8; wy += 12)
            for (qreal wx = x + 5; wx < x + w - 6; wx += 9)
                if ((int(wx * 7 + wy * 3) % 5) < 3)
                    p.fillRect(QRectF(wx, wy, 4, 6), QColor(255, 214, 120));
        x += w + 4;
    }
}

} // namespace

STVXEFFECT_PICTURE VXDrawSheetScene(EVXSheetScene scene, int width, int height)
{
    // This format stores the bytes as R, G, B, A on any machine, so rows can be copied out
    // unchanged.
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(Qt::black);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The axes scale separately: 640 x 360 doubles both, while a size that is not 16:9
        // stretches the scene.
        painter.scale(width / kDesignW, height / kDesignH);
        switch (scene) {
        case EVXSheetScene::Day: DrawDay(painter); break;
        case EVXSheetScene::Dusk: DrawDusk(painter); break;
        case EVXSheetScene::Bars: DrawBars(painter, QRectF(0, 0, kDesignW, kDesignH)); break;
        }
    }
    STVXEFFECT_PICTURE picture{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    // Copying by row packs the result at width * 4 bytes a row without relying on the image's own
    // stride.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.rgba.data() + size_t(y) * width * 4, image.constScanLine(y), size_t(width) * 4);
    return picture;
}
