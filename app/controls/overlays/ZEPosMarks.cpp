/*
 * Draws the layered marks into a memory surface and pushes it with UpdateLayered, so a move only
 * shifts the window and WM_PAINT has nothing to draw. A mark is created hidden with a 1 by 1
 * surface, gets its real surface from WM_SIZE, and paints only once it is showing. The position
 * bar repaints on each showing, refresh and resize, while the guide keeps a painted bit and draws
 * once. Both are placed through MoveLeftTo, with the pixel column of the line, not the window
 * edge, landing on the requested position. The select bar stands apart and fills itself in an
 * ordinary WM_PAINT.
 */
#include "ZEPosMarks.h"

#include "VXLog.h"
#include "ZEDib.h"
#include "ZEDraw.h"
#include "ZEScale.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int kHeadId = 3118, kInactiveHeadId = 3316;
constexpr gdi::COLORREF kInactive = 0x666666, kHeadBlock = 0x0000FF, kSelected = 0x5636F2;

// Moves a mark's window so that its left edge is at x of its owner's client
// area (the owner's pixels are what the marks' owners count in), keeping its
// screen top; no size, z-order or activation change.
void MoveLeftTo(ui::Wnd& mark, int x)
{
    // The current screen top is read first because SetWindowPos needs both coordinates and only
    // the left edge is meant to change.
    ui::RECT window;
    mark.GetWindowRect(&window);
    ui::POINT at{x, 0};
    // For a pop-up GetParent answers the owner. Only the x of the converted point is used; without
    // an owner x is taken as a screen coordinate.
    if (ui::HWND owner = ui::GetParent(mark.GetSafeHwnd()))
        ui::ClientToScreen(owner, &at);
    mark.SetWindowPos(nullptr, at.x, window.top, 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

} // namespace

// ---- Layered base -----------------------------------------------------------

CZEMarkLayerWnd::~CZEMarkLayerWnd() = default;

ui::BOOL CZEMarkLayerWnd::CreateLayer(ui::Wnd* owner)
{
    // The three-argument base overload makes the window; this one adds the surface and undoes the
    // window if that fails, so a caller never keeps half a mark.
    if (!CreateLayer(nullptr, owner, false))
        return ui::FALSE;
    // The memory context now; the surface follows the window's size.
    if (!ResizeSurface(gdi::SIZE{1, 1})) {
        VXI_LogOut(EVX_LOG_ERROR, "position mark: the layer could not be made");
        DestroyWindow();
        return ui::FALSE;
    }
    return ui::TRUE;
}

void CZEMarkLayerWnd::Show(bool show)
{
    // The window is shown before it is painted, because the PaintLayer methods return at once
    // while IsPaintable is false, and that needs a showing window.
    ShowWindow(show ? ui::SW_SHOWNOACTIVATE : ui::SW_HIDE);
    if (show)
        PaintLayer();
}

bool CZEMarkLayerWnd::IsPaintable() { return IsShowing() && m_surface.bitmap; }

ui::LRESULT CZEMarkLayerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        // A zero width or height keeps the old surface, and before CreateLayer has made the memory
        // context there is nothing to resize.
        if (m_pMemDC && ui::LOWORD(lParam) && ui::HIWORD(lParam))
            ResizeSurface(gdi::SIZE{int(ui::LOWORD(lParam)), int(ui::HIWORD(lParam))});
        break;
    case ui::WM_PAINT: {
        // The empty BeginPaint and EndPaint pair validates the window; without it WM_PAINT would
        // keep coming back.
        ui::PAINTSTRUCT ps;
        ui::BeginPaint(GetSafeHwnd(), &ps);
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_KEYDOWN: {
        // The hook takes a whole MSG, so one is rebuilt from the arguments; its time and pointer
        // position stay zero. An answer of 0 lets the key go on to the base class.
        ui::MSG msg{};
        msg.hwnd = GetSafeHwnd();
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        if (OnLayerKey(&msg))
            return 0;
        break;
    }
    default:
        break;
    }
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}

// ---- Position bar -----------------------------------------------------------

CZEPosBar::CZEPosBar() : m_nHeadHeight(ZE_ScaleInt(7)), m_nLineX((ZE_ScaleInt(7) - 1) / 2) {}

CZEPosBar::~CZEPosBar()
{
    m_pHead.reset();
    m_pInactiveHead.reset();
}

ui::BOOL CZEPosBar::Create(ui::Wnd* parent)
{
    if (!CreateLayer(parent))
        return ui::FALSE;
    // This resize sends WM_SIZE, which replaces the 1 by 1 surface; the paint that follows it does
    // nothing while the bar is still hidden.
    SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(7), ZE_ScaleInt(32),
                 ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    m_pHead = ZE_LoadScaledPngResource(kHeadId);
    m_pInactiveHead = ZE_LoadScaledPngResource(kInactiveHeadId);
    if (m_pHead)
        m_szHead = gdi::SIZE{m_pHead->width(), m_pHead->height()};
    // Starts from an empty surface, so no stray pixels are there before the first PaintLayer.
    if (m_surface.bitmap)
        ZE_ClearDIBPixels(m_surface, nullptr);
    return ui::TRUE;
}

void CZEPosBar::Show(bool show) { CZEMarkLayerWnd::Show(show); }

// Positions count from m_nRangeStart. With a range of 100 to 300, positions 0 to 200 are inside:
// 50 puts the line at owner pixel 150, so with m_nLineX 3 the window's left edge goes to 147,
// while 201 hides the bar.
bool CZEPosBar::SetPosition(int position, bool force)
{
    bool wanted;
    if (position < 0 || position > m_nRangeEnd - m_nRangeStart) {
        m_nFlags |= ZE_POSBAR_OUT_OF_RANGE;
        // The outside position is stored too, so a later return to the last inside position counts
        // as a change and is not dropped by the early exit.
        m_nPosition = position;
        wanted = false;
    } else {
        // Only the position is compared, so after a change of the range the same position needs
        // force to move the bar.
        if (position == m_nPosition && !force)
            return false;
        m_nPosition = position;
        MoveLeftTo(*this, position + m_nRangeStart - m_nLineX);
        m_nFlags &= ~ZE_POSBAR_OUT_OF_RANGE;
        // A held bar still follows the position, so it is in the right place when the hold ends;
        // only the showing is left out.
        if (m_nFlags & ZE_POSBAR_HELD_HIDDEN)
            return true;
        wanted = true;
    }
    // Show runs only when the visibility changes, which spares a repaint on every step of a moving
    // bar.
    if (bool(ui::IsWindowVisible(GetSafeHwnd())) != wanted)
        Show(wanted);
    return true;
}

void CZEPosBar::Refresh()
{
    // A bar that is held or out of range must stay hidden, and the showing below would break that.
    if (m_nFlags & (ZE_POSBAR_HELD_HIDDEN | ZE_POSBAR_OUT_OF_RANGE))
        return;
    if (!ui::IsWindowVisible(GetSafeHwnd()))
        Show(true);
    else
        PaintLayer();
}

void CZEPosBar::PaintLayer()
{
    if (!IsPaintable())
        return;
    gdi::Dc* dc = m_pMemDC;
    // The old picture has to go first, or its pixels would remain wherever the new one does not
    // cover them.
    ZE_ClearDIBPixels(m_surface, nullptr);
    const bool inactive = (m_nFlags & ZE_POSBAR_INACTIVE) != 0;
    gdi::RECT client;
    GetClientRect(&client);
    // Both pictures must have loaded, otherwise both states fall back to the plain block, so
    // active and inactive heads keep the same shape.
    if (m_pHead && m_pInactiveHead)
        ZE_DrawImageAt(dc, inactive ? m_pInactiveHead.get() : m_pHead.get(), gdi::POINT{client.left, client.top});
    else if (m_nHeadHeight)
        ZE_FillRectGdiplus(dc, gdi::RECT{client.left, client.top, client.right, client.top + m_nHeadHeight},
                           inactive ? kInactive : kHeadBlock, 255);
    if (m_nLineWidth) {
        // The line runs from the top of the window, over the head, down to the bottom.
        ZE_FillRectGdiplus(dc, gdi::RECT{client.left + m_nLineX, client.top, client.left + m_nLineX + m_nLineWidth,
                                         client.bottom},
                           inactive ? kInactive : m_clrLine, 255);
    }
    UpdateLayered();
}

int CZEPosBar::OnLayerKey(ui::MSG* message)
{
    // Without a callback the answer is 0 and the key gets its default handling.
    return m_pKeyProc ? int(m_pKeyProc(1, message, m_pKeyContext)) : 0;
}

ui::LRESULT CZEPosBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_SIZE) {
        // The new size came with a new, empty surface (on X11 after the
        // owner's placing returned): a shown bar draws itself again.
        const ui::LRESULT result = CZEMarkLayerWnd::WindowProc(message, wParam, lParam);
        PaintLayer();
        return result;
    }
    if (message == ui::WM_MOUSEMOVE && m_pMouseTarget && m_pMouseTarget->GetSafeHwnd()) {
        // The bar gives up its own capture before the target takes it; from then on the mouse
        // messages go to the target even while the pointer is over the bar.
        if (ui::GetCapture() == GetSafeHwnd())
            ui::ReleaseCapture();
        ui::SetForegroundWindow(m_pMouseTarget->GetSafeHwnd());
        ui::BringWindowToTop(m_pMouseTarget->GetSafeHwnd());
        m_pMouseTarget->SetCapture();
        return 0;
    }
    return CZEMarkLayerWnd::WindowProc(message, wParam, lParam);
}

// ---- Guide ------------------------------------------------------------------

CZEPosGuideCtrl::CZEPosGuideCtrl(gdi::COLORREF color, int headPictureId) : m_clrColor(color)
{
    if (headPictureId)
        m_pHead = ZE_LoadScaledPngResource(headPictureId);
    if (m_pHead) {
        m_nPictureWidth = m_pHead->width();
        m_nPictureHeight = m_pHead->height();
        // Centres the line under the picture: a width of 9 and a line of 1 give column 4. Without
        // a picture the line stays at column 0.
        m_nLineX = (m_nPictureWidth - m_nLineWidth) / 2;
    }
}

CZEPosGuideCtrl::~CZEPosGuideCtrl()
{
    m_pSpan.reset();
    m_pHead.reset();
}

// Stores the two ends as given and replaces an earlier span; the visibility is judged again only
// by the next MoveTo.
void CZEPosGuideCtrl::SetSpan(int start, int end) { m_pSpan = std::unique_ptr<int[]>(new int[2]{start, end}); }

void CZEPosGuideCtrl::MoveTo(int x)
{
    ui::RECT window;
    GetWindowRect(&window);
    const int left = x - m_nLineX, right = left + window.Width();
    bool show = false;
    // The guide counts as inside while its window touches the span widened by m_nLineX on both
    // sides. With a span of 100 to 200, a 9-pixel window and m_nLineX 4, x from 91 to 208 is
    // inside; at 90 the right edge is 95, short of 96. Without a span the visibility is left to
    // the caller.
    if (!m_pSpan || (right >= m_pSpan[0] - m_nLineX && m_pSpan[1] + m_nLineX >= left)) {
        show = m_pSpan && !ui::IsWindowVisible(GetSafeHwnd());
    } else if (ui::IsWindowVisible(GetSafeHwnd())) {
        ShowWindow(ui::SW_HIDE);
    }
    MoveLeftTo(*this, left);
    // Showing waits until after the move, so the guide does not flash up at its old place.
    if (show) {
        ShowWindow(ui::SW_SHOWNOACTIVATE);
        PaintLayer();
    }
}

void CZEPosGuideCtrl::PaintLayer()
{
    // The painted bit is set only at the end, so a call on a hidden guide does not use up the one
    // painting. While it is set, new colours or gaps are not drawn.
    if (!IsPaintable() || (m_nFlags & 0x01))
        return;
    gdi::Dc* dc = m_pMemDC;
    ZE_ClearDIBPixels(m_surface, nullptr);
    gdi::RECT client;
    GetClientRect(&client);
    const int saved = dc->SaveDC();
    // The gap columns are cut from the clip and stay empty as cleared; if both gaps are set, only
    // the left one counts.
    if (m_nLeftGap)
        dc->ExcludeClipRect(gdi::RECT{client.left, client.top, client.left + m_nLeftGap, client.bottom});
    else if (m_nRightGap)
        dc->ExcludeClipRect(gdi::RECT{client.right - m_nRightGap, client.top, client.right, client.bottom});
    DrawGuide(dc, client);
    dc->RestoreDC(saved);
    UpdateLayered();
    m_nFlags |= 0x01;
}

void CZEPosGuideCtrl::DrawGuide(gdi::Dc* dc, const gdi::RECT& r)
{
    int lineTop = r.top;
    // A picture wins over a plain head block, and the line starts below whichever is drawn; with
    // neither it starts at the top.
    if (m_pHead) {
        ZE_DrawImageAt(dc, m_pHead.get(), gdi::POINT{r.left, r.top});
        lineTop = r.top + m_nPictureHeight;
    } else if (m_nHeadHeight) {
        ZE_FillRectGdiplus(dc, gdi::RECT{r.left, r.top, r.right, r.top + m_nHeadHeight}, m_clrColor, 255);
        lineTop = r.top + m_nHeadHeight;
    }
    if (m_nLineWidth)
        ZE_FillRectGdiplus(dc, gdi::RECT{r.left + m_nLineX, lineTop, r.left + m_nLineX + m_nLineWidth, r.bottom},
                           m_clrColor, 255);
}

// ---- Select bar -------------------------------------------------------------

ui::LRESULT CZESelectBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        if (dc) {
            gdi::RECT client;
            GetClientRect(&client);
            // The fill covers the whole client area, which is why WM_ERASEBKGND can skip erasing.
            // m_bSelected is a plain field, so a change shows only with the next paint.
            dc->FillSolidRect(client, m_bSelected ? kSelected : m_clrColor);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_ERASEBKGND:
        return 1;
    default:
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
}
