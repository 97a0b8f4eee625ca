#include "OptionArt.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace option_art {

// A circular arrow turning clockwise (reset to defaults) on an optional
// round backdrop.
QImage Reset(QColor color, int backdrop)
{
    QImage picture = Blank(18, 18);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (backdrop) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        painter.drawEllipse(QRectF(0.5, 0.5, 17, 17));
    }
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(4, 4, 10, 10), 110 * 16, 290 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF() << QPointF(8.2, 1.6) << QPointF(12.2, 4.2) << QPointF(8.2, 6.8));
    return picture;
}

// A minus or plus sign centred in a 16 x 20 step button.
QImage Step(bool plus, QColor color, int backdrop)
{
    QImage picture = Blank(16, 20);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (backdrop) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        painter.drawRoundedRect(QRectF(1, 3, 14, 14), 3, 3);
    }
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.5, 10), QPointF(11.5, 10));
    if (plus)
        painter.drawLine(QPointF(8, 6.5), QPointF(8, 13.5));
    return picture;
}

// The cross that removes a row's key, on a round backdrop when pointed at.
QImage Delete(QColor color, QColor back)
{
    QImage picture = Blank(12, 12);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (back.alpha()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(back);
        painter.drawEllipse(QRectF(0, 0, 12, 12));
    }
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(8.5, 8.5));
    painter.drawLine(QPointF(8.5, 3.5), QPointF(3.5, 8.5));
    return picture;
}

} // namespace option_art

std::vector<std::pair<int, std::function<QImage()>>> OptionArt()
{
    using namespace option_art;
    const QColor normal(0xAA, 0xAA, 0xAA), hot(0xFF, 0xFF, 0xFF), disabled(0x44, 0x44, 0x44);
    return {
        // Reset: normal, hot, disabled, pressed.
        {1059, [=] { return Reset(normal, 0); }},
        {1060, [=] { return Reset(hot, 0); }},
        {1061, [=] { return Reset(disabled, 0); }},
        {1062, [=] { return Reset(hot, 40); }},
        // Minus: pressed, hot, normal, disabled; plus the same from 3240.
        {3239, [=] { return Step(false, hot, 40); }},
        {3241, [=] { return Step(false, hot, 0); }},
        {3243, [=] { return Step(false, normal, 0); }},
        {3245, [=] { return Step(false, disabled, 0); }},
        {3240, [=] { return Step(true, hot, 40); }},
        {3242, [=] { return Step(true, hot, 0); }},
        {3244, [=] { return Step(true, normal, 0); }},
        {3246, [=] { return Step(true, disabled, 0); }},
        // A row's delete mark: hovered, normal, pressed.
        {3248, [=] { return Delete(hot, QColor(0x55, 0x55, 0x55)); }},
        {3249, [=] { return Delete(normal, Qt::transparent); }},
        {3250, [=] { return Delete(hot, QColor(0xF2, 0x36, 0x56)); }},
    };
}
