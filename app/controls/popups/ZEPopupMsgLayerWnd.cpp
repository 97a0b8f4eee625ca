/*
 * Sizes a bubble to one line of text, shows it and limits its life with a window timer. LayoutText
 * has to run after the text or font changes and before Show, which draws with the stored path and
 * text rectangle.
 */
#include "ZEPopupMsgLayerWnd.h"

#include "ZEDib.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEWnd.h"
#include "ui/Window.h"

namespace {

constexpr int kBorder = 7, kTextInset = 10;

} // namespace

void CZEPopupMsgLayerWnd::LayoutText()
{
    const int t = m_hFont && !m_strText.empty() ? ZE_GetTextWidth(m_strText.c_str(), m_hFont) : 0;
    const int h = m_hFont ? ZE_GetFontLineHeight(m_hFont) : 0;
    const int border = ZE_ScaleInt(kBorder), inset = ZE_ScaleInt(kTextInset);
    // Must precede BuildPath, which reads the new client size. At scale 1, text 100 wide and 16
    // high gives 134 × 30.
    MoveWindow(0, 0, t + 2 * border + 2 * inset, h + 2 * border);
    BuildPath();
    m_rcText = m_rcBody;
    m_rcText.left += inset + border;
    m_rcText.right = m_rcText.left + t;
    m_rcText.top += border;
    m_rcText.bottom = m_rcText.top + h;
}

void CZEPopupMsgLayerWnd::Show(bool show)
{
    if (!GetSafeHwnd())
        return;
    const bool visible = ui::IsWindowVisible(GetSafeHwnd());
    if (!show) {
        KillTimer(ZE_POPUP_MSG_TIMER);
        if (visible)
            ShowWindow(ui::SW_HIDE);
        return;
    }
    if (visible)
        return;
    SetTimer(ZE_POPUP_MSG_TIMER, ZE_POPUP_MSG_LIFE_MS, nullptr);
    ShowWindow(ui::SW_SHOWNOACTIVATE);
    if (!ui::IsWindowVisible(GetSafeHwnd()))
        return;
    PaintLayer(); // the bubble's shape, pushed
    if (m_surface.bitmap && m_hFont && !m_strText.empty()) {
        ZE_DrawTextToBitmap(m_surface, m_strText.c_str(), m_rcText, m_hFont, kTextColor);
        // PaintLayer pushed the shape without text, so a second push is needed; another PaintLayer
        // on its own would clear the text again.
        UpdateLayered();
    }
}

ui::LRESULT CZEPopupMsgLayerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_TIMER:
        if (wParam == ZE_POPUP_MSG_TIMER) {
            // Window timers repeat, so this one is stopped before its single request is posted.
            KillTimer(ZE_POPUP_MSG_TIMER);
            ZE_PostToMainFrame(ZE_FRAME_CMD_POPUP_MSG, 0);
            return 0;
        }
        break;
    case ui::WM_DESTROY:
        KillTimer(ZE_POPUP_MSG_TIMER);
        break;
    default:
        break;
    }
    return CZEPopupLayerWnd::WindowProc(message, wParam, lParam);
}
