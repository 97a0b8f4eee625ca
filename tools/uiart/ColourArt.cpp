#include "ColourArt.h"

#include <algorithm>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"
#include "ZEColorPresetBar.h"

namespace colour_art {

// A painter's palette: an outlined blob with a thumb hole and three dots.
QImage PaletteIcon(QColor tint, bool colouredDots)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath blob;
    blob.addEllipse(QRectF(1, 2, 14, 12));
    QPainterPath hole;
    hole.addEllipse(QRectF(8.5, 8.5, 3.5, 3.5));
    p.setPen(QPen(tint, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(blob.subtracted(hole));
    const QColor dots[3] = {colouredDots ? QColor(0xF4, 0x43, 0x36) : tint,
                            colouredDots ? QColor(0xFF, 0xEB, 0x3B) : tint,
                            colouredDots ? QColor(0x21, 0x96, 0xF3) : tint};
    const QPointF at[3] = {{4.5, 6.5}, {8, 4.8}, {11.5, 6.2}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.5, 1.5);
    }
    return picture;
}

// A plus in a rounded square outline.
QImage AddIcon(QColor tint)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tint, 1.2));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    p.setPen(QPen(tint, 1.6));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    return picture;
}

// An eyedropper: a bulb at the top right and a glass tube to the bottom left.
QImage EyedropperIcon(QColor tint, QColor back)
{
    QImage picture = Blank(24, 24);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (back.alpha()) {
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawRoundedRect(QRectF(0, 0, 24, 24), 4, 4);
    }
    p.translate(12, 12);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(QRectF(-3, -9.5, 6, 5.5), 2.5, 2.5); // bulb
    p.drawRect(QRectF(-4, -4.5, 8, 1.6));                  // collar
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tint, 1.3));
    p.drawRoundedRect(QRectF(-1.8, -2.8, 3.6, 9.5), 1, 1); // tube
    p.drawLine(QPointF(0, 6.7), QPointF(0, 9.5));          // tip
    return picture;
}

// The colour button's letter "A": plain, outlined, boxed or shadowed.
QImage LetterIcon(int kind)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    QPainterPath letter;
    letter.addText(0, 0, font, QStringLiteral("A"));
    const QRectF box = letter.boundingRect();
    letter.translate(8 - box.center().x(), 8 - box.center().y());
    const QColor ink(0xDD, 0xDD, 0xDD);
    switch (kind) {
    case 1: // outlined
        p.strokePath(letter, QPen(ink, 1.0));
        break;
    case 2: // boxed
        p.setPen(QPen(ink, 1.0));
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
        p.fillPath(letter, ink);
        break;
    case 3: // shadowed
        p.fillPath(letter.translated(1.5, 1.5), QColor(0, 0, 0, 0xB0));
        p.fillPath(letter, ink);
        break;
    default:
        p.fillPath(letter, ink);
        break;
    }
    return picture;
}

} // namespace colour_art

std::vector<std::pair<int, std::function<QImage()>>> ColourArt()
{
    using namespace colour_art;
    const QColor normal(0xAA, 0xAA, 0xAA), hot(0xFF, 0xFF, 0xFF), disabled(0x44, 0x44, 0x44),
        held(0x66, 0x66, 0x66);
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // "More colours": normal, hot, disabled, held.
    art.push_back({3394, [=] { return PaletteIcon(normal, true); }});
    art.push_back({3393, [=] { return PaletteIcon(hot, true); }});
    art.push_back({3392, [=] { return PaletteIcon(disabled, false); }});
    art.push_back({3395, [=] { return PaletteIcon(held, false); }});
    // Add the current colour: normal, hot, disabled, held.
    art.push_back({2925, [=] { return AddIcon(normal); }});
    art.push_back({2924, [=] { return AddIcon(hot); }});
    art.push_back({2923, [=] { return AddIcon(disabled); }});
    art.push_back({2926, [=] { return AddIcon(held); }});
    // The eyedropper: normal, hot, held, pressed, disabled.
    art.push_back({2096, [=] { return EyedropperIcon(normal, Qt::transparent); }});
    art.push_back({2097, [=] { return EyedropperIcon(hot, QColor(0x44, 0x44, 0x44)); }});
    art.push_back({2098, [=] { return EyedropperIcon(held, Qt::transparent); }});
    art.push_back({2099, [=] { return EyedropperIcon(hot, QColor(0x45, 0x2B, 0xC2)); }});
    art.push_back({2100, [=] { return EyedropperIcon(disabled, Qt::transparent); }});
    for (int kind = 0; kind < 4; ++kind)
        art.push_back({728 + kind, [kind] { return LetterIcon(kind); }});
    // The colour preset pop-up's bars at 100 % (the pop-up's 86 x 22 buttons
    // less their 3-pixel insets), drawn as the pop-up draws them.
    for (int i = 0; i < ZE_COLOR_PRESET_COUNT; ++i)
        art.push_back(
            {ZE_COLOR_PRESET_FIRST_IMAGE + i, [i] { return ZE_DrawColorPresetBar(kZEColorPresetPalettes[i], 80, 16); }});
    return art;
}
