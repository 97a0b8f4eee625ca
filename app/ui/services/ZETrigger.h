// CZETrigger: work run periodically on its own thread — Fire every interval
// until it answers 0 or the trigger is destroyed; Wake runs it early.
// CZETriggerProc is that thread. The trigger owns its proc; the controller
// (one thread) starts, wakes and destroys it; Fire runs on the trigger
// thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "VXEvtHandle.h"
#include "ZEThread.h"

class CZETrigger;

class CZETriggerProc {
public:
    explicit CZETriggerProc(CZETrigger* trigger) : m_trigger(trigger) {}
    CZETriggerProc(const CZETriggerProc&) = delete;
    CZETriggerProc& operator=(const CZETriggerProc&) = delete;
    // Sets the stop bit, wakes the thread and waits for it (never kills it).
    ~CZETriggerProc();

    // Starts the thread on TriggerLoop; false when one is held or none could
    // be made.
    bool Start();
    void Wake() { m_wake.SetEvent(); }
    bool IsRunning() const { return m_thread.IsRunning(); }

private:
    void TriggerLoop();

    CZETrigger* m_trigger;
    std::atomic<uint8_t> m_flags {0}; // bit 0: stop
    CVXEvtHandle m_wake;
    CZEThread m_thread;
};

class CZETrigger {
public:
    CZETrigger(void* owner, uint32_t intervalMs);
    CZETrigger(const CZETrigger&) = delete;
    CZETrigger& operator=(const CZETrigger&) = delete;
    // Ends the trigger thread before anything of the subclass is gone:
    // subclasses call Shutdown() first in their own destructor.
    virtual ~CZETrigger();

    // Nonzero keeps the trigger running. Runs on the trigger thread.
    virtual int Fire() = 0;

    bool Start() { return m_proc && m_proc->Start(); }
    void Wake() { if (m_proc) m_proc->Wake(); }
    // Stops and joins the trigger thread; idempotent.
    void Shutdown() { m_proc.reset(); }
    bool IsRunning() const { return m_proc && m_proc->IsRunning(); }
    void* GetOwner() const { return m_owner; }
    uint32_t GetInterval() const { return m_intervalMs; }

private:
    void* m_owner;
    uint32_t m_intervalMs;
    std::unique_ptr<CZETriggerProc> m_proc;
};
