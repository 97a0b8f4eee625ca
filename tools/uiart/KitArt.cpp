#include "KitArt.h"

#include <set>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "ZEPopupPresets.h"

namespace {

const QColor kAccent(0xF2, 0x36, 0x56); // the skin's accent 0x5636F2
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kDark(0x22, 0x22, 0x22);

QImage Blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// A 9 x 9 handle: a disc for corners and points, a square for edges and the
// move handle, in a colour with a dark rim that shows on light pictures.
QImage Handle(bool disc, QColor fill)
{
    QImage picture = Blank(9, 9);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(fill);
    if (disc)
        p.drawEllipse(QRectF(0.5, 0.5, 8, 8));
    else
        p.drawRect(QRectF(0.5, 0.5, 8, 8));
    return picture;
}

// A numbered tile standing for a preset's item picture until the panels
// draw their own: a rounded face tinted by the preset, the item's number.
QImage PresetTile(int kind, int number, int width, int height)
{
    QImage picture = Blank(width, height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = QColor::fromHsv((kind * 47) % 360, 70, 95);
    p.setPen(QPen(face.lighter(150), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
    QFont font;
    font.setPixelSize(std::max(9, std::min(width, height) / 2 - 2));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xEE, 0xEE, 0xEE));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QString::number(number));
    return picture;
}

} // namespace

std::vector<std::pair<int, std::function<QImage()>>> KitArt()
{
    std::vector<std::pair<int, std::function<QImage()>>> art = {
        {3040, [] { return Handle(true, kAccent); }}, // highlighted corner or point
        {3039, [] { return Handle(true, kGrey); }},
        {3042, [] { return Handle(false, kAccent); }}, // highlighted edge, move handle
        {3041, [] { return Handle(false, kGrey); }},
    };
    // Each id once, by the first preset that names it.
    std::set<int> drawn;
    for (int kind = 0; kind < kZEPopupPresetCount; ++kind) {
        const SZE_POPUP_PRESET& preset = kZEPopupPresets[kind];
        for (int i = 0; i < preset.count; ++i) {
            const int id = preset.firstId + i;
            if (!drawn.insert(id).second)
                continue;
            art.push_back({id, [kind, i, preset] { return PresetTile(kind, i + 1, preset.itemWidth, preset.itemHeight); }});
        }
    }
    return art;
}
