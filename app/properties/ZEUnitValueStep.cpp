/*
 * Records a unit's value edit as an undo step and replays it in either direction. Pushing compares
 * the unit with the snapshot taken before the edit and stores the difference with the media's pool
 * kind and index. Undo and redo look the media up from that place, wrap its producer anew and
 * apply one side of the record. No pointer to the media or the unit is kept in a step.
 */
#include "ZEUnitValueStep.h"

#include "UndoValueData.h"
#include "VXIFObjUnit.h"
#include "ZEClipMgr.h"
#include "ZEEIFClipUnit.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEValueData.h"

namespace {

ZEUnitPicturesListener& PicturesListener()
{
    // Built on first use and empty until a listener is set, which RemakePictures tests before
    // calling.
    static ZEUnitPicturesListener listener;
    return listener;
}

// The media's picture made again, and the listener told.
void RemakePictures(CZEMediaData* media)
{
    media->MakeThumbImage();
    if (const ZEUnitPicturesListener& listener = PicturesListener())
        listener(media);
}

CZEMediaDataPool* PoolOfKind(CZEClipMgr* manager, int storeKind)
{
    if (!manager)
        return nullptr;
    switch (storeKind) {
    case ZE_STORE_NORMAL: return manager->GetNormalPool();
    case ZE_STORE_OWNED_UNIT: return manager->GetOwnedPool();
    // A store kind without a pool here gives null, so no step is pushed for it and none is
    // applied.
    default: return nullptr;
    }
}

} // namespace

void ZE_SetUnitPicturesListener(ZEUnitPicturesListener listener) { PicturesListener() = std::move(listener); }

CZEUndoUnitValuesCmd::CZEUndoUnitValuesCmd(const SZE_UNIT_PLACE& place, std::unique_ptr<CUndoValueData> record)
    : m_place(place), m_pRecord(std::move(record))
{
}

CZEUndoUnitValuesCmd::~CZEUndoUnitValuesCmd() = default;

void CZEUndoUnitValuesCmd::SetNames(std::u16string before, std::u16string after)
{
    m_names[0] = std::move(before);
    m_names[1] = std::move(after);
}

int CZEUndoUnitValuesCmd::Apply(int side)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZEMediaDataPool* pool = PoolOfKind(manager, m_place.storeKind);
    // The index is checked against the pool's present count, as the pool may have changed since
    // the push.
    CZEMediaData* media = pool && m_place.index >= 0 && m_place.index < pool->GetCount() ? pool->GetAt(m_place.index)
                                                                                          : nullptr;
    if (!media || (!m_pRecord && !m_names[side]))
        return 0;
    if (const std::optional<std::u16string>& name = m_names[side])
        media->SetName(name->c_str());
    // A step holding only names is complete here and needs no unit.
    if (!m_pRecord)
        return 1;
    std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(manager->Engine(), media->GetProducer(nullptr)));
    if (!unit)
        return 0;
    unit->ApplyUndoData(m_pRecord.get(), side);
    if (unit->GetUnit())
        unit->GetUnit()->Refresh(1);
    // Comes after the values are applied and the unit refreshed, so the new picture is made from
    // them.
    RemakePictures(media);
    return 1;
}

namespace {

int Push(CZEEIFClipUnit* unit, const SZE_UNIT_PLACE& place, const CZEValueData* snapshot,
         const std::u16string* oldName, const std::u16string& newName)
{
    CZEUndoService* history = ZE_GetUndoService();
    if (!unit || !snapshot || !history)
        return 0;
    // A null record means no value differs from the snapshot; a step is then made only for a
    // changed name.
    std::unique_ptr<CUndoValueData> record(unit->MakeUndoData(snapshot, 0));
    const bool renamed = oldName && *oldName != newName;
    if (!record && !renamed)
        return 0; // nothing changed
    auto step = std::make_unique<CZEUndoUnitValuesCmd>(place, std::move(record));
    if (renamed)
        step->SetNames(*oldName, newName);
    // The history takes ownership of the step, and the step already owns the record.
    history->Push(std::move(step));
    return 1;
}

} // namespace

int ZE_PushUnitValueStep(CZEEIFClipUnit* unit, CZEMediaData* media, const CZEValueData* snapshot,
                         const char16_t* oldName)
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    if (!media || !manager)
        return 0;
    SZE_UNIT_PLACE place;
    place.storeKind = media->GetStoreKind();
    CZEMediaDataPool* pool = PoolOfKind(manager, place.storeKind);
    place.index = pool ? pool->IndexOf(media) : -1;
    // A media that is not in its pool could not be found again at undo, so it gets no step.
    if (place.index < 0)
        return 0;
    const std::u16string before = oldName ? std::u16string(oldName) : std::u16string();
    const VXWChar* now = media->GetName();
    // Without oldName a null is passed on, so the name stays out of the step; an empty old name
    // still counts as a name and is compared.
    const int pushed = Push(unit, place, snapshot, oldName ? &before : nullptr, now ? std::u16string(now) : std::u16string());
    if (pushed)
        RemakePictures(media);
    return pushed;
}
