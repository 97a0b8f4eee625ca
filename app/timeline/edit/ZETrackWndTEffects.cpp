// The timeline window's edits of the transitions on the effect rows: placing
// one by insert-cut, overwrite or at a blank, splitting, deleting (with or
// without closing the gap), trimming and moving on a row or onto another
// row, and the edit commands on them. The effect row's items stand in the
// order of the track's transitions, item i showing transition i. Every row
// step is recorded as it is made (ZEUndoTEffectSteps.cpp); an edit refused
// halfway takes its steps back, one that succeeds pushes them as one
// transition command, whose undo and redo replay them here.
#include <algorithm>
#include <climits>
#include <memory>
#include <set>

#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEClipboard.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"
#include "ZEUndoTEffectRecords.h"
#include "ZEWnd.h"

namespace {

// The undo kinds of the edits.
enum : int {
    // These values go to PushTEffect as the undo kind and name the edit that was made. They are
    // not the paste modes, which number the same three placings differently (mode 1 is pushed as
    // kInsertCut, mode 2 as kOverwrite).
    kInsertCut = 2,
    kAtBlank = 3,
    kOverwrite = 4,
    kDelete = 5,
    // Shared by both trims and by a move along the same row; a move onto another row is pushed as
    // kMoveTo.
    kPosition = 6,
    kMoveTo = 9,
    kSplit = 10,
    kRippleDelete = 11,
};

const CZEFieldItem* Item(const CZETrackEffectListCtrl* row, int index)
{
    // A null row gives null here and a count of 0 below, but StartOf and EndOf dereference the
    // result unchecked. Call those two only with an index known to lie in the row.
    return row ? row->GetList().GetItem(index) : nullptr;
}
int Count(const CZETrackEffectListCtrl* row) { return row ? row->GetList().GetCount() : 0; }
int StartOf(const CZETrackEffectListCtrl* row, int index) { return Item(row, index)->m_nStart; }
int EndOf(const CZETrackEffectListCtrl* row, int index) { return Item(row, index)->m_nEnd; }
// The first unit whose end lies beyond position (the count when none).
int UnitAt(const CZETrackEffectListCtrl* row, int position)
{
    // Ends are exclusive, so with units [0, 10) and [10, 20) position 9 gives 0, position 10 gives
    // 1 and position 20 gives 2, the count. The unit found may also start after position, when
    // position lies in a gap; callers compare its start to tell the cases apart.
    return row->GetList().FindInsertIndex(position);
}

SZE_TCLIP_TF TfPlace(int index, int start, int end)
{
    SZE_TCLIP_TF place;
    place.index = index;
    place.start = start;
    place.end = end;
    return place;
}

} // namespace

int CZETrackWnd::EffectRowKind(const CZETrackEffectListCtrl* row)
{
    // A null row counts as kind 0, so callers may ask before they have checked the row.
    return row && row->IsAudio() ? 1 : 0;
}

// ---- unit steps (each recorded) ----

namespace {

// The window's view of one effect row and its track, for the steps below.
struct RowTrack {
    CZETrackWnd* window;
    CZETrackEffectListCtrl* row;
    int trackIndex;
    int kind;
    // Null when there is no manager or no row. Valid() has to be asked before Unit or one of the
    // steps uses it.
    CZEClipTrack* track;

    RowTrack(CZETrackWnd* w, CZETrackEffectListCtrl* r, int index)
        : window(w), row(r), trackIndex(index), kind(CZETrackWnd::EffectRowKind(r)),
          track(w->GetManager() && r ? w->GetManager()->GetClipTrack(CZETrackWnd::EffectRowKind(r), index) : nullptr)
    {
    }
    bool Valid() const
    {
        // One index addresses both the row's item and the track's transition, so equal counts are
        // the condition for every step below. The steps keep it by changing both lists together.
        return row && track && track->m_transitions.GetCount() == row->GetList().GetCount();
    }
    // The engine's number of the track: audio tracks follow the video ones.
    int EngineTrack() const
    {
        // With 3 video tracks, audio track 1 is engine track 4, while video track 1 stays 1.
        return kind == 1 ? trackIndex + int(window->GetManager()->TracksOfKind(0).GetCount()) : trackIndex;
    }
    CZEEIFTransition* Unit(int index) const
    {
        // An index outside the list gives null instead of a fault, but the track itself is not
        // checked here.
        return index >= 0 && index < track->m_transitions.GetCount() ? track->GetTransition(index) : nullptr;
    }

    // A new transition (a copy of values, else a new one of id) over [start,
    // end) at index; the index or -1 (nothing changed).
    int Create(int index, int id, const CZEEIFFeatureUnit* values, int start, int end,
               CZEUndoTClipMakeAdt* adapter) const
    {
        // All refusals come before the first change to the lists: bad range or index, no engine,
        // no unit, or the engine not taking it. A caller that gets -1 therefore has nothing of
        // this step to take back, though the room it made beforehand may still have to go.
        CVXInterface* engine = window->GetManager()->Engine();
        if (!engine || end <= start || start < 0 || index < 0 || index > Count(row))
            return -1;
        // With values given, the id is ignored: the copy brings its own.
        std::unique_ptr<CZEEIFTransition> unit(values ? static_cast<CZEEIFTransition*>(values->CreateCopy(engine))
                                                      : ZE_NewTransition(id, engine));
        if (!unit)
            return -1;
        // Ranges here are half open, but the section is set by its last frame: [100, 150) becomes
        // 100 to 149.
        unit->SetSection(start, end - 1);
        // Planted while the unique_ptr still owns the unit, so a refusal destroys it and leaves
        // track and row as they were.
        if (!window->GetManager()->PlantTransition(unit->GetTransition(), EngineTrack()))
            return -1;
        // From here the track's list holds the unit, and the pointer is only borrowed by the row
        // and the record.
        CZEEIFTransition* placed = unit.release();
        track->m_transitions.Insert(index, placed);
        placed->m_pList = &track->m_transitions;
        row->AddTransitionItem(placed, index, false, true);
        if (adapter)
            adapter->RecordTEffectInserted(kind, trackIndex, index, placed);
        return index;
    }
    void Remove(int index, CZEUndoTClipMakeAdt* adapter) const
    {
        // An index without a unit is passed over silently, and nothing is recorded.
        if (!Unit(index))
            return;
        // Recorded first, because the record needs the unit and its place, and both are gone after
        // the two removals below.
        if (adapter)
            adapter->RecordTEffectRemoved(kind, trackIndex, index, Unit(index));
        row->RemoveItem(index, true);
        window->GetManager()->RemoveTrackTransition(kind == 1, trackIndex, index);
    }
    void SetRange(int index, int start, int end, CZEUndoTClipMakeAdt* adapter) const
    {
        // The old range is read from the row, so the record must be made before the item changes.
        // Neighbours are not checked here; the trims limit the range before they call.
        if (adapter)
            adapter->RecordTEffectRange(kind, trackIndex, TfPlace(index, StartOf(row, index), EndOf(row, index)),
                                        TfPlace(index, start, end));
        row->SetItemRange(index, start, end);
    }
    void Shift(int from, int amount, CZEUndoTClipMakeAdt* adapter) const
    {
        // Moves unit from and those after it by the same amount, so the gaps between them stay. A
        // negative amount moves them earlier, and the caller must know that there is room. A from
        // past the last unit is normal, for instance after the last unit was deleted, and does
        // nothing.
        if (amount == 0 || from >= Count(row))
            return;
        if (adapter)
            adapter->RecordTEffectShift(kind, trackIndex, from, amount);
        row->ShiftItems(from, amount);
    }
    // Unit index to list index to (after it left its place) with [start, end).
    void MoveTo(int index, int to, int start, int end, CZEUndoTClipMakeAdt* adapter) const
    {
        // Recorded as one range step whose two places differ in index as well as range, so a
        // single record undoes both the new range and the new order.
        if (adapter)
            adapter->RecordTEffectRange(kind, trackIndex, TfPlace(index, StartOf(row, index), EndOf(row, index)),
                                        TfPlace(to, start, end));
        // The range is set while the item still stands at its old index; after the reordering that
        // index would name another unit.
        row->SetItemRange(index, start, end);
        if (to != index) {
            // TakeAt runs before Insert, so to counts in the list without the unit: moving A of A
            // B C to 2 leaves B C and then gives B C A. The row's list must follow with the same
            // pair of indices, or item i would no longer show transition i.
            track->m_transitions.Insert(to, track->m_transitions.TakeAt(index));
            row->GetList().MoveItem(index, to);
        }
    }
};

} // namespace

// Cuts one unit in two: [100, 200) at 150 becomes [100, 150) at index and [150, 200) at index + 1.
// A position on either edge is refused, since one half would be empty. On a 0 nothing has been
// changed or recorded, so callers need no rollback for the split itself.
int CZETrackWnd::SplitTEffectAt(CZETrackEffectListCtrl* row, int trackIndex, int index, int position,
                                CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack rt(this, row, trackIndex);
    CZEEIFTransition* unit = rt.Valid() ? rt.Unit(index) : nullptr;
    if (!unit)
        return 0;
    const int start = StartOf(row, index), end = EndOf(row, index);
    if (position <= start || position >= end)
        return 0;
    // The second half takes the unit's values.
    if (rt.Create(index + 1, unit->GetId(), unit, position, end, nullptr) < 0)
        return 0;
    rt.row->SetItemRange(index + 1, position, end);
    if (adapter) {
        // The shortening is recorded before the insertion, so that a replay in this order frees
        // [position, end) before the second half is put there.
        adapter->RecordTEffectRange(rt.kind, trackIndex, TfPlace(index, start, end), TfPlace(index, start, position));
        adapter->RecordTEffectInserted(rt.kind, trackIndex, index + 1, rt.Unit(index + 1));
    }
    row->SetItemRange(index, start, position);
    return 1;
}

// ---- rooms ----

int CZETrackWnd::MakeInsertCutRoom(CZETrackEffectListCtrl* row, int trackIndex, int* movedIndex, int range[2],
                                   CZEUndoTClipMakeAdt* adapter)
{
    // Frees the range by pushing units later, without removing one, and returns the index where a
    // unit for the range belongs, or -1. When a unit of this same row is being moved, movedIndex
    // names it: it stays in the list meanwhile, and its index is corrected if a split renumbers
    // it. A -1 may leave steps in the adapter for the caller to take back.
    const RowTrack rt(this, row, trackIndex);
    if (!rt.Valid())
        return -1;
    const int b = range[0], e = range[1];
    const int count = Count(row);
    const int i = UnitAt(row, b);
    // Nothing ends after the range's start, so the new unit is simply appended.
    if (i >= count)
        return i;
    const int moved = movedIndex ? *movedIndex : -1;
    if (i == moved) {
        // The moved unit itself: only a unit after it that the target
        // reaches gives way.
        if (i + 1 < count && StartOf(row, i + 1) < e)
            rt.Shift(i + 1, e - StartOf(row, i + 1), adapter);
        // The index still counts the moved unit in its old place; MoveEffectUnit expects that.
        return moved;
    }
    int at = i, amount = 0;
    const int start = StartOf(row, i);
    // The range starts inside a unit. For [100, 200) and the range [150, 180), the split leaves
    // [100, 150) and [150, 200), and the second half and what follows move by 30, to [180, 230).
    // The new unit goes between the halves.
    if (start < b) {
        if (!SplitTEffectAt(row, trackIndex, i, b, adapter))
            return -1;
        // The split put one more item before the moved unit.
        if (moved > i)
            ++*movedIndex;
        at = i + 1;
        amount = e - b;
    } else if (start > b && start >= e) {
        return i;
    } else {
        // The unit starts within the range or exactly at its start; either way it ends up starting
        // at e. For the range [50, 80) and a unit at 60 the amount is 20. The case above, a unit
        // starting at or after e, needs no push because the range fits in the gap.
        amount = start > b ? e - start : e - b;
    }
    // A moved unit further along the row is pushed too, until it is placed.
    rt.Shift(at, amount, adapter);
    return at;
}

// Clears the range by cutting and removing what lies in it; units outside keep their places. With
// [0, 100), [100, 130), [130, 200) and the range [50, 150), the first is split at 50, its second
// half and the middle unit go, the last is split at 150 and loses its front. [0, 50) and [150,
// 200) remain, and the result is 1, the index between them.
int CZETrackWnd::MakeEffectOverwriteRoom(CZETrackEffectListCtrl* row, int trackIndex, int* movedIndex, int range[2],
                                         CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack rt(this, row, trackIndex);
    if (!rt.Valid())
        return -1;
    const int b = range[0], e = range[1];
    int i = UnitAt(row, b);
    if (i >= Count(row))
        return i;
    int moved = movedIndex ? *movedIndex : -1;
    // The moved unit is the last one and no other reaches past b, so there is nothing to clear.
    if (i == moved && i == Count(row) - 1)
        return moved;
    // The part before the range is kept as its own unit; i then steps on to the part inside.
    if (i != moved && StartOf(row, i) < b) {
        if (!SplitTEffectAt(row, trackIndex, i, b, adapter))
            return -1;
        // Compared with i before i advances, as the split inserted its half directly after i.
        if (moved > i)
            ++moved;
        ++i;
    }
    // After a removal the next unit slides into i, so i advances only past the moved unit.
    while (i < Count(row) && StartOf(row, i) < e) {
        if (i == moved) {
            ++i; // the moved unit stays; it is placed afterwards
            continue;
        }
        if (e < EndOf(row, i)) {
            // Reaches past the range: its part in the range goes.
            if (!SplitTEffectAt(row, trackIndex, i, e, adapter))
                return -1;
            // The front part goes and the rest, from e on, takes its index. One item added and one
            // removed leave the moved unit's index as it was, so it needs no correction here.
            rt.Remove(i, adapter);
            break;
        }
        rt.Remove(i, adapter);
        if (moved > i)
            --moved;
    }
    if (movedIndex)
        *movedIndex = moved;
    return i;
}

// Avoids cutting a unit: a range that starts inside one is first shifted to the nearer edge, and
// then the room is made as for insert-cut, which finds no unit to split. The range is changed in
// place, so the caller must place the unit at the values it gets back.
int CZETrackWnd::MakeEffectAtBlankRoom(CZETrackEffectListCtrl* row, int trackIndex, int* movedIndex, int range[2],
                                       CZEUndoTClipMakeAdt* adapter)
{
    const int count = Count(row);
    int b = range[0];
    // Within this condition a unit ending after b exists, so the index from UnitAt is in range.
    if (count > 0 && b != 0 && b < EndOf(row, count - 1)) {
        const int i = UnitAt(row, b);
        const int s = StartOf(row, i), f = EndOf(row, i);
        // The moved unit does not count as an obstacle, since it leaves its place anyway.
        if (b < f && s < b && i != (movedIndex ? *movedIndex : -1)) {
            // For a unit [100, 200) the middle is 150: a start of 150 goes to 100, one of 151 to
            // 200. The range [160, 180) thus becomes [200, 220), its length kept.
            const int middle = f - (f - s) / 2;
            b = middle < b ? f : s;
        }
    }
    range[1] += b - range[0];
    range[0] = b;
    return MakeInsertCutRoom(row, trackIndex, movedIndex, range, adapter);
}

// ---- placing ----

namespace {

// The bottom video track's row is hidden: nothing lies under it to blend
// with.
bool TakesEdits(const CZETrackEffectListCtrl* row)
{
    // This also serves as the null check: callers use the row freely once it has passed.
    return row && !row->IsLocked() && !(row->m_nFlags & ZE_EFROW_BOTTOM);
}

// Refuses a null range, a negative start and an empty or reversed range.
bool ValidRange(const int range[2]) { return range && range[0] >= 0 && range[1] > range[0]; }

} // namespace

// Makes room with the given method and creates the unit there. On -1 the room may already have
// been made and recorded, so the caller has to roll the adapter back.
int CZETrackWnd::CreateTEffectInRoom(CZETrackEffectListCtrl* row, int trackIndex, int id, const int range[2],
                                     CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values,
                                     TEffectRoomMaker makeRoom)
{
    if (!TakesEdits(row) || !ValidRange(range))
        return -1;
    // A copy, because the room maker may shift the range; the unit is created at the shifted
    // values.
    int room[2] = {range[0], range[1]};
    const int index = (this->*makeRoom)(row, trackIndex, nullptr, room, adapter);
    // No unit of this row is being moved, hence the null index. The room makers return -1 for a
    // row and track that don't match, so Create can rely on both.
    return index < 0 ? -1 : RowTrack(this, row, trackIndex).Create(index, id, values, room[0], room[1], adapter);
}

int CZETrackWnd::InsertCutTEffectOnRow(CZETrackEffectListCtrl* row, int trackIndex, int, int id, const int range[2],
                                       CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values)
{
    // The unnamed parameter is not used; it is there so that the three placings share the
    // signature of PlaceStep.
    return CreateTEffectInRoom(row, trackIndex, id, range, adapter, values, &CZETrackWnd::MakeInsertCutRoom);
}

int CZETrackWnd::OverwriteTEffectOnRow(CZETrackEffectListCtrl* row, int trackIndex, int, int id, const int range[2],
                                       CZEUndoTClipMakeAdt* adapter, const CZEEIFFeatureUnit* values)
{
    return CreateTEffectInRoom(row, trackIndex, id, range, adapter, values, &CZETrackWnd::MakeEffectOverwriteRoom);
}

// Unlike MakeEffectAtBlankRoom, this leaves the range where it was asked for and moves the whole
// unit instead of splitting it: for the range [150, 180) a unit [100, 200) goes to [180, 280),
// with those after it.
int CZETrackWnd::InsertTEffectAtBlankOnRow(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id,
                                           const int range[2], CZEUndoTClipMakeAdt* adapter,
                                           const CZEEIFFeatureUnit* values)
{
    (void)kind;
    const RowTrack rt(this, row, trackIndex);
    if (!TakesEdits(row) || !ValidRange(range) || !rt.Valid())
        return -1;
    // The unit at the start and all after it move so that it starts at the
    // range's end.
    const int i = UnitAt(row, range[0]);
    // Only a positive distance shifts. A unit that starts at or after the range's end stays, so a
    // gap is never closed by this.
    if (i < Count(row) && range[1] - StartOf(row, i) > 0)
        rt.Shift(i, range[1] - StartOf(row, i), adapter);
    return rt.Create(i, id, values, range[0], range[1], adapter);
}

namespace {

using PlaceStep = int (CZETrackWnd::*)(CZETrackEffectListCtrl*, int, int, int, const int*, CZEUndoTClipMakeAdt*,
                                       const CZEEIFFeatureUnit*);

} // namespace

// The three placings with undo: one step, or nothing (the room made before a
// refused creation is taken back).
static int PlaceWithUndo(CZETrackWnd* window, PlaceStep step, int undoKind, CZETrackEffectListCtrl* row,
                         int trackIndex, int kind, int id, const int range[2], const CZEEIFFeatureUnit* values)
{
    // Declared before the adapter, so it is still in place when the adapter is destroyed.
    CZEBackupBatch batch;
    CZEUndoTClipMakeAdt adapter(window);
    const int index = (window->*step)(row, trackIndex, kind, id, range, &adapter, values);
    if (index < 0) {
        // The refusal can come after splits, shifts and removals; these are taken back and the row
        // is redrawn. The row may be null here, as the placings refuse that too.
        adapter.Rollback();
        if (row)
            row->Invalidate(ui::TRUE);
        return 0;
    }
    // Pushed with the new unit's index, which is then selected.
    adapter.PushTEffect(undoKind, CZETrackWnd::EffectRowKind(row), trackIndex, index);
    row->SelectUnit(index);
    return 1;
}

int CZETrackWnd::InsertCutTEffect(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2])
{
    const int done = PlaceWithUndo(this, &CZETrackWnd::InsertCutTEffectOnRow, kInsertCut, row, trackIndex, kind, id,
                                   range, nullptr);
    // Only a success needs the full refresh; a refusal has already redrawn its row.
    if (done)
        RefreshAfterEffectEdit(row);
    return done;
}

int CZETrackWnd::OverwriteTEffect(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id, const int range[2])
{
    const int done = PlaceWithUndo(this, &CZETrackWnd::OverwriteTEffectOnRow, kOverwrite, row, trackIndex, kind, id,
                                   range, nullptr);
    if (done)
        RefreshAfterEffectEdit(row);
    return done;
}

int CZETrackWnd::InsertTEffectAtBlank(CZETrackEffectListCtrl* row, int trackIndex, int kind, int id,
                                      const int range[2])
{
    const int done = PlaceWithUndo(this, &CZETrackWnd::InsertTEffectAtBlankOnRow, kAtBlank, row, trackIndex, kind,
                                   id, range, nullptr);
    if (done)
        RefreshAfterEffectEdit(row);
    return done;
}

// Run after an edit has succeeded. The timeline's length is brought up to date before the part
// range is clamped. A null row or a row without a window is skipped, while the rest is still
// refreshed.
void CZETrackWnd::RefreshAfterEffectEdit(CZETrackEffectListCtrl* row)
{
    if (row && row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
    // A result of 1 needs only the rows recalculated, 2 a full refresh; 0, also used when there is
    // no dock, needs neither.
    const int changed = m_pDock ? m_pDock->UpdateTimelineLength() : 0;
    if (changed == 1)
        RecalcAllRows();
    else if (changed == 2)
        RefreshAll();
    ClampPartRange();
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
}

// ---- split and delete ----

int CZETrackWnd::GetSelectedTEffect() const
{
    CZETrackEffectListCtrl* row = GetActiveEffectRow();
    const uint32_t kinds = m_pMultiSel ? m_pMultiSel->GetKinds() : 0;
    // The row's own selection counts only while the multi-selection holds effect units. Otherwise
    // the answer is -1, and the lift, delete and copy commands treat the transition as not
    // selected.
    if (!row || !(kinds & (ZE_MSEL_VIDEO_EFFECTS | ZE_MSEL_AUDIO_EFFECTS)))
        return -1;
    return row->GetSelectedIndex();
}

int CZETrackWnd::SplitTEffectAtPos(int position)
{
    CZETrackEffectListCtrl* row = GetActiveEffectRow();
    const int selected = row ? row->GetSelectedIndex() : -1;
    if (!TakesEdits(row) || selected < 0)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    // A refused split has recorded nothing, so the adapter can simply be dropped. After a success
    // the first half keeps the selected index.
    if (!SplitTEffectAt(row, m_nActive, selected, position, &adapter))
        return 0;
    adapter.PushTEffect(kSplit, EffectRowKind(row), m_nActive, selected);
    RefreshAfterEffectEdit(row);
    return 1;
}

// Removes the selected unit of the active effect row; with ripple the units
// after it close the gap.
static int DeleteSelected(CZETrackWnd* window, bool ripple)
{
    CZETrackEffectListCtrl* row = window->GetActiveEffectRow();
    const int selected = row ? row->GetSelectedIndex() : -1;
    const RowTrack rt(window, row, window->GetActiveIndex());
    // Everything that can refuse is checked before the preview is paused and running edits are
    // ended, so a refused delete disturbs neither.
    if (!TakesEdits(row) || selected < 0 || !rt.Valid())
        return 0;
    // The unit must not leave the timeline under a playing preview.
    if (const CZEClipPlant* plant = ZE_GetClipPlant(); plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    window->EndRunningEdits();
    CZEBackupBatch batch;
    CZEUndoTClipMakeAdt adapter(window);
    // Read before the removal, since the item is gone afterwards.
    const int length = EndOf(row, selected) - StartOf(row, selected);
    rt.Remove(selected, &adapter);
    // The next unit has slid into the freed index, so the shift starts there. With [0, 10), [10,
    // 30), [30, 50) and the middle one deleted, index 1 now holds [30, 50) and moves by -20 to
    // [10, 30).
    if (ripple)
        rt.Shift(selected, -length, &adapter);
    // The -1 stands for no unit to select, as the edited one no longer exists.
    adapter.PushTEffect(ripple ? kRippleDelete : kDelete, rt.kind, rt.trackIndex, -1);
    return 1;
}

// Leaves the gap: the later units keep their times. LiftSelTClip comes here when a transition is
// selected, and so does a cut.
int CZETrackWnd::DeleteSelTEffect()
{
    const int done = DeleteSelected(this, false);
    if (done)
        RefreshAfterEffectEdit(GetActiveEffectRow());
    return done;
}

int CZETrackWnd::RippleDeleteSelTEffect()
{
    const int done = DeleteSelected(this, true);
    if (done)
        RefreshAfterEffectEdit(GetActiveEffectRow());
    return done;
}

// ---- trims ----

int CZETrackWnd::TrimTEffectStartOnRow(CZETrackEffectListCtrl* row, int trackIndex, int index, int amount,
                                       CZEUndoTClipMakeAdt* adapter)
{
    // A positive amount moves the start later and shortens the unit, a negative one lengthens it.
    // For [100, 150) after a unit ending at 90, -20 gives 90 and +60 gives 149, one frame left.
    // The first unit is limited by 0.
    const RowTrack rt(this, row, trackIndex);
    if (!TakesEdits(row) || !rt.Valid() || !rt.Unit(index))
        return 0;
    const int s = StartOf(row, index), f = EndOf(row, index);
    const int previous = index > 0 ? EndOf(row, index - 1) : 0;
    // Never over the neighbour, never to nothing.
    const int start = std::min(std::max(previous, s + amount), f - 1);
    // Already at the limit: 0 tells the caller that there is no step to push.
    if (start == s)
        return 0;
    rt.SetRange(index, start, f, adapter);
    return 1;
}

// The amount is counted inwards: positive shortens, negative lengthens. For [100, 150) before a
// unit at 160, -30 gives an end of 160 and +60 gives 101.
int CZETrackWnd::TrimTEffectEndOnRow(CZETrackEffectListCtrl* row, int trackIndex, int index, int amount,
                                     CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack rt(this, row, trackIndex);
    if (!TakesEdits(row) || !rt.Valid() || !rt.Unit(index))
        return 0;
    const int s = StartOf(row, index), f = EndOf(row, index);
    // The last unit has no neighbour and is limited by the ruler's length; without a ruler, or
    // with a length of 0, there is no limit.
    int next = index + 1 < Count(row) ? StartOf(row, index + 1) : (m_pRuler ? m_pRuler->GetLength() : 0);
    if (next <= 0)
        next = INT_MAX;
    // The lower bound is applied last, so at least one frame remains whatever the limit on the
    // right is.
    const int end = std::max(std::min(next, f - amount), s + 1);
    if (end == f)
        return 0;
    rt.SetRange(index, s, end, adapter);
    return 1;
}

// Makes a trim one undo step. A trim that returns 0 has recorded nothing, so no rollback is needed
// before leaving.
static int TrimWithUndo(CZETrackWnd* window, bool start, int index, int amount)
{
    CZETrackEffectListCtrl* row = window->GetActiveEffectRow();
    if (amount == 0 || !TakesEdits(row))
        return 0;
    CZEBackupBatch batch;
    CZEUndoTClipMakeAdt adapter(window);
    const int done = start ? window->TrimTEffectStartOnRow(row, window->GetActiveIndex(), index, amount, &adapter)
                           : window->TrimTEffectEndOnRow(row, window->GetActiveIndex(), index, amount, &adapter);
    if (!done)
        return 0;
    adapter.PushTEffect(kPosition, CZETrackWnd::EffectRowKind(row), window->GetActiveIndex(), index);
    return 1;
}

int CZETrackWnd::TrimTEffectStart(int index, int amount)
{
    const int done = TrimWithUndo(this, true, index, amount);
    if (done)
        RefreshAfterEffectEdit(GetActiveEffectRow());
    return done;
}

int CZETrackWnd::TrimTEffectEnd(int index, int amount)
{
    const int done = TrimWithUndo(this, false, index, amount);
    if (done)
        RefreshAfterEffectEdit(GetActiveEffectRow());
    return done;
}

// ---- moves ----

int CZETrackWnd::MoveEffectUnit(CZETrackEffectListCtrl* row, int trackIndex, int index, int target,
                                const int range[2], CZEUndoTClipMakeAdt* adapter)
{
    // Puts a unit at its new index and range. It does not look at the neighbours: the room must
    // have been made before, and target is the index the room maker returned.
    const RowTrack rt(this, row, trackIndex);
    if (!rt.Valid() || !rt.Unit(index) || !ValidRange(range))
        return -1;
    // target was counted with the unit still in the list. Taking it out moves the later places
    // down by one: from 1 to 3 in A B C D, B ends at 2, between C and D.
    if (target > index)
        --target;
    target = std::clamp(target, 0, Count(row) - 1);
    rt.MoveTo(index, target, range[0], range[1], adapter);
    return target;
}

namespace {

// The mode numbers are those of ZE_GetPasteMode, and PasteTEffect reads them the same way: 1
// insert-cut, 2 overwrite, otherwise at a blank.
int RoomByMode(CZETrackWnd* window, int mode, CZETrackEffectListCtrl* row, int trackIndex, int* moved, int range[2],
               CZEUndoTClipMakeAdt* adapter)
{
    switch (mode) {
    case 1: return window->MakeInsertCutRoom(row, trackIndex, moved, range, adapter);
    case 2: return window->MakeEffectOverwriteRoom(row, trackIndex, moved, range, adapter);
    default: return window->MakeEffectAtBlankRoom(row, trackIndex, moved, range, adapter);
    }
}

} // namespace

// Makes room while the unit is still in the list, then moves it in. With [0, 50), [50, 100), [100,
// 150) and the last moved by -75 in mode 1, the first is split at 25, the rest moves by 50 and the
// unit, now at index 3, goes to index 1 with [25, 75). Room steps made before a -1 stay in the
// adapter.
int CZETrackWnd::MoveTEffectOnRow(int mode, CZETrackEffectListCtrl* row, int trackIndex, int index, int* shift,
                                  int* oldStart, CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack rt(this, row, trackIndex);
    if (!shift || *shift == 0 || !TakesEdits(row) || !rt.Valid() || !rt.Unit(index))
        return -1;
    const int s = StartOf(row, index), f = EndOf(row, index);
    int range[2] = {s + *shift, f + *shift};
    if (range[0] < 0)
        return -1;
    // Kept apart from index because splits and removals before the unit renumber it.
    int moved = index;
    const int at = RoomByMode(this, mode, row, trackIndex, &moved, range, adapter);
    if (at < 0)
        return -1;
    if (oldStart)
        *oldStart = StartOf(row, moved);
    const int placed = MoveEffectUnit(row, trackIndex, moved, at, range, adapter);
    if (placed < 0)
        return -1;
    *shift = StartOf(row, placed) - s;
    // The shift handed back is the one actually made; it differs from the one asked for when the
    // at-blank room moved the range to a unit's edge.
    return placed;
}

int CZETrackWnd::MoveTEffect(int index, int shift)
{
    CZETrackEffectListCtrl* row = GetActiveEffectRow();
    if (shift == 0 || !TakesEdits(row))
        return 0;
    CZEBackupBatch batch;
    CZEUndoTClipMakeAdt adapter(this);
    int oldStart = -1;
    const int placed = MoveTEffectOnRow(ZE_GetPasteMode(), row, m_nActive, index, &shift, &oldStart, &adapter);
    if (placed < 0) {
        // The move can fail after its room was made, so the recorded steps are undone before
        // leaving.
        adapter.Rollback();
        row->Invalidate(ui::TRUE);
        return 0;
    }
    adapter.PushTEffect(kPosition, EffectRowKind(row), m_nActive, placed);
    row->SelectUnit(placed);
    RefreshAfterEffectEdit(row);
    return 1;
}

// Moves a unit across rows by creating a copy on the target and removing the original. The room at
// targetIndex must have been made already, and shift must lead to that room.
int CZETrackWnd::PutTEffectOnRow(CZETrackEffectListCtrl* source, int sourceTrack, int index,
                                 CZETrackEffectListCtrl* target, int targetTrack, int targetIndex, int shift,
                                 CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack from(this, source, sourceTrack), to(this, target, targetTrack);
    CZEEIFTransition* unit = from.Valid() ? from.Unit(index) : nullptr;
    if (!unit || !to.Valid())
        return targetIndex;
    // The new unit takes the source's values.
    const int placed = to.Create(targetIndex, unit->GetId(), unit, StartOf(source, index) + shift,
                                 EndOf(source, index) + shift, adapter);
    // The original is still untouched at this point, so a refusal does not lose the unit.
    if (placed < 0)
        return -1;
    from.Remove(index, adapter);
    if (m_pMultiSel)
        m_pMultiSel->RemoveEffectRow(source);
    UpdateEditCommandState(false);
    return placed;
}

// The counterpart of MoveTEffectOnRow for two different rows; the same row is refused here. A
// locked source is not checked, only a locked target, so the caller has to do that. On -1 the
// target may hold recorded room steps to take back.
int CZETrackWnd::MoveTEffectToRow(int mode, CZETrackEffectListCtrl* source, int sourceTrack,
                                  CZETrackEffectListCtrl* target, int targetTrack, int index, int* shift,
                                  CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack from(this, source, sourceTrack);
    if (!shift || !from.Valid() || !from.Unit(index) || !TakesEdits(target) || source == target)
        return -1;
    const int s = StartOf(source, index);
    int range[2] = {s + *shift, EndOf(source, index) + *shift};
    if (range[0] < 0)
        return -1;
    // The unit is not on the target row, so there is no moved index to keep up to date.
    const int at = RoomByMode(this, mode, target, targetTrack, nullptr, range, adapter);
    if (at < 0)
        return -1;
    // The distance is taken from the range after the room was made, since the at-blank mode may
    // have moved it.
    const int placed = PutTEffectOnRow(source, sourceTrack, index, target, targetTrack, at, range[0] - s, adapter);
    if (placed < 0)
        return -1;
    *shift = StartOf(target, placed) - s;
    return placed;
}

int CZETrackWnd::MoveTEffectToTrack(int targetRowIndex, int index, int shift)
{
    CZETrackEffectListCtrl* source = GetActiveEffectRow();
    const int kind = EffectRowKind(source);
    // Looked up with the source's kind, so a transition stays among video rows or among audio
    // rows.
    CZETrackEffectListCtrl* target = GetEffectRow(kind, targetRowIndex);
    if (!TakesEdits(source) || !target)
        return 0;
    // Handed on before a batch and an adapter are made here, because MoveTEffect makes its own and
    // pushes its own command.
    if (target == source)
        return shift == 0 ? 0 : MoveTEffect(index, shift);
    CZEBackupBatch batch;
    CZEUndoTClipMakeAdt adapter(this);
    const int placed = MoveTEffectToRow(ZE_GetPasteMode(), source, m_nActive, target, targetRowIndex, index, &shift,
                                        &adapter);
    if (placed < 0) {
        // Refused: whatever room was made on the target goes back.
        adapter.Rollback();
        source->Invalidate(ui::TRUE);
        target->Invalidate(ui::TRUE);
        return 0;
    }
    adapter.PushTEffect(kMoveTo, kind, targetRowIndex, placed);
    // The moved unit is selected where it went; the active track stays (it
    // is part of the saved section, which undo gives back).
    target->SelectUnit(placed);
    source->Invalidate(ui::TRUE);
    RefreshAfterEffectEdit(target);
    return 1;
}

// ---- the multi-selection's edits ----

bool CZETrackWnd::EditSelectedTEffects(CZETrackEffectListCtrl* row, int kind, int position,
                                       CZEUndoTClipMakeAdt* adapter)
{
    // Records into the caller's adapter and pushes nothing, so edits of several rows can become
    // one command. The result tells whether something was edited.
    const int track = IndexOfEffectRow(EffectRowKind(row) == 1, row);
    const RowTrack rt(this, row, track);
    if (!TakesEdits(row) || !rt.Valid())
        return false;
    std::vector<int> indices;
    row->GetList().GetSelectedIndices(indices);
    if (kind == ZE_TCLIP_EDIT_SPLIT) {
        // Only the selected transition under the cursor, after its first
        // frame.
        const int i = UnitAt(row, position);
        return i < Count(row) && std::find(indices.begin(), indices.end(), i) != indices.end() &&
               StartOf(row, i) < position && SplitTEffectAt(row, track, i, position, adapter);
    }
    // From the last to the first: earlier indices stay valid. A lift keeps
    // the gaps, a ripple delete closes each.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        // The length is needed after the removal, when *it already names the following unit.
        const int length = EndOf(row, *it) - StartOf(row, *it);
        rt.Remove(*it, adapter);
        if (kind == ZE_TCLIP_EDIT_DELETE)
            rt.Shift(*it, -length, adapter);
    }
    return !indices.empty();
}

// ---- group moves ----

bool CZETrackWnd::TakesGroupEffects(const CZETrackEffectListCtrl* row) { return TakesEdits(row); }

// Takes units off the row as floating copies, with their ranges already shifted; lifted[k] belongs
// to indices[k], which must ascend. LandTEffects can then put them on a row. A false may come
// after some units were removed, so the caller has to take the recorded steps back.
bool CZETrackWnd::LiftTEffects(CZETrackEffectListCtrl* row, int track, const std::vector<int>& indices, int shift,
                               std::vector<SZE_FLOAT_TEFFECT>& lifted, CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack rt(this, row, track);
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    if (!rt.Valid() || !engine)
        return false;
    lifted.resize(indices.size());
    // From the last to the first: earlier indices stay valid.
    for (size_t k = indices.size(); k-- > 0;) {
        const CZEEIFTransition* unit = rt.Unit(indices[k]);
        if (!unit)
            return false;
        SZE_FLOAT_TEFFECT& floating = lifted[k];
        // The copy is made before Remove, which takes the original off the track.
        floating.unit.reset(unit->CreateCopy(engine));
        floating.start = StartOf(row, indices[k]) + shift;
        floating.end = EndOf(row, indices[k]) + shift;
        if (!floating.unit)
            return false;
        rt.Remove(indices[k], adapter);
    }
    return true;
}

// Mode 2 clears each unit's own range, so what lies between the units of the group survives. The
// other modes open one room for the whole span and fill it in order. The units must therefore come
// sorted by start, without overlaps.
bool CZETrackWnd::LandTEffects(CZETrackEffectListCtrl* row, int track, std::vector<SZE_FLOAT_TEFFECT>& units,
                               int spanStart, int spanEnd, int mode, CZEUndoTClipMakeAdt* adapter)
{
    const RowTrack rt(this, row, track);
    if (!rt.Valid())
        return false;
    int at = 0;
    if (mode != 2) {
        int span[2] = {spanStart, spanEnd};
        if ((at = MakeInsertCutRoom(row, track, nullptr, span, adapter)) < 0)
            return false;
    }
    for (SZE_FLOAT_TEFFECT& floating : units) {
        int range[2] = {floating.start, floating.end};
        if (mode == 2 && (at = MakeEffectOverwriteRoom(row, track, nullptr, range, adapter)) < 0)
            return false;
        // The floating unit only lends its values; the vector keeps owning it, and the track gets
        // a new one.
        const int placed = rt.Create(at, floating.unit->GetId(), floating.unit.get(), range[0], range[1], adapter);
        if (placed < 0)
            return false;
        // Points at the unit in the track's list and does not own it.
        floating.placed = rt.Unit(placed);
        // The next unit goes right behind this one. In mode 2 the index is found afresh for each
        // unit.
        at = placed + 1;
    }
    return true;
}

// ---- the edit commands ----

int CZETrackWnd::CopyOrCutTEffect(bool cut)
{
    // Returns -1 when no transition is selected, 0 when the copy is refused and 1 when it was
    // made.
    const int selected = GetSelectedTEffect();
    if (selected < 0)
        return -1;
    auto* clipboard = dynamic_cast<CZEClipboard*>(ZE_GetClipboard());
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(GetActiveKind(), m_nActive) : nullptr;
    if (!clipboard || !track || selected >= track->m_transitions.GetCount())
        return 0;
    if (!clipboard->CopyTransition(track->GetTransition(selected)))
        return 0;
    // Reached only after the clipboard has taken the copy, so a failed copy never costs the unit.
    // The gap stays open.
    if (cut)
        DeleteSelTEffect();
    UpdateEditCommandState(false);
    return 1;
}

// Returns -1 when the clipboard holds no transition, 0 when the paste is refused and 1 when it is
// done. The item fetched is owned here and only lends its values to the unit created.
int CZETrackWnd::PasteTEffect(int position)
{
    auto* clipboard = dynamic_cast<CZEClipboard*>(ZE_GetClipboard());
    if (!clipboard || !clipboard->GetData() || clipboard->GetData()->GetKind() != 3)
        return -1;
    CZETrackEffectListCtrl* row = GetActiveEffectRow();
    const std::unique_ptr<CZEEIFFeatureUnit> copy(static_cast<CZEEIFFeatureUnit*>(clipboard->GetItemOfKind(3, nullptr)));
    if (!TakesEdits(row) || !copy || position < 0)
        return 0;
    const int length = copy->GetSectionEnd() - copy->GetSectionStart();
    // At least one frame, because the placings refuse an empty range.
    const int range[2] = {position, position + std::max(1, length)};
    const int mode = ZE_GetPasteMode();
    const PlaceStep step = mode == 1   ? &CZETrackWnd::InsertCutTEffectOnRow
                           : mode == 2 ? &CZETrackWnd::OverwriteTEffectOnRow
                                       : &CZETrackWnd::InsertTEffectAtBlankOnRow;
    const int done = PlaceWithUndo(this, step, mode == 1 ? kInsertCut : mode == 2 ? kOverwrite : kAtBlank, row,
                                   m_nActive, copy->GetKind(), copy->GetId(), range, copy.get());
    if (done)
        RefreshAfterEffectEdit(row);
    return done;
}

// ---- replay ----

bool CZETrackWnd::ReplayTEffectRecord(const CZEUndoTClipRecord& record, bool forward)
{
    // Repeats or reverts one recorded step. The steps get a null adapter, so a replay records
    // nothing new. False means that the row no longer matches the record.
    CZETrackEffectListCtrl* row = GetEffectRow(record.m_nTrackKind, record.m_nTrackIndex);
    const RowTrack rt(this, row, record.m_nTrackIndex);
    if (!rt.Valid())
        return false;
    const SZE_TCLIP_TF& at = record.m_tf[0];
    // A step is replayed only if the unit at the recorded index still has exactly the recorded
    // range; otherwise a different unit might be changed or removed.
    const auto holds = [&](const SZE_TCLIP_TF& place) {
        const CZEFieldItem* item = Item(row, place.index);
        return item && item->m_nStart == place.start && item->m_nEnd == place.end;
    };
    switch (record.m_nKind) {
    case ZE_TCLIP_REC_TE_INSERTED:
    case ZE_TCLIP_REC_TE_REMOVED:
        // Redoing an insertion and undoing a removal both create the unit from the record's copy;
        // the two other combinations remove it.
        if (forward == (record.m_nKind == ZE_TCLIP_REC_TE_INSERTED)) {
            const CZEEIFFeatureUnit* copy = record.m_pTransFilter.get();
            // Create returns the index it was given or -1, so the comparison is the test for
            // success.
            return copy && rt.Create(at.index, copy->GetId(), copy, at.start, at.end, nullptr) == at.index;
        }
        if (!holds(at))
            return false;
        rt.Remove(at.index, nullptr);
        return true;
    case ZE_TCLIP_REC_TE_RANGE: {
        const SZE_TCLIP_TF& from = forward ? record.m_tf[0] : record.m_tf[1];
        const SZE_TCLIP_TF& to = forward ? record.m_tf[1] : record.m_tf[0];
        // MoveTo does not check its target index, so it is checked here.
        if (!holds(from) || to.index < 0 || to.index >= Count(row))
            return false;
        // Also serves plain trims, whose two places have the same index and differ only in range.
        rt.MoveTo(from.index, to.index, to.start, to.end, nullptr);
        return true;
    }
    case ZE_TCLIP_REC_TE_SHIFT:
        // For this kind m_nPosition holds the distance and m_nIndex the first unit moved, so undo
        // is the same shift with the sign turned.
        rt.Shift(record.m_nIndex, forward ? record.m_nPosition : -record.m_nPosition, nullptr);
        return true;
    default: return false;
    }
}

// Returns -1 when the command does not carry transition steps, otherwise the result of the replay.
int CZETrackWnd::ReplayTEffectSteps(CZEUndoCmd* command, bool redo)
{
    auto* edit = command ? dynamic_cast<CZEUndoTEffectSteps*>(command->GetObject()) : nullptr;
    if (!edit)
        return -1;
    const int done = ReplayTClipRecords(edit->m_records, redo);
    // Several steps often touch the same row; the set lets each row be refreshed once, after the
    // whole replay.
    std::set<std::pair<int, int>> touched;
    for (const CZEUndoTClipRecord& record : edit->m_records)
        touched.emplace(record.m_nTrackKind, record.m_nTrackIndex);
    for (const auto& [trackKind, trackIndex] : touched)
        if (CZETrackEffectListCtrl* row = GetEffectRow(trackKind, trackIndex)) {
            // Indices may have changed, so the old selection is dropped. A redo selects the unit
            // the edit had selected, if there was one; after an undo nothing is selected.
            row->SelectUnit(-1);
            if (redo && trackKind == edit->m_nSelect[0] && trackIndex == edit->m_nSelect[1] &&
                edit->m_nSelect[2] >= 0)
                row->SelectUnit(edit->m_nSelect[2]);
            RefreshAfterEffectEdit(row);
        }
    return done;
}
