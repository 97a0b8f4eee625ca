// The timeline window's five add modes: media put onto the active row as a
// new clip (append, insert, overwrite, after the selected clip, insert at a
// blank), each one undo step. An insert the engine refuses after room was
// made takes the room back, so the history never meets a row it did not
// record.
#include <vector>

#include "VXGeometry.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

bool CZETrackWnd::ResolveSection(CZEMediaData* media, const ST_SECTION* section, int& in, int& out)
{
    in = section ? section->in : -1;
    out = section ? section->out : -1;
    if (in == -1 && out == -1) {
        CZEClipMgr* manager = ZE_GetClipMgr();
        CVXIFObject* producer = media->GetKind() == 1 ? nullptr : media->GetProducer(nullptr);
        if (!manager || !producer || !manager->GetSection(producer, &in, &out))
            return false;
    }
    return in >= 0 && out >= in;
}

int CZETrackWnd::EndTClipEdit(CZEUndoTClipMakeAdt& adapter, bool done, int kind, CZETrackListCtrl* row, int select,
                              CZETransFilterAnchors* anchors)
{
    if (done) {
        // The trans-filters follow the clip edges the edit moved; an edit
        // without anchors moved none.
        if (anchors)
            anchors->Follow(&adapter);
        adapter.Push(kind, row->GetKind(), m_nActive, select);
    }
    else
        adapter.Rollback();
    // A lift or delete only took items out and put blanks in, each laid out
    // as it went: the row needs no reading back.
    RefreshAfterClipEdit(row, !done || (kind != ZE_TCLIP_EDIT_LIFT && kind != ZE_TCLIP_EDIT_DELETE));
    if (!done)
        return 0;
    RefreshPreviewUnlessHeld();
    return 1;
}

void CZETrackWnd::RefreshAfterClipEdit(CZETrackListCtrl* row, bool readBack)
{
    if (row && readBack)
        row->RefreshAllItems();
    const int changed = m_pDock ? m_pDock->UpdateTimelineLength() : 0;
    if (changed == 1)
        RecalcAllRows();
    else if (changed == 2)
        RefreshAll();
    else if (row)
        row->Invalidate(ui::TRUE);
    ClampPartRange();
    UpdateEditCommandState(false);
}

bool CZETrackWnd::OfferProfileOf(CZEMediaData* media)
{
    // Asked only for media the active row takes: a refused add changes nothing.
    int size[2] = {-1, -1};
    double rate = 0;
    if (!AcceptsMedia(GetEditRow(), media) || !AskMatchProfile(media, size, rate))
        return false;
    m_pManager->ChangeProfile(size, rate, true);
    return true;
}

int CZETrackWnd::AddTClipByMode(int mode, CZEMediaData* media, const ST_SECTION& section, int position, int moveCursor)
{
    if (mode < 0 || mode > 4)
        return 1;
    const bool profileChanged = OfferProfileOf(media);
    return PutTClipByMode(mode, media, section, position, moveCursor, !profileChanged);
}

int CZETrackWnd::PutTClipByMode(int mode, CZEMediaData* media, const ST_SECTION& section, int position,
                                int moveCursor, bool refreshPreview)
{
    if (mode < 0 || mode > 4)
        return 1;
    if (!AcceptsMedia(GetEditRow(), media))
        return 0;
    if (CheckAddLengthLimit(media, mode, position))
        return 0;
    switch (mode) {
    case 0: return AddTClip(media, section);
    case 1: return InsertTClip(media, &section, position, refreshPreview, moveCursor != 0);
    case 2: return OverwriteTClip(media, section, position, refreshPreview, moveCursor != 0);
    case 3: return InsertTClipAfterSel(media, section);
    default: return InsertTClipAtBlank(media, section, position, refreshPreview);
    }
}

int CZETrackWnd::AddTClip(CZEMediaData* media, const ST_SECTION& section)
{
    CZETrackListCtrl* row = GetEditRow();
    int in = -1, out = -1;
    if (!AcceptsMedia(row, media) || !ResolveSection(media, &section, in, out))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    RemoveOnlyClipIfMatching(row, m_nActive, &adapter);
    const int item = InsertClipAt(row, m_nActive, -1, media, in, out, true, &adapter);
    // The preview draws the added clip: it may already show the timeline
    // where the clip now lies (a new or opened project shows it from frame
    // 0), so no switch to the timeline draws it again.
    return EndTClipEdit(adapter, item >= 0, ZE_TCLIP_EDIT_ADD, row, item, nullptr);
}

int CZETrackWnd::AddTClipOnRow(int mode, CZETrackListCtrl* row, int trackIndex, CZEMediaData* media,
                               const ST_SECTION* section, int position, CZEUndoTClipMakeAdt* adapter)
{
    int in = -1, out = -1;
    if (!AcceptsMedia(row, media) || position < 0 || !ResolveSection(media, section, in, out))
        return -1;
    const int index = MakeRoomByMode(mode, row, trackIndex, out - in + 1, position, adapter);
    return index < 0 ? -1 : InsertClipAt(row, trackIndex, index, media, in, out, true, adapter);
}

int CZETrackWnd::InsertTClipOnRow(CZETrackListCtrl* row, int trackIndex, CZEMediaData* media,
                                  const ST_SECTION* section, int position, CZEUndoTClipMakeAdt* adapter)
{
    return AddTClipOnRow(1, row, trackIndex, media, section, position, adapter);
}

int CZETrackWnd::OverwriteTClipOnRow(CZETrackListCtrl* row, int trackIndex, CZEMediaData* media,
                                     const ST_SECTION* section, int position, CZEUndoTClipMakeAdt* adapter)
{
    return AddTClipOnRow(2, row, trackIndex, media, section, position, adapter);
}

int CZETrackWnd::InsertTClipAtBlankOnRow(CZETrackListCtrl* row, int trackIndex, CZEMediaData* media,
                                         const ST_SECTION* section, int position, CZEUndoTClipMakeAdt* adapter)
{
    return AddTClipOnRow(4, row, trackIndex, media, section, position, adapter);
}

int CZETrackWnd::AddAtPosition(int mode, CZEMediaData* media, const ST_SECTION* section, int position,
                               bool moveCursor)
{
    CZETrackListCtrl* row = GetEditRow();
    if (!AcceptsMedia(row, media))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    // The clips the new one pushes along take their trans-filters with them.
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    CZEClipPlant* plant = m_pManager->GetPlant();
    const bool held = plant && (plant->GetFlags() & ZE_PLANT_SEEK_LOCK);
    if (plant)
        plant->SetFlags(ZE_PLANT_SEEK_LOCK);
    const int item = AddTClipOnRow(mode, row, m_nActive, media, section, position, &adapter);
    if (item < 0)
        adapter.Rollback();
    if (plant && !held)
        plant->ClearFlags(ZE_PLANT_SEEK_LOCK);
    static constexpr int kKinds[] = {0, ZE_TCLIP_EDIT_INSERT, ZE_TCLIP_EDIT_OVERWRITE, 0,
                                     ZE_TCLIP_EDIT_INSERT_AT_BLANK};
    if (!EndTClipEdit(adapter, item >= 0, kKinds[mode], row, item, &anchors))
        return 0;
    if (moveCursor)
        if (CZETrackItem* added = row->GetTrackItem(item))
            m_pManager->SeekTo(added->m_nStart, 2, false);
    return 1;
}

int CZETrackWnd::InsertTClip(CZEMediaData* media, const ST_SECTION* section, int position, bool refreshPreview,
                             bool moveCursor)
{
    (void)refreshPreview;
    return AddAtPosition(1, media, section, position, moveCursor);
}

int CZETrackWnd::OverwriteTClip(CZEMediaData* media, const ST_SECTION& section, int position, bool refreshPreview,
                                bool moveCursor)
{
    (void)refreshPreview;
    return AddAtPosition(2, media, &section, position, moveCursor);
}

int CZETrackWnd::InsertTClipAtBlank(CZEMediaData* media, const ST_SECTION& section, int position, bool refreshPreview)
{
    (void)refreshPreview;
    return AddAtPosition(4, media, &section, position, false);
}

int CZETrackWnd::InsertTClipAfterSel(CZEMediaData* media, const ST_SECTION& section)
{
    CZETrackListCtrl* row = GetEditRow();
    int in = -1, out = -1;
    if (!AcceptsMedia(row, media) || row->GetItemCount() == 0 || !ResolveSection(media, &section, in, out))
        return 0;
    std::vector<int> selection;
    row->GetSelectedIndices(selection);
    const int selected = selection.empty() ? -1 : selection.front();
    if (selected < 0)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    // A trans-filter across the selected clip's end would lie over the new
    // clip.
    RemoveClipTransFilters(row, m_nActive, selected, 2, &adapter);
    const int item = InsertClipAt(row, m_nActive, selected + 1, media, in, out, true, &adapter);
    return EndTClipEdit(adapter, item >= 0, ZE_TCLIP_EDIT_INSERT_AFTER, row, item, &anchors);
}
