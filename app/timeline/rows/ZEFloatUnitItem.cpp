/*
 * Keeps units detached from their track and gives up what they hold when the item dies. The
 * constructors store the unit and handle as passed, and the clip variant adds its own copies of
 * the trans-filters. Release works from the derived part down to the base and nulls what it frees,
 * because the base destructor runs the base Release a second time after a clip item's own.
 */
#include "ZEFloatUnitItem.h"

#include "ZEEIFWrappers.h"
#include "ZEClipMgr.h"
#include "ZEItemData.h"
#include "ZETrackData.h"

CZEFloatUnitItem::CZEFloatUnitItem(CQFObject* unit, CVXIFObject* handle, const int* placement)
    : m_pUnit(unit), m_pHandle(handle)
{
    if (placement) {
        m_placement[0] = placement[0];
        m_placement[1] = placement[1];
    }
}

CZEFloatUnitItem::~CZEFloatUnitItem() { CZEFloatUnitItem::Release(); }

void CZEFloatUnitItem::Release()
{
    // The handle is left alone here; only the clip variant hands its handle back.
    delete m_pUnit;
    m_pUnit = nullptr;
    m_placement[0] = -1;
}

CZETrackFloatTClipItem::CZETrackFloatTClipItem(CZETrackData* record, CVXIFObject* trackClip,
                                               const SZE_OBJ_HOLDER_PAIR* transFilters, const int* placement)
    : CZETrackFloatUnitItem(record, trackClip, placement)
{
    const bool any = transFilters && ((transFilters->start && transFilters->start->object) ||
                                      (transFilters->end && transFilters->end->object));
    if (!any)
        return;
    m_pTransFilters = std::make_unique<SZE_OBJ_HOLDER_PAIR>();
    auto copy = [](const SZE_OBJ_HOLDER* source, SZE_OBJ_HOLDER*& target, int edge) {
        // A side without an object leaves its target null, so a pair with one filter keeps just
        // that one.
        if (source && source->object)
            ZE_SetObjHolder(target, source->object->CreateCopy(source->object->m_pEngine), edge, (source->flags & 0x10) != 0);
    };
    copy(transFilters->start, m_pTransFilters->start, 1);
    copy(transFilters->end, m_pTransFilters->end, 2);
}

CZETrackFloatTClipItem::~CZETrackFloatTClipItem() { CZETrackFloatTClipItem::Release(); }

void CZETrackFloatTClipItem::Release()
{
    if (m_pHandle)
        if (CZEClipMgr* manager = ZE_GetClipMgr())
            manager->ReleaseObject(&m_pHandle);
    m_pHandle = nullptr;
    if (m_pTransFilters) {
        ZE_DeleteObjHolderPair(*m_pTransFilters);
        m_pTransFilters.reset();
    }
    CZEFloatUnitItem::Release();
}
