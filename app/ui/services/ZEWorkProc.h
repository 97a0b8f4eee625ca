// CZEWorkProc: a worker thread that runs a step, parks on its wake event,
// runs the next step when woken, and ends when told to stop or when a step
// answers 0. Subclasses override DoStep, or a work function is given. Owned
// by its controller; only that one thread calls Start, RequestStop and Stop;
// the step runs on the worker thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "VXEvtHandle.h"
#include "ZEThread.h"

class CZEWorkProc {
public:
    using WorkFunction = int (*)(void* data);

    enum : uint8_t {
        FLAG_STOP = 0x1,      // the thread ends at its next check
        FLAG_INTERRUPT = 0x2, // the running step returns as soon as it sees it
    };

    CZEWorkProc(WorkFunction work, void* data);
    CZEWorkProc(const CZEWorkProc&) = delete;
    CZEWorkProc& operator=(const CZEWorkProc&) = delete;
    // Stops (waiting for the step to return); never kills the thread. A
    // subclass that overrides DoStep calls Stop in its own destructor, so that
    // its step never runs on a half-destroyed object.
    virtual ~CZEWorkProc();

    // 0 when a thread is held (also one that ended by itself, until Stop);
    // otherwise 1 when a new thread was started.
    virtual int Start();
    // Sets the stop bit when a thread is held (no wake).
    virtual void RequestStop();
    // Sets stop and interrupt, wakes the thread, waits for it without a time
    // limit and drops it; the stop bit always ends cleared.
    virtual void Stop();
    // A thread is held and has not ended.
    virtual bool IsRunning() const;

    // Wakes the parked thread for its next step.
    void Wake() { m_wake.SetEvent(); }
    uint8_t GetFlags() const { return m_flags.load(); }
    void SetFlag(uint8_t bit) { m_flags.fetch_or(bit); }
    void ClearFlag(uint8_t bit) { m_flags.fetch_and(uint8_t(~bit)); }
    bool HasThread() const { return m_thread.HasHandle(); }
    // The events, for steps that wait on the wake event and controllers that
    // wait for a step to finish.
    CVXEvtHandle& WakeEvent() { return m_wake; }
    CVXEvtHandle& DoneEvent() { return m_done; }

protected:
    // The thread's body: step, park, step ... until stop or a 0 answer.
    virtual void ThreadLoop();
    // Calls the work function; 0 without one.
    virtual int DoStep();

private:
    WorkFunction m_work;
    void* m_data;
    // Written by the controller, read by the worker: the events order the
    // hand-over, the atomic keeps each access whole.
    std::atomic<uint8_t> m_flags {0};
    CVXEvtHandle m_wake;
    CVXEvtHandle m_done;
    CZEThread m_thread;
};
