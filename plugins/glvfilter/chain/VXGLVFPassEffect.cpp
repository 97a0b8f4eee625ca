/*
 * Runs one axis of a two-pass resampling from a table of weights held in a texture. The parent
 * passes sizes, offset and zoom to Configure; SetGLState then brings the weights up to date,
 * uploads them if they changed and binds the texture to the next free unit. The shader reads the
 * table through uniforms bound to this object's fields, so those fields must be current before the
 * uniforms are uploaded.
 */
#include "VXGLVFPassEffect.h"

#include <cmath>

#include <glad/gl.h>

#include "VXGLVFProbe.h"
#include "VXGLVFScaleEffect.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"
#include "VXGLVFTexture.h"

CVXGLVFPassEffect::CVXGLVFPassEffect(CVXGLVFScaleEffect* parent, int32_t direction)
    : m_pParent(parent), m_nDirection(direction)
{
    m_nFlags = VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_TEX_INPUTS | VXGLVF_EF_CHANGES_SIZE |
               VXGLVF_EF_VIRTUAL_SIZE;
    // The fields are bound by address, so later changes reach the shader without binding again.
    BindUniform(EVXGLVF_U_SAMPLER, "Sampler", &m_nSamplerUnit);
    BindUniform(EVXGLVF_U_INT, "Cnt", &m_nCount);
    BindUniform(EVXGLVF_U_FLOAT, "Loops", &m_fLoops);
    BindUniform(EVXGLVF_U_FLOAT, "UnitSize", &m_fUnitSize);
    BindUniform(EVXGLVF_U_FLOAT, "Scale", &m_fScale);
    BindUniform(EVXGLVF_U_FLOAT, "Offset", &m_fSampleOffset);
    BindUniform(EVXGLVF_U_FLOAT, "OffFactor", &m_fWholePixelOffset);
}

CVXGLVFPassEffect::~CVXGLVFPassEffect() = default;

void CVXGLVFPassEffect::GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const
{
    real = virtualSize = m_output;
}

void CVXGLVFPassEffect::InformInputSize(int index, const STVXGLVF_SIZE& size)
{
    // The vertical pass reads the horizontal pass's output, whose size the
    // parent works out itself; handing it on as the parent's input size would
    // reconfigure the horizontal pass with the wrong source every frame.
    if (m_pParent && m_nDirection == kHorizontal)
        m_pParent->InformInputSize(index, size);
}

void CVXGLVFPassEffect::Configure(const STVXGLVF_SIZE& input, const STVXGLVF_SIZE& output, float offset,
                                  float zoom)
{
    // Sizes aren't compared here: UpdateWeights checks the length along its own axis, so a change
    // across it keeps the table.
    if (offset != m_fOffset || zoom != m_fZoom)
        m_bValid = false;
    m_input = input;
    m_output = output;
    m_fOffset = offset;
    m_fZoom = zoom;
}

const std::string* CVXGLVFPassEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFPassEffect");
    if (!source)
        return nullptr;
    const bool vertical = m_nDirection == kVertical;
    // The direction goes into the key because the two passes' sources differ by this define.
    key += vertical ? "(v:1)" : "(v:0)";
    *source = vertical ? "#define DIRECTION_VERTICAL 1\n" : "#define DIRECTION_VERTICAL 0\n";
    return VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_RESAMPLE) ? source : nullptr;
}

bool CVXGLVFPassEffect::UpdateWeights()
{
    const bool vertical = m_nDirection == kVertical;
    const int source = static_cast<int>(vertical ? m_input.height : m_input.width);
    const int destination = static_cast<int>(vertical ? m_output.height : m_output.width);
    if (m_bValid && source == m_nLastSource && destination == m_nLastDestination)
        return false;
    if (m_weights.Compute(source, destination, m_fZoom, m_fOffset, VXGLVF_GetTexelSubpixelPrecision(),
                          !m_bFloatOnly)) {
        if (!m_weights.UsesHalf())
            m_bFloatOnly = true;
    }
    const int samples = m_weights.GetSamples();
    // At least one loop, so that the division below is never by zero.
    const int loops = std::max(m_weights.GetLoops(), 1);
    m_nCount = samples;
    m_fLoops = static_cast<float>(loops);
    m_fUnitSize = 1.0f / loops;
    // Maps a sample index to the centre of its texel: with 4 samples, Scale is 0.25 and Offset
    // 0.125, so index 1 reads at 0.375.
    m_fScale = samples > 0 ? 1.0f / samples : 0.0f;
    m_fSampleOffset = samples > 0 ? 0.5f / samples : 0.0f;
    // The offset rounded to whole pixels, as a fraction of the source: 2.6 pixels of 100 become
    // 0.03.
    m_fWholePixelOffset = source > 0 ? static_cast<float>(lrintf(m_fOffset)) / source : 0.0f;
    m_nLastSource = source;
    m_nLastDestination = destination;
    m_bValid = true;
    // Stays false until SetGLState uploads, so weights computed by an earlier direct call to
    // UpdateWeights still reach the texture.
    m_bUploaded = false;
    return true;
}

void CVXGLVFPassEffect::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    (void)phase;
    if (!unit)
        return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(*unit));
    if (!m_pTexture)
        m_pTexture = std::make_unique<CVXGLVFXTexture>(GL_RG16F, 1, 0, 0);
    m_nSamplerUnit = *unit;
    ++*unit;
    // Must come before the upload test, since new weights clear m_bUploaded, and before the caller
    // uploads the uniforms it sets.
    UpdateWeights();
    // One row of texels per row of weights; an empty table is not uploaded and is tried again at
    // the next draw.
    if (!m_bUploaded && m_weights.GetSamples() > 0) {
        const STVXGLVF_SIZE size{static_cast<uint32_t>(m_weights.GetSamples()),
                                 static_cast<uint32_t>(m_weights.GetRows())};
        if (m_weights.UsesHalf())
            m_pTexture->Upload(m_nSamplerUnit, size, GL_RG16F, GL_HALF_FLOAT, m_weights.GetHalf().data());
        else
            m_pTexture->Upload(m_nSamplerUnit, size, GL_RG32F, GL_FLOAT, m_weights.GetFloat().data());
        m_bUploaded = true;
    }
    // Selects the unit again so that the bind lands on the one the sampler names, whichever unit
    // is active after an upload.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(m_nSamplerUnit));
    glBindTexture(GL_TEXTURE_2D, m_pTexture->m_nName);
}
