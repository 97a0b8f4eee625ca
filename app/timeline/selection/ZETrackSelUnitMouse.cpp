/*
 * Runs the rubber band as a layered window, turning pointer messages into selection, scrolling and
 * a closing notice. The base layer's window procedure hands each move and release to the virtual
 * handlers; a move records its direction and the current point, then the band selects, scrolls and
 * repaints in that order. Open has to succeed before moves arrive, because it turns the anchor
 * from screen into client coordinates, which all later band arithmetic assumes.
 */
#include "ZETrackSelUnitMouse.h"

#include <algorithm>

#include <QColor>
#include <QPainter>

#include "ZEMultiSelTrackUnit.h"
#include "ZENotifyCodes.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ui/Messages.h"

void ZE_PaintLayerBox(QPainter& painter, const QRect& box, gdi::COLORREF color, int fillAlpha)
{
    // Red sits in the low byte, so 0x2707B3 gives red 179, green 7, blue 39.
    QColor edge(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    QColor fill = edge;
    fill.setAlpha(fillAlpha);
    painter.fillRect(box, fill);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), edge);
    // QRect's bottom() and right() name the last pixel inside, so the frame stays within the box.
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), edge);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), edge);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), edge);
}

void CZETrackPointerLayer::StartDirections(ui::POINT p)
{
    m_nLastX = p.x;
    m_nLastY = p.y;
    m_nXDirection = m_nYDirection = 0;
}

// An axis that did not move keeps its last direction: from (10,10) to (14,10) gives x 1, y 0, and
// going on to (14,8) keeps x 1 and sets y 2. Once a direction is known, even a repeated point
// returns true.
bool CZETrackPointerLayer::TrackDirections(ui::POINT p)
{
    if (p.x != m_nLastX)
        m_nXDirection = p.x > m_nLastX ? 1 : 2;
    m_nLastX = p.x;
    if (p.y != m_nLastY)
        m_nYDirection = p.y > m_nLastY ? 1 : 2;
    m_nLastY = p.y;
    return m_nXDirection || m_nYDirection;
}

ui::LRESULT CZETrackPointerLayer::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT answer = CZELayerWnd::WindowProc(message, wParam, lParam);
        OnPointerMove(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return answer;
    }
    case ui::WM_LBUTTONUP:
        OnPointerUp();
        return CZELayerWnd::WindowProc(message, wParam, lParam);
    case ui::WM_SIZE:
        // A zero width or height skips the resize here.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            ResizeSurface(gdi::SIZE{int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))});
        break;
    default: break;
    }
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}

void ZE_AutoScrollRows(CZETrackWnd* window, const ui::Wnd& layer, const ui::RECT& screen, ui::POINT p, int xScroll,
                       int yScroll)
{
    if (!window)
        return;
    // Sent, so the rows have moved when the layer draws.
    ui::POINT topLeft{screen.left, screen.top}, bottomRight{screen.right, screen.bottom};
    if (layer.GetSafeHwnd()) {
        layer.ScreenToClient(&topLeft);
        layer.ScreenToClient(&bottomRight);
    }
    // The overshoot is added to the position: with the top edge at 0, a scroll of 100 and p.y at
    // -12, the window is asked for 88. No limit is applied here.
    int v = yScroll;
    if (p.y < topLeft.y)
        v = yScroll + (p.y - topLeft.y);
    else if (p.y > bottomRight.y)
        v = yScroll + (p.y - bottomRight.y);
    if (v != yScroll)
        window->SendMessage(ui::ZE_DEFERRED_COMMAND, 1, v);
    int h = xScroll;
    if (p.x < topLeft.x)
        h = xScroll + (p.x - topLeft.x);
    else if (p.x > bottomRight.x)
        h = xScroll + (p.x - bottomRight.x);
    if (h != xScroll)
        window->SendMessage(ui::ZE_DEFERRED_COMMAND, 0, h);
}

CZETrackSelUnitMouse::CZETrackSelUnitMouse(CZETrackWnd* window, CZEMultiSelTrackUnit* selection,
                                           const ui::RECT& layer, ui::POINT screenAnchor)
    : m_rcLayer(layer), m_ptAnchor(screenAnchor), m_ptCurrent(screenAnchor), m_pWnd(window), m_pSelection(selection)
{
}

bool CZETrackSelUnitMouse::Open()
{
    if (!m_pWnd || !CreateLayer(&m_rcLayer, m_pWnd, false))
        return false;
    // Needs the window made above, as the conversion is relative to it.
    ScreenToClient(&m_ptAnchor);
    m_ptCurrent = m_ptAnchor;
    StartDirections(m_ptAnchor);
    const CZETrackRowArray& video = m_pWnd->GetRows(0);
    // The first video row stands for all; its offset is negated, so -120 is kept as 120.
    m_nXScroll = video.empty() ? 0 : video.front()->m_nScrollOffset * -1;
    m_nYScroll = video.empty() ? 0 : m_pWnd->GetVScrollOffset();
    return true;
}

// The row that got the press keeps the mouse capture and hands the moves
// on, so the row's press ends in order at the release.
void CZETrackSelUnitMouse::Show(bool show)
{
    CZELayerWnd::Show(show);
    if (show)
        Paint();
}

ui::RECT CZETrackSelUnitMouse::GetBand() const
{
    return ui::RECT{std::min(m_ptAnchor.x, m_ptCurrent.x), std::min(m_ptAnchor.y, m_ptCurrent.y),
                    std::max(m_ptAnchor.x, m_ptCurrent.x), std::max(m_ptAnchor.y, m_ptCurrent.y)};
}

void CZETrackSelUnitMouse::OnRowsScrolled(int x)
{
    // Going from 100 to 130 moves the anchor 30 to the left. The last x shifts along, so the next
    // direction is measured against the timeline; the current point stays under the pointer.
    const int change = m_nXScroll - x;
    m_nXScroll = x;
    m_ptAnchor.x += change;
    m_nLastX += change;
}

void CZETrackSelUnitMouse::OnPointerMove(ui::POINT p)
{
    const bool moving = TrackDirections(p);
    m_ptCurrent = p;
    if (moving)
        UpdateBand(p);
}

void CZETrackSelUnitMouse::UpdateBand(ui::POINT p)
{
    // Units are tested where the rows stand before this step's scroll.
    if (m_pWnd)
        m_pWnd->SelectUnitsInBand(GetBand());
    ZE_AutoScrollRows(m_pWnd, *this, m_rcLayer, p, m_nXScroll, m_nYScroll);
    Paint();
}

void CZETrackSelUnitMouse::Paint()
{
    if (!m_hWnd || !m_pMemDC || !m_surface.bitmap)
        return;
    FillBackground(nullptr);
    QPainter painter;
    if (m_pMemDC->BeginPainter(painter)) {
        const ui::RECT band = GetBand();
        // A straight drag gives a band of zero width or height; at least one pixel keeps it
        // visible.
        const QRect box(band.left, band.top, std::max(1, band.Width()), std::max(1, band.Height()));
        ZE_PaintLayerBox(painter, box, ZE_BAND_COLOR, 51);
        painter.end();
    }
    UpdateLayered();
}

void CZETrackSelUnitMouse::OnPointerUp()
{
    // Posted, not sent: closing destroys this layer, and the window procedure still has to call
    // its base after this returns.
    if (m_pSelection && m_pSelection->GetBandLayer() == this && m_pWnd)
        m_pWnd->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_SELECTION_MADE, reinterpret_cast<ui::LPARAM>(m_pSelection));
}
