#include "ZEWorkProc.h"

CZEWorkProc::CZEWorkProc(WorkFunction work, void* data) : m_work(work), m_data(data) {}

CZEWorkProc::~CZEWorkProc()
{
    // Not the virtual one: a subclass is already gone here, so its Stop must
    // run in its own destructor; this one only makes sure the thread ends.
    CZEWorkProc::Stop();
}

int CZEWorkProc::Start()
{
    if (m_thread.HasHandle())
        return 0;
    return m_thread.Start([this] { ThreadLoop(); }, "CZEWorkProc") ? 1 : 0;
}

void CZEWorkProc::RequestStop()
{
    if (m_thread.HasHandle())
        SetFlag(FLAG_STOP);
}

void CZEWorkProc::Stop()
{
    if (m_thread.HasHandle()) {
        SetFlag(FLAG_STOP | FLAG_INTERRUPT);
        m_wake.SetEvent();
        m_thread.Join(); // the step sees the interrupt bit and returns
        ClearFlag(FLAG_INTERRUPT);
    }
    ClearFlag(FLAG_STOP);
}

bool CZEWorkProc::IsRunning() const { return m_thread.IsRunning(); }

void CZEWorkProc::ThreadLoop()
{
    for (bool first = true;; first = false) {
        if (!first && !(GetFlags() & FLAG_STOP))
            m_wake.WaitForObject(VX_INFINITE);
        m_wake.ResetEvent();
        m_done.ResetEvent();
        if (GetFlags() & FLAG_STOP)
            return;
        if (DoStep() == 0)
            return;
        m_done.SetEvent();
    }
}

int CZEWorkProc::DoStep() { return m_work ? m_work(m_data) : 0; }
