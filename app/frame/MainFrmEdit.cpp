// The main frame's edit commands on the timeline: media added from the
// frame (the add keys and library drops) with the texts that explain a
// refusal, split at the cursor, lift and delete of the selected clip, and
// select all (the timeline's units, or the media list's items). The
// add keys take the selected tile of the object page that shows, else the
// media bin's selected media; the dock's
// command table is not there yet either, so the frame calls the timeline
// window itself.
#include "MainFrm.h"
#include "VXGeometry.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEContentsWnd.h"
#include "ZEDocumentServices.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZEMediaDlg.h"
#include "ZEMessageBox.h"
#include "ZEObjListCtrl.h"
#include "ZEObjectContentWnd.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"

namespace {

// The text that explains why nothing was added (0: none).
int RefusalText(const std::vector<CZEMediaData*>& media, int mode)
{
    const int32_t track = ZE_GetAppStateWord(ZE_WORD_TRACK);
    if (track & ZE_TRACKSTATE_LOCKED)
        return ZE_TEXT_TRACK_LOCKED;
    if (track & ZE_TRACKSTATE_TOO_LONG)
        return 7374;
    if (mode == 3 && !(ZE_GetAppStateWord(ZE_WORD_EDIT_CMD) & ZE_EDITCMD_SEL_CLIPS))
        return 6775;
    for (CZEMediaData* item : media) {
        const int kind = item ? item->GetKind() : 0;
        if (!(track & ZE_TRACKSTATE_AUDIO) && (kind == 4 || kind == 10))
            return 6787;
        if ((track & ZE_TRACKSTATE_AUDIO) && kind != 3 && kind != 4 && kind != 10)
            return 6774;
    }
    return 0;
}

// The timeline window while no document edit is open (the clip edits wait
// for it), else null.
CZETrackWnd* UnlessEditOpen(CZETrackWnd* window)
{
    return window && !(ZE_GetAppStateWord(ZE_WORD_DOCUMENT) & ZE_DOC_EDIT_OPEN) ? window : nullptr;
}

} // namespace

CZETrackWnd* CMainFrame::TimelineWindow() const { return m_pDock ? m_pDock->GetTrackWnd() : nullptr; }

bool CMainFrame::AddMediaToTimeline(const std::vector<CZEMediaData*>& media, int mode)
{
    if (media.empty())
        return false;
    CZETrackWnd* window = TimelineWindow();
    bool added = false;
    if (window) {
        CZEAutoBackup* backup = Documents() ? &Documents()->Backup() : nullptr;
        if (backup)
            backup->BeginEditBatch();
        // The window asks the profile question of the first video or
        // picture on an empty timeline; several media are one undo step, one
        // after the other from the cursor.
        const int position = m_pDock->GetCursor();
        if (media.size() == 1) {
            added = window->AddTClipByMode(mode, media.front(), ST_SECTION{-1, -1}, position, 1) != 0;
        } else {
            CZEMediaDataArray list;
            for (CZEMediaData* item : media)
                list.Add(item);
            added = window->AddTClipsByMode(mode, list, position) != 0;
        }
        if (backup)
            backup->EndEditBatch();
    }
    if (!added)
        if (const int text = RefusalText(media, mode))
            ZE_MessageBoxOKById(text, m_hWnd);
    return added;
}

bool CMainFrame::AddSelectedMedia(int mode)
{
    // An object page (text, image, shapes) that shows adds its selected
    // tile as its add mark does: the bin's selection lies hidden under it.
    CZEContentsWnd* contents = m_pContents ? m_pContents->GetContentsWnd() : nullptr;
    CZEContentsTabDlg* pages = contents ? contents->GetTabDlg() : nullptr;
    if (auto* page = pages ? dynamic_cast<CZEObjectContentWnd*>(pages->GetPage(pages->GetActivePage())) : nullptr) {
        CZEObjectContentListDlg* list = page->GetListDlg();
        CZEObjectItemData* item = list ? list->GetCurrentItem() : nullptr;
        return item && list->AddItemToTimeline(item, mode) != nullptr;
    }
    // The media bin's selected media, in list order.
    CZEMediaDlg* bin = MediaBin();
    return bin && AddMediaToTimeline(bin->GetSelectedMedia(), mode);
}

bool CMainFrame::SplitAtCursor()
{
    CZETrackWnd* window = TimelineWindow();
    return window && window->SplitTClipAtPos(m_pDock->GetCursor()) != 0;
}

bool CMainFrame::DeleteSelection()
{
    // Delete on the focused ruler takes its selected bookmark, not the clips.
    if (CZETrackRulerWnd* ruler = m_pDock ? m_pDock->GetRuler() : nullptr; ruler && ruler->DeleteFocusedBookmark())
        return true;
    CZETrackWnd* window = UnlessEditOpen(TimelineWindow());
    return window && window->LiftSelTClip() != 0;
}

bool CMainFrame::RemoveSelection()
{
    CZETrackWnd* window = UnlessEditOpen(TimelineWindow());
    return window && window->DeleteSelTClip() != 0;
}

bool CMainFrame::CutSelection()
{
    CZETrackWnd* window = UnlessEditOpen(TimelineWindow());
    return window && window->CopyOrCut(true) != 0;
}

bool CMainFrame::CopySelection()
{
    CZETrackWnd* window = UnlessEditOpen(TimelineWindow());
    return window && window->CopyOrCut(false) != 0;
}

bool CMainFrame::PasteClipboard()
{
    CZETrackWnd* window = TimelineWindow();
    // The paste option's default: insert.
    return window && window->PasteClipboard(m_pDock->GetCursor(), 1) != 0;
}

bool CMainFrame::SelectAll()
{
    CZEClipMgr* manager = ClipManager();
    const CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    if (plant && plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE) {
        CZETrackWnd* window = TimelineWindow();
        return window && window->SelectAllUnits() != 0;
    }
    // The media page's list only, while it shows (not favourites, libraries
    // or samples) and no edit is open; a single-choice list keeps its item.
    CZEMediaDlg* bin = MediaBin();
    CZEObjListCtrl* list = bin ? bin->GetMediaList() : nullptr;
    if (!list || bin->GetPage() != 0 || !(ZE_GetAppStateWord(ZE_WORD_CONTENTS) & ZE_MEDIA_STATE_PAGE) ||
        (ZE_GetAppStateWord(ZE_WORD_DOCUMENT) & ZE_DOC_EDIT_OPEN) || (list->m_nFlags & ZE_OBJ_SINGLE) ||
        list->GetItemCount() == 0)
        return false;
    return list->SelectItem(0, 0x01, true) != 0;
}
