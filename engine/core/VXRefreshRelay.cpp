#include "VXRefreshRelay.h"

void CVXRefreshRelay::Request()
{
    std::lock_guard lock(m_mutex);
    if (m_bQuit)
        return;
    m_bPending = true;
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Run(); });
    m_cond.notify_one();
}

void CVXRefreshRelay::Stop()
{
    std::thread thread;
    {
        std::lock_guard lock(m_mutex);
        m_bQuit = true;
        m_bPending = false;
        thread = std::move(m_thread);
    }
    m_cond.notify_one();
    if (thread.joinable())
        thread.join();
    std::lock_guard lock(m_mutex);
    m_bQuit = false;
}

void CVXRefreshRelay::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_cond.wait(lock, [this] { return m_bPending || m_bQuit; });
        if (m_bQuit)
            return;
        m_bPending = false;
        // The refresh waits for the consumer thread to rest: the lock stays
        // free for the requests it makes meanwhile.
        lock.unlock();
        m_refresh();
        lock.lock();
    }
}
