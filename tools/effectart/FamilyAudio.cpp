// The audio clip's picture (index 388): a dark disc with a pair of beamed
// notes over a short level meter, drawn centred on the canvas behind every
// audio clip in the preview.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ArtFamily.h"

namespace effectart {

QImage DrawAudioPicture(const ArtEntry&)
{
    constexpr int kSide = 464;
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kSide / 2.0, kSide / 2.0);

    // The disc: a soft top light over charcoal, a thin bright rim.
    QRadialGradient disc(QPointF(-40, -70), 260);
    disc.setColorAt(0.0, QColor(70, 72, 78));
    disc.setColorAt(1.0, QColor(36, 37, 41));
    p.setPen(QPen(QColor(255, 255, 255, 40), 3));
    p.setBrush(disc);
    p.drawEllipse(QPointF(0, 0), 214, 214);

    // Two beamed eighth notes in the accent gradient.
    QLinearGradient accent(-80, -110, 90, 80);
    accent.setColorAt(0.0, QColor(94, 214, 255));
    accent.setColorAt(1.0, QColor(150, 110, 255));
    QPainterPath notes;
    notes.addEllipse(QPointF(-62, 52), 34, 25);
    notes.addEllipse(QPointF(58, 30), 34, 25);
    notes.addRect(QRectF(-34, -96, 14, 146));
    notes.addRect(QRectF(86, -118, 14, 146));
    QPainterPath beam;
    beam.moveTo(-34, -96);
    beam.lineTo(100, -118);
    beam.lineTo(100, -82);
    beam.lineTo(-34, -60);
    beam.closeSubpath();
    notes.addPath(beam);
    notes.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.fillPath(notes.simplified(), accent);

    // A level meter under the notes.
    const int heights[] = {14, 26, 40, 22, 34, 18, 30, 12, 24};
    for (int i = 0; i < 9; ++i) {
        const qreal x = -88 + i * 22;
        const qreal h = heights[i];
        p.setBrush(QColor(200, 205, 215, 170));
        p.drawRoundedRect(QRectF(x - 5, 150 - h, 10, h), 4, 4);
    }
    return image;
}

} // namespace effectart
