/*
 * Calls Fire at once when started, then after each interval or wake, until Fire answers 0 or the
 * destructor sets the stop bit.
 */
#include "ZETrigger.h"

CZETriggerProc::~CZETriggerProc()
{
    m_flags.fetch_or(1);
    if (m_thread.HasHandle()) {
        m_wake.SetEvent();
        m_thread.Join();
    }
    m_flags.fetch_and(uint8_t(~1));
}

bool CZETriggerProc::Start()
{
    if (m_thread.HasHandle())
        return false;
    return m_thread.Start([this] { TriggerLoop(); }, "CZETriggerProc");
}

void CZETriggerProc::TriggerLoop()
{
    for (bool first = true;; first = false) {
        if (!first && !(m_flags.load() & 1))
            m_wake.WaitForObject(m_trigger->GetInterval());
        // Reset comes before the stop test: the destructor sets the bit before the event, so a
        // wake erased here still leaves its bit to be seen.
        m_wake.ResetEvent();
        if (m_flags.load() & 1)
            return;
        if (m_trigger->Fire() == 0)
            return;
    }
}

CZETrigger::CZETrigger(void* owner, uint32_t intervalMs)
    : m_owner(owner), m_intervalMs(intervalMs), m_proc(std::make_unique<CZETriggerProc>(this))
{
}

CZETrigger::~CZETrigger() { Shutdown(); }
