// The timeline window's speed and length of one clip: a media clip played at
// another speed (through a speed copy the engine re-times), a picture or a
// unit given a length of its own; the units after the clip follow (a blank
// takes up what the clip frees or gives it room; past it, a slower clip
// moves or covers what follows by the drop mode) and the trans-filters at
// its end fit it again. Each change is recorded as the clip's form before
// and after, next to the row steps of the blanks.
#include <algorithm>

#include "VXGeometry.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZEUndoSeams.h"
#include "ZEUndoTClipRecords.h"

namespace {

// The single selected item of a row, or -1.
int SelectedIndex(CZETrackListCtrl* row)
{
    std::vector<int> selection;
    if (row)
        row->GetSelectedIndices(selection);
    return selection.size() == 1 ? selection.front() : -1;
}

// Before a clip changes under it the preview stops, and the running edit of
// the clip ends.
void PrepareClipChange(CZETrackWnd* window)
{
    CZEClipPlant* plant = ZE_GetClipPlant();
    if (plant && plant->GetPlayState() == ZE_PLAY_PLAYING)
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
    window->EndRunningEdits();
}

} // namespace

bool CZETrackWnd::ReadClipForm(CZETrackListCtrl* row, int trackIndex, int index, SZE_TCLIP_FORM& form) const
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    return track && m_pManager->ReadTrackClipForm(track->m_pTrack, index, item->GetUnit(), form);
}

bool CZETrackWnd::ApplyClipForm(CZETrackListCtrl* row, int trackIndex, int index, const SZE_TCLIP_FORM& form)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    CZETrackData* unit = track ? item->GetUnit() : nullptr;
    if (!unit || !unit->m_pMedia)
        return false;
    CVXIFObject* handle = track->m_pTrack;
    SZE_TCLIP_FORM current;
    if (!ReadClipForm(row, trackIndex, index, current))
        return false;
    bool done = true;
    switch (form.kind) {
    case 0:
        if (current.kind != 0)
            done = m_pManager->SetTrackClipSpeed(handle, index, unit, -1.0f, 0) != nullptr;
        break;
    case 1:
        if (current.kind == 2 || current.kind == 3)
            return false;
        if (current.kind == 0)
            done = m_pManager->SetTrackClipSpeed(handle, index, unit, 1.0f, 0) != nullptr;
        if (done)
            m_pManager->GetPlant()->SetClipWarpSpeed(handle, index, form.value > 0 ? form.value : 100, -1,
                                                     form.reverse);
        break;
    case 2:
        if (current.kind != 2 || current.value != form.value)
            done = m_pManager->ReplaceTrackClipByCopy(handle, index, unit, form.value, 0) != nullptr;
        break;
    case 3:
        if (current.value != form.value)
            done = m_pManager->SetUnlimitedClipLength(handle, index, form.value, 0) != 0;
        break;
    default: return false;
    }
    if (!done || !m_pManager->SetTrackClipSection(row->GetKind(), trackIndex, index, form.in, form.out))
        return false;
    row->RelayoutItemsFrom(index);
    return true;
}

int CZETrackWnd::SetClipSpeed(int speed, int reverse)
{
    CZETrackListCtrl* row = GetEditRow();
    const int index = SelectedIndex(row);
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    if (!item || item->IsBlank() || (speed != -1 && speed <= 0))
        return 0;
    PrepareClipChange(this);
    CZEUndoTClipMakeAdt adapter(this);
    // The trans-filters at the clip's end keep to it.
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive, true);
    const int done = speed == -1 ? ResetClipSpeed(row, m_nActive, index, false, &adapter)
                                 : ApplyClipSpeed(row, m_nActive, index, speed, reverse, false, &adapter);
    if (done && adapter.IsEmpty())
        return 1; // already at that speed
    return EndTClipEdit(adapter, done != 0, ZE_TCLIP_EDIT_SPEED, row, index, &anchors);
}

int CZETrackWnd::ResetClipSpeed(CZETrackListCtrl* row, int trackIndex, int index, bool refresh,
                                CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    SZE_TCLIP_FORM before;
    if (!track || item->IsBlank() || !ReadClipForm(row, trackIndex, index, before))
        return 0;
    if (before.kind == 0)
        return 1;
    if (before.kind != 1)
        return 0;
    const int E = item->GetEnd();
    SZE_TCLIP_FORM after;
    if (!m_pManager->SetTrackClipSpeed(track->m_pTrack, index, item->GetUnit(), -1.0f, 0, &after))
        return 0;
    if (adapter)
        adapter->RecordForm(row->GetKind(), trackIndex, index, before, after);
    row->RelayoutItemsFrom(index);
    FitUnitsAfterRetimedClip(row, trackIndex, index, E, adapter);
    // A clip whose end moved has its trans-filters there fitted again, as
    // after every other change of a clip's section: a cut one left across
    // the blank the clip now frees would lie over no cut.
    if (row->GetTrackItem(index)->GetEnd() != E)
        RefitClipTransitions(row, trackIndex, index, false, adapter);
    if (refresh)
        RefreshAfterClipEdit(row);
    return 1;
}

int CZETrackWnd::ApplyClipSpeed(CZETrackListCtrl* row, int trackIndex, int index, int speed, int reverse,
                                bool refresh, CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    SZE_TCLIP_FORM before;
    if (!track || item->IsBlank() || speed <= 0 || !ReadClipForm(row, trackIndex, index, before) || before.kind > 1)
        return 0;
    const int E = item->GetEnd();
    if (before.kind == 1 && before.value == speed && before.reverse == reverse)
        return 1;
    if (before.kind == 0 && !m_pManager->SetTrackClipSpeed(track->m_pTrack, index, item->GetUnit(), 1.0f, 0))
        return 0;
    // No limit: the clip gets the length the speed dialog showed, and what
    // follows makes room for it.
    m_pManager->GetPlant()->SetClipWarpSpeed(track->m_pTrack, index, speed, -1, reverse);
    SZE_TCLIP_FORM after;
    ReadClipForm(row, trackIndex, index, after);
    if (adapter)
        adapter->RecordForm(row->GetKind(), trackIndex, index, before, after);
    row->RelayoutItemsFrom(index);
    FitUnitsAfterRetimedClip(row, trackIndex, index, E, adapter);
    RefitClipTransitions(row, trackIndex, index, false, adapter);
    row->RefreshItem(index, refresh);
    if (refresh)
        RefreshAfterClipEdit(row);
    return 1;
}

void CZETrackWnd::FitUnitsAfterRetimedClip(CZETrackListCtrl* row, int trackIndex, int index, int oldEnd,
                                           CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row->GetTrackItem(index);
    CZETrackItem* next = row->GetTrackItem(index + 1);
    if (!item || !next || item->GetEnd() == oldEnd)
        return;
    const int end = item->GetEnd();
    const int blank = next->IsBlank() ? next->GetLength() : 0;
    if (end < oldEnd) {
        if (blank)
            SetBlankLength(row, trackIndex, index + 1, blank + oldEnd - end, adapter);
        else
            InsertBlankAt(row, trackIndex, index + 1, oldEnd - end, adapter);
        return;
    }
    int growth = end - oldEnd;
    if (blank) {
        const int taken = std::min(growth, blank);
        SetBlankLength(row, trackIndex, index + 1, blank - taken, adapter);
        growth -= taken;
    }
    // The play list keeps its units end to end, so what follows has moved
    // later by the growth already: insert is done, overwrite takes as many
    // frames off the units now after the clip.
    if (growth > 0 && ZE_GetPasteMode() == 2)
        MakeOverwriteRoom(row, trackIndex, nullptr, growth, end, adapter);
}

bool CZETrackWnd::SetClipLength(int length, const ST_SECTION& section, bool keepFollowing)
{
    CZETrackListCtrl* row = GetEditRow();
    CZETrackItem* item = row ? row->GetTrackItem(SelectedIndex(row)) : nullptr;
    if (!item || item->IsBlank())
        return false;
    PrepareClipChange(this);
    CZEUndoTBKClipInfo note;
    return ResizeClipLength(row, m_nActive, SelectedIndex(row), length, section, keepFollowing, &note) != 0;
}

int CZETrackWnd::ResizeClipLength(CZETrackListCtrl* row, int trackIndex, int index, int length,
                                  const ST_SECTION& section, bool keepFollowing, CZEUndoTBKClipInfo* note)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    if (!item || item->IsBlank() || (row->GetFlags() & ZE_ROW_LOCKED))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    CZETransFilterAnchors anchors(m_pManager, row, trackIndex, true);
    int flags = 0;
    if (!SetUnitLength(row, trackIndex, index, length, section, keepFollowing, &flags, note, &adapter)) {
        adapter.Rollback();
        RefreshAfterClipEdit(row);
        return 0;
    }
    RefitClipTransitions(row, trackIndex, index, false, &adapter);
    anchors.Follow(&adapter);
    adapter.Push(ZE_TCLIP_EDIT_LENGTH, row->GetKind(), trackIndex, index);
    RefreshAfterClipEdit(row);
    RefreshPreviewUnlessHeld();
    return flags;
}

int CZETrackWnd::SetUnitLength(CZETrackListCtrl* row, int trackIndex, int index, int length,
                               const ST_SECTION& section, bool keepFollowing, int* flags, CZEUndoTBKClipInfo* note,
                               CZEUndoTClipMakeAdt* adapter)
{
    int in = section.in, out = section.out;
    if (flags)
        *flags = 0;
    if (note)
        note->Reset();
    if (!row || length <= 0 || out - in <= 0 || in < 0)
        return 0;
    if (index == -1)
        index = row->GetItemCount() - 1;
    CZETrackItem* item = row->GetTrackItem(index);
    CZEClipTrack* track = item && m_pManager ? m_pManager->GetClipTrack(row->GetKind(), trackIndex) : nullptr;
    SZE_TCLIP_FORM before;
    if (!track || item->IsBlank() || !(out < length) || !ReadClipForm(row, trackIndex, index, before))
        return 0;
    const int S = item->m_nStart, E = item->GetEnd();
    const int N = S + out - in + 1;
    int result = 0;
    switch (before.kind) {
    case 0:
        if (!m_pManager->ReplaceTrackClipByCopy(track->m_pTrack, index, item->GetUnit(), length, 0))
            return 0;
        result = 0x4;
        break;
    case 2:
    case 3:
        if (!m_pManager->SetUnlimitedClipLength(track->m_pTrack, index, length, 0))
            return 0;
        result = 0x8;
        break;
    default: return 0;
    }
    CZETrackItem* next = row->GetTrackItem(index + 1);
    if (keepFollowing) {
        result |= 0x10;
    } else if (next && !next->IsBlank()) {
        if (N < E) {
            const int followingLength = next->GetLength();
            InsertBlankAt(row, trackIndex, index + 1, E - N, adapter);
            if (note)
                note->Set(1, index + 1, followingLength);
        } else {
            out = in - 1 + E - S;
        }
    } else if (next) {
        const int nextEnd = next->GetEnd();
        if (N < nextEnd) {
            SetBlankLength(row, trackIndex, index + 1, nextEnd - N, adapter);
            if (note)
                note->Set(6, index + 1, nextEnd - E);
        } else {
            RemoveTClipAt(row, trackIndex, index + 1, adapter);
            out = in - 1 + nextEnd - S;
            if (note)
                note->Set(2, index + 1, nextEnd - E);
        }
    }
    SZE_TCLIP_FORM after;
    if (!m_pManager->SetTrackClipSection(row->GetKind(), trackIndex, index, in, out, item->GetUnit(), &after)) {
        ApplyClipForm(row, trackIndex, index, before);
        return 0;
    }
    if (adapter)
        adapter->RecordForm(row->GetKind(), trackIndex, index, before, after);
    row->RelayoutItemsFrom(index);
    if (flags)
        *flags = result;
    RefreshAfterClipEdit(row);
    return 1;
}

// The clip manager's length change from the clip's edit pane: extra set
// keeps the units after the clip where they are.
int CZETrackDockWnd::SetUnitLength(int trackKind, int row, int index, int length, int extra, CZEUndoTBKClipInfo* info)
{
    CZETrackWnd* window = GetTrackWnd();
    CZETrackListCtrl* control = window ? window->GetTrackRow(trackKind, row) : nullptr;
    CZETrackItem* item = control ? control->GetTrackItem(index) : nullptr;
    if (!item || length < 1)
        return 0;
    // The section keeps its first frame; the clip's own length covers it.
    const int in = std::max(0, item->m_nIn);
    const ST_SECTION section{in, in + length - 1};
    return window->ResizeClipLength(control, row, index, in + length, section, extra != 0, info);
}

CZEUndoTBKClipInfo* CZETrackDockWnd::RenewClipInfo()
{
    m_pClipInfo = std::make_shared<CZEUndoTBKClipInfo>();
    return m_pClipInfo.get();
}

int CZETrackWnd::ApplyClipRange(CZETrackListCtrl* row, int trackIndex, int index, int in, int out, int maxLength,
                                CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    if (!item || item->IsBlank() || in < 0 || out < in || maxLength < out - in + 1 || maxLength < out)
        return 0;
    const int S = item->m_nStart, E = item->GetEnd();
    const int N = S + out - in + 1;
    // Only the clip's end moves: the trans-filters there follow it.
    CZETransFilterAnchors anchors(m_pManager, row, trackIndex, true);
    if (CZETrackItem* next = row->GetTrackItem(index + 1)) {
        const int nextStart = next->m_nStart, nextEnd = next->GetEnd();
        // Never into a clip after it; a blank after it gives way.
        if (nextEnd < N || (nextStart < N && !next->IsBlank()))
            return 0;
        bool done = true;
        if (nextEnd == N)
            done = RemoveTClipAt(row, trackIndex, index + 1, adapter) != 0;
        else if (next->IsBlank() && N != nextStart)
            done = SetBlankLength(row, trackIndex, index + 1, nextEnd - N, adapter);
        else if (N < nextStart)
            done = InsertBlankAt(row, trackIndex, index + 1, nextStart - N, adapter) >= 0;
        if (!done)
            return 0;
    }
    if (!SetClipSectionRecorded(row, trackIndex, index, in, out, adapter))
        return 0;
    // Its trans-filters fit the clip again, as after a trim of its end.
    if (N != E) {
        RefitClipTransitions(row, trackIndex, index, false, adapter);
        anchors.Follow(adapter);
    }
    row->RefreshItem(index, true);
    return 1;
}

bool CZETrackDockWnd::SetClipSection(int trackKind, int row, int index, int in, int out)
{
    CZETrackWnd* window = GetTrackWnd();
    CZETrackListCtrl* control = window ? window->GetTrackRow(trackKind, row) : nullptr;
    CZETrackItem* item = control ? control->GetTrackItem(index) : nullptr;
    CZEMediaData* media = item && item->GetUnit() ? item->GetUnit()->m_pMedia : nullptr;
    if (!media || !m_pManager || !m_pManager->HasEngine() || (control->GetFlags() & ZE_ROW_LOCKED))
        return false;
    // As many frames as its source has.
    const int maxLength = m_pManager->GetLength(media->GetProducer(nullptr));
    CZEUndoTClipMakeAdt adapter(window);
    const bool done = window->ApplyClipRange(control, row, index, in, out, maxLength, &adapter) != 0;
    if (done)
        adapter.Push(ZE_TCLIP_EDIT_TRIM, trackKind, row, index);
    else
        adapter.Rollback();
    window->RefreshAfterClipEdit(control);
    return done;
}
