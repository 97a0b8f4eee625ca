// A client's front to a worker: adds and takes jobs through its interface.
// Owned by the client (the owner), and used on the client's thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXWorkProc.h"

class CVXJob;
class CVXJobProcessor;

// The client that owns a job processor; told when the processor goes.
class VX_API CVXJobProcOwner {
public:
    virtual ~CVXJobProcOwner() = default;
    virtual void OnJobProcessorDestroy(CVXJobProcessor* processor) = 0;
};

class VX_API CVXJobProcessor {
public:
    // owner may be null; it is not owned.
    explicit CVXJobProcessor(CVXJobProcOwner* owner);
    CVXJobProcessor(const CVXJobProcessor&) = delete;
    CVXJobProcessor& operator=(const CVXJobProcessor&) = delete;
    virtual ~CVXJobProcessor();

    // worker is not owned and must outlive its use here.
    void SetWorkProc(CVXIFWorkProc* worker) { m_pWorker = worker; }

    // The worker's AddJob for (key, flag, this); 0 without a worker.
    int Add(uint32_t key, int flag);
    // The worker's CopyFixJob for (key, flag, this); null without a worker.
    CVXJob* CopyFixCompFrame(uint32_t key, int flag);
    // Forwarded to the worker; null, 0 or nothing without one.
    CVXJob* Take(uint32_t key);
    int GetWaitCount();
    void ClearAllComplete();

private:
    CVXJobProcOwner* m_pOwner;
    CVXIFWorkProc* m_pWorker = nullptr;
};
