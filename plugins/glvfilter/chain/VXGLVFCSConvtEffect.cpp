/*
 * Builds the source that takes linear RGB from one set of primaries to another: both sets become
 * RGB-to-XYZ matrices, their combination is written out as a GLSL constant, and the shared
 * conversion source follows it.
 */
#include "VXGLVFCSConvtEffect.h"

#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>

#include "VXGLVFSourceText.h"
#include "VXLog.h"

namespace {

struct Chromaticity {
    double x, y;
};

// Red, green and blue primaries by colour-space code.
constexpr Chromaticity kPrimaries[][3] = {
    {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}},
    {{0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}},
    {{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}},
    {{0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}},
};

constexpr double kWhite[3] = {0.9504559270516717, 1.0, 1.089057750759878};

CVXGLVFMatrix3 RgbToXyz(int32_t space)
{
    if (space < 0 || space >= static_cast<int32_t>(std::size(kPrimaries))) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFCSConvtEffect: unknown colour space %d, taken as sRGB", space);
        space = 0;
    }
    CVXGLVFMatrix3 m;
    for (int column = 0; column < 3; ++column) {
        const auto [x, y] = kPrimaries[space][column];
        // Takes the chromaticity at Y = 1: x 0.64 and y 0.33 give X = 1.939 and Z = 0.03 / 0.33 =
        // 0.091.
        m.At(0, column) = x / y;
        m.At(1, column) = 1.0;
        m.At(2, column) = (1.0 - x - y) / y;
    }
    // Scale each primary so that equal RGB gives the white point.
    const CVXGLVFMatrix3 inverse = m.Inverse();
    for (int column = 0; column < 3; ++column) {
        double scale = 0.0;
        for (int k = 0; k < 3; ++k)
            scale += inverse.At(column, k) * kWhite[k];
        m.ScaleColumn(column, scale);
    }
    return m;
}

} // namespace

CVXGLVFMatrix3 CVXGLVFCSConvtEffect::ConversionMatrix(int32_t source, int32_t destination)
{
    // Works from right to left: source RGB to XYZ, then XYZ to destination RGB. Equal codes give
    // the identity, up to rounding.
    return RgbToXyz(destination).Inverse() * RgbToXyz(source);
}

std::string CVXGLVFCSConvtEffect::MatrixText(const CVXGLVFMatrix3& matrix)
{
    std::ostringstream text;
    // A locale with a decimal comma would write numbers that GLSL reads as two arguments.
    text.imbue(std::locale::classic());
    text << std::scientific << std::setprecision(8);
    text << "const mat3 VXPFIX_ConvMatrix = mat3(\n";
    // GLSL fills a mat3 column by column, hence the outer loop over columns.
    for (int column = 0; column < 3; ++column) {
        text << "    " << matrix.At(0, column) << ", " << matrix.At(1, column) << ", "
             << matrix.At(2, column) << (column < 2 ? ",\n" : ");\n\n");
    }
    return text.str();
}

const std::string* CVXGLVFCSConvtEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFCSConvtEffect");
    if (!source)
        return nullptr;
    const std::string text = MatrixText(ConversionMatrix(m_nSource, m_nDestination));
    // The matrix is part of the key, so each different conversion gets a program of its own.
    key += text;
    *source = text;
    return VXGLVF_AppendPackSource(*source, "colorspace_convt.frag") ? source : nullptr;
}
