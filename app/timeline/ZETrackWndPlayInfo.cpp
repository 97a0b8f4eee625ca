// The play information of a running trim, move or range drag: the window
// holds the record, feeds it the dragged edges and publishes it to the
// play-information listeners, where the dock's control bar shows the time
// codes of the kind.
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
    if (CZETrackCtrlBar* bar = m_pDock ? m_pDock->GetCtrlBar() : nullptr)
        bar->ShowModeButtons(kind, true);
    ZE_NotifyPlayInfo(m_pTrimInfo->GetEvent(), 1);
}

void CZETrackWnd::UpdateClipTrimInfo(int kind, int first, int end)
{
    if (!m_pTrimInfo || kind == 0)
        return;
    UpdateRangePlayInfo(kind, first, end);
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
    if (!m_pTrimInfo)
        return;
    EndPlayInfo();
}
