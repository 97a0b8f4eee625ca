// The timeline window's entries into the edits of the selected clip made
// outside the rows: the property panel of the clip (the main frame opens
// it), the length or speed dialog applied as one undo step, and the seeks to
// the selected unit they begin with.
#include "ZEClipEditAnchor.h"
#include "ZEClipEditLengthDlg.h"
#include "ZEClipEditSpeedDlg.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEObjEditModeData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"

namespace {

// The engine's handle of a row's track clip, given back on leaving scope.
class CTrackClipHandle {
public:
    CTrackClipHandle(CZEClipMgr* manager, CVXIFObject* track, int index)
        : m_pManager(manager), m_pClip(manager && track ? manager->GetTrackClip(track, index) : nullptr)
    {
    }
    CTrackClipHandle(const CTrackClipHandle&) = delete;
    CTrackClipHandle& operator=(const CTrackClipHandle&) = delete;
    ~CTrackClipHandle()
    {
        if (m_pClip)
            m_pManager->ReleaseObject(&m_pClip);
    }
    CVXIFObject* Get() const { return m_pClip; }

private:
    CZEClipMgr* m_pManager;
    CVXIFObject* m_pClip;
};

// The edit modes' first step: the track of the first selected unit becomes
// the active one.
void ActivateFirstSelectedTrack(CZETrackWnd* window)
{
    int audio = 0;
    const int index = window->GetMultiSel() ? window->GetMultiSel()->GetFirstSelIndex(audio) : -1;
    if (index >= 0)
        window->SetActiveTrackAt(audio ? 1 : 0, index);
}

// The selected clip of the active row when that row takes edits (and its
// index), else null.
CZETrackItem* GetSelectedEditItem(CZETrackWnd* window, int* index)
{
    CZETrackListCtrl* row = window->GetActiveRow();
    if (!row || (row->GetFlags() & ZE_ROW_LOCKED))
        return nullptr;
    std::vector<int> selection;
    row->GetSelectedIndices(selection);
    CZETrackItem* item = selection.empty() ? nullptr : row->GetTrackItem(selection.front());
    if (!item || item->IsBlank())
        return nullptr;
    if (index)
        *index = selection.front();
    return item;
}

} // namespace

void CZETrackWnd::EnterClipEditMode(int type)
{
    ActivateFirstSelectedTrack(this);
    CZETrackListCtrl* row = GetActiveRow();
    CZETrackItem* item = GetSelectedEditItem(this, nullptr);
    if (!item)
        return;
    const int start = item->m_nStart;
    const int cursor = m_pRuler ? m_pRuler->GetCursorFrame() : 0;
    EndRunningEdits();
    if (type == 3) {
        // The property panel of the unit, shown with the unit under the
        // cursor; the panel makes no edit record.
        CZETrackData* unit = item->GetUnit();
        if (!unit)
            return;
        if (start != cursor)
            SeekToSelectedUnit(0);
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT, reinterpret_cast<ui::LPARAM>(unit));
        return;
    }
    // Volume and mute belong to media clips with sound or picture only.
    if (type == 0 && !row->IsSelectedClipAV())
        return;
    const int mode = type == 0 ? 1 : 2;
    int index = -1;
    GetSelectedEditItem(this, &index);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(row->GetKind(), m_nActive) : nullptr;
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    if (!track || !engine || index < 0)
        return;
    // The record owns the engine's handle of the track clip; the dock is the
    // edit's primary parter and takes it over into the history at its end.
    CVXIFObject* clip = m_pManager->GetTrackClip(track->m_pTrack, index);
    auto* record =
        new CZETClipEditModeData(engine, index, item->GetUnit(), clip, start, row->GetKind(), m_nActive, mode);
    m_pManager->BeginClipEdit(m_pDock ? m_pDock->GetEditParter() : nullptr, record);
    if (start != cursor) {
        if (type == 0) {
            SeekToSelectedUnit(0);
            return;
        }
        if (m_pDock)
            m_pDock->SetPlayCursorPos(start, false);
    }
    if (type == 1)
        m_pManager->PreviewClipAt(row->GetKind(), clip, m_nActive, start);
}

int CZETrackWnd::SeekToSelectedUnit(int which)
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row || row->GetItemCount() == 0)
        return -1;
    std::vector<int> selection;
    row->GetSelectedIndices(selection);
    CZETrackItem* item = row->GetTrackItem(selection.empty() ? row->GetItemCount() - 1 : selection.front());
    if (!item)
        return -1;
    const int frame = which == 0 ? item->m_nStart : which == 1 ? item->GetEnd() - 1 : item->GetEnd();
    if (m_pDock) {
        m_pDock->SeekTo(frame, true);
        m_pDock->SetPlayCursorPos(frame, false);
    }
    if (CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr)
        plant->ClearFlags(ZE_PLANT_QUIET_SEEK);
    return frame;
}

int CZETrackWnd::GetClipEditLimit(CZETrackListCtrl* row, int index) const
{
    const CZETrackItem* next = row ? row->GetTrackItem(index + 1) : nullptr;
    if (!next)
        return -1;
    // A blank after the clip is room the clip may take: its last frame + 1.
    return next->IsBlank() ? next->GetEnd() : next->m_nStart;
}

int CZETrackWnd::EditClipLengthOrSpeed()
{
    ActivateFirstSelectedTrack(this);
    int index = -1;
    CZETrackItem* item = GetSelectedEditItem(this, &index);
    CZETrackListCtrl* row = GetActiveRow();
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), m_nActive) : nullptr;
    if (!track)
        return 0;
    const CTrackClipHandle clip(m_pManager, track->m_pTrack, index);
    SZE_CLIP_EDIT_RANGE range;
    range.clip = clip.Get();
    range.maxLength = m_pRuler ? m_pRuler->GetMaxFrames() : 0;
    range.start = item->m_nStart;
    range.limit = GetClipEditLimit(row, index);
    // A picture's or a generated unit's media has a length of its own.
    CZEMediaData* media = item->GetUnit() ? item->GetUnit()->m_pMedia : nullptr;
    range.unlimited = media && media->IsUnlimited() ? 1 : 0;
    int done = 0;
    if (range.unlimited) {
        CZEClipEditLengthDlg dialog(range, m_pManager->Engine(), this);
        if (dialog.DoModal() == ui::kit::IDOK) {
            const int length = int(ZE_TimecodeToFrames(dialog.m_time, dialog.m_rates));
            done = SetClipLength(length, dialog.m_section, (dialog.m_nResultFlags & ZE_CLIPLEN_OVERRUN) != 0) ? 1 : 0;
            RefreshPreviewAtCursor();
        }
    } else {
        CZEClipEditSpeedDlg dialog(range, m_pManager->Engine(), this);
        if (dialog.DoModal() == ui::kit::IDOK) {
            const int reverse = (dialog.m_nResultFlags & ZE_CLIPSPEED_REVERSE) ? 1 : 0;
            // The source's own speed forwards is no speed copy at all.
            done = SetClipSpeed(dialog.m_nSpeed == 100 && !reverse ? -1 : dialog.m_nSpeed, reverse);
            RefreshPreviewAtCursor();
        }
    }
    EndEditOfSelectedUnits();
    return done;
}

void CZETrackWnd::RefreshPreviewAtCursor()
{
    const int cursor = m_pRuler ? m_pRuler->GetCursorFrame() : -1;
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    if (cursor == -1 || !plant)
        return;
    if (plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE) {
        m_pManager->SeekTo(cursor, 1, true);
    } else if (plant->GetEngine()) {
        plant->ShowTimelineAt(cursor);
        ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
    if (m_pDock)
        m_pDock->SetPlayCursorPos(cursor, false);
    plant->ClearFlags(ZE_PLANT_QUIET_SEEK);
}

void CZETrackWnd::EndEditOfSelectedUnits()
{
    // Before the selected units change, an edit of one of them ends without
    // being taken over: what it recorded no longer fits the unit.
    CZEClipEditAnchor* anchor = m_pManager ? m_pManager->GetEditAnchor() : nullptr;
    CZETrackListCtrl* row = GetEditRow();
    if (!anchor || anchor->GetEditKind() == 0 || !row)
        return;
    if (CZETrackEffectListCtrl* effect = GetActiveEffectRow(); effect && effect->GetSelectedIndex() >= 0)
        anchor->EndEditIfTarget(nullptr, 3, m_nActive, effect->GetSelectedIndex());
    std::vector<int> selection;
    row->GetSelectedIndices(selection);
    if (!selection.empty())
        anchor->EndEditIfTarget(nullptr, 2, m_nActive, selection.front());
}
