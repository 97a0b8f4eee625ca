// CZEThread: a joinable thread that knows whether its body has returned —
// what the worker objects keep as their "thread handle". Nothing ever kills
// it: closing a thread that still runs waits for it and logs the overrun.
// Owned by one controlling thread, which alone starts and closes it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class CZEThread {
public:
    CZEThread() = default;
    CZEThread(const CZEThread&) = delete;
    CZEThread& operator=(const CZEThread&) = delete;
    // Joins a thread still held (logged when it had not finished).
    ~CZEThread();

    // Starts body; false (logged) when a thread is already held or none could
    // be made.
    bool Start(std::function<void()> body, const char* name);
    // A thread is held (it may have finished: the handle stays until Close).
    bool HasHandle() const { return m_thread.joinable(); }
    // Held and its body has not returned.
    bool IsRunning() const { return HasHandle() && !m_finished->load(); }
    // Waits for the thread (callers first tell it to stop) and drops it.
    void Join();

private:
    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_finished = std::make_shared<std::atomic<bool>>(false);
    const char* m_name = "";
};

// Closes the handle: a thread that still runs is waited for (never killed)
// and the overrun logged.
void ZE_CloseThreadHandle(CZEThread& thread);
