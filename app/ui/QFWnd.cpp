/*
 * Adds redraw suspension, message routing and creation by class prefix to the framework's windows.
 * WM_COMMAND goes straight to ui::Wnd, past CZEWnd, while other messages pass through CZEWnd.
 */
#include "QFWnd.h"

#include "VXLog.h"

void CQFWnd::SetRedrawEx(int suspend)
{
    if (suspend) {
        SendMessage(ui::WM_SETREDRAW, 0);
        return;
    }
    SendMessage(ui::WM_SETREDRAW, 1);
    // Changes made while redrawing was off have not been painted, so the whole window is
    // invalidated, erased and updated at once.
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

ui::BOOL ZE_CreateWndOfClassPrefix(ui::Wnd* window, const char16_t* prefix, uint32_t style, const ui::RECT* rect,
                                   ui::Wnd* parent, ui::UINT id)
{
    if (!window || !prefix || !*prefix) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_CreateWndOfClassPrefix: %s", window ? "no class prefix" : "no window object");
        return ui::FALSE;
    }
    // The prefix is turned into a registered class name; an empty name means there is no class to
    // create from.
    const std::u16string cls = ZE_RegisterWndClass(prefix);
    if (cls.empty())
        return ui::FALSE;
    return window->Create(cls.c_str(), u"", style, rect, parent, id);
}
