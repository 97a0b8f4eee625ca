// A thread that runs one function and is joined by End or the destructor;
// it is never killed. Owned by its holder, whose thread alone calls it.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "VXDefs.h"

using VXThreadProc = uint32_t (*)(void* argument);

class VX_API CVXThread {
public:
    CVXThread();
    CVXThread(const CVXThread&) = delete;
    CVXThread& operator=(const CVXThread&) = delete;
    // As End(0): a thread still running is waited for, with a warning.
    ~CVXThread();

    // Runs function(argument) on a new thread; 1 when it was started, 0 when
    // function is null or the thread could not be made. A finished thread
    // still held is joined first; one still running is left to run on its
    // own, with a warning.
    int Begin(VXThreadProc function, void* argument);

    // Waits up to milliseconds (VX_INFINITE: without limit) for the thread to
    // end; one still running afterwards is waited for to the end, with a
    // warning. Then the thread is forgotten. Nothing without a thread.
    void End(uint32_t milliseconds);

    // 1 while a thread is held and its function has not returned.
    int IsRun() const;
    // 1 while a thread is held, ended or not.
    int IsBegin() const;

private:
    struct State;

    // Shared with the running thread, which may outlive a detached hold.
    std::shared_ptr<State> m_pState;
    std::thread m_thread;
};
