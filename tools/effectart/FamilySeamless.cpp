// Seamless tiles (texture/seamless/<kind>/NN.png): 256 x 256 colour
// squares that repeat without a seam (every noise and pattern wraps over
// the square), for the tile background and the seamless bump mapping. The
// kind folder says the material; the number picks the colouring.
#include <cmath>
#include <string>

#include "ArtFamily.h"
#include "GeneratorMaterials.h"

namespace effectart {

namespace seamless {

using namespace gen;

// Turns a picture's path into a 256 x 256 material tile: the folder name picks a painter, the
// number picks its variant and the entry's index gives the seed. A painter takes one point u, v of
// the unit square and returns its colour, so it needs nothing from neighbouring pixels. Tiling
// rests on one rule: a pattern must advance by a whole number of periods when u or v grows by 1,
// and by an even number where two looks alternate. A folder name that no test matches ends in the
// painter for mixed materials.
constexpr int kSize = 256;

// Finds the brick that holds the point, then the distance to its nearest edge, and uses that
// distance to pass from mortar to brick. Variant 1 is red brick with light mortar; other numbers
// give pale brick with darker mortar.
VX_GEN_FAST Rgb Brick(float u, float v, uint32_t s, int n)
{
    const int rows = 8, cols = 4;
    const float row = std::floor(v * rows);
    // Odd rows shift by half a brick. Because the row count is even, row 7 (shifted) meets row 0
    // (not shifted) of the next tile and the bond continues.
    const float x = u * cols + (static_cast<int>(row) % 2) * 0.5f;
    const float col = std::floor(x);
    const float fx = x - col, fy = v * rows - row;
    const float mortar = std::min(std::min(fx, 1.0f - fx) * 2.0f / rows * cols, std::min(fy, 1.0f - fy));
    // Measured down a brick, which is 32 pixels high, this is pure mortar up to 0.03 (about 1
    // pixel from the edge) and pure brick from 0.07 (about 2 pixels).
    const float joint = Smooth(0.03f, 0.07f, mortar);
    // In a shifted row x runs from 0.5 to 4.5, so the brick cut by the right edge has column 4. 4
    // % 4 = 0 gives it the shade of its other half at the left edge. In C++ % keeps the sign, so a
    // negative column needs cols added below.
    const int wc = static_cast<int>(col) % cols;
    const float shade = Hash2(wc < 0 ? wc + cols : wc, static_cast<int>(row), s);
    const float grain = Noise(u, v, s + 1u, 16, 3, true);
    const Rgb brick = n == 1 ? Mix(FromBytes(150, 58, 38), FromBytes(190, 95, 60), shade * 0.7f + grain * 0.3f)
                             : Mix(FromBytes(185, 180, 170), FromBytes(225, 222, 214), shade * 0.6f + grain * 0.4f);
    const Rgb mortarColour = n == 1 ? FromBytes(200, 195, 185) : FromBytes(120, 118, 112);
    return Mix(Scale(mortarColour, 0.9f + 0.2f * grain), Scale(brick, 0.85f + 0.25f * grain), joint);
}

VX_GEN_FAST Rgb Check(float u, float v, uint32_t s, int n)
{
    const float grain = Noise(u, v, s, 32, 2, true);
    if (n == 2) { // gingham: woven red and white
        const float a = std::fmod(u * 12.0f, 1.0f) < 0.5f ? 1.0f : 0.0f, b = std::fmod(v * 12.0f, 1.0f) < 0.5f ? 1.0f : 0.0f;
        // Bare cloth gives 0, one stripe 0.45 and a crossing 0.9, so crossings are the deepest red
        // and a trace of white remains even there.
        const float red = 0.45f * (a + b);
        // 192 half waves are 96 whole ones, so the weave tiles too. It moves the brightness
        // between 0.86 and 1.
        const float thread = 0.93f + 0.07f * std::sin(u * 3.14159f * 192.0f) * std::sin(v * 3.14159f * 192.0f);
        return Scale(Mix(Rgb{0.97f, 0.96f, 0.94f}, FromBytes(200, 30, 45), red), thread);
    }
    if (n == 3) { // argyle: diamonds with thin crossing lines
        const float du = std::fabs(std::fmod(u * 4.0f + v * 2.0f * 0.0f, 1.0f) - 0.5f);
        const float dv = std::fabs(std::fmod(v * 2.0f, 1.0f) - 0.5f);
        // du and dv are 0 at the middle of a cell and 0.5 at its borders, so the sum stays below
        // 0.5 in a diamond that touches the middle of each side. A cell is 64 x 128 pixels.
        const bool inside = du + dv * 1.0f < 0.5f;
        const int cell = static_cast<int>(std::floor(u * 4.0f)) + static_cast<int>(std::floor(v * 2.0f + 0.5f));
        Rgb c = inside ? ((cell % 2) ? FromBytes(40, 60, 110) : FromBytes(150, 30, 45)) : FromBytes(70, 100, 60);
        // The lines follow the diamond edges: at u * 4 = 0.25, v * 2 = 0.25 both du and dv are
        // 0.25, and lu is 0.5, the centre of a line. The added 8 keeps the second argument
        // positive, since fmod returns a negative remainder for a negative input.
        const float lu = std::fmod(u * 4.0f + v * 2.0f, 1.0f), lv = std::fmod(u * 4.0f - v * 2.0f + 8.0f, 1.0f);
        const float line = std::min(std::fabs(lu - 0.5f), std::fabs(lv - 0.5f));
        c = Mix(FromBytes(230, 220, 190), c, Smooth(0.01f, 0.025f, line));
        return Scale(c, 0.9f + 0.1f * grain);
    }
    // Squares of 32 pixels. The even count of 8 makes the last square differ from the first one of
    // the next tile.
    const bool dark = (static_cast<int>(std::floor(u * 8.0f)) + static_cast<int>(std::floor(v * 8.0f))) % 2;
    return Scale(dark ? FromBytes(30, 30, 34) : FromBytes(235, 232, 225), 0.92f + 0.08f * grain);
}

VX_GEN_FAST Rgb Emboss(float u, float v, uint32_t s, int n)
{
    // Relief lit from the upper left: height h, its slope from differences.
    auto height = [&](float x, float y) {
        if (n == 1) { // rounded studs
            const float fx = std::fmod(x * 8.0f + 8.0f, 1.0f) - 0.5f, fy = std::fmod(y * 8.0f + 8.0f, 1.0f) - 0.5f;
            return Smooth(0.35f, 0.2f, std::hypot(fx, fy));
        }
        // diamond plate
        const float a = std::fmod((x + y) * 6.0f + 12.0f, 1.0f) - 0.5f, b = std::fmod((x - y) * 6.0f + 12.0f, 1.0f) - 0.5f;
        // Parity of the diagonal cell. Crossing the tile sideways adds 6 to both floors and
        // crossing it downward adds 6 to one and takes 6 from the other, so the parity is the same
        // on opposite edges.
        const bool alt = (static_cast<int>(std::floor((x + y) * 6.0f + 12.0f)) + static_cast<int>(std::floor((x - y) * 6.0f + 12.0f))) % 2;
        // A bar is narrow along one diagonal (gone at 0.12) and long along the other (gone at
        // 0.45). alt swaps the two, so bars in neighbouring cells lie crosswise.
        return Smooth(0.12f, 0.04f, std::fabs(alt ? a : b)) * Smooth(0.45f, 0.3f, std::fabs(alt ? b : a));
    };
    // One pixel. At the left and top edges u - e or v - e is negative; the whole numbers added
    // inside height absorb that. For the studs -1/256 becomes 7.97, whose fraction is the one
    // found at the opposite edge, so the shading has no seam.
    const float e = 1.0f / kSize;
    const float h = height(u, v);
    // Level ground has no difference and stays at 0.55, which the 1.3 below turns into about 0.72
    // of the base colour before grain. The factor 6 sets how strongly slopes stand out.
    const float light = 0.55f + (height(u - e, v - e) - h) * 6.0f;
    const float grain = Noise(u, v, s, 16, 4, true);
    const Rgb base = n == 1 ? FromBytes(120, 130, 140) : FromBytes(150, 150, 155);
    return Scale(base, Clamp01(light + 0.15f * grain) * 1.3f);
}

VX_GEN_FAST Rgb Flooring(float u, float v, uint32_t s, int n)
{
    if (n == 1)
        return Wood(u, v, s, {FromBytes(90, 55, 30), FromBytes(160, 110, 65), FromBytes(215, 170, 115)}, true, 4);
    // Stone tiles with grout.
    const float fu = std::fmod(u * 3.0f, 1.0f), fv = std::fmod(v * 3.0f, 1.0f);
    // Distance to the nearest side of one of the 3 x 3 tiles, 0 on the side itself. The outer
    // border of the square is therefore grout, which hides the change of stone between the last
    // tile and the first.
    const float edge = std::min(std::min(fu, 1.0f - fu), std::min(fv, 1.0f - fv));
    // 0 to 8, added to the seed so that each stone has its own veining instead of one pattern
    // running under the grout.
    const int id = static_cast<int>(std::floor(u * 3.0f)) * 3 + static_cast<int>(std::floor(v * 3.0f));
    const Rgb stone = Marble(u, v, s + id, {FromBytes(150, 140, 125), FromBytes(200, 192, 178), FromBytes(230, 225, 215)}, true, 0.6f);
    return Mix(FromBytes(90, 85, 80), stone, Smooth(0.015f, 0.03f, edge));
}

VX_GEN_FAST Rgb Gradient(float u, float v, uint32_t, int n)
{
    // Periodic blends: cosines of whole turns over the square.
    const float a = 0.5f + 0.5f * std::cos(6.2831853f * (u + 0.25f * std::sin(6.2831853f * v)));
    const float b = 0.5f + 0.5f * std::cos(6.2831853f * (v + 0.2f * std::cos(6.2831853f * u)));
    const Palette palettes[5] = {
        {FromBytes(255, 94, 98), FromBytes(255, 153, 102), FromBytes(255, 214, 120)},
        {FromBytes(18, 52, 120), FromBytes(0, 150, 190), FromBytes(120, 230, 220)},
        {FromBytes(250, 200, 220), FromBytes(200, 210, 250), FromBytes(210, 245, 225)},
        {FromBytes(120, 0, 200), FromBytes(255, 0, 140), FromBytes(0, 220, 255)},
        {FromBytes(30, 30, 35), FromBytes(110, 110, 120), FromBytes(200, 200, 210)},
    };
    // Numbers past 5 start over: 6 gives (6 - 1 + 5) % 5 = 0, the first palette. The two weights
    // add up to 1, which keeps the position within 0 to 1.
    return Ramp(palettes[(n - 1 + 5) % 5], 0.5f * a + 0.5f * b);
}

VX_GEN_FAST Rgb Golden(float u, float v, uint32_t s, int n)
{
    const Palette gold{FromBytes(110, 70, 15), FromBytes(210, 160, 55), FromBytes(255, 235, 150)};
    if (n == 1) { // hexagon lattice in gold relief
        const float x = u * 6.0f, y = v * 6.0f * 0.866f * 2.0f / 1.732f;
        const Cells c = Cellular(u * 6.0f, v * 6.0f, s + 5u, 6);
        (void)x;
        (void)y;
        // f2 - f1 is 0 where two cells meet and grows inward, so cell borders are dark and the
        // faces bright.
        const float rim = Smooth(0.0f, 0.15f, c.f2 - c.f1);
        return Ramp(gold, 0.2f + 0.6f * rim + 0.2f * c.id);
    }
    // ornament: rings of scallops
    const float fu = std::fmod(u * 6.0f, 1.0f) - 0.5f, fv = std::fmod(v * 6.0f, 1.0f) - 0.5f;
    const float r = std::hypot(fu, fv);
    const float scallop = 0.5f + 0.5f * std::cos(r * 30.0f);
    // The cosine repeats about every 0.21 of r, giving peaks at 0, 0.21 and 0.42. The fade reaches
    // 0 at r = 0.5, so no ring is cut off where cells meet.
    return Ramp(gold, 0.25f + 0.5f * scallop * Smooth(0.5f, 0.3f, r) + 0.25f * Noise(u, v, s, 8, 3, true));
}

VX_GEN_FAST Rgb Other(float u, float v, uint32_t s, int n)
{
    switch (n) {
    case 1: { // denim twill
        const float twill = 0.5f + 0.5f * std::sin((u * 96.0f + v * 96.0f) * 3.14159265f);
        // v advances 32 times as fast as u, which draws the noise out into thin horizontal
        // threads.
        const float slub = Fbm(u * 4.0f, v * 128.0f, s, 3, 4);
        return Scale(Mix(FromBytes(25, 45, 90), FromBytes(90, 120, 170), twill * 0.5f + slub * 0.5f), 0.85f + 0.15f * slub);
    }
    case 2: { // carbon fibre
        const int cu = static_cast<int>(std::floor(u * 16.0f)), cv = static_cast<int>(std::floor(v * 16.0f));
        const bool across = (cu + cv) % 2;
        // Neighbouring cells take their sheen from v or from u, so the bundles seem to pass over
        // and under. It is 0 at both sides of a bundle and peaks in the middle.
        const float f = across ? std::fmod(v * 16.0f, 1.0f) : std::fmod(u * 16.0f, 1.0f);
        const float sheen = std::sin(f * 3.14159265f);
        return Scale(FromBytes(60, 62, 68), 0.35f + 0.9f * sheen * sheen);
    }
    case 3: { // honeycomb
        const Cells c = Cellular(u * 8.0f, v * 8.0f, s, 8);
        const float wall = Smooth(0.05f, 0.12f, c.f2 - c.f1);
        return Mix(FromBytes(120, 70, 10), Mix(FromBytes(240, 170, 30), FromBytes(255, 210, 90), c.id), wall);
    }
    case 4: { // polka dots
        const float fu = std::fmod(u * 6.0f, 1.0f) - 0.5f, fv = std::fmod(v * 6.0f, 1.0f) - 0.5f;
        return Mix(FromBytes(20, 120, 140), FromBytes(250, 245, 235), Smooth(0.26f, 0.24f, std::hypot(fu, fv)));
    }
    case 5: { // candy stripes
        const float k = std::fmod((u + v) * 8.0f, 1.0f);
        return k < 0.5f ? FromBytes(230, 40, 70) : FromBytes(255, 245, 245);
    }
    case 6: { // camouflage
        const float a = Noise(u, v, s, 4, 4, true), b = Noise(u, v, s + 1u, 4, 4, true);
        // The order of the tests is the order of the layers: dark brown covers green, and green
        // covers tan. With a = 0.5, b = 0.6 gives green and b = 0.3 gives tan.
        if (a > 0.6f)
            return FromBytes(50, 40, 30);
        if (b > 0.55f)
            return FromBytes(95, 105, 60);
        return a > 0.45f ? FromBytes(150, 135, 90) : FromBytes(70, 85, 50);
    }
    case 7: { // terrazzo
        const Cells c = Cellular(u * 14.0f, v * 14.0f, s, 14);
        // Only cells with an id above 0.55 hold a chip. The same id then picks the colour: 0.605
        // gives 60 % 3 = 0, 0.615 gives 61 % 3 = 1.
        const float chip = c.id > 0.55f ? Smooth(0.3f, 0.22f, c.f1) : 0.0f;
        const Rgb chips[3] = {FromBytes(230, 120, 90), FromBytes(60, 70, 80), FromBytes(240, 200, 120)};
        return Mix(Scale(FromBytes(235, 230, 222), 0.95f + 0.05f * Noise(u, v, s, 16, 2, true)),
                   chips[static_cast<int>(c.id * 100.0f) % 3], chip);
    }
    case 8: { // fish scales
        const float row = std::floor(v * 8.0f);
        // Odd rows move by half a scale, and y restarts at 0 in each row, so a scale is a half
        // disc hanging from the top of its row.
        const float x = u * 8.0f + std::fmod(row, 2.0f) * 0.5f, y = v * 8.0f - row;
        const float fx = std::fmod(x, 1.0f) - 0.5f;
        const float r = std::hypot(fx, y);
        return Mix(FromBytes(20, 90, 110), FromBytes(90, 200, 190), Smooth(0.55f, 0.2f, r) * Smooth(0.45f, 0.5f, 1.0f - r));
    }
    default: { // waves
        // Eight waves down the tile, each 32 pixels; the inner sine moves them by up to 0.15 of a
        // wave, about 5 pixels.
        const float w = std::sin((v * 8.0f + 0.15f * std::sin(u * 6.2831853f * 2.0f)) * 6.2831853f);
        return Mix(FromBytes(10, 60, 120), FromBytes(150, 220, 240), 0.5f + 0.5f * w);
    }
    }
}

} // namespace seamless

QImage DrawSeamless(const ArtEntry& entry)
{
    using namespace seamless;
    const std::string kind = PathFolder(entry.path);
    // The lower limit of 1 matters below: with 0 the marble index (n - 1) % 6 would be -1, outside
    // the array.
    const int n = std::max(1, PathNumber(entry.path));
    const uint32_t s = Hash(static_cast<uint32_t>(entry.index) * 31337u);
    return ColourImage(kSize, kSize, [&](float x, float y) -> Rgb {
        const float u = x / kSize, v = y / kSize;
        if (kind == "brick")
            return Brick(u, v, s, n);
        if (kind == "check")
            return Check(u, v, s, n);
        if (kind == "cork")
            return Cork(u, v, s, n == 1 ? Palette{FromBytes(110, 70, 35), FromBytes(170, 120, 70), FromBytes(215, 175, 120)}
                                        : Palette{FromBytes(60, 40, 25), FromBytes(120, 80, 50), FromBytes(170, 130, 90)}, true);
        if (kind == "emboss")
            return Emboss(u, v, s, n);
        if (kind == "flooring")
            return Flooring(u, v, s, n);
        if (kind == "gold") {
            const Palette gold{FromBytes(120, 80, 20), FromBytes(215, 165, 60), FromBytes(255, 238, 160)};
            return n == 1 ? Foil(u, v, s, gold, true) : (n == 2 ? Brushed(u, v, s, gold, true) : Glitter(u, v, s, gold, true));
        }
        if (kind == "gradient")
            return Gradient(u, v, s, n);
        if (kind == "leather")
            return Leather(u, v, s, n == 1 ? Palette{FromBytes(60, 30, 15), FromBytes(120, 65, 35), FromBytes(170, 110, 70)}
                                           : Palette{FromBytes(12, 12, 14), FromBytes(45, 45, 50), FromBytes(95, 95, 105)}, true);
        if (kind == "marble") {
            const Palette marbles[6] = {
                {FromBytes(120, 120, 125), FromBytes(215, 215, 215), FromBytes(245, 245, 242)},
                {FromBytes(10, 10, 12), FromBytes(40, 40, 45), FromBytes(235, 235, 235)},
                {FromBytes(10, 50, 35), FromBytes(30, 100, 70), FromBytes(170, 210, 190)},
                {FromBytes(150, 90, 90), FromBytes(220, 170, 165), FromBytes(245, 225, 220)},
                {FromBytes(150, 110, 40), FromBytes(230, 220, 200), FromBytes(250, 248, 240)},
                {FromBytes(20, 40, 90), FromBytes(50, 90, 160), FromBytes(200, 215, 240)},
            };
            const Palette& p = marbles[(n - 1) % 6];
            // The dark marbles carry light veins.
            if (n == 2 || n == 6)
                return Marble(u, v, s, {p.light, p.mid, p.dark}, true);
            return Marble(u, v, s, p, true);
        }
        // Numbers other than 1 borrow the relief painter with a fixed 2, so they get diamond plate
        // whatever their number.
        if (kind == "metal")
            return n == 1 ? Brushed(u, v, s, {FromBytes(90, 95, 100), FromBytes(160, 165, 170), FromBytes(225, 228, 232)}, true)
                          : Emboss(u, v, s, 2);
        if (kind == "golden")
            return Golden(u, v, s, n);
        return Other(u, v, s, n);
    });
}

} // namespace effectart
