/*
 * Queues jobs by key for one worker thread and keeps the finished ones for callers to look up or
 * take. RegJob puts a job in the waiting pool, GetCurrentJob makes that pool's head the current
 * job, and CompleteCurrentJob moves it to the tail of the completed pool. The wait lock guards the
 * waiting pool and the fixed copy; the complete lock guards the current job and the completed
 * pool. Code holding both takes the wait lock first, as the reverse order could deadlock.
 */
#include "VXWorkPlant.h"

#include "VXLog.h"

CVXJob::~CVXJob() = default;

CVXJobParam::~CVXJobParam() = default;

CVXFrmJobParam::~CVXFrmJobParam() = default;

CVXJobPool::CVXJobPool() = default;

CVXJobPool::~CVXJobPool() = default;

int CVXJobPool::IndexOf(uint32_t key) const
{
    for (int i = 0; i < m_jobs.GetCount(); ++i)
        if (m_jobs.Get(i)->GetKey() == key)
            return i;
    return -1;
}

CVXJob* CVXJobPool::Find(uint32_t key) const
{
    const int i = IndexOf(key);
    return i < 0 ? nullptr : m_jobs.Get(i);
}

int CVXJobPool::Delete(uint32_t key)
{
    const int i = IndexOf(key);
    if (i < 0)
        return 0;
    m_jobs.DeleteAt(i);
    return 1;
}

// With jobs A, B, C, moving B gives A, C, B; a job that is already last or not in the pool changes
// nothing.
void CVXJobPool::MoveToTail(CVXJob* job)
{
    const int i = m_jobs.GetIndex(job);
    if (i >= 0 && i < m_jobs.GetCount() - 1)
        m_jobs.Add(m_jobs.TakeAt(i));
}

CVXWorkPlant::CVXWorkPlant(int maxCompleted) : m_nMaxComp(maxCompleted)
{
    if (!m_lockWait.Init() || !m_lockComp.Init())
        VXI_LogOut(EVX_LOG_ERROR, "CVXWorkPlant: no memory for its locks; jobs are not guarded");
}

// Joins the worker here, as the base destructor runs only after the pools and locks are destroyed.
CVXWorkPlant::~CVXWorkPlant() { CVXWorkPlant::End(); }

// Answers 1 for a key that is finished, current or newly queued, but 0 for one that already waits.
int CVXWorkPlant::RegJob(CVXJobParam* param, int toFront)
{
    if (!param)
        return 0;
    const uint32_t key = param->m_nKey;
    CVXMutexLock waitLock(m_lockWait);
    // Checked under the wait lock, which End takes to set it: a registration
    // either finishes before End or sees the exit request.
    if (IsSetExit())
        return 0;
    {
        // The current job is read under the complete lock: the worker may be
        // completing (and deleting) it meanwhile.
        CVXMutexLock completeLock(m_lockComp);
        if (IsCompleteJob(key) || IsCurrentKey(key))
            return 1;
    }
    if (IsWaitJob(key))
        return 0;
    CVXJob* job = CreateJob(param);
    if (!job)
        return 0;
    if (toFront)
        m_poolWait.AddHead(job);
    else
        m_poolWait.AddTail(job);
    // The wait lock is still held, so End cannot raise the exit flag between the check above and a
    // Begin that would clear it.
    Start();
    return 1;
}

void CVXWorkPlant::UnRegJob(uint32_t key)
{
    {
        CVXMutexLock completeLock(m_lockComp);
        if (!DeleteJob(&m_poolComp, key) && IsCurrentKey(key)) {
            // The worker may still be using the job, so it is only marked; CompleteCurrentJob then
            // deletes it instead of storing it.
            m_pCurJob->m_nFlags |= CVXJob::kCancelled;
            return;
        }
    }
    CVXMutexLock waitLock(m_lockWait);
    DeleteJob(&m_poolWait, key);
}

EVXWORK_JOB_STATE CVXWorkPlant::GetRegState(uint32_t key)
{
    EVXWORK_JOB_STATE state = EVXWORK_JOB_NONE;
    ReleaseRegJob(GetRegJob(key, state));
    return state;
}

CVXJob* CVXWorkPlant::TakeCompletedJob(uint32_t key)
{
    CVXMutexLock completeLock(m_lockComp);
    CVXJob* job = m_poolComp.Take(key);
    if (job)
        job->m_nFlags &= static_cast<uint8_t>(~CVXJob::kHeld);
    return job;
}

CVXJob* CVXWorkPlant::PopCompletedHeadJob()
{
    CVXMutexLock completeLock(m_lockComp);
    return m_poolComp.TakeHead();
}

CVXJob* CVXWorkPlant::GetCompletedJob(int key)
{
    CVXMutexLock completeLock(m_lockComp);
    return GetCompleteJob(static_cast<uint32_t>(key));
}

void CVXWorkPlant::ClearAllComplete()
{
    {
        // Released before the wait lock is taken, to keep the lock order.
        CVXMutexLock completeLock(m_lockComp);
        m_poolComp.DeleteAll();
    }
    CVXMutexLock waitLock(m_lockWait);
    m_pFixJob.reset();
}

int CVXWorkPlant::GetWiatJobCount()
{
    CVXMutexLock waitLock(m_lockWait);
    return m_poolWait.GetCount();
}

int CVXWorkPlant::GetMaxCompLen() { return m_nMaxComp; }

void CVXWorkPlant::End()
{
    {
        // Dropped before the join: a worker waiting for this lock in GetCurrentJob could otherwise
        // never end.
        CVXMutexLock waitLock(m_lockWait);
        PreEnd();
    }
    // Registration keeps answering 0 until Begin starts a new thread.
    EndKeepingExit();
    ClearAll();
}

CVXJob* CVXWorkPlant::GetCurrentJob()
{
    // Under both locks a job goes from waiting to current in one step, so GetRegJob cannot miss it
    // in between.
    CVXMutexLock waitLock(m_lockWait);
    CVXMutexLock completeLock(m_lockComp);
    // A job still current is answered again rather than lost.
    if (!m_pCurJob)
        m_pCurJob.reset(m_poolWait.TakeHead());
    return m_pCurJob.get();
}

void CVXWorkPlant::CompleteCurrentJob()
{
    CVXMutexLock completeLock(m_lockComp);
    std::unique_ptr<CVXJob> job = std::move(m_pCurJob);
    if (!job || (job->m_nFlags & CVXJob::kCancelled))
        return;
    // At the limit the oldest job makes room, unless a caller holds it; then
    // the pool outgrows the limit.
    if (m_nMaxComp > 0 && m_poolComp.GetCount() == m_nMaxComp) {
        // With a limit of 3 and three finished jobs, the head is deleted and the new job makes
        // three again; a limit of 0 or less evicts nothing.
        CVXJob* oldest = m_poolComp.GetHead();
        if (!(oldest->m_nFlags & CVXJob::kHeld))
            m_poolComp.Delete(oldest->GetKey());
    }
    job->m_nFlags |= CVXJob::kCompleted;
    m_poolComp.AddTail(job.release());
}

// The job found is marked held, which keeps CompleteCurrentJob from evicting it until
// ReleaseRegJob. A waiting job carries the mark along into the completed pool.
CVXJob* CVXWorkPlant::GetRegJob(uint32_t key, EVXWORK_JOB_STATE& state)
{
    CVXMutexLock waitLock(m_lockWait);
    CVXMutexLock completeLock(m_lockComp);
    CVXJob* job = nullptr;
    state = EVXWORK_JOB_NONE;
    if ((job = GetCompleteJob(key))) {
        state = EVXWORK_JOB_COMPLETED;
    } else if (IsCurrentKey(key)) {
        job = m_pCurJob.get();
        state = EVXWORK_JOB_PROCESSING;
    } else if ((job = GetWaitJob(key))) {
        state = EVXWORK_JOB_WAITING;
    }
    if (job)
        job->m_nFlags |= CVXJob::kHeld;
    return job;
}

void CVXWorkPlant::ReleaseRegJob(CVXJob* job)
{
    if (!job)
        return;
    CVXMutexLock completeLock(m_lockComp);
    job->m_nFlags &= static_cast<uint8_t>(~CVXJob::kHeld);
}

void CVXWorkPlant::RegFixCompFrame(CVXJob* job)
{
    if (!job)
        return;
    CVXMutexLock waitLock(m_lockWait);
    m_pFixJob.reset(job->Clone());
}

CVXJob* CVXWorkPlant::CloneFixCompFrame(int key)
{
    CVXMutexLock waitLock(m_lockWait);
    if (m_pFixJob && m_pFixJob->GetKey() == static_cast<uint32_t>(key))
        return m_pFixJob->Clone();
    return nullptr;
}

// Eviction starts at the head, so a job just used goes to the tail to be kept longest.
void CVXWorkPlant::ReArrangeByHit(CVXJob* job)
{
    CVXMutexLock completeLock(m_lockComp);
    m_poolComp.MoveToTail(job);
}

void CVXWorkPlant::ClearAll()
{
    // The worker has ended; the locks only keep out callers still looking.
    CVXMutexLock waitLock(m_lockWait);
    CVXMutexLock completeLock(m_lockComp);
    m_pFixJob.reset();
    m_pCurJob.reset();
    m_poolWait.DeleteAll();
    m_poolComp.DeleteAll();
}
