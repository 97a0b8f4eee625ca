/*
 * Lays out, paints and hit-tests a grid of picture items on a layered window. Create uses the grid
 * fields for the pictures and the window's size, and ItemRect reads them again on each call, so
 * they are set before Create and left alone after it. Painting and mouse handling both go through
 * ItemRect, which keeps what is drawn and what reacts in the same place. WindowProc turns mouse
 * messages into hover, pressed and chosen indices.
 */
#include "ZEBasePopupWnd.h"

#include <QPainter>

#include "ZEScale.h"

namespace {
constexpr int kPopupMargin = 8, kPopupGap = 4;
} // namespace

CZEBasePopupWnd::CZEBasePopupWnd(ui::Wnd* owner, gdi::COLORREF color, int backgroundId)
    : CZERoundRectWnd(owner, color, backgroundId)
{
}

// Negative grid values fail before a window exists; zeros pass and leave only the margins. At 100
// %, four columns and two rows of 40 x 30 items give 44 x 4 + 16 = 192 by 34 x 2 + 16 = 84.
ui::BOOL CZEBasePopupWnd::Create(ui::Wnd* owner)
{
    if (m_nColumns < 0 || m_nRows < 0 || m_nCount < 0)
        return ui::FALSE;
    if (!CZERoundRectWnd::Create(owner))
        return ui::FALSE;
    m_pictures.clear();
    // Without a first id a null entry is stored, so that entry i still belongs to item i.
    for (int i = 0; i < m_nCount; ++i)
        m_pictures.push_back(m_nFirstId ? ZE_LoadScaledPngResource(m_nFirstId + i) : nullptr);
    const int width = ZE_ScaleInt((m_nItemWidth + kPopupGap) * m_nColumns + 2 * kPopupMargin);
    const int height = ZE_ScaleInt((m_nItemHeight + kPopupGap) * m_nRows + 2 * kPopupMargin);
    SetWindowPos(nullptr, 0, 0, width, height, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    return ui::TRUE;
}

ui::RECT CZEBasePopupWnd::ItemRect(int index) const
{
    if (index < 0 || index >= m_nCount || m_nColumns <= 0)
        return ui::RECT{0, 0, 0, 0};
    const int column = index % m_nColumns, row = index / m_nColumns;
    // The whole offset is scaled, not its parts, so a cell's right edge equals its neighbour's
    // left edge at any scale. With 40 wide items at 100 %, column 1 runs from 52 to 96.
    const int left = ZE_ScaleInt(kPopupMargin + column * (m_nItemWidth + kPopupGap));
    const int top = ZE_ScaleInt(kPopupMargin + row * (m_nItemHeight + kPopupGap));
    return ui::RECT{left, top, ZE_ScaleInt(kPopupMargin + (column + 1) * (m_nItemWidth + kPopupGap)),
                    ZE_ScaleInt(kPopupMargin + (row + 1) * (m_nItemHeight + kPopupGap))};
}

int CZEBasePopupWnd::ItemAt(ui::POINT point) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (ItemRect(i).Contains(point))
            return i;
    return -1;
}

void CZEBasePopupWnd::PaintItems()
{
    if (!m_pLayer || !m_pLayer->m_dib.bitmap || !m_pLayer->m_pDC)
        return;
    QPainter p;
    if (!m_pLayer->m_pDC->BeginPainter(p))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = ZE_ScaleInt(3);
    for (int i = 0; i < m_nCount; ++i) {
        const ui::RECT cell = ItemRect(i);
        const QRectF box(cell.left + 0.5, cell.top + 0.5, cell.Width() - 1.0, cell.Height() - 1.0);
        // The highlight counts from 1 and the hover from 0: a highlight of 3 marks item 2, and it
        // wins over the hover.
        if (i + 1 == m_nHighlight) {
            p.setPen(QPen(QColor(0xF2, 0x36, 0x56), ZE_ScaleInt(100) / 100.0 * 1.5));
            p.setBrush(QColor(0x44, 0x44, 0x44));
            p.drawRoundedRect(box, radius, radius);
        } else if (i == m_nHover) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x55, 0x55, 0x55));
            p.drawRoundedRect(box, radius, radius);
        }
        const gdi::Image* picture = size_t(i) < m_pictures.size() ? m_pictures[size_t(i)].get() : nullptr;
        if (picture && !picture->isNull()) {
            const int w = ZE_ScaleInt(m_nItemWidth), h = ZE_ScaleInt(m_nItemHeight);
            const int x = cell.left + (cell.Width() - w) / 2, y = cell.top + (cell.Height() - h) / 2;
            p.drawImage(QRect(x, y, w, h), *picture);
        }
    }
    // The painter has to finish with the layer's DC before UpdateLayeredWindow copies its pixels
    // to the screen.
    p.end();
    ui::RECT window;
    GetWindowRect(&window);
    const ui::POINT position{window.left, window.top};
    const gdi::SIZE size{window.Width(), window.Height()};
    const ui::POINT source{0, 0};
    ui::BLENDFUNCTION_ULW blend;
    ui::UpdateLayeredWindow(GetSafeHwnd(), &position, &size, m_pLayer->m_pDC, &source, &blend, ui::ULW_ALPHA);
}

ui::LRESULT CZEBasePopupWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_PAINT: {
        const ui::LRESULT result = CZERoundRectWnd::WindowProc(message, wParam, lParam);
        PaintItems();
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        const int hover = ItemAt(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        if (hover != m_nHover) {
            m_nHover = hover;
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW);
        }
        return 0;
    }
    case ui::WM_LBUTTONDOWN:
        m_nPressed = ItemAt(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_LBUTTONUP: {
        const int item = ItemAt(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        // Press and release have to land on the same item. Both are -1 outside the items, hence
        // the test for item >= 0.
        const bool clicked = item >= 0 && item == m_nPressed;
        m_nPressed = -1;
        if (clicked) {
            m_nChosen = item;
            // Posted, so this handler does not wait for the target's reaction. lParam holds a
            // ui::Wnd pointer and has to be cast back to that type first.
            if (m_pNotifyTarget && m_pNotifyTarget->GetSafeHwnd())
                m_pNotifyTarget->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM,
                                             reinterpret_cast<ui::LPARAM>(static_cast<ui::Wnd*>(this)));
        }
        return 0;
    }
    default:
        return CZERoundRectWnd::WindowProc(message, wParam, lParam);
    }
}
