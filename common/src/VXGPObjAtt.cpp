/*
 * Keeps a page object's offset, scale and position type beside the unit attributes, to which
 * object, frame and duration calls are forwarded. Load fetches the objects first and reads the
 * placement only if that worked, so failing there leaves the placement as it was.
 */
#include "VXGPObjAtt.h"

#include "VXGPObject.h"
#include "VXGPUnitPicker.h"

CVXGPObjAtt::CVXGPObjAtt(CVXGPObject* owner, const ST_FPOINT& offset, const CVXFSize& scale)
    : m_offset(offset), m_scale(scale), m_pOwner(owner), m_pUnitAtt(new CVXRGPUnitAtt(owner, 1))
{
}

CVXGPObjAtt::~CVXGPObjAtt() = default;

int64_t CVXGPObjAtt::GetDuration() { return m_pUnitAtt->GetDuration(); }

int CVXGPObjAtt::SetCurFrame(int frame, float fps, int extra) { return m_pUnitAtt->SetCurFrame(frame, fps, extra); }

CVXLogObject* CVXGPObjAtt::GetObject(int type) { return m_pUnitAtt->GetObject(type); }

int CVXGPObjAtt::SetObject(int type, CVXLogObject* object) { return m_pUnitAtt->SetObject(type, object); }

// Copies the unit attributes only; offset, scale and position type keep their own values.
void CVXGPObjAtt::CopyData(CVXGPObjAtt* other)
{
    if (other)
        m_pUnitAtt->CopyData(other->m_pUnitAtt.get());
}

int CVXGPObjAtt::Load(CVXIFGPObjUnitPicker* picker)
{
    if (!picker || !LoadObjects(picker))
        return 0;
    LoadPlacement(picker);
    return 1;
}

int CVXGPObjAtt::LoadPlacement(CVXIFGPObjUnitPicker* picker)
{
    if (!picker)
        return 0;
    if (HasPlacement()) {
        ST_SIZE native{};
        if (picker->GetPageRes(native)) {
            // Made for another page: only the scale follows it.
            if (m_pOwner)
                m_pOwner->GetUnitPageRatio(CVXFSize(float(native.width), float(native.height)), m_scale);
        } else {
            picker->GetOffset(m_offset);
            picker->GetScale(m_scale);
        }
    }
    // Read even when HasPlacement is false, as the position type does not depend on the offset and
    // scale.
    m_nPosType = picker->GetPosType();
    return m_nPosType;
}
