/*
 * Keeps the timeline's clip rows and effect rows in step with the manager's tracks: it creates,
 * deletes, lays out and scrolls them, and holds one track active. Row notices arrive in
 * OnCtrlNotify, which activates the sender's row or starts an edit; a change of active row moves
 * the highlight and ends running edits, and command bits are then published. The active track is a
 * row array plus an index, so code that inserts or erases rows has to correct that index. Video
 * index 0 is the lowest video row on screen. An optional part range is shared with the player and
 * the ruler.
 */
#include "ZETrackWnd.h"
#include "ZENotifyCodes.h"
#include "ZETrackHelpers.h"
#include "ZETrackSelUnitMouse.h"
#include "ZEUIShared.h"
#include "ZEVirTUnitTractor.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <stdexcept>

#include "VXMIDefs.h"
#include "VXTextFunc.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZEMediaThumb.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackPartGuideLayer.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackScroll.h"
#include "ZEUndoAdapter.h"
#include "ui/Window.h"

namespace {

using zeui::S;
using zetrack::AppState;

// A change of a state word written at once, even while the state defers
// (set bits first, then the cleared ones, each reported when it changed).
void ChangeStateNow(EZE_STATE_WORD word, int32_t set, int32_t clear)
{
    CZEAppState* state = AppState();
    // A frozen state takes nothing from here, and the change is not kept for later.
    if (!state || (state->GetProcessFlags() & ZE_PROCESS_FROZEN))
        return;
    const bool deferring = (state->GetProcessFlags() & ZE_PROCESS_DEFERRING) != 0;
    // The deferring flag is lifted only around the writes and put back only if it was set, so a
    // caller's own batch goes on afterwards.
    if (deferring)
        state->ChangeProcessFlags(0, ZE_PROCESS_DEFERRING);
    if (set)
        state->ChangeState(word, set, 0);
    if (clear)
        state->ChangeState(word, 0, clear);
    if (deferring)
        state->ChangeProcessFlags(ZE_PROCESS_DEFERRING, 0);
}

// A row holding nothing but blanks counts as having no units here, whereas the removal of empty
// tracks goes by the plain item count and keeps such a row.
bool HasUnits(const CZETrackListCtrl* row)
{
    for (int i = 0; i < row->GetItemCount(); ++i)
        if (!row->GetTrackItem(i)->IsBlank())
            return true;
    return false;
}

} // namespace

// Any index finds a row as long as there is one: with three rows, -1 gives row 0 and 7 gives row
// 2. An empty array throws, so callers that may have lost their last row test for that first.
CZETrackListCtrl* ZE_GetRowClamped(const CZETrackRowArray& rows, int index)
{
    if (rows.empty())
        throw std::invalid_argument("ZE_GetRowClamped: no rows");
    if (index <= 0)
        return rows.front();
    return rows[size_t(std::min(index, int(rows.size()) - 1))];
}

CZETrackWnd::CZETrackWnd(CZETrackDockWnd* dock, CZEClipMgr* manager, CZETrackRulerWnd* ruler)
    : m_pDock(dock), m_pManager(manager), m_pRuler(ruler), m_pMultiSel(std::make_unique<CZEMultiSelTrackUnit>(this)),
      m_preset(manager), m_pThumbMaker(std::make_unique<CZEThumbMaker>(nullptr))
{
    m_nZEFlags = 0;
    ZE_InstallMediaThumbMaker();
    // The maker starts without an owner window; CreateWnd gives it the handle once the window
    // exists.
    ZE_SetThumbMaker(m_pThumbMaker.get());
}

CZETrackWnd::~CZETrackWnd()
{
    // The guide layer goes while this window still stands. DestroyWindow then brings WM_DESTROY,
    // which clears the rows, so the later ClearAllRows has rows to delete only if there was no
    // window.
    m_pPartGuide.reset();
    if (m_hWnd)
        DestroyWindow();
    // Rows whose window never existed.
    ClearAllRows();
    m_pThumbMaker->SetOwnerWindow(nullptr);
}

ui::BOOL CZETrackWnd::CreateWnd(ui::Wnd* parent, ui::UINT id)
{
    const ui::RECT empty{};
    const ui::BOOL made = ZE_CreateZEWnd(this, ui::WS_CHILD | ui::WS_VISIBLE, &empty, parent, id);
    if (made)
        m_pThumbMaker->SetOwnerWindow(m_hWnd);
    return made;
}

// Searching by id instead of keeping an item pointer lets a picture that finishes after its item
// was deleted simply find nothing.
CZETrackItem* CZETrackWnd::FindItemByOwner(uint64_t ownerId) const
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            for (int i = 0; i < row->GetItemCount(); ++i) {
                auto* item = static_cast<CZETrackItem*>(row->GetItem(i));
                if (item && item->m_pUnit && item->m_pUnit->m_nOwnerId == ownerId)
                    return item;
            }
    return nullptr;
}

// ---- layout and painting ----

void CZETrackWnd::RecalcLayout(bool resized)
{
    if (!m_hWnd)
        return;
    ui::RECT client;
    GetClientRect(&client);
    // The vertical scroll is applied by starting the layout above the client area: scrolled by 40,
    // the first row begins at y = -40.
    client.top = -m_nVScroll;
    m_rcContent = client;
    ui::RECT running = client;
    // From here running.bottom is the y at which the next row starts. LayoutRows moves it down
    // past each row, and the video rows leave it where the audio rows begin.
    running.bottom = client.top;
    m_rowRects.clear();
    LayoutRows(m_videoRows, m_videoEffects, running, false, resized);
    LayoutRows(m_audioRows, m_audioEffects, running, true, resized);
    m_rcContent.bottom = running.bottom;
    // Every row is repainted whole after a change of the rows. A new size
    // of this window changes only the rows' width, and a row draws its
    // items at the same places at any width: each row, moved with
    // repainting, repaints the strip it gains, and this window its gaps.
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | (resized ? 0 : ui::RDW_ALLCHILDREN));
}

void CZETrackWnd::LayoutRows(CZETrackRowArray& rows, CZEEffectRowArray& effects, ui::RECT& running, bool audio,
                             bool resized)
{
    const ui::BOOL repaint = resized ? ui::TRUE : ui::FALSE;
    const int gap = 1;
    auto place = [&](CZETrackListCtrl* row) {
        const int height = S((row->GetFlags() & ZE_ROW_EXPANDED) ? ZE_ROW_EXPANDED_CY : ZE_ROW_CY);
        const ui::RECT rect{running.left, running.bottom, running.right, running.bottom + height};
        row->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
        return rect;
    };
    // Audio rows go down in index order and return before the effect part, so no audio effect row
    // is placed here.
    if (audio) {
        for (CZETrackListCtrl* row : rows) {
            const ui::RECT rect = place(row);
            m_rowRects.push_back(rect);
            running.bottom = rect.bottom + gap;
        }
        return;
    }
    const int count = int(rows.size());
    // Video rows are placed from the last index to the first, which puts the highest index on top
    // and row 0 just above the audio rows.
    for (int i = count - 1; i >= 0; --i) {
        CZETrackListCtrl* row = rows[size_t(i)];
        const ui::RECT rect = place(row);
        running.bottom = rect.bottom;
        // The two arrays are matched from their ends, as there may be fewer effect rows than clip
        // rows. With three rows and two effect rows, row 2 gets effect 1, row 1 gets effect 0 and
        // row 0 gets none.
        const int e = int(effects.size()) - count + i;
        CZETrackEffectListCtrl* effect = e >= 0 && e < int(effects.size()) ? effects[size_t(e)] : nullptr;
        // The main row's effect row is never laid out as an open band, whatever its open flag
        // says.
        const bool open = (row->GetFlags() & ZE_ROW_EFFECT_OPEN) && !(row->GetFlags() & ZE_ROW_MAIN);
        m_rowRects.push_back(rect);
        if (effect) {
            if (open) {
                const ui::RECT band{rect.left, rect.bottom + 1, rect.right, rect.bottom + 1 + S(ZE_EFROW_OPEN_CY)};
                effect->MoveWindow(band.left, band.top, band.Width(), band.Height(), repaint);
                running.bottom = band.bottom;
                m_rowRects.push_back(band);
            } else {
                // A closed strip straddles the lower edge of its row: 10 pixels high, it starts 5
                // above that edge. It does not advance running.bottom and has no entry in
                // m_rowRects, so it overlaps the row below.
                const int top = rect.bottom - S(ZE_EFROW_STRIP_CY) / 2;
                effect->MoveWindow(rect.left, top, rect.Width(), S(ZE_EFROW_STRIP_CY), repaint);
            }
        }
        running.bottom += gap;
    }
}

// Spans from the topmost row, the last video one, to the lowest, which is the last audio row or,
// without audio, video row 0. The result is in client coordinates, and stays empty when there is
// no video row.
void CZETrackWnd::GetRowsRect(ui::RECT* out) const
{
    if (!out)
        return;
    *out = ui::RECT{};
    if (m_videoRows.empty())
        return;
    ui::RECT top;
    m_videoRows.back()->GetWindowRect(&top);
    ui::POINT corner{top.left, top.top};
    ScreenToClient(&corner);
    out->left = corner.x;
    out->top = corner.y;
    out->right = corner.x + top.Width();
    const CZETrackListCtrl* last = m_audioRows.empty() ? m_videoRows.front() : m_audioRows.back();
    ui::RECT bottom;
    last->GetWindowRect(&bottom);
    ui::POINT low{bottom.left, bottom.bottom};
    ScreenToClient(&low);
    out->bottom = low.y;
    // An open effect band hangs below its row and is not part of the row's window, so its height
    // and the one pixel above it are added when a video row is the lowest.
    if ((last->GetFlags() & ZE_ROW_EFFECT_OPEN) && !(last->GetFlags() & ZE_ROW_MAIN) && last->GetKind() == 0)
        out->bottom += S(ZE_EFROW_OPEN_CY) + 1;
    out->bottom += 1;
}

// Draws into a strip the parts of the clip rows that lie beneath it, so that the strip can paint
// its own content over them. Rectangles are compared in screen coordinates and then shifted to the
// strip's origin.
void CZETrackWnd::PaintOverlappingRows(gdi::Dc* dc, CZETrackEffectListCtrl* strip)
{
    if (!dc || !strip || !strip->GetSafeHwnd())
        return;
    ui::RECT stripRect;
    strip->GetWindowRect(&stripRect);
    const int saved = dc->SaveDC();
    for (CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows) {
            ui::RECT rowRect;
            row->GetWindowRect(&rowRect);
            const ui::RECT meet{std::max(rowRect.left, stripRect.left), std::max(rowRect.top, stripRect.top),
                                std::min(rowRect.right, stripRect.right), std::min(rowRect.bottom, stripRect.bottom)};
            if (meet.IsEmpty())
                continue;
            // A row at y = 100 under a strip at y = 145 gets the offset -45, so its own top falls
            // above the strip and only the overlap shows.
            const ui::POINT offset{rowRect.left - stripRect.left, rowRect.top - stripRect.top};
            dc->IntersectClipRect(ui::RECT{meet.left - stripRect.left, meet.top - stripRect.top,
                                           meet.right - stripRect.left, meet.bottom - stripRect.top});
            row->PaintInto(dc, offset);
            // Clipping can only narrow, so one row's clip has to be undone before the next row is
            // drawn. RestoreDC also uses up the saved state, hence the new SaveDC, which the
            // RestoreDC after the loops balances.
            dc->RestoreDC(saved);
            dc->SaveDC();
        }
    dc->RestoreDC(saved);
}

void CZETrackWnd::InvalidateStripsOver(CZETrackListCtrl* row, const ui::RECT* area)
{
    if (!row || !row->GetSafeHwnd())
        return;
    ui::RECT rowRect;
    row->GetWindowRect(&rowRect);
    // The area is given in the row's client coordinates and replaces the whole row rectangle,
    // moved to the screen so that it can be compared with the strips.
    if (area) {
        ui::POINT origin{0, 0};
        ui::ClientToScreen(row->GetSafeHwnd(), &origin);
        rowRect = ui::RECT{origin.x + area->left, origin.y + area->top, origin.x + area->right, origin.y + area->bottom};
    }
    for (CZEEffectRowArray* strips : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* strip : *strips) {
            // An open band that is not the main row's lies below its row instead of across it, so
            // it shows nothing of the rows and needs no repainting.
            if (!strip->GetSafeHwnd() || !strip->IsWindowVisible() || (strip->IsOpen() && !(strip->m_nFlags & ZE_EFROW_MAIN)))
                continue;
            ui::RECT stripRect;
            strip->GetWindowRect(&stripRect);
            const ui::RECT meet{std::max(rowRect.left, stripRect.left), std::max(rowRect.top, stripRect.top),
                                std::min(rowRect.right, stripRect.right), std::min(rowRect.bottom, stripRect.bottom)};
            if (meet.IsEmpty())
                continue;
            const ui::RECT local{meet.left - stripRect.left, meet.top - stripRect.top, meet.right - stripRect.left,
                                 meet.bottom - stripRect.top};
            strip->InvalidateRect(&local, ui::FALSE);
        }
}

// ---- rows ----

CZETrackListCtrl* CZETrackWnd::GetTrackRow(int kind, int index) const
{
    const CZETrackRowArray& rows = GetRows(kind);
    return index >= 0 && index < int(rows.size()) ? rows[size_t(index)] : nullptr;
}

CZETrackEffectListCtrl* CZETrackWnd::GetEffectRow(int kind, int index) const
{
    const CZEEffectRowArray& rows = GetEffectRows(kind);
    return index >= 0 && index < int(rows.size()) ? rows[size_t(index)] : nullptr;
}

int CZETrackWnd::IndexOfRow(bool audio, const CZETrackListCtrl* row) const
{
    const CZETrackRowArray& rows = audio ? m_audioRows : m_videoRows;
    const auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : int(it - rows.begin());
}

int CZETrackWnd::IndexOfEffectRow(bool audio, const CZETrackEffectListCtrl* row) const
{
    const CZEEffectRowArray& rows = audio ? m_audioEffects : m_videoEffects;
    const auto it = std::find(rows.begin(), rows.end(), row);
    return it == rows.end() ? -1 : int(it - rows.begin());
}

CZETrackListCtrl* CZETrackWnd::GetTrackRowClamped(int kind, int index) const
{
    return ZE_GetRowClamped(GetRows(kind), index);
}

CZETrackListCtrl* CZETrackWnd::FindTrackRowAtY(int screenY) const
{
    for (int i = int(m_videoRows.size()) - 1; i >= 0; --i) {
        ui::RECT rect;
        m_videoRows[size_t(i)]->GetWindowRect(&rect);
        int lower = rect.bottom;
        // A video row's zone reaches down to the top of the next one, so the gap and an open
        // effect band count as belonging to the row above them. Row 0 has no video row below it
        // and ends at its own bottom.
        if (i > 0) {
            ui::RECT next;
            m_videoRows[size_t(i - 1)]->GetWindowRect(&next);
            lower = next.top;
        }
        if (screenY >= rect.top && screenY < lower)
            return m_videoRows[size_t(i)];
    }
    for (CZETrackListCtrl* row : m_audioRows) {
        ui::RECT rect;
        row->GetWindowRect(&rect);
        if (screenY >= rect.top && screenY < rect.bottom + 1)
            return row;
    }
    return nullptr;
}

// Only addresses are compared and the given pointer is never followed, so a sender of any kind may
// be asked about. The rows are cast to ui::Wnd first, because a base class part can have another
// address than the whole object.
CZETrackListCtrl* CZETrackWnd::FindRow(const void* window) const
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            if (static_cast<const void*>(static_cast<ui::Wnd*>(row)) == window)
                return row;
    return nullptr;
}

CZETrackEffectListCtrl* CZETrackWnd::FindEffectRow(const void* window) const
{
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* row : *rows)
            if (static_cast<const void*>(static_cast<ui::Wnd*>(row)) == window)
                return row;
    return nullptr;
}

// ---- the active track ----

CZETrackListCtrl* CZETrackWnd::GetActiveRow() const
{
    // The array pointer can outlast the index: after a deletion m_nActive is -1 while
    // m_pActiveRows is still set, and that reads as no active track.
    if (!m_pActiveRows || m_nActive < 0 || m_nActive >= int(m_pActiveRows->size()))
        return nullptr;
    return (*m_pActiveRows)[size_t(m_nActive)];
}

int CZETrackWnd::GetActiveKind() const
{
    if (!GetActiveRow())
        return -1;
    return m_pActiveRows == &m_audioRows ? 1 : 0;
}

CZETrackEffectListCtrl* CZETrackWnd::GetActiveEffectRow() const
{
    // The effect array may be shorter than the row array, so an active track can have no effect
    // row.
    if (!m_pActiveEffects || m_nActive < 0 || m_nActive >= int(m_pActiveEffects->size()))
        return nullptr;
    return (*m_pActiveEffects)[size_t(m_nActive)];
}

CZETrackData* CZETrackWnd::GetActiveSelectedUnit() const
{
    CZETrackListCtrl* row = GetActiveRow();
    return row ? row->GetSelectedUnit() : nullptr;
}

int CZETrackWnd::GetActiveSelectedPos() const
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row || row->GetItemCount() == 0)
        return -1;
    const int selected = row->GetSelectionFrame(0);
    if (selected != -1)
        return selected;
    int start = -1, end = -1;
    row->GetItemRange(-1, start, end);
    return start;
}

// Changes only the pointers and the index; SelectActiveRow adds the highlight and ends running
// edits. A null row leaves the active track as it was.
bool CZETrackWnd::SetActiveTrack(CZETrackListCtrl* row)
{
    CZETrackRowArray* before = m_pActiveRows;
    const int beforeIndex = m_nActive;
    if (!row)
        return false;
    const bool audio = row->GetKind() == 1;
    m_pActiveRows = audio ? &m_audioRows : &m_videoRows;
    m_pActiveEffects = audio ? &m_audioEffects : &m_videoEffects;
    m_nActive = IndexOfRow(audio, row);
    return before != m_pActiveRows || beforeIndex != m_nActive;
}

void CZETrackWnd::SetActiveTrackAt(int kind, int index)
{
    // The old row has to be read first, because GetActiveRow looks it up through the members that
    // change next.
    CZETrackListCtrl* previous = GetActiveRow();
    m_pActiveRows = kind == 1 ? &m_audioRows : &m_videoRows;
    m_pActiveEffects = kind == 1 ? &m_audioEffects : &m_videoEffects;
    if (index < int(m_pActiveRows->size()))
        m_nActive = index;
    OnActiveRowChanged(previous, GetActiveRow());
}

void CZETrackWnd::SelectActiveRow(CZETrackListCtrl* row)
{
    CZETrackListCtrl* previous = GetActiveRow();
    SetActiveTrack(row);
    OnActiveRowChanged(previous, GetActiveRow());
}

void CZETrackWnd::OnActiveRowChanged(CZETrackListCtrl* previous, CZETrackListCtrl* row)
{
    // Activating the row that is already active stops here, so a second click on the same track
    // does not end a running edit.
    if (previous == row)
        return;
    if (previous) {
        previous->SetFlag(ZE_ROW_ACTIVE, false);
        if (previous->GetHeader())
            previous->GetHeader()->UpdateColors();
    }
    if (row) {
        row->SetFlag(ZE_ROW_ACTIVE, true);
        if (row->GetHeader())
            row->GetHeader()->UpdateColors();
    }
    EndRunningEdits();
}

// Called on a change of the active row, so that no preset preview or clip edit stays open for a
// track that is no longer the active one.
void CZETrackWnd::EndRunningEdits()
{
    // A preset tried on the timeline ends as its user left it: the dock's
    // partner keeps it as one undo step. Then a running clip edit ends as
    // its pane would end it (its parters take it over into the history).
    if (m_preset.GetPresetKind() != 0)
        m_preset.EndEdit(m_pDock ? m_pDock->GetPresetParter() : nullptr, 0);
    if (CZEClipEditAnchor* anchor = m_pManager ? m_pManager->GetEditAnchor() : nullptr;
        anchor && anchor->GetEditKind() != 0)
        anchor->FinishEdit(m_pDock ? m_pDock->GetEditParter() : nullptr);
}

void CZETrackWnd::RefreshActiveHighlight()
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row)
        return;
    if (row->GetHeader())
        row->GetHeader()->UpdateColors();
    if (row->GetSafeHwnd())
        row->Invalidate(ui::FALSE);
}

int CZETrackWnd::ActivateRow(CZETrackListCtrl* row, bool republish)
{
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    // If the player shows something other than the timeline, activating a row brings the timeline
    // back at the ruler's cursor, or at frame 0 without a ruler. A held seek lock or a missing
    // engine prevents it.
    if (plant && row && !(plant->GetFlags() & ZE_PLANT_SEEK_LOCK) &&
        plant->GetPreviewMode() != ZE_PREVIEW_TIMELINE && plant->GetEngine()) {
        plant->ShowTimelineAt(m_pRuler ? m_pRuler->GetCursorFrame() : 0);
        ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
    // Taken before the switch, since afterwards the active index names another track. The effect
    // row that loses the highlight is then painted at once.
    CZETrackEffectListCtrl* previousEffect = GetActiveEffectRow();
    SelectActiveRow(row);
    if (previousEffect && previousEffect->GetSafeHwnd())
        previousEffect->UpdateWindow();
    if (republish) {
        UpdateActiveTrackState(false);
        UpdateEditCommandState(false);
    }
    return m_nActive;
}

// An effect row has no active state of its own: the clip row with the same kind and index is
// activated in its place. That call does not publish, because the two updates at the end run in
// either case, also when the row was active already.
void CZETrackWnd::ActivateEffectRow(CZETrackEffectListCtrl* row)
{
    if (!row)
        return;
    if (row != GetActiveEffectRow()) {
        // Video is searched first; a row not found there is taken to be an audio one.
        int index = IndexOfEffectRow(false, row);
        const int kind = index == -1 ? 1 : 0;
        if (index == -1)
            index = IndexOfEffectRow(true, row);
        if (CZETrackListCtrl* clipRow = GetTrackRow(kind, index))
            ActivateRow(clipRow, false);
    }
    UpdateActiveTrackState(false);
    UpdateEditCommandState(false);
}

// ---- published state ----

void CZETrackWnd::ChangeTrackBits(int32_t set, int32_t clear, bool direct)
{
    if (direct) {
        ChangeStateNow(ZE_WORD_TRACK, set, clear);
        return;
    }
    if (CZEAppState* state = AppState())
        state->ChangeState(ZE_WORD_TRACK, set, clear);
}

void CZETrackWnd::UpdateActiveTrackState(bool direct)
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row)
        return;
    int32_t set = 0;
    if (row->GetFlags() & ZE_ROW_MAIN)
        set |= ZE_TRACKSTATE_MAIN;
    if (row->GetFlags() & ZE_ROW_LOCKED)
        set |= ZE_TRACKSTATE_LOCKED;
    if (row->GetKind() == 1)
        set |= ZE_TRACKSTATE_AUDIO;
    CZETrackEffectListCtrl* effect = GetActiveEffectRow();
    // Both a track without an effect row and one whose effect row is flagged as the bottom one are
    // reported as having no effects.
    if (!effect || (effect->m_nFlags & ZE_EFROW_BOTTOM))
        set |= ZE_TRACKSTATE_NO_EFFECTS;
    const int32_t all = ZE_TRACKSTATE_MAIN | ZE_TRACKSTATE_LOCKED | ZE_TRACKSTATE_AUDIO | ZE_TRACKSTATE_NO_EFFECTS;
    // Whatever is not set is cleared in the same call, so no bit of the track that was active
    // before survives.
    ChangeTrackBits(set, all & ~set, direct);
}

int32_t CZETrackWnd::ComputeEditCommandBits() const
{
    int32_t bits = 0;
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (const CZETrackListCtrl* row : *rows)
            if (HasUnits(row))
                bits |= ZE_EDITCMD_UNITS;
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (const CZETrackEffectListCtrl* row : *rows)
            if (row->GetList().GetCount() > 0)
                bits |= ZE_EDITCMD_EFFECT_UNITS;
    // The kinds of the selected units come as a bit set: the two lowest bits count as clips, the
    // next two as effects and the two after those as filters. A mixed selection can set several
    // command bits together.
    const uint32_t kinds = m_pMultiSel->GetKinds();
    if (kinds & 0x03)
        bits |= ZE_EDITCMD_SEL_CLIPS;
    if (kinds & 0x0C)
        bits |= ZE_EDITCMD_SEL_EFFECTS;
    if (kinds & 0x30)
        bits |= ZE_EDITCMD_SEL_FILTERS;
    if (m_pRuler && m_pMultiSel->HasUnitAt(m_pRuler->GetCursorFrame()))
        bits |= ZE_EDITCMD_SPLIT;
    if (CZETrackListCtrl* row = GetActiveRow()) {
        const auto* clipboard = dynamic_cast<const CZEClipboard*>(ZE_GetClipboard());
        const CZEClipboardData* data = clipboard ? clipboard->GetData() : nullptr;
        const auto* unit = dynamic_cast<const CZETrackUnitCBData*>(data);
        const bool sameKind = unit && unit->GetTrackKind() == row->GetKind();
        const CZETrackEffectListCtrl* effect = GetActiveEffectRow();
        const bool usableEffects = effect && !(effect->m_nFlags & ZE_EFROW_BOTTOM);
        // The clipboard kind decides what the active track must offer. Kinds 2, 3 and 6 need a
        // track of the same kind; 3 also needs a usable effect row, and 6 a selected unit. Kind 7
        // can be pasted whenever there is an active row.
        if (data && ((data->GetKind() == 3 && sameKind && usableEffects) || (data->GetKind() == 2 && sameKind) ||
                     (data->GetKind() == 6 && sameKind && row->GetSelectedUnit()) || data->GetKind() == 7))
            bits |= ZE_EDITCMD_PASTE;
    }
    // The bits about a single unit are looked at only when the selection does not hold several, so
    // they never appear together with ZE_EDITCMD_SEVERAL.
    if (m_pMultiSel->IsSeveral()) {
        bits |= ZE_EDITCMD_SEVERAL;
    } else if (const CZETrackUnitList* only = m_pMultiSel->GetOnlyList()) {
        if (only->IsSelectedAV())
            bits |= ZE_EDITCMD_ONE_AV;
        if (only->IsSelectedStillOrGenerated())
            bits |= ZE_EDITCMD_ONE_FREE;
        if (only->IsSelectedOwnedUnit())
            bits |= ZE_EDITCMD_ONE_OWNED;
    }
    return bits;
}

void CZETrackWnd::UpdateEditCommandState(bool direct)
{
    // Eleven bits, as many as ComputeEditCommandBits can set. A bit added there has to be covered
    // here too, or it would never be cleared again. ZE_EDITCMD_PART_RANGE is not computed there;
    // the part range functions write it themselves.
    const int32_t all = 0x7FF;
    const int32_t bits = ComputeEditCommandBits();
    if (direct) {
        ChangeStateNow(ZE_WORD_EDIT_CMD, bits, all & ~bits);
        return;
    }
    if (CZEAppState* state = AppState())
        state->ChangeEditCmdState(bits, all & ~bits);
}

// Updates the split bit alone for a given cursor frame, without going through the rows and the
// clipboard again, and writes it even while the state defers.
void CZETrackWnd::UpdateSelectionState(int cursor)
{
    const bool split = m_pMultiSel->HasUnitAt(cursor);
    ChangeStateNow(ZE_WORD_EDIT_CMD, split ? ZE_EDITCMD_SPLIT : 0, split ? 0 : ZE_EDITCMD_SPLIT);
}

void CZETrackWnd::SetTrackLocked(bool lock, int kind, int index)
{
    CZETrackListCtrl* row = GetTrackRow(kind, index);
    CZETrackEffectListCtrl* effect = GetEffectRow(kind, index);
    const bool active = row && row == GetActiveRow();
    if (lock) {
        if (row && !(row->GetFlags() & ZE_ROW_LOCKED)) {
            // The row gives up its selection and leaves the multiple selection before it is
            // locked, so no unit of a locked track stays selected. A row that is locked already is
            // left alone.
            row->DropAllSelection(false, true);
            row->LeaveMultiSel();
            row->SetFlag(ZE_ROW_LOCKED, true);
            if (active)
                ChangeStateNow(ZE_WORD_TRACK, ZE_TRACKSTATE_LOCKED, 0);
        }
        if (effect && !(effect->m_nFlags & ZE_EFROW_LOCKED)) {
            effect->GetList().UnselectItem(-1);
            m_pMultiSel->RemoveEffectRow(effect);
            effect->m_nFlags |= ZE_EFROW_LOCKED;
        }
    } else {
        if (row)
            row->SetFlag(ZE_ROW_LOCKED, false);
        if (effect)
            effect->m_nFlags &= ~ZE_EFROW_LOCKED;
        if (active)
            ChangeStateNow(ZE_WORD_TRACK, 0, ZE_TRACKSTATE_LOCKED);
    }
    // Either window may be missing, as an index without a row or effect row gives null, so both
    // are tested before the repaint.
    for (ui::Wnd* window : {static_cast<ui::Wnd*>(row), static_cast<ui::Wnd*>(effect)})
        if (window && window->GetSafeHwnd())
            window->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    UpdateEditCommandState(false);
}

bool CZETrackWnd::CheckAddLengthLimit(CZEMediaData* media, int mode, int position)
{
    return ExceedsAddLength(media && m_pManager ? m_pManager->GetLength(media->GetProducer(nullptr)) : 0, mode,
                            position);
}

// Tells whether adding length frames would pass the ruler's limit, and publishes the answer as a
// track bit. Without an active row it returns false and leaves the bit as it was.
bool CZETrackWnd::ExceedsAddLength(int length, int mode, int position)
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row)
        return false;
    const int limit = m_pRuler ? m_pRuler->GetMaxFrames() : -1;
    const int end = row->GetRowEnd();
    bool exceeds = false;
    // A negative limit, also used without a ruler, means that nothing is too long.
    if (limit >= 0) {
        switch (mode) {
        // The modes differ in where the addition starts. With a limit of 1000, a row end of 900
        // and a length of 150, mode 0 reaches 1050 and is too long, while mode 2 at position 100
        // reaches only 250 and fits.
        case 0: exceeds = limit < end + length; break;
        case 1:
        case 4: exceeds = limit < std::max(position, end) + length; break;
        case 2: exceeds = limit < position + length; break;
        case 3: {
            // Mode 3 starts from the selection, so without one it never exceeds.
            const int selectedEnd = row->GetSelectionFrame(2);
            exceeds = selectedEnd != -1 && limit < std::max(selectedEnd, end) + length;
            break;
        }
        default: break;
        }
    }
    ChangeStateNow(ZE_WORD_TRACK, exceeds ? ZE_TRACKSTATE_TOO_LONG : 0, exceeds ? 0 : ZE_TRACKSTATE_TOO_LONG);
    return exceeds;
}

// ---- scrolling ----

void CZETrackWnd::SetRowsScrollPos(int x)
{
    // The selection and drag layers learn of the new position before any row has moved.
    if (CZETrackSelUnitMouse* band = m_pMultiSel ? m_pMultiSel->GetBandLayer() : nullptr)
        band->OnRowsScrolled(x);
    if (CZEVirTUnitTractor* drag = m_pMultiSel ? m_pMultiSel->GetDragLayer() : nullptr)
        drag->OnRowsScrolled(x);
    for (CZETrackListCtrl* row : m_videoRows)
        row->ScrollToPos(x);
    // The distance is the old position minus the new one: from 100 to 130 the content moves by
    // -30, to the left. The new position is stored by the callback, which runs before the pixels
    // are shifted.
    for (CZETrackEffectListCtrl* row : m_videoEffects)
        ZE_ScrollContentBy(row, row->m_nScrollPos - x, false, [&] { row->m_nScrollPos = x; });
    for (CZETrackListCtrl* row : m_audioRows)
        row->ScrollToPos(x);
    // Audio effect rows only take over the number and are not repainted here.
    for (CZETrackEffectListCtrl* row : m_audioEffects)
        row->m_nScrollPos = x;
    // Painted last, when all rows already stand at the new position.
    if (m_pPartGuide)
        m_pPartGuide->Paint();
}

int CZETrackWnd::SnapRowX(int& x, bool leftEdge) const
{
    if (!m_pRuler)
        return x;
    const float s = m_pRuler->GetPixelsPerFrame();
    const int o = m_pRuler->GetScrollPos();
    const int w = m_pRuler->GetTotalWidth();
    // Above one pixel a frame, x snaps to an edge of the frame under it. At 4 pixels a frame and a
    // scroll of 10, frame 10 has its left edge at 30 and its right edge at 34. Otherwise frames
    // are too narrow to snap to and x is only kept within the ruler's content.
    if (s > 1.0f) {
        const int f = m_pRuler->ContentPixelToFrame(x + o);
        const int snapped = std::min(int(std::nearbyint(double(leftEdge ? f : f + 1) * s)), w);
        x = snapped - o;
    } else {
        x = std::clamp(x, m_pRuler->GetLeftBound() - o, w - o);
    }
    return x;
}

// ---- refreshing ----

void CZETrackWnd::RefreshAll()
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            row->RecalcLayout();
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* row : *rows) {
            row->RefreshHoverInfo(false);
            if (row->GetSafeHwnd())
                row->Invalidate(ui::TRUE);
        }
}

void CZETrackWnd::RemakePicturesOf(const CZEMediaData* media)
{
    for (CZETrackListCtrl* row : m_videoRows)
        row->RemakePicturesOf(media);
}

void CZETrackWnd::RecalcAllRows()
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            row->RefreshAllItems();
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* row : *rows)
            if (row->GetSafeHwnd())
                row->Invalidate(ui::TRUE);
    if (m_pPartGuide)
        m_pPartGuide->Paint();
}

// ---- tracks ----

void CZETrackWnd::HandOverScroll(CZETrackListCtrl* row, CZETrackEffectListCtrl* effect)
{
    if (!m_pRuler || m_pRuler->GetScrollPos() == m_pRuler->GetLeftBound())
        return;
    const int x = m_pRuler->GetScrollPos() - m_pRuler->GetLeftBound();
    if (row)
        row->ScrollToPos(x);
    if (effect)
        effect->m_nScrollPos = x;
}

int CZETrackWnd::AppendTrackRows(int kind, CZETrackHeader* header, int headerIndex, bool relayout, bool main,
                                 bool expanded)
{
    if (!m_pManager)
        return 0;
    // The engine's track comes first because the row is built on it. If the row's window then
    // fails, the track just appended is the last one and is removed again, so tracks and rows stay
    // equal in number.
    CVXIFObject* track = m_pManager->AppendTrack(kind);
    if (!track)
        return 0;
    CZEClipTrackArray& tracks = m_pManager->TracksOfKind(kind);
    auto* row = new CZETrackListCtrl(this, header, track, kind, main);
    if (!row->CreateRow(expanded)) {
        delete row;
        m_pManager->RemoveTrack(tracks, tracks.GetCount() - 1, m_pManager->OffsetOf(tracks));
        return 0;
    }
    CZETrackEffectListCtrl* effect = nullptr;
    if (kind != 1) {
        CZETrackHeaderWnd* column = m_pDock ? m_pDock->GetHeaderColumn() : nullptr;
        CZETrackEffectHeader* effectHeader = column ? column->GetEffectHeader(0, headerIndex) : nullptr;
        effect = new CZETrackEffectListCtrl(this, effectHeader, main, m_videoRows.empty(), false);
        // The test for an empty m_videoRows is true only for the first video row, so the clip row
        // may be added to its array only after this.
        if (!effect->CreateRow(this)) {
            delete effect;
            // A failed effect row does not undo the track: the clip row stays without one, which
            // is why LayoutRows and GetEffectRow allow for a missing entry.
            effect = nullptr;
        } else {
            m_videoEffects.push_back(effect);
        }
    }
    (kind == 1 ? m_audioRows : m_videoRows).push_back(row);
    if (expanded)
        row->SetExpanded(true);
    // Without relayout the new row is not placed yet, and the caller has to run RecalcLayout.
    // InsertTracks uses this to add several tracks and leaves the layout to its own caller.
    if (!relayout)
        return 1;
    RecalcLayout();
    row->RecalcLayout();
    if (effect)
        effect->RefreshHoverInfo(false);
    HandOverScroll(row, effect);
    return 1;
}

int CZETrackWnd::CreateTrackRows(int kind, CZETrackHeader* header, int index)
{
    if (!m_pManager)
        return 0;
    CVXIFObject* track = m_pManager->AddTrack(kind, index);
    if (!track)
        return 0;
    CZEClipTrackArray& tracks = m_pManager->TracksOfKind(kind);
    CZETrackRowArray& rows = kind == 1 ? m_audioRows : m_videoRows;
    // The row count itself is allowed and means an insertion at the end: with two rows, an index
    // of 5 becomes 2.
    index = std::clamp(index, 0, int(rows.size()));
    auto* row = new CZETrackListCtrl(this, header, track, kind, false);
    if (!row->CreateRow(true)) {
        delete row;
        m_pManager->RemoveTrack(tracks, index, m_pManager->OffsetOf(tracks));
        return 0;
    }
    CZETrackEffectListCtrl* effect = nullptr;
    if (kind != 1) {
        CZETrackHeaderWnd* column = m_pDock ? m_pDock->GetHeaderColumn() : nullptr;
        CZETrackEffectHeader* effectHeader = column ? column->GetEffectHeader(0, index) : nullptr;
        effect = new CZETrackEffectListCtrl(this, effectHeader, false, m_videoRows.empty(), false);
        if (!effect->CreateRow(this)) {
            delete effect;
            effect = nullptr;
        } else {
            // The effect array can be shorter than the index, so the place is limited to its end.
            m_videoEffects.insert(m_videoEffects.begin() + std::min(index, int(m_videoEffects.size())), effect);
        }
    }
    // The active index keeps naming the same row.
    if (m_pActiveRows == &rows && m_nActive >= index)
        ++m_nActive;
    rows.insert(rows.begin() + index, row);
    row->SetFlag(ZE_ROW_EXPANDED, true);
    row->RecalcLayout();
    RefreshPreviewUnlessHeld();
    RecalcLayout();
    row->RecalcLayout();
    if (effect)
        effect->RefreshHoverInfo(false);
    HandOverScroll(row, effect);
    return 1;
}

int CZETrackWnd::InsertTracks(int kind, int count, bool expanded, const CQFEnableParam* options)
{
    const bool open = ZE_GetEffectRowOpenOption();
    CZETrackHeaderWnd* column = m_pDock ? m_pDock->GetHeaderColumn() : nullptr;
    int last = -1;
    for (int n = 0; n < count; ++n) {
        int index = -1;
        // AddHeader reports the new header's place through index, which is also the value returned
        // for the last track. Without a header column the place is taken from the row count below.
        CZETrackHeader* header = column ? column->AddHeader(kind, index, false, expanded, open, false) : nullptr;
        last = index;
        if (column && !header)
            continue;
        // The header was made before the row, so a failed row takes its header away again. The
        // loop then goes on with the remaining tracks.
        if (!AppendTrackRows(kind, header, index, false, false, expanded)) {
            if (column && header)
                column->RemoveHeader(kind, index, true);
            continue;
        }
        if (options) {
            CZETrackRowArray& rows = kind == 1 ? m_audioRows : m_videoRows;
            // AppendTrackRows adds at the end, so the new row is the last of its array.
            rows.back()->ApplyOptions(options);
            if (kind != 1 && !m_videoEffects.empty())
                m_videoEffects.back()->GetList().ApplyOptionsAndClear(options);
        }
        if (!column)
            last = int((kind == 1 ? m_audioRows : m_videoRows).size()) - 1;
    }
    return last;
}

void CZETrackWnd::RefreshPreviewUnlessHeld()
{
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    // A plant can only have come from a manager, so m_pManager needs no test of its own here.
    if (plant && !plant->IsRefreshLocked())
        m_pManager->RefreshPreview();
}

int CZETrackWnd::DeleteActiveTrack(int& kind)
{
    CZETrackListCtrl* row = GetActiveRow();
    if (!row || (row->GetFlags() & ZE_ROW_LOCKED))
        return -1;
    CZEUndoDocAdt adapter(m_pManager, nullptr);
    adapter.BeginRecord();
    kind = row->GetKind();
    // Index and arrays are copied now, because DeleteRowAt sets m_nActive to -1 while they are
    // still needed.
    const int index = m_nActive;
    CZETrackRowArray& rows = *m_pActiveRows;
    CZEEffectRowArray& effects = *m_pActiveEffects;
    CZETrackEffectListCtrl* effect = GetEffectRow(kind, index);
    // The effect row goes before the clip row, so that its transitions are removed while the track
    // they belong to still has this index. The adapter is passed only when there are effect units
    // to remove.
    DeleteEffectRow(effects, index, effect && effect->GetList().GetCount() > 0 ? &adapter : nullptr);
    DeleteRowAt(rows, index, &adapter);
    // With no row of the kind left, the active track stays none.
    CZETrackListCtrl* next = rows.empty() ? nullptr : ZE_GetRowClamped(rows, index);
    m_nActive = -1;
    adapter.EndRecord();
    RecalcLayout();
    if (next)
        ActivateRow(next, true);
    else
        UpdateEditCommandState(false);
    // Less content may be left than the part range covers, so the range is shortened or closed.
    ClampPartRange();
    RefreshPreviewUnlessHeld();
    return index;
}

// Only takes the rows and the track away: nothing is recorded for undo, laid out again or made
// active, so that is left to the caller.
int CZETrackWnd::DeleteTrackRows(int kind, int index)
{
    if (index == -1)
        return 0;
    DeleteEffectRow(kind == 1 ? m_audioEffects : m_videoEffects, index, nullptr);
    DeleteRowAt(kind == 1 ? m_audioRows : m_videoRows, index, nullptr);
    return 1;
}

int CZETrackWnd::DeleteRowAt(CZETrackRowArray& rows, int index, CZEUndoDocAdt* adapter)
{
    if (index < 0 || index >= int(rows.size()))
        return int(rows.size());
    CZETrackListCtrl* row = rows[size_t(index)];
    // The active index follows its row. With row 3 active, deleting row 1 makes it 2; deleting row
    // 3 itself leaves no active track.
    if (&rows == m_pActiveRows) {
        if (m_nActive == index)
            m_nActive = -1;
        else if (m_nActive > index)
            --m_nActive;
    }
    DeleteRow(row, index, adapter);
    rows.erase(rows.begin() + index);
    return int(rows.size()) - 1;
}

// Removes a row's units, its engine track and the row object, but not the pointer in the row
// array. The caller has to erase that, and has to correct the active index as well.
void CZETrackWnd::DeleteRow(CZETrackListCtrl* row, int index, CZEUndoDocAdt* /*adapter*/)
{
    if (!row)
        return;
    row->LeaveMultiSel();
    const int kind = row->GetKind();
    // The units leave the engine's play list from the last to the first (the
    // dock took the track's undo record before), each in the same time
    // however many are left.
    CVXIFObject* const engineTrack = row->GetEngineTrack();
    // Opens a batch on the engine's track that EndTrackAppends closes after the last unit; the
    // pair has to stay balanced.
    if (m_pManager && engineTrack)
        m_pManager->BeginTrackAppends(engineTrack);
    if (m_pManager)
        for (int i = row->GetItemCount() - 1; i >= 0; --i) {
            // The unit is taken out of the row first and then handed to the manager with the index
            // it had. Going from the end keeps the indexes of the units still to come valid.
            CZETrackData* unit = row->RemoveClipItem(i);
            if (!unit)
                continue;
            const int unitKind = unit->GetTrackKind();
            m_pManager->RemoveTrackClipAt(m_pManager->TracksOfKind(unitKind == 1 ? 1 : 0), index, i, unit);
        }
    if (m_pManager && engineTrack)
        m_pManager->EndTrackAppends(engineTrack);
    if (m_pManager) {
        CZEClipTrackArray& tracks = m_pManager->TracksOfKind(kind);
        m_pManager->RemoveTrack(tracks, index, m_pManager->OffsetOf(tracks));
    }
    // The header is a separate object and would otherwise keep a pointer to the deleted row.
    if (row->GetHeader())
        row->GetHeader()->SetRow(nullptr);
    delete row;
}

void CZETrackWnd::DeleteEffectRow(CZEEffectRowArray& rows, int index, CZEUndoDocAdt* adapter)
{
    if (index < 0 || index >= int(rows.size()))
        return;
    CZETrackEffectListCtrl* effect = rows[size_t(index)];
    // The adapter serves only as a switch here: with one, the track's transitions are removed from
    // the manager too, and without one they stay there.
    if (adapter) {
        m_pMultiSel->RemoveEffectRow(effect);
        if (m_pManager)
            m_pManager->RemoveAllTrackTransitions((effect->m_nFlags & ZE_EFROW_AUDIO) != 0, index);
    }
    m_pMultiSel->RemoveEffectRow(effect);
    rows.erase(rows.begin() + index);
    delete effect;
}

// Goes through the manager's tracks and not through the rows, so the transitions of a track that
// has no effect row are removed as well. The selection is not told about the deleted rows, so it
// has to be reset before, as ClearAllRows does.
void CZETrackWnd::DeleteAllEffectRows(CZEEffectRowArray& rows, int kind)
{
    if (m_pManager)
        for (int i = 0; i < int(m_pManager->TracksOfKind(kind).GetCount()); ++i)
            m_pManager->RemoveAllTrackTransitions(kind == 1, i);
    for (CZETrackEffectListCtrl* effect : rows)
        delete effect;
    rows.clear();
}

void CZETrackWnd::DeleteAllRows(CZETrackRowArray& rows)
{
    // Running from the last row keeps each index equal to that of its track in the manager while
    // the tracks disappear.
    for (int i = int(rows.size()) - 1; i >= 0; --i)
        DeleteRow(rows[size_t(i)], i, nullptr);
    rows.clear();
}

void CZETrackWnd::ClearAllRows()
{
    // The selection and the pending pictures refer to units, so both are dropped before any row
    // goes. Effect rows follow before the clip rows, because their transitions are removed by
    // track index. A second call finds the arrays empty.
    m_pMultiSel->Reset();
    m_pThumbMaker->CancelAll();
    ClosePartGuideLayer(nullptr);
    DeleteAllEffectRows(m_audioEffects, 1);
    DeleteAllEffectRows(m_videoEffects, 0);
    DeleteAllRows(m_audioRows);
    DeleteAllRows(m_videoRows);
    m_nVScroll = 0;
    m_pActiveRows = nullptr;
    m_pActiveEffects = nullptr;
    m_nActive = -1;
    m_rowRects.clear();
    if (m_pDock)
        m_pDock->SetHScrollPos(0, true);
}

// Deletes the unlocked rows without items, except the main one, and keeps tracked pointing at the
// same row. The indexes put into removed are those from before the call, highest first, since only
// higher rows are gone when each is reached.
bool CZETrackWnd::RemoveEmptyRows(CZETrackRowArray& rows, CZEEffectRowArray& effects, std::vector<int>& removed,
                                  int& tracked)
{
    bool any = false;
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        CZETrackListCtrl* row = rows[size_t(i)];
        if ((row->GetFlags() & (ZE_ROW_MAIN | ZE_ROW_LOCKED)) || row->GetItemCount() != 0)
            continue;
        // A tracked row that is itself removed becomes -1; one above the removed row moves down,
        // so 4 becomes 3 when row 2 goes.
        if (i == tracked)
            tracked = -1;
        else if (tracked > i)
            --tracked;
        // The dock took the track's undo record before.
        if (i < int(effects.size())) {
            m_pMultiSel->RemoveEffectRow(effects[size_t(i)]);
            delete effects[size_t(i)];
            effects.erase(effects.begin() + i);
        }
        DeleteRow(row, i, nullptr);
        rows.erase(rows.begin() + i);
        removed.push_back(i);
        any = true;
    }
    return any;
}

int CZETrackWnd::RemoveEmptyTracks(std::vector<int>& video, std::vector<int>& audio)
{
    // Without an active track the order is that of a video one.
    const bool audioActive = m_pActiveRows == &m_audioRows && GetActiveRow();
    CZETrackRowArray* activeRows = m_pActiveRows;
    int active = m_nActive;
    // The array without the active track gets this placeholder: -1 matches no row and is never
    // shifted.
    int none = -1;
    bool any = false;
    if (audioActive) {
        any |= RemoveEmptyRows(m_audioRows, m_audioEffects, audio, active);
        any |= RemoveEmptyRows(m_videoRows, m_videoEffects, video, none);
    } else {
        any |= RemoveEmptyRows(m_audioRows, m_audioEffects, audio, none);
        any |= RemoveEmptyRows(m_videoRows, m_videoEffects, video, active);
    }
    if (!any)
        return 0;
    CZETrackListCtrl* next = nullptr;
    // An active row that survived stays active at its corrected index. If it was removed, the row
    // now nearest to its old index takes over.
    if (activeRows && !activeRows->empty())
        next = active != -1 ? (*activeRows)[size_t(active)] : ZE_GetRowClamped(*activeRows, m_nActive);
    // With no active row, ActivateRow sees even the surviving row as a change and sets its
    // highlight again. The old index could by now name another row, or the very same one, and then
    // nothing would happen.
    m_nActive = -1;
    RecalcLayout();
    if (next)
        ActivateRow(next, true);
    else
        UpdateEditCommandState(false);
    return 1;
}

// Uses the same test as RemoveEmptyRows; the two have to stay alike, or this would announce tracks
// that the removal then leaves alone.
int CZETrackWnd::HasRemovableTrack() const
{
    for (const CZETrackRowArray* rows : {&m_audioRows, &m_videoRows})
        for (int i = int(rows->size()) - 1; i >= 0; --i) {
            const CZETrackListCtrl* row = (*rows)[size_t(i)];
            if (!(row->GetFlags() & (ZE_ROW_MAIN | ZE_ROW_LOCKED)) && row->GetItemCount() == 0)
                return 1;
        }
    return 0;
}

// ---- part range ----

bool CZETrackWnd::GetPartRange(int& start, int& end) const
{
    start = m_nPartStart;
    end = m_nPartEnd;
    return m_nPartStart != -1;
}

// Sets or replaces the part range and passes it to the play loop, the command state, the guide
// layer and the player's marks. Without a video row nothing is shown and no range is set.
int CZETrackWnd::ShowPartGuideLayer(int start, int end)
{
    if (m_videoRows.empty())
        return 0;
    m_nPartStart = start;
    m_nPartEnd = end;
    if (m_pManager) {
        ST_RANGE range{start, end};
        m_pManager->SetPlayLoopRange(&range, 0);
    }
    ChangeStateNow(ZE_WORD_EDIT_CMD, ZE_EDITCMD_PART_RANGE, 0);
    // The layer of handles over the rows and the ruler.
    if (m_pPartGuide) {
        m_pPartGuide->SetRange(start, end);
    } else if (m_hWnd) {
        m_pPartGuide = std::make_unique<CZETrackPartGuideLayer>(this);
        // A layer that cannot be created is dropped again, but the range stays in force without
        // it.
        if (!m_pPartGuide->Create(start, end))
            m_pPartGuide.reset();
    }
    ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_SECTION, 0);
    if (m_pManager)
        if (CZEPlayerSeam* player = m_pManager->GetPlayer()) {
            // The inner maximum keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow.
            const int in = std::clamp(start, player->GetMinimum(), std::max(player->GetMinimum(), player->GetMark(6)));
            player->SetMark(5, in);
            // The range ends before end while the player's mark names the last frame: 100 to 200
            // sets the mark to 199. It is never set below the other mark.
            player->SetMark(6, std::max(end - 1, in));
            player->Redraw();
        }
    if (m_pRuler && m_pRuler->GetSafeHwnd())
        m_pRuler->Invalidate(ui::TRUE);
    return 1;
}

int CZETrackWnd::ClosePartGuideLayer(int* record)
{
    if (m_nPartStart == -1)
        return 0;
    // The caller can keep the range that is about to be closed; it has to be copied out before the
    // members go back to -1.
    if (record) {
        record[0] = m_nPartStart;
        record[1] = m_nPartEnd;
    }
    if (m_pManager)
        m_pManager->ClearPlayLoopRange();
    m_nPartStart = m_nPartEnd = -1;
    m_pPartGuide.reset();
    ChangeStateNow(ZE_WORD_EDIT_CMD, 0, ZE_EDITCMD_PART_RANGE);
    if (m_pRuler && m_pRuler->GetSafeHwnd())
        m_pRuler->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_SECTION, 0);
    return 1;
}

bool CZETrackWnd::MovePartGuideEdge(bool start, int frame)
{
    // The range keeps at least one frame.
    if (m_nPartStart == -1 || frame < 0 || (start ? frame >= m_nPartEnd : frame <= m_nPartStart))
        return false;
    // For a range of 100 to 200 the start can go up to 199 and the end down to 101. Only the
    // member and the ruler follow the move; the play loop and the player's marks are not changed
    // here.
    int& edge = start ? m_nPartStart : m_nPartEnd;
    if (edge == frame)
        return false;
    edge = frame;
    if (m_pRuler && m_pRuler->GetSafeHwnd())
        m_pRuler->Invalidate(ui::FALSE);
    return true;
}

// Gives 0 when there is no engine or nothing to play, which ClampPartRange takes as a reason to
// close the range.
int CZETrackWnd::GetContentEnd() const
{
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    if (!plant || !plant->GetEngine() || !target || !target->m_pProducer)
        return 0;
    SVX_MTIME time{};
    return m_pManager->GetPlayTime(target->m_pProducer, &time);
}

void CZETrackWnd::ClampPartRange()
{
    if (m_nPartStart == -1)
        return;
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    const int played = GetContentEnd();
    if (!plant || !plant->GetEngine() || played == 0 || m_nPartStart >= played) {
        ClosePartGuideLayer(nullptr);
        return;
    }
    // With a range of 100 to 200 and 150 frames left to play, the end becomes 150 and the player's
    // mark 149. At 100 frames or fewer the range would start beyond the content and was closed
    // above.
    if (m_nPartEnd > played) {
        m_nPartEnd = played;
        ST_RANGE range{m_nPartStart, m_nPartEnd};
        m_pManager->SetPlayLoopRange(&range, 0);
        if (CZEPlayerSeam* player = m_pManager->GetPlayer())
            player->SetMark(6, played - 1);
        if (m_pRuler && m_pRuler->GetSafeHwnd())
            m_pRuler->Invalidate(ui::TRUE);
    }
}

// ---- notices ----

void CZETrackWnd::SendEnableParam(const CQFEnableParam* param)
{
    for (const CZETrackRowArray* rows : {&m_videoRows, &m_audioRows})
        for (CZETrackListCtrl* row : *rows)
            row->ApplyOptions(param);
    for (const CZEEffectRowArray* rows : {&m_videoEffects, &m_audioEffects})
        for (CZETrackEffectListCtrl* row : *rows)
            row->GetList().ApplyOptionsAndClear(param);
}

// Activation changes several bits in two state words. Both words are deferred around it, so
// listeners are not told of each step in between.
void CZETrackWnd::ActivateInBatch(CZETrackListCtrl* row, CZETrackEffectListCtrl* effect)
{
    CZEAppState* state = AppState();
    if (state) {
        state->DeferTrackState(true);
        state->DeferEditCmdState(true);
    }
    if (row)
        ActivateRow(row, true);
    else if (effect)
        ActivateEffectRow(effect);
    if (state) {
        state->DeferEditCmdState(false);
        state->DeferTrackState(false);
    }
}

ui::LRESULT CZETrackWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    const void* sender = reinterpret_cast<const void*>(argument);
    switch (code) {
    case ZE_NOTIFY_CLICKED:
    case ZE_NOTIFY_SELECTED:
        // A row (or its effect row) asks to become the active track; other
        // senders change nothing (and own what they sent).
        if (CZETrackListCtrl* row = FindRow(sender))
            ActivateInBatch(row, nullptr);
        else if (CZETrackEffectListCtrl* effect = FindEffectRow(sender))
            ActivateInBatch(nullptr, effect);
        return 1;
    case ZE_NOTIFY_EDIT_UNIT: {
        // A clip row's edit-mode request, its type inline in the record,
        // which is freed here. Type 2 asks for the trans-filter's edit, an
        // effect row for its transition's: both edits run with the dock's
        // edit work.
        CZENotifyRecord record(argument);
        const bool clipRow = record.Value() && FindRow(record.Sender());
        const bool effectRow = !clipRow && record.Value() && FindEffectRow(record.Sender());
        // Only a clip row's record is read for a type. It is copied out before the record is
        // freed, because the edit starts after that.
        const int32_t type = clipRow ? record.Read<int32_t>(-1) : -1;
        record.Free();
        if (clipRow && type == 2)
            EnterTransFilterEditMode();
        else if (clipRow)
            EnterClipEditMode(type);
        else if (effectRow)
            EnterTransitionEditMode();
        return 1;
    }
    case ZE_NOTIFY_SELECTION_MADE:
        // A layer's release: posted, so the layer goes after its handler.
        if (argument == reinterpret_cast<ui::LPARAM>(m_pMultiSel.get())) {
            m_pMultiSel->CloseSelectLayer();
            m_pMultiSel->CloseDragLayer();
        }
        return 1;
    case ZE_NOTIFY_VALUE_CHANGED: {
        CZENotifyRecord record(argument);
        if (record.IsKind(2) && record.IsFrom(m_pThumbMaker.get())) {
            // A finished picture: its item (if it still exists) takes it up.
            CZETrackItem* found = nullptr;
            // The callback turns the id in the result into a unit, or null when the item no longer
            // exists. The item is remembered so that it can be told after the delivery is
            // complete.
            m_pThumbMaker->DeliverResult(record.Get(), [&](uint64_t id) {
                found = FindItemByOwner(id);
                return found ? found->m_pUnit : nullptr;
            });
            record.Free();
            if (found)
                found->OnThumbDelivered();
            return 1;
        }
        // The row comes from this window's own arrays, so it can still be used once the record is
        // freed.
        CZETrackListCtrl* row = record ? FindRow(record.Sender()) : nullptr;
        const bool selection = record.IsKind(ZE_NOTIFY_KIND_LIST);
        record.Free();
        // A row's selection changed: it becomes the active track, unless
        // several units are selected.
        if (row && selection && !m_pMultiSel->IsSeveral())
            ActivateInBatch(row, nullptr);
        else if (row && selection)
            UpdateEditCommandState(false);
        return 1;
    }
    default: return 1;
    }
}

// Carries out a scroll that was posted earlier: code 0 is the horizontal position and code 1 the
// vertical one. Both go through the dock.
ui::LRESULT CZETrackWnd::OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument)
{
    switch (code) {
    case 0:
        if (m_pDock)
            m_pDock->SetHScrollPos(int(argument), false);
        return 1;
    case 1:
        if (m_pDock)
            m_pDock->SetVScrollPos(int(argument));
        return 1;
    default: return 1;
    }
}

ui::LRESULT CZETrackWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        // The base class handles the new size first, so the guide layer follows a window that has
        // already been dealt with.
        const ui::LRESULT result = CZETrackColumnWnd::WindowProc(message, wParam, lParam);
        if (m_pPartGuide)
            m_pPartGuide->Follow();
        return result;
    }
    case ui::WM_DESTROY:
        // Guide layer and rows are taken down while the window handle is still valid; the base
        // class then gets the message as usual.
        m_pPartGuide.reset();
        ClearAllRows();
        break;
    case ui::WM_MOUSEWHEEL:
        // The wheel is not handled here but passed to the parent window, whose answer is returned.
        if (const ui::HWND parent = ui::GetParent(m_hWnd))
            return ui::SendMessage(parent, message, wParam, lParam);
        return 0;
    default:
        break;
    }
    return CZETrackColumnWnd::WindowProc(message, wParam, lParam);
}
