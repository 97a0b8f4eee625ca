/*
 * Draws a pop-up as one per-pixel alpha picture and reports clicks outside it. Creation makes the
 * layer, then the content; a new size replaces the layer's DIB and places the companion, and a
 * paint draws body and frame into that DIB and hands it to the system in one call. ShowAt sets the
 * arm bit, and outside clicks or a lost activation are posted only while it is set. The pop-up
 * does not hide itself then: the notify target must answer the posted message.
 */
#include "ZEXLayWnd.h"

#include <algorithm>

#include "VXLog.h"
#include "ZEPopupTracker.h"

namespace {

constexpr gdi::COLORREF kFrameColor = 0x444444;
constexpr gdi::COLORREF kTransparent = 0xFFFFFFFFu;

} // namespace

CZELayer::~CZELayer()
{
    // The context goes first: it still has the DIB selected.
    gdi::Dc::DeleteDC(m_pDC);
    ZE_FreeDIB(m_dib);
}

bool CZELayer::Create()
{
    gdi::Dc* windowDc = ui::GetDC(m_hWnd);
    if (!windowDc)
        return false;
    m_pDC = gdi::Dc::CreateCompatibleDC(windowDc);
    ui::ReleaseDC(m_hWnd, windowDc);
    return m_pDC != nullptr;
}

bool CZELayer::Resize(gdi::SIZE size)
{
    if (m_dib.bitmap && size.cx == m_nWidth && size.cy == m_nHeight)
        return true;
    SZE_DIB fresh;
    // When this fails nothing has been replaced: the earlier DIB, its size and the context's
    // selection stay in use together.
    if (!m_pDC || !ZE_InitDIB(fresh, size))
        return false;
    // The new DIB is selected before the old one is freed, so the context
    // never holds a freed bitmap.
    m_pDC->SelectObject(fresh.bitmap);
    ZE_FreeDIB(m_dib);
    m_dib = fresh;
    m_nWidth = size.cx;
    m_nHeight = size.cy;
    return true;
}

CZEXLayWnd::~CZEXLayWnd()
{
    if (CZEPopupTracker* tracker = ZE_GetPopupTracker())
        tracker->ClearCurrent();
    m_pCompanion.reset();
}

ui::BOOL CZEXLayWnd::Create(ui::Wnd* owner)
{
    return ZE_CreateZEWndEx(this, ui::WS_EX_NOACTIVATE | ui::WS_EX_LAYERED, owner ? owner->GetSafeHwnd() : nullptr);
}

int CZEXLayWnd::InitLayout()
{
    gdi::SIZE size{};
    if (m_pBackground)
        m_pBackground->GetSize(size);
    m_szInset = gdi::SIZE{std::max(0, size.cx), std::max(0, size.cy)};
    return 1;
}

void CZEXLayWnd::PlaceCompanion(const ui::RECT& rect)
{
    if (ui::Wnd* companion = LiveCompanion())
        companion->MoveWindow(rect, ui::TRUE);
}

void CZEXLayWnd::ShowAt(CZEXLayWnd* popup, bool show, const ui::POINT* point)
{
    if (!popup || !popup->GetSafeHwnd())
        return;
    CZEPopupTracker* tracker = ZE_GetPopupTracker();
    if (!show) {
        if (tracker)
            tracker->ClearCurrent();
        // Bit 0 is cleared before anything is hidden, so a message that arrives during the hiding
        // finds the pop-up disarmed and posts nothing.
        popup->m_nState &= uint8_t(~1u);
        if (ui::Wnd* companion = popup->LiveCompanion())
            companion->ShowWindow(ui::SW_HIDE);
        if (popup->IsWindowVisible())
            popup->ShowWindow(ui::SW_HIDE);
        return;
    }
    if (!point)
        return;
    if (!popup->IsWindowVisible()) {
        popup->SetWindowPos(nullptr, point->x, point->y, 0, 0,
                            ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        popup->ShowWindow(ui::SW_SHOW);
        // RDW_UPDATENOW runs Paint before this returns, so the layered window has its picture
        // before the companion is shown.
        popup->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
        if (ui::Wnd* companion = popup->LiveCompanion())
            companion->ShowWindow(ui::SW_SHOW);
        if (tracker) {
            tracker->m_nMode = 0;
            tracker->m_pCurrent = popup;
            tracker->m_nMask = ZE_POPUP_TRACK_MASK;
        }
    }
    // Arming stands outside the block above: a pop-up that is already visible is not moved or
    // registered again, yet it is armed.
    popup->m_nState |= 1;
}

int CZEXLayWnd::OnMouseCommand(int /*code*/, uint32_t /*mask*/)
{
    return 0;
}

bool CZEXLayWnd::HitTest(const QPoint& point)
{
    ui::RECT rect;
    return GetSafeHwnd() && ui::GetWindowRect(GetSafeHwnd(), &rect) && rect.Contains(ui::POINT{point.x(), point.y()});
}

void CZEXLayWnd::OnOutsideClick(uint32_t /*bits*/, const QPoint& point, int /*flag*/)
{
    if (!HitTest(point) && IsArmed())
        PostOutside();
}

// Posted rather than sent, so the target acts after the current handler has returned and can
// destroy the pop-up then. The cast matters: the class has two bases, and the receiver gets the
// address as that of a ui::Wnd.
void CZEXLayWnd::PostOutside()
{
    // The pop-up window object is what the target compares with its pop-ups.
    if (m_pNotifyTarget && m_pNotifyTarget->GetSafeHwnd())
        m_pNotifyTarget->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_OUTSIDE,
                                     reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this)));
}

ui::LRESULT CZEXLayWnd::OnCreate(ui::LPARAM lParam)
{
    // The base class handles WM_CREATE before the layer and the content are made; a -1 from here
    // makes the window's creation fail.
    if (CZEWnd::WindowProc(ui::WM_CREATE, 0, lParam) == -1)
        return -1;
    m_pLayer = std::make_unique<CZELayer>(GetSafeHwnd());
    if (!m_pLayer->Create()) {
        VXI_LogOut(EVX_LOG_ERROR, "CZEXLayWnd: the layer could not be made");
        return -1;
    }
    ModifyStyleEx(0, ui::WS_EX_LAYERED);
    if (!InitLayout())
        return -1;
    if (ui::Wnd* companion = LiveCompanion())
        companion->ShowWindow(ui::SW_HIDE);
    return 0;
}

void CZEXLayWnd::OnSize(int width, int height)
{
    if (width <= 0 || height <= 0 || !m_pLayer)
        return;
    if (!m_pLayer->Resize(gdi::SIZE{width, height}))
        VXI_LogOut(EVX_LOG_ERROR, "CZEXLayWnd: no layer of %d x %d", width, height);
    // The inset is taken off both sides: a 39 x 150 window with an inset of 10 x 13 gives 10, 13
    // to 29, 137, which is 19 x 124.
    PlaceCompanion(ui::RECT{m_szInset.cx, m_szInset.cy, width - m_szInset.cx, height - m_szInset.cy});
}

void CZEXLayWnd::OnMove()
{
    ui::Wnd* companion = LiveCompanion();
    if (!companion)
        return;
    ui::POINT origin{0, 0};
    ClientToScreen(&origin);
    companion->SetWindowPos(nullptr, origin.x + m_szInset.cx, origin.y + m_szInset.cy, 0, 0,
                            ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void CZEXLayWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    // This pair only validates the window, which stops further WM_PAINT messages; the picture goes
    // out through UpdateLayeredWindow below.
    ui::BeginPaint(GetSafeHwnd(), &ps);
    ui::EndPaint(GetSafeHwnd(), &ps);
    if (!m_pBackground || !m_pLayer || !m_pLayer->m_dib.bitmap)
        return;
    gdi::Dc* dc = m_pLayer->m_pDC;
    // The DIB keeps its pixels between paints; without clearing, the last picture could show
    // through the transparent parts.
    ZE_ClearDIBPixels(m_pLayer->m_dib, nullptr);
    const gdi::SIZE size{m_pLayer->m_nWidth, m_pLayer->m_nHeight};
    m_pBackground->PaintSize(dc, size, m_crColor, kTransparent);
    if (m_pFrame)
        m_pFrame->PaintSize(dc, size, kFrameColor, kTransparent);
    ui::RECT window;
    GetWindowRect(&window);
    const ui::POINT position{window.left, window.top};
    const gdi::SIZE windowSize{window.Width(), window.Height()};
    const ui::POINT source{0, 0};
    ui::BLENDFUNCTION_ULW blend; // source over, constant alpha 255, per-pixel alpha
    ui::UpdateLayeredWindow(GetSafeHwnd(), &position, &windowSize, dc, &source, &blend, ui::ULW_ALPHA);
}

ui::LRESULT CZEXLayWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        return OnCreate(lParam);
    case ui::WM_SIZE:
        OnSize(ui::LOWORD(uintptr_t(lParam)), ui::HIWORD(uintptr_t(lParam)));
        break;
    case ui::WM_MOVE:
        OnMove();
        break;
    case ui::WM_PAINT:
        Paint();
        return 0;
    // Reported as erased, so no default background is drawn; the window's look comes from the
    // layer alone.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_NCPAINT:
        return 0;
    case ui::WM_ACTIVATEAPP:
        if (!wParam && IsArmed())
            PostOutside();
        break;
    case ui::WM_DESTROY:
        // A destroyed window must never stay the tracker's pop-up.
        if (CZEPopupTracker* tracker = ZE_GetPopupTracker(); tracker && tracker->m_pCurrent == this)
            tracker->ClearCurrent();
        break;
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// Only fills in the records. The window comes later with Create, and InitLayout then measures the
// background set here.
CZERoundRectWnd::CZERoundRectWnd(ui::Wnd* notifyTarget, gdi::COLORREF color, int backgroundId)
{
    m_pNotifyTarget = notifyTarget;
    m_crColor = color;
    auto background = std::make_unique<CZE1SegImgData>();
    background->m_nCornerId = backgroundId;
    m_pBackground = std::move(background);
    auto frame = std::make_unique<CZECNLTSegFrameImgData>();
    frame->m_nCornerId = 3336;
    frame->m_nSideId = 3340;
    frame->m_nTopId = 3334;
    m_pFrame = std::move(frame);
}
