/*
 * Splits a two-dimensional resampling into a horizontal and a vertical pass that take the place of
 * this effect's own node. InformAdded hands both passes to the chain and rewires the links around
 * the node. From then on InformInputSize records the source size and calls UpdatePasses, which
 * derives the sizes, zoom and offset of both passes. The setters and RefreshParams just store
 * values; these reach the passes at the next UpdatePasses.
 */
#include "VXGLVFScaleEffect.h"

#include <algorithm>

#include "VXGLVFChain.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFPassEffect.h"
#include "VXLog.h"

namespace {

void Replace(std::vector<CVXGLVFNode*>& links, CVXGLVFNode* from, CVXGLVFNode* to)
{
    std::replace(links.begin(), links.end(), from, to);
}

} // namespace

// The owning pointers are declared before the raw ones, so they are already filled when get() is
// called here. The raw pointers stay usable after InformAdded has released ownership.
CVXGLVFScaleEffect::CVXGLVFScaleEffect(CVXGLVFEFParam* param)
    : CVXGLVFEffect(param),
      m_ownedVertical(std::make_unique<CVXGLVFPassEffect>(this, CVXGLVFPassEffect::kVertical)),
      m_ownedHorizontal(std::make_unique<CVXGLVFPassEffect>(this, CVXGLVFPassEffect::kHorizontal)),
      m_pVertical(m_ownedVertical.get()), m_pHorizontal(m_ownedHorizontal.get())
{
    m_nFlags = VXGLVF_EF_SRGB_PRIMARIES | VXGLVF_EF_TEX_INPUTS;
}

// Defined here because destroying the unique_ptr members needs the complete CVXGLVFPassEffect,
// which the header merely declares.
CVXGLVFScaleEffect::~CVXGLVFScaleEffect() = default;

const std::string* CVXGLVFScaleEffect::GetShaderSource(std::string& key)
{
    // Its node is disabled once the passes stand in for it.
    AppendTypeKey(key);
    return nullptr;
}

void CVXGLVFScaleEffect::InformAdded(CVXGLVFChain* chain, CVXGLVFNode* node)
{
    if (!chain || !node || m_bPassesInChain)
        return;
    CVXGLVFNode* horizontal = chain->AddEffect(m_ownedHorizontal.release());
    CVXGLVFNode* vertical = chain->AddEffect(m_ownedVertical.release());
    // Set before the nodes are checked: both owning pointers are empty by now, and a second run
    // would add null effects.
    m_bPassesInChain = true;
    if (!horizontal || !vertical) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXGLVFScaleEffect::InformAdded: the passes could not be added");
        return;
    }
    CVXGLVFNode::Connect(horizontal, vertical);
    // input -> horizontal -> vertical -> consumers, the scale node cut out.
    for (CVXGLVFNode* input : node->m_incoming) {
        // Links are replaced in place, so the order of the input's other consumers is kept.
        Replace(input->m_outgoing, node, horizontal);
        horizontal->m_incoming.push_back(input);
    }
    CVXGLVFChain::ReplaceSender(node, vertical);
    node->m_incoming.clear();
    node->m_bDisabled = 1;
}

void CVXGLVFScaleEffect::InformInputSize(int index, const STVXGLVF_SIZE& size)
{
    (void)index;
    m_nInputWidth = size.width;
    m_nInputHeight = size.height;
    UpdatePasses();
}

int CVXGLVFScaleEffect::RefreshParams()
{
    if (m_pParam) {
        // A negative stored size becomes 0 rather than wrapping to a huge unsigned number.
        m_nOutputWidth = static_cast<uint32_t>(std::max(m_pParam->GetInt(0), 0));
        m_nOutputHeight = static_cast<uint32_t>(std::max(m_pParam->GetInt(1), 0));
    }
    return 1;
}

void CVXGLVFScaleEffect::SetOutput(uint32_t width, uint32_t height)
{
    m_nOutputWidth = width;
    m_nOutputHeight = height;
    PublishParams();
}

void CVXGLVFScaleEffect::PublishParams()
{
    if (!m_pParam)
        return;
    if (m_pParam->NeedsSizing())
        m_pParam->SetIntCount(2);
    m_pParam->SetInt(0, static_cast<int32_t>(m_nOutputWidth));
    m_pParam->SetInt(1, static_cast<int32_t>(m_nOutputHeight));
}

void CVXGLVFScaleEffect::SetZoom(float x, float y, float centreX, float centreY)
{
    m_fZoomX = x;
    m_fZoomY = y;
    m_fZoomCentreX = centreX;
    m_fZoomCentreY = centreY;
}

void CVXGLVFScaleEffect::SetOffset(float x, float y)
{
    m_fOffsetX = x;
    m_fOffsetY = y;
}

void CVXGLVFScaleEffect::UpdatePasses()
{
    // The horizontal pass changes the width alone and the vertical pass takes its result:
    // 1920x1080 to 1280x720 goes through 1280x1080. The offset is in source pixels: width 1920,
    // zoom 2 and centre 0.5 give 0.5 * 0.5 * 1920 = 480; zoom 1 leaves just m_fOffsetX.
    m_pHorizontal->Configure({m_nInputWidth, m_nInputHeight}, {m_nOutputWidth, m_nInputHeight},
                             m_fZoomCentreX * (1.0f - 1.0f / m_fZoomX) * m_nInputWidth + m_fOffsetX, m_fZoomX);
    // The vertical centre is mirrored with 1 - centreY: height 1080, zoom 2 and centre 0.25 give
    // 0.75 * 0.5 * 1080 = 405.
    m_pVertical->Configure({m_nOutputWidth, m_nInputHeight}, {m_nOutputWidth, m_nOutputHeight},
                           (1.0f - m_fZoomCentreY) * (1.0f - 1.0f / m_fZoomY) * m_nInputHeight + m_fOffsetY,
                           m_fZoomY);
}
