// The timeline window's trims: a clip's start or end moved in; the other end
// stays on the timeline and so do the later clips, the frames given up
// becoming blank and the frames taken coming from the blank next to the
// trimmed end. Amounts are cut to the source and to that blank; a picture or
// a unit (extendable media) is not cut to its producer: a longer section
// lengthens it, plain media through a longer engine copy.
#include <algorithm>

#include "ZEClipTrack.h"
#include "ZEClipMgr.h"
#include "ZEMediaData.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

bool CZETrackWnd::SetBlankLength(CZETrackListCtrl* row, int trackIndex, int index, int length,
                                 CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* blank = row->GetTrackItem(index);
    if (!blank || !blank->IsBlank())
        return false;
    if (blank->GetLength() == length)
        return true;
    if (!RemoveTClipAt(row, trackIndex, index, adapter))
        return false;
    return length < 1 || InsertBlankAt(row, trackIndex, index, length, adapter) >= 0;
}

bool CZETrackWnd::SetClipSectionRecorded(CZETrackListCtrl* row, int trackIndex, int index, int in, int out,
                                         CZEUndoTClipMakeAdt* adapter)
{
    const bool recorded = adapter && adapter->RecordSection(row, trackIndex, index, in, out);
    if (!m_pManager->SetTrackClipSection(row->GetKind(), trackIndex, index, in, out)) {
        if (recorded)
            adapter->DropLast();
        return false;
    }
    row->RelayoutItemsFrom(index);
    return true;
}

bool CZETrackWnd::SetClipSectionExtending(CZETrackListCtrl* row, int trackIndex, int index, int in, int out,
                                          CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row->GetTrackItem(index);
    CZEMediaData* media = item && item->GetUnit() ? item->GetUnit()->m_pMedia : nullptr;
    CZEClipTrack* track = media ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    SZE_TCLIP_FORM before;
    if (!track || !media->IsUnlimited() || !ReadClipForm(row, trackIndex, index, before))
        return SetClipSectionRecorded(row, trackIndex, index, in, out, adapter);
    const int length = out - in + 1;
    const int producerLength = before.kind == 2 || before.kind == 3
                                   ? before.value
                                   : m_pManager->GetLength(media->GetProducer(nullptr));
    if (length <= producerLength)
        return SetClipSectionRecorded(row, trackIndex, index, in, out, adapter);
    // An engine copy or an owned unit is told its longer length; plain media
    // gets a longer engine copy. Either way undo gives back the clip's form.
    bool done = false;
    if (before.kind == 2 || before.kind == 3)
        done = m_pManager->SetUnlimitedClipLength(track->m_pTrack, index, length, 0) != 0;
    else if (before.kind == 0)
        done = m_pManager->ReplaceTrackClipByCopy(track->m_pTrack, index, item->GetUnit(), length, 0) != nullptr;
    SZE_TCLIP_FORM after;
    if (!done || !m_pManager->SetTrackClipSection(row->GetKind(), trackIndex, index, in, out, item->GetUnit(), &after)) {
        if (done)
            ApplyClipForm(row, trackIndex, index, before);
        return false;
    }
    if (adapter)
        adapter->RecordForm(row->GetKind(), trackIndex, index, before, after);
    row->RelayoutItemsFrom(index);
    return true;
}

int CZETrackWnd::TrimTClipStartOnRow(CZETrackListCtrl* row, int trackIndex, int itemIndex, int* d,
                                     CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(itemIndex) : nullptr;
    if (!item || item->IsBlank())
        return -1;
    const int in = item->m_nIn, out = item->m_nOut;
    CZETrackItem* before = row->GetTrackItem(itemIndex - 1);
    const bool blankBefore = before && before->IsBlank();
    const int gap = blankBefore ? before->GetLength() : 0;
    const bool extendable = item->GetUnit() && item->GetUnit()->m_pMedia && item->GetUnit()->m_pMedia->IsUnlimited();
    // One frame stays, the source's first frame bounds it (not an extendable
    // one's, whose section shifts to start at 0), and a start grows only into
    // the blank before it.
    if (in + *d < 0 && !extendable)
        *d = -in;
    else if (in + *d > out)
        *d = out - in;
    if (blankBefore && gap < -*d)
        *d = -gap;
    const int newIn = std::max(0, in + *d), newOut = out - std::min(0, in + *d);
    if (*d == 0 || !SetClipSectionExtending(row, trackIndex, itemIndex, newIn, newOut, adapter))
        return -1;
    int index = itemIndex;
    if (blankBefore) {
        if (!SetBlankLength(row, trackIndex, itemIndex - 1, gap + *d, adapter))
            return -1;
        index = gap + *d < 1 ? itemIndex - 1 : itemIndex;
    } else if (*d >= 1) {
        if (InsertBlankAt(row, trackIndex, itemIndex, *d, adapter) < 0)
            return -1;
        index = itemIndex + 1;
    }
    RefitClipTransitions(row, trackIndex, index, true, adapter);
    return index;
}

int CZETrackWnd::TrimTClipEndOnRow(CZETrackListCtrl* row, int trackIndex, int itemIndex, int* d,
                                   CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(itemIndex) : nullptr;
    if (!item || item->IsBlank())
        return -1;
    const int in = item->m_nIn, out = item->m_nOut;
    CZEMediaData* media = item->GetUnit()->m_pMedia;
    const int sourceLength = m_pManager && media ? m_pManager->GetLength(media->GetProducer(nullptr)) : 0;
    CZETrackItem* next = row->GetTrackItem(itemIndex + 1);
    const bool blankAfter = next && next->IsBlank();
    const int gap = blankAfter ? next->GetLength() : 0;
    if (out - *d < in)
        *d = out - in;
    else if (sourceLength > 0 && out - *d >= sourceLength && !media->IsUnlimited())
        *d = out - sourceLength + 1;
    if (blankAfter && gap < -*d)
        *d = -gap;
    if (*d == 0)
        return -1;
    // The blank after it first, so that the clip never pushes later clips.
    if (blankAfter) {
        if (!SetBlankLength(row, trackIndex, itemIndex + 1, gap + *d, adapter))
            return -1;
    } else if (next && *d > 0 && InsertBlankAt(row, trackIndex, itemIndex + 1, *d, adapter) < 0) {
        return -1;
    }
    if (!SetClipSectionExtending(row, trackIndex, itemIndex, in, out - *d, adapter))
        return -1;
    RefitClipTransitions(row, trackIndex, itemIndex, false, adapter);
    return itemIndex;
}

int CZETrackWnd::TrimTClipStart(int itemIndex, int d, bool snap)
{
    CZETrackListCtrl* row = GetEditRow();
    if (row && snap && row->GetTrackItem(itemIndex))
        SnapTrimAmount(row, itemIndex, true, d);
    CZETrackItem* before = row ? row->GetTrackItem(itemIndex - 1) : nullptr;
    if (!row || (d < 0 && before && !before->IsBlank()))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    // A first clip grown at its start pushes the later clips along.
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive, true);
    const int index = TrimTClipStartOnRow(row, m_nActive, itemIndex, &d, &adapter);
    return EndTClipEdit(adapter, index >= 0, ZE_TCLIP_EDIT_TRIM, row, index, &anchors);
}

int CZETrackWnd::TrimTClipEnd(int itemIndex, int d, bool snap)
{
    CZETrackListCtrl* row = GetEditRow();
    if (row && snap && row->GetTrackItem(itemIndex))
        SnapTrimAmount(row, itemIndex, false, d);
    CZETrackItem* next = row ? row->GetTrackItem(itemIndex + 1) : nullptr;
    if (!row || (d < 0 && next && !next->IsBlank()))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive, true);
    const int index = TrimTClipEndOnRow(row, m_nActive, itemIndex, &d, &adapter);
    return EndTClipEdit(adapter, index >= 0, ZE_TCLIP_EDIT_TRIM, row, index, &anchors);
}
