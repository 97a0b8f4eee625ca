// The dock's hit guide, a line over the ruler and the rows that shows where
// a dragged bookmark lands, and the player's part-range edge.
#include "ZEPosMarks.h"
#include "ZETrackHitGuider.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"

void CZETrackDockWnd::ShowHitGuide(gdi::COLORREF color)
{
    HideHitGuide();
    if (!m_pRuler || !m_pTracks || !GetSafeHwnd())
        return;
    auto guide = std::make_shared<CZEPosGuideCtrl>(color);
    if (!guide->CreateLayer(this))
        return;
    // From the ruler's top to the rows' bottom, limited to the rows' width.
    ui::RECT ruler, rows;
    m_pRuler->GetWindowRect(&ruler);
    m_pTracks->GetWindowRect(&rows);
    guide->m_nLineWidth = 1;
    guide->m_nLineX = 0;
    guide->SetWindowPos(nullptr, ruler.left, ruler.top, 1, rows.bottom - ruler.top,
                        ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    ui::POINT left{ruler.left, 0}, right{ruler.right, 0};
    ScreenToClient(&left);
    ScreenToClient(&right);
    guide->SetSpan(left.x, right.x - 1);
    m_pHitGuide = std::move(guide);
    MoveHitGuide(-1);
}

void CZETrackDockWnd::MoveHitGuide(int contentX)
{
    if (!m_pHitGuide || !m_pRuler)
        return;
    if (contentX < 0) {
        if (ui::IsWindowVisible(m_pHitGuide->GetSafeHwnd()))
            m_pHitGuide->ShowWindow(ui::SW_HIDE);
        return;
    }
    // Ruler view x to dock client x.
    ui::POINT at{contentX - m_pRuler->GetScrollPos(), 0};
    ui::MapWindowPoints(m_pRuler->GetSafeHwnd(), GetSafeHwnd(), &at, 1);
    m_pHitGuide->MoveTo(at.x);
}

void CZETrackDockWnd::HideHitGuide()
{
    if (!m_pHitGuide)
        return;
    m_pHitGuide->DestroyWindow();
    m_pHitGuide.reset();
}

namespace {

// Ruler content x to dock client x; -1 stays.
int DockX(const CZETrackDockWnd& dock, const CZETrackRulerWnd& ruler, int contentX)
{
    if (contentX < 0)
        return -1;
    ui::POINT at{contentX - ruler.GetScrollPos(), 0};
    ui::MapWindowPoints(ruler.GetSafeHwnd(), dock.GetSafeHwnd(), &at, 1);
    return at.x;
}

} // namespace

void CZETrackDockWnd::ShowHitGuider(bool show)
{
    if (!show) {
        m_pHitGuider.reset();
        return;
    }
    if (m_pHitGuider || !m_pRuler || !m_pTracks || !GetSafeHwnd())
        return;
    // From the ruler's top (where the head shows) to the rows' bottom, as
    // wide as the ruler.
    ui::RECT ruler, rows;
    m_pRuler->GetWindowRect(&ruler);
    m_pTracks->GetWindowRect(&rows);
    ui::POINT topLeft{ruler.left, ruler.top}, bottomRight{ruler.right, rows.bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    m_pHitGuider = CZETrackHitGuider::Create(this, ui::RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

void CZETrackDockWnd::PlaceHitGuider(int first, int second)
{
    if (m_pHitGuider && m_pRuler)
        m_pHitGuider->Move(DockX(*this, *m_pRuler, first), DockX(*this, *m_pRuler, second));
}

void CZETrackDockWnd::SetPartRangeEdge(bool start, int frame)
{
    if (m_pTracks)
        m_pTracks->MovePartGuideEdge(start, frame);
}
