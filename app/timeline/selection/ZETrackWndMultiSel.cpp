// The timeline window's work on the multi-selection: the rubber band's
// selection, and the lift, ripple delete, split and group move of the
// selected clips of every selected row (the group move takes the selected
// transitions of the effect rows along, or moves them alone, and carries the
// trans-filters of its clips). Each edit is one undo step over all
// its rows; a step that fails takes every recorded step back, so a refused
// group move leaves every unit where it was.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "ZECBUTUnitTractor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackData.h"
#include "ZEEIFWrappers.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEdges.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackSelUnitMouse.h"
#include "ZETrackTransEffectList.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

bool Meets(const ui::RECT& a, const ui::RECT& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// One selected row of a group move: its selected units (indices in row
// order) and, once lifted, the units at the frames they land on.
template <class Row, class Floating>
struct TZE_MOVE_PACK {
    Row* source = nullptr;
    int sourceTrack = -1;
    Row* target = nullptr;
    int targetTrack = -1;
    std::vector<int> indices;
    std::vector<Floating> units;
};
using SZE_MOVE_PACK = TZE_MOVE_PACK<CZETrackListCtrl, CZECBUTClip>;
using SZE_MOVE_EFFECTS = TZE_MOVE_PACK<CZETrackEffectListCtrl, SZE_FLOAT_TEFFECT>;

// A trans-filter that goes with a group's clips: every clip it lies over
// is in the pack (their positions in the pack, -1 none), with its range
// [start, end) and a copy.
struct SZE_CARRIED_TF {
    int startUnit = -1, endUnit = -1;
    int start = 0, end = 0;
    std::unique_ptr<CZEEIFFeatureUnit> copy;
};

// The trans-filters of the clips at indices of row whose clips all go with
// them; one shared with a clip that stays goes off as with a lone clip.
std::vector<SZE_CARRIED_TF> CarriedTransFilters(CZEClipMgr* manager, CZETrackListCtrl* row,
                                                const std::vector<int>& indices)
{
    std::vector<SZE_CARRIED_TF> carried;
    std::vector<const CZEEIFTransFilter*> seen;
    const auto unitOf = [&](int index) {
        const auto at = std::find(indices.begin(), indices.end(), index);
        return at == indices.end() ? -2 : int(at - indices.begin());
    };
    for (int index : indices) {
        const CZETrackData* unit = row->GetTrackItem(index)->GetUnit();
        for (CZEEIFTransFilter* filter : {unit ? unit->m_pStartTransFilter : nullptr,
                                          unit ? unit->m_pEndTransFilter : nullptr}) {
            if (!filter || std::find(seen.begin(), seen.end(), filter) != seen.end())
                continue;
            seen.push_back(filter);
            int startClip = -1, endClip = -1;
            row->GetTransFilterClips(filter, startClip, endClip);
            SZE_CARRIED_TF tf;
            tf.startUnit = startClip < 0 ? -1 : unitOf(startClip);
            tf.endUnit = endClip < 0 ? -1 : unitOf(endClip);
            if (tf.startUnit == -2 || tf.endUnit == -2)
                continue;
            tf.start = filter->GetSectionStart();
            tf.end = filter->GetSectionEnd();
            tf.copy.reset(filter->CreateCopy(manager->Engine()));
            if (tf.copy)
                carried.push_back(std::move(tf));
        }
    }
    return carried;
}

// The carried trans-filters again on the landed clips, moved by shift;
// false when one cannot be put there.
bool PutCarriedBack(CZEClipMgr* manager, CZETrackListCtrl* row, int track, std::vector<SZE_CARRIED_TF>& carried,
                    const std::vector<CZECBUTClip>& units, int shift, CZEUndoTClipMakeAdt* adapter)
{
    const auto landed = [&](int unit) { return unit < 0 ? -1 : row->IndexOfUnit(units[size_t(unit)].m_pPlaced); };
    for (SZE_CARRIED_TF& tf : carried) {
        SZE_TCLIP_TF place;
        place.start = tf.start + shift;
        place.end = tf.end + shift;
        place.startClip = landed(tf.startUnit);
        place.endClip = landed(tf.endUnit);
        if ((tf.startUnit >= 0 && place.startClip < 0) || (tf.endUnit >= 0 && place.endClip < 0) ||
            ZE_PutTransFilterCopy(manager, row, track, place, std::move(tf.copy), adapter) < 0)
            return false;
    }
    if (!carried.empty())
        row->FollowTransFilters();
    return true;
}

// Repaints the clips of row whose selection differs from before (sorted
// clip indices).
void InvalidateChangedSelection(CZETrackListCtrl* row, const std::vector<int>& before)
{
    const std::vector<int> now = row->GetSelectedClipIndices();
    std::vector<int> changed;
    std::set_symmetric_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(changed));
    if (changed.empty())
        return;
    ui::RECT dirty{};
    for (int index : changed) {
        ui::RECT item;
        row->GetItemRect(&item, index);
        dirty = dirty.IsEmpty() ? item
                                : ui::RECT{std::min(dirty.left, item.left), std::min(dirty.top, item.top),
                                           std::max(dirty.right, item.right), std::max(dirty.bottom, item.bottom)};
    }
    // The item rectangles leave out the row's selection frame and the
    // trans-filter band above the clips: the changed span goes over the
    // whole height.
    ui::RECT client;
    row->GetClientRect(&client);
    dirty.top = client.top;
    dirty.bottom = client.bottom;
    dirty.left -= 2;
    dirty.right += 2;
    row->InvalidateRect(&dirty, ui::TRUE);
}

} // namespace

std::vector<CZETrackListCtrl*> CZETrackWnd::GetMultiSelClipRows() const
{
    std::vector<CZETrackListCtrl*> rows;
    for (int pool = 0; pool < 2; ++pool) {
        const CZETrackUnitListPool& lists = m_pMultiSel->GetPool(pool);
        for (int i = 0; i < lists.GetCount(); ++i)
            if (auto* list = dynamic_cast<CZETClipUnitList*>(lists.GetAt(i)); list && FindRow(list->Row()))
                rows.push_back(list->Row());
    }
    return rows;
}

std::vector<CZETrackEffectListCtrl*> CZETrackWnd::GetMultiSelEffectRows() const
{
    std::vector<CZETrackEffectListCtrl*> rows;
    for (int pool = 2; pool < 4; ++pool) {
        const CZETrackUnitListPool& lists = m_pMultiSel->GetPool(pool);
        for (int i = 0; i < lists.GetCount(); ++i)
            if (auto* list = dynamic_cast<CZETEffectUnitList*>(lists.GetAt(i)); list && list->Row() &&
                IndexOfEffectRow(list->Row()->IsAudio(), list->Row()) >= 0)
                rows.push_back(list->Row());
    }
    return rows;
}

std::vector<CZETrackListCtrl*> CZETrackWnd::GetMultiSelTransFilterRows() const
{
    std::vector<CZETrackListCtrl*> rows;
    for (int pool = 4; pool < 6; ++pool) {
        const CZETrackUnitListPool& lists = m_pMultiSel->GetPool(pool);
        for (int i = 0; i < lists.GetCount(); ++i)
            if (auto* list = dynamic_cast<CZETFilterUnitList*>(lists.GetAt(i));
                list && FindRow(list->m_pOwnerRow) && list->m_pOwnerRow->GetTransFilterList() == list->Row())
                rows.push_back(list->m_pOwnerRow);
    }
    return rows;
}

bool CZETrackWnd::HasMultiSelTransFilters() const
{
    return m_pMultiSel->IsSeveral() && !GetMultiSelTransFilterRows().empty();
}

bool CZETrackWnd::HasMultiSelection() const { return m_pMultiSel->IsSeveral() && !GetMultiSelClipRows().empty(); }

bool CZETrackWnd::HasMultiSelUnits() const
{
    return m_pMultiSel->IsSeveral() && (!GetMultiSelClipRows().empty() || !GetMultiSelEffectRows().empty());
}

int CZETrackWnd::SelectClipsInRect(CZETrackListCtrl* row, const ui::RECT& band)
{
    if (!row || (row->GetFlags() & ZE_ROW_LOCKED))
        return 0;
    int added = 0;
    for (int i = 0; i < row->GetItemCount(); ++i) {
        if (row->GetTrackItem(i)->IsBlank())
            continue;
        ui::RECT item;
        row->GetItemRect(&item, i);
        if (item.right > item.left && Meets(item, band)) {
            row->AddToSelectionQuietly(i);
            added = 1;
        }
    }
    return added;
}

void CZETrackWnd::SelectUnitsInBand(const ui::RECT& band)
{
    // Each step of the band repaints only the clips whose selection it
    // changed: a row repainted whole for every pointer step over hundreds
    // of clips misses the display's frame.
    std::vector<std::vector<int>> before;
    for (int kind = 0; kind < 2; ++kind)
        for (CZETrackListCtrl* row : GetRows(kind))
            before.push_back(row->GetSafeHwnd() ? row->GetSelectedClipIndices() : std::vector<int>{});
    std::vector<CZETrackEffectListCtrl*> effectRows;
    std::vector<std::vector<int>> effectsBefore;
    for (int kind = 0; kind < 2; ++kind)
        for (CZETrackEffectListCtrl* row : GetEffectRows(kind))
            if (row && row->GetSafeHwnd() && row->IsWindowVisible()) {
                effectRows.push_back(row);
                row->GetList().GetSelectedIndices(effectsBefore.emplace_back());
            }
    m_pMultiSel->Clear();
    size_t n = 0;
    for (int kind = 0; kind < 2; ++kind)
        for (CZETrackListCtrl* row : GetRows(kind)) {
            const std::vector<int>& was = before[n++];
            if (!row->GetSafeHwnd())
                continue;
            ui::RECT rect;
            row->GetWindowRect(&rect);
            ui::POINT topLeft{rect.left, rect.top};
            ScreenToClient(&topLeft);
            const ui::RECT inRow{band.left - topLeft.x, band.top - topLeft.y, band.right - topLeft.x,
                                 band.bottom - topLeft.y};
            const ui::RECT client{0, 0, rect.Width(), rect.Height()};
            if (Meets(client, inRow) && SelectClipsInRect(row, inRow))
                m_pMultiSel->AddTrackRow(row);
            InvalidateChangedSelection(row, was);
        }
    // Then the transitions of the effect rows, which may form the
    // selection alone.
    for (size_t k = 0; k < effectsBefore.size(); ++k) {
        CZETrackEffectListCtrl* row = effectRows[k];
        ui::RECT rect;
        row->GetWindowRect(&rect);
        ui::POINT topLeft{rect.left, rect.top};
        ScreenToClient(&topLeft);
        const ui::RECT inRow{band.left - topLeft.x, band.top - topLeft.y, band.right - topLeft.x,
                             band.bottom - topLeft.y};
        if (row->SelectItemsInBand(inRow))
            m_pMultiSel->AddEffectRow(row);
        std::vector<int> now;
        row->GetList().GetSelectedIndices(now);
        if (now != effectsBefore[k])
            row->Invalidate(ui::TRUE);
    }
    UpdateEditCommandState(false);
}

int CZETrackWnd::EditMultiSelection(int kind, int position)
{
    const bool transFilters = kind != ZE_TCLIP_EDIT_SPLIT && HasMultiSelTransFilters();
    if (!HasMultiSelUnits() && !transFilters)
        return 0;
    EndRunningEdits();
    const std::vector<CZETrackListCtrl*> clipRows = GetMultiSelClipRows();
    const std::vector<CZETrackEffectListCtrl*> effectRows = GetMultiSelEffectRows();
    CZEUndoTClipMakeAdt adapter(this);
    bool done = false;
    // Selected trans-filters (never selected beside clips or transitions)
    // leave their tracks; lift and ripple delete alike, split leaves them.
    const std::vector<CZETrackListCtrl*> filterRows =
        transFilters ? GetMultiSelTransFilterRows() : std::vector<CZETrackListCtrl*>{};
    for (CZETrackListCtrl* row : filterRows)
        if (TakeSelectedTransFiltersOff(row, &adapter))
            done = true;
    for (CZETrackListCtrl* row : clipRows) {
        const int track = IndexOfRow(row->GetKind() == 1, row);
        if (track < 0 || (row->GetFlags() & ZE_ROW_LOCKED))
            continue;
        // A ripple delete pulls the later clips in with their trans-filters.
        CZETransFilterAnchors anchors(m_pManager, row, track);
        const std::vector<int> clips = row->GetSelectedClipIndices();
        // From the last to the first: earlier indices stay valid.
        for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
            CZETrackItem* item = row->GetTrackItem(*it);
            if (kind == ZE_TCLIP_EDIT_SPLIT) {
                // Only the selected clip under the cursor, once per row.
                if (position > item->m_nStart && position < item->GetEnd() &&
                    SplitTClipAt(row, track, *it, position, false, &adapter)) {
                    done = true;
                    break;
                }
                continue;
            }
            const int length = item->GetLength();
            if (!RemoveTClipAt(row, track, *it, &adapter))
                continue;
            done = true;
            if (kind == ZE_TCLIP_EDIT_LIFT && *it < row->GetItemCount())
                InsertBlankAt(row, track, *it, length, &adapter);
        }
        MergeBlanks(row, track, true, &adapter);
        anchors.Follow(&adapter);
    }
    const std::vector<CZETrackListCtrl*>& rows = filterRows.empty() ? clipRows : filterRows;
    // Then the selected transitions of the effect rows.
    for (CZETrackEffectListCtrl* row : effectRows)
        if (EditSelectedTEffects(row, kind, position, &adapter))
            done = true;
    const auto refreshEffects = [&] {
        for (CZETrackEffectListCtrl* row : effectRows)
            RefreshAfterEffectEdit(row);
    };
    if (!done || adapter.IsEmpty()) {
        adapter.Rollback();
        for (CZETrackListCtrl* row : rows)
            row->RefreshAllItems();
        refreshEffects();
        return 0;
    }
    if (!rows.empty())
        adapter.Push(kind, rows.front()->GetKind(), IndexOfRow(rows.front()->GetKind() == 1, rows.front()), -1);
    else
        adapter.Push(kind, EffectRowKind(effectRows.front()),
                     IndexOfEffectRow(EffectRowKind(effectRows.front()) == 1, effectRows.front()), -1);
    if (kind != ZE_TCLIP_EDIT_SPLIT)
        m_pMultiSel->Clear();
    for (CZETrackListCtrl* row : rows)
        RefreshAfterClipEdit(row);
    refreshEffects();
    RefreshPreviewUnlessHeld();
    return 1;
}

int CZETrackWnd::TakeSelectedTransFiltersOff(CZETrackListCtrl* row, CZEUndoTClipMakeAdt* adapter)
{
    const int track = IndexOfRow(row->GetKind() == 1, row);
    CZEClipTrack* units = track >= 0 ? m_pManager->GetClipTrack(row->GetKind(), track) : nullptr;
    CZETrackTransEffectList* list = row->GetTransFilterList();
    if (!units || !list || (row->GetFlags() & ZE_ROW_LOCKED))
        return 0;
    std::vector<int> selected;
    list->GetSelectedIndices(selected);
    std::vector<CZEEIFTransFilter*> filters;
    for (int i : selected)
        if (CZEEIFTransFilter* filter = list->GetTransFilterAt(i))
            filters.push_back(filter);
    // From the last to the first: the earlier ones keep their indices.
    for (auto it = filters.rbegin(); it != filters.rend(); ++it)
        ZE_TakeTransFilterOff(m_pManager, row, track, units, *it, adapter);
    row->FollowTransFilters();
    return int(filters.size());
}

int CZETrackWnd::LiftMultiSelection() { return EditMultiSelection(ZE_TCLIP_EDIT_LIFT, -1); }

int CZETrackWnd::RippleDeleteMultiSelection() { return EditMultiSelection(ZE_TCLIP_EDIT_DELETE, -1); }

int CZETrackWnd::SplitMultiSelection(int position) { return EditMultiSelection(ZE_TCLIP_EDIT_SPLIT, position); }

int CZETrackWnd::MoveMultiSelection(int shift, int videoTracks, int audioTracks, int mode)
{
    const int trackShift[2] = {videoTracks, audioTracks};
    // Transitions alone move as a group too.
    if (!m_pMultiSel->IsSeveral() || (shift == 0 && videoTracks == 0 && audioTracks == 0))
        return 0;
    EndRunningEdits();
    std::vector<SZE_MOVE_PACK> packs;
    std::vector<SZE_MOVE_EFFECTS> effectPacks;
    int first = -1, end = -1;
    const auto widen = [&](int packFirst, int packEnd) {
        first = first < 0 ? packFirst : std::min(first, packFirst);
        end = std::max(end, packEnd);
    };
    for (CZETrackListCtrl* row : GetMultiSelClipRows()) {
        SZE_MOVE_PACK pack;
        pack.source = row;
        pack.sourceTrack = IndexOfRow(row->GetKind() == 1, row);
        pack.targetTrack = pack.sourceTrack + trackShift[row->GetKind() == 1 ? 1 : 0];
        pack.target = GetTrackRow(row->GetKind(), pack.targetTrack);
        pack.indices = row->GetSelectedClipIndices();
        if (pack.indices.empty())
            continue;
        // A locked row neither gives nor takes, and no clip lands before
        // the timeline's start.
        if (pack.sourceTrack < 0 || !pack.target || (row->GetFlags() & ZE_ROW_LOCKED) ||
            (pack.target->GetFlags() & ZE_ROW_LOCKED))
            return 0;
        widen(row->GetTrackItem(pack.indices.front())->m_nStart, row->GetTrackItem(pack.indices.back())->GetEnd());
        packs.push_back(std::move(pack));
    }
    for (CZETrackEffectListCtrl* row : GetMultiSelEffectRows()) {
        SZE_MOVE_EFFECTS pack;
        pack.source = row;
        const int kind = EffectRowKind(row);
        pack.sourceTrack = IndexOfEffectRow(kind == 1, row);
        pack.targetTrack = pack.sourceTrack + trackShift[kind];
        pack.target = pack.sourceTrack < 0 ? nullptr : GetEffectRow(kind, pack.targetTrack);
        row->GetList().GetSelectedIndices(pack.indices);
        if (pack.indices.empty())
            continue;
        // Transitions never reach the bottom video track's hidden row.
        if (!pack.target || !TakesGroupEffects(row) || !TakesGroupEffects(pack.target))
            return 0;
        const CZEFieldList& list = row->GetList();
        widen(list.GetItem(pack.indices.front())->m_nStart, list.GetItem(pack.indices.back())->m_nEnd);
        effectPacks.push_back(std::move(pack));
    }
    if ((packs.empty() && effectPacks.empty()) || first + shift < 0)
        return 0;

    CZEUndoTClipMakeAdt adapter(this);
    const auto refresh = [&] {
        for (SZE_MOVE_PACK& pack : packs) {
            RefreshAfterClipEdit(pack.source);
            if (pack.target != pack.source)
                RefreshAfterClipEdit(pack.target);
        }
        for (SZE_MOVE_EFFECTS& pack : effectPacks) {
            RefreshAfterEffectEdit(pack.source);
            if (pack.target != pack.source)
                RefreshAfterEffectEdit(pack.target);
        }
    };
    const auto refuse = [&] {
        // Every lifted unit goes back to its own place; nothing is recorded.
        adapter.Rollback();
        refresh();
        return 0;
    };
    m_pMultiSel->Clear();
    // Every pack is lifted before any lands, so a pack may land on a row
    // whose own selected units are on their way.
    // The trans-filters whose clips all go move with them.
    std::vector<std::vector<SZE_CARRIED_TF>> carried;
    for (SZE_MOVE_PACK& pack : packs)
        carried.push_back(CarriedTransFilters(m_pManager, pack.source, pack.indices));
    for (SZE_MOVE_PACK& pack : packs) {
        CZEClipTrackArray& tracks = m_pManager->TracksOfKind(pack.source->GetKind());
        pack.units.resize(pack.indices.size());
        // From the last to the first: earlier indices stay valid.
        for (size_t k = pack.indices.size(); k-- > 0;) {
            const int index = pack.indices[k];
            CZETrackItem* item = pack.source->GetTrackItem(index);
            CZECBUTClip& floating = pack.units[k];
            floating.m_nPosition = item->m_nStart + shift;
            const int length = item->GetLength();
            if (!m_pManager->DescribeTrackClip(tracks, pack.sourceTrack, index, item->GetUnit(), floating.m_clip))
                return refuse();
            if (item->GetUnit()->m_pFilters)
                floating.m_pFilters.reset(item->GetUnit()->m_pFilters->Clone());
            if (!RemoveTClipAt(pack.source, pack.sourceTrack, index, &adapter))
                return refuse();
            if (index < pack.source->GetItemCount() &&
                InsertBlankAt(pack.source, pack.sourceTrack, index, length, &adapter) < 0)
                return refuse();
        }
        MergeBlanks(pack.source, pack.sourceTrack, true, &adapter);
    }
    for (SZE_MOVE_EFFECTS& pack : effectPacks)
        if (!LiftTEffects(pack.source, pack.sourceTrack, pack.indices, shift, pack.units, &adapter))
            return refuse();
    for (size_t k = 0; k < packs.size(); ++k) {
        SZE_MOVE_PACK& pack = packs[k];
        if (!LandClips(pack.target, pack.targetTrack, pack.units, first + shift, end + shift, mode, &adapter) ||
            !PutCarriedBack(m_pManager, pack.target, pack.targetTrack, carried[k], pack.units, shift, &adapter))
            return refuse();
    }
    for (SZE_MOVE_EFFECTS& pack : effectPacks)
        if (!LandTEffects(pack.target, pack.targetTrack, pack.units, first + shift, end + shift, mode, &adapter))
            return refuse();
    if (adapter.IsEmpty())
        return refuse();
    // The first clip pack's track becomes active, else the first
    // transition pack's.
    const int leadKind = packs.empty() ? EffectRowKind(effectPacks.front().target) : packs.front().target->GetKind();
    const int leadTrack = packs.empty() ? effectPacks.front().targetTrack : packs.front().targetTrack;
    // Made active before the step is recorded, so that undo makes the track
    // active before the move again.
    SetActiveTrackAt(leadKind, leadTrack);
    adapter.Push(ZE_TCLIP_EDIT_MOVE, leadKind, leadTrack, -1);
    // The moved units stay selected as one group.
    for (SZE_MOVE_PACK& pack : packs)
        if (SelectLandedClips(pack.target, pack.units))
            m_pMultiSel->AddTrackRow(pack.target);
    for (SZE_MOVE_EFFECTS& pack : effectPacks) {
        std::vector<const void*> placed;
        for (const SZE_FLOAT_TEFFECT& unit : pack.units)
            placed.push_back(unit.placed);
        pack.target->GetList().SelectByData(placed);
        m_pMultiSel->AddEffectRow(pack.target);
    }
    refresh();
    RefreshPreviewUnlessHeld();
    return 1;
}

bool CZETrackWnd::LandClips(CZETrackListCtrl* row, int track, std::vector<CZECBUTClip>& clips, int spanStart,
                            int spanEnd, int mode, CZEUndoTClipMakeAdt* adapter)
{
    if (mode == 2) {
        for (CZECBUTClip& clip : clips) {
            const int at = MakeOverwriteRoom(row, track, nullptr, clip.GetLength(), clip.m_nPosition, adapter);
            const int index =
                at < 0 ? -1 : InsertDescribedClip(row, track, at, clip.m_clip, clip.m_pFilters.get(), false, adapter);
            if (index < 0)
                return false;
            clip.m_pPlaced = row->GetTrackItem(index)->GetUnit();
        }
    } else {
        // The clips the room pushes along take their trans-filters with them.
        CZETransFilterAnchors anchors(m_pManager, row, track);
        int at = MakeInsertRoom(row, track, nullptr, spanEnd - spanStart, spanStart, adapter);
        if (at < 0)
            return false;
        int running = spanStart;
        for (CZECBUTClip& clip : clips) {
            if (clip.m_nPosition > running && InsertBlankAt(row, track, at++, clip.m_nPosition - running, adapter) < 0)
                return false;
            const int index = InsertDescribedClip(row, track, at, clip.m_clip, clip.m_pFilters.get(), false, adapter);
            if (index < 0)
                return false;
            clip.m_pPlaced = row->GetTrackItem(index)->GetUnit();
            at = index + 1;
            running = clip.m_nPosition + clip.GetLength();
        }
        if (running < spanEnd && at < row->GetItemCount() &&
            InsertBlankAt(row, track, at, spanEnd - running, adapter) < 0)
            return false;
        anchors.Follow(adapter);
    }
    MergeBlanks(row, track, true, adapter);
    return true;
}

bool CZETrackWnd::SelectLandedClips(CZETrackListCtrl* row, const std::vector<CZECBUTClip>& clips)
{
    bool any = false;
    for (const CZECBUTClip& clip : clips)
        if (const int index = row->IndexOfUnit(clip.m_pPlaced); index >= 0) {
            row->AddToSelectionQuietly(index);
            any = true;
        }
    return any;
}
