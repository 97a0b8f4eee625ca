// The timeline window's trans-filter edits on the clip rows: a trans-filter
// put on a side of a clip (from the contents pages or the clipboard, what
// is in the way replaced), the selected one replaced by another effect,
// deleted, copied or cut, and trimmed or moved by the pointer. Each is one
// undo step: additions, replacements and deletions as trans-filter
// commands (kind 10) that keep value copies, trims and moves as the clip
// commands' row steps (a range and the clips it lies over). Trans-filters
// are found again by range, never by pointer, since redo makes new engine
// objects.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEClipboard.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZESettingStore.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackTransEffectList.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZETrackWndHelpers.h"
#include "ZEUndoRun.h"
#include "ZEUndoTClipRecords.h"
#include "ZEUndoTEffectRecords.h"

namespace {

using zetrack::FindUnitStarting;
using zetrack::ProgramClipboard;

// A record that makes filter again where it lies: its clip (the clip
// before a cut) and side code.
template <class Record>
std::unique_ptr<Record> KeepTransFilter(CZETrackListCtrl* row, CZEClipTrack* track, CZEEIFTransFilter* filter)
{
    // Call this while the trans-filter is still on the track: its index, range and clip links are
    // read from the live state, and RemoveTransFilter clears the links.
    int startClip = -1, endClip = -1;
    row->GetTransFilterClips(filter, startClip, endClip);
    auto record = std::make_unique<Record>(track->m_transFilters.GetIndex(filter), filter);
    // Held by two clips, it lies across a cut. With startClip 3 and endClip 2 the record gets clip
    // 2 and side 16, and RecreateTransFilter links clip 3 again as the one after it.
    if (startClip >= 0 && endClip >= 0) {
        record->m_nClipIndex = endClip;
        record->m_nSide = 16;
    } else {
        // Side 1 means the start of the clip and side 2 its end, the codes that
        // PutTransFilterOnClip and RecreateTransFilter use too.
        record->m_nClipIndex = startClip >= 0 ? startClip : endClip;
        record->m_nSide = startClip >= 0 ? 1 : 2;
    }
    return record;
}

} // namespace

// ---- Helpers the replay shares ----

int CZETrackWnd::TransFilterFrames(double seconds, double fps)
{
    // Rounds to the nearest frame, with halves going to the even number in the default rounding
    // mode: 0.5 s at 25 fps is 12.5, so 12 frames. The floor of 1 keeps a tiny length or a rate of
    // 0 from giving an empty range.
    return std::max(1, int(std::lrint(seconds * fps)));
}

int CZETrackWnd::DefaultTransFilterLength() const
{
    // Seconds with a fraction: 1.5 s at 30 fps is 45 frames.
    double seconds = 2;
    // The 2 seconds stand when there is no setting store.
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(7, 6, seconds);
    // Without a manager the rate is 0, so the result is 1 frame.
    return TransFilterFrames(seconds, m_pManager ? m_pManager->GetFPS() : 0.0);
}

// Takes the trans-filter off the clips first and then off the track. Later trans-filters on the
// track move down one index, so indexes read before this call may be stale after it.
void CZETrackWnd::RemoveTransFilter(CZETrackListCtrl* row, int trackIndex, CZEEIFTransFilter* filter)
{
    if (!row || !filter)
        return;
    // The whole row is searched because a trans-filter across a cut is held by two clips, one at
    // its end and one at its start. A pointer left behind would outlive its place on the track.
    for (int i = 0; i < row->GetItemCount(); ++i)
        if (CZETrackData* unit = row->GetTrackItem(i)->GetUnit()) {
            if (unit->m_pStartTransFilter == filter)
                unit->m_pStartTransFilter = nullptr;
            if (unit->m_pEndTransFilter == filter)
                unit->m_pEndTransFilter = nullptr;
        }
    CZEClipTrack* track = m_pManager->GetClipTrack(row->GetKind(), trackIndex);
    // A trans-filter that the track doesn't hold still loses its clip links and the row is still
    // brought up to date; the engine's track is then left alone.
    const int index = track ? track->m_transFilters.GetIndex(filter) : -1;
    if (index >= 0)
        m_pManager->RemoveTrackTransFilter(row->GetKind() == 1, trackIndex, index);
    row->FollowTransFilters();
}

// Puts a recorded trans-filter on the track, links it to its clips and returns its new index, or
// -1 when it can't. The placing and replacing edits below use it both for the new effect and for
// bringing back the old ones after a refusal.
int CZETrackWnd::RecreateTransFilter(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record)
{
    CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex);
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    CZETrackItem* item = row ? row->GetTrackItem(record.m_nClipIndex) : nullptr;
    CZETrackData* unit = item ? item->GetUnit() : nullptr;
    // The range is half open, so equal start and end means no frames and is refused before an
    // engine object is made.
    if (!unit || unit->IsBlank() || !engine || record.m_nEnd <= record.m_nStart)
        return -1;
    // A record with a value copy gives a duplicate of that copy; one without makes a fresh effect
    // from the id alone.
    std::unique_ptr<CZEEIFTransFilter> filter(
        record.m_pCopy ? dynamic_cast<CZEEIFTransFilter*>(record.m_pCopy->CreateCopy(engine))
                       : ZE_NewTransFilter(record.m_nId, engine));
    if (!filter)
        return -1;
    // SetSection takes the last frame itself while the record holds the one after it: a range 40
    // to 60 is set as 40 and 59. Dropping the -1 would make it one frame too long.
    filter->SetSection(record.m_nStart, record.m_nEnd - 1);
    const int index =
        m_pManager->InsertTrackTransFilter(filter.get(), trackKind == 1, trackIndex, record.m_nStart, record.m_nEnd);
    if (index < 0)
        return -1;
    // Ownership is given up once the insertion has succeeded; on the earlier returns the smart
    // pointer still destroys the unused object.
    CZEEIFTransFilter* placed = filter.release();
    // The link call takes the clip that holds it at its start, then the clip that holds it at its
    // end, with -1 for none. Side 1 fills the first, side 2 the second, and side 16 both.
    if (record.m_nSide == 1) {
        ZE_LinkTransFilter(row, placed, record.m_nClipIndex, -1);
    } else {
        CZETrackItem* next = record.m_nSide == 16 ? row->GetTrackItem(record.m_nClipIndex + 1) : nullptr;
        // If the clip after the cut has no unit, the trans-filter is linked to the earlier clip's
        // end alone.
        ZE_LinkTransFilter(row, placed, next && next->GetUnit() ? record.m_nClipIndex + 1 : -1, record.m_nClipIndex);
    }
    row->FollowTransFilters();
    row->InvalidateItem(record.m_nClipIndex);
    return index;
}

// Finds the trans-filter by the record's start frame, so the range must be the one it has now.
// Returns false with nothing changed when none starts there.
bool CZETrackWnd::RemoveRecordedTransFilter(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record)
{
    CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(trackKind, trackIndex) : nullptr;
    const int index = track ? FindUnitStarting(track->m_transFilters, record.m_nStart) : -1;
    if (!row || index < 0)
        return false;
    RemoveTransFilter(row, trackIndex, track->GetTransFilter(index));
    row->InvalidateItem(record.m_nClipIndex);
    return true;
}

// ---- Additions ----

CZEEIFTransFilter* CZETrackWnd::PutTransFilterOnClip(CZETrackListCtrl* row, int clip, int side, int length,
                                                    int kind, int id, const CZEEIFFeatureUnit* copy)
{
    // The row has to be the active track's, since the engine track is looked up with m_nActive.
    // Blank clips, locked rows and rows of a kind other than 0 are refused.
    CZETrackData* unit = row && row->GetTrackItem(clip) ? row->GetTrackItem(clip)->GetUnit() : nullptr;
    CZEClipTrack* track = unit ? m_pManager->GetClipTrack(row->GetKind(), m_nActive) : nullptr;
    if (!track || row->GetKind() != 0 || unit->IsBlank() || (row->GetFlags() & ZE_ROW_LOCKED) || length < 1)
        return nullptr;
    int start = 0, end = 0;
    if (!row->GetItemRange(clip, start, end) || end <= start)
        return nullptr;
    const bool atStart = side == 1;
    // The side's trans-filters that the new one replaces; the other side's
    // one only shortens the room.
    std::vector<CZEEIFTransFilter*> replaced;
    CZEEIFTransFilter* in = unit->m_pStartTransFilter;
    CZEEIFTransFilter* out = unit->m_pEndTransFilter;
    if (side == 16) {
        // Across the cut to the next clip, centred on it within both clips:
        // whatever it meets there, and the two sides at the cut, go.
        int nextStart = 0, nextEnd = 0;
        CZETrackItem* next = row->GetTrackItem(clip + 1);
        // The two clips must touch: a gap or a blank after the clip means there is no cut to lie
        // across.
        if (!next || next->IsBlank() || !row->GetItemRange(clip + 1, nextStart, nextEnd) || nextStart != end)
            return nullptr;
        int a = 0, z = 0;
        ZE_CutTransFilterRange(end, length, start, nextEnd, a, z);
        for (int j = 0; j < track->m_transFilters.GetCount(); ++j) {
            CZEEIFTransFilter* other = track->GetTransFilter(j);
            // Ranges that merely touch don't count as meeting. The trans-filters at the two sides
            // of the cut are added even when the new range misses them, because those sides can
            // hold one each and the new one needs both.
            if ((other->GetSectionStart() < z && a < other->GetSectionEnd()) || other == out ||
                other == next->GetUnit()->m_pStartTransFilter)
                replaced.push_back(other);
        }
        start = a;
        end = z;
    } else if (atStart) {
        if (in)
            replaced.push_back(in);
        // One trans-filter can hold both sides of a clip; the test against the other side keeps it
        // from being listed, and later removed, twice.
        if (out && out != in) {
            if (out->GetSectionStart() <= start)
                replaced.push_back(out);
            else
                end = out->GetSectionStart();
        }
        // For a clip at 100 to 200 and a length of 30, an end-side trans-filter starting at 120
        // leaves 100 to 120. Had it started at 100 or before, it would be replaced and the result
        // would be 100 to 130.
        end = std::min(end, start + length);
    } else {
        if (out)
            replaced.push_back(out);
        if (in && in != out) {
            if (in->GetSectionEnd() >= end)
                replaced.push_back(in);
            else
                start = in->GetSectionEnd();
        }
        // The mirror case: on the same clip, a start-side trans-filter ending at 185 gives
        // max(185, 170), so the new one takes 185 to 200.
        start = std::max(start, end - length);
    }
    // Nothing on the timeline has been touched up to here, so the refusals above need no undoing.
    if (end <= start)
        return nullptr;
    auto object = std::make_unique<CZEUndoInsertTTransEffect>(m_nActive, row->GetKind(), nullptr);
    // The records are made in a loop of their own before the first removal, so that they hold the
    // indexes of the untouched track. Removing in the same loop would shift the later ones.
    for (CZEEIFTransFilter* filter : replaced)
        object->m_kept.push_back(KeepTransFilter<CZEUndoTEffectDeleteData>(row, track, filter));
    for (CZEEIFTransFilter* filter : replaced)
        RemoveTransFilter(row, m_nActive, filter);
    CZEUndoTEffectUnitData record(-1, copy);
    // The kind and id matter for a new effect; with a copy, what the caller passed for them is
    // ignored. The range, clip and side set below replace the copy's own place in both cases.
    if (!copy) {
        record.m_nKind = kind;
        record.m_nId = id;
    }
    record.m_nStart = start;
    record.m_nEnd = end;
    record.m_nClipIndex = clip;
    record.m_nSide = side == 16 ? 16 : atStart ? 1 : 2;
    const int index = RecreateTransFilter(row->GetKind(), m_nActive, record);
    if (index < 0) {
        // Refused: the replaced ones come back as they were.
        for (auto& kept : object->m_kept)
            RecreateTransFilter(row->GetKind(), m_nActive, *kept);
        return nullptr;
    }
    CZEEIFTransFilter* filter = track->GetTransFilter(index);
    // The undo record is built from the placed object, since its index is known only after
    // insertion. Clip and side are filled in by hand, as in KeepTransFilter.
    object->m_pRecord = std::make_unique<CZEUndoTEffectInsertData>(index, filter);
    object->m_pRecord->m_nClipIndex = clip;
    object->m_pRecord->m_nSide = record.m_nSide;
    // The edit is already done when the command is pushed; the command takes over the object with
    // the replaced ones' records.
    ZE_PushUndoCmd(new CZEUndoTTransEffectCmd(object.release()));
    row->InvalidateItem(clip);
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return filter;
}

// Works on one side of the selected clip, never across a cut. The clip's index is looked up anew
// from its unit, and the checks for blank clips and locked rows are left to PutTransFilterOnClip.
CZEEIFTransFilter* CZETrackWnd::AddTransFilterToSelectedClip(int kind, int id, bool atStart)
{
    CZETrackListCtrl* row = GetEditRow();
    CZETrackData* unit = row ? row->GetSelectedUnit() : nullptr;
    const int clip = unit ? row->IndexOfUnit(unit) : -1;
    if (clip < 0)
        return nullptr;
    return PutTransFilterOnClip(row, clip, atStart ? 1 : 2, DefaultTransFilterLength(), kind, id, nullptr);
}

int CZETrackWnd::PasteTransFilter()
{
    CZEClipboard* clipboard = ProgramClipboard();
    CZETrackListCtrl* row = GetEditRow();
    if (!clipboard || !row || !clipboard->GetData() || clipboard->GetData()->GetKind() != 6)
        return 0;
    // The selected clip, else the clip of the selected trans-filter.
    CZETrackData* unit = row->GetSelectedUnit();
    int clip = unit && !unit->IsBlank() ? row->IndexOfUnit(unit) : -1;
    if (clip < 0) {
        if (CZEEIFTransFilter* selected = row->GetSelectedTransFilter()) {
            int startClip = -1, endClip = -1;
            row->GetTransFilterClips(selected, startClip, endClip);
            // For a trans-filter across a cut this picks the clip after the cut, so the paste
            // lands at the end of that later clip.
            clip = startClip >= 0 ? startClip : endClip;
        }
    }
    // The fetched item is owned here and destroyed on return, so what goes on the track is a
    // further copy made by RecreateTransFilter.
    std::unique_ptr<CQFObject> item(clipboard->GetItemOfKind(6, nullptr));
    const auto* copy = dynamic_cast<const CZEEIFTransFilter*>(item.get());
    if (clip < 0 || !copy)
        return 0;
    // Pastes at the clip's end with the length the trans-filter had when copied: one from 40 to 65
    // asks for 25 frames, shortened if the clip has less room.
    CZEEIFTransFilter* placed = PutTransFilterOnClip(row, clip, 2, copy->GetSectionEnd() - copy->GetSectionStart(), 0, 0, copy);
    if (!placed)
        return 0;
    row->SelectTransFilter(row->GetTransFilterList()->FindTransFilterIndex(placed));
    UpdateEditCommandState(false);
    return 1;
}

// ---- The selected trans-filter ----

CZEEIFTransFilter* CZETrackWnd::GetSelectedTransFilter(CZETrackListCtrl** out) const
{
    CZETrackListCtrl* row = GetActiveRow();
    CZEEIFTransFilter* filter = row ? row->GetSelectedTransFilter() : nullptr;
    // The row is handed out just when a trans-filter is selected, so callers may use it without a
    // test once the result is non-null.
    if (out)
        *out = filter ? row : nullptr;
    return filter;
}

int CZETrackWnd::DeleteSelTransFilter()
{
    CZETrackListCtrl* row = nullptr;
    CZEEIFTransFilter* filter = GetSelectedTransFilter(&row);
    CZEClipTrack* track = filter && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), m_nActive) : nullptr;
    // A null track also covers the case of no selection, so the row is read here only when it is
    // set.
    if (!track || (row->GetFlags() & ZE_ROW_LOCKED))
        return 0;
    // The preview stops before the trans-filter leaves the timeline.
    if (CZEClipPlant* plant = ZE_GetClipPlant(); plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    // The record comes before the removal, which clears the clip links it reads.
    auto record = KeepTransFilter<CZEUndoTEffectDeleteData>(row, track, filter);
    RemoveTransFilter(row, m_nActive, filter);
    ZE_PushUndoCmd(new CZEUndoTTransEffectCmd(new CZEUndoDeleteTTransEffect(m_nActive, row->GetKind(), std::move(record))));
    if (m_pMultiSel && row->GetTransFilterList())
        m_pMultiSel->RemoveTransFilterList(row->GetTransFilterList());
    row->Invalidate(ui::TRUE);
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return 1;
}

// Leaves the timeline as it is, so it also works on a locked row.
int CZETrackWnd::CopySelectedTransFilter()
{
    CZEClipboard* clipboard = ProgramClipboard();
    CZEEIFTransFilter* filter = GetSelectedTransFilter();
    if (!clipboard || !filter || !clipboard->CopyTransFilter(filter))
        return 0;
    UpdateEditCommandState(false);
    return 1;
}

int CZETrackWnd::CutSelTransFilter()
{
    CZETrackListCtrl* row = nullptr;
    // The lock is tested before copying, so a cut that a locked row refuses leaves the clipboard
    // alone. If the copy fails, nothing is deleted.
    if (!GetSelectedTransFilter(&row) || (row->GetFlags() & ZE_ROW_LOCKED) || !CopySelectedTransFilter())
        return 0;
    return DeleteSelTransFilter();
}

// The new effect takes over the old one's exact range, clip and side, so unlike
// PutTransFilterOnClip it has no neighbours to clear or room to work out.
int CZETrackWnd::ReplaceSelectedTransFilter(int kind, int id)
{
    CZETrackListCtrl* row = nullptr;
    CZEEIFTransFilter* old = GetSelectedTransFilter(&row);
    CZEClipTrack* track = old && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), m_nActive) : nullptr;
    if (!track || (row->GetFlags() & ZE_ROW_LOCKED))
        return 0;
    auto object = std::make_unique<CZEUndoInsertTTransEffect>(m_nActive, row->GetKind(), nullptr);
    object->m_kept.push_back(KeepTransFilter<CZEUndoTEffectDeleteData>(row, track, old));
    // This refers into the record that object owns, so it must not be used after object is
    // released to the undo command.
    const CZEUndoTEffectUnitData& kept = *object->m_kept.back();
    // With no copy in the record, the new effect is made from its id and takes none of the old
    // one's settings.
    CZEUndoTEffectUnitData record(-1, nullptr);
    record.m_nKind = kind;
    record.m_nId = id;
    record.m_nStart = kept.m_nStart;
    record.m_nEnd = kept.m_nEnd;
    record.m_nClipIndex = kept.m_nClipIndex;
    record.m_nSide = kept.m_nSide;
    RemoveTransFilter(row, m_nActive, old);
    const int index = RecreateTransFilter(row->GetKind(), m_nActive, record);
    if (index < 0) {
        // Refused: the old one comes back where it was.
        RecreateTransFilter(row->GetKind(), m_nActive, kept);
        // The restored trans-filter is a new object, so the old pointer can't be used to select
        // it; it is looked up by its start frame.
        row->SelectTransFilter(row->GetTransFilterList()->FindTransFilterIndex(track->GetTransFilter(
            FindUnitStarting(track->m_transFilters, kept.m_nStart))));
        return 0;
    }
    CZEEIFTransFilter* filter = track->GetTransFilter(index);
    object->m_pRecord = std::make_unique<CZEUndoTEffectInsertData>(index, filter);
    object->m_pRecord->m_nClipIndex = record.m_nClipIndex;
    object->m_pRecord->m_nSide = record.m_nSide;
    ZE_PushUndoCmd(new CZEUndoTTransEffectCmd(object.release()));
    row->SelectTransFilter(row->GetTransFilterList()->FindTransFilterIndex(filter));
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return 1;
}

// ---- Trims and moves by the pointer ----

bool CZETrackWnd::ClampTransFilterPlace(CZETrackListCtrl* row, SZE_TCLIP_TF& place, int lo, int hi)
{
    // Cuts the range to the free room from lo to hi. The place is written back only on success, so
    // a refused one stays as the caller gave it.
    const int start = std::max(place.start, lo), end = std::min(place.end, hi);
    if (end <= start)
        return false;
    // A start-side one keeps its clip's first frame, an end-side one its
    // last, a cut one lies across its cut.
    const CZETrackItem* in = row->GetTrackItem(place.startClip);
    const CZETrackItem* out = row->GetTrackItem(place.endClip);
    if (in && out) {
        // With a cut at frame 100, 90 to 110 passes, but a limit of 100 would leave 90 to 100,
        // which no longer reaches past the cut.
        if (!(start < in->m_nStart && in->m_nStart < end))
            return false;
    } else if (in ? start != place.start : out ? end != place.end : true) {
        return false;
    }
    place.start = start;
    place.end = end;
    return true;
}

// Carries out a trim or move as one undo step and returns 1, or returns 0 when it is refused or
// changes nothing. The row's own track index is looked up, so the row need not be the active one.
int CZETrackWnd::ApplyTransFilterEdit(CZETrackListCtrl* row, int index, const SZE_TCLIP_TF& place, int kind)
{
    const int trackIndex = row ? IndexOfRow(row->GetKind() == 1, row) : -1;
    CZEClipTrack* track = trackIndex >= 0 && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    if (!track || (row->GetFlags() & ZE_ROW_LOCKED) || index < 0 || index >= track->m_transFilters.GetCount() ||
        place.end <= place.start || place.start < 0)
        return 0;
    const SZE_TCLIP_TF before = ZE_DescribeTransFilter(row, track, track->GetTransFilter(index));
    SZE_TCLIP_TF after = place;
    after.index = index;
    // A drag that ends where it began returns here and leaves no empty undo step.
    if (after.start == before.start && after.end == before.end && after.startClip == before.startClip &&
        after.endClip == before.endClip)
        return 0;
    // A move in the overwrite paste mode takes off the trans-filters in its
    // way: those its new range meets and those holding the sides of the
    // clips it goes to.
    CZEEIFTransFilter* moved = track->GetTransFilter(index);
    std::vector<CZEEIFTransFilter*> inTheWay;
    if (kind == ZE_TCLIP_EDIT_TF_MOVE && ZE_GetPasteMode() > 1) {
        const CZETrackItem* in = row->GetTrackItem(after.startClip);
        const CZETrackItem* out = row->GetTrackItem(after.endClip);
        for (int j = 0; j < track->m_transFilters.GetCount(); ++j) {
            CZEEIFTransFilter* other = track->GetTransFilter(j);
            const bool meets = other->GetSectionStart() < after.end && after.start < other->GetSectionEnd();
            const bool holdsSide = (in && in->GetUnit() && in->GetUnit()->m_pStartTransFilter == other) ||
                                   (out && out->GetUnit() && out->GetUnit()->m_pEndTransFilter == other);
            if (other != moved && (meets || holdsSide))
                inTheWay.push_back(other);
        }
    }
    // This reads the current track order, so it has to be used before the ones in the way are
    // taken off. For trims and insert moves that list is empty and all neighbours stay.
    const auto stays = [&](int j) {
        return std::find(inTheWay.begin(), inTheWay.end(), track->GetTransFilter(j)) == inTheWay.end();
    };
    // It keeps its place in the track's order: its neighbours bound it. A
    // move in an insert paste mode is cut short between them (refused when
    // nothing is left, or when it would leave its clip's edge or its cut);
    // trims, and overwrite moves past one not in the way, are refused.
    int lo = 0, hi = after.end;
    // The nearest one that stays sets the bound. If earlier ones lie at 0 to 20 and 50 to 70 and
    // the second is in the way, lo is 20, not 70.
    for (int j = index - 1; j >= 0; --j)
        if (stays(j)) {
            lo = track->GetTransFilter(j)->GetSectionEnd();
            break;
        }
    for (int j = index + 1; j < track->m_transFilters.GetCount(); ++j)
        if (stays(j)) {
            hi = track->GetTransFilter(j)->GetSectionStart();
            break;
        }
    if (after.start < lo || after.end > hi) {
        // If the earlier neighbour ends at 60, an insert move of an end-side trans-filter to 50 to
        // 80 becomes 60 to 80; a start-side one is refused because its start would shift.
        if (kind != ZE_TCLIP_EDIT_TF_MOVE || ZE_GetPasteMode() > 1 || !ClampTransFilterPlace(row, after, lo, hi))
            return 0;
        // Cutting the range short can bring it back to where it started, which again is no edit.
        if (after.start == before.start && after.end == before.end && after.startClip == before.startClip &&
            after.endClip == before.endClip)
            return 0;
    }
    CZEUndoTClipMakeAdt adapter(this);
    SZE_TCLIP_TF from = before;
    if (!inTheWay.empty()) {
        // From the last, so that the indexes of the earlier ones hold.
        for (auto it = inTheWay.rbegin(); it != inTheWay.rend(); ++it)
            ZE_TakeTransFilterOff(m_pManager, row, trackIndex, track, *it, &adapter);
        // Taking off earlier trans-filters lowers the index of the moved one: at index 3 with one
        // before it removed, it is now at 2. Both the new place and the way back must use the
        // fresh index.
        from = ZE_DescribeTransFilter(row, track, moved);
        after.index = from.index;
    }
    if (!ZE_PlaceTransFilter(m_pManager, row, trackIndex, after)) {
        // The moved one goes back first, because the index in from counts with the others off; the
        // rollback after it then undoes their removal.
        ZE_PlaceTransFilter(m_pManager, row, trackIndex, from);
        adapter.Rollback();
        row->FollowTransFilters();
        return 0;
    }
    // Recorded from the re-read place, not from before, so that this step follows the removals
    // already in the adapter and its index fits the track as they left it.
    adapter.RecordTransFilterRange(row->GetKind(), trackIndex, from, after);
    adapter.Push(kind, row->GetKind(), trackIndex, -1);
    row->FollowTransFilters();
    row->SelectTransFilter(after.index);
    row->Invalidate(ui::TRUE);
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return 1;
}
