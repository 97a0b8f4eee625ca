/*
 * Paints and colours a flat edit itself and tells the parent when the text may have changed.
 * PreTranslateMessage sees queued messages ahead of the kit edit, posts the content notice and
 * turns the first click into a select-all. WindowProc answers the colour requests with m_pBrush
 * and hands frame painting to PaintFrame. Both focus messages redraw the frame, since its colour
 * can depend on the focus.
 */
#include "ZEEdit.h"

#include "ZEImageHelpers.h"
#include "ZENotify.h"
#include "ui/Input.h"
#include "ui/Window.h"

CZEEdit::CZEEdit() : m_pBrush(gdi::CreateSolidBrush(m_clrBack)) {}

CZEEdit::~CZEEdit()
{
    // The window goes first because it paints with m_pBrush, which WindowProc hands out.
    DestroyWindow();
    gdi::DeleteObject(m_pBrush);
}

void CZEEdit::SetBackColor(gdi::COLORREF color)
{
    // Colour and brush change together: text is drawn on m_clrBack, the rest of the edit is filled
    // with the brush.
    m_clrBack = color;
    gdi::DeleteObject(m_pBrush);
    m_pBrush = gdi::CreateSolidBrush(color);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

ui::BOOL CZEEdit::PreTranslateMessage(ui::MSG* msg)
{
    using namespace ui;
    if (!msg || msg->hwnd != m_hWnd)
        return CZEBaseEdit::PreTranslateMessage(msg);
    switch (msg->message) {
    case WM_LBUTTONDOWN:
        if (m_bSelectOnClick && GetFocus() != m_hWnd) {
            SetFocus();
            SetSel(0, -1);
            // The click ends here; passed on, it would place the caret and drop the selection just
            // made.
            return TRUE;
        }
        break;
    case WM_CHAR:
        if (GetFocus() != m_hWnd)
            return TRUE; // not for an edit without the focus
        // The character is not in the text yet at this point; a posted notice lets the parent read
        // the text afterwards.
        ZE_PostSelfToParent(this, ZE_NOTIFY_CONTENT_CHANGED);
        break;
    case WM_PAINT:
    case WM_IME_NOTIFY:
        ZE_PostSelfToParent(this, ZE_NOTIFY_CONTENT_CHANGED);
        break;
    default:
        break;
    }
    return CZEBaseEdit::PreTranslateMessage(msg);
}

void CZEEdit::PaintFrame()
{
    gdi::Dc* dc = ui::GetWindowDC(m_hWnd);
    if (!dc)
        return;
    ui::RECT w;
    GetWindowRect(&w);
    // The client origin is turned into window coordinates: a window at x 100 whose client starts
    // at screen x 102 gets its hole from x 2.
    ui::POINT origin{0, 0};
    ClientToScreen(&origin);
    ui::RECT client;
    GetClientRect(&client);
    dc->ExcludeClipRect(ui::RECT{origin.x - w.left, origin.y - w.top, origin.x - w.left + client.Width(),
                                 origin.y - w.top + client.Height()});
    if (m_nFrameImage) {
        if (ZEImagePtr picture = ZE_LoadPngResource(m_nFrameImage); picture && !picture->isNull())
            dc->DrawImage(ui::RECT{0, 0, picture->width(), picture->height()}, *picture);
    } else {
        gdi::COLORREF color = m_clrBack;
        // 0xFFFFFFFF stands for no frame colour, so an unfocused frame then blends into the
        // background.
        if (m_bFocusFrame)
            color = ui::GetFocus() == m_hWnd ? m_clrFocusFrame : (m_clrFrame == 0xFFFFFFFFu ? m_clrBack : m_clrFrame);
        dc->FillSolidRect(ui::RECT{0, 0, w.Width(), w.Height()}, color);
    }
    ui::ReleaseDC(m_hWnd, dc);
}

ui::LRESULT CZEEdit::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    switch (message) {
    case WM_KILLFOCUS:
        m_strTextAtFocusLoss = GetWindowText();
        RedrawWindow(nullptr, RDW_FRAME | RDW_INVALIDATE);
        break;
    case WM_SETFOCUS:
        RedrawWindow(nullptr, RDW_FRAME | RDW_INVALIDATE);
        break;
    case WM_MOUSEWHEEL:
        return ui::DefWindowProc(m_hWnd, message, wParam, lParam); // to the parent
    case WM_NCPAINT:
        PaintFrame();
        return 0;
    case kit::OCM_CTLCOLOREDIT:
    case kit::OCM_CTLCOLORSTATIC: {
        auto* dc = reinterpret_cast<gdi::Dc*>(wParam);
        dc->SetBkColor(m_clrBack);
        if (!IsWindowEnabled(m_hWnd))
            dc->SetTextColor(m_clrDisabledText);
        else if (GetStyle() & kit::ES_READONLY)
            dc->SetTextColor(0x666666);
        else if (m_clrFocusText == 0xFFFFFFFFu || GetFocus() != m_hWnd)
            dc->SetTextColor(m_clrText);
        else
            dc->SetTextColor(m_clrFocusText);
        // The edit keeps ownership of the brush; the receiver only paints with it.
        return reinterpret_cast<LRESULT>(m_pBrush);
    }
    default:
        break;
    }
    return CZEBaseEdit::WindowProc(message, wParam, lParam);
}
