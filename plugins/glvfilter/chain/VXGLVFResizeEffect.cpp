/*
 * Turns an output size and a left/top placement into the uniforms of the padding shader.
 * SetPlacement writes the placement to the members and the parameter store, and RefreshParams
 * reads it back from there. SetGLState then derives offset, scale factor and edge positions from
 * it and from the input size that InformInputSize recorded, so both must be in place before
 * drawing.
 */
#include "VXGLVFResizeEffect.h"

#include <algorithm>

#include "VXGLVFEFParam.h"
#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"

CVXGLVFResizeEffect::CVXGLVFResizeEffect(CVXGLVFEFParam* param) : CVXGLVFEffect(param)
{
    m_nFlags = VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_CHANGES_SIZE | VXGLVF_EF_VIRTUAL_SIZE;
}

int CVXGLVFResizeEffect::GetAlphaHandling() const
{
    // Only an exactly opaque border keeps alpha as it is; the default colour is all zero and
    // therefore asks for premultiplied alpha.
    return m_borderColor[3] == 1.0f ? VXGLVF_ALPHA_KEEP : VXGLVF_ALPHA_PREMULTIPLIED;
}

void CVXGLVFResizeEffect::GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const
{
    // The store can hand back negative ints; without the clamp -1 would turn into a width of
    // 4294967295.
    real = virtualSize = {static_cast<uint32_t>(std::max(m_nOutputWidth, 0)),
                          static_cast<uint32_t>(std::max(m_nOutputHeight, 0))};
}

void CVXGLVFResizeEffect::InformInputSize(int index, const STVXGLVF_SIZE& size)
{
    (void)index;
    m_inputSize[0] = static_cast<float>(size.width);
    m_inputSize[1] = static_cast<float>(size.height);
}

void CVXGLVFResizeEffect::BindUniforms()
{
    BindUniform(EVXGLVF_U_VEC4, "BDColor", m_borderColor);
    BindUniform(EVXGLVF_U_VEC2, "Offset", m_offset);
    BindUniform(EVXGLVF_U_VEC2, "Factor", m_factor);
    BindUniform(EVXGLVF_U_VEC2, "InRes", m_inputSize);
    BindUniform(EVXGLVF_U_VEC2, "PosLB", m_posLB);
    BindUniform(EVXGLVF_U_VEC2, "PosRT", m_posRT);
    BindUniform(EVXGLVF_U_BOOL, "Disable", &m_bDisable);
    WriteParams();
}

void CVXGLVFResizeEffect::SetPlacement(uint32_t outputWidth, uint32_t outputHeight, float left, float top,
                                       bool disable)
{
    m_nOutputWidth = static_cast<int32_t>(outputWidth);
    m_nOutputHeight = static_cast<int32_t>(outputHeight);
    m_fLeft = left;
    m_fTop = top;
    m_bDisable = disable ? 1 : 0;
    WriteParams();
}

void CVXGLVFResizeEffect::SetBorderColor(const float rgba[4])
{
    // A null pointer leaves the colour as it was. The colour is not part of the store, so
    // RefreshParams does not touch it.
    if (rgba)
        std::copy(rgba, rgba + 4, m_borderColor);
}

void CVXGLVFResizeEffect::WriteParams()
{
    if (!m_pParam)
        return;
    // The store needs its slots before the first SetInt or SetFloat; the counts must match the
    // indexes used here and in RefreshParams.
    if (m_pParam->NeedsSizing()) {
        m_pParam->SetIntCount(3);
        m_pParam->SetFloatCount(2);
    }
    m_pParam->SetInt(0, m_nOutputWidth);
    m_pParam->SetInt(1, m_nOutputHeight);
    m_pParam->SetInt(2, m_bDisable);
    m_pParam->SetFloat(0, m_fLeft);
    m_pParam->SetFloat(1, m_fTop);
}

int CVXGLVFResizeEffect::RefreshParams()
{
    if (m_pParam) {
        m_nOutputWidth = m_pParam->GetInt(0);
        m_nOutputHeight = m_pParam->GetInt(1);
        m_bDisable = m_pParam->GetInt(2);
        m_fLeft = m_pParam->GetFloat(0);
        m_fTop = m_pParam->GetFloat(1);
    }
    return 1;
}

void CVXGLVFResizeEffect::SetGLState(CVXGLVFPhase* phase, int* unit)
{
    (void)phase;
    (void)unit;
    const float width = static_cast<float>(m_nOutputWidth);
    const float height = static_cast<float>(m_nOutputHeight);
    if (width <= 0.0f || height <= 0.0f || m_inputSize[0] <= 0.0f || m_inputSize[1] <= 0.0f)
        return;
    m_offset[0] = m_fLeft / width;
    // The top distance becomes a distance from the bottom edge, as GL counts upwards: output
    // height 1080, input height 720 and top 100 give (1080 - 720 - 100) / 1080 = 0.241. The factor
    // below is then 1080 / 720 = 1.5.
    m_offset[1] = (height - m_inputSize[1] - m_fTop) / height;
    m_factor[0] = width / m_inputSize[0];
    m_factor[1] = height / m_inputSize[1];
    m_posLB[0] = 0.5f - m_fBorderLeft;
    m_posLB[1] = m_fBorderBottom + 0.5f;
    m_posRT[0] = m_inputSize[0] + 0.5f + m_fBorderRight;
    m_posRT[1] = m_inputSize[1] + 0.5f - m_fBorderTop;
}

const std::string* CVXGLVFResizeEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFResizeEffect");
    return source && VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_PADDING) ? source : nullptr;
}
