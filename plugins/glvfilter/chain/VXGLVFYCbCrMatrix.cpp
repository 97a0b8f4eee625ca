/*
 * Turns a YCbCr format into the three offsets and the 3 x 3 matrix that take plane samples to RGB.
 * The forward matrix is built from the luma weights and inverted; its columns are then stretched
 * for studio range, and last both results are adapted to 16-bit containers. With a null output
 * nothing is written.
 */
#include "VXGLVFYCbCrMatrix.h"

#include <algorithm>

#include <glad/gl.h>

#include "VXGLVFMatrix3.h"
#include "VXLog.h"

namespace {

struct LumaCoefficients {
    double kr, kg, kb;
};

constexpr LumaCoefficients kLuma[] = {
    {0.299, 0.587, 0.114},
    {0.2126, 0.7152, 0.0722},
    {0.2627, 0.678, 0.0593},
};

double AsFloat(double value)
{
    // Still a double, but rounded to float precision before the inverse is taken.
    return static_cast<float>(value);
}

} // namespace

void VXGLVF_ComputeYCbCrMatrix(const STVXGLVF_YCBCR_FORMAT& format, float offsets[3],
                               double matrix[9], uint32_t pixelType)
{
    if (!offsets || !matrix)
        return;
    const auto set = static_cast<uint32_t>(format.lumaCoefficients);
    // A negative set wraps to a large unsigned value, so this one test catches it too.
    if (set >= std::size(kLuma)) {
        VXI_LogOut(EVX_LOG_ERROR, "VXGLVF_ComputeYCbCrMatrix: unknown luma coefficient set %d",
                   format.lumaCoefficients);
        std::fill(offsets, offsets + 3, 0.0f);
        const CVXGLVFMatrix3 identity = CVXGLVFMatrix3::Identity();
        std::copy(identity.Data(), identity.Data() + 9, matrix);
        return;
    }
    const auto [kr, kg, kb] = kLuma[set];
    // 0, 1 and negative counts become 256, so top is at least 1 and the divisions below hold.
    const int levels = format.numLevels > 1 ? format.numLevels : 256;
    const double top = levels - 1;

    double scales[3];
    if (format.fullRange) {
        const double chromaOffset = (levels / 2) / top;
        offsets[0] = 0.0f;
        offsets[1] = offsets[2] = static_cast<float>(chromaOffset);
        std::fill(scales, scales + 3, 1.0);
    } else {
        // For 1024 levels s is 4: luma offset 64 / 1023, luma scale 1023 / 876.
        const double s = levels / 256.0;
        offsets[0] = static_cast<float>(16.0 * s / top);
        offsets[1] = offsets[2] = static_cast<float>(128.0 * s / top);
        scales[0] = top / (219.0 * s);
        scales[1] = scales[2] = top / (224.0 * s);
    }

    // The weights sum to 1, so this equals 1 / (2 * (1 - kb)) and Cb spans -0.5 to 0.5.
    const double cb = 1.0 / (kr + kg + 1.0 - kb);
    const double cr = 1.0 / (1.0 - kr + kg + kb);
    const CVXGLVFMatrix3 rgbToYCbCr = CVXGLVFMatrix3::FromRows({
        AsFloat(kr), AsFloat(kg), AsFloat(kb),                    //
        AsFloat(-kr * cb), AsFloat(-kg * cb), AsFloat((1.0 - kb) * cb), //
        AsFloat((1.0 - kr) * cr), AsFloat(-kg * cr), AsFloat(-kb * cr),
    });
    CVXGLVFMatrix3 result = rgbToYCbCr.Inverse();
    // By column, since a column multiplies one input sample: Y, Cb or Cr.
    for (int column = 0; column < 3; ++column)
        result.ScaleColumn(column, scales[column]);

    // Samples of fewer bits in 16-bit containers arrive scaled by
    // (levels - 1) / 65535; the offsets apply before the matrix undoes that.
    if (pixelType == GL_UNSIGNED_SHORT) {
        // For 1024 levels 65535 / 1023, about 64.06.
        const float widen = static_cast<float>(65535.0 / top);
        for (int i = 0; i < 3; ++i)
            offsets[i] /= widen;
        result.Scale(widen);
    }
    std::copy(result.Data(), result.Data() + 9, matrix);
}
