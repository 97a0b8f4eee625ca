// The dock's part range: activated, changed, reset and closed from the
// cursor, each change one undo step the dock replays.
#include <algorithm>

#include "VXTextFunc.h"
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZETrackDocUndo.h"
#include "ZETrackDockWnd.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"

namespace {

// The callers here push only after the tracks window has taken the change, so a refused range
// leaves no step behind.
void PushRangeCmd(int kind, CZEUndoPartRange before, CZEUndoPartRange after)
{
    ZE_PushUndoCmd(new CZEUndoTrackDocCmd(new CZEUndoTrackPartRange(kind, before, after)));
}

// Holds the automatic backup while the range changes.
struct CZERangeEditBatch {
    CZERangeEditBatch() : backup(ZE_GetAutoBackup())
    {
        if (backup)
            backup->BeginEditBatch();
    }
    ~CZERangeEditBatch()
    {
        if (backup)
            backup->EndEditBatch();
    }
    CZERangeEditBatch(const CZERangeEditBatch&) = delete;
    CZERangeEditBatch& operator=(const CZERangeEditBatch&) = delete;
    CZEAutoBackup* backup;
};

} // namespace

// Works out the range that the cursor at frame c makes inside a length of L, where end is one past
// the last frame. With no range yet (start is -1), c = 30 and L = 100, forward gives 30 to 100.
// Backward gives 0 to 31, because back is c + 1 and so keeps the cursor's own frame inside.
bool CZETrackDockWnd::ComputePartRange(int start, int end, int c, int L, bool forward, int& newStart, int& newEnd)
{
    newStart = newEnd = -1;
    // GetPlayLength answers 0 when nothing can play, so that case is refused here with both
    // results left at -1.
    if (L <= 0)
        return false;
    const int back = std::min(c + 1, L);
    if (start == -1) {
        if (forward ? c >= L : c < 1)
            return false;
        newStart = forward ? c : 0;
        newEnd = forward ? L : back;
        return true;
    }
    if (forward) {
        // For a range of 20 to 60 and L = 100, a cursor at 30 gives 30 to 60. At 70 it lies past
        // the old end, so the new range runs on to the length, 70 to 100.
        if (c >= end && c >= L)
            return false;
        newStart = c;
        newEnd = c < end ? end : L;
        return true;
    }
    if (c < 1)
        return false;
    // For a range of 40 to 80, a cursor at 59 gives 40 to 60. At 20 the old start is no longer
    // below the new end of 21, so the range begins at 0 instead.
    newStart = start < back ? start : 0;
    newEnd = back;
    return true;
}

int CZETrackDockWnd::GetPlayLength() const
{
    const CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    if (!target || !target->m_pProducer || !plant->GetEngine())
        return 0;
    SVX_MTIME time{};
    return m_pManager->GetPlayTime(target->m_pProducer, &time);
}

// Whether GetPartRange found a range is not tested: start and end begin at -1, which
// ComputePartRange takes as no range yet. A before side of -1 makes the undo close the range.
int CZETrackDockWnd::ActivatePartRange(int forward)
{
    if (!m_pTracks || !m_pRuler)
        return 0;
    CZERangeEditBatch batch;
    int start = -1, end = -1;
    m_pTracks->GetPartRange(start, end);
    int newStart = -1, newEnd = -1;
    if (!ComputePartRange(start, end, m_pRuler->GetCursorFrame(), GetPlayLength(), forward != 0, newStart, newEnd))
        return 0;
    if (!m_pTracks->ShowPartGuideLayer(newStart, newEnd))
        return 0;
    PushRangeCmd(ZE_TRACKDOC_ACTIVE_PART, {start, end}, {newStart, newEnd});
    return 1;
}

int CZETrackDockWnd::ActivateWholePartRange()
{
    if (!m_pTracks)
        return 0;
    CZERangeEditBatch batch;
    const int length = GetPlayLength();
    int start = -1, end = -1;
    m_pTracks->GetPartRange(start, end);
    if (length <= 0 || !m_pTracks->ShowPartGuideLayer(0, length))
        return 0;
    PushRangeCmd(ZE_TRACKDOC_ACTIVE_PART, {start, end}, {0, length});
    return 1;
}

// The closed range comes back through record, which makes it the before side of the step.
void CZETrackDockWnd::DeactivatePartRange()
{
    int record[2] = {-1, -1};
    if (m_pTracks && m_pTracks->ClosePartGuideLayer(record))
        PushRangeCmd(ZE_TRACKDOC_DEACTIVE_PART, {record[0], record[1]}, {});
}

int CZETrackDockWnd::ChangePartRange(int forward)
{
    int start = -1, end = -1;
    if (!m_pTracks || !m_pRuler || !m_pTracks->GetPartRange(start, end))
        return 0;
    int newStart = -1, newEnd = -1;
    // Showing comes last in the chain, so an unchanged result is neither shown nor recorded. A
    // range of 20 to 60 with the cursor at 20, going forward, ends here.
    if (!ComputePartRange(start, end, m_pRuler->GetCursorFrame(), GetPlayLength(), forward != 0, newStart, newEnd) ||
        (newStart == start && newEnd == end) || !m_pTracks->ShowPartGuideLayer(newStart, newEnd))
        return 0;
    PushRangeCmd(ZE_TRACKDOC_CHANGE_PART, {start, end}, {newStart, newEnd});
    return 1;
}

int CZETrackDockWnd::ResetPartRangeToWhole()
{
    int start = -1, end = -1;
    if (!m_pTracks || !m_pTracks->GetPartRange(start, end))
        return 0;
    const int length = GetPlayLength();
    if (length <= 0 || !m_pTracks->ShowPartGuideLayer(0, length))
        return 0;
    // Showing the range sets the engine's loop and the player's marks too.
    PushRangeCmd(ZE_TRACKDOC_CHANGE_PART, {start, end}, {0, length});
    return 1;
}

bool CZETrackDockWnd::GetPartRange(int& start, int& end) const
{
    return m_pTracks && m_pTracks->GetPartRange(start, end);
}

// Keeps the range as it stood before the drag. A first value of -1 in m_dragFrom means that no
// drag runs.
bool CZETrackDockWnd::BeginPartRangeDrag(int start, int end)
{
    int from = -1, to = -1;
    if (!GetPartRange(from, to) || start < 0 || end <= start)
        return false;
    m_dragFrom[0] = from;
    m_dragFrom[1] = to;
    return true;
}

void CZETrackDockWnd::MovePartRangeDrag(int /*edge*/, int start, int end)
{
    if (m_dragFrom[0] != -1 && m_pTracks && start >= 0 && end > start)
        m_pTracks->ShowPartGuideLayer(start, end);
}

// The moves have shown their ranges without recording them. The whole drag becomes one step here,
// from the kept range to the one now shown, or none if pushUndo is false or nothing changed.
void CZETrackDockWnd::EndPartRangeDrag(bool pushUndo)
{
    const CZEUndoPartRange before{m_dragFrom[0], m_dragFrom[1]};
    m_dragFrom[0] = m_dragFrom[1] = -1;
    int start = -1, end = -1;
    if (before.m_nStart == -1 || !GetPartRange(start, end))
        return;
    if (pushUndo && (start != before.m_nStart || end != before.m_nEnd)) {
        CZERangeEditBatch batch;
        PushRangeCmd(ZE_TRACKDOC_CHANGE_PART, before, {start, end});
    }
}

// Shows the side of the record that is wanted and pushes no new step. A start of -1 on that side
// stands for no range and closes the layer.
int CZETrackDockWnd::ReplayPartRange(const CZEUndoTrackPartRange& record, bool redo)
{
    if (!m_pTracks)
        return 0;
    const CZEUndoPartRange& target = redo ? record.m_after : record.m_before;
    if (target.m_nStart == -1)
        return m_pTracks->ClosePartGuideLayer(nullptr);
    return m_pTracks->ShowPartGuideLayer(target.m_nStart, target.m_nEnd);
}
