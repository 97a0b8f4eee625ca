/*
 * Draws a rubber band over the timeline window and selects the track units it covers while the
 * pointer moves. Open creates the layer and turns the anchor from screen into client coordinates,
 * in which the band is kept from then on. Each move that reaches UpdateBand selects by the band,
 * asks the window to scroll when the pointer is outside the layer, then repaints. The release
 * posts a notice to the timeline window.
 */
#include "ZETrackSelUnitMouse.h"

#include <algorithm>

#include <QColor>
#include <QPainter>

#include "ZEMultiSelTrackUnit.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ui/Messages.h"

namespace {

QColor BandColor(int alpha)
{
    // The low byte is red, as in a COLORREF: 0x112233 would give red 0x33, green 0x22, blue 0x11.
    return QColor(int(ZE_BAND_COLOR & 0xFF), int((ZE_BAND_COLOR >> 8) & 0xFF), int((ZE_BAND_COLOR >> 16) & 0xFF),
                  alpha);
}

} // namespace

CZETrackSelUnitMouse::CZETrackSelUnitMouse(CZETrackWnd* window, CZEMultiSelTrackUnit* selection,
                                           const ui::RECT& layer, ui::POINT screenAnchor)
    : m_rcLayer(layer), m_ptAnchor(screenAnchor), m_ptCurrent(screenAnchor), m_pWnd(window), m_pSelection(selection)
{
}

bool CZETrackSelUnitMouse::Open()
{
    if (!m_pWnd || !CreateLayer(&m_rcLayer, m_pWnd, false))
        return false;
    // Needs the window CreateLayer has just made; before this the anchor is still a screen point.
    ScreenToClient(&m_ptAnchor);
    m_ptCurrent = m_ptAnchor;
    m_nLastX = m_ptAnchor.x;
    m_nLastY = m_ptAnchor.y;
    m_nXDirection = m_nYDirection = 0;
    const CZETrackRowArray& video = m_pWnd->GetRows(0);
    // The row's offset is negated here, so an offset of -120 is kept as scroll position 120.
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
    // Sorting the corners keeps the rectangle upright for any drag direction: anchor (200, 80) and
    // pointer (150, 120) give (150, 80, 200, 120).
    return ui::RECT{std::min(m_ptAnchor.x, m_ptCurrent.x), std::min(m_ptAnchor.y, m_ptCurrent.y),
                    std::max(m_ptAnchor.x, m_ptCurrent.x), std::max(m_ptAnchor.y, m_ptCurrent.y)};
}

void CZETrackSelUnitMouse::OnRowsScrolled(int x)
{
    // Keeps the anchor on the same content: scrolling from 100 to 130 gives -30, so an anchor at
    // 200 moves to 170.
    const int change = m_nXScroll - x;
    m_nXScroll = x;
    m_ptAnchor.x += change;
    m_nLastX += change;
}

void CZETrackSelUnitMouse::OnMouseMove(ui::POINT p)
{
    if (p.x != m_nLastX)
        m_nXDirection = p.x > m_nLastX ? 1 : 2;
    m_nLastX = p.x;
    if (p.y != m_nLastY)
        m_nYDirection = p.y > m_nLastY ? 1 : 2;
    m_nLastY = p.y;
    m_ptCurrent = p;
    // No band until the pointer first leaves the anchor; the directions then stay set, so
    // returning to it still updates.
    if (m_nXDirection || m_nYDirection)
        UpdateBand(p);
}

void CZETrackSelUnitMouse::UpdateBand(ui::POINT p)
{
    if (m_pWnd)
        m_pWnd->SelectUnitsInBand(GetBand());
    // Auto-scroll by the distance beyond the layer's edges; sent, so the
    // rows have moved when the band is drawn.
    ui::RECT bounds = m_rcLayer;
    // The layer rectangle is in screen coordinates while p is in client ones, so its corners are
    // converted before comparing.
    ui::POINT topLeft{bounds.left, bounds.top}, bottomRight{bounds.right, bounds.bottom};
    if (m_hWnd) {
        ScreenToClient(&topLeft);
        ScreenToClient(&bottomRight);
    }
    int v = m_nYScroll;
    if (p.y < topLeft.y)
        v = m_nYScroll + (p.y - topLeft.y);
    else if (p.y > bottomRight.y)
        v = m_nYScroll + (p.y - bottomRight.y);
    if (v != m_nYScroll && m_pWnd)
        m_pWnd->SendMessage(ui::ZE_DEFERRED_COMMAND, 1, v);
    int h = m_nXScroll;
    if (p.x < topLeft.x)
        h = m_nXScroll + (p.x - topLeft.x);
    else if (p.x > bottomRight.x)
        h = m_nXScroll + (p.x - bottomRight.x);
    // A pointer 12 pixels past the right edge asks for the current position plus 12, so a farther
    // pointer scrolls faster.
    if (h != m_nXScroll && m_pWnd)
        m_pWnd->SendMessage(ui::ZE_DEFERRED_COMMAND, 0, h);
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
        // At least one pixel each way, so a purely horizontal or vertical drag still shows a line.
        const QRect box(band.left, band.top, std::max(1, band.Width()), std::max(1, band.Height()));
        painter.fillRect(box, BandColor(51));
        const QColor edge = BandColor(255);
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), edge);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), edge);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), edge);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), edge);
        painter.end();
    }
    UpdateLayered();
}

void CZETrackSelUnitMouse::OnButtonUp()
{
    // Posted, so this call has returned before the window handles the notice; skipped when the
    // selection no longer holds this layer.
    if (m_pSelection && m_pSelection->GetBandLayer() == this && m_pWnd)
        m_pWnd->PostMessage(ui::ZE_CTRL_NOTIFY, 23, reinterpret_cast<ui::LPARAM>(m_pSelection));
}

ui::LRESULT CZETrackSelUnitMouse::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT answer = CZELayerWnd::WindowProc(message, wParam, lParam);
        OnMouseMove(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return answer;
    }
    case ui::WM_LBUTTONUP:
        OnButtonUp();
        return CZELayerWnd::WindowProc(message, wParam, lParam);
    case ui::WM_SIZE:
        // A zero width or height leaves the surface as it is.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            ResizeSurface(gdi::SIZE{int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))});
        break;
    default: break;
    }
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}
