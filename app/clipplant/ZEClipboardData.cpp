/*
 * Holds what was last copied and turns it into new objects for pasting. Each copy call on the
 * clipboard drops the current record first, fills a new one and makes it current only when filling
 * succeeded. A paste asks GetItemOfKind, which has the record build a fresh item, so one copy can
 * be pasted repeatedly. Records differ in what they keep beside the item: unit values for media
 * items, placement and edge trans-filters for track clips, category and id for key-frame values.
 */
#include "ZEClipboardData.h"

#include <algorithm>
#include <memory>

#include "VXIFFilter.h"
#include "VXIFKFrameValueData.h"
#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEEIFClipUnit.h"
#include "ZEUsageReports.h"
#include "VXIFObjUnit.h"

// Defined here because the header only forward-declares the value type, and deleting it needs the
// full class.
CZEEIFKFValues::~CZEEIFKFValues() { delete m_pData; }

// --- Transitions, transition filters and multi-selections ---

int CZETrackFeatureCBData::Hold(const CZEEIFFeatureUnit* unit)
{
    // The old copy is deleted before the new one is made, so unit must not be the item this record
    // already holds.
    ClearItem();
    m_pItem = unit ? unit->CreateCopy(unit->m_pEngine) : nullptr;
    return m_pItem ? 1 : 0;
}

CQFObject* CZETrackFeatureCBData::MakeItem(void* arg)
{
    (void)arg;
    // The copy is made with the engine stored in the held unit; arg has no meaning for this kind.
    return GetUnit() ? GetUnit()->CreateCopy(GetUnit()->m_pEngine) : nullptr;
}

int CZETrackFeatureCBData::GetTrackKind() const
{
    return GetUnit() && GetUnit()->GetKind() == 0 ? 0 : -1;
}

int CZETrackFeatureCBData::GetSection(int out[2]) const
{
    if (!GetUnit())
        return 0;
    GetUnit()->GetSection(out[0], out[1]);
    return 1;
}

int CZECBUTractorCBData::CopyFrom(const CZECBUnitTractor* tractor)
{
    ClearItem();
    m_pItem = tractor ? tractor->Clone() : nullptr;
    return m_pItem ? 1 : 0;
}

CQFObject* CZETCBUTractorCBData::MakeItem(void* arg)
{
    (void)arg;
    return GetTractor() ? GetTractor()->Clone() : nullptr;
}

int CZETCBUTractorCBData::UsesMedia(CZEMediaData* media) const
{
    return GetTractor() ? GetTractor()->RefersTo(media) : 0;
}

// --- Media items ---

void CZEClipCBData::ClearItem()
{
    // The unit kind, sub-kind, length and values describe the item just deleted, so they are reset
    // with it and cannot leak into the next copy.
    CZEClipboardData::ClearItem();
    m_nUnitKind = m_nSubKind = m_nLength = -1;
    m_values.RemoveAll();
}

int CZEClipCBData::CopyFromClip(CZEMediaData* item)
{
    ClearItem();
    // An item without a producer cannot be copied, since the unit's sub-kind, length and values
    // are read through it. The record is then left empty.
    CVXIFObject* producer = item ? item->GetProducer(nullptr) : nullptr;
    if (!producer)
        return 0;
    CZEMediaData* copy = item->Clone(nullptr);
    if (!copy)
        return 0;
    m_nUnitKind = item->GetKind();
    // The unit's values (a title's or sticker's drawing object among them)
    // go with the copy: a paste after the source changed or went still
    // makes the unit as it was copied.
    CZEClipPlant* plant = ZE_GetClipPlant();
    // When no unit can be made for the producer the copy still succeeds, with sub-kind and length
    // left at -1 and no values.
    if (std::unique_ptr<CZEEIFClipUnit> unit{ZE_NewClipUnitOf(plant ? plant->GetEngine() : nullptr, producer)}) {
        m_nSubKind = unit->GetSubKind();
        m_nLength = unit->GetLength();
        unit->SnapshotValues(&m_values);
    }
    m_pItem = copy;
    return 1;
}

CQFObject* CZEClipCBData::MakeItem(void*)
{
    auto* held = static_cast<CZEMediaData*>(m_pItem);
    CZEClipPlant* plant = ZE_GetClipPlant();
    if (!held || !plant)
        return nullptr;
    CVXIFObject* producer = nullptr;
    // Kind 11 is opened again from its path; other kinds are generated from the stored kind,
    // sub-kind and length. A sub-kind of -1 is passed as 0, while a length of -1 goes through
    // unchanged.
    if (held->GetKind() == 11)
        producer = plant->OpenFileProducer(ZE_ToUtf8(held->GetPath()).c_str(), 11, 0.0f, -1, 0);
    else
        producer = plant->CreateUnitProducer(m_nUnitKind, std::max(0, m_nSubKind), nullptr, 0, m_nLength);
    if (!producer)
        return nullptr;
    if (std::unique_ptr<CZEEIFClipUnit> unit{ZE_NewClipUnitOf(plant->GetEngine(), producer)}) {
        // The new producer starts without the copied settings, so they are applied first and the
        // engine unit is refreshed afterwards.
        unit->ApplyValues(&m_values);
        if (CVXIFObjUnit* engineUnit = unit->GetUnit())
            engineUnit->Refresh(1);
    }
    return held->Clone(producer);
}

int CZEClipCBData::UsesMedia(CZEMediaData* media) const { return media && m_pItem == media ? 1 : 0; }

CQFObject* CZEClipCBDatas::MakeItem(void* arg)
{
    CZEObjArray* list = GetList();
    if (!list || list->IsEmpty())
        return nullptr;
    // All or nothing: if one element cannot be made, the whole paste yields null instead of a
    // shorter list.
    auto* made = new CZEObjArray;
    for (CQFObject* element : *list) {
        CQFObject* item = static_cast<CZEClipCBData*>(element)->MakeItem(arg);
        if (!item) {
            delete made;
            return nullptr;
        }
        made->Add(item);
    }
    return made;
}

int CZEClipCBDatas::UsesMedia(CZEMediaData* media) const
{
    if (CZEObjArray* list = GetList())
        for (CQFObject* element : *list)
            if (static_cast<CZEClipCBData*>(element)->UsesMedia(media))
                return 1;
    return 0;
}

// --- Track clips ---

void CZETrackClipCBData::ClearItem()
{
    CZEClipboardData::ClearItem();
    m_nClipType = 0;
    m_nSpeed = m_nLength = -1;
    m_nUnitValueA = m_nUnitValueB = 0;
    m_section[0] = m_section[1] = -1;
    delete m_pTransFilters;
    m_pTransFilters = nullptr;
}

namespace {

// A copy of a track clip's record with copies of its filters.
CZETrackData* CopyTrackData(CZETrackData* data)
{
    // Returns null when the record cannot be duplicated; a record without filters gives a copy
    // without them.
    CZETrackData* copy = data->Duplicate(true);
    if (copy && data->m_pFilters)
        copy->m_pFilters = data->m_pFilters->Clone();
    return copy;
}

// Sorts the store kind into the clip type that decides which measure is kept: type 1 keeps a
// speed, types 2 and 3 keep a length, and type 0 keeps neither.
int ClipTypeOf(CZETrackData* data)
{
    switch (data->GetStoreKind()) {
    case ZE_STORE_SPEED_COPY: return 1;
    case ZE_STORE_ENGINE_COPY: return 2;
    case ZE_STORE_OWNED_UNIT:
    case ZE_STORE_TRACK_ITEM: return 3;
    default: return 0;
    }
}

} // namespace

namespace {

// A shared start trans-filter travels only when the copied row holds it (it
// is then marked shared in a pack); a shared end one never does.
CZETransFilterUnitData* CopyEdgeTransFilters(CZEClipTrack* row, CZETrackData* data)
{
    CZEEIFTransFilter* start = data->m_pStartTransFilter;
    CZEEIFTransFilter* end = data->m_pEndTransFilter;
    // Without a row this is false, so a shared start filter is then left out and only an unshared
    // one can travel.
    const bool rowHoldsStart = start && row && row->m_transFilters.GetIndex(start) >= 0;
    const bool copyStart = start && (!start->m_bShared || rowHoldsStart);
    const bool copyEnd = end && !end->m_bShared;
    // Both edges need a pack. A lone start gets a single record marked 17 when shared and 1
    // otherwise, and a lone end gets 2.
    if (copyStart && copyEnd) {
        auto* pack = new CZETransFilterPackData;
        pack->SetStart(start, rowHoldsStart);
        pack->SetEnd(end, false);
        return pack;
    }
    if (copyStart)
        return new CZETransFilterSingleData(start, start->m_bShared ? 17 : 1);
    if (copyEnd)
        return new CZETransFilterSingleData(end, 2);
    return nullptr;
}

} // namespace

int CZETrackClipCBData::CopyFromTrackClip(CZEClipTrack* row, CZETrackData* data, CVXIFObject* track, int index)
{
    ClearItem();
    CVXInterface* engine = ZE_GetEngine();
    if (!data || !track || !engine)
        return 0;
    CZETrackData* copy = CopyTrackData(data);
    // A record without media is refused, and the half-made copy is deleted before it could become
    // the held item.
    if (!copy || !copy->m_pMedia) {
        delete copy;
        return 0;
    }
    m_pItem = copy;
    m_nClipType = ClipTypeOf(data);
    // If the engine has no clip at index the copy still succeeds, but speed, length and section
    // stay at -1. The clip handle obtained here must be released again.
    if (CVXIFObject* clip = engine->GetTrackClip(track, index)) {
        if (m_nClipType == 1)
            m_nSpeed = engine->GetClipWarpSpeed(clip);
        else if (m_nClipType == 2 || m_nClipType == 3)
            m_nLength = engine->GetClipLength(clip);
        engine->GetSection(clip, &m_section[0], &m_section[1]);
        engine->ReleaseObject(&clip);
    }
    m_pTransFilters = CopyEdgeTransFilters(row, data);
    return 1;
}

CQFObject* CZETrackClipCBData::MakeItem(void* arg)
{
    CZETrackData* held = GetData();
    if (!held)
        return nullptr;
    CZETrackData* copy = CopyTrackData(held);
    if (!copy)
        return nullptr;
    // The options tell the caller how to place the returned copy. For a type 1 clip with speed
    // 200, speedPercent is 200 and referenceValue 0; for a type 2 clip of length 90, speedPercent
    // is -1 and referenceValue 90.
    if (auto* options = static_cast<SZE_TRACK_CLIP_OPT*>(arg)) {
        options->clipIndex.m_nType = m_nClipType;
        // The index is looked up at paste time, because the pool may have changed since the copy.
        // It is -1 when the media has no node or there is no clip manager.
        options->clipIndex.m_nMediaIndex = copy->m_pMedia && copy->m_pMedia->m_pNode
                                               ? (ZE_GetClipMgr() ? ZE_GetClipMgr()->GetNormalPool()->IndexOf(copy->m_pMedia) : -1)
                                               : -1;
        options->in = m_section[0];
        options->out = m_section[1];
        options->unitValueA = m_nUnitValueA;
        options->referenceValue = m_nClipType == 2 || m_nClipType == 3 ? m_nLength : 0;
        options->speedPercent = m_nClipType == 1 ? m_nSpeed : -1;
        options->unitValueB = m_nUnitValueB;
        options->reverse = 0;
        // Lent, not copied: the pointer is valid only while this record lives, so the caller must
        // neither delete it nor keep it past the next copy or drop.
        options->transFilters = m_pTransFilters;
    }
    return copy;
}

int CZETrackClipCBData::UsesMedia(CZEMediaData* media) const
{
    CZETrackData* held = GetData();
    // A clip counts as using media either directly or through its source media.
    return media && held && (held->m_pMedia == media || held->GetSourceMedia() == media) ? 1 : 0;
}

int CZETrackClipCBData::GetTrackKind() const
{
    CZETrackData* held = GetData();
    // Any track kind other than 1 is reported as 0, and -1 means the record is empty.
    return held ? (held->GetTrackKind() == 1 ? 1 : 0) : -1;
}

int CZETrackClipCBData::GetSection(int out[2]) const
{
    // Success means only that a clip is held; the section is still -1, -1 if the engine clip was
    // not found when copying.
    if (!m_pItem)
        return 0;
    out[0] = m_section[0];
    out[1] = m_section[1];
    return 1;
}

// --- Key-frame values ---

CQFObject* CZEKFrameValuesCBData::MakeItem(void*)
{
    auto* held = static_cast<CZEEIFKFValues*>(m_pItem);
    // Each paste gets its own duplicate, because the wrapper deletes its data when it goes.
    CVXIFKFrameValueData* copy = held && held->GetData() ? held->GetData()->Duplicate() : nullptr;
    return copy ? new CZEEIFKFValues(copy) : nullptr;
}

// --- The clipboard ---

void CZEClipboard::Drop()
{
    delete m_pData;
    m_pData = nullptr;
    m_nWord = 0;
}

void CZEClipboard::SetData(CZEClipboardData* record)
{
    // Takes ownership of record. The current one is deleted first, so record must not be the one
    // already held.
    Drop();
    m_pData = record;
}

int CZEClipboard::CopyClips(const CVXPTRArray<CZEMediaData>& items)
{
    // The copies are not uses: nothing is counted while they are made.
    const CZEUsageCountingPause pause;
    Drop();
    auto* record = new CZEClipCBDatas(this);
    auto* list = new CZEObjArray;
    // The list is attached before it is filled, so deleting the record on a failure also reaches
    // the elements. An empty items array still gives a current record, but pasting from it returns
    // null.
    record->m_pItem = list;
    for (CZEMediaData* item : items) {
        auto* element = new CZEClipCBData(this);
        if (!element->CopyFromClip(item)) {
            delete element;
            delete record; // with every element made so far
            return 0;
        }
        list->Add(element);
    }
    m_pData = record;
    return 1;
}

int CZEClipboard::CopyTrackClip(CZETrackData* data, CVXIFObject* track, int index)
{
    const CZEUsageCountingPause pause;
    Drop();
    auto* record = new CZETrackClipCBData(this);
    // No row is passed, so a shared start trans-filter is not carried along by this route.
    if (!record->CopyFromTrackClip(nullptr, data, track, index)) {
        delete record;
        return 0;
    }
    m_pData = record;
    return 1;
}

int CZEClipboard::CopyKeyFrameValues(CZEEIFFilter* source, int index)
{
    Drop();
    CVXIFKFrameValueData* data = source && source->GetFilter() ? source->GetFilter()->CopyKeyFrameValues(index) : nullptr;
    if (!data)
        return 0;
    auto* record = new CZEKFrameValuesCBData(this);
    // The wrapper takes over data, and the record owns the wrapper. Category and id are kept
    // beside it so that HasDataLike can match the values to the same effect.
    record->m_pItem = new CZEEIFKFValues(data);
    record->m_nCategory = source->GetCategory();
    record->m_nId = source->GetEffectId();
    m_pData = record;
    return 1;
}

namespace {

// Makes the record current when fill succeeded, else deletes it.
template <class Record, class Source>
int CopyInto(Record* record, const Source* source, CZEClipboardData*& current)
{
    if (!record->CopyFrom(source)) {
        delete record;
        return 0;
    }
    current = record;
    return 1;
}

} // namespace

int CZEClipboard::CopyTransition(const CZEEIFTransition* transition)
{
    const CZEUsageCountingPause pause;
    Drop();
    return CopyInto(new CZETrackTransitionCBData(this), transition, m_pData);
}

int CZEClipboard::CopyTransFilter(const CZEEIFTransFilter* filter)
{
    const CZEUsageCountingPause pause;
    Drop();
    return CopyInto(new CZETrackTransEffectCBData(this), filter, m_pData);
}

int CZEClipboard::CopyUnits(const CZECBUnitTractor* tractor)
{
    const CZEUsageCountingPause pause;
    Drop();
    return CopyInto(new CZETCBUTractorCBData(this), tractor, m_pData);
}

bool CZEClipboard::HasDataLike(const SZE_CLIP_QUERY& query) const
{
    if (!m_pData || m_pData->GetKind() != query.kind || query.kind < 1 || query.kind > 7)
        return false;
    // The meaning of the query's fields depends on its kind: for 5, a is the category and b the
    // id; for 2, 3 and 6, a is the track kind and b is ignored. For the rest a matching kind is
    // enough. The casts rely on each kind number belonging to one record family.
    switch (query.kind) {
    case 5: {
        const auto* record = static_cast<const CZEKFrameValuesCBData*>(m_pData);
        return record->m_nCategory == query.a && record->m_nId == query.b;
    }
    case 2:
    case 3:
    case 6:
        return static_cast<const CZETrackUnitCBData*>(m_pData)->GetTrackKind() == query.a;
    default:
        return true;
    }
}

CQFObject* CZEClipboard::GetItemOfKind(int kind, void* arg)
{
    // A record of another kind gives null and stays in place. A successful call leaves the record
    // too, and the caller owns the new item.
    return m_pData && m_pData->GetKind() == kind ? m_pData->MakeItem(arg) : nullptr;
}

bool CZEClipboard::DropIfUses(CZEMediaData* media)
{
    if (!m_pData || !m_pData->UsesMedia(media))
        return false;
    Drop();
    return true;
}
