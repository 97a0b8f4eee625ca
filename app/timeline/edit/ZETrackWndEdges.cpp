// The timeline window's clip edges: the trans-filters at a clip's start and
// end fitted to it again after one of its edges moved or it was split, a cut
// trans-filter centred on its cut again where the clips still meet and taken
// off where they no longer do, and blanks joined.
// Every trans-filter change is recorded as its range and links, or as a copy
// of a removed one, so that undo puts it back.
#include "ZETrackEdges.h"

#include <algorithm>
#include <memory>

#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZETrackData.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

// Works out, from numbers alone, how the in and out trans-filters of the clip [S, E) must change
// after one edge moved. The result names the one to place (1 in, 2 out, 0 none), its new range,
// and the one to remove in the same numbering. RefitClipTransitions carries it out.
SZE_TF_REFIT ZE_RefitTransFilters(int S, int E, bool startMoved, const SZE_TF_SPAN& in, const SZE_TF_SPAN& out)
{
    const int L = E - S;
    // Both ends count, so an edge that just touches a trans-filter's end has reached it.
    auto inside = [](int frame, const SZE_TF_SPAN& span) { return frame >= span.lo && frame <= span.hi; };
    // A trans-filter over the whole clip, kept centred on the cut it sits on.
    auto wholeOut = [&](const SZE_TF_SPAN& span) { return SZE_TF_REFIT{2, S, span.hi != E ? 2 * E - S : E, 0}; };
    // The mirror of wholeOut. With S 100, E 130 and an in one that began at 80, the range is [70,
    // 130), 30 frames on each side of the cut. One that began at S stays within the clip as [100,
    // 130).
    auto wholeIn = [&](const SZE_TF_SPAN& span) { return SZE_TF_REFIT{1, span.lo != S ? 2 * S - E : S, E, 0}; };
    if (out.present && !in.present) {
        // The end moved: an out one shorter than the clip still fits and is left alone. One as
        // long or longer is cut to the whole clip.
        if (!startMoved)
            return out.len < L ? SZE_TF_REFIT{} : SZE_TF_REFIT{2, S, E, 0};
        // The start moved: nothing changes until it reaches the out one, which then covers all
        // that is left of the clip.
        return inside(S, out) ? wholeOut(out) : SZE_TF_REFIT{};
    }
    if (in.present && !out.present) {
        if (!startMoved)
            return inside(E, in) ? wholeIn(in) : SZE_TF_REFIT{};
        return in.len < L ? SZE_TF_REFIT{} : SZE_TF_REFIT{1, S, E, 0};
    }
    if (!in.present)
        return {};
    // With both present, the end moving in as far as the in one leaves no room for two, so the in
    // one takes the whole clip and the out one is removed.
    if (!startMoved) {
        if (inside(E, in)) {
            SZE_TF_REFIT refit = wholeIn(in);
            refit.removed = 2;
            return refit;
        }
        // Otherwise the out one gives way to the in one. With in ending at 120, E at 150 and an
        // out one of 40 frames, only 30 are free, so it becomes [120, 150).
        return out.len < E - in.hi ? SZE_TF_REFIT{} : SZE_TF_REFIT{2, in.hi, E, 0};
    }
    // The same two cases seen from the start: here the out one survives when the start reaches it,
    // and otherwise the in one is shortened to end where the out one begins.
    if (inside(S, out)) {
        SZE_TF_REFIT refit = wholeOut(out);
        refit.removed = 1;
        return refit;
    }
    return in.len < out.lo - S ? SZE_TF_REFIT{} : SZE_TF_REFIT{1, S, out.lo, 0};
}

// Shortens the longer side of [near, far) to match the other. Near 100, cut 110 and far 130 give
// [100, 120). When the far side is the shorter and the total is odd, the near side ends one frame
// shorter: 100, 130, 141 give [120, 141). Near and far come by value, so callers may pass the same
// variables as a and b.
void ZE_CentreOnCut(int near, int cut, int far, int& a, int& b)
{
    const int w1 = cut - near, w2 = far - cut;
    a = near;
    b = far;
    if (w1 < w2)
        b = cut + w1;
    else if (w2 < w1)
        a = cut - w2 + ((w1 + w2) % 2 ? 1 : 0);
}

// Places n frames around the cut without leaving [lo, hi), shortening them when the narrower side
// has less than half of n.
void ZE_CutTransFilterRange(int cut, int n, int lo, int hi, int& a, int& z)
{
    const int before = cut - lo, after = hi - cut, m = std::min(before, after);
    if (2 * m < n) {
        // Cut 100, n 40, lo 90 and hi 200 give m 10 and the range [90, 110). When the side after
        // the cut is the narrower, one more frame goes before it: lo 0 and hi 110 give [89, 110).
        // That frame exists, since the room before is larger than m.
        a = cut + m - (after < before ? 2 * m + 1 : 2 * m);
        z = cut + m;
    } else {
        // An odd length has its extra frame before the cut: n 25 at cut 100 gives [87, 112).
        a = cut + n / 2 - n;
        z = cut + n / 2;
    }
}

// Joins blanks that stand next to each other at index and its two neighbours, and on request drops
// a blank at the row's end. It records nothing itself, the removals being called without an
// adapter.
void ZE_MergeBlanksAround(CZETrackWnd* window, CZETrackListCtrl* row, int trackIndex, int index, bool removeTrailing)
{
    if (!window || !row || index < 0 || index >= row->GetItemCount())
        return;
    const int first = index == 0 ? 0 : index - 1;
    // Looks at the pair (index, index + 1) first and then at (index - 1, index). Going backwards,
    // a removal at j + 1 doesn't shift the pair still to be checked.
    for (int j = std::min(index + 1, row->GetItemCount() - 1) - 1; j >= first; --j) {
        CZETrackItem* a = row->GetTrackItem(j);
        CZETrackItem* b = row->GetTrackItem(j + 1);
        if (!a || !b || !a->IsBlank() || !b->IsBlank())
            continue;
        // Summed before the removal, which takes the second blank away. The first then gets the
        // inclusive section from 0: blanks of 10 and 15 frames become 0 to 24.
        const int length = a->GetLength() + b->GetLength();
        window->RemoveTClipAt(row, trackIndex, j + 1, nullptr);
        window->GetManager()->SetTrackClipSection(row->GetKind(), trackIndex, j, 0, length - 1);
        row->RelayoutItemsFrom(j);
    }
    // Counted afresh, since the joins above may have shortened the row.
    const int last = row->GetItemCount() - 1;
    if (removeTrailing && last >= 0 && row->GetTrackItem(last)->IsBlank())
        window->RemoveTClipAt(row, trackIndex, last, nullptr);
}

void CZETrackWnd::MergeBlanksOfTracks(const std::vector<int>& video, const std::vector<int>& audio)
{
    for (int kind = 0; kind < 2; ++kind)
        for (int index : kind ? audio : video)
            MergeBlanks(GetTrackRow(kind, index), index, true, nullptr);
}

namespace {

// Compares by address and gives -1 for a null track, a null filter or one that is not on the
// track. Callers treat -1 as nothing to do.
int IndexOfTransFilter(CZEClipTrack* track, const CZEEIFFeatureUnit* filter)
{
    for (int i = 0; track && filter && i < track->m_transFilters.GetCount(); ++i)
        if (track->GetTransFilter(i) == filter)
            return i;
    return -1;
}

// The trans-filter's place: its index, range and the clips it is linked to.
SZE_TCLIP_TF DescribeTransFilter(CZETrackListCtrl* row, CZEClipTrack* track, CZEEIFTransFilter* filter)
{
    SZE_TCLIP_TF place;
    place.index = IndexOfTransFilter(track, filter);
    place.start = filter->GetSectionStart();
    place.end = filter->GetSectionEnd();
    // The names follow the clip's side, not the time order. A trans-filter across the cut between
    // clips 4 and 5 is at the start of 5 and the end of 4, so startClip is 5 and endClip is 4.
    for (int j = 0; j < row->GetItemCount(); ++j) {
        const CZETrackData* unit = row->GetTrackItem(j)->GetUnit();
        if (unit && unit->m_pStartTransFilter == filter && place.startClip == -1)
            place.startClip = j;
        if (unit && unit->m_pEndTransFilter == filter && place.endClip == -1)
            place.endClip = j;
    }
    return place;
}

} // namespace

// Makes the filter the start one of startClip and the end one of endClip, after clearing it from
// whatever units of the row held it. With -1 for both it just unlinks, which TakeTransFilterOff
// relies on.
void ZE_LinkTransFilter(CZETrackListCtrl* row, CZEEIFTransFilter* filter, int startClip, int endClip)
{
    for (int j = 0; j < row->GetItemCount(); ++j) {
        CZETrackData* unit = row->GetTrackItem(j)->GetUnit();
        if (!unit)
            continue;
        if (unit->m_pStartTransFilter == filter)
            unit->m_pStartTransFilter = nullptr;
        if (unit->m_pEndTransFilter == filter)
            unit->m_pEndTransFilter = nullptr;
    }
    CZETrackItem* first = row->GetTrackItem(startClip);
    CZETrackItem* second = row->GetTrackItem(endClip);
    CZETrackData* after = first ? first->GetUnit() : nullptr;
    CZETrackData* before = second ? second->GetUnit() : nullptr;
    if (after)
        after->m_pStartTransFilter = filter;
    if (before)
        before->m_pEndTransFilter = filter;
    // Shared means it has a clip on both sides, and the side below follows from the same two
    // links, so the three have to be changed together.
    filter->m_bShared = first && second;
    using Side = CZEEIFTransFilter::ESide;
    filter->SetSide(after && before ? Side::kSideCut
                    : after         ? Side::kSideStart
                    : before        ? Side::kSideEnd
                                    : Side::kSideNone);
}

namespace {

SZE_TF_SPAN SpanOf(const CZEEIFTransFilter* filter)
{
    if (!filter)
        return {};
    return {true, filter->GetSectionStart(), filter->GetSectionEnd(), filter->GetLength()};
}

// The trans-filter at a place of a track, or null.
CZEEIFTransFilter* TransFilterAt(CZEClipMgr* manager, int kind, int trackIndex, int index)
{
    CZEClipTrack* track = manager ? manager->GetClipTrack(kind, trackIndex) : nullptr;
    return track && index >= 0 && index < track->m_transFilters.GetCount() ? track->GetTransFilter(index) : nullptr;
}

// Puts the trans-filter on [start, end) with its links; false when the
// engine refused.
bool PlaceTransFilter(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, const SZE_TCLIP_TF& place)
{
    // The place's end is one past the last frame while the engine call takes the last frame
    // itself: [100, 140) is sent as 100 and 139. Links change only after the engine accepted, so a
    // refusal leaves them as they were.
    CZEEIFTransFilter* filter = TransFilterAt(manager, row->GetKind(), trackIndex, place.index);
    if (!filter ||
        !manager->SetTrackTransFilterSection(row->GetKind() == 1, trackIndex, place.index, place.start, place.end - 1))
        return false;
    ZE_LinkTransFilter(row, filter, place.startClip, place.endClip);
    return true;
}

// Takes the trans-filter off its clips and its track, recording a copy of
// it with its place.
void TakeTransFilterOff(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, const SZE_TCLIP_TF& place,
                        CZEEIFTransFilter* filter, CZEUndoTClipMakeAdt* adapter)
{
    // The copy is made while the filter still exists, and the links are cleared before the track
    // drops it, or the clips would keep pointers to a removed one. The place must have been read
    // before this call, with its index still current.
    if (adapter)
        adapter->RecordTransFilterRemoved(row->GetKind(), trackIndex, place, filter->CreateCopy(manager->Engine()));
    ZE_LinkTransFilter(row, filter, -1, -1);
    manager->RemoveTrackTransFilter(row->GetKind() == 1, trackIndex, place.index);
}

// The cut trans-filter at the moved edge of clip index, while the clips on
// either side still meet there (what follows moved with the edge): centred
// on the cut again within the room the two clips leave, recorded. False
// when there is none, or no room for two frames: then it goes, as one over
// no cut.
bool RecentreOnCut(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, CZEClipTrack* track, int index,
                   bool startSide, CZEUndoTClipMakeAdt* adapter)
{
    // A moved start concerns the cut with the clip before, a moved end the cut with the clip
    // after.
    const int leftIndex = startSide ? index - 1 : index;
    const CZETrackItem* left = row->GetTrackItem(leftIndex);
    const CZETrackItem* right = row->GetTrackItem(leftIndex + 1);
    if (!left || !right || left->IsBlank() || right->IsBlank() || !left->GetUnit() || !right->GetUnit())
        return false;
    CZEEIFTransFilter* filter = left->GetUnit()->m_pEndTransFilter;
    const int cut = right->m_nStart;
    // Both clips must hold this same filter and still touch, with no gap between the left end and
    // the right start.
    if (!filter || filter != right->GetUnit()->m_pStartTransFilter || left->GetEnd() != cut)
        return false;
    const CZEEIFTransFilter* leftIn = left->GetUnit()->m_pStartTransFilter;
    const CZEEIFTransFilter* rightOut = right->GetUnit()->m_pEndTransFilter;
    // The room ends where a clip's trans-filter at its other edge begins, so that the two don't
    // overlap; without one it is the whole clip.
    const int lo = leftIn && leftIn != filter ? leftIn->GetSectionEnd() : left->m_nStart;
    const int hi = rightOut && rightOut != filter ? rightOut->GetSectionStart() : right->GetEnd();
    const SZE_TCLIP_TF before = DescribeTransFilter(row, track, filter);
    SZE_TCLIP_TF after = before;
    if (before.index < 0 || cut - lo < 1 || hi - cut < 1)
        return false;
    ZE_CutTransFilterRange(cut, before.end - before.start, lo, hi, after.start, after.end);
    if (after.end - after.start < 2)
        return false;
    // Already centred: true without a record, so that the caller goes no further and undo gets no
    // empty step.
    if (after.start == before.start && after.end == before.end)
        return true;
    if (!PlaceTransFilter(manager, row, trackIndex, after))
        return false;
    if (adapter)
        adapter->RecordTransFilterRange(row->GetKind(), trackIndex, before, after);
    return true;
}

} // namespace

int ZE_PutTransFilterCopy(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, SZE_TCLIP_TF place,
                          std::unique_ptr<CZEEIFFeatureUnit> copy, CZEUndoTClipMakeAdt* adapter)
{
    // Two copies are needed: this one goes to the track, while the one passed in is kept by the
    // undo record, or is freed on return when there is no adapter.
    std::unique_ptr<CZEEIFFeatureUnit> made(copy ? copy->CreateCopy(manager->Engine()) : nullptr);
    auto* filter = dynamic_cast<CZEEIFTransFilter*>(made.get());
    if (!filter)
        return -1;
    // The index given in place is replaced by the one the engine chose, so the record names the
    // real position.
    place.index = manager->InsertTrackTransFilter(filter, row->GetKind() == 1, trackIndex, place.start, place.end);
    if (place.index < 0)
        return -1;
    // The track owns it now.
    made.release();
    ZE_LinkTransFilter(row, filter, place.startClip, place.endClip);
    if (adapter)
        adapter->RecordTransFilterAdded(row->GetKind(), trackIndex, place, copy.release());
    return place.index;
}

SZE_TCLIP_TF ZE_DescribeTransFilter(CZETrackListCtrl* row, CZEClipTrack* track, CZEEIFTransFilter* filter)
{
    return DescribeTransFilter(row, track, filter);
}

bool ZE_PlaceTransFilter(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, const SZE_TCLIP_TF& place)
{
    return PlaceTransFilter(manager, row, trackIndex, place);
}

void ZE_TakeTransFilterOff(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex, CZEClipTrack* track,
                           CZEEIFTransFilter* filter, CZEUndoTClipMakeAdt* adapter)
{
    const SZE_TCLIP_TF place = DescribeTransFilter(row, track, filter);
    if (place.index >= 0)
        TakeTransFilterOff(manager, row, trackIndex, place, filter, adapter);
}

// Notes, for each linked trans-filter, the clip edge it hangs on and its range. It must be built
// before the edit moves anything, because Follow measures every shift against these values.
CZETransFilterAnchors::CZETransFilterAnchors(CZEClipMgr* manager, CZETrackListCtrl* row, int trackIndex,
                                             bool refitPlaced)
    : m_pManager(manager), m_pRow(row), m_nTrack(trackIndex), m_bRefitPlaced(refitPlaced)
{
    CZEClipTrack* track = manager && row ? manager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    for (int i = 0; track && i < track->m_transFilters.GetCount(); ++i) {
        const CZEEIFTransFilter* filter = track->GetTransFilter(i);
        SZE_ANCHOR anchor{filter, false, 0, filter->GetSectionStart(), filter->GetSectionEnd()};
        if (EdgeOf(anchor.filter, anchor.atStart, anchor.edge))
            m_anchors.push_back(anchor);
    }
}

// A filter with a start clip is tied to that clip's start, and one with only an end clip to that
// clip's end. One across a cut therefore follows the clip after the cut. False when it is linked
// to no clip.
bool CZETransFilterAnchors::EdgeOf(const CZEEIFTransFilter* filter, bool& atStart, int& edge) const
{
    int startClip = -1, endClip = -1;
    m_pRow->GetTransFilterClips(filter, startClip, endClip);
    atStart = startClip >= 0;
    const CZETrackItem* item = m_pRow->GetTrackItem(atStart ? startClip : endClip);
    if (!item)
        return false;
    edge = atStart ? item->m_nStart : item->GetEnd();
    return true;
}

// Moves each trans-filter by as much as its clip edge moved since the constructor ran, and gives
// the number moved. An edge that went from 200 to 250 takes [190, 210) to [240, 260).
int CZETransFilterAnchors::Follow(CZEUndoTClipMakeAdt* adapter)
{
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(m_pRow->GetKind(), m_nTrack) : nullptr;
    int moved = 0;
    // From the last to the first: the track keeps them in time order, and a
    // pushed one never passes one that stays.
    for (int i = track ? track->m_transFilters.GetCount() - 1 : -1; i >= 0; --i) {
        CZEEIFTransFilter* filter = track->GetTransFilter(i);
        const auto anchor = std::find_if(m_anchors.begin(), m_anchors.end(),
                                         [&](const SZE_ANCHOR& a) { return a.filter == filter; });
        bool atStart = false;
        int edge = 0;
        // Skipped are filters that were not there before the edit, those now hanging on the other
        // kind of edge, for which the difference would mean nothing, and those whose edge stayed
        // put.
        if (anchor == m_anchors.end() || !EdgeOf(filter, atStart, edge) || atStart != anchor->atStart ||
            edge == anchor->edge)
            continue;
        // A range that differs from the noted one was already set during the edit, and shifting it
        // again would move it twice.
        if (m_bRefitPlaced && (filter->GetSectionStart() != anchor->lo || filter->GetSectionEnd() != anchor->hi))
            continue;
        const SZE_TCLIP_TF before = DescribeTransFilter(m_pRow, track, filter);
        SZE_TCLIP_TF after = before;
        after.start += edge - anchor->edge;
        after.end += edge - anchor->edge;
        if (before.index < 0 || after.start < 0 || !PlaceTransFilter(m_pManager, m_pRow, m_nTrack, after))
            continue;
        if (adapter)
            adapter->RecordTransFilterRange(m_pRow->GetKind(), m_nTrack, before, after);
        ++moved;
    }
    if (moved)
        m_pRow->FollowTransFilters();
    return moved;
}

// Takes off both trans-filters of the clip, whether or not they lie across a cut, and gives the
// number taken. RemoveClipTransFilters, in contrast, spares those that belong to this clip alone.
int CZETrackWnd::TakeClipTransFiltersOff(CZETrackListCtrl* row, int trackIndex, int index, CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    if (!track || !item->GetUnit())
        return 0;
    int taken = 0;
    // The out one first: the track keeps its trans-filters in time order,
    // so the in one's index stays valid.
    for (CZEEIFTransFilter* filter : {item->GetUnit()->m_pEndTransFilter, item->GetUnit()->m_pStartTransFilter}) {
        if (!filter)
            continue;
        const SZE_TCLIP_TF place = DescribeTransFilter(row, track, filter);
        if (place.index < 0)
            continue;
        TakeTransFilterOff(m_pManager, row, trackIndex, place, filter, adapter);
        ++taken;
    }
    return taken;
}

// The bits of sides choose the edges: 1 the start, 2 the end, 3 both. The result is 1 if at least
// one was removed.
int CZETrackWnd::RemoveClipTransFilters(CZETrackListCtrl* row, int trackIndex, int index, int sides,
                                        CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    if (!track || !item->GetUnit())
        return 0;
    int removed = 0;
    for (int side = 1; side <= 2; ++side) {
        if (!(sides & side))
            continue;
        CZETrackData* unit = item->GetUnit();
        CZEEIFTransFilter* filter = side == 1 ? unit->m_pStartTransFilter : unit->m_pEndTransFilter;
        if (!filter)
            continue;
        // Only one lying across a cut: the clip on its other side may
        // already have moved away (a blank came between them).
        const SZE_TCLIP_TF place = DescribeTransFilter(row, track, filter);
        if (place.index < 0 || place.startClip == -1 || place.endClip == -1)
            continue;
        TakeTransFilterOff(m_pManager, row, trackIndex, place, filter, adapter);
        removed = 1;
    }
    return removed;
}

// Runs after an edge of the clip has moved. A cut trans-filter there is centred anew if the clips
// still meet; failing that it is removed, and what the clip has left is fitted to its new length.
// The result is 1 when a range was settled, and 0 also when there was only a removal.
int CZETrackWnd::RefitClipTransitions(CZETrackListCtrl* row, int trackIndex, int index, bool startSide,
                                      CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    if (!track || !item->GetUnit())
        return 0;
    if (RecentreOnCut(m_pManager, row, trackIndex, track, index, startSide, adapter))
        return 1;
    RemoveClipTransFilters(row, trackIndex, index, startSide ? 1 : 2, adapter);
    CZETrackData* unit = item->GetUnit();
    // Read after the removal above, which clears the unit's link to the filter it took.
    CZEEIFTransFilter* in = unit->m_pStartTransFilter;
    CZEEIFTransFilter* out = unit->m_pEndTransFilter;
    const int S = item->m_nStart, E = item->GetEnd();
    const SZE_TF_REFIT refit = ZE_RefitTransFilters(S, E, startSide, SpanOf(in), SpanOf(out));
    if (refit.which == 0)
        return 0;
    // Goes before the other is placed, because that one is about to cover its frames. The removal
    // can also shift indices, so the chosen one is described only afterwards.
    if (CZEEIFTransFilter* gone = refit.removed == 1 ? in : refit.removed == 2 ? out : nullptr)
        TakeTransFilterOff(m_pManager, row, trackIndex, DescribeTransFilter(row, track, gone), gone, adapter);
    CZEEIFTransFilter* chosen = refit.which == 1 ? in : out;
    const SZE_TCLIP_TF before = DescribeTransFilter(row, track, chosen);
    SZE_TCLIP_TF after = before;
    after.start = refit.a;
    after.end = refit.b;
    // It keeps its clip; a neighbour only while it still lies across that cut.
    if (refit.which == 1) {
        after.startClip = index;
        // With S at 100, the range [70, 130) still reaches into the clip before and keeps that
        // link, while [100, 130) lies within this clip and loses it.
        if (after.endClip != -1 && !(refit.a < S))
            after.endClip = -1;
    } else {
        after.endClip = index;
        if (after.startClip != -1 && !(refit.b > E))
            after.startClip = -1;
    }
    if (!PlaceTransFilter(m_pManager, row, trackIndex, after))
        return 0;
    if (adapter)
        adapter->RecordTransFilterRange(row->GetKind(), trackIndex, before, after);
    return 1;
}

// Expects the split to be done already, with the halves at index and index + 1 and both old links
// still on the first half. The in one stays with the first half and the out one passes to the
// second, each cut to the half it belongs to.
void CZETrackWnd::RefitTransFiltersAfterSplit(CZETrackListCtrl* row, int trackIndex, int index,
                                              CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* first = row ? row->GetTrackItem(index) : nullptr;
    CZETrackItem* second = row ? row->GetTrackItem(index + 1) : nullptr;
    CZEClipTrack* track =
        first && second && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    if (!track || !first->GetUnit() || !second->GetUnit())
        return;
    const int S = first->m_nStart, E1 = first->GetEnd(), E2 = second->GetEnd();
    auto refit = [&](CZEEIFTransFilter* filter, int a, int b, int startClip, int endClip) {
        const SZE_TCLIP_TF before = DescribeTransFilter(row, track, filter);
        SZE_TCLIP_TF after = before;
        after.start = a, after.end = b, after.startClip = startClip, after.endClip = endClip;
        if (after.start == before.start && after.end == before.end && after.startClip == before.startClip &&
            after.endClip == before.endClip)
            return;
        // The range is placed even without an adapter; only the record depends on having one, and
        // on the engine's consent.
        if (PlaceTransFilter(m_pManager, row, trackIndex, after) && adapter)
            adapter->RecordTransFilterRange(row->GetKind(), trackIndex, before, after);
    };
    if (CZEEIFTransFilter* in = first->GetUnit()->m_pStartTransFilter) {
        const SZE_TCLIP_TF place = DescribeTransFilter(row, track, in);
        // A plain in one of [100, 140) with the split at 120 becomes [100, 120). One across the
        // cut at 100, [80, 140) with the split at 115, is first cut to end at 115 and then centred
        // to [86, 115).
        int a = place.start, b = std::min(place.end, E1);
        // A cut one the split reached (its end included) is centred on its
        // cut again; one the split did not reach stays as it is.
        if (place.endClip != -1 && place.end >= E1 && a <= S && S <= E1)
            ZE_CentreOnCut(a, S, E1, a, b);
        refit(in, a, b, index, place.endClip);
    }
    if (CZEEIFTransFilter* out = first->GetUnit()->m_pEndTransFilter) {
        // It passes to the second half, which drops a former one of its own.
        const SZE_TCLIP_TF place = DescribeTransFilter(row, track, out);
        // Split at 180 with the clip ending at 200, a plain out one of [170, 200) becomes [180,
        // 200). One across that end, [170, 230), has 20 frames before the cut and 30 after, and so
        // becomes [180, 220).
        int a = std::max(place.start, E1), b = place.end;
        if (place.startClip != -1 && place.start <= E1 && E1 <= E2 && E2 <= b)
            ZE_CentreOnCut(E1, E2, b, a, b);
        // The clip beyond the cut stands two places after the first half, as the second half now
        // lies between them.
        const int after = place.startClip != -1 ? index + 2 : -1;
        refit(out, a, b, after, index + 1);
    }
}

// Applies one recorded change again, forward for redo or backward for undo. For forms and ranges
// the flag itself picks the stored state: 0 the one before, 1 the one after. False means the row
// or trans-filter was not found or the engine refused.
bool CZETrackWnd::ReplayTClipEdgeRecord(const CZEUndoTClipRecord& record, bool forward)
{
    CZETrackListCtrl* row = GetTrackRow(record.m_nTrackKind, record.m_nTrackIndex);
    if (!row)
        return false;
    switch (record.m_nKind) {
    case ZE_TCLIP_REC_FORM: return ApplyClipForm(row, record.m_nTrackIndex, record.m_nIndex, record.m_forms[forward]);
    case ZE_TCLIP_REC_TF_RANGE: return PlaceTransFilter(m_pManager, row, record.m_nTrackIndex, record.m_tf[forward]);
    case ZE_TCLIP_REC_TF_REMOVED:
    case ZE_TCLIP_REC_TF_ADDED: {
        // An addition replays as a removal the other way round.
        const SZE_TCLIP_TF& place = record.m_tf[0];
        // A removal going forward and an addition going backward both take the filter off; the
        // other two cases put it back. No adapter is passed, since a replay must not record
        // itself.
        if (forward == (record.m_nKind == ZE_TCLIP_REC_TF_REMOVED)) {
            CZEEIFTransFilter* filter = TransFilterAt(m_pManager, row->GetKind(), record.m_nTrackIndex, place.index);
            if (!filter)
                return false;
            TakeTransFilterOff(m_pManager, row, record.m_nTrackIndex, place, filter, nullptr);
            return true;
        }
        // A fresh copy goes to the track and the record keeps its own, so the same step can be
        // replayed again and again.
        std::unique_ptr<CZEEIFTransFilter> copy(
            record.m_pTransFilter
                ? dynamic_cast<CZEEIFTransFilter*>(record.m_pTransFilter->CreateCopy(m_pManager->Engine()))
                : nullptr);
        const int index = copy ? m_pManager->InsertTrackTransFilter(copy.get(), row->GetKind() == 1,
                                                                    record.m_nTrackIndex, place.start, place.end)
                               : -1;
        if (index == -1)
            return false;
        // The track owns it now.
        ZE_LinkTransFilter(row, copy.release(), place.startClip, place.endClip);
        // Records name trans-filters by index, so landing at a different one counts as a failure
        // even though the filter is in place.
        return index == place.index;
    }
    default: return false;
    }
}
