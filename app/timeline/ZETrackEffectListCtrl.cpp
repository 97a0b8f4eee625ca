/*
 * Draws a video track's effect row as a child window and answers where a transition would fit in
 * its list. The row and its header point at each other from construction to destruction, and the
 * row's flags steer creation and painting: an open row that is not main fills its own band, while
 * the rest let the owner paint the overlapped rows into the same memory DC. Presses are reported
 * to the parent and the wheel is passed up to it.
 */
#include "ZETrackEffectListCtrl.h"

#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZETrackHeader.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ui/Window.h"

CZETrackEffectListCtrl::CZETrackEffectListCtrl(CZETrackWnd* owner, CZETrackEffectHeader* header, bool main,
                                               bool firstVideo, bool audio)
    : m_pOwner(owner), m_pHeader(header), m_list(this)
{
    if (firstVideo)
        m_nFlags |= ZE_EFROW_BOTTOM;
    if (main)
        m_nFlags |= ZE_EFROW_MAIN;
    if (audio)
        m_nFlags |= ZE_EFROW_AUDIO;
    if (header) {
        header->SetRow(this);
        if (header->m_nFlags & ZE_EFHDR_OPEN)
            m_nFlags |= ZE_EFROW_OPEN;
    }
}

CZETrackEffectListCtrl::~CZETrackEffectListCtrl()
{
    // The header may have been given another row meanwhile, so its pointer is cleared only while
    // it still names this one.
    if (m_pHeader && m_pHeader->GetRow() == this)
        m_pHeader->SetRow(nullptr);
    DestroyWindow();
}

ui::BOOL CZETrackEffectListCtrl::CreateRow(ui::Wnd* parent)
{
    const ui::RECT empty{};
    const uint32_t style = ui::WS_CHILD | ((m_nFlags & ZE_EFROW_BOTTOM) ? 0 : ui::WS_VISIBLE);
    return ZE_CreateWndOfClassPrefix(this, u"CZETELISTCTRL", style, &empty, parent, 1);
}

void CZETrackEffectListCtrl::SetOpen(bool open)
{
    m_nFlags = open ? (m_nFlags | ZE_EFROW_OPEN) : (m_nFlags & ~ZE_EFROW_OPEN);
    RefreshHoverInfo(false);
    if (m_hWnd)
        Invalidate(ui::TRUE);
}

// Relies on the items being in time order. With items 0-10 and 20-30, the span 10-20 skips the
// first (its end 10 <= 10) and gives 1, while 15-25 overlaps the second and gives -1. An item
// equal to ignore never blocks, but it still counts in the returned index.
int CZETrackEffectListCtrl::FindFreeSlot(int ignore, int start, int end) const
{
    for (int i = 0; i < m_list.GetCount(); ++i) {
        if (i == ignore)
            continue;
        const CZEFieldItem* item = m_list.GetItem(i);
        if (item->m_nEnd <= start)
            continue;
        return item->m_nStart >= end ? i : -1;
    }
    return m_list.GetCount();
}

CZETrackRulerWnd* CZETrackEffectListCtrl::ConversionRuler() const
{
    return m_pOwner ? m_pOwner->GetRuler() : nullptr;
}

void CZETrackEffectListCtrl::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    {
        // The inner block ends the memory DC's life before EndPaint gives dc back.
        CZEMemDC memory(dc, m_hWnd);
        if (memory) {
            ui::RECT client;
            GetClientRect(&client);
            const bool open = (m_nFlags & ZE_EFROW_OPEN) && !(m_nFlags & ZE_EFROW_MAIN);
            if (open) {
                memory->FillSolidRect(client, (m_nFlags & ZE_EFROW_LOCKED) ? 0x111111 : ZE_EFROW_FACE);
            } else {
                // A closed strip lies over the clip row's bottom edge: the
                // rows under it show through.
                memory->FillSolidRect(client, 0x111111);
                if (m_pOwner)
                    m_pOwner->PaintOverlappingRows(memory.GetDC(), this);
            }
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZETrackEffectListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_LBUTTONDOWN:
    case ui::WM_RBUTTONDOWN:
        SetFocus();
        ZE_SendSelfToParent(this, 4);
        return 0;
    case ui::WM_MOUSEWHEEL:
        if (const ui::HWND parent = ui::GetParent(m_hWnd))
            return ui::SendMessage(parent, message, wParam, lParam);
        return 0;
    default:
        break;
    }
    return TZERulerConversions<CQFListWnd>::WindowProc(message, wParam, lParam);
}
