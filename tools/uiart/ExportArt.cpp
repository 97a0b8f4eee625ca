/*
 * Maps picture ids to closures that paint the export windows' icons when called. ExportArt lists
 * three information icons, then four states for each of seven categories, then four for audio: 35
 * entries in all. Info and Category each paint on a new transparent image in a single ink, so a
 * state differs from another only in colour. The closures capture at most the icon kind and read
 * the ink constants when they run.
 */
#include "ExportArt.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace export_art {

const QColor kNormal(0xAA, 0xAA, 0xAA), kHot(0xFF, 0xFF, 0xFF), kDisabled(0x44, 0x44, 0x44);

// A ring with an "i" (16 × 16).
QImage Info(QColor ink)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.2));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The dot and the stem below it share the centre line x 8: 7.1 plus half of 1.8, and 7.2 plus
    // half of 1.6.
    painter.drawEllipse(QRectF(7.1, 4.0, 1.8, 1.8));
    painter.drawRoundedRect(QRectF(7.2, 6.8, 1.6, 5.2), 0.6, 0.6);
    return picture;
}

enum class Icon { Settings, Fhd, Hd, Sd, YouTube, Mobile, Square, Audio };

// A preset category's icon (22 × 22) in one ink.
QImage Category(Icon icon, QColor ink)
{
    QImage picture = Blank(22, 22);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Frames a short text for the three resolution icons. The text takes its colour from the
    // painter's pen and its typeface from the default font, so the letter shapes depend on the
    // machine, and a QGuiApplication must exist when the closure runs.
    auto label = [&](const char* text) {
        painter.drawRoundedRect(QRectF(1.5, 4.5, 19, 13), 2, 2);
        QFont font;
        font.setPixelSize(7);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(1.5, 4.5, 19, 13), Qt::AlignCenter, QString::fromLatin1(text));
    };
    switch (icon) {
    case Icon::Settings:
        for (int i = 0; i < 3; ++i) {
            // * and % bind alike from left to right, so the offset is (i * 4) % 10: the knobs sit
            // at x 6, 10 and 14 on the lines at y 5.5, 11 and 16.5.
            const double y = 5.5 + i * 5.5, knob = 6 + i * 4 % 10;
            painter.drawLine(QPointF(3, y), QPointF(19, y));
            painter.setBrush(ink);
            painter.drawEllipse(QPointF(knob, y), 1.8, 1.8);
            painter.setBrush(Qt::NoBrush);
        }
        break;
    case Icon::Fhd: label("FHD"); break;
    case Icon::Hd: label("HD"); break;
    case Icon::Sd: label("SD"); break;
    case Icon::YouTube: {
        painter.drawRoundedRect(QRectF(1.5, 4.5, 19, 13), 4, 4);
        QPainterPath play;
        play.moveTo(9, 8);
        play.lineTo(14, 11);
        play.lineTo(9, 14);
        play.closeSubpath();
        // Set only after the frame is drawn, so the frame stays hollow and just the triangle is
        // filled.
        painter.setBrush(ink);
        painter.drawPath(play);
        break;
    }
    case Icon::Mobile:
        painter.drawRoundedRect(QRectF(6.5, 1.5, 9, 19), 2, 2);
        painter.drawLine(QPointF(10, 17.5), QPointF(12, 17.5));
        break;
    case Icon::Square:
        painter.drawRoundedRect(QRectF(3.5, 3.5, 15, 15), 4, 4);
        painter.drawEllipse(QPointF(11, 11), 3.5, 3.5);
        break;
    case Icon::Audio:
        painter.drawLine(QPointF(8, 15.5), QPointF(8, 4.5));
        painter.drawLine(QPointF(8, 4.5), QPointF(16, 3));
        painter.drawLine(QPointF(16, 3), QPointF(16, 14));
        painter.setBrush(ink);
        // The note heads reach 0.4 past the stems: 6 + 2.4 is 8.4 for the stem at 8, and 14 + 2.4
        // is 16.4 for the one at 16.
        painter.drawEllipse(QPointF(6, 16), 2.4, 2);
        painter.drawEllipse(QPointF(14, 14.5), 2.4, 2);
        break;
    }
    return picture;
}

} // namespace export_art

std::vector<std::pair<int, std::function<QImage()>>> ExportArt()
{
    using namespace export_art;
    std::vector<std::pair<int, std::function<QImage()>>> art = {
        // The reset and delete pictures the export windows share are the
        // options pages' (OptionArt).
        // Information: disabled, hot, normal.
        {3868, [] { return Info(kDisabled); }},
        {3869, [] { return Info(kHot); }},
        {3870, [] { return Info(kNormal); }},
    };
    // Each category: disabled, selected, normal, pointer over (ids in a row).
    const std::pair<int, Icon> categories[] = {{3831, Icon::Fhd},    {3835, Icon::Hd},     {3839, Icon::Square},
                                               {3843, Icon::Mobile}, {3847, Icon::Settings}, {3851, Icon::Sd},
                                               {3855, Icon::YouTube}};
    for (const auto& [first, icon] : categories) {
        // A plain copy for the closures: icon is a structured binding, which a lambda could not
        // capture before C++20.
        const Icon kind = icon;
        // The four ids must be consecutive from first. For Hd, 3835 is disabled, 3836 selected,
        // 3837 normal and 3838 pointer over, which looks the same as selected.
        art.push_back({first, [kind] { return Category(kind, kDisabled); }});
        art.push_back({first + 1, [kind] { return Category(kind, kHot); }});
        art.push_back({first + 2, [kind] { return Category(kind, kNormal); }});
        art.push_back({first + 3, [kind] { return Category(kind, kHot); }});
    }
    // Audio: normal, selected, disabled, pointer over.
    art.push_back({4087, [] { return Category(Icon::Audio, kNormal); }});
    // Audio stays out of the categories table because its ids run in another order: the loop would
    // paint 4087 as disabled, but here that is the normal picture and 4089 the disabled one.
    art.push_back({4088, [] { return Category(Icon::Audio, kHot); }});
    art.push_back({4089, [] { return Category(Icon::Audio, kDisabled); }});
    art.push_back({4090, [] { return Category(Icon::Audio, kHot); }});
    return art;
}
