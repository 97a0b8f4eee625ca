/*
 * Turns an output size and a bit depth into a small noise texture and the uniform values used for
 * dithering. The constructor ties uniform names to fields, and SetGLState refreshes those fields
 * for each draw. SetOutputSize just marks the noise stale; the next SetGLState given a unit
 * rebuilds and uploads it.
 */
#include "VXGLVFDitherEffect.h"

#include <algorithm>
#include <cmath>

#include <glad/gl.h>

#include "VXGLVFProbe.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"
#include "VXGLVFTexture.h"

CVXGLVFDitherEffect::CVXGLVFDitherEffect(int32_t bits) : m_nBits(bits)
{
    m_nFlags = VXGLVF_EF_STRONG_ONE_TO_ONE;
    BindUniform(EVXGLVF_U_FLOAT, "RudFactor", &m_fRoundFactor);
    BindUniform(EVXGLVF_U_FLOAT, "InvRudFactor", &m_fInvRoundFactor);
    BindUniform(EVXGLVF_U_VEC2, "Factor", m_factor);
    BindUniform(EVXGLVF_U_SAMPLER, "Tex", &m_nTexUnit);
    m_pNoise = std::make_unique<CVXGLVFXTexture>(GL_R16F, 1, 0, 0);
}

// Defaulted here because the header only forward-declares the texture class, and unique_ptr needs
// the complete type to delete it.
CVXGLVFDitherEffect::~CVXGLVFDitherEffect() = default;

const std::string* CVXGLVFDitherEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFDitherEffect");
    if (!source)
        return nullptr;
    *source = VXGLVF_GetWronglyRoundedCount() > 0 ? "#define NEED_EXPLICIT_ROUND 1\n"
                                                 : "#define NEED_EXPLICIT_ROUND 0\n";
    return VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_DITHER) ? source : nullptr;
}

void CVXGLVFDitherEffect::SetOutputSize(int kind, const STVXGLVF_SIZE& size)
{
    if (kind == 0 && !(size == m_output)) {
        m_output = size;
        m_bRegenerate = 1;
    }
}

STVXGLVF_SIZE CVXGLVFDitherEffect::NoiseSize(const STVXGLVF_SIZE& output)
{
    // The lower bound of 1 keeps the pattern non-empty, and later divisions by its size non-zero,
    // even for an empty output.
    return {std::clamp<uint32_t>(output.width, 1, kMaxNoiseSize),
            std::clamp<uint32_t>(output.height, 1, kMaxNoiseSize)};
}

std::vector<float> CVXGLVFDitherEffect::MakeNoise(const STVXGLVF_SIZE& output, int bits)
{
    const STVXGLVF_SIZE noise = NoiseSize(output);
    std::vector<float> values(static_cast<size_t>(noise.width) * noise.height);
    // A fixed linear congruential sequence seeded by the size, so a given
    // output always gets the same pattern.
    uint32_t state = output.height ^ (output.width << 16);
    const float amplitude = std::ldexp(1.0f, -bits);
    for (float& value : values) {
        state = (state * 1103515245u + 12345u) & 0x7fffffffu;
        // Scales the 31-bit state to 0..1 and centres it on zero: at 8 bits the amplitude is
        // 1/256, so values stay within ±1/512.
        value = amplitude * (static_cast<float>(state) * std::ldexp(1.0f, -31) - 0.5f);
    }
    return values;
}

void CVXGLVFDitherEffect::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    (void)phase;
    if (!unit)
        return;
    m_nTexUnit = *unit;
    ++*unit;
    // The flag starts at 1, so the first draw fills m_noise before it is used as a divisor below.
    if (m_bRegenerate) {
        m_noise = NoiseSize(m_output);
        const std::vector<float> values = MakeNoise(m_output, m_nBits);
        m_pNoise->Upload(m_nTexUnit, m_noise, GL_R16F, GL_FLOAT, values.data());
        m_bRegenerate = 0;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_nTexUnit));
    glBindTexture(GL_TEXTURE_2D, m_pNoise->m_nName);
    // Counts how many noise tiles span the output: 1280 x 720 uses 128 x 128 noise, giving 10 and
    // 5.625.
    m_factor[0] = static_cast<float>(m_output.width) / static_cast<float>(m_noise.width);
    m_factor[1] = static_cast<float>(m_output.height) / static_cast<float>(m_noise.height);
    // The highest level at this depth: 8 bits give 255, and the inverse 1/255.
    m_fRoundFactor = std::ldexp(1.0f, m_nBits) - 1.0f;
    m_fInvRoundFactor = 1.0f / m_fRoundFactor;
}
