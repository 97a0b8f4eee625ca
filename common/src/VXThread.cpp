/*
 * Runs a function on a std::thread and tells whether it has ended. The finished flag, its mutex
 * and its condition live in a State that the object and the thread both hold, so it outlasts the
 * object's share when the thread is detached. Between calls, m_pState is set whenever m_thread is
 * joinable, which lets IsRun and End use it without a test.
 */
#include "VXThread.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "VXEvtHandle.h"
#include "VXLog.h"

struct CVXThread::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool bFinished = false;

    bool IsFinished()
    {
        std::lock_guard lock(mutex);
        return bFinished;
    }

    bool WaitFinished(uint32_t milliseconds)
    {
        std::unique_lock lock(mutex);
        auto finished = [this] { return bFinished; };
        if (milliseconds == VX_INFINITE) {
            ended.wait(lock, finished);
            return true;
        }
        return ended.wait_until(
            lock, std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds), finished);
    }
};

CVXThread::CVXThread() = default;

CVXThread::~CVXThread() { End(0); }

int CVXThread::Begin(VXThreadProc function, void* argument)
{
    if (!function)
        return 0;
    if (m_thread.joinable()) {
        if (m_pState->IsFinished()) {
            m_thread.join();
        } else {
            VXI_LogOut(EVX_LOG_WARNING, "CVXThread::Begin: the thread held is still running; it is left to run on its own");
            m_thread.detach();
        }
        m_pState.reset();
    }
    try {
        auto state = std::make_shared<State>();
        m_thread = std::thread([state, function, argument] {
            function(argument);
            {
                // Set under the mutex, so a waiter cannot test the flag, miss the change and then
                // sleep through the notification.
                std::lock_guard lock(state->mutex);
                state->bFinished = true;
            }
            state->ended.notify_all();
        });
        // Stored only once the thread exists; a failed start leaves m_pState empty.
        m_pState = std::move(state);
        return 1;
    } catch (const std::exception& error) {
        VXI_LogOut(EVX_LOG_ERROR, "CVXThread::Begin: no thread: %s", error.what());
        return 0;
    }
}

void CVXThread::End(uint32_t milliseconds)
{
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id()) {
        // A thread cannot join itself; it ends on its own once it returns.
        VXI_LogOut(EVX_LOG_WARNING, "CVXThread::End: called on its own thread; the thread is let go");
        m_thread.detach();
    } else {
        // The limit only decides when the warning is logged; the join below waits however long the
        // function takes, and so does the destructor with its limit of 0.
        if (!m_pState->WaitFinished(milliseconds))
            VXI_LogOut(EVX_LOG_WARNING, "CVXThread::End: the thread still runs after %u ms; waiting for it to end",
                       milliseconds);
        m_thread.join();
    }
    m_pState.reset();
}

int CVXThread::IsRun() const { return m_thread.joinable() && !m_pState->IsFinished() ? 1 : 0; }

int CVXThread::IsBegin() const { return m_thread.joinable() ? 1 : 0; }
