// A hand-driven timer clock for tests: installed on construction, removed on
// destruction; Advance moves time and dispatches the timers that fell due
// (each at most once) with everything they post, Move only moves time. UI
// thread only.
#pragma once

#include <cstdint>

#include "ui/Timers.h"

namespace ui::testkit {

class Clock final : public TimerClock {
public:
    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock() override;

    int64_t NowMs() const override { return m_now; }
    bool IsManual() const override { return true; }
    void Advance(int64_t ms);
    // Moves time only: timers that fall due wait for a message loop.
    void Move(int64_t ms)
    {
        if (ms > 0)
            m_now += ms;
    }

private:
    int64_t m_now = 1000;
};

} // namespace ui::testkit
