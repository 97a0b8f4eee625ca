/*
 * Points the process away from the desktop's services through environment variables, and times
 * steps on a second thread. Begin, End and the destructor change the shared state under m_mutex
 * and then notify, which wakes Watch to read it again.
 */
#include "ShotGuard.h"

#include <cstdio>
#include <cstdlib>

void ZE_IsolateShotEnvironment()
{
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/uishot-no-session-bus", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/uishot-no-system-bus", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

CZEShotWatchdog::CZEShotWatchdog() : m_thread([this] { Watch(); }) {}

CZEShotWatchdog::~CZEShotWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CZEShotWatchdog::Begin(const std::string& step, std::chrono::seconds limit)
{
    {
        std::lock_guard lock(m_mutex);
        m_step = step;
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_armed = true;
    }
    m_changed.notify_all();
}

void CZEShotWatchdog::End()
{
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }
    m_changed.notify_all();
}

void CZEShotWatchdog::Watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (!m_armed) {
            m_changed.wait(lock);
            continue;
        }
        const auto deadline = m_deadline;
        // A Begin may slip in between the timeout and the relocking of the mutex. The deadline
        // then differs from the copy, and the loop waits afresh for the new step.
        if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_armed && m_deadline == deadline &&
            !m_stop) {
            std::fprintf(stderr, "uishot: %s did not finish in time; the tool gives up (a wait that never ends)\n",
                         m_step.c_str());
            std::fflush(stderr);
            // Skips destructors and exit handlers, which could themselves wait for the stuck step.
            std::_Exit(3);
        }
    }
}
