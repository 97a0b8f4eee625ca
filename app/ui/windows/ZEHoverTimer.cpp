/*
 * Polls the cursor on a repeating timer; the first tick that finds it gone ends the polling, so
 * each hover needs a new start.
 */
#include "ZEHoverTimer.h"

#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Timers.h"
#include "ui/Window.h"

void ZE_StartHoverTimer(ui::HWND window)
{
    if (window && ui::IsWindow(window))
        ui::SetTimer(window, ZE_HOVER_TIMER_ID, ZE_HOVER_TIMER_MS, &ZE_HoverTimerProc);
}

void ZE_HoverTimerProc(ui::HWND window, ui::UINT /*message*/, uintptr_t id, uint32_t /*time*/)
{
    ui::POINT cursor;
    ui::RECT rect;
    // A failed cursor or rectangle query also counts as having left.
    if (ui::GetCursorPos(&cursor) && ui::GetWindowRect(window, &rect) && rect.Contains(cursor) &&
        ui::WindowFromPoint(cursor) == window)
        return;
    ui::KillTimer(window, id);
    ui::PostMessage(window, ui::WM_MOUSELEAVE, 0, 0);
}
