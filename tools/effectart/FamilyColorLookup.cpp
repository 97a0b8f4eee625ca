// The colour looks of the lookup-table effect: 182 pictures of 512 x 512,
// each a 64-level 3-D table laid out as 8 x 8 tiles of 64 x 64. Tile b
// (left to right, then top to bottom) holds blue level b; within a tile red
// runs left to right and green top to bottom. Input and output are
// sRGB-encoded, as effects/lut/color_lookup_table.frag reads them. Every
// look is one row of small grading steps; "sns_normal" is the identity.
#include <algorithm>
#include <array>
#include <cmath>

#include "ArtFamily.h"
#include "ColorLookRecipes.h"

namespace effectart {

QImage DrawColorLookup(const ArtEntry& entry)
{
    using namespace color_lookup;
    if (entry.index < 0 || entry.index >= static_cast<int>(std::size(kLooks)))
        return {};
    const LookRecipe& look = kLooks[entry.index];
    QImage image(512, 512, QImage::Format_RGB32);
    for (int b = 0; b < 64; ++b) {
        const int ox = (b % 8) * 64, oy = (b / 8) * 64;
        for (int g = 0; g < 64; ++g) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy + g)) + ox;
            for (int r = 0; r < 64; ++r) {
                const Vec3 out = Apply(look, {r / 63.0f, g / 63.0f, b / 63.0f});
                line[r] = qRgb(static_cast<int>(std::lround(out[0] * 255.0f)), static_cast<int>(std::lround(out[1] * 255.0f)),
                               static_cast<int>(std::lround(out[2] * 255.0f)));
            }
        }
    }
    return image;
}

} // namespace effectart
