/*
 * Runs a body on a std::thread and raises a shared flag when the body returns, which lets
 * IsRunning tell a finished thread from a busy one until Join drops it.
 */
#include "ZEThread.h"

#include <system_error>

#include "VXLog.h"

CZEThread::~CZEThread() { ZE_CloseThreadHandle(*this); }

bool CZEThread::Start(std::function<void()> body, const char* name)
{
    if (HasHandle()) {
        VXI_LogOut(EVX_LOG_WARNING, "thread %s: already started", m_name);
        return false;
    }
    // Only the pointer is kept, so name must outlive its use in later log lines.
    m_name = name ? name : "";
    m_finished = std::make_shared<std::atomic<bool>>(false);
    try {
        // The thread holds its own reference to this run's flag.
        m_thread = std::thread([body = std::move(body), finished = m_finished]() {
            body();
            finished->store(true);
        });
    } catch (const std::system_error& error) {
        VXI_LogOut(EVX_LOG_ERROR, "thread %s: cannot start (%s)", m_name, error.what());
        return false;
    }
    return true;
}

void CZEThread::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ZE_CloseThreadHandle(CZEThread& thread)
{
    if (thread.IsRunning())
        VXI_LogOut(EVX_LOG_WARNING, "thread still running at close: waiting for it (threads are never killed)");
    thread.Join();
}
