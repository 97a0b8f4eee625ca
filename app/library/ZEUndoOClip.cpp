/*
 * Snapshots a newly made object unit and makes it again on redo. ZE_PushCreateOClipUndo takes the
 * snapshot and wraps it in a command for the undo history; that command's Redo passes the clip
 * manager to the object's Redo, which rebuilds the producer from the snapshot and puts it back
 * into the owned pool. The snapshot's XML serves twice: to restore the unit, and to recognise one
 * that is still there.
 */
#include "ZEUndoOClip.h"

#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEObjectItemData.h"
#include "ZEUndoRun.h"

bool ZE_NewUndoOClipData(CZEMediaData* unit, SZEUndoOClipData& data)
{
    const int kind = unit ? unit->GetKind() : 0;
    CZEClipMgr* manager = ZE_GetClipMgr();
    CVXIFObject* producer = unit ? unit->GetProducer(nullptr) : nullptr;
    if ((kind != 9 && kind != 12 && kind != 13) || !manager || !manager->HasEngine() || !producer)
        return false;
    std::unique_ptr<CZEEIFClipUnit> wrapper(manager->NewClipUnitOf(producer));
    if (!wrapper)
        return false;
    data.kind = kind;
    data.subKind = wrapper->GetSubKind();
    data.length = manager->GetClipLength(producer);
    // The title wins over the name; a unit with neither is stored with an empty name.
    const VXWChar* name = unit->GetTitle() ? unit->GetTitle() : unit->GetName();
    data.name = name ? name : u"";
    data.raw = ZE_UnitRawDataOf(manager->Engine(), producer);
    // Without XML there is nothing to restore or compare, so data counts as valid only when this
    // returns true.
    return !data.raw.empty();
}

bool CZEUndoCreateOClip::IsHeldBy(CZEClipMgr* manager) const
{
    CZEMediaData* unit = manager->GetOwnedPool()->GetAt(m_nIndex);
    // The slot may hold another unit by now, so the kind is compared before the XML is read and
    // matched.
    CVXIFObject* producer = unit && unit->GetKind() == m_data.kind ? unit->GetProducer(nullptr) : nullptr;
    return producer && ZE_UnitRawDataOf(manager->Engine(), producer) == m_data.raw;
}

bool CZEUndoCreateOClip::Redo(CZEClipMgr* manager) const
{
    // Reported as success, so the command's Redo returns 1 although nothing is made.
    if (m_bDropped)
        return true;
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (!plant || !manager->HasEngine())
        return false;
    // A unit the undo left in the pool (a clip still played it) is the one
    // the insert's redo finds: another would stay in the pool for good.
    if (IsHeldBy(manager))
        return true;
    CVXIFObject* producer = plant->CreateUnitProducer(m_data.kind, m_data.subKind, nullptr, 0, m_data.length);
    if (!producer)
        return false;
    // Until NewUnit accepts the producer it belongs to this function, so both failure paths
    // release it.
    if (!ZE_ApplyUnitRawData(manager->Engine(), producer, m_data.raw)) {
        manager->ReleaseObject(&producer);
        return false;
    }
    int index = m_nIndex;
    if (!manager->GetOwnedPool()->NewUnit(producer, m_data.kind, -1, m_data.name.GetString(), index)) {
        manager->ReleaseObject(&producer);
        return false;
    }
    return true;
}

int CZEUndoOClipCmd::Redo()
{
    const auto* object = dynamic_cast<const CZEUndoCreateOClip*>(GetObject());
    return object && object->Redo(ZE_GetClipMgr()) ? 1 : 0;
}

CZEUndoCreateOClip* ZE_PushCreateOClipUndo(CZEMediaData* unit, int index)
{
    SZEUndoOClipData data;
    if (!ZE_NewUndoOClipData(unit, data))
        return nullptr;
    auto* object = new CZEUndoCreateOClip(index, std::move(data));
    auto command = std::make_shared<CZEUndoOClipCmd>(object);
    return ZE_RunUndoCommand(command) ? object : nullptr;
}
