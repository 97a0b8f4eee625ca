// The dock's bookmark operations: the pool's records and the ruler's
// markers change together, each user change inside an edit batch and
// recorded as one undo step that the dock replays.
#include <memory>
#include <utility>
#include <vector>

#include "ZEAutoBackup.h"
#include "ZEBMarkList.h"
#include "ZEBookmarkData.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ZENotify.h"
#include "ZETrackDocUndo.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEditMarkerDlg.h"
#include "ZETrackRulerWnd.h"
#include "ZEUndoRun.h"
#include "ZEWnd.h"
#include "ui/Input.h"

namespace {

// Holds the automatic backup while an edit changes the project.
class CZEEditBatch {
public:
    // The backup object is looked up once and kept, so the begin and the end reach the same
    // object. Without one, both calls are skipped and the edit goes on as usual.
    CZEEditBatch() : m_pBackup(ZE_GetAutoBackup())
    {
        if (m_pBackup)
            m_pBackup->BeginEditBatch();
    }
    // A copy would end the batch a second time for a single begin.
    CZEEditBatch(const CZEEditBatch&) = delete;
    CZEEditBatch& operator=(const CZEEditBatch&) = delete;
    ~CZEEditBatch()
    {
        if (m_pBackup)
            m_pBackup->EndEditBatch();
    }

private:
    CZEAutoBackup* m_pBackup;
};

void PushDocCmd(CZEUndoObject* object) { ZE_PushUndoCmd(new CZEUndoTrackDocCmd(object)); }

} // namespace

// Null when there is no ruler. A non-null list therefore also proves m_pRuler is set, which the
// callers rely on when they use the ruler after testing only the list.
CZEBMarkList* CZETrackDockWnd::GetBookmarkList() const { return m_pRuler ? &m_pRuler->GetBookmarks() : nullptr; }

// Returns 1 once the record, its marker and the undo step all exist, and 0 with nothing changed,
// for example when the frame already has a bookmark. It opens no edit batch itself, so the caller
// has to hold one.
int CZETrackDockWnd::InsertBookmark(int x, int frame)
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || !m_pManager || list->FindFrame(frame) >= 0)
        return 0;
    CZEBMarkDataPool& pool = *m_pManager->GetBookmarks();
    int index = -1;
    // The pool chooses the index. The marker and the undo record both take this same value, which
    // keeps the two lists aligned.
    CZEBookmarkData* mark = pool.AddAt(frame, &index);
    if (!mark)
        return 0;
    auto item = std::make_unique<CZEBMarkItem>(mark, x, m_pRuler->GetMarkerWidth());
    if (list->AddMarker(index, item.get(), true) < 0) {
        // A refused marker takes its record with it: pool and list stay
        // index-aligned and nothing hidden is saved.
        pool.RemoveAt(index);
        return 0;
    }
    // The list owns the marker only after accepting it. Until here the unique_ptr frees it on the
    // refusal path.
    item.release();
    // The step gets a clone, because the live record can be moved or deleted later while the step
    // must keep the state at insertion.
    PushDocCmd(new CZEUndoInsertTrackBMark(index, mark->Clone()));
    m_pRuler->Invalidate(ui::FALSE);
    if (ui::GetFocus() != m_pRuler->GetSafeHwnd())
        m_pRuler->SetFocus();
    return 1;
}

int CZETrackDockWnd::AddBookmarkAtCursor()
{
    if (!m_pRuler)
        return 0;
    CZEEditBatch batch;
    return InsertBookmark(m_pRuler->GetCursorPixel(), m_pRuler->GetCursorFrame());
}

// Takes a bookmark out of both lists without recording an undo step, so that the replay can use it
// too. User changes record their own step around it.
void CZETrackDockWnd::RemoveBookmarkAt(int index)
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || !m_pManager)
        return;
    // The marker was built on the pool's record, so it goes first and the ruler repaints at once,
    // while that record still exists. Only then is the record removed.
    list->RemoveMarker(index, true);
    m_pRuler->UpdateWindow();
    CZEBMarkDataPool& pool = *m_pManager->GetBookmarks();
    if (index >= 0 && index < pool.GetCount())
        pool.RemoveAt(index);
}

// Puts a recorded bookmark back without recording a step. It refuses a frame that is already
// taken, so a replay must free the frame first.
int CZETrackDockWnd::RestoreBookmark(int index, const CZEBookmarkData& copy)
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || !m_pManager || list->FindFrame(copy.m_nStart) >= 0)
        return 0;
    CZEBMarkDataPool& pool = *m_pManager->GetBookmarks();
    // The undo record keeps its own copy, so the same step can be undone and redone repeatedly.
    CZEBookmarkData* mark = copy.Clone();
    const int at = pool.InsertAt(index, mark);
    // The pixel position is worked out again from the frame, because the ruler may have been
    // scaled since the step was recorded.
    auto item = std::make_unique<CZEBMarkItem>(mark, m_pRuler->MarkerX(mark->m_nStart), m_pRuler->GetMarkerWidth());
    if (list->AddMarker(at, item.get(), true) < 0) {
        pool.RemoveAt(at);
        return 0;
    }
    item.release();
    m_pRuler->Invalidate(ui::FALSE);
    return 1;
}

void CZETrackDockWnd::DeleteBookmark(int index)
{
    CZEBMarkList* list = GetBookmarkList();
    CZEBookmarkData* mark = list ? list->GetData(index) : nullptr;
    if (!mark)
        return;
    // Cloned before the removal, which ends the live record.
    std::unique_ptr<CZEBookmarkData> copy(mark->Clone());
    RemoveBookmarkAt(index);
    PushDocCmd(new CZEUndoDeleteTrackBMark(index, copy.release()));
}

void CZETrackDockWnd::DeleteSelectedBookmark()
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || list->GetSelectedIndex() < 0)
        return;
    CZEEditBatch batch;
    DeleteBookmark(list->GetSelectedIndex());
}

void CZETrackDockWnd::DeleteAllBookmarks()
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || list->GetCount() == 0)
        return;
    CZEEditBatch batch;
    std::vector<CZEUndoBMarkData> marks;
    for (int i = list->GetCount() - 1; i >= 0; --i)
        if (const CZEBookmarkData* mark = list->GetData(i))
            marks.push_back({i, std::unique_ptr<CZEBookmarkData>(mark->Clone())});
    // The clones are taken before the clearing. With three bookmarks the step holds indices 2, 1,
    // 0.
    PushDocCmd(new CZEUndoDeleteAllTrackBMark(std::move(marks)));
    ClearBookmarks();
}

// Empties the markers before the records they refer to. Returns 1 if either list held something.
// It records no step, since redoing a delete-all also ends up here.
int CZETrackDockWnd::ClearBookmarks()
{
    CZEBMarkList* list = GetBookmarkList();
    CZEBMarkDataPool* pool = m_pManager ? m_pManager->GetBookmarks() : nullptr;
    const bool any = (list && list->GetCount() > 0) || (pool && pool->GetCount() > 0);
    if (list)
        list->RemoveAll();
    if (pool)
        pool->RemoveAll();
    if (m_pRuler && m_pRuler->GetSafeHwnd())
        m_pRuler->Invalidate(ui::FALSE);
    return any ? 1 : 0;
}

int CZETrackDockWnd::EditSelectedBookmark()
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || list->GetSelectedIndex() < 0)
        return 0;
    ui::Wnd* main = ui::Wnd::FromHandle(ZE_GetMainWindow());
    CZETrackEditMarkerDlg dialog(this, main ? main : this);
    if (dialog.DoModal() == ui::kit::IDOK && (dialog.m_nMarkerFlags & ZE_MARKER_DLG_DELETE)) {
        // Prev and Next may have moved the selection: the bookmark shown last
        // is the one deleted.
        if (const int selected = list->GetSelectedIndex(); selected >= 0) {
            // The batch starts only after the dialog has closed, so the backup is not held while
            // the user is deciding.
            CZEEditBatch batch;
            DeleteBookmark(selected);
        }
    }
    return 1;
}

void CZETrackDockWnd::ToggleBookmarkAtCursor()
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list)
        return;
    if (list->FindFrame(m_pRuler->GetCursorFrame()) >= 0)
        EditSelectedBookmark();
    else
        AddBookmarkAtCursor();
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    // Runs after either branch. A player showing something other than the timeline is switched to
    // it at the cursor's frame, then the main frame is told to refresh.
    if (plant && plant->GetEngine() && plant->GetPreviewMode() != ZE_PREVIEW_TIMELINE) {
        plant->ShowTimelineAt(m_pRuler->GetCursorFrame());
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
}

int CZETrackDockWnd::MoveBookmark(int frame)
{
    CZEBMarkList* list = GetBookmarkList();
    const int selected = list ? list->GetSelectedIndex() : -1;
    CZEBookmarkData* mark = list ? list->GetData(selected) : nullptr;
    if (!mark || frame < 0 || frame == mark->m_nStart)
        return 0;
    CZEEditBatch batch;
    // The index is taken while the replaced bookmark is still listed, so
    // the replay finds the moved one where it stood.
    CZEUndoBMarkChangePosData change;
    change.m_nPosition = frame;
    std::unique_ptr<CZEBookmarkData> before(mark->Clone());
    if (const int other = list->FindFrame(frame); other >= 0) {
        change.m_removed = {other, std::unique_ptr<CZEBookmarkData>(list->GetData(other)->Clone())};
        // The moved bookmark's pointer is still used below, so removing another record must leave
        // that one in place.
        RemoveBookmarkAt(other);
    }
    PushDocCmd(new CZEUndoMoveTrackBMark(selected, before.release(), std::move(change)));
    // The length is kept: a bookmark from 100 to 101 moved to 250 ends at 101 + 150 = 251. The end
    // is computed first because it needs the old start. With both values at -1 it becomes one
    // frame long.
    mark->m_nEnd = mark->m_nEnd == -1 && mark->m_nStart == -1 ? frame + 1 : mark->m_nEnd + (frame - mark->m_nStart);
    mark->m_nStart = frame;
    m_pRuler->Invalidate(ui::FALSE);
    return 1;
}

void CZETrackDockWnd::GoToBookmark(bool previous)
{
    CZEBMarkList* list = GetBookmarkList();
    if (!list || list->GetCount() == 0)
        return;
    const int found = list->FindNeighbour(m_pRuler->GetCursorFrame(), previous, m_pRuler->GetMaxFrames());
    if (found < 0)
        return;
    const int position = list->GetData(found)->m_nStart;
    SeekTo(position, true);
    SetPlayCursorPos(position, false);
    if (CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr)
        plant->ClearFlags(ZE_PLANT_QUIET_SEEK);
    // Selecting the bookmark makes it the one that edit, delete and move act on next.
    list->SelectItem(found, true);
    m_pRuler->Invalidate(ui::FALSE);
}

// Applies a step backwards (undo) or forwards (redo) without recording a new one. Returns 0 when
// the step could not be applied.
int CZETrackDockWnd::ReplayTrackDocCmd(CZEUndoCmd* command, bool redo)
{
    CZEUndoObject* object = command ? command->GetObject() : nullptr;
    CZEBMarkList* list = GetBookmarkList();
    if (!object)
        return 0;
    // Relies on the numbering: bookmark kinds are 1 to 4 and need the list, while the part-range
    // kinds 5 to 7 go on without it.
    if (!list && object->GetKind() <= ZE_TRACKDOC_DELETE_ALL_BMARK)
        return 0;
    switch (object->GetKind()) {
    case ZE_TRACKDOC_INSERT_BMARK:
    case ZE_TRACKDOC_DELETE_BMARK: {
        auto* record = static_cast<CZEUndoTrackBMark*>(object);
        // Redoing an insert and undoing a delete both put the bookmark back; the other two cases
        // remove it.
        const bool insert = (object->GetKind() == ZE_TRACKDOC_INSERT_BMARK) == redo;
        if (insert)
            return RestoreBookmark(record->m_nIndex, *record->m_pMark);
        if (!list->GetData(record->m_nIndex))
            return 0;
        RemoveBookmarkAt(record->m_nIndex);
        return 1;
    }
    case ZE_TRACKDOC_MOVE_BMARK: {
        auto* record = static_cast<CZEUndoMoveTrackBMark*>(object);
        const CZEUndoBMarkData& removed = record->m_change.m_removed;
        const int index = record->m_nIndex;
        if (!redo) {
            // The moved one stands one lower while the replaced one, listed
            // before it, is gone.
            const int now = removed.m_nIndex >= 0 && removed.m_nIndex < index ? index - 1 : index;
            CZEBookmarkData* mark = list->GetData(now);
            if (!mark)
                return 0;
            // The moved bookmark leaves the frame first, because the restore below refuses a frame
            // that is still taken.
            mark->m_nStart = record->m_pMark->m_nStart;
            mark->m_nEnd = record->m_pMark->m_nEnd;
            if (removed.m_pMark)
                RestoreBookmark(removed.m_nIndex, *removed.m_pMark);
        } else {
            // Fetched before the removal, since the recorded index counts the replaced bookmark as
            // still listed.
            CZEBookmarkData* mark = list->GetData(index);
            if (!mark)
                return 0;
            const int frame = record->m_change.m_nPosition;
            if (removed.m_pMark && list->GetData(removed.m_nIndex))
                RemoveBookmarkAt(removed.m_nIndex);
            mark->m_nEnd += frame - mark->m_nStart;
            mark->m_nStart = frame;
        }
        m_pRuler->Invalidate(ui::FALSE);
        return 1;
    }
    case ZE_TRACKDOC_DELETE_ALL_BMARK: {
        auto* record = static_cast<CZEUndoDeleteAllTrackBMark*>(object);
        if (redo)
            return ClearBookmarks();
        // Recorded from the last index down: re-inserted from the first up.
        for (auto it = record->m_marks.rbegin(); it != record->m_marks.rend(); ++it)
            RestoreBookmark(it->m_nIndex, *it->m_pMark);
        return 1;
    }
    case ZE_TRACKDOC_ACTIVE_PART:
    case ZE_TRACKDOC_DEACTIVE_PART:
    case ZE_TRACKDOC_CHANGE_PART: return ReplayPartRange(*static_cast<CZEUndoTrackPartRange*>(object), redo);
    default: return 0;
    }
}
