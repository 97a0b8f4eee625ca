// The timeline window's room making and item primitives: a clip inserted,
// split or removed on a row (engine and items together, each step recorded
// when an adapter is given), the three ways of making room for a new clip
// (insert, overwrite, insert at a blank), the lone and neighbouring blanks.
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

// Every change here goes to both the engine's track and the row's items, so that one index names
// the same unit on either side. An insert or split changes the engine first and a removal the row
// first; the row is then laid out again from the changed index. The room makers build on these
// primitives and take positions in frames. They return the index where the caller inserts its
// clip, or a negative value when overwrite room cannot be made. Steps already taken then stay
// recorded in the adapter, and undoing them is up to the caller.
CZETrackListCtrl* CZETrackWnd::GetEditRow() const
{
    CZETrackListCtrl* row = GetActiveRow();
    // One null test at the caller covers no active row, a locked row and no clip manager.
    return row && !(row->GetFlags() & ZE_ROW_LOCKED) && m_pManager ? row : nullptr;
}

bool CZETrackWnd::AcceptsMedia(const CZETrackListCtrl* row, CZEMediaData* media) const
{
    if (!row || !media || (row->GetFlags() & ZE_ROW_LOCKED))
        return false;
    const int kind = media->GetKind();
    // Media of kind 3 fits both row kinds 0 and 1, while 4 and 10 go to kind 1 and are refused by
    // kind 0.
    if (row->GetKind() == 0)
        return kind != 4 && kind != 10;
    if (row->GetKind() == 1)
        return kind == 3 || kind == 4 || kind == 10;
    return true;
}

int CZETrackWnd::InsertClipAt(CZETrackListCtrl* row, int trackIndex, int index, CZEMediaData* media, int in,
                              int out, bool select, CZEUndoTClipMakeAdt* adapter)
{
    int clipIndex = index;
    CZETrackData* record = m_pManager->InsertTrackMedia(m_pManager->TracksOfKind(row->GetKind()), trackIndex, media,
                                                        row->GetKind(), clipIndex, in, out);
    return ShowInsertedClip(row, trackIndex, clipIndex, record, select, adapter);
}

int CZETrackWnd::InsertBlankAt(CZETrackListCtrl* row, int trackIndex, int index, int length,
                               CZEUndoTClipMakeAdt* adapter)
{
    // The section's last frame is inclusive, so a blank of 25 frames runs from 0 to 24.
    return InsertClipAt(row, trackIndex, index, m_pManager->GetNormalPool()->GetBlank(), 0, length - 1, false,
                        adapter);
}

int CZETrackWnd::InsertDescribedClip(CZETrackListCtrl* row, int trackIndex, int index, const CZEClipIndex& clip,
                                     const CZEFilterData* filters, bool select, CZEUndoTClipMakeAdt* adapter)
{
    int clipIndex = index;
    CZETrackData* record =
        m_pManager->ReinsertTrackClip(m_pManager->TracksOfKind(row->GetKind()), trackIndex, clipIndex, clip, filters);
    return ShowInsertedClip(row, trackIndex, clipIndex, record, select, adapter);
}

int CZETrackWnd::ShowInsertedClip(CZETrackListCtrl* row, int trackIndex, int clipIndex, CZETrackData* record,
                                  bool select, CZEUndoTClipMakeAdt* adapter)
{
    if (!record)
        return -1;
    // A blank is never selected, even when the caller asks for it.
    const int item = row->InsertClipItem(record, clipIndex, false, select && !record->IsBlank());
    if (item < 0) {
        // The row cannot show it: the engine must not keep it either.
        m_pManager->RemoveTrackClipAt(m_pManager->TracksOfKind(row->GetKind()), trackIndex, clipIndex, record);
        return -1;
    }
    row->RelayoutItemsFrom(item);
    // Recorded last and with the row's own index, so an insert that the engine or the row refused
    // leaves no undo step.
    if (adapter)
        adapter->RecordInserted(row, trackIndex, item);
    return item;
}

int CZETrackWnd::SplitTClipAt(CZETrackListCtrl* row, int trackIndex, int index, int position, bool selectNew,
                              CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    // The cut must fall strictly inside: a unit from 100 to 150 can be split at 101 to 149, while
    // 100 or 150 would leave an empty part.
    if (!item || !item->GetUnit() || position <= item->m_nStart || position >= item->GetEnd())
        return 0;
    // Recorded while the unit is still whole. If the engine then refuses, only a record made here
    // is dropped; otherwise an earlier step would lose its own.
    const bool recorded = adapter && adapter->RecordSplit(row, trackIndex, index, position);
    CZETrackData* second = m_pManager->SplitTrackClip(m_pManager->TracksOfKind(row->GetKind()), trackIndex, index,
                                                      position, item->GetUnit());
    if (!second) {
        if (recorded)
            adapter->DropLast();
        return 0;
    }
    // No paint in between (a paint of the row cost several times the split
    // itself): the relayout refreshes the first part, the row is painted
    // once after the edit.
    if (row->InsertClipItem(second, index + 1, false, selectNew && !second->IsBlank()) < 0)
        delete second;
    row->RelayoutItemsFrom(index);
    if (row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
    RefitTransFiltersAfterSplit(row, trackIndex, index, adapter);
    return 1;
}

int CZETrackWnd::RemoveTClipAt(CZETrackListCtrl* row, int trackIndex, int index, CZEUndoTClipMakeAdt* adapter)
{
    if (!row || !row->GetTrackItem(index))
        return 0;
    // The clip's trans-filters leave first, unlinked from the clip next to
    // it as well (a cut one would stay there deleted) and each recorded with
    // a copy: undo brings the clip back, then them.
    TakeClipTransFiltersOff(row, trackIndex, index, adapter);
    // Has to come before the removal, while the row still holds the item at this index.
    if (adapter)
        adapter->RecordRemoved(row, trackIndex, index);
    CZETrackData* record = row->RemoveClipItem(index);
    m_pManager->RemoveTrackClipAt(m_pManager->TracksOfKind(row->GetKind()), trackIndex, index, record);
    row->RelayoutItemsFrom(index);
    return 1;
}

bool CZETrackWnd::RemoveOnlyClipIfMatching(CZETrackListCtrl* row, int trackIndex, CZEUndoTClipMakeAdt* adapter)
{
    if (!row || row->GetItemCount() != 1 || !row->GetTrackItem(0)->IsBlank())
        return false;
    return RemoveTClipAt(row, trackIndex, 0, adapter) != 0;
}

void CZETrackWnd::MergeBlanks(CZETrackListCtrl* row, int trackIndex, bool removeTrailing, CZEUndoTClipMakeAdt* adapter)
{
    if (!row)
        return;
    if (removeTrailing)
        while (row->GetItemCount() && row->GetTrackItem(row->GetItemCount() - 1)->IsBlank())
            RemoveTClipAt(row, trackIndex, row->GetItemCount() - 1, adapter);
    // Going backwards lets a merged blank meet the one before it: blanks of 10, 20 and 30 become
    // 10 and 50, then 60. With fewer than two items the loop does not run.
    for (int i = row->GetItemCount() - 2; i >= 0; --i) {
        CZETrackItem* first = row->GetTrackItem(i);
        CZETrackItem* second = row->GetTrackItem(i + 1);
        if (!first->IsBlank() || !second->IsBlank())
            continue;
        // One blank of both lengths in their place.
        const int length = first->GetLength() + second->GetLength();
        // The later blank goes first, so that i still names the earlier one.
        RemoveTClipAt(row, trackIndex, i + 1, adapter);
        RemoveTClipAt(row, trackIndex, i, adapter);
        InsertBlankAt(row, trackIndex, i, length, adapter);
    }
}

int CZETrackWnd::MakeInsertRoom(CZETrackListCtrl* row, int trackIndex, int* movedIndex, int length, int position,
                                CZEUndoTClipMakeAdt* adapter)
{
    (void)movedIndex;
    int end = row->GetRowEnd();
    if (position >= end) {
        // A lone blank is dropped and the end read again, so the gap becomes one blank: with a
        // blank of 40 and a position of 100, a single blank of 100 rather than 40 and 60.
        RemoveOnlyClipIfMatching(row, trackIndex, adapter);
        end = row->GetRowEnd();
        if (const int gap = position - end; gap > 0)
            InsertBlankAt(row, trackIndex, -1, gap, adapter);
        return row->GetItemCount();
    }
    int i = row->ItemAtFrame(position);
    if (i < 0)
        return row->GetItemCount();
    const int start = row->GetTrackItem(i)->m_nStart;
    // Read before the split; the second part keeps this end, so the value still holds for the unit
    // at i afterwards.
    const int itemEnd = row->GetTrackItem(i)->GetEnd();
    // One across the cut at the position would lie over the new clip.
    if (start == position)
        RemoveClipTransFilters(row, trackIndex, i, 1, adapter);
    if (start < position && SplitTClipAt(row, trackIndex, i, position, false, adapter))
        ++i;
    CZETrackItem* item = row->GetTrackItem(i);
    // A length of -1 leaves the blank whole. The start is checked again because after a failed
    // split i still names the unit that begins before the position.
    if (item && item->IsBlank() && length != -1 && item->m_nStart == position) {
        // The new clip eats blank space first.
        if (position + length < itemEnd)
            SplitTClipAt(row, trackIndex, i, position + length, false, adapter);
        RemoveTClipAt(row, trackIndex, i, adapter);
    }
    return i;
}

int CZETrackWnd::MakeOverwriteRoom(CZETrackListCtrl* row, int trackIndex, int* movedIndex, int length, int position,
                                   CZEUndoTClipMakeAdt* adapter)
{
    // Nothing lies there to be covered, so only a gap up to the position may be needed.
    if (position >= row->GetRowEnd())
        return MakeInsertRoom(row, trackIndex, movedIndex, length, position, adapter);
    int i = row->ItemAtFrame(position);
    if (i < 0)
        return row->GetItemCount();
    if (row->GetTrackItem(i)->m_nStart < position && SplitTClipAt(row, trackIndex, i, position, false, adapter))
        ++i;
    // Here length counts the frames still to take off. Each removal brings the next unit to i, so
    // i stays put. For 50 frames at 20 over units 0-30, 30-60 and 60-100, it takes 10, 30 and 10
    // and returns 1. The loop also ends when the row runs out.
    while (length >= 1 && i < row->GetItemCount()) {
        CZETrackItem* item = row->GetTrackItem(i);
        int n = item->GetLength();
        if (n < 1)
            return -1;
        // Only the first part of the last unit goes. If it cannot be split the method gives up,
        // since removing it whole would take more than was asked.
        if (length < n && SplitTClipAt(row, trackIndex, i, item->m_nStart + length, false, adapter))
            n = length;
        else if (length < n)
            return -1;
        if (!RemoveTClipAt(row, trackIndex, i, adapter))
            return -1;
        length -= n;
    }
    return i;
}

int CZETrackWnd::MakeInsertAtBlankRoom(CZETrackListCtrl* row, int trackIndex, int* movedIndex, int length,
                                       int position, CZEUndoTClipMakeAdt* adapter)
{
    // An empty row, position 0 and a position at or past the row's end need no shift to an edge.
    if (row->GetItemCount() && position != 0 && position < row->GetRowEnd()) {
        const int i = row->ItemAtFrame(position);
        CZETrackItem* item = row->GetTrackItem(i);
        if (item && !item->IsBlank()) {
            // Never inside a clip: to its nearer edge.
            const int n = item->GetLength();
            // The middle is rounded up and belongs to the first half: for a clip from 10 to 15 it
            // is 13, so 13 goes to 10 and 14 goes to 15.
            const int mid = n == 0 ? item->m_nStart : item->m_nStart + n - n / 2;
            position = mid < position ? item->m_nStart + n : item->m_nStart;
        }
    }
    return MakeInsertRoom(row, trackIndex, movedIndex, length, position, adapter);
}

int CZETrackWnd::MakeRoomByMode(int mode, CZETrackListCtrl* row, int trackIndex, int length, int position,
                                CZEUndoTClipMakeAdt* adapter)
{
    switch (mode) {
    case 1: return MakeInsertRoom(row, trackIndex, nullptr, length, position, adapter);
    case 2: return MakeOverwriteRoom(row, trackIndex, nullptr, length, position, adapter);
    // Any mode but 1 and 2 lands here; PasteClipboard refuses such modes before it calls.
    default: return MakeInsertAtBlankRoom(row, trackIndex, nullptr, length, position, adapter);
    }
}
