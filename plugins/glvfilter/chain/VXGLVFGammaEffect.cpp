#include "VXGLVFGammaEffect.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"

namespace {

struct CurveRow {
    int32_t curve;
    bool compress;
    float factor;
    float coefficients[5];
    float threshold;
};

// Fitted fourth-order polynomials (in the square root of the value for
// compression, in the value for expansion) above the linear segment.
constexpr CurveRow kGammaCurves[] = {
    {VXGLVF_GAMMA_SRGB, true, 12.92f,
     {-0.0367967598f, 1.44380307f, -0.92397809f, 0.806049168f, -0.289155871f}, 0.0031308f},
    {VXGLVF_GAMMA_SRGB, false, 0.0773993805f,
     {0.00132446957f, 0.0222741663f, 0.591761529f, 0.473353237f, -0.0888073817f}, 0.04045f},
    {VXGLVF_GAMMA_REC709, true, 4.5f,
     {-0.0854168832f, 1.29279339f, -0.407041758f, 0.292389184f, -0.0927369967f}, 0.018f},
    {VXGLVF_GAMMA_REC709, false, 0.222222224f,
     {0.00513702864f, 0.0980259702f, 0.725576878f, 0.213506803f, -0.0422509462f}, 0.08145f},
    {VXGLVF_GAMMA_REC2020_12, true, 4.5f,
     {-0.0856968537f, 1.29300094f, -0.406729132f, 0.291974127f, -0.0925620571f}, 0.0181f},
    {VXGLVF_GAMMA_REC2020_12, false, 0.222222224f,
     {0.00516754575f, 0.0983558595f, 0.725481987f, 0.213129118f, -0.0421387739f}, 0.08145f},
};

// The curve's numbers as constants of the program: llvmpipe loads a uniform
// anew at each use, and the expansions of an overlaid frame's inputs and its
// compression spent a fifth of its last phase doing so. Nine significant
// digits give back each float exactly.
std::string ConstantText(float factor, const float* curve, float threshold)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9);
    text << "const float VXPFIX_Factor = " << factor << ";\nconst float VXPFIX_Beta = " << threshold
         << ";\nconst float VXPFIX_Curve[5] = float[5](";
    for (int i = 0; i < 5; ++i)
        text << curve[i] << (i < 4 ? ", " : ");\n");
    return text.str();
}

} // namespace

CVXGLVFGammaEffect::CVXGLVFGammaEffect(int32_t curve, bool compress)
    : m_nKind(compress ? kCompressionTypeId : kExpansionTypeId), m_nCurve(curve)
{
    m_nFlags = VXGLVF_EF_STRONG_ONE_TO_ONE;
    for (const CurveRow& row : kGammaCurves)
        if (row.curve == curve && row.compress == compress) {
            m_fFactor = row.factor;
            std::copy(row.coefficients, row.coefficients + 5, m_curve);
            m_fBeta = row.threshold;
        }
}

const std::string* CVXGLVFGammaEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFGammaEffect");
    if (!source)
        return nullptr;
    if (m_nCurve == VXGLVF_GAMMA_LINEAR) {
        key += "(gl)";
        return VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_IDENTITY) ? source : nullptr;
    }
    const bool compress = m_nKind == kCompressionTypeId;
    key += compress ? "(gc" : "(ge";
    key += std::to_string(m_nCurve) + ")";
    *source = ConstantText(m_fFactor, m_curve, m_fBeta);
    return VXGLVF_AppendCoreSource(*source, compress ? EVXGLVF_SRC_GAMMA_COMP : EVXGLVF_SRC_GAMMA_EXP) ? source
                                                                                                      : nullptr;
}
