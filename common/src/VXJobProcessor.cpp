/*
 * Forwards frame jobs to an optional worker, packing the key, the flag and this processor into a
 * parameter object where a job is added or copied. Without a worker the calls return 0 or null, or
 * do nothing.
 */
#include "VXJobProcessor.h"

#include "VXWorkPlant.h"

CVXJobProcessor::CVXJobProcessor(CVXJobProcOwner* owner) : m_pOwner(owner) {}

CVXJobProcessor::~CVXJobProcessor()
{
    // The owner is told while this object's members still exist, as they are destroyed after this
    // body.
    if (m_pOwner)
        m_pOwner->OnJobProcessorDestroy(this);
}

int CVXJobProcessor::Add(uint32_t key, int flag)
{
    if (!m_pWorker)
        return 0;
    CVXFrmJobParam param(key, flag, this);
    return m_pWorker->AddJob(&param, flag);
}

CVXJob* CVXJobProcessor::CopyFixCompFrame(uint32_t key, int flag)
{
    if (!m_pWorker)
        return nullptr;
    CVXFrmJobParam param(key, flag, this);
    return m_pWorker->CopyFixJob(&param, flag);
}

CVXJob* CVXJobProcessor::Take(uint32_t key) { return m_pWorker ? m_pWorker->TakeJob(key) : nullptr; }

int CVXJobProcessor::GetWaitCount() { return m_pWorker ? m_pWorker->GetWiatJobCount() : 0; }

void CVXJobProcessor::ClearAllComplete()
{
    if (m_pWorker)
        m_pWorker->ClearAllComplete();
}
