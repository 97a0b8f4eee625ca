// Text fills (text/01.png ... 21.png): 256 x 256 colour squares that image
// brushes stretch or repeat over titles, so each tiles without a seam:
// 01 gold foil, 02 brushed silver, 03 rose-gold glitter, 04 copper foil,
// 05 wood, 06 white marble, 07 black marble with gold veins, 08 fire,
// 09 water, 10 galaxy, 11 rainbow, 12 holographic, 13 neon, 14 camouflage,
// 15 denim, 16 leopard, 17 candy stripes, 18 grass, 19 ice, 20 lava,
// 21 chrome.
#include <cmath>

#include "ArtFamily.h"
#include "GeneratorMaterials.h"

namespace effectart {

namespace text_fill {

using namespace gen;

// Paints one 256 x 256 title fill: the number in the path selects a recipe, and the entry's index
// gives the seed for its noise and cells. A recipe works out a few values at the point u, v and
// turns them into a colour, or hands the point and a palette to a shared material. Edges meet
// because patterns repeat a whole number of times across the square. In the cell patterns the last
// argument equals the scale, so the two must change together.
constexpr int kSize = 256;

VX_GEN_FAST Rgb Fill(int n, float u, float v, uint32_t s)
{
    switch (n) {
    case 1: return Foil(u, v, s, {FromBytes(125, 85, 20), FromBytes(220, 170, 60), FromBytes(255, 240, 165)}, true);
    case 2: return Brushed(u, v, s, {FromBytes(95, 100, 108), FromBytes(175, 180, 188), FromBytes(240, 242, 246)}, true);
    case 3: return Glitter(u, v, s, {FromBytes(150, 80, 75), FromBytes(225, 150, 140), FromBytes(255, 225, 215)}, true);
    case 4: return Foil(u, v, s, {FromBytes(100, 40, 20), FromBytes(190, 95, 55), FromBytes(250, 180, 130)}, true);
    case 5: return Wood(u, v, s, {FromBytes(70, 40, 20), FromBytes(150, 95, 50), FromBytes(210, 160, 100)}, true, 2);
    case 6: return Marble(u, v, s, {FromBytes(130, 130, 135), FromBytes(220, 220, 222), FromBytes(248, 248, 246)}, true);
    case 7: {
        // The first palette entry colours the veins, so gold stands first and the two near-blacks
        // form the stone.
        const Rgb stone = Marble(u, v, s, {FromBytes(210, 165, 70), FromBytes(30, 30, 32), FromBytes(12, 12, 14)}, true);
        return stone;
    }
    case 8: { // fire: rising tongues
        const float n1 = Noise(u, v, s, 4, 5, true);
        // Hottest where the noise is near 0.5. With both waves at 0, noise 0.7 gives 1 - 0.2 * 2.5
        // = 0.5, and squaring it below gives 0.25, so the dark reds spread and bright tongues stay
        // thin.
        const float tongue = Clamp01(1.0f + 0.15f * std::cos(v * 6.2831853f) - std::fabs(n1 - 0.5f) * 2.5f + 0.25f * std::sin(u * 6.2831853f * 3.0f + n1 * 6.0f));
        return Ramp({FromBytes(120, 10, 0), FromBytes(240, 90, 10), FromBytes(255, 230, 120)}, tongue * tongue);
    }
    case 9: { // water caustics
        // The noise bends the cells sideways; it wraps as well, so the shifted coordinate still
        // meets itself at the edges.
        const Cells c = Cellular(u * 6.0f + 0.3f * Noise(u, v, s + 1u, 3, 3, true), v * 6.0f, s, 6);
        // Brightest on cell borders, where f2 - f1 is 0. A gap of 0.1 leaves 0.7 cubed, about
        // 0.34, and from a third on there is no light.
        const float caustic = std::pow(Clamp01(1.0f - (c.f2 - c.f1) * 3.0f), 3.0f);
        return Mix(Mix(FromBytes(0, 60, 120), FromBytes(0, 130, 180), Noise(u, v, s + 2u, 2, 3, true)), FromBytes(200, 245, 255), caustic);
    }
    case 10: { // galaxy
        const float neb = Noise(u, v, s, 3, 6, true);
        Rgb c = Ramp({FromBytes(8, 5, 30), FromBytes(90, 30, 140), FromBytes(240, 120, 200)}, Smooth(0.35f, 0.85f, neb));
        const Cells st = Cellular(u * 32.0f, v * 32.0f, s + 4u, 32);
        // Only cells with a high id hold a star. A cell is 8 pixels wide, so 0.12 keeps a star
        // within about 1 pixel of its point.
        if (st.id > 0.8f)
            c = Mix(c, Rgb{1, 1, 1}, Smooth(0.12f, 0.02f, st.f1));
        return c;
    }
    case 11: { // rainbow diagonal
        const float h = std::fmod(u + v, 1.0f);
        // The three cosines peak a third of a turn apart: red at h = 0, green at 0.333, blue at
        // 0.667.
        const float r = 0.5f + 0.5f * std::cos(6.2831853f * (h + 0.0f)), g = 0.5f + 0.5f * std::cos(6.2831853f * (h - 0.333f)),
                    b = 0.5f + 0.5f * std::cos(6.2831853f * (h - 0.667f));
        return {r, g, b};
    }
    case 12: { // holographic: soft iridescent bands
        const float n1 = Noise(u, v, s, 2, 4, true);
        const float h = std::fmod(u * 2.0f + v + n1 * 1.5f, 1.0f);
        // Red and green stay within 0.5 to 1 and blue within 0.6 to 1, which keeps the bands
        // pastel.
        return Mix(Rgb{0.75f + 0.25f * std::cos(6.283f * h), 0.75f + 0.25f * std::cos(6.283f * (h - 0.33f)),
                       0.8f + 0.2f * std::cos(6.283f * (h - 0.67f))},
                   Rgb{1, 1, 1}, 0.2f * Noise(u, v, s + 1u, 16, 2, true));
    }
    case 13: { // neon
        const float k = 0.5f + 0.5f * std::sin((u * 2.0f - v) * 6.2831853f + Noise(u, v, s, 2, 3, true) * 3.0f);
        return Ramp({FromBytes(255, 0, 150), FromBytes(120, 40, 255), FromBytes(0, 230, 255)}, k);
    }
    case 14: { // camouflage
        const float a = Noise(u, v, s, 4, 4, true), b = Noise(u, v, s + 1u, 4, 4, true);
        return a > 0.6f ? FromBytes(45, 40, 30) : (b > 0.55f ? FromBytes(90, 100, 55) : (a > 0.45f ? FromBytes(140, 125, 85) : FromBytes(65, 80, 45)));
    }
    case 15: { // denim
        const float twill = 0.5f + 0.5f * std::sin((u * 96.0f + v * 96.0f) * 3.14159265f);
        const float slub = Fbm(u * 4.0f, v * 128.0f, s, 3, 4);
        const float fade = Noise(u, v, s + 1u, 2, 4, true); // worn lighter in patches
        // The weights reach 1.15 when all three are 1, hence the clamp; with all at 0.5 the result
        // is 0.525.
        return Mix(FromBytes(20, 40, 85), FromBytes(150, 175, 215), Clamp01(twill * 0.35f + slub * 0.3f + fade * 0.6f - 0.1f));
    }
    case 16: { // leopard rosettes
        const Cells c = Cellular(u * 7.0f, v * 7.0f, s, 7);
        // The noise moves the ring radius from 0.32 toward 0.40 of a cell, so the rosettes are
        // uneven.
        const float ring = Smooth(0.12f, 0.05f, std::fabs(c.f1 - 0.32f - 0.08f * Noise(u, v, s + 2u, 8, 2, true)));
        const float centre = Smooth(0.3f, 0.2f, c.f1);
        Rgb fur = Mix(FromBytes(200, 140, 60), FromBytes(235, 190, 110), Noise(u, v, s + 3u, 6, 3, true));
        fur = Mix(fur, FromBytes(170, 100, 40), centre * 0.6f);
        // The ring goes on last so that it covers both fur and darker centre.
        return Mix(fur, FromBytes(35, 22, 12), ring);
    }
    case 17: { // candy stripes
        // The added 1 keeps the argument from going negative. At u = 0, v = 0.9 it gives 0.6,
        // blue; without it fmod would return -0.4 and the pink test would match.
        const float k = std::fmod((u - v + 1.0f) * 6.0f, 1.0f);
        const Rgb c = k < 0.33f ? FromBytes(240, 60, 110) : (k < 0.5f ? FromBytes(255, 255, 255) : (k < 0.83f ? FromBytes(120, 200, 230) : FromBytes(255, 255, 255)));
        return Scale(c, 0.95f + 0.05f * Noise(u, v, s, 16, 2, true));
    }
    case 18: { // grass
        // u runs 8 times as fast as v, so the noise stretches into upright blades.
        const float blades = Fbm(u * 64.0f, v * 8.0f, s, 3, 8);
        // Widens the contrast around the middle: 0.5 stays 0.5 while 0.8 becomes 0.86.
        return Ramp({FromBytes(20, 70, 15), FromBytes(70, 150, 40), FromBytes(170, 220, 90)}, blades * 1.2f - 0.1f);
    }
    case 19: { // ice
        const Cells c = Cellular(u * 5.0f, v * 5.0f, s, 5);
        const float crack = Smooth(0.05f, 0.0f, c.f2 - c.f1);
        return Mix(Mix(FromBytes(150, 200, 235), FromBytes(225, 245, 255), c.id * 0.6f + 0.4f * Noise(u, v, s, 4, 4, true)),
                   Rgb{1, 1, 1}, crack * 0.8f);
    }
    case 20: { // lava
        const Cells c = Cellular(u * 5.0f, v * 5.0f, s, 5);
        const float glow = std::pow(Clamp01(1.0f - (c.f2 - c.f1) * 4.0f), 2.0f);
        const Rgb rock = Scale(FromBytes(45, 30, 28), 0.7f + 0.6f * Noise(u, v, s + 1u, 8, 3, true));
        // glow serves twice, as the heat colour and as its share over the rock. A gap of 0.1 gives
        // 0.6 squared, 0.36; from 0.25 on only rock shows.
        return Mix(rock, Ramp({FromBytes(180, 20, 0), FromBytes(255, 110, 0), FromBytes(255, 230, 120)}, glow), glow);
    }
    default: { // chrome: sky and ground reflected in bands
        const float k = std::fmod(v + 0.08f * std::sin(u * 6.2831853f * 2.0f), 1.0f);
        // The colour jumps at k = 0.5 from pale sky to brown ground, which makes the hard horizon;
        // the sine ripples it by about 20 pixels either way.
        Rgb c = k < 0.5f ? Mix(FromBytes(40, 60, 90), FromBytes(220, 235, 250), k * 2.0f)
                         : Mix(FromBytes(70, 55, 40), FromBytes(20, 15, 12), (k - 0.5f) * 2.0f);
        return c;
    }
    }
}

} // namespace text_fill

QImage DrawTextFill(const ArtEntry& entry)
{
    using namespace text_fill;
    // Numbers without a case of their own, not just 21, end in the chrome recipe.
    const int n = PathNumber(entry.path);
    const uint32_t s = Hash(static_cast<uint32_t>(entry.index) * 2654435761u);
    return ColourImage(kSize, kSize, [&](float x, float y) { return Fill(n, x / kSize, y / kSize, s); });
}

} // namespace effectart
