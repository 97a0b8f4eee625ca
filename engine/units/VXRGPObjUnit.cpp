/*
 * Keeps a graphic object, the raster producer that draws it and the producer's motion record in
 * agreement. A family makes the object, SetGPObject takes it over and binds the motion record, and
 * AttachObject then hands the raw pointer to the raster producer, which has to be detached before
 * the object is deleted. Offset and scale live in the object and are mirrored into the motion
 * record, while the unit itself keeps the page size, the fitted size before scaling and the centre
 * derived from them. SetValue and the style changes take the service lock first and the state lock
 * second.
 */
#include "VXRGPObjUnit.h"

#include <cmath>

#include "VXImageFunc.h"
#include "VXMotionData.h"
#include "VXRPlacement.h"
#include "VXSize.h"
#include "VXVEGeometry.h"

#include "VXCClipAgent.h"
#include "VXEngineHandler.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXMIProducer.h"
#include "VXServiceLock.h"

namespace {

// The longest page side the graphic objects are laid out for, unless the
// producer publishes its own.
constexpr int kMaxPageSize = 4096;
// Objects are laid out for this page, fitted into the frame.
constexpr ST_SIZE kTitlePage{1920, 1080};

// Ids 502 and 503, then 505-512 in the motion values' order.
EVXMotionValue MotionValueOf(int id)
{
    // Id 504 is the alignment and not a motion value, so the ids form two runs: 502 gives 0 and
    // 503 gives 1, while 505 gives EnterType itself and 512 gives EnterType + 7. The range is not
    // checked here; the switches in GetValue and SetValueLocked let through only these ten ids.
    return id < 505 ? EVXMotionValue(id - 502) : EVXMotionValue(int(EVXMotionValue::EnterType) + id - 505);
}

} // namespace

CVXRGPObjUnit::~CVXRGPObjUnit()
{
    if (m_pObject)
        SendToProducer(EVX_CLIPAGENT_DETACH, nullptr);
    m_pObject.reset();
}

int CVXRGPObjUnit::SendToProducer(int kind, void* data)
{
    CVXMIProducer* producer = GetProducer();
    mlt_producer handle = producer ? producer->GetProducerHandle() : nullptr;
    // The handle's child is taken for a CVXCClipAgent only when the producer carries a nonzero
    // kClipAgentProperty; without this test the cast would misread the child of another kind of
    // producer. The callers here drop the answer, so a unit without a raster producer goes on
    // working.
    if (!handle || !mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(handle), kClipAgentProperty))
        return 0;
    CVXServiceLock lock(producer);
    auto* agent = static_cast<CVXCClipAgent*>(handle->child);
    return agent ? agent->SetData(kind, data) : 0;
}

void CVXRGPObjUnit::SetGPObject(std::unique_ptr<CVXGPObject> object, int maxPageSize)
{
    // The object must not be null, since it is used before any test. A limit of 0 or below becomes
    // 4096.
    object->SetMaxPageSize(maxPageSize > 0 ? maxPageSize : kMaxPageSize);
    // The old object is detached while it still exists, because the assignment below deletes it.
    // The new one is not announced here: until AttachObject is called the raster producer does not
    // know it.
    if (m_pObject)
        SendToProducer(EVX_CLIPAGENT_DETACH, nullptr);
    m_pObject = std::move(object);
    BindMotion();
}

void CVXRGPObjUnit::AttachObject()
{
    if (m_pObject)
        SendToProducer(EVX_CLIPAGENT_ATTACH, m_pObject.get());
}

void CVXRGPObjUnit::BindMotion()
{
    // A null record is a normal state, reached without a producer, a property handle or
    // "motion.data"; placement changes then go to the object alone.
    CVXMIProducer* producer = GetProducer();
    m_pMotion = producer && producer->GetPropertyHandle()
                    ? static_cast<CVXMotionData*>(producer->GetData("motion.data"))
                    : nullptr;
    if (!m_pMotion)
        return;
    m_pMotion->SetRoateAngle(0);
    m_pMotion->SetEnterEffect(0, 1.0f, 1);
    m_pMotion->SetOutEffect(0, 1.0f, 1);
    m_pMotion->SetFade(1, 1);
    m_pMotion->SetRoateAngle(0);
}

void CVXRGPObjUnit::UpdateData()
{
    SendToProducer(EVX_CLIPAGENT_REFRESH, nullptr);
}

CVXIFGPObjAtt* CVXRGPObjUnit::GetAtt()
{
    // The unit's pointer is not a reference of its own. The count of 1 from NewAtt belongs to the
    // first caller and each later call adds one, so every non-null answer needs one ReleaseAtt.
    // When NewAtt gives null nothing is remembered, and the next call tries again.
    if (m_pAtt) {
        m_pAtt->AddRef();
        return m_pAtt;
    }
    m_pAtt = NewAtt();
    if (m_pAtt)
        m_pAtt->Update();
    return m_pAtt;
}

void CVXRGPObjUnit::ReleaseAtt()
{
    // The object forgets itself here (ForgetAtt) when this was the last.
    if (m_pAtt)
        m_pAtt->Release();
}

void CVXRGPObjUnit::UpdateAtt()
{
    if (m_pAtt)
        m_pAtt->Update();
}

void CVXRGPObjUnit::ForgetAtt(const CVXIFGPObjAtt* att)
{
    // The comparison keeps another attribute object that goes away from clearing the shared one.
    // Without the reset, GetAtt would add a reference to a deleted object.
    if (m_pAtt == att)
        m_pAtt = nullptr;
}

int CVXRGPObjUnit::AfterStyleChange(int answer)
{
    if (answer == 0 || answer == 4)
        UpdateAtt();
    return answer;
}

int CVXRGPObjUnit::SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObject* object)
{
    // Tested here because the families' ApplyObject may use the object without a test of its own.
    // The attribute update in AfterStyleChange still runs with both locks held.
    if (!m_pObject)
        return 2;
    CVXServiceLock lock(GetProducer());
    std::lock_guard state(StateLock());
    return AfterStyleChange(ApplyObject(part, object));
}

int CVXRGPObjUnit::SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE part, CVXLogObjValue* value)
{
    if (!m_pObject)
        return 2;
    CVXServiceLock lock(GetProducer());
    std::lock_guard state(StateLock());
    return AfterStyleChange(ApplyObjectValue(part, value));
}

int CVXRGPObjUnit::UpdatePageRes()
{
    if (!m_pObject)
        return 0;
    m_pageSize = VXRender_PageSize();
    ST_SIZE resolution;
    VXI_GetMaxSize(kTitlePage, m_pageSize, resolution);
    // No lock here: the raster producer calls this (through the object)
    // while it draws under its service lock; interface-thread callers lock.
    return m_pObject->SetPageRes(resolution);
}

int CVXRGPObjUnit::UpdateResByRendOut()
{
    if (!UpdatePageRes())
        return 0;
    CVXSize natural;
    m_pObject->GetUnitSize(natural);
    // m_objSize is the size at scale 1. The scale is multiplied in wherever the drawn size is
    // needed, so storing a scaled size here would apply it twice.
    VXI_GetMaxSize(natural, m_pageSize, m_objSize);
    RecalcCenter();
    return 1;
}

int CVXRGPObjUnit::RefitToPage()
{
    CVXServiceLock lock(GetProducer());
    std::lock_guard state(StateLock());
    return UpdateResByRendOut();
}

void CVXRGPObjUnit::RecalcCenter()
{
    if (!m_pObject)
        return;
    ST_FPOINT offset;
    ST_FSIZE scale;
    m_pObject->GetOffset(offset);
    m_pObject->GetScale(scale);
    // The centre is the rounded top-left corner plus half the rounded drawn size. With a page and
    // object of 1920 x 1080, offset 0.25 and scale 0.5 on both axes, x is 480 + 960 / 2 = 960 and
    // y is 270 + 540 / 2 = 540. The halving is an integer division, so a drawn width of 101 adds
    // 50.
    m_center.x = int(std::lrintf(float(m_pageSize.width) * offset.x)) +
                 int(std::lrintf(float(m_objSize.width) * scale.width)) / 2;
    m_center.y = int(std::lrintf(float(m_pageSize.height) * offset.y)) +
                 int(std::lrintf(float(m_objSize.height) * scale.height)) / 2;
}

void CVXRGPObjUnit::SyncMotion()
{
    RecalcCenter();
    if (!m_pObject || !m_pMotion)
        return;
    ST_FSIZE scale;
    ST_FPOINT offset;
    m_pObject->GetScale(scale);
    m_pObject->GetOffset(offset);
    m_pMotion->SetScale(scale);
    m_pMotion->SetPosition(offset);
}

void CVXRGPObjUnit::FitToPage()
{
    if (!m_pObject)
        return;
    m_pageSize = VXRender_PageSize();
    CVXSize natural;
    m_pObject->GetUnitSize(natural);
    ST_SIZE fitted;
    VXI_GetMaxSize(natural, m_pageSize, fitted);
    // With an unchanged fitted size the call ends here, and neither the motion record nor the
    // producer's size is written.
    if (fitted.width == m_objSize.width && fitted.height == m_objSize.height)
        return;
    m_objSize = fitted;
    SyncMotion();
    if (CVXMIProducer* producer = GetProducer(); producer && producer->GetPropertyHandle()) {
        producer->Set("width", natural.width);
        producer->Set("height", natural.height);
    }
}

void CVXRGPObjUnit::SetPosType(int type)
{
    if (!m_pObject)
        return;
    m_pObject->SetPosType(static_cast<EVX_POS_TYPE>(type));
    // The alignment is read back, and the object's value rather than the argument decides whether
    // the object is moved.
    const int placed = m_pObject->GetPosType();
    if (placed != 0 && m_pageSize.width > 0 && m_pageSize.height > 0) {
        ST_FSIZE scale;
        m_pObject->GetScale(scale);
        const ST_FPOINT offset = VXRender_AlignedOffset(
            placed, float(vxgeo::Trunc(float(m_objSize.width) * scale.width)),
            float(vxgeo::Trunc(float(m_objSize.height) * scale.height)), m_pageSize);
        m_pObject->SetOffset(offset);
        if (m_pMotion)
            m_pMotion->SetPosition(offset);
        RecalcCenter();
    }
    // This also runs for alignment 0 or an empty page, so the record holds the object's current
    // offset even when nothing was placed.
    if (m_pMotion)
        m_pMotion->SetPosition(*m_pObject->GetOffset());
}

void CVXRGPObjUnit::CopyValues(CVXRObjUnit* source)
{
    auto* from = dynamic_cast<CVXRGPObjUnit*>(source);
    // CopyData is the last condition, so a source of another kind or a missing object on either
    // side changes nothing, and a failed copy leaves this unit's placement, motion and length
    // alone.
    if (!from || !m_pObject || !from->m_pObject || !m_pObject->CopyData(from->m_pObject.get()))
        return;
    // The object's copy leaves its placement; the copied centre and motion
    // describe the source's, so the offset, scale and alignment follow, or
    // the clone would read one place and draw at another.
    m_pObject->SetOffset(*from->m_pObject->GetOffset());
    m_pObject->SetScale(*from->m_pObject->GetScale());
    m_pObject->SetPosType(from->m_pObject->GetPosType());
    m_nAnchorMode = from->m_nAnchorMode;
    if (m_pMotion)
        m_pMotion->CopyBaseData(from->m_pMotion);
    // The centre was derived from the source's object and page size, so the three are copied
    // together and need no recalculation.
    m_center = from->m_center;
    m_objSize = from->m_objSize;
    m_pageSize = from->m_pageSize;
    CVXMIProducer* producer = GetProducer();
    CVXMIProducer* other = from->GetProducer();
    if (producer && other && producer->GetPropertyHandle() && other->GetPropertyHandle()) {
        producer->Set("out", other->GetInt("out"));
        producer->Set("length", other->GetInt("length"));
    }
}

int CVXRGPObjUnit::GetValue(int id, void* out, int flag)
{
    if (!out)
        return 0;
    auto* i = static_cast<int*>(out);
    auto* f = static_cast<float*>(out);
    switch (id) {
    case 500:
    case 501: {
        if (!m_pObject)
            return 0;
        if (id == 500) {
            const ST_FPOINT offset = *m_pObject->GetOffset();
            f[0] = offset.x, f[1] = offset.y;
        } else {
            ST_FSIZE scale;
            m_pObject->GetScale(scale);
            f[0] = scale.width, f[1] = scale.height;
        }
        return 1;
    }
    case 504:
        if (!m_pObject)
            return 0;
        *i = m_pObject->GetPosType();
        return 1;
    case 513: {
        CVXMIProducer* producer = GetProducer();
        if (!producer || !producer->GetPropertyHandle())
            return 0;
        *i = producer->GetInt("Edit.Mode");
        return 1;
    }
    case 502: case 503: case 505: case 506: case 507: case 508: case 509: case 510: case 511: case 512:
        return VXRender_GetMotionValue(m_pMotion, MotionValueOf(id), out);
    default: return CVXRObjUnit::GetValue(id, out, flag);
    }
}

int CVXRGPObjUnit::SetValue(int id, const void* in, int flag)
{
    if (!in)
        return 0;
    // The virtual SetValueLocked and its overrides rely on this entry: they run with both locks
    // held and a non-null value.
    CVXServiceLock lock(GetProducer());
    std::lock_guard state(StateLock());
    return SetValueLocked(id, in, flag);
}

int CVXRGPObjUnit::SetValueLocked(int id, const void* in, int flag)
{
    // The value is read as an int before the id is known, so the caller's buffer must hold at
    // least an int for every id; the float ids ignore this copy.
    const int i = *static_cast<const int*>(in);
    const auto* f = static_cast<const float*>(in);
    switch (id) {
    case 500: {
        if (!m_pObject)
            return 0;
        const ST_FPOINT offset{f[0], f[1]};
        m_pObject->SetOffset(offset);
        if (m_pMotion)
            m_pMotion->SetPosition(offset);
        RecalcCenter();
        return 1;
    }
    case 501: {
        if (!m_pObject)
            return 0;
        const ST_FSIZE scale{f[0], f[1]};
        m_pObject->SetScale(CVXFSize(scale));
        const float pageW = float(m_pageSize.width), pageH = float(m_pageSize.height);
        // In anchor mode 1 the offset is solved from the stored centre, which is not recomputed,
        // so repeated scaling does not make it drift. With a page and object of 1920 x 1080 and
        // the centre at (960, 540), scale 0.5 gives (960 - 960 / 2) / 1920 = 0.25 across and (540
        // - 540 / 2) / 1080 = 0.25 down. The page test prevents a division by zero. In other modes
        // the offset stays and the centre moves.
        if (m_nAnchorMode == 1 && pageW > 0.0f && pageH > 0.0f) {
            // The offset that keeps the centre.
            const ST_FPOINT offset{
                float(m_center.x - vxgeo::Trunc(float(m_objSize.width) * scale.width) / 2) / pageW,
                float(m_center.y - vxgeo::Trunc(float(m_objSize.height) * scale.height) / 2) / pageH};
            m_pObject->SetOffset(offset);
            if (m_pMotion) {
                m_pMotion->SetPosition(offset);
                m_pMotion->SetPosition(*m_pObject->GetOffset());
            }
        } else {
            RecalcCenter();
        }
        if (m_pMotion)
            m_pMotion->SetScale(scale);
        return 1;
    }
    case 504:
        if (!m_pObject)
            return 0;
        // The call is virtual, so the text unit can record the alignment without moving its
        // object.
        SetPosType(i);
        return 1;
    case 513: {
        CVXMIProducer* producer = GetProducer();
        return producer && producer->GetPropertyHandle() ? producer->Set("Edit.Mode", i) : 0;
    }
    case 502: case 503: case 505: case 506: case 507: case 508: case 509: case 510: case 511: case 512:
        return VXRender_SetMotionValue(m_pMotion, MotionValueOf(id), in);
    default: return CVXRObjUnit::SetValue(id, in, flag);
    }
}
