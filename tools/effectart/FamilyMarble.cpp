// Marble backgrounds (bg/marble/01.png ... 05.png): 640 x 360 slabs, the
// background's picture choices 1-5: white Carrara, black Marquina, green,
// rose and Calacatta with golden veins.
#include "ArtFamily.h"
#include "GeneratorMaterials.h"

namespace effectart {

QImage DrawMarble(const ArtEntry& entry)
{
    using namespace gen;
    const Palette slabs[5] = {
        {FromBytes(105, 108, 115), FromBytes(212, 212, 214), FromBytes(246, 246, 244)},
        {FromBytes(235, 235, 232), FromBytes(38, 38, 42), FromBytes(14, 14, 16)},
        {FromBytes(8, 40, 28), FromBytes(28, 95, 66), FromBytes(160, 205, 180)},
        {FromBytes(160, 100, 100), FromBytes(222, 175, 168), FromBytes(246, 228, 222)},
        {FromBytes(170, 125, 50), FromBytes(232, 224, 206), FromBytes(252, 250, 244)},
    };
    const int n = std::clamp(PathNumber(entry.path), 1, 5);
    const uint32_t s = Hash(static_cast<uint32_t>(entry.index) * 40503u);
    constexpr int w = 640, h = 360;
    return ColourImage(w, h, [&](float x, float y) {
        // The slab spans 1.78 x 1 squares of the material (not wrapped).
        return Marble(x / h * 0.6f, y / h * 0.6f, s, slabs[n - 1], false, n == 2 ? 0.8f : 1.0f);
    });
}

} // namespace effectart
