#include "PanelArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>
#include <vector>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ArtCanvas.h"
#include "ColorLookRecipes.h"
#include "VXGLVFLutGroups.h"
#include "ZEAdjustChoiceData.h"
#include "ZEPopupPresets.h"

namespace panel_art {

const QColor kAccent(0xF2, 0x36, 0x56), kGrey(0xAA, 0xAA, 0xAA), kDim(0x55, 0x55, 0x55);
const QColor kScreen(0x1C, 0x1C, 0x1C), kFrame(0x77, 0x77, 0x77);
// The strip buttons' pictures (66 x 40), the pop-up items by their kind.
constexpr int kStripW = 66, kStripH = 40;

// 0x00BBGGRR as a colour.
QColor FromColorRef(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The picture the looks are shown on: a sky over hills, the sun, a red
// roof and a face's skin, so that every grading has colour, light and
// shadow to act on. Opaque, drawn at any size.
QImage Scene(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / 66.0, h / 40.0);
    QLinearGradient sky(0, 0, 0, 26);
    sky.setColorAt(0, QColor(38, 110, 200));
    sky.setColorAt(1, QColor(170, 210, 240));
    p.fillRect(QRectF(0, 0, 66, 40), sky);
    QRadialGradient sun(52, 9, 8);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.5, QColor(255, 226, 120));
    sun.setColorAt(1, QColor(255, 226, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(52, 9), 8, 8);
    p.setBrush(QColor(60, 130, 60));
    p.drawEllipse(QRectF(-20, 22, 70, 36));
    p.setBrush(QColor(35, 95, 45));
    p.drawEllipse(QRectF(28, 25, 60, 30));
    p.setBrush(QColor(200, 50, 40)); // a roof and its wall
    p.drawPolygon(QPolygonF({QPointF(8, 25), QPointF(15, 19), QPointF(22, 25)}));
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(10, 25, 10, 7));
    p.setBrush(QColor(224, 172, 140)); // a face in front
    p.drawEllipse(QRectF(40, 22, 11, 13));
    p.setBrush(QColor(60, 40, 30));
    p.drawChord(QRectF(40, 21, 11, 9), 0, 180 * 16);
    return picture;
}

// ---- Layouts ---------------------------------------------------------------

struct Cell {
    QRectF box; // fractions of the frame
    int cell;
};

// The frame of a layout tile with its cells: every cell light (a type's
// picture), or the chosen one in the accent and the others outlined (a
// cell's picture).
QImage Layout(std::span<const Cell> cells, int chosen)
{
    QImage picture = Blank(kStripW, kStripH);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(4.5, 3.5, 57, 33);
    p.setPen(QPen(kFrame, 1.0));
    p.setBrush(kScreen);
    p.drawRect(frame);
    for (const Cell& c : cells) {
        const QRectF box(frame.left() + c.box.left() * frame.width(), frame.top() + c.box.top() * frame.height(),
                         c.box.width() * frame.width(), c.box.height() * frame.height());
        const QRectF inner = box.adjusted(0.5, 0.5, -0.5, -0.5);
        if (chosen < 0) {
            p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.0));
            p.setBrush(kGrey);
        } else if (c.cell == chosen) {
            p.setPen(QPen(Qt::white, 1.0));
            p.setBrush(kAccent);
        } else {
            p.setPen(QPen(kDim, 1.0, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
        }
        p.drawRect(inner);
    }
    return picture;
}

// The cells of a type: the picture in picture's boxes as they are, the
// fixed-aspect one's square of its size factor on both axes.
std::vector<Cell> CellsOf(std::span<const SZE_PIP_CELL> table, int type, bool aspect)
{
    std::vector<Cell> cells;
    for (const SZE_PIP_CELL& c : table)
        if (c.type == type) {
            const double size = c.zoom / 100.0;
            cells.push_back({aspect ? QRectF(c.left, c.top, size, size) : QRectF(c.left, c.top, c.width, c.height), c.cell});
        }
    return cells;
}

// ---- Looks on the scene -----------------------------------------------------

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float c)
{
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
using Rgb = std::array<float, 3>;
float Luma(const Rgb& c) { return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]; }

// The scene's pixels in linear light, and back.
std::vector<Rgb> Linear(const QImage& scene)
{
    std::vector<Rgb> out(size_t(scene.width() * scene.height()));
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            const QRgb c = scene.pixel(x, y);
            out[size_t(y * scene.width() + x)] = {ToLinear(qRed(c) / 255.0f), ToLinear(qGreen(c) / 255.0f),
                                                  ToLinear(qBlue(c) / 255.0f)};
        }
    return out;
}

// Toning's grading as the effect does it (the values of one preset row, in
// the panel's units): the local average pushed away from (detail) or mixed
// in (blur), the bright parts' glow, levels, exposure under a white point,
// gamma, saturation and vibrance.
QImage Toning(const int* v)
{
    const QImage scene = Scene(kStripW, kStripH);
    const int w = scene.width(), h = scene.height();
    const std::vector<Rgb> lin = Linear(scene);
    const float bloom = std::clamp(v[0] / 10.0f, 0.0f, 100.0f) * 0.03f, sharpen = std::clamp(v[1], 0, 100) * 0.02f;
    const float sat = std::clamp(v[2], -100, 100) * 0.01f, ib = std::clamp(v[3], 0, 254) / 255.0f;
    const float iw = std::clamp(v[4], 1, 255) / 255.0f, vibrance = std::clamp(v[5], -100, 100) * 0.01f;
    const float blur = std::clamp(v[6], 0, 100) * 0.01f, white = std::clamp(v[7] / 10.0f, 1.0f, 1000.0f) * 0.01f;
    const float exposure = std::clamp(v[8] / 10.0f, 0.0f, 16.0f), gamma = std::clamp(v[9] / 10.0f, 0.1f, 10.0f);
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    constexpr int kRadius = 2; // the effect's 30 pixels at 1080 lines, at least a neighbour here
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb wide{}, bright{};
            int n = 0;
            for (int dy = -kRadius; dy <= kRadius; ++dy)
                for (int dx = -kRadius; dx <= kRadius; ++dx) {
                    const Rgb& s = lin[size_t(std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1))];
                    const float t = std::clamp((Luma(s) - 0.4f) / 0.5f, 0.0f, 1.0f), glow = t * t * (3 - 2 * t);
                    for (int k = 0; k < 3; ++k) {
                        wide[k] += s[k];
                        bright[k] += s[k] * glow;
                    }
                    ++n;
                }
            Rgb s = lin[size_t(y * w + x)];
            for (int k = 0; k < 3; ++k) {
                float c = ToSrgb(s[k]), a = ToSrgb(wide[k] / n);
                c = c + (c - a) * sharpen;
                c = c + (a - c) * blur * 0.8f;
                c = std::clamp((c - ib) / std::max(iw - ib, 1.0f / 255.0f), 0.0f, 1.0f);
                float l = ToLinear(c) * exposure + bright[k] / n * bloom;
                l = l * (1.0f + l / (white * white)) / (1.0f + l);
                s[k] = std::pow(ToSrgb(std::clamp(l, 0.0f, 1.0f)), 1.0f / gamma);
            }
            const float luma = Luma(s);
            const float chroma = std::max({s[0], s[1], s[2]}) - std::min({s[0], s[1], s[2]});
            const float mix = std::max((1.0f + vibrance * (1.0f - chroma) * 1.5f) * (1.0f + sat), 0.0f);
            QRgb out = 0xFF000000;
            for (int k = 0; k < 3; ++k)
                out |= QRgb(std::lround(std::clamp(luma + (s[k] - luma) * mix, 0.0f, 1.0f) * 255.0f)) << (16 - 8 * k);
            picture.setPixel(x, y, out);
        }
    return picture;
}

// A duotone preset's look as the effect gives it at the panel's defaults
// (threshold 30, softness 70): the scene's sRGB luma picks between the
// shadow and highlight colours, mixed in sRGB. The scene is drawn in its
// own proportions and cut to the item's width.
QImage Duotone(const SZE_COLOR_PAIR& pair, int w, int h)
{
    const int wide = int(std::lround(h * 66.0 / 40.0));
    const QImage scene = Scene(wide, h).copy((wide - w) / 2, 0, w, h);
    const QColor light = FromColorRef(pair.first), dark = FromColorRef(pair.second);
    constexpr float kThreshold = 0.30f, kSoftness = 0.70f;
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = scene.pixel(x, y);
            const float luma = Luma({qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f});
            const float e0 = kThreshold - kSoftness * 0.5f, e1 = kThreshold + kSoftness * 0.5f;
            const float u = std::clamp((luma - e0) / (e1 - e0), 0.0f, 1.0f), t = u * u * (3 - 2 * u);
            const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
            picture.setPixel(x, y, qRgb(mix(dark.red(), light.red()), mix(dark.green(), light.green()),
                                        mix(dark.blue(), light.blue())));
        }
    return picture;
}

// The transparent screen's view: the scene kept on the side of a line at
// the angle that the angle faces, as far across the frame as the offset
// reaches (as the effect cuts it, y up), the other side showing through
// (the checkerboard), the cut outlined.
QImage ScreenView(int angle, int offset)
{
    const QImage scene = Scene(kStripW, kStripH);
    QImage picture(kStripW, kStripH, QImage::Format_ARGB32_Premultiplied);
    const double a = angle * M_PI / 180.0, nx = -std::sin(a), ny = std::cos(a);
    const double reach = std::clamp(offset / 1000.0, -1.0, 2.0);
    const double across = std::abs(nx) * kStripW + std::abs(ny) * kStripH;
    for (int y = 0; y < kStripH; ++y)
        for (int x = 0; x < kStripW; ++x) {
            const double px = x + 0.5 - 0.5 * kStripW, py = (kStripH - y - 0.5) - 0.5 * kStripH;
            const double dist = nx * px + ny * py - across * (0.5 - reach);
            const double keep = std::clamp(dist + 0.5, 0.0, 1.0), line = std::clamp(1.1 - std::abs(dist), 0.0, 1.0);
            const QColor check = ((x / 5 + y / 5) % 2) ? QColor(0x3A, 0x3A, 0x3A) : QColor(0x2A, 0x2A, 0x2A);
            const QColor s = scene.pixelColor(x, y);
            auto mix = [&](int a0, int b0) { return int(std::lround(a0 * keep + b0 * (1 - keep))); };
            QColor c(mix(s.red(), check.red()), mix(s.green(), check.green()), mix(s.blue(), check.blue()));
            c = QColor(int(c.red() + (255 - c.red()) * line), int(c.green() + (255 - c.green()) * line),
                       int(c.blue() + (255 - c.blue()) * line));
            picture.setPixelColor(x, y, c);
        }
    return picture;
}

// A light leak's look: the scene with glowing blotches of its colour
// screened over it, their size, contrast and brightness the type's.
QImage LightLeak(const SZE_LIGHTLEAK_TYPE& type, int seed)
{
    QImage picture = Scene(kStripW, kStripH);
    const QColor colour = FromColorRef(type.colour);
    const double scale = type.values[0] / 540.0, contrast = type.values[1] / 100.0, brightness = type.values[2] / 100.0;
    const double strength = 0.55 + type.values[4] / 100.0;
    for (int y = 0; y < kStripH; ++y)
        for (int x = 0; x < kStripW; ++x) {
            // A few soft waves standing in for the effect's fractal noise.
            const double u = x / (26.0 * scale), v = y / (26.0 * scale);
            double n = 0.5 + 0.3 * std::sin(u * 2.1 + seed * 1.7) * std::cos(v * 1.7 - seed) +
                       0.2 * std::sin(u * 4.3 - v * 3.1 + seed * 2.3);
            n = std::clamp((n - 0.5) * contrast + 0.5 + 0.25 * brightness + 0.2, 0.0, 1.0);
            const double glow = n * n * strength;
            const QColor s = picture.pixelColor(x, y);
            auto screen = [glow](int b, int l) { return int(std::lround(255 - (255 - b) * (255 - l * glow) / 255.0)); };
            picture.setPixelColor(x, y, QColor(screen(s.red(), colour.red()), screen(s.green(), colour.green()),
                                               screen(s.blue(), colour.blue())));
        }
    return picture;
}

// ---- Glyph tiles --------------------------------------------------------------

// A page peel's corner (1 top left, 2 bottom left, 3 bottom right, 4 top
// right): the scene with that corner folded over, the paper's pale back on
// the flap and black behind it.
QImage PageCorner(int corner)
{
    QImage picture = Scene(kStripW, kStripH);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const bool left = corner == 1 || corner == 2, top = corner == 1 || corner == 4;
    const QPointF tip(left ? 0 : kStripW, top ? 0 : kStripH);
    const double fx = left ? 24 : kStripW - 24, fy = top ? 18 : kStripH - 18;
    const QPointF alongX(fx, tip.y()), alongY(tip.x(), fy);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, alongX, alongY}));
    // The flap: the corner mirrored over the fold.
    const QPointF mid = (alongX + alongY) / 2, d = alongY - alongX;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const QPointF rel = tip - alongX;
    const double t = (rel.x() * d.x() + rel.y() * d.y()) / len2;
    const QPointF foot = alongX + d * t, folded = foot * 2 - tip;
    (void)mid;
    QLinearGradient paper(foot, folded);
    paper.setColorAt(0, QColor(0xF4, 0xF1, 0xEA));
    paper.setColorAt(1, QColor(0xC8, 0xC4, 0xBC));
    p.setBrush(QColor(0, 0, 0, 90)); // its soft shadow
    p.drawPolygon(QPolygonF({alongX, alongY, folded + QPointF(left ? 2 : -2, top ? 2 : -2)}));
    p.setBrush(paper);
    p.drawPolygon(QPolygonF({alongX, alongY, folded}));
    return picture;
}

// The zoom window's place (1 top left, 2 top right, 3 bottom right, 4
// bottom left, 5 centre): the frame, the area zoomed (dashed, the middle)
// and its magnified view at that place in the accent.
QImage ZoomPlace(int place, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(2.5, 5.5, w - 5, h - 11);
    p.setPen(QPen(kFrame, 1.0));
    p.setBrush(kScreen);
    p.drawRect(frame);
    const double vw = frame.width() * 0.42, vh = frame.height() * 0.45;
    const double left = frame.left() + 1.5, right = frame.right() - 1.5 - vw;
    const double upper = frame.top() + 1.5, lower = frame.bottom() - 1.5 - vh;
    const QPointF corners[5] = {{left, upper}, {right, upper}, {right, lower}, {left, lower},
                                {frame.center().x() - vw / 2, frame.center().y() - vh / 2}};
    const QRectF area(frame.center().x() - 3, frame.center().y() - 2.5, 6, 5);
    p.setPen(QPen(kGrey, 1.0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    if (place != 5)
        p.drawRect(area);
    const QRectF view(corners[std::clamp(place, 1, 5) - 1], QSizeF(vw, vh));
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(kAccent);
    p.drawRect(view);
    // The magnified thing inside.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(view.center(), vh * 0.28, vh * 0.28);
    return picture;
}

// Warhol's tile (1-4 in reading order) of its 2 x 2 prints: the chosen
// print in four tones of the scene, the other three dim.
QImage WarholTile(int tile)
{
    const QImage scene = Scene(kStripW / 2, kStripH / 2);
    QImage picture(kStripW, kStripH, QImage::Format_ARGB32_Premultiplied);
    const QColor tones[2][4] = {
        {QColor(0xFF, 0xE0, 0x40), QColor(0xF2, 0x36, 0x56), QColor(0x3A, 0x3A, 0xF2), QColor(0x10, 0x10, 0x10)},
        {QColor(0x66, 0x66, 0x66), QColor(0x4A, 0x4A, 0x4A), QColor(0x33, 0x33, 0x33), QColor(0x22, 0x22, 0x22)}};
    for (int y = 0; y < kStripH; ++y)
        for (int x = 0; x < kStripW; ++x) {
            const int print = (y / (kStripH / 2)) * 2 + x / (kStripW / 2) + 1;
            const QColor s = scene.pixelColor(x % (kStripW / 2), y % (kStripH / 2));
            const double luma = (0.2126 * s.red() + 0.7152 * s.green() + 0.0722 * s.blue()) / 255.0;
            const int tone = std::clamp(3 - int(luma * 4.0), 0, 3);
            picture.setPixelColor(x, y, tones[print == tile ? 0 : 1][tone]);
        }
    QPainter p(&picture);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.0));
    p.drawLine(QPointF(kStripW / 2 - 0.5, 0), QPointF(kStripW / 2 - 0.5, kStripH));
    p.drawLine(QPointF(0, kStripH / 2 - 0.5), QPointF(kStripW, kStripH / 2 - 0.5));
    return picture;
}

// A look-up table's thumbnail: the scene through the table's look (the
// recipe the image pack's table is sampled from), at the list's 96 x 54
// tile as the 1.5 scale shows it.
QImage LookThumbnail(int look)
{
    // The scene once, as its distinct colours and each pixel's colour: the
    // looks then run once a colour, not once a pixel.
    static const auto scene = [] {
        struct {
            QImage picture;
            std::vector<QRgb> colours;
            std::vector<int> index;
        } s{Scene(144, 81), {}, {}};
        std::unordered_map<QRgb, int> seen;
        for (int y = 0; y < s.picture.height(); ++y)
            for (int x = 0; x < s.picture.width(); ++x) {
                const QRgb c = s.picture.pixel(x, y);
                const auto [at, added] = seen.emplace(c, int(s.colours.size()));
                if (added)
                    s.colours.push_back(c);
                s.index.push_back(at->second);
            }
        return s;
    }();
    const color_lookup::LookRecipe& recipe = color_lookup::kLooks[look];
    std::vector<QRgb> graded(scene.colours.size());
    for (size_t i = 0; i < graded.size(); ++i) {
        const QRgb c = scene.colours[i];
        const color_lookup::Vec3 out = color_lookup::Apply(recipe, {qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f});
        graded[i] = qRgb(int(std::lround(out[0] * 255.0f)), int(std::lround(out[1] * 255.0f)),
                         int(std::lround(out[2] * 255.0f)));
    }
    QImage picture(scene.picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0, k = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = graded[size_t(scene.index[size_t(k++)])];
    }
    return picture;
}

// Each panel family is the effect's group of the same number, table for
// table.
constexpr bool FamiliesMatchGroups()
{
    if (std::size(kLutFamilies) != std::size(kVXGLVFLutGroups))
        return false;
    for (size_t i = 0; i < std::size(kLutFamilies); ++i)
        if (kLutFamilies[i].index != 40 + int(i) || kLutFamilies[i].count != kVXGLVFLutGroups[i].count ||
            kVXGLVFLutGroups[i].first + kVXGLVFLutGroups[i].count > int(std::size(color_lookup::kLooks)))
            return false;
    return true;
}
static_assert(FamiliesMatchGroups());

// A shape of pop-up kind 27 (1 a rectangle, 2 an ellipse): the area's
// outline the mask, censor and zoom effects take.
QImage AreaShape(int shape, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(kGrey);
    const QRectF box(4.5, 7.5, w - 9, h - 15);
    if (shape == 1)
        p.drawRect(box);
    else
        p.drawEllipse(box);
    return picture;
}

// The censor's way of hiding its area (1 blur, 2 mosaic): the scene with
// its middle blurred or cut into blocks, the area outlined.
QImage Censor(int way)
{
    const QImage scene = Scene(kStripW, kStripH);
    QImage picture = scene;
    const QRect area(18, 8, 30, 24);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            const int bx = way == 2 ? area.left() + (x - area.left()) / 6 * 6 : x - 3;
            const int by = way == 2 ? area.top() + (y - area.top()) / 6 * 6 : y - 3;
            for (int dy = 0; dy < 6; ++dy)
                for (int dx = 0; dx < 6; ++dx) {
                    const QRgb c = scene.pixel(std::clamp(bx + dx, 0, kStripW - 1), std::clamp(by + dy, 0, kStripH - 1));
                    r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                }
            picture.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    QPainter p(&picture);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 160), 1.0, Qt::DashLine));
    p.drawRect(QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5));
    return picture;
}

// The pop-up kind's first picture and item size.
const SZE_POPUP_PRESET& PopupKind(int firstId)
{
    for (const SZE_POPUP_PRESET& kind : kZEPopupPresets)
        if (kind.firstId == firstId)
            return kind;
    return kZEPopupPresets[0];
}

} // namespace panel_art

std::vector<std::pair<int, std::function<QImage()>>> PanelArt()
{
    using namespace panel_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // The pictures in picture: its ten layouts and their cells (types 0-7
    // two each from 2798, type 8 three from 2814, type 9 four from 2817);
    // the fixed-aspect one's four layouts and their two cells each.
    const struct {
        std::span<const SZE_PIP_CELL> table;
        bool aspect;
        int types, firstType, firstCell;
    } layouts[] = {{kPIPCells, false, 10, 2788, 2798}, {kPIPAspectCells, true, 4, 2739, 2743}};
    for (const auto& l : layouts) {
        int cellId = l.firstCell;
        for (int type = 0; type < l.types; ++type) {
            const std::vector<Cell> cells = CellsOf(l.table, type, l.aspect);
            art.push_back({l.firstType + type, [cells] { return Layout(cells, -1); }});
            for (const Cell& c : cells) {
                const int chosen = c.cell;
                art.push_back({cellId++, [cells, chosen] { return Layout(cells, chosen); }});
            }
        }
    }
    // The page peel's corners, its strip's values 1-4.
    for (int corner = 1; corner <= 4; ++corner)
        art.push_back({2690 + corner, [corner] { return PageCorner(corner); }});
    // Toning's six gradings, each the scene through its preset.
    constexpr int kToningValues = int(std::size(kToningIds));
    for (int i = 0; i < int(std::size(kToningPresets)) / kToningValues; ++i)
        art.push_back({2617 + i, [i] { return Toning(kToningPresets + i * kToningValues); }});
    // The duotone presets (pop-up kind 11), each the scene in its pair.
    const SZE_POPUP_PRESET& duotone = PopupKind(1521);
    for (int i = 0; i < ZE_DUOTONE_PRESET_COUNT && i < duotone.count; ++i) {
        const int w = duotone.itemWidth, h = duotone.itemHeight;
        art.push_back({duotone.firstId + i, [i, w, h] { return Duotone(kZEDuotonePresets[i], w, h); }});
    }
    // The transparent screen's 36 views (pop-up kind 30): angle and offset.
    for (int i = 0; i < int(std::size(kScreenPresets)) / 2; ++i) {
        const int angle = kScreenPresets[2 * i], offset = kScreenPresets[2 * i + 1];
        art.push_back({1721 + i, [angle, offset] { return ScreenView(angle, offset); }});
    }
    // The zoom window's five places (pop-up kind 34).
    const SZE_POPUP_PRESET& zoom = PopupKind(1931);
    for (int place = 1; place <= zoom.count; ++place) {
        const int w = zoom.itemWidth, h = zoom.itemHeight;
        art.push_back({zoom.firstId + place - 1, [place, w, h] { return ZoomPlace(place, w, h); }});
    }
    // Warhol's single-print tiles (pop-up kind 33).
    for (int tile = 1; tile <= 4; ++tile)
        art.push_back({2585 + tile, [tile] { return WarholTile(tile); }});
    // The light leak's three types.
    for (int type = 0; type < int(std::size(kLightLeakTypes)); ++type)
        art.push_back({11141 + type, [type] { return LightLeak(kLightLeakTypes[type], type); }});
    // The area shapes (pop-up kind 27) and the censor's two ways.
    const SZE_POPUP_PRESET& shapes = PopupKind(1136);
    for (int shape = 1; shape <= shapes.count; ++shape) {
        const int w = shapes.itemWidth, h = shapes.itemHeight;
        art.push_back({shapes.firstId + shape - 1, [shape, w, h] { return AreaShape(shape, w, h); }});
    }
    for (int way = 1; way <= 2; ++way)
        art.push_back({1762 + way, [way] { return Censor(way); }});
    // The look-up tables' thumbnails, family by family.
    for (size_t f = 0; f < std::size(kLutFamilies); ++f)
        for (int entry = 0; entry < kLutFamilies[f].count; ++entry) {
            const int look = kVXGLVFLutGroups[f].first + entry;
            art.push_back({kLutFamilies[f].firstImage + entry, [look] { return LookThumbnail(look); }});
        }
    return art;
}
