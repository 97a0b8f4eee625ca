// CVXGLVFNode: one effect in a chain's graph with the formats worked out for
// its output while the chain is finalized. Owned by its chain (it owns its
// effect); used by the chain's owner under the manager mutex.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VXGLVFEffect.h"

class CVXGLVFNode {
public:
    explicit CVXGLVFNode(CVXGLVFEffect* effect) : m_pEffect(effect) {}
    CVXGLVFNode(const CVXGLVFNode&) = delete;
    CVXGLVFNode& operator=(const CVXGLVFNode&) = delete;
    ~CVXGLVFNode();

    // Links from to to; the order of to's incoming links is its input order.
    static void Connect(CVXGLVFNode* from, CVXGLVFNode* to);

    CVXGLVFEffect* GetEffect() const { return m_pEffect; }
    bool IsInput() const { return m_pEffect->IsInput() != 0; }
    bool HasFlag(uint32_t flag) const { return m_pEffect->HasFlag(flag); }
    int GetTypeId() const { return m_pEffect->GetTypeId(); }

    int32_t m_nMipmapNeed = 1; // 0 needs, 1 does not care, 2 cannot accept
    int32_t m_nAlpha = -1;     // -1 invalid, 0 blank, 1 premultiplied, 2 postmultiplied
    int32_t m_nGamma = -1;     // gamma-curve code or -1
    int32_t m_nColorSpace = -1;
    int32_t m_bDisabled = 0;
    int32_t m_bOneToOne = 0;
    int32_t m_bStrongOneToOne = 1;
    int32_t m_bReadMany = 0; // fused below an effect that reads its input many times
    STVXGLVF_SIZE m_outputSize;
    std::string m_strPrefix;     // "vID%u", given by its phase's Compile
    std::string m_strPhaseInput; // "LKvID%u", given by a consuming phase
    std::vector<int32_t> m_linkTypes; // per incoming link: 1 from another phase
    std::vector<CVXGLVFNode*> m_outgoing;
    std::vector<CVXGLVFNode*> m_incoming;
    CVXGLVFPhase* m_pPhase = nullptr; // the phase this node is the output of

private:
    CVXGLVFEffect* const m_pEffect; // owned
};

// Alpha type codes of a node.
enum : int32_t {
    VXGLVF_NODE_ALPHA_INVALID = -1,
    VXGLVF_NODE_ALPHA_BLANK = 0,
    VXGLVF_NODE_ALPHA_PREMULTIPLIED = 1,
    VXGLVF_NODE_ALPHA_POSTMULTIPLIED = 2,
};
