/*
 * Registers itself as the timer clock; Advance drains the queue even when no time is added.
 */
#include "Clock.h"

#include "TestKit.h"

namespace ui::testkit {

Clock::Clock()
{
    SetTimerClock(this);
}

Clock::~Clock()
{
    SetTimerClock(nullptr);
}

void Clock::Advance(int64_t ms)
{
    if (ms > 0)
        m_now += ms;
    DrainPosted();
}

} // namespace ui::testkit
