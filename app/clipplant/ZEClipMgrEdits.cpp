// The clip manager's edit start, its timeline preset select and the length
// change of an edited track clip.
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"

// Starts a clip edit on the manager's one anchor, points a timeline preset at the active row, and
// applies a length change to an edited track clip. A new edit reaches the sender first and then
// the other windows, which join with the same anchor and record. A preset uses the timeline's
// anchor, which is kept here so that the player can join it. The length change takes its row and
// clip index from the edit and writes the earlier values back into it.
CZEClipEditAnchor* CZEClipMgr::BeginClipEdit(CZEClipEditParter* sender, CZEObjEditModeData* record)
{
    m_anchor.SetPrimaryParter(sender);
    CZEObjEditData* edit = ZE_NewObjEditData(&m_anchor, record);
    m_anchor.SetEditData(edit);
    if (sender)
        sender->OnEditBegin(edit);
    const int kind = m_anchor.GetEditKind();
    // The snapshot is taken after the sender has seen the edit but before another window joins;
    // outside kinds 1 to 4 none is taken.
    if (kind >= 1 && kind <= 4)
        m_anchor.SetSnapshot(m_anchor.GetBackDataMgr().Take(kind, edit));
    ZE_SetEditOpenState(true);
    CZEClipEditParter* windows[] = {
        m_pPlayer ? m_pPlayer->GetEditParter() : nullptr,
        m_pContents ? m_pContents->GetEditParter() : nullptr,
        m_pTimeline ? m_pTimeline->GetEditParter() : nullptr,
    };
    for (CZEClipEditParter* window : windows)
        if (window && window != sender)
            window->JoinEdit(&m_anchor, record);
    // A record no edit data took (an unknown kind) is the manager's to drop.
    if (!edit)
        delete record;
    return &m_anchor;
}

void CZEClipMgr::SelectTimelineObject(CZEPreSetEditParter* sender, int kind)
{
    if ((kind == 2 || kind == 3) && m_pTimeline) {
        int index = -1;
        void* row = m_pTimeline->GetActiveRow(index);
        // An index still at -1 counts as no row, even if a row pointer came back.
        CZEPreSetAnchor* anchor = row && index != -1 ? m_pTimeline->GetPresetAnchor() : nullptr;
        if (anchor) {
            anchor->BeginPreset(sender, kind);
            if (anchor->GetPresetKind() == 2 || anchor->GetPresetKind() == 3) {
                anchor->m_pPrimary = m_pTimeline->GetPresetParter();
                anchor->m_pSelected = row;
                anchor->m_nItemIndex = index;
            }
        }
        // Without an active row this stores null, which also keeps the player from joining below.
        // For kinds other than 2 and 3 the earlier anchor stays.
        m_pPresetAnchor = anchor;
    }
    CZEPreSetEditParter* player = m_pPlayer ? m_pPlayer->GetPresetParter() : nullptr;
    if (m_pPresetAnchor && player && player != sender)
        player->JoinPreset(m_pPresetAnchor, kind);
}

int CZEClipMgr::SetEditedClipLength(CZETClipEditData* edit, int length, int extra)
{
    CZETClipEditAttData* att = edit && edit->GetEditKind() == 2 ? edit->ClipAtt() : nullptr;
    if (!att || !m_pTimeline)
        return 0;
    CZETClipEditModeData* record = att->GetClipRecord();
    const int kind = record->m_nTrackKind;
    const int row = record->m_nRow;
    if (!m_pTimeline->HasRow(kind, row) || m_pTimeline->IsRowLocked(kind, row))
        return 0;
    // The row stays busy until the matching call at the end, so a return added in between would
    // leave it so.
    m_pTimeline->SetRowBusy(kind, row, true);
    CZEUndoTBKClipInfo* info = m_pTimeline->RenewClipInfo();
    int64_t seconds = 0;
    int in = 0, out = 0;
    if (CVXInterface* engine = Engine())
        seconds = engine->GetTimelineSeconds();
    edit->GetSection(in, out);
    int index = -1;
    m_pTimeline->GetActiveRow(index);
    const int result = m_pTimeline->SetUnitLength(kind, row, att->m_nIndex, length, extra, info);
    int answer = 0;
    if (result != 0) {
        edit->m_nResult = result;
        // Both ends count: in 10 and out 59 give 50 frames. They were read before the length
        // changed.
        edit->m_nPrevLength = out - in + 1;
        edit->m_nPrevIn = in;
        edit->m_nPrevOut = out;
        edit->m_nPrevSeconds = seconds;
        edit->m_pClipInfo = info;
        answer = 1;
    }
    m_pTimeline->SetRowBusy(kind, row, false);
    return answer;
}
