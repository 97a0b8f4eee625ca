// The timeline window's adds of several media at once (a selection dragged
// from the media bin, the frame's add on several items): one room of the
// summed length in the add mode, the clips one after the other in list
// order, all of them selected, as one undo step whose run record keeps the
// media by their pool numbers. An insert the engine refuses takes the room
// and the clips already put back; nothing is recorded.
#include <algorithm>
#include <vector>

#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMediaDataArray.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

int CZETrackWnd::AddTClipsByMode(int mode, const CZEMediaDataArray& media, int position)
{
    if (media.IsEmpty())
        return 1;
    // The first item alone may set the project's profile, asked once.
    OfferProfileOf(media.Get(0));
    if (mode < 0 || mode > 4)
        return 1;
    int length = 0;
    for (int i = 0; i < media.GetCount(); ++i) {
        int in = -1, out = -1;
        if (!media.Get(i) || !ResolveSection(media.Get(i), nullptr, in, out))
            return 0;
        length += out - in + 1;
    }
    if (ExceedsAddLength(length, mode, position))
        return 0;
    return PutTClipsByMode(mode, media, position);
}

int CZETrackWnd::AddTClips(const CZEMediaDataArray& media) { return PutTClipsByMode(0, media, -1); }

int CZETrackWnd::InsertTClips(const CZEMediaDataArray& media, int position)
{
    return PutTClipsByMode(1, media, position);
}

int CZETrackWnd::OverwriteTClips(const CZEMediaDataArray& media, int position)
{
    return PutTClipsByMode(2, media, position);
}

int CZETrackWnd::InsertTClipsAfterSel(const CZEMediaDataArray& media) { return PutTClipsByMode(3, media, -1); }

int CZETrackWnd::InsertTClipsAtBlank(const CZEMediaDataArray& media, int position)
{
    return PutTClipsByMode(4, media, position);
}

int CZETrackWnd::PutTClipsByMode(int mode, const CZEMediaDataArray& media, int position)
{
    CZETrackListCtrl* row = GetEditRow();
    const bool atPosition = mode == 1 || mode == 2 || mode == 4;
    if (!row || mode < 0 || mode > 4 || !media.CheckMediaKinds(row->GetKind() == 1) || (atPosition && position < 0))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    // The clips the room pushes along take their trans-filters with them.
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    CZEClipPlant* plant = m_pManager->GetPlant();
    const bool held = plant && (plant->GetFlags() & ZE_PLANT_SEEK_LOCK);
    if (plant)
        plant->SetFlags(ZE_PLANT_SEEK_LOCK);
    const int first = AddTClipsOnRowByMode(mode, row, m_nActive, media, position, &adapter);
    if (plant && !held)
        plant->ClearFlags(ZE_PLANT_SEEK_LOCK);
    if (first >= 0) {
        // Every new clip is selected, the row alone in the multi-selection.
        row->DropAllSelection(false, true);
        for (int i = first + media.GetCount() - 1; i >= first; --i)
            row->SelectItem(i, 0x44, false);
        m_pMultiSel->SelectOnlyTrackRow(row);
    }
    static constexpr int kKinds[] = {ZE_TCLIP_EDIT_ADD, ZE_TCLIP_EDIT_INSERT, ZE_TCLIP_EDIT_OVERWRITE,
                                     ZE_TCLIP_EDIT_INSERT_AFTER, ZE_TCLIP_EDIT_INSERT_AT_BLANK};
    return EndTClipEdit(adapter, first >= 0, kKinds[mode], row, first, &anchors);
}

int CZETrackWnd::AddTClipsOnRowByMode(int mode, CZETrackListCtrl* row, int trackIndex,
                                      const CZEMediaDataArray& media, int position, CZEUndoTClipMakeAdt* adapter)
{
    int length = 0;
    for (int i = 0; i < media.GetCount(); ++i) {
        int in = -1, out = -1;
        if (!AcceptsMedia(row, media.Get(i)) || !ResolveSection(media.Get(i), nullptr, in, out))
            return -1;
        length += out - in + 1;
    }
    if (media.IsEmpty())
        return -1;
    int index = -1;
    if (mode == 0) {
        RemoveOnlyClipIfMatching(row, trackIndex, adapter);
        index = row->GetItemCount();
    } else if (mode == 3) {
        std::vector<int> selection;
        row->GetSelectedIndices(selection);
        if (selection.empty())
            return -1;
        // A trans-filter across the selected clip's end would lie over the
        // new clips.
        RemoveClipTransFilters(row, trackIndex, selection.front(), 2, adapter);
        index = selection.front() + 1;
    } else {
        index = MakeRoomByMode(mode, row, trackIndex, length, position, adapter);
    }
    return index < 0 ? -1 : PutTClipsOnRow(row, trackIndex, index, media, adapter);
}

int CZETrackWnd::PutTClipsOnRow(CZETrackListCtrl* row, int trackIndex, int index, const CZEMediaDataArray& media,
                                CZEUndoTClipMakeAdt* adapter)
{
    const int count = media.GetCount();
    if (!row || count == 0)
        return -1;
    if (index < 0 || index > row->GetItemCount())
        index = row->GetItemCount();
    // Each at the same index, from the last to the first: they stand in list
    // order.
    for (int k = count - 1; k >= 0; --k) {
        int in = -1, out = -1;
        CZEMediaData* item = media.Get(k);
        const int placed = AcceptsMedia(row, item) && ResolveSection(item, nullptr, in, out)
                               ? InsertClipAt(row, trackIndex, index, item, in, out, false, nullptr)
                               : -1;
        if (placed == index)
            continue;
        // Refused: what was put goes again.
        if (placed >= 0)
            RemoveTClipAt(row, trackIndex, placed, nullptr);
        for (int put = count - 1 - k; put > 0; --put)
            RemoveTClipAt(row, trackIndex, index, nullptr);
        return -1;
    }
    if (adapter && !adapter->RecordRun(row, trackIndex, index, media))
        for (int i = index; i < index + count; ++i)
            adapter->RecordInserted(row, trackIndex, i);
    return index;
}
