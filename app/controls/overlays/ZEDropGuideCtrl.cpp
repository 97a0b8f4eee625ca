/*
 * Draws drag feedback on two layered windows, the guide itself and an optional one for the landing
 * rectangle. Init creates the second window only when m_rcScreenArea has already been filled in,
 * and the other methods cope with its absence. SetTarget, Reset and SetDropRect change the state
 * and then repaint, while MoveTo shifts the window without repainting. The guide's PaintLayer
 * redraws its surface from that state and goes on to the second window, so one call refreshes
 * both.
 */
#include "ZEDropGuideCtrl.h"

#include <QPainter>

#include "VXLog.h"
#include "ZEDraw.h"
#include "ZESettingStore.h"
#include "ui/NonClient.h"
#include "ui/Window.h"

namespace {

// A hidden or minimised window is skipped; its state is kept and appears with the next PaintLayer
// after it is shown.
bool Paintable(ui::Wnd& window)
{
    return window.GetSafeHwnd() && ui::IsWindowVisible(window.GetSafeHwnd()) && !ui::IsIconic(window.GetSafeHwnd());
}

} // namespace

// ---- CZEDropContentsWnd ----

void CZEDropContentsWnd::PaintLayer()
{
    if (!Paintable(*this) || !m_pMemDC || !m_surface.bitmap)
        return;
    FillBackground(nullptr);
    QPainter painter;
    if (m_pMemDC->BeginPainter(painter)) {
        const gdi::COLORREF color = (m_nFlags & 1) ? m_crActive : m_crNormal;
        for (const ui::RECT& r : m_rects) {
            const QRect box(r.left, r.top, r.Width(), r.Height());
            // Alpha 51 of 255 is one fifth, so what lies below stays readable.
            painter.fillRect(box, gdi::QColorFromColorRef(color, 51));
            painter.setPen(Qt::NoPen);
            // The border lies inside the rectangle, because QRect's right() and bottom() are the
            // last pixels within it: left 10 and width 20 put the right edge at 29.
            const QColor edge = gdi::QColorFromColorRef(color, 255);
            painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), edge);
            painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), edge);
            painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), edge);
            painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), edge);
        }
        // The painter has to be finished before the surface is pushed to the screen.
        painter.end();
    }
    UpdateLayered();
}

ui::LRESULT CZEDropContentsWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_SIZE && ui::LOWORD(lParam) && ui::HIWORD(lParam))
        ResizeSurface(gdi::SIZE{int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))});
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}

// ---- CZEDropGuideCtrl ----

CZEDropGuideCtrl::~CZEDropGuideCtrl()
{
    m_pDropContents.reset();
    m_pPlaceData.reset();
    m_pPicture.reset();
}

void CZEDropGuideCtrl::Init(int mode, int unused, bool showPicture)
{
    (void)unused;
    // Later calls change nothing, not even the mode.
    if (m_nFlags & FLAG_INITIALISED)
        return;
    if (showPicture)
        m_nFlags |= FLAG_DROP_RECT | FLAG_PICTURE;
    else
        m_nFlags = uint8_t((m_nFlags | FLAG_DROP_RECT) & ~FLAG_PICTURE);
    if (mode == 0) {
        uint8_t option = 0;
        if (CZESettingStore* store = ZE_GetSettingStore())
            store->GetValue(5, 8, option);
        // Without a setting store the option stays 0, which gives mode 2.
        mode = option == 1 ? 3 : option == 2 ? 4 : 2;
    }
    m_nMode = mode;
    // Both branches above set FLAG_DROP_RECT, so the screen area decides whether the window is
    // made.
    if ((m_nFlags & FLAG_DROP_RECT) && !m_rcScreenArea.IsEmpty()) {
        m_pDropContents = std::make_unique<CZEDropContentsWnd>();
        ui::Wnd* owner = nullptr;
        if (ui::HWND parent = GetSafeHwnd() ? ui::GetParent(GetSafeHwnd()) : nullptr)
            owner = ui::Wnd::FromHandle(parent);
        if (!m_pDropContents->CreateLayer(&m_rcScreenArea, owner, false)) {
            VXI_LogOut(EVX_LOG_WARNING, "drop guide: the drop-contents window could not be made");
            // Not fatal: the guide goes on without the landing rectangle, and as it still counts
            // as initialised, no second attempt follows.
            m_pDropContents.reset();
        }
    }
    m_nFlags |= FLAG_INITIALISED;
}

void CZEDropGuideCtrl::Show(bool show)
{
    if (show) {
        CZELayerWnd::Show(true);
        if (m_pDropContents)
            m_pDropContents->Show(true);
        return;
    }
    if (m_pDropContents)
        m_pDropContents->Show(false);
    CZELayerWnd::Show(false);
}

void CZEDropGuideCtrl::MoveTo(int x, int index)
{
    if (GetSafeHwnd()) {
        ui::RECT window;
        GetWindowRect(&window);
        // The line is drawn at m_nHotX inside the window, so it lands on x: for x 500 and a hot
        // spot of 12 the window's left edge goes to 488.
        SetWindowPos(nullptr, x - m_nHotX, window.top, 0, 0,
                     ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    }
    m_nTargetIndex = index;
}

void CZEDropGuideCtrl::ClearDropContents()
{
    if (!m_pDropContents)
        return;
    m_pDropContents->m_rects.clear();
    m_pDropContents->m_nFlags &= uint8_t(~1u);
}

void CZEDropGuideCtrl::SetTarget(void* target)
{
    // The pointer is only compared here. Repeated calls for the same target keep the current
    // rectangle.
    if (target == m_pTarget)
        return;
    Reset();
    // Reset has already repainted without rectangles, so the colour bit can be dropped without
    // another paint.
    ClearDropContents();
    m_pTarget = target;
}

void CZEDropGuideCtrl::Reset()
{
    m_nTargetIndex = -1;
    // SetDropRect does nothing until m_bActive is set again.
    m_bActive = 0;
    if (m_pDropContents)
        m_pDropContents->m_rects.clear();
    PaintLayer();
}

void CZEDropGuideCtrl::SetDropRect(const ui::RECT& screen)
{
    if (!m_bActive || !m_pDropContents || !m_pDropContents->GetSafeHwnd())
        return;
    ui::POINT corners[2] = {{screen.left, screen.top}, {screen.right, screen.bottom}};
    // With the window at (100, 50), the screen point (120, 80) becomes (20, 30).
    ui::MapWindowPoints(nullptr, m_pDropContents->GetSafeHwnd(), corners, 2);
    m_pDropContents->m_rects.assign(1, ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    PaintLayer();
}

void CZEDropGuideCtrl::PaintLayer()
{
    // Returning here skips the drop-contents window too.
    if (!Paintable(*this) || !m_pMemDC || !m_surface.bitmap)
        return;
    ZE_ClearDIBPixels(m_surface, nullptr);
    ui::RECT client;
    GetClientRect(&client);
    if (m_nFlags & FLAG_PICTURE) {
        if (m_pPicture && !m_pPicture->IsEmpty())
            m_pPicture->Draw(m_pMemDC, gdi::POINT{0, 0});
        else if (m_bPlaceholderFill)
            ZE_FillRectGdiplus(m_pMemDC, client, kLineColor, 255);
    }
    if (m_nLineWidth)
        ZE_FillRectGdiplus(m_pMemDC, ui::RECT{m_nHotX, client.top, m_nHotX + m_nLineWidth, client.bottom}, kLineColor,
                           255);
    UpdateLayered();
    if (m_pDropContents && Paintable(*m_pDropContents))
        m_pDropContents->PaintLayer();
}

CZEFieldPlaceData* CZEDropGuideCtrl::GetPlaceData()
{
    // Made on the first request after Init; later requests return the same record, which the guide
    // keeps owning.
    if (!m_pPlaceData && (m_nFlags & FLAG_INITIALISED))
        m_pPlaceData = std::make_unique<CZEFieldPlaceData>();
    return m_pPlaceData.get();
}
