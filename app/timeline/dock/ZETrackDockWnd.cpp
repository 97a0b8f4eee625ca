/*
 * Hosts the timeline pane: it creates and lays out the child windows and keeps the ruler, the
 * rows, the header column, the scroll bars and the position bar in step. The ruler holds the
 * cursor, the zoom and the length, while the dock holds both scroll positions and hands them on.
 * Reports from the children arrive in OnCtrlNotify and OnCtrlScroll, which update the dock and
 * then the other windows. Track edits change headers and rows as a pair, lay them out again and,
 * when the user made them, push an undo step.
 */
#include "ZETrackDockWnd.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "VXTextFunc.h"
#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDropGuideCtrl.h"
#include "ZEFrameCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZEPopupTracker.h"
#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZETrackCtrlBar.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHeader.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZETrackHelpers.h"
#include "ZETrackHitGuider.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEAutoBackup.h"
#include "ZEUIShared.h"
#include "ZEUndoRun.h"
#include "ZEUndoTrackRecords.h"
#include "ZEZoomCtrlBar.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

using zeui::S;
using zetrack::AppState;

// The zoom the dock starts with and goes back to on a reset.
constexpr int kDefaultZoom = 25;
// The vertical wheel step in pixels.
constexpr int kVerticalLine = 50;
// The state word bits the dock listens to: the contents word's (kind 1)
// inactive cursor and open edit, the preview word's (kind 3) selection.
constexpr int32_t kContentsInactive = 0x10, kContentsEditing = 0x20, kPreviewSelected = 0x1 | 0x4;
constexpr int32_t kStateListenMask = 4 | 8;
constexpr gdi::COLORREF kDockFace = 0x111111;

// A key that reached the position bar goes on to the dock's key handling.
bool PassPosBarKey(int kind, ui::MSG* message, void* context)
{
    // The context is the dock that OnCreate stored in m_pKeyContext, so the cast gives back the
    // same object. Reports of kind 0 are not passed on.
    return kind != 0 && static_cast<CZETrackDockWnd*>(context)->OnKeyDown(message, 0);
}

} // namespace

CZETrackDockWnd::CZETrackDockWnd() : m_pManager(ZE_GetClipMgr())
{
    // A media deletion records the clips it takes from the rows here.
    ZE_SetUndoTracksMaker(&ZE_MakeDeleteClipTracksCmd);
}

// The window is destroyed while the object is still a complete dock, so a WM_DESTROY still reaches
// this class's WindowProc. The second call covers a dock that never had a window, and the null and
// handle tests in OnDestroy let it run twice.
CZETrackDockWnd::~CZETrackDockWnd()
{
    if (m_hWnd)
        DestroyWindow();
    OnDestroy();
}

// The dock starts with an empty rectangle. Its children get their places with the first WM_SIZE
// that has both a width and a height.
ui::BOOL CZETrackDockWnd::CreateDock(ui::Wnd* parent, ui::UINT id)
{
    const ui::RECT empty{};
    return ZE_CreateZEWnd(this, ui::WS_CHILD | ui::WS_VISIBLE, &empty, parent, id);
}

// ---- creation and destruction ----

int CZETrackDockWnd::OnCreate()
{
    // A child that cannot be made ends the creation with -1, which WindowProc returns from
    // WM_CREATE. What was made until then stays in its member for OnDestroy to free.
    m_pSelectBar = std::make_unique<CZESelectBar>();
    m_pSelectBar->m_bSelected = 0;
    m_pSelectBar->m_clrColor = kDockFace;
    const ui::RECT nothing{};
    if (!ZE_CreateZEWnd(m_pSelectBar.get(), ui::WS_CHILD | ui::WS_VISIBLE, &nothing, this, 1))
        return -1;
    m_pCtrlBar = std::make_unique<CZETrackCtrlBar>(this);
    if (!m_pCtrlBar->Create(this))
        return -1;
    m_pRuler = std::make_unique<CZETrackRulerWnd>(this);
    if (!m_pRuler->Create(this, ZE_DOCK_RULER_ID))
        return -1;
    m_pHeaderBar = std::make_unique<CZETrackHeaderCtrlBar>(this);
    if (!m_pHeaderBar->Create(this))
        return -1;
    m_pHeaders = std::make_unique<CZETrackHeaderWnd>(this);
    if (!m_pHeaders->CreateColumn(this, ZE_DOCK_HEADERS_ID))
        return -1;
    // The rows are given a plain pointer to the ruler, so the ruler has to exist first, and
    // OnDestroy frees it after them.
    m_pTracks = std::make_unique<CZETrackWnd>(this, m_pManager, m_pRuler.get());
    m_pPresetParter = ZE_MakeTrackDockPresetParter(this);
    m_pEditParter = ZE_MakeTrackDockEditParter(this);
    if (!m_pTracks->CreateWnd(this, ZE_DOCK_TRACKS_ID))
        return -1;
    // The position bar starts held hidden: the frame lets it show with the
    // editor (ShowOverlays).
    m_pPosBar = std::make_unique<CZEPosBar>();
    m_pPosBar->m_clrLine = 0x5636F2;
    m_pPosBar->m_pMouseTarget = m_pRuler.get();
    m_pPosBar->m_nFlags = ZE_POSBAR_HELD_HIDDEN;
    if (!m_pPosBar->Create(this))
        return -1;
    m_pPosBar->m_pKeyContext = this;
    m_pPosBar->m_pKeyProc = &PassPosBarKey;
    const ui::RECT none{};
    for (CZEScrollCtrlBar* bar : {&m_wndHScroll, &m_wndVScroll})
        if (!ZE_CreateZEWnd(bar, ui::WS_CHILD | ui::WS_VISIBLE, &none, this, 0))
            return -1;
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
        tracker->AddHitTestListener(this);
    m_pZoomBar = std::make_unique<CZEZoomCtrlBar>(this);
    // The zoom is set before the bar's window is made, so the bar comes up at the default.
    m_pZoomBar->SetZoom(kDefaultZoom);
    if (!m_pZoomBar->Create(this))
        return -1;
    // The manager's limit is taken only while the ruler has none of its own, which it tells by -1.
    if (m_pManager && m_pManager->HasEngine())
        if (m_pRuler->GetMaxFrames() == -1)
            m_pRuler->SetMaxSeconds(m_pManager->GetMaxTimelineSeconds());
    // The ruler takes the bar's zoom before its length: the bar's first
    // report then changes no scale and moves no view.
    m_pRuler->SetZoom(float(kDefaultZoom), false);
    if (CZEAppState* state = AppState())
        state->GetListenerPool().AddListener(static_cast<CZEStateListener*>(this), kStateListenMask);
    // With keepProject set this adds the starting tracks and leaves the snap switch, the scroll
    // positions and the preview alone.
    InitTracks(true, true);
    UpdateTimelineLength();
    // The bar was created unselected and is lit once the whole dock stands.
    m_pSelectBar->m_bSelected = 1;
    m_pSelectBar->Invalidate(ui::FALSE);
    m_pCtrlBar->ShowWindow(ui::SW_SHOW);
    m_pHeaderBar->ShowWindow(ui::SW_SHOW);
    m_pZoomBar->ShowWindow(ui::SW_SHOW);
    return 0;
}

void CZETrackDockWnd::OnDestroy()
{
    // The listeners go first, so that no hit test or state change reaches a dock whose children
    // are already being freed.
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
        std::erase(tracker->m_hitTestListeners, static_cast<CZEMouseCmdListener*>(this));
    if (CZEAppState* state = AppState())
        state->GetListenerPool().RemoveListener(static_cast<CZEStateListener*>(this));
    m_pDropGuide.reset(); // its windows are owned by the dock
    ShowHitGuider(false);
    // These two windows are destroyed by hand while their objects still exist; the resets below
    // then free the objects.
    for (ui::Wnd* window : {static_cast<ui::Wnd*>(m_pSelectBar.get()), static_cast<ui::Wnd*>(m_pPosBar.get())})
        if (window && window->GetSafeHwnd())
            window->DestroyWindow();
    m_pSelectBar.reset();
    m_pPosBar.reset();
    m_pZoomBar.reset();
    if (m_pTracks && m_pTracks->GetSafeHwnd())
        m_pTracks->DestroyWindow();
    m_pHeaders.reset();
    m_pTracks.reset();
    m_pHeaderBar.reset();
    // The ruler goes after the rows, which were built with a pointer to it.
    m_pRuler.reset();
    m_pCtrlBar.reset();
    for (CZEScrollCtrlBar* bar : {&m_wndHScroll, &m_wndVScroll})
        if (bar->GetSafeHwnd())
            bar->DestroyWindow();
}

// ---- layout and painting ----

void CZETrackDockWnd::Layout()
{
    // The ruler stands for the whole set of children here: without its window there is nothing to
    // lay out yet.
    if (!m_pRuler || !m_pRuler->GetSafeHwnd())
        return;
    ui::RECT window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    const int v = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    // The arrow height of a vertical bar is a bar's width here.
    const int a = ui::Screen::GetSystemMetrics(ui::SM_CYHSCROLL);
    // The height of the strip at the bottom: the scroll bar plus half of what S(24) leaves over
    // it. With S(24) = 24 and a = 17 this is 3 + 17 = 20.
    const int b = (S(24) - a) / 2 + a;
    const int column = S(177);
    const int left = S(1) + column;
    const int t1 = 2 * S(1) + S(40);
    // If S left its numbers unchanged, t1 would be 2 + 40 = 42 and t2 would be 42 + 32 + 1 = 75.
    // In a dock 400 high with b = 20 the rows would then end at 379.
    const int t2 = t1 + S(32) + S(1);
    const int rowsBottom = h - b - S(1);
    // The list is also the sign that a layout has been made: Paint and FollowFrameMove do nothing
    // useful while it is empty.
    m_layout.clear();
    if (m_pSelectBar && m_pSelectBar->GetSafeHwnd())
        m_pSelectBar->MoveWindow(0, 0, w, S(1), ui::TRUE);
    const ui::RECT bar{0, S(1), w, S(1) + S(40)};
    if (m_pCtrlBar && m_pCtrlBar->GetSafeHwnd())
        m_pCtrlBar->MoveWindow(bar.left, bar.top, bar.Width(), bar.Height(), ui::TRUE);
    m_layout.push_back(bar);
    const ui::RECT headerBar{0, t1, column, t1 + S(32)};
    if (m_pHeaderBar && m_pHeaderBar->GetSafeHwnd())
        m_pHeaderBar->MoveWindow(headerBar.left, headerBar.top, headerBar.Width(), headerBar.Height(), ui::TRUE);
    const ui::RECT ruler{left, t1, w, t1 + S(32)};
    m_pRuler->MoveWindow(ruler.left, ruler.top, ruler.Width(), ruler.Height(), ui::TRUE);
    m_layout.push_back(ruler);
    // In a dock too low for its bars the bottom is held at t2, so the pane gets a height of 0 and
    // not a negative one.
    const ui::RECT headers{0, t2, column, std::max(t2, rowsBottom)};
    m_pHeaders->MoveWindow(headers.left, headers.top, headers.Width(), headers.Height(), ui::TRUE);
    m_layout.push_back(headers);
    const ui::RECT tracks{left, t2, std::max(left, w - v), std::max(t2, rowsBottom)};
    m_pTracks->MoveWindow(tracks.left, tracks.top, tracks.Width(), tracks.Height(), ui::TRUE);
    // The stored rectangle also takes in the two scroll bars beside and below the rows.
    m_layout.push_back(ui::RECT{tracks.left, tracks.top, tracks.right + v, tracks.bottom + b});
    if (m_wndHScroll.GetSafeHwnd())
        m_wndHScroll.MoveWindow(left, h - b, tracks.right - left, b, ui::TRUE);
    PlacePosBar(ruler, tracks);
    if (m_wndVScroll.GetSafeHwnd())
        m_wndVScroll.MoveWindow(w - v, t2, v, std::max(0, h - b - t2), ui::TRUE);
    if (m_pZoomBar && m_pZoomBar->GetSafeHwnd())
        m_pZoomBar->MoveWindow(0, h - b, column, S(24), ui::TRUE);
}

void CZETrackDockWnd::PlacePosBar(const ui::RECT& ruler, const ui::RECT& rows)
{
    if (!m_pPosBar || !m_pPosBar->GetSafeHwnd())
        return;
    // Positions count from the ruler's left edge (the rows start there too)
    // over the rows' width; the bar stands from the ruler's top to the rows'
    // bottom.
    m_pPosBar->m_nRangeStart = ruler.left;
    m_pPosBar->m_nRangeEnd = std::max(ruler.left, rows.right - 1);
    // The position bar is placed in screen coordinates, so the ruler's top is converted first. Its
    // left edge is kept as it is, because MovePosBar sets the horizontal place right after.
    ui::POINT top{0, ruler.top};
    ClientToScreen(&top);
    ui::RECT bar;
    m_pPosBar->GetWindowRect(&bar);
    m_pPosBar->SetWindowPos(nullptr, bar.left, top.y, S(7), std::max(1, rows.bottom - ruler.top),
                            ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    MovePosBar(true);
    // A new height gave the bar a new, empty surface.
    if (ui::IsWindowVisible(m_pPosBar->GetSafeHwnd()))
        m_pPosBar->PaintLayer();
}

// Turns the cursor's frame into a place on the visible ruler. A cursor at content pixel 900 in a
// view scrolled by 600 stands at 300.
void CZETrackDockWnd::MovePosBar(bool force)
{
    if (!m_pPosBar || !m_pPosBar->GetSafeHwnd() || !m_pRuler)
        return;
    const int x = m_pRuler->FrameToContentPixel(m_pRuler->GetCursorFrame(), 1, 0) - m_pRuler->GetScrollPos();
    m_pPosBar->SetPosition(x, force);
}

void CZETrackDockWnd::FollowFrameMove(int x, int y)
{
    (void)x, (void)y;
    // The bar keeps its place in the dock: its screen corner follows the
    // dock's (the drop guide is placed afresh for each drag, and the part
    // range is painted by the ruler, a child that moves by itself).
    if (!m_pPosBar || !m_pPosBar->GetSafeHwnd() || m_layout.empty())
        return;
    // This is the sum Layout uses for the ruler's top. The two have to change together, or the bar
    // jumps when the frame moves.
    const int t1 = 2 * S(1) + S(40);
    ui::POINT top{0, t1};
    ClientToScreen(&top);
    ui::RECT bar;
    m_pPosBar->GetWindowRect(&bar);
    m_pPosBar->SetWindowPos(nullptr, bar.left, top.y, 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    MovePosBar(true);
}

// The held flag is changed in either case. With apply at 0 the bar itself is left as it is, and
// the flag takes effect at a later move.
void CZETrackDockWnd::ShowOverlays(int hide, int apply)
{
    if (!m_pPosBar || !m_pPosBar->GetSafeHwnd())
        return;
    const bool visible = ui::IsWindowVisible(m_pPosBar->GetSafeHwnd());
    if (hide) {
        m_pPosBar->m_nFlags |= ZE_POSBAR_HELD_HIDDEN;
        if (apply && visible)
            m_pPosBar->Show(false);
        return;
    }
    // The flag has to be cleared before the move below, which would otherwise place a bar still
    // held hidden.
    m_pPosBar->m_nFlags &= ~ZE_POSBAR_HELD_HIDDEN;
    // Placed afresh, it shows unless the cursor lies outside the rows' span.
    if (apply && !visible)
        MovePosBar(true);
}

// A positive m_nMinPaneHeight takes the place of the default height of S(315).
int CZETrackDockWnd::QueryPaneSize(int size[2]) const
{
    size[0] = -1;
    size[1] = m_nMinPaneHeight > 0 ? m_nMinPaneHeight : S(315);
    return 1;
}

// The argument kind tells which state word changed, word is its new value and changed holds the
// bits that differ. Other bits of the same words are ignored here.
int CZETrackDockWnd::OnAppStateChanged(int32_t kind, int32_t word, int32_t changed)
{
    if (kind == 1 && (changed & kContentsInactive)) {
        // The contents pane's edit greys the cursor.
        if (m_pPosBar && m_pPosBar->GetSafeHwnd() &&
            bool(m_pPosBar->m_nFlags & ZE_POSBAR_INACTIVE) != bool(word & kContentsInactive)) {
            // The test above found the flag and the word differing, so a flip is enough to make
            // them agree.
            m_pPosBar->m_nFlags ^= ZE_POSBAR_INACTIVE;
            m_pPosBar->PaintLayer();
        }
    } else if (kind == 3 && (changed & kPreviewSelected)) {
        // The timeline counts as selected when neither preview bit is set, so the sense is turned
        // round here.
        const int selected = (word & kPreviewSelected) ? 0 : 1;
        if (m_pSelectBar && m_pSelectBar->m_bSelected != selected) {
            m_pSelectBar->m_bSelected = selected;
            if (m_pSelectBar->GetSafeHwnd())
                m_pSelectBar->Invalidate(ui::FALSE);
        }
        if (m_pTracks)
            m_pTracks->RefreshActiveHighlight();
        const CZEAppState* state = AppState();
        // Without a state object the word counts as 0, and no running edit is ended.
        const int32_t contents = state ? state->GetWord(ZE_WORD_CONTENTS).GetValue() : 0;
        if (selected && (contents & (kContentsInactive | kContentsEditing)) == (kContentsInactive | kContentsEditing)) {
            // The timeline is selected again while the contents pane edits:
            // its edits end, and the frame ends the pane's.
            if (m_pTracks)
                m_pTracks->EndRunningEdits();
            ZE_PostToMainFrame(ZE_FRAME_CMD_END_EDIT, 0);
        }
    }
    return 0;
}

void CZETrackDockWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    // WM_ERASEBKGND is answered without painting, so this fill is what draws the dock's own
    // background.
    if (!m_layout.empty()) {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, kDockFace);
    }
    ui::EndPaint(m_hWnd, &ps);
}

// ---- tracks ----

void CZETrackDockWnd::ResetTimeline()
{
    if (!m_pTracks)
        return;
    // Rows are cleared before headers, the same order as in RemoveTrack, because a row refers to
    // its header.
    m_pTracks->ClearAllRows();
    m_pHeaders->Clear();
    ClearBookmarks();
    m_nVScroll = 0;
    m_nHScroll = 0;
    // The emptied timeline starts at its first frame.
    if (m_pRuler && m_pRuler->GetCursorFrame() != 0)
        m_pRuler->SetCursorFrame(0);
    if (m_pCtrlBar) {
        m_pCtrlBar->DisableEditButtons();
        for (ui::UINT id : {ZE_TRACKBAR_UNDO, ZE_TRACKBAR_REDO})
            if (CZETimelineButton* button = m_pCtrlBar->GetButton(id); button && button->GetSafeHwnd())
                button->EnableWindow(ui::FALSE);
    }
    if (m_pZoomBar) {
        m_pZoomBar->SetZoom(kDefaultZoom);
        m_pRuler->m_nZoomAnchor = -1;
        m_pRuler->SetZoom(float(kDefaultZoom), false);
    }
}

// Adds a track behind those of its kind and answers its index, or -1. The header comes first
// because it settles the index, and it is taken away again if the rows cannot be made. No undo
// step is pushed; that is left to callers such as AddTrackAndScroll.
int CZETrackDockWnd::AddTrack(int kind, bool main, bool relayout)
{
    if (!m_pHeaders || !m_pTracks)
        return -1;
    int index = -1;
    CZETrackHeader* header =
        m_pHeaders->AddHeader(kind, index, main, true, ZE_GetEffectRowOpenOption(), relayout);
    if (!header)
        return -1;
    if (!m_pTracks->AppendTrackRows(kind, header, index, relayout, main, true)) {
        m_pHeaders->RemoveHeader(kind, index, true);
        return -1;
    }
    if (relayout)
        UpdateVScroll();
    return index;
}

// The user's way of adding a track: the same as AddTrack, with an undo step and a scroll by one
// page towards the new row.
void CZETrackDockWnd::AddTrackAndScroll(int kind)
{
    CZEBackupBatch batch;
    const int index = AddTrack(kind, false, true);
    if (index < 0 || !m_pTracks)
        return;
    ZE_PushUndoCmd(new CZEUndoTrackCmd(new CZEUndoAddTrack(kind, index)));
    ui::RECT rows{};
    m_pTracks->GetClientRect(&rows);
    // Audio rows grow at the bottom, video rows at the top.
    SetVScrollPos(m_nVScroll + (kind == 1 ? rows.Height() : -rows.Height()));
}

// Without a header bar the snap counts as on.
bool CZETrackDockWnd::IsSnapOn() const { return !m_pHeaderBar || m_pHeaderBar->IsSnapOn(); }

void CZETrackDockWnd::SetSnap(bool on)
{
    if (m_pHeaderBar)
        m_pHeaderBar->SetSnap(on);
}

// Adds the main video track, a second video track and the main audio track. With keepProject it
// stops after laying them out; otherwise it empties the timeline first and goes on to reset the
// snap, the lengths, the scrolling and the preview.
void CZETrackDockWnd::InitTracks(bool keepProject, bool noRowRefresh)
{
    if (!m_pTracks)
        return;
    if (!keepProject)
        ResetTimeline();
    // The first two tracks are added without a layout of their own, since one pass after the third
    // serves them all.
    AddTrack(0, true, false);
    AddTrack(0, false, false);
    // The first video track becomes the active one, provided that adding it succeeded.
    if (!m_pTracks->GetRows(0).empty()) {
        m_pTracks->SetActiveTrackAt(0, 0);
        m_pTracks->UpdateActiveTrackState(false);
        m_pTracks->UpdateEditCommandState(false);
    }
    AddTrack(1, true, true);
    m_pHeaders->RecalcLayout();
    m_pTracks->RecalcLayout();
    if (keepProject)
        return;
    // A new or reset project snaps.
    SetSnap(true);
    if (!noRowRefresh)
        m_pTracks->RecalcAllRows();
    UpdateTimelineLength();
    UpdateHScroll();
    UpdateVScroll();
    ShowFromStart();
}

void CZETrackDockWnd::DeleteActiveTrack()
{
    if (!m_pTracks)
        return;
    CZEBackupBatch batch;
    // What the deletion takes, for its undo (a locked track is refused).
    std::unique_ptr<CZEUndoUnitTrackData> record;
    // The record is made before the deletion, while the row still has its clips to copy from.
    if (const CZETrackListCtrl* active = m_pTracks->GetActiveRow(); active && !(active->GetFlags() & ZE_ROW_LOCKED))
        record = m_pTracks->MakeDeleteTrackRecord(active->GetKind(), m_pTracks->GetActiveIndex());
    CZEAppState* state = AppState();
    // The state reports are held back during the deletion and released in reverse order. The
    // release stands before the test on index, so a refused deletion lets them go as well.
    if (state) {
        state->DeferTrackState(true);
        state->DeferEditCmdState(true);
    }
    int kind = 0;
    const int index = m_pTracks->DeleteActiveTrack(kind);
    if (state) {
        state->DeferEditCmdState(false);
        state->DeferTrackState(false);
    }
    if (index == -1)
        return;
    // The row is gone already, so its header follows at the same index.
    m_pHeaders->RemoveHeader(kind, index, true);
    m_pTracks->RecalcLayout();
    UpdateVScroll();
    // Without a record the undo would have nothing to bring back, so no step is pushed.
    if (record)
        ZE_PushUndoCmd(new CZEUndoTrackCmd(new CZEUndoDeleteUnitTrack(kind, index, std::move(record))));
}

// Below video track 2 the new track takes index 2 and the active one moves up to 3, while above it
// takes 3. Audio runs the other way: below track 2 is index 3, and above it is index 2.
void CZETrackDockWnd::InsertTrackNextToActive(bool below)
{
    if (!m_pTracks)
        return;
    const int kind = m_pTracks->GetActiveKind();
    const int active = m_pTracks->GetActiveIndex();
    if (kind == -1 || active == -1)
        return;
    CZEBackupBatch batch;
    // Video tracks stand from the highest index down, audio tracks from 0.
    const int index = active + (below ? (kind == 1 ? 1 : 0) : (kind == 0 ? 1 : 0));
    CZETrackHeader* header = m_pHeaders->InsertHeader(kind, index, false);
    if (!header)
        return;
    if (!m_pTracks->CreateTrackRows(kind, header, index)) {
        // The new header is withdrawn, so headers and rows keep matching by index.
        m_pHeaders->RemoveHeader(kind, index, true);
        return;
    }
    m_pHeaders->RecalcLayout();
    m_pTracks->RecalcLayout();
    m_pTracks->UpdateActiveTrackState(false);
    m_pTracks->UpdateEditCommandState(false);
    UpdateVScroll();
    ZE_PushUndoCmd(new CZEUndoTrackCmd(new CZEUndoInsertTrack(kind, index)));
}

int CZETrackDockWnd::RemoveEmptyTracks()
{
    if (!m_pTracks)
        return 0;
    CZEBackupBatch batch;
    // The records of the tracks that can go (neither main nor locked, no
    // clip), for the undo of those that went.
    std::map<std::pair<int, int>, std::unique_ptr<CZEUndoUnitTrackData>> records;
    // The records are keyed by kind and index as they stand before the removal, which is how the
    // two lists from RemoveEmptyTracks are looked up further down.
    for (int kind : {0, 1})
        for (int i = 0; i < int(m_pTracks->GetRows(kind).size()); ++i) {
            const CZETrackListCtrl* row = m_pTracks->GetTrackRow(kind, i);
            if (!(row->GetFlags() & (ZE_ROW_MAIN | ZE_ROW_LOCKED)) && row->GetItemCount() == 0)
                records[{kind, i}] = m_pTracks->MakeDeleteTrackRecord(kind, i);
        }
    CZEAppState* state = AppState();
    if (state) {
        state->DeferTrackState(true);
        state->DeferEditCmdState(true);
    }
    m_pTracks->GetMultiSel()->Clear();
    std::vector<int> video, audio;
    const int removed = m_pTracks->RemoveEmptyTracks(video, audio);
    if (state) {
        state->DeferEditCmdState(false);
        state->DeferTrackState(false);
    }
    if (!removed)
        return 0;
    // The indexes run from the highest down, so taking away header 4 leaves the index of header 2
    // valid. The layout is done once, after both loops.
    for (int index : video)
        m_pHeaders->RemoveHeader(0, index, false);
    for (int index : audio)
        m_pHeaders->RemoveHeader(1, index, false);
    OnTrackLayoutChanged();
    // The members in the order the tracks went: audio, then video, each
    // from the highest index.
    auto group = std::make_unique<CZEUndoDeleteTracks>();
    // ReplayTracksCmd walks the members backwards on undo. If video tracks 4 and 2 went in that
    // order, 2 returns first and 4 then finds its old place.
    for (const auto& [kind, list] : {std::pair{1, &audio}, std::pair{0, &video}})
        for (int index : *list)
            if (auto& record = records[{kind, index}])
                group->m_members.push_back(std::make_unique<CZEUndoDeleteUnitTrack>(kind, index, std::move(record)));
    // The command takes over the group, hence the release. With nothing recorded there is no step
    // to push.
    if (!group->m_members.empty())
        ZE_PushUndoCmd(new CZEUndoTracksCmd(group.release()));
    return 1;
}

// Takes a track away for the replay of undo steps and pushes none itself.
int CZETrackDockWnd::RemoveTrack(int kind, int index)
{
    if (!m_pTracks || !m_pTracks->GetTrackRow(kind, index))
        return 0;
    // This is asked before the deletion, which changes what the active track is.
    const bool active = m_pTracks->GetActiveKind() == kind && m_pTracks->GetActiveIndex() == index;
    if (!m_pTracks->DeleteTrackRows(kind, index))
        return 0;
    m_pHeaders->RemoveHeader(kind, index, true);
    const CZETrackRowArray& rows = m_pTracks->GetRows(kind);
    // If the active track went, the row now at its index, or the nearest one left, takes over.
    if (active && !rows.empty())
        m_pTracks->ActivateRow(ZE_GetRowClamped(rows, index), true);
    m_pTracks->RecalcLayout();
    UpdateVScroll();
    return 1;
}

// The scroll bar comes last, because its range is read from the content height that the layout has
// just set.
void CZETrackDockWnd::OnTrackLayoutChanged()
{
    if (!m_pTracks)
        return;
    m_pTracks->RecalcLayout();
    m_pHeaders->RecalcLayout();
    UpdateVScroll();
}

// ---- cursor, scrolling and zoom ----

int CZETrackDockWnd::GetCursor() const { return m_pRuler ? m_pRuler->GetCursorFrame() : 0; }

// Puts the cursor on a frame from outside the ruler and scrolls the view after it. Calls are
// ignored while the user scrubs, even with force, which only lets an unchanged frame through.
void CZETrackDockWnd::SetPlayCursorPos(int frame, bool force)
{
    if (!m_pRuler)
        return;
    if (CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr)
        plant->NoteCursorPlaced();
    // A frame past the ruler's end may mean that the timeline has grown, so the length is read
    // again first.
    if (frame > m_pRuler->GetLength())
        UpdateTimelineLength();
    // With the mouse over a scroll bar the cursor moves but the view does not, so the bar is not
    // pulled from under the user. The flag holds for one call, and HitTest sets it again.
    if (m_nDockFlags & ZE_DOCK_OVER_SCROLLBAR) {
        if (!(m_nDockFlags & ZE_DOCK_SCRUBBING) && frame != m_pRuler->GetCursorFrame()) {
            m_pRuler->SetCursorFrame(frame);
            m_pRuler->NotifyCursorMoved(m_pRuler->GetCursorPixel() - m_pRuler->GetScrollPos(), false);
        }
        m_nDockFlags &= ~ZE_DOCK_OVER_SCROLLBAR;
        return;
    }
    if ((m_nDockFlags & ZE_DOCK_SCRUBBING) || (frame == m_pRuler->GetCursorFrame() && !force))
        return;
    m_pRuler->SetCursorFrame(frame);
    int distance = 0;
    const int decision = m_pRuler->GetCursorPlacement(distance);
    m_pRuler->NotifyCursorMoved(m_pRuler->GetCursorPixel() - m_pRuler->GetScrollPos(), false);
    const int page = m_pRuler->GetPageWidth();
    const int line = int(page * 0.3);
    int pos = m_nHScroll;
    // For a page of 1000 and a position of 2000, answer 2 scrolls to 2300 and answer 4 to 3000.
    // Answers 1 and 3 go the other way by the same steps, and 5 goes straight to the cursor's
    // pixel.
    switch (decision) {
    case 1: pos -= line; break;
    case 2: pos += line; break;
    case 3: pos -= page; break;
    case 4: pos += page; break;
    case 5: pos = m_pRuler->GetCursorPixel(); break;
    // The cursor is in view, so there is no scroll and the position bar just has to be drawn where
    // it stands.
    default:
        if (m_pPosBar && m_pPosBar->GetSafeHwnd())
            m_pPosBar->Refresh();
        return;
    }
    m_pRuler->m_nZoomAnchor = -1;
    SetHScrollPos(pos, false);
}

// The highest scroll position: with 5000 pixels in all and a page of 1000 it is 4000, and it is 0
// when everything fits.
int CZETrackDockWnd::HScrollRange() const
{
    if (!m_pRuler)
        return 0;
    return std::max(0, m_pRuler->GetTotalWidth() - std::max(0, m_pRuler->GetPageWidth()));
}

// The vertical counterpart, 0 as long as the tracks fit into their window or the window does not
// exist.
int CZETrackDockWnd::VScrollRange() const
{
    if (!m_pTracks || !m_pTracks->GetSafeHwnd())
        return 0;
    const ui::RECT& content = m_pTracks->GetContentRect();
    ui::RECT client;
    m_pTracks->GetClientRect(&client);
    return std::max(0, content.Height() - client.Height());
}

// Answers 1 if it scrolled and 0 if the clamped position was already there. With force it goes
// through anyway, which OnHScrolled turns into a full repaint.
int CZETrackDockWnd::SetHScrollPos(int pos, bool force)
{
    pos = std::clamp(pos, 0, HScrollRange());
    if (pos == m_nHScroll && !force)
        return 0;
    // The field is set before SyncHBar, which reads the position from it.
    m_nHScroll = pos;
    SyncHBar();
    OnHScrolled(pos);
    return 1;
}

int CZETrackDockWnd::SetVScrollPos(int pos)
{
    pos = std::clamp(pos, 0, VScrollRange());
    if (pos == m_nVScroll)
        return 0;
    m_nVScroll = pos;
    SyncVBar();
    OnVScrolled(pos);
    return 1;
}

void CZETrackDockWnd::OnHScrolled(int pos)
{
    if (!m_pRuler || !m_pTracks)
        return;
    // A scroll moves what the ruler and the rows show (they paint only what
    // it uncovers); a forced scroll to where they stand paints them anew.
    const bool moved = pos != m_pRuler->GetScrollPos();
    // The comparison above has to come before this call, after which the ruler already stands at
    // pos.
    m_pRuler->ScrollContentTo(pos);
    m_pTracks->SetRowsScrollPos(pos);
    if (!moved)
        for (ui::Wnd* window : {static_cast<ui::Wnd*>(m_pRuler.get()), static_cast<ui::Wnd*>(m_pTracks.get())})
            if (window->GetSafeHwnd())
                window->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    // While the user scrubs, the mouse leads the cursor, so a scroll does not report it a second
    // time.
    if (!(m_nDockFlags & ZE_DOCK_SCRUBBING))
        m_pRuler->NotifyCursorMoved(m_pRuler->GetCursorPixel() - m_pRuler->GetScrollPos(), false);
}

void CZETrackDockWnd::OnVScrolled(int pos)
{
    if (!m_pTracks || pos == m_pTracks->GetVScrollOffset())
        return;
    m_pTracks->SetVScrollOffset(pos);
    m_pTracks->RecalcLayout();
    // The headers keep an offset of their own and follow here, so that they stay level with their
    // rows.
    if (m_pHeaders && m_pHeaders->m_nScrollOffset != pos) {
        m_pHeaders->m_nScrollOffset = pos;
        m_pHeaders->RecalcLayout();
    }
    if (m_pPosBar && m_pPosBar->GetSafeHwnd())
        m_pPosBar->Refresh();
}

void CZETrackDockWnd::SyncHBar()
{
    if (!m_pRuler)
        return;
    // The total given to the bar is at least one page, so a short timeline leaves it no room to
    // move.
    const int page = std::max(0, m_pRuler->GetPageWidth());
    // The line step is 30 % of a page, the step a cursor just out of view
    // scrolls by.
    m_wndHScroll.SetScrollState(std::max(m_pRuler->GetTotalWidth(), page), page, m_nHScroll, int(page * 0.3));
}

void CZETrackDockWnd::SyncVBar()
{
    if (!m_pTracks || !m_pTracks->GetSafeHwnd())
        return;
    ui::RECT client;
    m_pTracks->GetClientRect(&client);
    m_wndVScroll.SetScrollState(m_pTracks->GetContentRect().Height(), client.Height(), m_nVScroll);
}

// Answers false, as it claims no click. It only notes whether the mouse is over a scroll bar, for
// SetPlayCursorPos and OnCtrlNotify.
bool CZETrackDockWnd::HitTest(const QPoint& point)
{
    const ui::POINT at{point.x(), point.y()};
    bool over = false;
    for (const CZEScrollCtrlBar* bar : {&m_wndHScroll, &m_wndVScroll})
        if (bar->GetSafeHwnd()) {
            ui::RECT rect;
            bar->GetWindowRect(&rect);
            over = over || rect.Contains(at);
        }
    if (over)
        m_nDockFlags |= ZE_DOCK_OVER_SCROLLBAR;
    else
        m_nDockFlags &= ~ZE_DOCK_OVER_SCROLLBAR;
    return false;
}

// When the old position no longer fits, it is clamped to the new range. Otherwise the dock takes
// over the ruler's position, by force, so that the ruler and the rows are painted anew at the
// changed length.
void CZETrackDockWnd::UpdateHScroll()
{
    if (!m_pRuler)
        return;
    SyncHBar();
    if (m_nHScroll > HScrollRange())
        SetHScrollPos(HScrollRange(), false);
    else
        SetHScrollPos(m_pRuler->GetScrollPos(), true);
}

// Unlike the horizontal case, a position still in range is left alone and nothing is repainted.
void CZETrackDockWnd::UpdateVScroll()
{
    SyncVBar();
    if (m_nVScroll > VScrollRange())
        SetVScrollPos(VScrollRange());
}

// Answers 0 if the ruler's length stayed, 1 if setting it also changed the scale, and 2 if just
// the length changed.
int CZETrackDockWnd::UpdateTimelineLength()
{
    if (!m_pRuler)
        return 0;
    if (m_pManager)
        m_pManager->GrowTimelineLength();
    // This stands before the length test, because the played end can move while the engine's
    // length stays the same.
    FollowPlayedLength();
    const int length = m_pManager ? m_pManager->GetEngineTimelineLength() : 0;
    if (length == m_pRuler->GetLength())
        return 0;
    const bool scaled = m_pRuler->SetLength(length);
    m_pRuler->UpdatePositions(false);
    return scaled ? 1 : 2;
}

// The engine's timeline runs a minute past the last clip and only grows, so
// the ruler's length says nothing of where the clips end: the player's end
// is read again after every change. A cursor the change left past the new
// end goes to the last frame, not onto black.
void CZETrackDockWnd::FollowPlayedLength()
{
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    // Outside the timeline preview the player shows something else, and its end says nothing about
    // the clips.
    if (!target || !target->m_pProducer || !plant->GetEngine() || plant->GetPreviewMode() != ZE_PREVIEW_TIMELINE)
        return;
    int changed = 0;
    const int length = plant->UpdatePlayTime(nullptr, &changed);
    if (!changed)
        return;
    ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    // With 250 frames left the last one is 249, so a cursor at 300 is brought back to 249. During
    // playback it is left to run.
    const int last = std::max(0, length - 1);
    if (m_pRuler && m_pRuler->GetCursorFrame() > last && plant->GetPlayState() != ZE_PLAY_PLAYING)
        m_pManager->SeekTo(last, 2, false);
}

void CZETrackDockWnd::ShowFromStart()
{
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    if (!plant || !plant->GetEngine() || !m_pRuler)
        return;
    // Forced, because the cursor may already stand at 0 and the view still has to be brought to
    // it.
    SetPlayCursorPos(0, true);
    const int start = 0;
    m_pManager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    plant->UpdatePlayTime(nullptr, nullptr);
}

// Carries a new zoom from the bar through the ruler to the rows. The ruler goes first, since the
// rows are laid out from its scale and scroll position.
void CZETrackDockWnd::ApplyZoom(float zoom)
{
    if (!m_pRuler || !m_pTracks)
        return;
    CZEAppState* state = AppState();
    if (state)
        state->DeferEditCmdState(true);
    m_pRuler->GetCenterFrame();
    m_pRuler->SetZoom(zoom, false);
    // Drawing is switched off while the rows are recalculated, and one redraw afterwards shows the
    // result without the steps between.
    m_pTracks->SendMessage(ui::WM_SETREDRAW, 0, 0);
    m_pTracks->SetRowsScrollPos(m_pRuler->GetScrollPos());
    m_pTracks->RecalcAllRows();
    m_pTracks->SendMessage(ui::WM_SETREDRAW, 1, 0);
    m_pTracks->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
    // The ruler may have scrolled for the new zoom, so the dock's own position and the scroll bar
    // are brought up to it.
    SetHScrollPos(m_pRuler->GetScrollPos(), false);
    RefreshCursorSelection();
    if (state)
        state->DeferEditCmdState(false);
}

// Selection follows the cursor except during playback and timeline scrubbing, when it would be
// worked out again for each frame. UpdateSelectionState does the same without this test.
void CZETrackDockWnd::RefreshCursorSelection()
{
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    if (!m_pTracks || !m_pRuler)
        return;
    // A plant is found only through the manager, so m_pManager is not null where it is used here.
    if (plant && (plant->GetPlayState() == ZE_PLAY_PLAYING ||
                  ((m_pManager->m_nScrubFlags & 1) && plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE)))
        return;
    m_pTracks->UpdateSelectionState(m_pRuler->GetCursorFrame());
}

// ---- the clip manager's seam ----

void CZETrackDockWnd::SeekTo(int position, bool quiet)
{
    // The cursor moves first and the engine follows; quiet is handed on to the plant.
    SetPlayCursorPos(position, false);
    if (CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr)
        plant->Seek(position, quiet);
}

int CZETrackDockWnd::GetTimelineLength() const
{
    // What plays, not the engine's whole timeline (which runs on past the
    // last clip).
    const CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    const CZEPlayTarget* target = plant ? plant->GetPlayTarget() : nullptr;
    // Unlike GetPlayLength, this also answers 0 while something other than the timeline is
    // previewed.
    if (!target || !target->m_pProducer || !plant->GetEngine() || plant->GetPreviewMode() != ZE_PREVIEW_TIMELINE)
        return 0;
    SVX_MTIME time;
    return m_pManager->GetPlayTime(target->m_pProducer, &time);
}

// True with an empty list means an active row without clips, while false means that there is no
// active row.
bool CZETrackDockWnd::GetActiveRowClipLengths(std::vector<int>& lengths) const
{
    lengths.clear();
    CZETrackListCtrl* row = m_pTracks ? m_pTracks->GetActiveRow() : nullptr;
    if (!row)
        return false;
    for (int i = 0; i < row->GetItemCount(); ++i)
        lengths.push_back(row->GetTrackItem(i)->GetLength());
    return true;
}

// Sets or closes the range without an undo step. A negative start or an end not above the start
// closes it.
void CZETrackDockWnd::SetPartRange(int start, int end)
{
    if (!m_pTracks)
        return;
    if (start < 0 || end <= start)
        m_pTracks->ClosePartGuideLayer(nullptr);
    else
        m_pTracks->ShowPartGuideLayer(start, end);
}

void CZETrackDockWnd::UpdateSelectionState()
{
    if (m_pTracks && m_pRuler)
        m_pTracks->UpdateSelectionState(m_pRuler->GetCursorFrame());
}

void CZETrackDockWnd::UpdateEditCommandState()
{
    if (m_pTracks)
        m_pTracks->UpdateEditCommandState(false);
}

CZEPreSetAnchor* CZETrackDockWnd::GetPresetAnchor() { return m_pTracks ? m_pTracks->GetPresetAnchor() : nullptr; }

// The pointer leaves here as void, so a caller has to cast it back to CZETrackListCtrl. Without
// rows the answer is null and the index -1.
void* CZETrackDockWnd::GetActiveRow(int& index)
{
    index = m_pTracks ? m_pTracks->GetActiveIndex() : -1;
    return m_pTracks ? m_pTracks->GetActiveRow() : nullptr;
}

bool CZETrackDockWnd::HasRow(int trackKind, int row) const
{
    return m_pTracks && m_pTracks->GetTrackRow(trackKind, row) != nullptr;
}

// A row that does not exist counts as not locked; HasRow tells the two apart.
bool CZETrackDockWnd::IsRowLocked(int trackKind, int row) const
{
    const CZETrackListCtrl* r = m_pTracks ? m_pTracks->GetTrackRow(trackKind, row) : nullptr;
    return r && (r->GetFlags() & ZE_ROW_LOCKED);
}

void CZETrackDockWnd::RecalcHeaderLayout()
{
    if (m_pHeaders)
        m_pHeaders->RecalcLayout();
    UpdateVScroll();
}

// ---- notices ----

ui::LRESULT CZETrackDockWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    // Notices come from several children under one code, so each case checks the sender before
    // acting.
    switch (code) {
    case ZE_NOTIFY_SCROLL_BAR:
        // A bar moved by the user.
        if (argument == reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&m_wndHScroll))) {
            // The bar has moved already, so its position is copied and passed on. SetHScrollPos
            // would find nothing to clamp and would write the same position back to the bar.
            m_nHScroll = m_wndHScroll.m_nPos;
            if ((m_nDockFlags & ZE_DOCK_OVER_SCROLLBAR) && m_pRuler)
                m_pRuler->m_nZoomAnchor = -1;
            OnHScrolled(m_nHScroll);
        } else if (argument == reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(&m_wndVScroll))) {
            m_nVScroll = m_wndVScroll.m_nPos;
            OnVScrolled(m_nVScroll);
        }
        return 1;
    case ZE_NOTIFY_RULER_MOVED:
        // The ruler reported the cursor: the position bar and the selection
        // follow it.
        if (m_pRuler && reinterpret_cast<const void*>(argument) == static_cast<ui::Wnd*>(m_pRuler.get())) {
            MovePosBar(false);
            RefreshCursorSelection();
        }
        return 1;
    case ZE_NOTIFY_VALUE_CHANGED: {
        const CZENotifyRecord record(argument);
        if (!record)
            return 1;
        if (m_pHeaderBar && record.IsFrom(static_cast<ui::Wnd*>(m_pHeaderBar.get()))) {
            // The value is tested before Read, which needs one to read from.
            if (record.IsKind(ZE_HDRBAR_ADD_TRACK) && record.Value())
                AddTrackAndScroll(record.Read<int32_t>());
            else if (record.IsKind(ZE_HDRBAR_DELETE_TRACK))
                DeleteActiveTrack();
        }
        if (m_pZoomBar && record.IsFrom(static_cast<ui::Wnd*>(m_pZoomBar.get()))) {
            if (record.IsKind(ZE_ZOOM_REPORT_VALUE) && record.Value() && m_pRuler)
                ApplyZoom(record.Read<float>());
            else if (record.IsKind(ZE_ZOOM_REPORT_RESET) && m_pRuler)
                m_pRuler->m_nZoomAnchor = 0;
        }
        return 1;
    }
    default: return 1;
    }
}

// Handles scrubbing on the ruler, where phase 0 begins, 1 moves and 2 ends. The low byte of packed
// holds the phase and the bits from 16 up hold x.
ui::LRESULT CZETrackDockWnd::OnCtrlScroll(ui::WPARAM packed, ui::LPARAM sender)
{
    if (!m_pRuler || reinterpret_cast<ui::HWND>(sender) != m_pRuler->GetSafeHwnd())
        return 1;
    const int phase = int(packed & 0xFF);
    // The cast to int16_t keeps the sign, so a mouse left of the ruler stays negative: 0xFFF6
    // becomes -10 and not 65526.
    const int x = int16_t((packed >> 16) & 0xFFFF);
    if (phase > 2)
        return 1;
    CZEClipPlant* plant = m_pManager ? m_pManager->GetPlant() : nullptr;
    const bool begun = phase == 0;
    if (begun && m_pManager)
        m_pManager->SetScrubbing(0, true);
    if (phase != 2) {
        // Scrubbing while a single medium is previewed switches the player back to the timeline,
        // at the cursor's frame.
        if (plant && plant->GetPreviewMode() == ZE_PREVIEW_PRODUCER) {
            m_pRuler->NotifyCursorMoved(x, false);
            plant->ShowTimelineAt(m_pRuler->GetCursorFrame());
            ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
            m_nDockFlags |= ZE_DOCK_SCRUBBING;
        } else {
            // The flag is cleared for the scroll below, because OnHScrolled reports the cursor
            // only while it is off. It is set again right after.
            m_nDockFlags &= ~ZE_DOCK_SCRUBBING;
            int distance = 0;
            // Here the view scrolls by the exact distance, not by the page steps of
            // SetPlayCursorPos. The meaning of distance depends on the answer: a step for 1 to 4,
            // a scroll position for 5 and the cursor's place in view otherwise.
            switch (m_pRuler->GetCursorPlacement(distance)) {
            case 1:
            case 3: SetHScrollPos(m_nHScroll - distance, false); break;
            case 2:
            case 4: SetHScrollPos(m_nHScroll + distance, false); break;
            case 5: SetHScrollPos(distance, false); break;
            default:
                m_pRuler->Invalidate(ui::FALSE);
                m_pRuler->NotifyCursorMoved(distance, false);
                break;
            }
            m_nDockFlags |= ZE_DOCK_SCRUBBING;
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PAUSED);
            if (plant && plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && m_pManager) {
                // The last argument is true on the first move of a scrub alone.
                m_pManager->SeekTo(m_pRuler->GetCursorFrame(), 1, begun);
            } else if (plant && plant->GetEngine()) {
                plant->ShowTimelineAt(m_pRuler->GetCursorFrame());
                ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
            }
        }
    }
    if (phase == 2) {
        if (plant)
            plant->ClearFlags(ZE_PLANT_QUIET_SEEK);
        // The manager's scrubbing ends before RefreshCursorSelection is called, which would
        // otherwise still see a scrub and leave the selection as it was.
        if (m_pManager)
            m_pManager->SetScrubbing(0, false);
        m_nDockFlags &= ~ZE_DOCK_SCRUBBING;
        RefreshCursorSelection();
    }
    return 1;
}

ui::LRESULT CZETrackDockWnd::OnWheel(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // With Ctrl the wheel belongs to the zoom bar. The flag is added to wParam, because the key
    // may have been seen through GetKeyState alone.
    if (ui::GetKeyState(ui::VK_CONTROL) < 0 || (ui::LOWORD(wParam) & ui::MK_CONTROL))
        return m_pZoomBar && m_pZoomBar->GetSafeHwnd()
                   ? m_pZoomBar->SendMessage(ui::WM_MOUSEWHEEL, wParam | ui::MK_CONTROL, lParam)
                   : 0;
    const int delta = ui::GET_WHEEL_DELTA_WPARAM(wParam);
    if (delta == 0)
        return 0;
    const bool shift = ui::GetKeyState(ui::VK_LSHIFT) < 0 || ui::GetKeyState(ui::VK_RSHIFT) < 0 ||
                       ui::GetKeyState(ui::VK_SHIFT) < 0 || (ui::LOWORD(wParam) & ui::MK_SHIFT);
    if (shift) {
        // The step is at least 1 pixel, so the wheel still moves something on a very narrow ruler
        // or without one.
        const int line = std::max(1, int((m_pRuler ? m_pRuler->GetPageWidth() : 0) * 0.3));
        if (m_pRuler)
            m_pRuler->m_nZoomAnchor = -1;
        // Wheel up goes left. With a page of 800 the step is 240, whatever the size of delta, and
        // SetHScrollPos clamps the result.
        return SetHScrollPos(m_nHScroll + (delta > 0 ? -line : line), false);
    }
    return SetVScrollPos(m_nVScroll + (delta > 0 ? -kVerticalLine : kVerticalLine));
}

ui::LRESULT CZETrackDockWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base class goes first, and if it refuses the window no child is made.
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    }
    case ui::WM_DESTROY:
        // The children are freed before the base class gets the message through the common return
        // below.
        OnDestroy();
        break;
    case ui::WM_ERASEBKGND:
        // Reporting the background as erased avoids a flash before Paint fills it.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // A size of 0 either way, as for a minimized window, is not laid out, so the children keep
        // their last places. After a real layout the rows' window may have a new height, and the
        // vertical position is checked against it.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam)) {
            Layout();
            UpdateVScroll();
        }
        return result;
    }
    case ui::WM_MOUSEWHEEL:
        return OnWheel(wParam, lParam);
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
