// The dock as the timeline's drop target behind the frame's drop handler:
// which of its windows a drag from the media bin or the library pages is
// over, the drop guide and the control bar's time display kept in step, and
// the drop handed to the timeline window.
#include <algorithm>

#include "ZEAutoBackup.h"
#include "ZEDropData.h"
#include "ZEDropGuideCtrl.h"
#include "ZEMediaDataArray.h"
#include "ZETrackCtrlBar.h"
#include "ZETrackDockWnd.h"
#include "ZETrackDrop.h"
#include "ZETrackHeader.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"

namespace {

bool IsTimelineKind(const CZETargetDropData* drag) { return drag && (drag->GetKind() == 4 || drag->GetKind() == 8); }

bool ScreenRectOf(ui::Wnd* window, ui::RECT& rect)
{
    if (!window || !window->GetSafeHwnd() || !ui::IsWindowVisible(window->GetSafeHwnd()))
        return false;
    window->GetWindowRect(&rect);
    return true;
}

using zetrack::PlaceOf;

} // namespace

CZEDropGuideCtrl* CZETrackDockWnd::PrepareDropGuide()
{
    ui::RECT area;
    if (!ScreenRectOf(m_pTracks.get(), area))
        return nullptr;
    // The guide's drop-contents window covers the timeline window: made
    // again when the window moved or changed its size since.
    if (m_pDropGuide && m_pDropGuide->m_rcScreenArea == area)
        return m_pDropGuide.get();
    m_pDropGuide.reset();
    auto guide = std::make_unique<CZEDropGuideCtrl>();
    const ui::RECT line{area.left, area.top, area.left + 2, area.bottom};
    if (!guide->CreateLayer(&line, this, true))
        return nullptr;
    guide->m_rcScreenArea = area;
    guide->m_nLineWidth = 2;
    guide->m_nHotX = 0;
    guide->m_pPlaceData = std::make_unique<CZETrackDropPlace>();
    guide->Init(0, 0, false);
    m_pDropGuide = std::move(guide);
    return m_pDropGuide.get();
}

void CZETrackDockWnd::EndDropGuide()
{
    if (!m_pDropGuide)
        return;
    if (CZETrackDropPlace* place = PlaceOf(m_pDropGuide.get())) {
        place->Untarget();
        place->m_ptLast = ui::POINT{-1, -1};
    }
    m_pDropGuide->SetTarget(nullptr);
    m_pDropGuide->Show(false);
    if (m_pCtrlBar)
        m_pCtrlBar->ShowModeButtons(0, false);
}

int CZETrackDockWnd::PlaceDrag(CZETargetDropData* drag, ui::POINT screen, bool entering)
{
    if (!IsTimelineKind(drag))
        return 0;
    CZEDropGuideCtrl* guide = PrepareDropGuide();
    CZETrackDropPlace* place = PlaceOf(guide);
    if (!place)
        return 0;
    // The direction of the last horizontal move (kept while the pointer
    // stands), which the snapping reads.
    if (place->m_ptLast.x != -1 || place->m_ptLast.y != -1) {
        if (screen.x < place->m_ptLast.x)
            place->m_bLeftward = true;
        else if (screen.x > place->m_ptLast.x)
            place->m_bLeftward = false;
    }
    place->m_ptLast = screen;
    ui::RECT tracks, headers;
    ScreenRectOf(m_pTracks.get(), tracks);
    screen.x = std::max(screen.x, tracks.left);
    if (tracks.Contains(screen)) {
        const bool fresh = entering || guide->m_pTarget != m_pTracks.get();
        guide->SetTarget(m_pTracks.get());
        if (!fresh)
            return m_pTracks->DragOverUnits(drag, guide, screen);
        const int result = m_pTracks->DragEnterUnits(drag, guide, screen);
        guide->Show(true);
        guide->PaintLayer();
        if (m_pCtrlBar)
            m_pCtrlBar->ShowModeButtons(0, true);
        return result;
    }
    int result = 0;
    if (ScreenRectOf(m_pHeaders.get(), headers) && headers.Contains(screen)) {
        guide->SetTarget(m_pHeaders.get());
        place->Untarget();
        // The row beside the pointer decides media by their kinds; a library
        // object is decided at the drop.
        if (CZETrackListCtrl* row = m_pTracks->FindTrackRowAtY(screen.y)) {
            const auto* clips = dynamic_cast<const CZEDropMediaClipData*>(drag->GetPayload());
            result = drag->GetKind() == 8 || (clips && clips->m_pMedia &&
                                              clips->m_pMedia->CheckMediaKinds(row->GetKind() == 1));
        }
    } else if (guide->m_pTarget) {
        guide->SetTarget(nullptr);
        place->Untarget();
    }
    guide->Show(false);
    if (m_pCtrlBar)
        m_pCtrlBar->ShowModeButtons(0, false);
    return result;
}

int CZETrackDockWnd::OnDragEnter(CZETargetDropData* drag, ui::POINT screen) { return PlaceDrag(drag, screen, true); }

int CZETrackDockWnd::OnDragOver(CZETargetDropData* drag, ui::POINT screen) { return PlaceDrag(drag, screen, false); }

int CZETrackDockWnd::OnDrop(CZETargetDropData* drag, ui::POINT screen)
{
    if (!IsTimelineKind(drag))
        return 0;
    int result = 0;
    {
        CZEBackupBatch batch;
        CZEDropGuideCtrl* guide = m_pDropGuide.get();
        if (guide && m_pTracks &&
            (guide->m_pTarget == m_pTracks.get() || guide->m_pTarget == m_pHeaders.get())) {
            ui::RECT tracks;
            if (ScreenRectOf(m_pTracks.get(), tracks))
                screen.x = std::max(screen.x, tracks.left);
            result = m_pTracks->DropUnits(drag, guide, screen);
        }
    }
    EndDropGuide();
    return result;
}

void CZETrackDockWnd::OnDragLeave() { EndDropGuide(); }
