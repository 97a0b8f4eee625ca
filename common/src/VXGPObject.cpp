/*
 * Holds what page objects have in common: their attributes, the page resolution and the invalid
 * mark. Placement accessors read and write the attributes, with getters falling back to defaults
 * or null and setters doing nothing when there are none. The ratio methods relate a native size to
 * the page and the host's preview, and the page length limit is worked out on demand and cached.
 */
#include "VXGPObject.h"

#include <algorithm>
#include <cmath>

#include "VXCObjUnit.h"
#include "VXHostFacts.h"
#include "VXGCUnitMgr.h"
#include "VXGPObjAtt.h"
#include "VXGPUnitPicker.h"

CVXGPObject::CVXGPObject(CVXCObjUnit* unit) : m_pUnit(unit) {}

CVXGPObject::~CVXGPObject()
{
    // The attributes go before the owner's holds end, as they may still refer to units that those
    // holds keep alive.
    m_pObjAtt.reset();
    // A later object at this address must not inherit our holds.
    if (CVXGCUnitMgr* cache = CVXGCUnitMgr::GetPtr())
        cache->ReleaseOwner(this);
}

CVXGPUnitLinker* CVXGPObject::GetUnitLinker() { return nullptr; }

const CVXLogObject* CVXGPObject::GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE type)
{
    return m_pObjAtt ? m_pObjAtt->GetObject(type) : nullptr;
}

int CVXGPObject::Load(CVXIFGPObjUnitPicker* picker)
{
    if (!picker)
        return 0;
    // Only whether the picker has a page size matters here; the size itself is not kept.
    ST_SIZE size{};
    if (picker->GetPageRes(size))
        SetNativeData();
    return 1;
}

void CVXGPObject::GetUnitSize(CVXSize& size) { size.Empty(); }

int CVXGPObject::SetCurFrame(int, float, int, int) { return 0; }

int64_t CVXGPObject::GetDuration() { return -1; }

void CVXGPObject::Delete() { m_pObjAtt.reset(); }

void CVXGPObject::SetInvalidData(int flag)
{
    if (flag)
        m_nFlags |= kInvalid;
    else
        m_nFlags &= uint8_t(~kInvalid);
}

void CVXGPObject::SetObjAtt(std::unique_ptr<CVXGPObjAtt> att) { m_pObjAtt = std::move(att); }

int CVXGPObject::SetPageRes(const ST_SIZE& size)
{
    if (m_pageRes == size)
        return 0;
    m_pageRes = size;
    // The limit depends on the page resolution, so -1 makes GetPageMaxLen work it out again.
    m_nPageMaxLen = -1;
    SetInvalidData(1);
    return 1;
}

const CVXFSize* CVXGPObject::GetScale() const { return m_pObjAtt ? &m_pObjAtt->m_scale : nullptr; }

void CVXGPObject::GetScale(ST_FSIZE& scale) const { scale = m_pObjAtt ? m_pObjAtt->m_scale : CVXFSize(1.0f, 1.0f); }

void CVXGPObject::SetScale(const CVXFSize& scale)
{
    if (m_pObjAtt)
        m_pObjAtt->m_scale = scale;
}

const ST_FPOINT* CVXGPObject::GetOffset() const { return m_pObjAtt ? &m_pObjAtt->m_offset : nullptr; }

void CVXGPObject::GetOffset(ST_FPOINT& offset) const { offset = m_pObjAtt ? m_pObjAtt->m_offset : ST_FPOINT{}; }

void CVXGPObject::SetOffset(const ST_FPOINT& offset)
{
    if (m_pObjAtt)
        m_pObjAtt->m_offset = offset;
}

EVX_POS_TYPE CVXGPObject::GetPosType() const { return m_pObjAtt ? m_pObjAtt->m_nPosType : EVX_POS_FREE; }

void CVXGPObject::SetPosType(EVX_POS_TYPE type)
{
    if (m_pObjAtt)
        m_pObjAtt->m_nPosType = type;
}

// Scales with page height alone: 1080 gives 0.7 and 2160 gives 1.4. Without a valid page size the
// ratio is 1.
float CVXGPObject::GetRatio() const
{
    if (!m_pageRes.IsValid())
        return 1.0f;
    const float r = float(m_pageRes.height) / 1080.0f;
    return float(double(r) * 0.7);
}

// Divides the native size, scaled by GetRatio, by that size fitted into the preview. For a
// 1080-high page, 1920 by 1080 becomes 1344 by 756; a 960 by 540 preview fits it at 960 by 540, so
// out is 1.4 by 1.4. When a size is not positive, out is set to 1 by 1 and the result is 0.
int CVXGPObject::GetUnitPageRatio(const CVXFSize& native, CVXFSize& out) const
{
    const float r = GetRatio();
    // Halves to even, as the default rounding mode does.
    const int b = int(std::nearbyint(r * native.width));
    const int c = int(std::nearbyint(r * native.height));
    int frame[2] = {0, 0};
    if (CVXHostFacts* host = VXHost_Facts())
        host->GetPreviewSize(frame, nullptr);
    if (b <= 0 || c <= 0 || frame[0] <= 0 || frame[1] <= 0) {
        out.Set(1.0f, 1.0f);
        return 0;
    }
    // The smaller factor keeps both sides inside the preview. Rounding each side to whole pixels
    // can make the two resulting ratios differ slightly.
    const double k = std::min(double(frame[0]) / b, double(frame[1]) / c);
    const int fittedW = int(std::round(b * k));
    const int fittedH = int(std::round(c * k));
    if (fittedW <= 0 || fittedH <= 0) {
        out.Set(1.0f, 1.0f);
        return 0;
    }
    out.Set(float(b) / float(fittedW), float(c) / float(fittedH));
    return 1;
}

int CVXGPObject::GetPageMaxLen()
{
    if (m_nPageMaxLen != -1)
        return m_nPageMaxLen;
    // While either size is unset, -1 is returned and nothing is cached, so a later call tries
    // again. With maxima of 8192 and 1920 the limit is 8192 * 1920 / 4096 = 3840.
    if (!m_maxPageSize.IsValid() || !m_pageRes.IsValid())
        return -1;
    // 64-bit so that large sizes cannot overflow before the division.
    const int64_t len = int64_t(m_maxPageSize.GetMax()) * m_pageRes.GetMax() / 4096;
    m_nPageMaxLen = int32_t(std::clamp<int64_t>(len, INT32_MIN, INT32_MAX));
    return m_nPageMaxLen;
}

int CVXGPObject::GetPageMaxRes(CVXFSize& size)
{
    const int len = GetPageMaxLen();
    if (len == -1)
        return 0;
    size.Set(float(len), float(len));
    return 1;
}

// The limit itself is excluded here but allowed in IsValidPageRes: at a limit of 3840, a length of
// 3839.2 rounds up to 3840 and fails, while a side of that size passes there.
int CVXGPObject::IsValidPageLen(float x)
{
    const int len = GetPageMaxLen();
    return (len != -1 && std::ceil(x) < float(len)) ? 1 : 0;
}

int CVXGPObject::IsValidPageRes(const CVXFSize& size)
{
    const int len = GetPageMaxLen();
    return (len != -1 && std::ceil(size.width) <= float(len) && std::ceil(size.height) <= float(len)) ? 1 : 0;
}

int CVXGPObject::UpdateResByRendOut() { return m_pUnit ? m_pUnit->RefreshRenderSize() : 0; }

int CVXGPObject::CopyBaseData(CVXGPObject* other)
{
    if (!other)
        return 0;
    // Other flags are cleared rather than copied. The cached limit can be taken over because both
    // sizes it derives from are copied with it.
    m_nFlags = kInvalid;
    m_nPageMaxLen = other->m_nPageMaxLen;
    m_pageRes = other->m_pageRes;
    m_maxPageSize = other->m_maxPageSize;
    return 1;
}
