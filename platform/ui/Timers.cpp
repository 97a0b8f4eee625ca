/*
 * Keeps the layer's timers in one list and turns elapsed time into WM_TIMER messages. SetTimer
 * stores an entry with a due time, MarkDueTimers flags entries whose time has come, and
 * TakePendingTimer hands out the flagged ones in the order they were flagged. Taking one with
 * removal starts its next period, so a slow reader gets no backlog of ticks. Times come from the
 * current clock, which SetTimerClock can swap while timers run.
 */
#include "Timers.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "MessageLoop.h"
#include "VXLog.h"
#include "Window.h"
#include "WindowInternals.h"

namespace ui {

namespace {

class SteadyClock final : public TimerClock {
public:
    int64_t NowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

struct Timer {
    HWND hwnd = nullptr;
    uintptr_t id = 0;
    uint32_t elapse = 0;
    TIMERPROC proc = nullptr;
    int64_t due = 0;
    bool pending = false;
    uint64_t pendingOrder = 0;
};

struct TimerState {
    SteadyClock steady;
    // Points at the member declared just above, so a copy of this struct would still use the
    // original's clock.
    const TimerClock* clock = &steady;
    std::vector<Timer> timers;
    uint64_t order = 0;
    uintptr_t nextThreadTimerId = 0x7FFF0000;
};

TimerState& TheTimerState()
{
    static TimerState state;
    return state;
}

} // namespace

uintptr_t SetTimer(HWND hwnd, uintptr_t id, uint32_t elapseMs, TIMERPROC proc)
{
    if (!detail::CheckUiThread("SetTimer"))
        return 0;
    if (hwnd && !IsWindow(hwnd)) {
        VXI_LogOut(EVX_LOG_WARNING, "SetTimer: not a window");
        return 0;
    }
    TimerState& state = TheTimerState();
    // A thread timer's passed id is ignored and a fresh one counted up: the first is 0x7FFF0001.
    // Such a timer can therefore be replaced only by killing it and setting a new one.
    if (!hwnd)
        id = ++state.nextThreadTimerId;
    const uint32_t elapse = std::max<uint32_t>(elapseMs, 10);
    auto it = std::find_if(state.timers.begin(), state.timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == state.timers.end()) {
        state.timers.push_back(Timer{hwnd, id, 0, nullptr, 0, false, 0});
        it = state.timers.end() - 1;
    }
    // Re-setting replaces the period and the procedure and restarts the wait.
    it->elapse = elapse;
    it->proc = proc;
    it->due = state.clock->NowMs() + elapse;
    it->pending = false;
    detail::Wake();
    // A window's timer may have id 0, but 0 means failure here, so 1 is answered. The entry stays
    // stored under 0.
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, uintptr_t id)
{
    if (!detail::CheckUiThread("KillTimer"))
        return FALSE;
    const size_t erased =
        std::erase_if(TheTimerState().timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return erased ? TRUE : FALSE;
}

void SetTimerClock(TimerClock* clock)
{
    TimerState& state = TheTimerState();
    state.clock = clock ? clock : &state.steady;
    const int64_t now = state.clock->NowMs();
    // Due times of the old clock mean nothing on the new one, so each wait starts over in full.
    // The pending flags stay as they are.
    for (Timer& timer : state.timers)
        timer.due = now + timer.elapse;
    detail::Wake();
}

const TimerClock& GetTimerClock()
{
    return *TheTimerState().clock;
}

namespace detail {

int MarkDueTimers()
{
    TimerState& state = TheTimerState();
    const int64_t now = state.clock->NowMs();
    int count = 0;
    for (Timer& timer : state.timers) {
        // A timer already pending is neither counted again nor given a later place in the order.
        if (!timer.pending && timer.due <= now) {
            timer.pending = true;
            timer.pendingOrder = ++state.order;
            ++count;
        }
    }
    return count;
}

bool TakePendingTimer(MSG* out, bool remove)
{
    TimerState& state = TheTimerState();
    // Done before the search, because erasing would invalidate the pointer kept in oldest.
    std::erase_if(state.timers, [](const Timer& t) { return t.hwnd && !IsWindow(t.hwnd); });
    Timer* oldest = nullptr;
    for (Timer& timer : state.timers) {
        if (timer.pending && (!oldest || timer.pendingOrder < oldest->pendingOrder))
            oldest = &timer;
    }
    if (!oldest)
        return false;
    if (remove) {
        // The next period starts now: at most one WM_TIMER waits per timer.
        oldest->pending = false;
        oldest->due = state.clock->NowMs() + oldest->elapse;
    }
    *out = MSG{};
    out->hwnd = oldest->hwnd;
    out->message = WM_TIMER;
    out->wParam = oldest->id;
    out->lParam = reinterpret_cast<LPARAM>(oldest->proc);
    out->time = uint32_t(state.clock->NowMs());
    return true;
}

void KillWindowTimers(HWND hwnd)
{
    std::erase_if(TheTimerState().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

int64_t MsUntilNextTimer()
{
    TimerState& state = TheTimerState();
    const int64_t now = state.clock->NowMs();
    int64_t next = -1;
    for (const Timer& timer : state.timers) {
        if (timer.pending)
            continue;
        // An overdue timer counts as 0, which keeps -1 free to mean that no timer is waiting.
        const int64_t wait = std::max<int64_t>(0, timer.due - now);
        if (next < 0 || wait < next)
            next = wait;
    }
    return next;
}

} // namespace detail

} // namespace ui
