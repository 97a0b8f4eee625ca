/*
 * Collects the row steps of one clip edit and turns them into a single undo command. The
 * constructor notes the window's state before the edit, the Record methods append a step each as
 * the edit goes on, and Push compares the window with the noted state and hands everything to the
 * history. Rollback instead replays the steps backwards through the window when the edit fails.
 * The order of the records is the order of the changes, and the replay depends on it.
 */
#include "ZEUndoTClipRecords.h"

#include "UndoValueData.h"

#include "ZEEIFWrappers.h"
#include "ZEMediaDataArray.h"
#include "ZEMediaPools.h"
#include "ZETrackData.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"

// Defaulted here and not in the header because the record's unique pointers hold types the header
// just declares; destroying or moving them needs the full types included above.
CZEUndoTClipRecord::CZEUndoTClipRecord(CZEUndoTClipRecord&&) noexcept = default;
CZEUndoTClipRecord& CZEUndoTClipRecord::operator=(CZEUndoTClipRecord&&) noexcept = default;
CZEUndoTClipRecord::~CZEUndoTClipRecord() = default;

// The record is built locally and appended last, so a failure leaves the list as it was. The
// returned pointer leads into the vector and holds until the next record is added or the list is
// handed over.
CZEUndoTClipRecord* CZEUndoTClipMakeAdt::Add(int kind, CZETrackListCtrl* row, int trackIndex, int index)
{
    CZEClipMgr* manager = m_pWnd ? m_pWnd->GetManager() : nullptr;
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    if (!manager || !item)
        return nullptr;
    CZEUndoTClipRecord record;
    record.m_nKind = kind;
    record.m_nTrackKind = row->GetKind();
    record.m_nTrackIndex = trackIndex;
    record.m_nIndex = index;
    // Describes the clip as it is at this moment. Callers that rely on the old section or mute
    // flag must therefore record before they change the clip.
    if (!manager->DescribeTrackClip(manager->TracksOfKind(row->GetKind()), trackIndex, index, item->GetUnit(),
                                    record.m_clip))
        return nullptr;
    m_records.push_back(std::move(record));
    return &m_records.back();
}

bool CZEUndoTClipMakeAdt::RecordInserted(CZETrackListCtrl* row, int trackIndex, int index)
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_INSERTED, row, trackIndex, index);
    if (!record)
        return false;
    // A clip inserted with filters (a move, a paste) gets them again on redo.
    if (CZEFilterData* filters = row->GetTrackItem(index)->GetUnit()->m_pFilters)
        record->m_pFilters.reset(filters->Clone());
    return true;
}

// Has to run while the clip is still in the row, since both its placement and its filters are read
// from there. The filters are cloned, so the record does not depend on the removed clip.
bool CZEUndoTClipMakeAdt::RecordRemoved(CZETrackListCtrl* row, int trackIndex, int index)
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_REMOVED, row, trackIndex, index);
    if (!record)
        return false;
    // The clip's filters come back with it.
    if (CZEFilterData* filters = row->GetTrackItem(index)->GetUnit()->m_pFilters)
        record->m_pFilters.reset(filters->Clone());
    return true;
}

bool CZEUndoTClipMakeAdt::RecordSplit(CZETrackListCtrl* row, int trackIndex, int index, int position)
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_SPLIT, row, trackIndex, index);
    if (record)
        record->m_nPosition = position;
    return record != nullptr;
}

bool CZEUndoTClipMakeAdt::RecordSection(CZETrackListCtrl* row, int trackIndex, int index, int newIn, int newOut)
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_SECTION, row, trackIndex, index);
    if (record) {
        record->m_nNewIn = newIn;
        record->m_nNewOut = newOut;
    }
    return record != nullptr;
}

bool CZEUndoTClipMakeAdt::RecordMute(CZETrackListCtrl* row, int trackIndex, int index, int newMute)
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_MUTE, row, trackIndex, index);
    // The new mute flag borrows m_nNewIn; the old one is in m_clip, filled by Add.
    if (record)
        record->m_nNewIn = newMute;
    return record != nullptr;
}

bool CZEUndoTClipMakeAdt::RecordLevel(CZETrackListCtrl* row, int trackIndex, int index, const int before[2],
                                      const int after[2])
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_LEVEL, row, trackIndex, index);
    if (!record)
        return false;
    // Add described the clip as it is now, which may already be after the change, so the caller's
    // values replace its level and mute. Before {80, 0} and after {60, 1} give level 80 and mute 0
    // in m_clip, 60 in m_nNewOut and 1 in m_nNewIn.
    record->m_clip.m_nLevel = before[0];
    record->m_clip.m_nMute = before[1];
    record->m_nNewOut = after[0];
    record->m_nNewIn = after[1];
    return true;
}

bool CZEUndoTClipMakeAdt::RecordRun(CZETrackListCtrl* row, int trackIndex, int index, const CZEMediaDataArray& media)
{
    CZEClipMgr* manager = m_pWnd ? m_pWnd->GetManager() : nullptr;
    if (!manager || !row || media.IsEmpty())
        return false;
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_RUN;
    record.m_nTrackKind = row->GetKind();
    record.m_nTrackIndex = trackIndex;
    record.m_nIndex = index;
    // Pool numbers are gathered in the order of the run, so media at pool places 4, 2 and 7 are
    // kept as 4, 2, 7. One media outside the pool gives up the whole run before anything is
    // appended.
    for (int i = 0; i < media.GetCount(); ++i) {
        const int pool = manager->GetNormalPool()->IndexOf(media.Get(i));
        if (pool < 0)
            return false;
        record.m_poolIndexes.push_back(pool);
    }
    m_records.push_back(std::move(record));
    return true;
}

bool CZEUndoTClipMakeAdt::RecordFilters(CZETrackListCtrl* row, int trackIndex, int index,
                                        std::unique_ptr<CZEFilterData> before)
{
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_FILTERS, row, trackIndex, index);
    if (!record)
        return false;
    record->m_pFilters = std::move(before);
    // Reads the clip's present filters as the new side, so this must be called after the change.
    // With no filters left, m_pNewFilters stays null.
    if (CZEFilterData* filters = row->GetTrackItem(index)->GetUnit()->m_pFilters)
        record->m_pNewFilters.reset(filters->Clone());
    return true;
}

bool CZEUndoTClipMakeAdt::RecordValues(CZETrackListCtrl* row, int trackIndex, int index, int filter,
                                       std::unique_ptr<CUndoValueData> values)
{
    // Tested before Add, so that no record without values gets into the list.
    if (!values)
        return false;
    CZEUndoTClipRecord* record = Add(ZE_TCLIP_REC_VALUES, row, trackIndex, index);
    if (!record)
        return false;
    record->m_nPosition = filter;
    record->m_pValues = std::move(values);
    return true;
}

CZEUndoTClipMakeAdt::CZEUndoTClipMakeAdt(CZETrackWnd* window) : m_pWnd(window)
{
    // Must happen before the first change, because Push tells from these values what the edit did
    // to the range and the active track. Without a window they stay -1 and Push notes neither.
    if (m_pWnd) {
        m_pWnd->GetPartRange(m_nPartBefore[0], m_nPartBefore[1]);
        m_nActiveBefore[0] = m_pWnd->GetActiveKind();
        m_nActiveBefore[1] = m_pWnd->GetActiveIndex();
    }
}

int CZEUndoTClipMakeAdt::Push(int kind, int selectKind, int selectRow, int selectIndex)
{
    if (m_records.empty())
        return 0;
    auto* edit = new CZEUndoTClipEdit(kind, std::move(m_records));
    // Leaves this object empty: a Rollback after Push finds no steps to take back, and a second
    // Push answers 0.
    m_records.clear();
    edit->m_nSelect[0] = selectKind;
    edit->m_nSelect[1] = selectRow;
    edit->m_nSelect[2] = selectIndex;
    for (int trackKind = 0; trackKind < 2; ++trackKind) {
        edit->m_nTracksBefore[trackKind] = m_nTracksBefore[trackKind];
        edit->m_nTracksAfter[trackKind] = m_nTracksAfter[trackKind];
    }
    // The window closes a range the content now ends at or before, and cuts
    // one the content ends inside; a range the content still covers stays.
    if (m_pWnd && m_nPartBefore[0] != -1) {
        const int end = m_pWnd->GetContentEnd();
        // For a range of 100 to 200, a content end of 80 closes it and one of 150 cuts it, so both
        // are noted; at an end of 200 the range is still covered and the edit keeps -1, -1.
        if (m_nPartBefore[0] >= end || m_nPartBefore[1] > end) {
            edit->m_nPartRange[0] = m_nPartBefore[0];
            edit->m_nPartRange[1] = m_nPartBefore[1];
        }
    }
    const int activeKind = m_pWnd ? m_pWnd->GetActiveKind() : -1;
    const int activeIndex = m_pWnd ? m_pWnd->GetActiveIndex() : -1;
    // Noted when both sides are known and differ in kind or index; otherwise the edit keeps its -1
    // values and the replay leaves the active track alone.
    if (m_nActiveBefore[0] >= 0 && activeKind >= 0 &&
        (activeKind != m_nActiveBefore[0] || activeIndex != m_nActiveBefore[1])) {
        edit->m_nActiveBefore[0] = m_nActiveBefore[0];
        edit->m_nActiveBefore[1] = m_nActiveBefore[1];
        edit->m_nActiveAfter[0] = activeKind;
        edit->m_nActiveAfter[1] = activeIndex;
    }
    return ZE_PushUndoCmd(new CZEUndoTClipCmd(edit));
}

void CZEUndoTClipMakeAdt::Rollback()
{
    // The false asks for the undo direction. Without a window the steps are forgotten without
    // being replayed.
    if (m_pWnd && !m_records.empty())
        m_pWnd->ReplayTClipRecords(m_records, false);
    m_records.clear();
}

void CZEUndoTClipMakeAdt::RecordForm(int trackKind, int trackIndex, int index, const SZE_TCLIP_FORM& before,
                                     const SZE_TCLIP_FORM& after)
{
    // Does not go through Add: the caller supplies both sides, so no clip has to be described, the
    // call cannot be refused, and m_clip keeps its defaults.
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_FORM;
    record.m_nTrackKind = trackKind;
    record.m_nTrackIndex = trackIndex;
    record.m_nIndex = index;
    record.m_forms[0] = before;
    record.m_forms[1] = after;
    m_records.push_back(std::move(record));
}

void CZEUndoTClipMakeAdt::RecordTransFilterRange(int trackKind, int trackIndex, const SZE_TCLIP_TF& before,
                                                 const SZE_TCLIP_TF& after)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_TF_RANGE;
    record.m_nTrackKind = trackKind;
    record.m_nTrackIndex = trackIndex;
    // The trans-filter's own index travels inside m_tf, since it can differ before and after;
    // m_nIndex stays -1.
    record.m_tf[0] = before;
    record.m_tf[1] = after;
    m_records.push_back(std::move(record));
}

void CZEUndoTClipMakeAdt::RecordTransFilterRemoved(int trackKind, int trackIndex, const SZE_TCLIP_TF& place,
                                                   CZEEIFFeatureUnit* copy)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_TF_REMOVED;
    record.m_nTrackKind = trackKind;
    record.m_nTrackIndex = trackIndex;
    record.m_tf[0] = place;
    // The record owns the copy from here on, so the caller must not delete it or pass the unit
    // that is still on the track.
    record.m_pTransFilter.reset(copy);
    m_records.push_back(std::move(record));
}

void CZEUndoTClipMakeAdt::RecordTransFilterAdded(int trackKind, int trackIndex, const SZE_TCLIP_TF& place,
                                                 CZEEIFFeatureUnit* copy)
{
    RecordTransFilterRemoved(trackKind, trackIndex, place, copy);
    // Adding and removing need the same data and differ in which direction puts the trans-filter
    // back. The call above appends without fail, so back() is its record.
    m_records.back().m_nKind = ZE_TCLIP_REC_TF_ADDED;
}
