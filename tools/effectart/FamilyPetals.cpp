// Petal, leaf and snowflake sprites of the flying-petals effect: 128 x 128
// pictures on a clear background, one shape each, shaded so a sprite reads
// as a thin curved leaf at any turn.
#include <cmath>
#include <string>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "FamilyOverlayArt.h"

namespace effectart {

namespace petals {

constexpr int kSize = 128;
constexpr double kPi = 3.14159265358979;

// A petal: its outline (width, notch at the tip, tip sharpness) and colours
// (base, tip) in sRGB.
struct PetalLook {
    double width; // half width relative to the length
    double notch; // depth of the tip's notch, 0 for none
    double point; // 0 round tip .. 1 pointed
    QRgb base;
    QRgb tip;
};

constexpr PetalLook kPetals[9] = {
    {0.36, 0.10, 0.0, 0xFFF7C6D6, 0xFFFBE3EA}, // cherry blossom
    {0.42, 0.06, 0.0, 0xFFF2A7C0, 0xFFFFF0F4}, // pale pink, shallow notch
    {0.30, 0.00, 0.6, 0xFFFFFFFF, 0xFFFBEFF3}, // white, pointed
    {0.45, 0.00, 0.0, 0xFFD2243F, 0xFFF0506A}, // red rose
    {0.40, 0.00, 0.2, 0xFFF6C342, 0xFFFFE9A0}, // yellow
    {0.34, 0.12, 0.0, 0xFFE98AB0, 0xFFFAD3E2}, // deep pink blossom
    {0.28, 0.00, 0.9, 0xFFB98AE0, 0xFFE5D2F7}, // lavender, pointed
    {0.46, 0.03, 0.0, 0xFFF58F5A, 0xFFFFD0B0}, // peach
    {0.38, 0.08, 0.3, 0xFFFDFDFD, 0xFFF9D2DE}, // white with a pink tip
};

QPainterPath PetalOutline(const PetalLook& look)
{
    // Base at the bottom centre, tip at the top; 100 units long.
    const double w = look.width * 100.0;
    QPainterPath path(QPointF(0.0, 50.0));
    path.cubicTo(QPointF(-w * 0.9, 35.0), QPointF(-w * 1.15, -20.0), QPointF(-w * (0.35 - 0.25 * look.point), -45.0));
    if (look.notch > 0.0) {
        path.quadTo(QPointF(-w * 0.15, -50.0), QPointF(0.0, -50.0 + look.notch * 100.0));
        path.quadTo(QPointF(w * 0.15, -50.0), QPointF(w * (0.35 - 0.25 * look.point), -45.0));
    } else {
        path.quadTo(QPointF(0.0, -50.0 - 8.0 * (1.0 - look.point)), QPointF(w * (0.35 - 0.25 * look.point), -45.0));
    }
    path.cubicTo(QPointF(w * 1.15, -20.0), QPointF(w * 0.9, 35.0), QPointF(0.0, 50.0));
    return path;
}

void DrawPetal(QPainter& p, const PetalLook& look)
{
    const QPainterPath outline = PetalOutline(look);
    QLinearGradient body(QPointF(0.0, 50.0), QPointF(0.0, -50.0));
    body.setColorAt(0.0, QColor::fromRgba(look.base).darker(112));
    body.setColorAt(0.45, QColor::fromRgba(look.base));
    body.setColorAt(1.0, QColor::fromRgba(look.tip));
    p.fillPath(outline, body);
    // Curl: a soft shadow down one side, a sheen down the other.
    QLinearGradient curl(QPointF(-45.0, 0.0), QPointF(45.0, 0.0));
    curl.setColorAt(0.0, QColor(0, 0, 0, 50));
    curl.setColorAt(0.45, QColor(0, 0, 0, 0));
    curl.setColorAt(0.7, QColor(255, 255, 255, 45));
    curl.setColorAt(1.0, QColor(0, 0, 0, 25));
    p.fillPath(outline, curl);
    // Fine veins from the base.
    p.setClipPath(outline);
    p.setPen(QPen(QColor(0, 0, 0, 22), 1.2));
    for (int k = -2; k <= 2; ++k) {
        QPainterPath vein(QPointF(0.0, 48.0));
        vein.quadTo(QPointF(k * 9.0, 0.0), QPointF(k * 16.0, -44.0));
        p.drawPath(vein);
    }
    p.setClipping(false);
}

void DrawLeaf(QPainter& p, int kind)
{
    if (kind == 0) {
        // Maple: five lobes (a smooth radius by angle with serrated edges),
        // the stem's gap at the bottom.
        QPainterPath leaf;
        const int steps = 240;
        for (int i = 0; i <= steps; ++i) {
            const double th = 2.0 * kPi * i / steps; // 0 points up
            const double lobes = std::pow(std::fabs(std::cos(2.5 * th)), 0.8);
            const double bottom = std::exp(-std::pow((th - kPi) / 0.45, 2.0));
            const double r = (18.0 + 30.0 * lobes + 2.5 * std::fabs(std::sin(15.0 * th))) * (1.0 - 0.65 * bottom);
            const QPointF at(std::sin(th) * r, -std::cos(th) * r + 4.0);
            i == 0 ? leaf.moveTo(at) : leaf.lineTo(at);
        }
        leaf.closeSubpath();
        QRadialGradient g(QPointF(0.0, 0.0), 50.0);
        g.setColorAt(0.0, QColor(0xF4, 0x9A, 0x1E));
        g.setColorAt(1.0, QColor(0xC8, 0x32, 0x10));
        p.fillPath(leaf, g);
        p.setPen(QPen(QColor(120, 30, 5, 140), 1.5));
        for (int k = 0; k < 5; ++k) {
            const double a = -kPi / 2.0 + (k - 2) * kPi * 0.32;
            p.drawLine(QPointF(0.0, 8.0), QPointF(std::cos(a) * 40.0, std::sin(a) * 40.0 - 4.0));
        }
        p.drawLine(QPointF(0.0, 8.0), QPointF(0.0, 50.0));
    } else if (kind == 1) {
        // An oval green leaf with a midrib and side veins.
        QPainterPath leaf(QPointF(0.0, 46.0));
        leaf.cubicTo(QPointF(-40.0, 20.0), QPointF(-30.0, -30.0), QPointF(0.0, -50.0));
        leaf.cubicTo(QPointF(30.0, -30.0), QPointF(40.0, 20.0), QPointF(0.0, 46.0));
        QLinearGradient g(QPointF(-30.0, 0.0), QPointF(30.0, 0.0));
        g.setColorAt(0.0, QColor(0x4E, 0x8A, 0x2B));
        g.setColorAt(1.0, QColor(0x8C, 0xC0, 0x48));
        p.fillPath(leaf, g);
        p.setPen(QPen(QColor(230, 245, 200, 150), 1.6));
        p.drawLine(QPointF(0.0, 46.0), QPointF(0.0, -46.0));
        p.setPen(QPen(QColor(230, 245, 200, 100), 1.0));
        for (int k = 0; k < 6; ++k) {
            const double y = 30.0 - k * 12.0;
            p.drawLine(QPointF(0.0, y), QPointF(-20.0 + k * 2.0, y - 12.0));
            p.drawLine(QPointF(0.0, y), QPointF(20.0 - k * 2.0, y - 12.0));
        }
    } else {
        // Ginkgo: a yellow fan on a short stalk.
        QPainterPath fan(QPointF(0.0, 30.0));
        fan.lineTo(-44.0, -22.0);
        fan.quadTo(-22.0, -48.0, -3.0, -30.0);
        fan.lineTo(0.0, -22.0);
        fan.lineTo(3.0, -30.0);
        fan.quadTo(22.0, -48.0, 44.0, -22.0);
        fan.closeSubpath();
        QRadialGradient g(QPointF(0.0, 30.0), 80.0);
        g.setColorAt(0.0, QColor(0xE8, 0xB8, 0x20));
        g.setColorAt(1.0, QColor(0xFF, 0xE0, 0x5A));
        p.fillPath(fan, g);
        p.setClipPath(fan);
        p.setPen(QPen(QColor(150, 110, 10, 70), 1.0));
        for (int k = -8; k <= 8; ++k)
            p.drawLine(QPointF(0.0, 30.0), QPointF(k * 6.0, -50.0));
        p.setClipping(false);
        p.setPen(QPen(QColor(0x9A, 0x7A, 0x20), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.0, 30.0), QPointF(0.0, 50.0));
    }
}

void DrawSnowflake(QPainter& p, int kind)
{
    // Six arms, each with side branches whose pattern the kind picks.
    p.setPen(QPen(QColor(240, 248, 255), kind == 2 ? 5.0 : 3.5, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 6; ++arm) {
        p.save();
        p.rotate(arm * 60.0);
        p.drawLine(QPointF(0.0, 0.0), QPointF(0.0, -52.0));
        const int branches = kind == 0 ? 3 : kind == 1 ? 2 : 1;
        for (int b = 0; b < branches; ++b) {
            const double y = -18.0 - b * (kind == 1 ? 16.0 : 11.0);
            const double len = kind == 1 ? 16.0 - b * 3.0 : 12.0 - b * 2.0;
            p.drawLine(QPointF(0.0, y), QPointF(-len * 0.8, y - len * 0.6));
            p.drawLine(QPointF(0.0, y), QPointF(len * 0.8, y - len * 0.6));
        }
        if (kind == 2) {
            p.setBrush(QColor(240, 248, 255));
            p.drawEllipse(QPointF(0.0, -40.0), 6.0, 6.0);
            p.setBrush(Qt::NoBrush);
        }
        p.restore();
    }
    QRadialGradient g(QPointF(0.0, 0.0), 14.0);
    g.setColorAt(0.0, QColor(255, 255, 255, 230));
    g.setColorAt(1.0, QColor(200, 225, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0.0, 0.0), 14.0, 14.0);
}

} // namespace petals

QImage DrawPetals(const ArtEntry& entry)
{
    using namespace petals;
    const int k = entry.index - 250;
    if (k < 0 || k > 14)
        return {};
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kSize / 2.0, kSize / 2.0);
    p.scale(kSize / 116.0, kSize / 116.0);
    if (k < 9)
        DrawPetal(p, kPetals[k]);
    else if (k < 12)
        DrawLeaf(p, k - 9);
    else
        DrawSnowflake(p, k - 12);
    p.end();
    return image;
}

} // namespace effectart
