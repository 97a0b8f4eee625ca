#include "ZETrackScroll.h"

#include <cstdlib>

#include "ui/Window.h"
#include "ui/Wnd.h"
#include "ui/kit/ScrollBars.h"

void ZE_ScrollContentBy(ui::Wnd* window, int dx, bool flush, const std::function<void()>& move)
{
    ui::RECT client{};
    const bool shown = window && window->GetSafeHwnd() && window->IsWindowVisible();
    if (shown)
        window->GetClientRect(&client);
    const bool shift = shown && dx != 0 && std::abs(dx) < client.Width();
    if (shift && flush)
        window->UpdateWindow();
    move();
    if (!window || !window->GetSafeHwnd() || dx == 0)
        return;
    if (!shift) {
        window->Invalidate(ui::FALSE);
        return;
    }
    // The client area given as the moved area keeps the children in place:
    // they scroll themselves.
    ui::ScrollWindowEx(window->GetSafeHwnd(), dx, 0, &client, &client, nullptr, ui::SW_INVALIDATE);
}
