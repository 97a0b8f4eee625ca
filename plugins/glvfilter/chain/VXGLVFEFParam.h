// CVXGLVFEFParam: the per-service parameter store. Each get-image callback
// writes the effect's current values into it; a cached chain's older effect
// reads them back in RefreshParams. Kept on its service as data property
// "VXGLVF_OBJ_EFParam" (deleted with the service's properties); written and
// read on consumer threads, under the manager mutex for chained renders.
#pragma once

#include <cstdint>

#include <framework/mlt.h>

#include "VXArray.h"
#include "VXDefs.h"

struct STVXGLVF_VERTEX {
    float x, y;
};
struct STVXGLVF_VERTEX3 {
    float x, y, z;
};
struct STVXGLVF_VERTEX4 {
    float x, y, z, w;
};

class CVXGLVFEFParam {
public:
    static constexpr uint32_t kSized = 0x1;
    static constexpr uint32_t kFrozen = 0x2;

    explicit CVXGLVFEFParam(mlt_properties owner = nullptr) : m_pOwner(owner) {}
    CVXGLVFEFParam(const CVXGLVFEFParam&) = delete;
    CVXGLVFEFParam& operator=(const CVXGLVFEFParam&) = delete;
    virtual ~CVXGLVFEFParam();

    // Size one array (created when missing; new elements are zero). 0 and no
    // change when the store is frozen, else 1 and the store counts as sized.
    int SetIntCount(int count);
    int SetFloatCount(int count);
    int SetPtrCount(int count);
    int SetVtxCount(int count);
    int SetVtx3Count(int count);
    int SetVtx4Count(int count);

    // Callers size the store only when this is true (once per service).
    bool NeedsSizing() const { return (m_nFlags & (kSized | kFrozen)) == 0; }

    // Checked access: writes beyond the count are dropped, reads beyond it
    // answer the fallback (the "absent value reads 0" rule).
    void SetInt(int i, int32_t v);
    void SetFloat(int i, float v);
    void SetPtr(int i, void* v);
    void SetVtx(int i, STVXGLVF_VERTEX v);
    void SetVtx3(int i, STVXGLVF_VERTEX3 v);
    void SetVtx4(int i, STVXGLVF_VERTEX4 v);
    int32_t GetInt(int i, int32_t fallback = 0) const;
    float GetFloat(int i, float fallback = 0.0f) const;
    void* GetPtr(int i) const;
    STVXGLVF_VERTEX GetVtx(int i) const;
    STVXGLVF_VERTEX3 GetVtx3(int i) const;
    STVXGLVF_VERTEX4 GetVtx4(int i) const;

    uint32_t m_nFlags = 0;
    mlt_properties m_pOwner = nullptr;
    CVXArray<int32_t>* m_pInts = nullptr;
    CVXArray<float>* m_pFloats = nullptr;
    CVXArray<void*>* m_pPtrs = nullptr;
    CVXArray<STVXGLVF_VERTEX>* m_pVtx = nullptr;
    CVXArray<STVXGLVF_VERTEX3>* m_pVtx3 = nullptr;
    CVXArray<STVXGLVF_VERTEX4>* m_pVtx4 = nullptr;
};

// The store kept on service as "VXGLVF_OBJ_EFParam", created on first use;
// null only for a null service or when it cannot be stored.
CVXGLVFEFParam* VXGLVF_GetEffectParam(mlt_properties service);
