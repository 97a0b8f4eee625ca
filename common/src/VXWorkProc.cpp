/*
 * Runs a work function in rounds on one thread, driven by a wake event, a done event and flag
 * bits. Start begins the thread or wakes it; after each round the done event releases a waiting
 * Stop, and a result of 0 ends the thread. End raises the exit and cancel flags, wakes the worker
 * and joins it.
 */
#include "VXWorkProc.h"

CVXWorkProc::CVXWorkProc(VXWorkFunction function, void* data) : m_pfnWork(function), m_pWorkData(data) {}

CVXWorkProc::~CVXWorkProc() { CVXWorkProc::End(); }

int CVXWorkProc::Begin()
{
    if (m_thread.IsBegin())
        return 0;
    m_nFlags = 0;
    return m_thread.Begin(&CVXWorkProc::WorkProc, this);
}

int CVXWorkProc::Start()
{
    if (!m_thread.IsBegin())
        return Begin();
    m_evtWake.SetEvent();
    return 1;
}

void CVXWorkProc::Stop()
{
    if (m_thread.IsBegin()) {
        m_nFlags |= kCancel;
        // Wakes an idle worker too: once an earlier Stop has reset the done event, it takes
        // another round to set it.
        m_evtWake.SetEvent();
        // The thread signals done as it ends too, so this cannot miss an end.
        if (m_thread.IsRun())
            m_evtDone.WaitForObject(VX_INFINITE);
        m_nFlags &= static_cast<uint8_t>(~kCancel);
    }
    m_evtDone.ResetEvent();
}

void CVXWorkProc::PreEnd()
{
    if (m_thread.IsBegin())
        m_nFlags |= kExit;
}

void CVXWorkProc::End() { EndThread(false); }

void CVXWorkProc::EndKeepingExit() { EndThread(true); }

void CVXWorkProc::EndThread(bool keepExit)
{
    if (m_thread.IsBegin()) {
        m_nFlags |= kExit | kCancel;
        m_evtWake.SetEvent();
        m_thread.End(VX_INFINITE);
    }
    // With keepExit the exit flag outlives the join, until Begin zeroes the flags.
    const uint8_t cleared = keepExit ? kCancel : kExit | kCancel;
    m_nFlags &= static_cast<uint8_t>(~cleared);
}

int CVXWorkProc::IsRun() { return m_thread.IsRun(); }

EVX_WAIT_RESULT CVXWorkProc::WaitForObject(uint32_t milliseconds) { return m_evtWake.WaitForObject(milliseconds); }

int CVXWorkProc::WorkProcess() { return m_pfnWork ? static_cast<int>(m_pfnWork(m_pWorkData)) : 0; }

uint32_t CVXWorkProc::WorkProc(void* self)
{
    auto* proc = static_cast<CVXWorkProc*>(self);
    if (proc) {
        proc->RunProcess();
        proc->m_evtDone.SetEvent();
    }
    return 0;
}

void CVXWorkProc::RunProcess()
{
    for (bool first = true;; first = false) {
        if (!first && !IsSetExit())
            m_evtWake.WaitForObject(VX_INFINITE);
        // Reset before the work, so a Start during WorkProcess leaves the event set and brings one
        // more round.
        m_evtWake.ResetEvent();
        m_evtDone.ResetEvent();
        if (IsSetExit())
            return;
        const int result = WorkProcess();
        m_evtDone.SetEvent();
        if (result == 0)
            return;
    }
}
