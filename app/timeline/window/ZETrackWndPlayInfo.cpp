// The play information of a running trim, move or range drag: the window
// holds the record, feeds it the dragged edges and publishes it to the
// play-information listeners, where the dock's control bar shows the time
// codes of the kind. Clip and transition drags also show the dock's snap
// guides, placed where the row's snapping put the dragged edge.
#include "ZEItemData.h"
#include "ZETrackCtrlBar.h"
#include "ZETrackDockWnd.h"
#include "ZEClipMgr.h"
#include "ZETrackWnd.h"

namespace {

double EngineFps()
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    const double fps = manager ? manager->GetFPS() : 0.0;
    return fps > 0 ? fps : 30.0;
}

} // namespace

void CZETrackWnd::BeginClipTrimInfo(int kind, int start, int end, int in, int out)
{
    m_pTrimInfo = std::make_unique<CZETrackClipPlayInfo>(EngineFps(), start, end, in, out);
    SetSnapGuides(-1, -1);
    if (m_pDock)
        m_pDock->ShowHitGuider(true);
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(kind, true);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::UpdateClipTrimInfo(int kind, int first, int end)
{
    if (!m_pTrimInfo || kind == 0)
        return;
    UpdateRangePlayInfo(kind, first, end);
    // The guides follow every step: where this one snapped, or parked.
    if (m_pDock)
        m_pDock->PlaceHitGuider(m_snapGuides[0], m_snapGuides[1]);
    SetSnapGuides(-1, -1);
}

void CZETrackWnd::BeginTransitionTrimInfo(int kind, const CZEEIFFeatureUnit& transition)
{
    m_pTrimInfo = std::make_unique<CZETrackTransitionPlayInfo>(EngineFps(), transition);
    SetSnapGuides(-1, -1);
    if (m_pDock)
        m_pDock->ShowHitGuider(true);
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(kind, true);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::UpdateTransitionTrimInfo(int kind, int first, int end) { UpdateClipTrimInfo(kind, first, end); }

void CZETrackWnd::BeginTransFilterTrimInfo(int kind, const CZEEIFTransFilter& filter)
{
    m_pTrimInfo = std::make_unique<CZETrackTransFilterPlayInfo>(EngineFps(), filter);
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(kind, true);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::UpdateTransFilterTrimInfo(int kind, int first, int end, bool cut)
{
    if (!m_pTrimInfo || kind == 0)
        return;
    // A cut trans-filter's trim moves its range; other trims one edge.
    if (!cut || (kind != 4 && kind != 5)) {
        UpdateRangePlayInfo(kind, first, end);
        return;
    }
    if (!m_pTrimInfo->SetRange(first, end))
        return;
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(kind, true);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::StartRangePlayInfo(int first, int end)
{
    m_pTrimInfo = std::make_unique<CZETrackUnitPlayInfo>(EngineFps(), first, end);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::UpdateRangePlayInfo(int kind, int first, int end)
{
    if (!m_pTrimInfo)
        return;
    const int changed = kind == 4   ? m_pTrimInfo->SetStart(first)
                        : kind == 5 ? m_pTrimInfo->SetEnd(end)
                                    : m_pTrimInfo->SetPosition(first);
    if (!changed)
        return;
    // The bar takes the kind first, so it shows this event's edge.
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(kind, true);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::EndPlayInfo()
{
    m_pTrimInfo.reset();
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(0, false);
}

void CZETrackWnd::EndRangePlayInfo()
{
    // The snap guides go with the drag, whatever became of its record.
    if (m_pDock)
        m_pDock->ShowHitGuider(false);
    if (!m_pTrimInfo)
        return;
    EndPlayInfo();
}
