// A work step run on a thread of its own, again each time it is woken, until
// it is told to end; and the interface through which a job processor reaches
// its worker. Owned by its creator, whose thread controls it (Begin, Start,
// Stop, PreEnd, End); the step runs on the worker thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "VXDefs.h"
#include "VXEvtHandle.h"
#include "VXThread.h"

class CVXJob;
class CVXJobParam;

// What a job processor asks of its worker; implemented by work plants.
class VX_API CVXIFWorkProc {
public:
    virtual ~CVXIFWorkProc() = default;

    virtual CVXJob* TakeJob(uint32_t key) = 0;
    // param is borrowed for the call.
    virtual int AddJob(CVXJobParam* param, int flag) = 0;
    virtual CVXJob* CopyFixJob(CVXJobParam* param, int flag) = 0;
    virtual void ClearAllComplete() = 0;
    virtual int GetWiatJobCount() = 0;
    virtual int GetMaxCompLen() = 0;
};

using VXWorkFunction = uint32_t (*)(void* data);

// The step is WorkProcess (by default the work function): a non-zero answer
// keeps the thread for the next wake-up, 0 ends it. A class whose step uses
// its own members calls End in its destructor, before those members go.
class VX_API CVXWorkProc : public CVXIFWorkProc {
public:
    explicit CVXWorkProc(VXWorkFunction function = nullptr, void* data = nullptr);
    CVXWorkProc(const CVXWorkProc&) = delete;
    CVXWorkProc& operator=(const CVXWorkProc&) = delete;
    ~CVXWorkProc() override;

    // Starts the thread with no request set; 0 while one is held (running or
    // ended), until End.
    virtual int Begin();
    // Begin when no thread is held, else wakes the thread; 1 when it was
    // started or woken.
    int Start();
    // Asks the current step to cancel and waits until it is done or the
    // thread has ended.
    void Stop();
    // The thread ends after its current step.
    virtual void PreEnd();
    // Ends the thread, waits for it and clears the exit and cancel requests.
    virtual void End();
    // 1 while the thread is held and has not ended.
    virtual int IsRun();

    // For the step to poll.
    int IsSetExit() const { return (m_nFlags.load() & kExit) ? 1 : 0; }
    int IsSetCancel() const { return (m_nFlags.load() & kCancel) ? 1 : 0; }

    // Sleeps on the wake event, so Start, Stop and End still reach the step.
    EVX_WAIT_RESULT WaitForObject(uint32_t milliseconds);

protected:
    virtual int WorkProcess();

    // End for a worker that refuses new work once ended: the exit request
    // stays set until Begin starts a new thread.
    void EndKeepingExit();

    // The thread entry; its argument is the procedure.
    static uint32_t WorkProc(void* self);

private:
    static constexpr uint8_t kExit = 0x01;
    static constexpr uint8_t kCancel = 0x02;

    void RunProcess();
    void EndThread(bool keepExit);

    std::atomic<uint8_t> m_nFlags{0};
    VXWorkFunction m_pfnWork;
    void* m_pWorkData;
    CVXEvtHandle m_evtWake;
    CVXEvtHandle m_evtDone;
    CVXThread m_thread;
};
