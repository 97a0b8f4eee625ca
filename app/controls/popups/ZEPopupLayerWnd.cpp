/*
 * Turns the tail, outline and corner settings into one closed path and paints it into the layer
 * surface. BuildPath does the geometry and keeps the path, body rectangle and tail tip; PaintLayer
 * only draws what was kept. WM_SIZE resizes the surface but neither rebuilds the path nor
 * repaints, so after a size change BuildPath has to run before the next PaintLayer.
 */
#include "ZEPopupLayerWnd.h"

#include <cmath>

#include <QPainter>

#include "ZEScale.h"
#include "gdi/Color.h"

// Rounds the scale factor to whole pixels: 1.25 gives 1, 1.5 gives 2.
CZEPopupLayerWnd::CZEPopupLayerWnd() : m_nOutlineWidth(int(ZE_GetScaleFactor() + 0.5))
{
    m_nLayerColor = 0x00FFFFFF; // fully transparent
}

void CZEPopupLayerWnd::Show(bool show)
{
    if (!GetSafeHwnd())
        return;
    // Shown before painting, because PaintLayer returns at once while the window is not showing.
    ShowWindow(show ? ui::SW_SHOWNOACTIVATE : ui::SW_HIDE);
    if (show)
        PaintLayer();
}

ui::LRESULT CZEPopupLayerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A zero width or height is skipped, so an emptied window keeps its last surface.
    if (message == ui::WM_SIZE && ui::LOWORD(lParam) && ui::HIWORD(lParam))
        ResizeSurface(gdi::SIZE{int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))});
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}

void CZEPopupLayerWnd::BuildPath()
{
    m_path = QPainterPath();
    m_bHasPath = false;
    ui::RECT client{0, 0, 0, 0};
    if (GetSafeHwnd())
        GetClientRect(&client);
    // The tail height comes off all four sides, so the body stays put whichever side has the tail.
    // Client 200 × 100, tail 10, outline 2: body (10, 10)-(190, 90), path x 12 to 188, y 12 to 88.
    const int t = m_nTailHeight;
    m_rcBody = ui::RECT{client.left + t, client.top + t, client.right - t, client.bottom - t};
    const int ow = m_nOutlineWidth;
    const int x = m_rcBody.left + ow, y = m_rcBody.top + ow;
    const int w = (m_rcBody.right - m_rcBody.left) - 2 * ow, h = (m_rcBody.bottom - m_rcBody.top) - 2 * ow;
    const int R = x + w, B = y + h, a = m_nArcSize;
    const int Wt = m_nTailWidth, Ht = m_nTailHeight, O = m_nTailOffset, pos = m_nTailPos;

    // The base (lo, hi) of a tail on a side of start S and length L for the
    // side's three positions (near the start, centre, near the end).
    auto base = [&](int S, int L, int which, int& lo, int& hi) {
        // An offset of 0 selects the proportional places. With S 12, L 176, Wt 16, position 0
        // centres on 12 + 29 = 41 and spans 33 to 49; an offset of 20 gives 32 to 48 instead.
        int centre = 0;
        if (which == 1) {
            centre = S + L / 2;
        } else if (which == 0) {
            if (O) {
                lo = S + O, hi = S + O + Wt;
                return;
            }
            centre = S + L / 6;
        } else {
            if (O) {
                lo = S + L - O - Wt, hi = S + L - O;
                return;
            }
            centre = S + 5 * L / 6;
        }
        lo = centre - Wt / 2, hi = centre + Wt / 2;
    };
    auto tip = [this](double px, double py) { m_ptTailTip = ui::POINT{int(px), int(py)}; };
    // Arcs inscribed in squares of side a; GDI+ angles turn clockwise, Qt's
    // counter-clockwise.
    auto arc = [&](int ax, int ay, int startDegrees) {
        // Both angles are negated to keep the clockwise direction; the corner radius is a / 2.
        m_path.arcTo(QRectF(ax, ay, a, a), -startDegrees, -90);
    };

    m_path.moveTo(R, B - a / 2.0);
    arc(R - a, B - a, 0);
    // Bottom, from right to left; tails 10-12 point down.
    m_path.lineTo(R - a, B);
    if (pos >= 10 && pos <= 12) {
        int lo = 0, hi = 0;
        base(x, w, pos - 10, lo, hi);
        // The path runs right to left here, so the high end of the base comes first; the reverse
        // order would make the outline cross itself.
        m_path.lineTo(hi, B);
        m_path.lineTo((lo + hi) / 2.0, B + Ht);
        tip((lo + hi) / 2.0, B + Ht);
        m_path.lineTo(lo, B);
    }
    m_path.lineTo(x + a, B);
    arc(x, B - a, 90);
    // Left, from bottom to top; tails 4-6 point left.
    m_path.lineTo(x, B - a);
    if (pos >= 4 && pos <= 6) {
        int lo = 0, hi = 0;
        base(y, h, pos - 4, lo, hi);
        m_path.lineTo(x, hi);
        m_path.lineTo(x - Ht, (lo + hi) / 2.0);
        tip(x - Ht, (lo + hi) / 2.0);
        m_path.lineTo(x, lo);
    }
    m_path.lineTo(x, y + a);
    arc(x, y, 180);
    // Top, from left to right; tails 1-3 point up.
    m_path.lineTo(x + a, y);
    if (pos >= 1 && pos <= 3) {
        int lo = 0, hi = 0;
        base(x, w, pos - 1, lo, hi);
        m_path.lineTo(lo, y);
        m_path.lineTo((lo + hi) / 2.0, y - Ht);
        tip((lo + hi) / 2.0, y - Ht);
        m_path.lineTo(hi, y);
    }
    m_path.lineTo(R - a, y);
    arc(R - a, y, 270);
    // Right, from top to bottom; tails 7-9 point right.
    m_path.lineTo(R, y + a);
    if (pos >= 7 && pos <= 9) {
        int lo = 0, hi = 0;
        base(y, h, pos - 7, lo, hi);
        m_path.lineTo(R, lo);
        m_path.lineTo(R + Ht, (lo + hi) / 2.0);
        tip(R + Ht, (lo + hi) / 2.0);
        m_path.lineTo(R, hi);
    }
    m_path.lineTo(R, B - a);
    m_path.closeSubpath();
    m_bHasPath = true;
}

void CZEPopupLayerWnd::PaintLayer()
{
    if (!IsShowing() || !m_surface.bitmap)
        return;
    FillBackground(nullptr);
    QPainter p;
    if (m_pMemDC->BeginPainter(p)) {
        if (m_bHasPath) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(gdi::QColorFromColorRef(m_crFill, m_nFillAlpha));
            // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
            p.setPen(m_nOutlineWidth > 0 ? QPen(gdi::QColorFromColorRef(m_crOutline, m_nOutlineAlpha), m_nOutlineWidth)
                                         : Qt::NoPen);
            p.drawPath(m_path);
        }
        p.end();
    }
    UpdateLayered();
}
