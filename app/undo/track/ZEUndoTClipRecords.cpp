#include "ZEUndoTClipRecords.h"

#include "ZETrackData.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"

CZEUndoTClipRecord::CZEUndoTClipRecord(CZEUndoTClipRecord&&) noexcept = default;
CZEUndoTClipRecord& CZEUndoTClipRecord::operator=(CZEUndoTClipRecord&&) noexcept = default;
CZEUndoTClipRecord::~CZEUndoTClipRecord() = default;

bool CZEUndoTClipMakeAdt::Describe(CZETrackListCtrl* row, int trackIndex, int index, CZEUndoTClipRecord& record)
{
    CZEClipMgr* manager = m_pWnd ? m_pWnd->GetManager() : nullptr;
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    if (!manager || !item)
        return false;
    record.m_nTrackKind = row->GetKind();
    record.m_nTrackIndex = trackIndex;
    record.m_nIndex = index;
    return manager->DescribeTrackClip(manager->TracksOfKind(row->GetKind()), trackIndex, index, item->GetUnit(),
                                      record.m_clip);
}

bool CZEUndoTClipMakeAdt::RecordInserted(CZETrackListCtrl* row, int trackIndex, int index)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_INSERTED;
    if (!Describe(row, trackIndex, index, record))
        return false;
    m_records.push_back(std::move(record));
    return true;
}

bool CZEUndoTClipMakeAdt::RecordRemoved(CZETrackListCtrl* row, int trackIndex, int index)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_REMOVED;
    if (!Describe(row, trackIndex, index, record))
        return false;
    // The clip's filters come back with it.
    if (CZEFilterData* filters = row->GetTrackItem(index)->GetUnit()->m_pFilters)
        record.m_pFilters.reset(filters->Clone());
    m_records.push_back(std::move(record));
    return true;
}

bool CZEUndoTClipMakeAdt::RecordSplit(CZETrackListCtrl* row, int trackIndex, int index, int position)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_SPLIT;
    record.m_nPosition = position;
    if (!Describe(row, trackIndex, index, record))
        return false;
    m_records.push_back(std::move(record));
    return true;
}

bool CZEUndoTClipMakeAdt::RecordSection(CZETrackListCtrl* row, int trackIndex, int index, int newIn, int newOut)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_SECTION;
    record.m_nNewIn = newIn;
    record.m_nNewOut = newOut;
    if (!Describe(row, trackIndex, index, record))
        return false;
    m_records.push_back(std::move(record));
    return true;
}

bool CZEUndoTClipMakeAdt::RecordMute(CZETrackListCtrl* row, int trackIndex, int index, int newMute)
{
    CZEUndoTClipRecord record;
    record.m_nKind = ZE_TCLIP_REC_MUTE;
    record.m_nNewIn = newMute;
    if (!Describe(row, trackIndex, index, record))
        return false;
    m_records.push_back(std::move(record));
    return true;
}

int CZEUndoTClipMakeAdt::Push(int kind, int selectKind, int selectRow, int selectIndex)
{
    if (m_records.empty())
        return 0;
    auto* edit = new CZEUndoTClipEdit(kind, std::move(m_records));
    m_records.clear();
    edit->m_nSelect[0] = selectKind;
    edit->m_nSelect[1] = selectRow;
    edit->m_nSelect[2] = selectIndex;
    return ZE_PushUndoCmd(new CZEUndoTClipCmd(edit));
}

void CZEUndoTClipMakeAdt::Rollback()
{
    if (m_pWnd && !m_records.empty())
        m_pWnd->ReplayTClipRecords(m_records, false);
    m_records.clear();
}
