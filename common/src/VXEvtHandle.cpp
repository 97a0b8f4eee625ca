/*
 * Implements an auto-reset event on a mutex and a condition variable: SetEvent stores the signal
 * even with nobody waiting, and one successful wait uses it up.
 */
#include "VXEvtHandle.h"

#include <chrono>

CVXEvtHandle::CVXEvtHandle() = default;

CVXEvtHandle::~CVXEvtHandle() = default;

void CVXEvtHandle::SetEvent()
{
    {
        std::lock_guard lock(m_mutex);
        m_bSignaled = true;
    }
    m_signal.notify_one();
}

void CVXEvtHandle::ResetEvent()
{
    std::lock_guard lock(m_mutex);
    m_bSignaled = false;
}

EVX_WAIT_RESULT CVXEvtHandle::WaitForObject(uint32_t milliseconds)
{
    // The flag is tested before sleeping and after each wake-up, so spurious wake-ups are ignored
    // and a zero timeout just polls.
    std::unique_lock lock(m_mutex);
    auto signaled = [this] { return m_bSignaled; };
    bool woken = true;
    if (milliseconds == VX_INFINITE)
        m_signal.wait(lock, signaled);
    else
        woken = m_signal.wait_until(
            lock, std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds), signaled);
    m_bSignaled = false;
    return woken ? EVX_WAIT_SIGNALED : EVX_WAIT_TIMEOUT;
}
