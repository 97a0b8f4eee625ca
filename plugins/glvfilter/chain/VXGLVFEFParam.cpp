/*
 * Stores an effect's values in six typed arrays, each allocated when first sized, and attaches one
 * such store to each service. The public setters and getters forward to shared templates, so
 * sizing, missing arrays and fallbacks follow one rule for every type. VXGLVF_GetEffectParam finds
 * or creates the store; callers then size it before writing, since writes to an array that was
 * never sized are lost.
 */
#include "VXGLVFEFParam.h"

#include "VXLog.h"

#include <mutex>

namespace {

// Takes the array pointer by reference so that a newly created array lands in the store's own
// field, where the destructor will delete it.
template <class T>
int SizeArray(CVXGLVFEFParam& store, CVXArray<T>*& array, int count)
{
    if (store.m_nFlags & CVXGLVFEFParam::kFrozen)
        return 0;
    if (!array)
        array = new CVXArray<T>();
    // An unchanged count skips the resize; a failed resize answers 0 without marking the store as
    // sized.
    if (array->GetCount() != count && !array->SetSize(count))
        return 0;
    // One flag covers all the arrays: after SetIntCount(3) succeeds, NeedsSizing is already false,
    // so a caller must test it once and then size every array it needs.
    store.m_nFlags |= CVXGLVFEFParam::kSized;
    return 1;
}

template <class T>
void SetAt(CVXArray<T>* array, int i, const T& v)
{
    if (array)
        array->Set(i, v);
}

template <class T>
T GetAt(const CVXArray<T>* array, int i, T fallback)
{
    // With 3 elements, indexes 0 to 2 read the array; -1, 3 or a missing array give the fallback.
    return array && i >= 0 && i < array->GetCount() ? array->Get(i) : fallback;
}

// Matches the plain function pointer MLT expects as a destructor; the cast relies on the property
// holding a CVXGLVFEFParam pointer.
void DeleteParam(void* param)
{
    delete static_cast<CVXGLVFEFParam*>(param);
}

} // namespace

CVXGLVFEFParam::~CVXGLVFEFParam()
{
    delete m_pInts;
    delete m_pFloats;
    delete m_pPtrs;
    delete m_pVtx;
    delete m_pVtx3;
    delete m_pVtx4;
}

int CVXGLVFEFParam::SetIntCount(int count) { return SizeArray(*this, m_pInts, count); }
int CVXGLVFEFParam::SetFloatCount(int count) { return SizeArray(*this, m_pFloats, count); }
int CVXGLVFEFParam::SetPtrCount(int count) { return SizeArray(*this, m_pPtrs, count); }
int CVXGLVFEFParam::SetVtxCount(int count) { return SizeArray(*this, m_pVtx, count); }
int CVXGLVFEFParam::SetVtx3Count(int count) { return SizeArray(*this, m_pVtx3, count); }
int CVXGLVFEFParam::SetVtx4Count(int count) { return SizeArray(*this, m_pVtx4, count); }

void CVXGLVFEFParam::SetInt(int i, int32_t v) { SetAt(m_pInts, i, v); }
void CVXGLVFEFParam::SetFloat(int i, float v) { SetAt(m_pFloats, i, v); }
void CVXGLVFEFParam::SetPtr(int i, void* v) { SetAt(m_pPtrs, i, v); }
void CVXGLVFEFParam::SetVtx(int i, STVXGLVF_VERTEX v) { SetAt(m_pVtx, i, v); }
void CVXGLVFEFParam::SetVtx3(int i, STVXGLVF_VERTEX3 v) { SetAt(m_pVtx3, i, v); }
void CVXGLVFEFParam::SetVtx4(int i, STVXGLVF_VERTEX4 v) { SetAt(m_pVtx4, i, v); }
int32_t CVXGLVFEFParam::GetInt(int i, int32_t fallback) const { return GetAt(m_pInts, i, fallback); }
float CVXGLVFEFParam::GetFloat(int i, float fallback) const { return GetAt(m_pFloats, i, fallback); }
// The template argument is spelled out because nullptr would otherwise make deduction of T
// conflict with void*.
void* CVXGLVFEFParam::GetPtr(int i) const { return GetAt<void*>(m_pPtrs, i, nullptr); }
STVXGLVF_VERTEX CVXGLVFEFParam::GetVtx(int i) const { return GetAt(m_pVtx, i, STVXGLVF_VERTEX{}); }
STVXGLVF_VERTEX3 CVXGLVFEFParam::GetVtx3(int i) const { return GetAt(m_pVtx3, i, STVXGLVF_VERTEX3{}); }
STVXGLVF_VERTEX4 CVXGLVFEFParam::GetVtx4(int i) const { return GetAt(m_pVtx4, i, STVXGLVF_VERTEX4{}); }

CVXGLVFEFParam* VXGLVF_GetEffectParam(mlt_properties service)
{
    static const char kKey[] = "VXGLVF_OBJ_EFParam";
    if (!service) {
        VXI_LogOut(EVX_LOG_ERROR, "VXGLVF_GetEffectParam: no service");
        return nullptr;
    }
    // The preview consumer and a frame grab on the UI thread render the same
    // filter at once: without the lock both create a store and the second
    // set_data frees the one the first is writing through.
    static std::mutex creating;
    std::lock_guard<std::mutex> hold(creating);
    // The lookup sits inside the lock, so a thread that waited finds the store just created
    // instead of making another.
    if (auto* param = static_cast<CVXGLVFEFParam*>(mlt_properties_get_data(service, kKey, nullptr)))
        return param;
    auto* param = new CVXGLVFEFParam(service);
    if (mlt_properties_set_data(service, kKey, param, 0, DeleteParam, nullptr) != 0) {
        VXI_LogOut(EVX_LOG_ERROR, "VXGLVF_GetEffectParam: the store cannot be kept on the service");
        delete param;
        return nullptr;
    }
    return param;
}
