#include "QFWnd.h"

void CQFWnd::SetRedrawEx(int suspend)
{
    if (suspend) {
        SendMessage(ui::WM_SETREDRAW, 0);
        return;
    }
    SendMessage(ui::WM_SETREDRAW, 1);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

ui::LRESULT CQFWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The framework windows have no drop-down buttons to filter: every
    // command reaches the window's own handling.
    if (message == ui::WM_COMMAND)
        return ui::Wnd::WindowProc(message, wParam, lParam);
    return CZEWnd::WindowProc(message, wParam, lParam);
}
