#include "VXGLVFBlurPasses.h"

#include <algorithm>
#include <string>

#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFSourceText.h"

CVXGLVFBlurPassEffect::CVXGLVFBlurPassEffect(CVXGLVFCatalogEffect& blur, int axis,
                                             const CVXGLVFBlurPassEffect* first, bool preview)
    : m_blur(blur), m_nAxis(axis == 0 ? 0 : 1), m_first(m_nAxis == 1 ? first : nullptr),
      m_intensity(blur.Int("u_intensity")), m_resolution(blur.Vec("u_resolution")),
      m_fHalveFrom(preview ? kVXGLVF_PreviewBlurHalveFrom : kVXGLVF_BlurHalveFrom)
{
    // The class's flags (its output through a texture) and its input in a
    // texture of its own, in linear light: the fetches between two texels
    // must blend linear values (the input in its own curve would darken an
    // edge on one side), and the conversions and effects before the blur
    // are drawn once rather than again at every read.
    m_nFlags = blur.GetFlags() | VXGLVF_EF_TEX_INPUTS | VXGLVF_EF_CHANGES_SIZE | VXGLVF_EF_VIRTUAL_SIZE;
    BindUniform(EVXGLVF_U_VEC2, "u_step", m_step);
    BindUniform(EVXGLVF_U_INT, "u_count", &m_taps.count);
    BindFloatArray("u_taps", m_taps.values, static_cast<int32_t>(std::size(m_taps.values)));
}

int CVXGLVFBlurPassEffect::GetAlphaHandling() const
{
    return m_blur.GetAlphaHandling();
}

void CVXGLVFBlurPassEffect::InformInputSize(int index, const STVXGLVF_SIZE& size)
{
    if (index != 0)
        return;
    m_input = size;
    // Decided once a frame, before either pass draws: the vertical pass and
    // the enlargement follow the horizontal pass's choice. Even sizes only:
    // each pixel of the half then sits on the line between two of the
    // whole's, where the taps expect it.
    // The input's phase has told whether it draws halved (its reader is
    // asked as it draws, before this pass's sizes are worked out).
    // A quarter input is the blur's quarter already.
    if (!m_first) {
        m_bHalved = Halves(size) || m_nInputHalvings > 1;
        m_bQuartered = m_nInputHalvings > 1 || (m_bHalved && m_nInputHalvings == 1 && Quarters(size));
    }
}

bool CVXGLVFBlurPassEffect::Halves(const STVXGLVF_SIZE& size) const
{
    return size.width >= 2 && size.height >= 2 && size.width % 2 == 0 && size.height % 2 == 0 &&
           std::min(Deviation(size, 0), Deviation(size, 1)) >= m_fHalveFrom;
}

bool CVXGLVFBlurPassEffect::Quarters(const STVXGLVF_SIZE& size) const
{
    // Each pixel of the quarter sits on the corner between four of the
    // halved input's, where the filtered fetches take the two rows' mean.
    return size.width % 4 == 0 && size.height % 4 == 0 &&
           std::min(Deviation(size, 0), Deviation(size, 1)) >= kVXGLVF_BlurQuarterFrom;
}

int CVXGLVFBlurPassEffect::ReadsInputHalved(int index, const STVXGLVF_SIZE& size) const
{
    if (index != 0 || m_first || !Halves(size))
        return 0;
    return Quarters(size) ? 2 : 1;
}

void CVXGLVFBlurPassEffect::SetInputHalved(int index, int halved)
{
    if (index == 0 && !m_first)
        m_nInputHalvings = std::clamp(halved, 0, 2);
}

uint32_t CVXGLVFBlurPassEffect::InputShrink() const
{
    return m_bHalved ? 1u << m_nInputHalvings : 1u;
}

void CVXGLVFBlurPassEffect::GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const
{
    if (m_first) {
        real = m_input;
        virtualSize = m_first->m_input.IsEmpty() ? m_input : m_first->m_input;
        return;
    }
    const uint32_t divisor = m_bQuartered ? 4 : m_bHalved ? 2 : 1;
    real = {m_input.width / divisor, m_input.height / divisor};
    virtualSize = real;
}

float CVXGLVFBlurPassEffect::Deviation(const STVXGLVF_SIZE& drawn, int axis) const
{
    const float none[2] = {0.0f, 0.0f};
    const uint32_t sizes[2] = {drawn.width, drawn.height};
    return drawn.IsEmpty() ? 0.0f
                           : VXGLVF_BlurDeviation(m_intensity ? *m_intensity : 0, m_resolution ? m_resolution : none,
                                                  sizes, axis);
}

int CVXGLVFBlurPassEffect::GetVariant() const
{
    // Between texels the centre has no weight: its fetch is left out.
    const STVXGLVF_BLUR_TAPS taps = CurrentTaps();
    return taps.count * 2 + (taps.values[0] == 0.0f ? 1 : 0);
}

const std::string* CVXGLVFBlurPassEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFBlurPassEffect");
    if (!source)
        return nullptr;
    const int variant = GetVariant();
    const std::string pairs = std::to_string(variant / 2);
    const bool centre = variant % 2 == 0;
    key += "(" + pairs + (centre ? " pairs)" : " pairs, no centre)");
    *source = "#define BLUR_PAIRS " + pairs + "\n#define BLUR_CENTRE " + (centre ? "1" : "0") + "\n";
    if (!VXGLVF_AppendPackSource(*source, m_blur.Row().shader))
        return nullptr;
    return source;
}

int CVXGLVFBlurPassEffect::ReadsInputAtTexelCentres(int index) const
{
    return index == 0 && m_taps.wholeTexels ? 1 : 0;
}

void CVXGLVFBlurPassEffect::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    (void)phase;
    (void)unit;
    m_taps = CurrentTaps();
    const auto columns = static_cast<float>(m_input.width / InputShrink());
    m_step[0] = m_nAxis == 0 && m_input.width ? 1.0f / columns : 0.0f;
    m_step[1] = m_nAxis == 1 && m_input.height ? 1.0f / static_cast<float>(m_input.height) : 0.0f;
}

STVXGLVF_BLUR_TAPS CVXGLVFBlurPassEffect::CurrentTaps() const
{
    // The vertical pass of a halved blur reads the halved picture; its
    // deviation is the whole picture's, less what the halving adds.
    const STVXGLVF_SIZE& whole = m_first && !m_first->m_input.IsEmpty() ? m_first->m_input : m_input;
    // A halved input has the two-column box the vertical pass's input has
    // of two rows: the horizontal pass then blurs it as that one does.
    const bool halvedInput = !m_first && InputShrink() == 2;
    float sigma = Deviation(whole, m_nAxis);
    if (IsQuartered()) {
        // The horizontal pass reads the halved input between every two of
        // its columns and rows, or a quarter input at its texels; the
        // vertical pass the quarter at its texels.
        const bool quarterInput = (m_first ? m_first->m_nInputHalvings : m_nInputHalvings) > 1;
        float deviations[2];
        VXGLVF_QuarteredBlurDeviations(sigma, deviations, quarterInput);
        STVXGLVF_BLUR_TAPS taps;
        VXGLVF_BlurTaps(deviations[m_nAxis], taps, m_nAxis == 0 && !quarterInput, true);
        return taps;
    }
    if (IsHalved()) {
        float deviations[2];
        VXGLVF_HalvedBlurDeviations(sigma, deviations);
        sigma = deviations[halvedInput ? 1 : m_nAxis];
    }
    // Its output has the size of the picture it reads but for the halving
    // horizontal pass on a whole input: each pixel then sits on a texel's
    // centre, where a tap at a whole number of texels reads just that texel.
    STVXGLVF_BLUR_TAPS taps;
    VXGLVF_BlurTaps(sigma, taps, m_nAxis == 0 && IsHalved() && !halvedInput, true);
    return taps;
}

bool VXGLVF_SplitBlur(CVXGLVFChain& chain, CVXGLVFNode& node, CVXGLVFCatalogEffect& blur)
{
    std::string source;
    if (!VXGLVF_AppendPackSource(source, blur.Row().shader))
        return false;
    auto* first = new CVXGLVFBlurPassEffect(blur, 0, nullptr, chain.IsPreview());
    CVXGLVFNode* horizontal = chain.AddEffect(first);
    CVXGLVFNode* vertical = chain.AddEffect(new CVXGLVFBlurPassEffect(blur, 1, first, chain.IsPreview()));
    CVXGLVFNode::Connect(horizontal, vertical);
    for (CVXGLVFNode* input : node.m_incoming) {
        std::replace(input->m_outgoing.begin(), input->m_outgoing.end(), &node, horizontal);
        horizontal->m_incoming.push_back(input);
    }
    CVXGLVFChain::ReplaceSender(&node, vertical);
    node.m_incoming.clear();
    node.m_bDisabled = 1;
    return true;
}
