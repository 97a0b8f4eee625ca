// An auto-reset event: a signal wakes one waiter and every wait resets it.
// Owned by its holder; any thread may signal it or wait on it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "VXDefs.h"

enum EVX_WAIT_RESULT : int32_t {
    EVX_WAIT_NONE = 0,     // there is no event to wait on
    EVX_WAIT_SIGNALED = 1,
    EVX_WAIT_TIMEOUT = 2,
    EVX_WAIT_FAILED = 3,
};

// A time in milliseconds that means "wait without limit".
constexpr uint32_t VX_INFINITE = 0xFFFFFFFFu;

class VX_API CVXEvtHandle {
public:
    CVXEvtHandle(); // not signalled
    CVXEvtHandle(const CVXEvtHandle&) = delete;
    CVXEvtHandle& operator=(const CVXEvtHandle&) = delete;
    ~CVXEvtHandle();

    void SetEvent();
    void ResetEvent();

    // Waits up to milliseconds (VX_INFINITE: without limit), then resets the
    // event whatever the outcome. A signal given while nobody waits is kept
    // for the next waiter.
    EVX_WAIT_RESULT WaitForObject(uint32_t milliseconds);

    // 1: the event exists (it always does once constructed).
    int IsRun() const { return 1; }

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_bSignaled = false;
};
