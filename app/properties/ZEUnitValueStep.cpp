#include "ZEUnitValueStep.h"

#include "UndoValueData.h"
#include "VXIFObjUnit.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEValueData.h"

namespace {

CZEMediaDataPool* PoolOfKind(CZEClipMgr* manager, int storeKind)
{
    if (!manager)
        return nullptr;
    switch (storeKind) {
    case ZE_STORE_NORMAL: return manager->GetNormalPool();
    case ZE_STORE_OWNED_UNIT: return manager->GetOwnedPool();
    default: return nullptr;
    }
}

} // namespace

CZEUndoUnitValuesCmd::CZEUndoUnitValuesCmd(const SZE_UNIT_PLACE& place, std::unique_ptr<CUndoValueData> record)
    : m_place(place), m_pRecord(std::move(record))
{
}

CZEUndoUnitValuesCmd::~CZEUndoUnitValuesCmd() = default;

int CZEUndoUnitValuesCmd::Apply(int side)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEMediaDataPool* pool = PoolOfKind(manager, m_place.storeKind);
    CZEMediaData* media = pool && m_place.index >= 0 && m_place.index < pool->GetCount() ? pool->GetAt(m_place.index)
                                                                                          : nullptr;
    if (!media || !m_pRecord)
        return 0;
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(manager->Engine(), media->GetProducer(nullptr)));
    if (!unit)
        return 0;
    unit->ApplyUndoData(m_pRecord.get(), side);
    if (unit->GetUnit())
        unit->GetUnit()->Refresh(1);
    media->MakeThumbImage();
    return 1;
}

namespace {

int Push(CZEEIFClipUnit* unit, const SZE_UNIT_PLACE& place, const CZEValueData* snapshot)
{
    CZEUndoService* history = ZE_GetUndoService();
    if (!unit || !snapshot || !history)
        return 0;
    std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(snapshot, 0));
    if (!record)
        return 0; // nothing changed
    history->Push(std::make_unique<CZEUndoUnitValuesCmd>(place, std::move(record)));
    return 1;
}

} // namespace

int ZE_PushUnitValueStep(CZEEIFClipUnit* unit, CZEMediaData* media, const CZEValueData* snapshot)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (!media || !manager)
        return 0;
    SZE_UNIT_PLACE place;
    place.storeKind = media->GetStoreKind();
    CZEMediaDataPool* pool = PoolOfKind(manager, place.storeKind);
    place.index = pool ? pool->IndexOf(media) : -1;
    if (place.index < 0)
        return 0;
    const int pushed = Push(unit, place, snapshot);
    if (pushed)
        media->MakeThumbImage();
    return pushed;
}
