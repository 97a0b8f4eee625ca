/*
 * Turns packed 4:2:2 pictures into RGBA by undoing the luma and colour-difference equations of the
 * chosen matrix. Each four-byte group yields two pixels that share one chroma pair, so the red,
 * green and blue shifts are worked out once per group.
 */
#include "VXExportPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

struct Matrix {
    double kr, kb;
};

Matrix MatrixOf(int colorspace)
{
    switch (colorspace) {
    case 601:
    case 470: return {0.299, 0.114};
    case 240: return {0.212, 0.087};
    case 2020: return {0.2627, 0.0593};
    default: return {0.2126, 0.0722};
    }
}

// Clamps before narrowing, so 280 becomes 255 instead of wrapping to 24.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

void VXExport_PackedToRGBA(const uint8_t* packed, int width, int height, int colorspace, bool fullRange,
                           uint8_t* rgba)
{
    const Matrix m = MatrixOf(colorspace);
    const double kg = 1.0 - m.kr - m.kb;
    // Studio luma spans 16 to 235, so 235 gives (235 - 16) * 255 / 219 = 255.
    const double lumaScale = fullRange ? 1.0 : 255.0 / 219.0;
    const double chromaScale = fullRange ? 1.0 : 255.0 / 224.0;
    const double lumaOffset = fullRange ? 0.0 : 16.0;
    // Runs over the rows as one block: they must follow each other without padding.
    for (size_t i = 0, pairs = size_t(width / 2) * size_t(height); i < pairs; ++i) {
        const uint8_t* q = packed + i * 4;
        const double cb = (q[1] - 128.0) * chromaScale, cr = (q[3] - 128.0) * chromaScale;
        const double red = 2.0 * (1.0 - m.kr) * cr;
        const double blue = 2.0 * (1.0 - m.kb) * cb;
        const double green = -(m.kr * red + m.kb * blue) / kg;
        for (int k = 0; k < 2; ++k) {
            const double y = (q[k * 2] - lumaOffset) * lumaScale;
            uint8_t* p = rgba + (i * 2 + size_t(k)) * 4;
            p[0] = Byte(y + red), p[1] = Byte(y + green), p[2] = Byte(y + blue), p[3] = 255;
        }
    }
}
