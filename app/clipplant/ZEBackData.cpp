/*
 * Keeps snapshots of timeline edits and puts them back later, which is the storage side of undo.
 * The manager makes a snapshot object for the kind of edit, lets it read the current state and
 * returns a handle; a caller gets the object back through ZE_GetBackDataOfKind and calls its Apply
 * with a mode. The mode selects what is restored, and the result's bits tell what was done, with 0
 * for nothing. Filters are stored as category, id and values, so a snapshot does not depend on the
 * live filter objects. The manager owns snapshots and handles until Clear.
 */
#include "ZEBackData.h"

#include "VXInterface.h"
#include "ZEClipPlant.h"
#include "ZEEIFClipUnit.h"
#include "ZEEIFWrappers.h"
#include "ZEObjEditAttData.h"
#include "ZEObjEditData.h"
#include "ZETrackData.h"

namespace {

// Holds the plant's refresh lock for a scope and gives back its old state.
class CRefreshLock {
public:
    // The old state is read before the lock is set, so nested locks leave the outer one in force.
    // A null plant makes the whole object do nothing.
    explicit CRefreshLock(CZEClipPlant* plant) : m_plant(plant), m_old(plant && plant->IsRefreshLocked())
    {
        if (m_plant)
            m_plant->SetRefreshLock(true);
    }
    ~CRefreshLock()
    {
        if (m_plant)
            m_plant->SetRefreshLock(m_old);
    }

private:
    CZEClipPlant* m_plant;
    bool m_old;
};

// Rebuilds list from the snapshot: filters of the same category and id are
// taken back, the others made anew; the ones left over are deleted.
void Rebuild(CZEFilterData& list, CZEClipFilterBackData& snapshot)
{
    CZEFilterData aside;
    for (CQFObject* filter : list)
        aside.Add(filter);
    list.CVXPTRArray<CQFObject>::RemoveAll(); // moved, not deleted
    for (CQFObject* element : snapshot.m_filters) {
        auto* stored = static_cast<CZEFilterBackData*>(element);
        CZEEIFFilter* filter = nullptr;
        // With A and B in the list and B and C in the snapshot, B is reused, C is made anew and A
        // stays in aside, to go with it. The new order is the snapshot's.
        if (const int i = aside.FindIndex(stored->m_nCategory, stored->m_nId); i >= 0) {
            filter = aside.GetAt(i);
            // Taken out so that a second entry with the same category and id cannot match this
            // filter again.
            aside.Remove(i);
        } else {
            filter = ZE_NewFilterOfCategory(stored->m_nCategory, stored->m_nId, ZE_GetEngine());
        }
        // A filter that cannot be made is left out, and the rest are still restored.
        if (!filter)
            continue;
        // The values from before the edit, on a kept filter as on a new one.
        filter->ApplyValueList(&stored->m_values);
        list.Add(filter);
    }
}

} // namespace

// --- Track clips ---

void CZETClipBackData::Reset()
{
    m_nUnitValueA = m_nUnitValueB = m_nPosition = 0;
    m_nState = -1;
    m_section[0] = m_section[1] = 0;
    delete m_pFilters;
    // Null stands for a clip without a filter list, which Apply treats differently from an empty
    // list.
    m_pFilters = nullptr;
    m_nLevel = m_nMute = 0;
    // This flag, not the zeros above, tells whether level and mute were read.
    m_bHasLevel = false;
}

namespace {

// The unit of a track clip's edit (kind 2), or null.
CZEEIFClipUnit* ClipUnitOf(CZEObjEditData* edit)
{
    // The kind is tested first because the cast below is valid only for the attachment of a kind 2
    // edit.
    CZEObjEditAttData* att = edit && edit->GetEditKind() == 2 ? edit->GetAttData() : nullptr;
    return att ? static_cast<CZEClipObjEditAttData*>(att)->GetUnitEIF() : nullptr;
}

} // namespace

int CZETClipBackData::Take(CZEObjEditData* edit)
{
    // Emptied first, so a failed call leaves nothing from an earlier snapshot.
    Reset();
    CZETrackData* item = edit ? edit->GetTrackItem() : nullptr;
    if (!item)
        return 0;
    m_nPosition = edit->GetPosition();
    edit->GetSection(m_section[0], m_section[1]);
    if (CZEEIFClipUnit* unit = ClipUnitOf(edit)) {
        m_nLevel = unit->GetLevel();
        m_nMute = unit->GetMute();
        m_bHasLevel = true;
    }
    if (item->m_pFilters) {
        m_pFilters = new CZEClipFilterBackData;
        for (int i = 0; i < item->m_pFilters->GetCount(); ++i) {
            CZEEIFFilter* filter = item->m_pFilters->GetAt(i);
            auto* stored = new CZEFilterBackData;
            stored->m_nCategory = filter->GetCategory();
            stored->m_nId = filter->GetEffectId();
            if (!filter->SnapshotValues(&stored->m_values)) {
                delete stored; // values that cannot be read are not kept
                continue;
            }
            m_pFilters->m_filters.Add(stored);
        }
    }
    return 1;
}

// Mode 2 restores place and level, mode 3 the filters, mode 4 both. Result bits: 0x10 the place
// differed, 2 the move succeeded, 0x40 level or mute set, 0x300 filters replaced. A mode 4 call
// that moves the clip and restores filters, with the level unchanged, gives 0x312.
int CZETClipBackData::Apply(int mode, CZEObjEditData* edit)
{
    CZETrackData* item = edit ? edit->GetTrackItem() : nullptr;
    if (!item)
        return 0;
    int result = 0;
    if (mode == 2 || mode == 4) {
        // Locked only for this block: the old refresh state is back before level and filters are
        // handled.
        CRefreshLock lock(m_pManager->m_pPlant);
        int in = 0, out = 0;
        edit->GetSection(in, out);
        if (in != m_section[0] || out != m_section[1] || edit->GetPosition() != m_nPosition) {
            if (edit->MoveClip(m_nPosition, m_section[0], m_section[1]))
                result |= 2;
            result |= 0x10;
        }
    }
    CZEEIFClipUnit* unit = mode == 2 || mode == 4 ? ClipUnitOf(edit) : nullptr;
    if (unit && m_bHasLevel && (unit->GetLevel() != m_nLevel || unit->GetMute() != m_nMute)) {
        unit->SetLevel(m_nLevel);
        unit->SetMute(m_nMute);
        result |= 0x40;
    }
    CVXInterface* engine = ZE_GetEngine();
    // Stays null in mode 2 or without an engine, and the filters are then left alone.
    CVXIFObject* clip = (mode == 3 || mode == 4) && engine ? engine->GetTrackClip(edit->GetTrack(), edit->GetClipIndex())
                                                           : nullptr;
    if (clip) {
        // The engine must let go of the filters before Rebuild or delete can destroy them.
        auto detachAll = [&](CZEFilterData* list) {
            for (int i = 0; i < list->GetCount(); ++i)
                engine->DetachClipFilter(clip, list->GetAt(i)->GetFilter());
        };
        auto attachAll = [&](CZEFilterData* list) {
            for (int i = 0; i < list->GetCount(); ++i)
                engine->AttachClipFilter(clip, list->GetAt(i)->GetFilter());
        };
        // The clip had no filter list when the snapshot was taken, so a present one is removed
        // altogether.
        if (!m_pFilters) {
            if (item->m_pFilters) {
                detachAll(item->m_pFilters);
                delete item->m_pFilters;
                item->m_pFilters = nullptr;
                result |= 0x300;
            }
        } else {
            if (item->m_pFilters)
                detachAll(item->m_pFilters);
            else
                item->m_pFilters = new CZEFilterData;
            // Runs between detaching and attaching, so the engine gets the filters again in the
            // snapshot's order.
            Rebuild(*item->m_pFilters, *m_pFilters);
            attachAll(item->m_pFilters);
            result |= 0x300;
        }
        // Gives back the clip obtained from GetTrackClip, whichever branch was taken.
        engine->ReleaseObject(&clip);
    }
    return result;
}

// --- Transitions and transition filters ---

int CZETransitionBackData::Take(CZEObjEditData* edit)
{
    m_nStart = m_nEnd = 0;
    m_values.RemoveAll();
    CZEEIFFeatureUnit* feature = edit ? edit->GetFeature() : nullptr;
    if (!feature)
        return 0;
    int in = 0, out = 0;
    feature->GetSection(in, out);
    m_nStart = in;
    // The end is stored exclusive while sections are inclusive: 10 to 19 is kept as 10 and 20.
    // Apply subtracts the one again.
    m_nEnd = out + 1;
    feature->SnapshotValues(&m_values);
    return 1;
}

int CZETransitionBackData::Apply(int mode, CZEObjEditData* edit)
{
    CZEEIFFeatureUnit* feature = edit && mode == 5 ? edit->GetFeature() : nullptr;
    if (!feature)
        return 0;
    // The values go back in every case, the range only when it differs. The result is 8 for values
    // alone, 11 when the range was set too and 9 when SetRange failed.
    feature->ApplyValueList(&m_values);
    edit->Refresh();
    int in = 0, out = 0;
    feature->GetSection(in, out);
    if (in == m_nStart && out + 1 == m_nEnd)
        return 8;
    return edit->SetRange(m_nStart, m_nEnd - 1) ? 11 : 9;
}

int CZETransFilterBackData::Take(CZEObjEditData* edit)
{
    m_nStart = m_nEnd = 0;
    CZEEIFFeatureUnit* feature = edit ? edit->GetFeature() : nullptr;
    if (!feature)
        return 0;
    int in = 0, out = 0;
    feature->GetSection(in, out);
    m_nStart = in;
    m_nEnd = out + 1;
    auto* att = edit->GetEditKind() == 4 ? static_cast<CZETFilterEditAttData*>(edit->GetAttData()) : nullptr;
    // -1 means there is no form to restore, either because the edit is of another kind or because
    // it allows no states.
    m_nPosState = att && att->m_nAllowedStates ? att->m_nPosState : -1;
    return 1;
}

int CZETransFilterBackData::Apply(int mode, CZEObjEditData* edit)
{
    CZEEIFFeatureUnit* feature = edit && mode == 6 ? edit->GetFeature() : nullptr;
    if (!feature)
        return 0;
    int in = 0, out = 0;
    feature->GetSection(in, out);
    auto* att = edit->GetEditKind() == 4 ? static_cast<CZETFilterEditAttData*>(edit->GetAttData()) : nullptr;
    // Without a stored form or a present attachment there is nothing to compare, so the range
    // alone decides.
    const bool sameForm = m_nPosState < 0 || !att || att->m_nPosState == m_nPosState;
    if (in == m_nStart && out + 1 == m_nEnd && sameForm)
        return 0;
    // The timeline puts range and form back together; without it only the
    // range goes back.
    if (m_nPosState >= 0) {
        CZEEditRangeParam back(m_nStart, m_nEnd - 1, m_nPosState);
        // When this is refused, the code falls through and tries the range by itself.
        if (ZE_ApplyEditParam(edit, &back))
            return 3;
    }
    return edit->SetRange(m_nStart, m_nEnd - 1) ? 3 : 0;
}

// --- The manager ---

CZEBackHandle* CZEBackDataMgr::Take(int kind, CZEObjEditData* edit)
{
    if (!edit)
        return nullptr;
    CZEBackData* data = nullptr;
    switch (kind) {
    case 2: data = new CZETClipBackData(this); break;
    case 3: data = new CZETransitionBackData(this); break;
    case 4: data = new CZETransFilterBackData(this); break;
    default: return nullptr; // kind 1 needs the clip-unit wrappers
    }
    // A snapshot that could read nothing is dropped before it enters the lists, so every handle
    // leads to a filled one.
    if (!data->Take(edit)) {
        delete data;
        return nullptr;
    }
    // The count before Add is the position the new snapshot gets, so the handle's number is its
    // index in m_data.
    auto* handle = new CZEBackHandle {m_data.GetCount(), data};
    m_data.Add(data);
    m_handles.Add(handle);
    return handle;
}

void CZEBackDataMgr::Clear()
{
    // Every handle given out earlier is invalid from here on. The handles only point to the
    // snapshots, so the loop below deletes just the handles themselves.
    m_data.DeleteAll();
    for (CZEBackHandle* handle : m_handles)
        delete handle;
    m_handles.RemoveAll();
}

CZEBackData* ZE_GetBackDataOfKind(int kind, CZEBackHandle* handle)
{
    // The kind test lets the caller cast the result to the matching class. A null or empty handle
    // and a different kind all give null.
    return handle && handle->data && handle->data->GetKind() == kind ? handle->data : nullptr;
}
