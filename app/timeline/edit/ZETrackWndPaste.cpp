// The timeline window's copy and paste of a single clip through the
// program's clipboard: the copy keeps the clip's media, section and filters;
// the paste puts it at a position as an insert or an overwrite, one undo
// step. A clip whose media has left the pool is refused.
#include <memory>
#include <vector>

#include "VXGeometry.h"
#include "ZEClipMgr.h"
#include "ZEClipboard.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"
#include "ZEFrameCommands.h"
#include "ZETrackVirItem.h"
#include "ZETrackWndHelpers.h"
#include "ZEWnd.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

using zetrack::ProgramClipboard;

} // namespace

int CZETrackWnd::CopySelectedTClip()
{
    CZEClipboard* clipboard = ProgramClipboard();
    CZETrackListCtrl* row = GetActiveRow();
    std::vector<int> selection;
    if (row)
        row->GetSelectedIndices(selection);
    CZETrackItem* item = selection.size() == 1 ? row->GetTrackItem(selection.front()) : nullptr;
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(row ? row->GetKind() : 0, m_nActive) : nullptr;
    if (!clipboard || !item || item->IsBlank() || !track)
        return 0;
    return clipboard->CopyTrackClip(item->GetUnit(), track->m_pTrack, selection.front());
}

int CZETrackWnd::CopyOrCut(bool cut)
{
    // Several units, transitions among them, go to the clipboard as one.
    if (HasMultiSelUnits() && CopyMultiSelection()) {
        if (cut)
            LiftMultiSelection();
        UpdateEditCommandState(false);
        return 1;
    }
    if (const int done = CopyOrCutTEffect(cut); done >= 0)
        return done;
    if (GetSelectedTransFilter())
        return cut ? CutSelTransFilter() : CopySelectedTransFilter();
    if (!CopySelectedTClip())
        return 0;
    if (cut && GetEditRow()) {
        // The preview stops before the clip leaves the timeline.
        CZEClipPlant* plant = ZE_GetClipPlant();
        if (plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
        LiftSelTClip();
    }
    UpdateEditCommandState(false);
    return 1;
}

int CZETrackWnd::PasteClipboard(int position, int mode)
{
    if (const int done = PasteTEffect(position); done >= 0)
        return done;
    CZEClipboard* clipboard = ProgramClipboard();
    CZETrackListCtrl* row = GetEditRow();
    if (!clipboard || !row || (mode != 1 && mode != 2) || position < 0)
        return 0;
    if (clipboard->GetData() && clipboard->GetData()->GetKind() == 7)
        return PasteMultiSelection(position, ZE_GetPasteMode() == 2 ? 2 : 1);
    if (clipboard->GetData() && clipboard->GetData()->GetKind() == 6)
        return PasteTransFilter();
    SZE_TRACK_CLIP_OPT options;
    std::unique_ptr<CZETrackData> record(static_cast<CZETrackData*>(clipboard->GetItemOfKind(2, &options)));
    // Copies the engine made or units the clip owned are not kept by the
    // clipboard's placement: plain media and speed copies only.
    if (!record || !AcceptsMedia(row, record->m_pMedia) || options.clipIndex.m_nMediaIndex < 0 ||
        options.clipIndex.m_nType > 1)
        return 0;
    CZEClipIndex clip;
    clip.m_nType = options.clipIndex.m_nType;
    clip.m_nMediaIndex = options.clipIndex.m_nMediaIndex;
    clip.m_nSpeed = options.speedPercent;
    const ST_SECTION section{options.in, options.out};
    if (!ResolveSection(record->m_pMedia, &section, clip.m_nIn, clip.m_nOut))
        return 0;
    const int length = clip.m_nOut - clip.m_nIn + 1;
    clip.m_nLength = length;
    CZEUndoTClipMakeAdt adapter(this);
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    const int at = MakeRoomByMode(mode, row, m_nActive, length, position, &adapter);
    const int index =
        at < 0 ? -1 : InsertDescribedClip(row, m_nActive, at, clip, record->m_pFilters, true, &adapter);
    return EndTClipEdit(adapter, index >= 0, ZE_TCLIP_EDIT_PASTE, row, index, &anchors);
}
