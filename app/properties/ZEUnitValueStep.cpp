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

CZEUndoUnitValuesCmd::CZEUndoUnitValuesCmd(int storeKind, int index, std::unique_ptr<CUndoValueData> record)
    : m_nStoreKind(storeKind), m_nIndex(index), m_pRecord(std::move(record))
{
}

CZEUndoUnitValuesCmd::~CZEUndoUnitValuesCmd() = default;

int CZEUndoUnitValuesCmd::Apply(int side)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEMediaDataPool* pool = PoolOfKind(manager, m_nStoreKind);
    CZEMediaData* media = pool && m_nIndex >= 0 && m_nIndex < pool->GetCount() ? pool->GetAt(m_nIndex) : nullptr;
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

int ZE_PushUnitValueStep(CZEEIFClipUnit* unit, CZEMediaData* media, const CZEValueData* snapshot)
{
    CZEUndoService* history = ZE_GetUndoService();
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (!unit || !media || !snapshot || !history || !manager)
        return 0;
    const int storeKind = media->GetStoreKind();
    CZEMediaDataPool* pool = PoolOfKind(manager, storeKind);
    const int index = pool ? pool->IndexOf(media) : -1;
    if (index < 0)
        return 0;
    std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(snapshot, 0));
    if (!record)
        return 0; // nothing changed
    history->Push(std::make_unique<CZEUndoUnitValuesCmd>(storeKind, index, std::move(record)));
    media->MakeThumbImage();
    return 1;
}
