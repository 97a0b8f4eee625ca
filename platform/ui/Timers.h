// Window timers keyed by (window, id): WM_TIMER to the window or a timer
// procedure, at most one pending per timer, re-setting replaces, destroying
// the window kills them. Time comes from an injectable clock so that tests
// drive timers without sleeping. UI thread only.
#pragma once

#include <cstdint>

#include "Messages.h"
#include "UiTypes.h"

namespace ui {

// The time source of timers and message times.
class TimerClock {
public:
    virtual ~TimerClock() = default;
    virtual int64_t NowMs() const = 0;
    // True when the clock is driven by hand (tests): the layer arms no real
    // timer and due timers fire when the clock's owner calls FireDueTimers.
    virtual bool IsManual() const { return false; }
};

// Starts or replaces timer id of hwnd (a window's timers need a live window;
// hwnd null makes a thread timer whose id is chosen here). Answers the id, 0
// on failure. elapseMs below 10 counts as 10, as in Win32.
uintptr_t SetTimer(HWND hwnd, uintptr_t id, uint32_t elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, uintptr_t id);

// Installs clock (not owned; null restores steady_clock). Re-bases pending
// timers on the new clock.
void SetTimerClock(TimerClock* clock);
const TimerClock& GetTimerClock();

namespace detail {
// Marks due timers pending; answers how many became pending.
int MarkDueTimers();
// The oldest pending timer as a WM_TIMER message, taken off (remove) or left
// pending (a peek that does not remove); false when none.
bool TakePendingTimer(MSG* out, bool remove = true);
void KillWindowTimers(HWND hwnd);
// Milliseconds until the next timer is due (-1 none).
int64_t MsUntilNextTimer();
} // namespace detail

} // namespace ui
