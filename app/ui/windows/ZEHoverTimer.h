// The hover timer of a window: while the pointer hovers over a window that
// wants to know when it leaves, timer 2 checks every 100 ms and posts
// WM_MOUSELEAVE once when the pointer has left the window or another window
// covers the point under it. Free functions; UI thread.
#pragma once

#include "ui/UiTypes.h"

inline constexpr uintptr_t ZE_HOVER_TIMER_ID = 2;
inline constexpr uint32_t ZE_HOVER_TIMER_MS = 100;

// Starts window's hover timer; nothing for a null or stale window.
void ZE_StartHoverTimer(ui::HWND window);
// The timer procedure: nothing while the pointer is over window itself;
// otherwise kills the timer and posts WM_MOUSELEAVE (0, 0) to window.
void ZE_HoverTimerProc(ui::HWND window, ui::UINT message, uintptr_t id, uint32_t time);
