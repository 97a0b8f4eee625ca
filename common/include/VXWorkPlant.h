// A keyed job queue worked by one thread: callers register jobs by key, the
// worker takes them one at a time, and finished jobs wait in a pool, up to a
// limit, to be looked up, taken or dropped. A derived plant makes the jobs and
// processes them in its step. Owned by its creator, who begins and ends it;
// any thread may register, look up and take jobs.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXMutex.h"
#include "VXVector.h"
#include "VXWorkProc.h"

class CVXJobProcessor;

enum EVXWORK_JOB_STATE : int32_t {
    EVXWORK_JOB_NONE = 0,
    EVXWORK_JOB_COMPLETED = 1,
    EVXWORK_JOB_WAITING = 2,
    EVXWORK_JOB_PROCESSING = 3,
};

// One unit of work, keyed uniquely within its plant. Made by a derived plant;
// owned by the plant's pools until handed over. Its marks are guarded by the
// plant's complete lock.
class VX_API CVXJob {
public:
    static constexpr uint8_t kCancelled = 0x01; // unregistered while processed
    static constexpr uint8_t kCompleted = 0x02;
    static constexpr uint8_t kHeld = 0x04; // a caller looks at it

    explicit CVXJob(uint32_t key) : m_nKey(key) {}
    CVXJob& operator=(const CVXJob&) = delete;
    virtual ~CVXJob();

    virtual CVXJob* Clone() const = 0;

    uint32_t GetKey() const { return m_nKey; }
    uint8_t GetFlags() const { return m_nFlags; }

protected:
    CVXJob(const CVXJob&) = default; // for Clone

private:
    friend class CVXWorkPlant;

    uint8_t m_nFlags = 0;
    uint32_t m_nKey;
};

// What a job is made from; borrowed by the plant for one registration.
class VX_API CVXJobParam {
public:
    explicit CVXJobParam(uint32_t key) : m_nKey(key) {}
    virtual ~CVXJobParam();

    uint32_t m_nKey;
};

// A parameter made by a job processor for its worker.
class VX_API CVXFrmJobParam : public CVXJobParam {
public:
    CVXFrmJobParam(uint32_t key, int flag, CVXJobProcessor* processor)
        : CVXJobParam(key), m_nFlag(flag), m_pProcessor(processor)
    {
    }
    ~CVXFrmJobParam() override;

    int m_nFlag;
    CVXJobProcessor* m_pProcessor; // not owned
};

// Jobs in queue order (first: next to process, or oldest), owned: the pool
// deletes what it still holds. Lookups by key are linear. Guarded by the
// lock of the plant that owns it.
class VX_API CVXJobPool {
public:
    CVXJobPool();
    CVXJobPool(const CVXJobPool&) = delete;
    CVXJobPool& operator=(const CVXJobPool&) = delete;
    virtual ~CVXJobPool();

    int GetCount() const { return m_jobs.GetCount(); }
    CVXJob* GetHead() const { return m_jobs.IsEmpty() ? nullptr : m_jobs.Get(0); }
    int IndexOf(uint32_t key) const;
    CVXJob* Find(uint32_t key) const;

    // Takes ownership of job.
    void AddHead(CVXJob* job) { m_jobs.Insert(0, job); }
    void AddTail(CVXJob* job) { m_jobs.Add(job); }
    // Hands the job over to the caller; null when absent.
    CVXJob* TakeHead() { return m_jobs.TakeAt(0); }
    CVXJob* Take(uint32_t key) { return m_jobs.TakeAt(IndexOf(key)); }
    // 1 when a job of the key was deleted.
    int Delete(uint32_t key);
    void DeleteAll() { m_jobs.DeleteAll(); }
    // Moves job to the end when it is in the pool but not last.
    void MoveToTail(CVXJob* job);

private:
    CVXOBJVector<CVXJob> m_jobs;
};

// Locks: the wait lock guards the wait pool, the hand-over of the current job
// and the fixed job; the complete lock guards the complete pool, the current
// job and the jobs' marks. Where both are taken, the wait lock comes first.
// A derived plant ends the thread (End) in its own destructor.
class VX_API CVXWorkPlant : public CVXWorkProc {
public:
    // maxCompleted: completed jobs kept (-1 or 0: no limit).
    explicit CVXWorkPlant(int maxCompleted = -1);
    ~CVXWorkPlant() override;

    // Queues the job of param's key (first when toFront is non-zero) and
    // wakes the worker. 1 when it is queued, or is already completed or being
    // processed; 0 when it is already waiting, param is null, the plant is
    // ending or no job could be made.
    int RegJob(CVXJobParam* param, int toFront);
    // Drops the job of key wherever it is; a job being processed is deleted
    // once its step completes it.
    void UnRegJob(uint32_t key);
    EVXWORK_JOB_STATE GetRegState(uint32_t key);

    // Hand the completed job over to the caller, who deletes it; null when absent.
    CVXJob* TakeCompletedJob(uint32_t key);
    CVXJob* PopCompletedHeadJob();
    // The completed job of key, left in the pool (and so only valid while
    // nothing may drop it); null when absent.
    CVXJob* GetCompletedJob(int key);

    void ClearAllComplete() override;
    int GetWiatJobCount() override;
    int GetMaxCompLen() override;

    // Ends the thread, then deletes every job; registration answers 0 until
    // Begin starts a new thread.
    void End() override;

protected:
    // For the step: the job to process next (taken from the wait pool), or
    // the one still being processed; null when none waits.
    CVXJob* GetCurrentJob();
    // For the step: files the current job among the completed ones (or
    // deletes it when it was unregistered meanwhile).
    void CompleteCurrentJob();

    // The job of key, marked held until ReleaseRegJob; state tells where it is.
    CVXJob* GetRegJob(uint32_t key, EVXWORK_JOB_STATE& state);
    void ReleaseRegJob(CVXJob* job);

    // Keeps a clone of job as the fixed job; null changes nothing.
    void RegFixCompFrame(CVXJob* job);
    // A clone of the fixed job when its key is key, else null.
    CVXJob* CloneFixCompFrame(int key);
    // Moves a completed job to the end, so the limit drops it last.
    void ReArrangeByHit(CVXJob* job);

    // Deletes the fixed, current, waiting and completed jobs.
    virtual void ClearAll();
    virtual CVXJob* CreateJob(CVXJobParam* param) = 0;

    // Unlocked: the caller holds the lock of the pool.
    CVXJob* GetCompleteJob(uint32_t key) const { return m_poolComp.Find(key); }
    CVXJob* GetWaitJob(uint32_t key) const { return m_poolWait.Find(key); }
    int IsCompleteJob(uint32_t key) const { return GetCompleteJob(key) ? 1 : 0; }
    int IsWaitJob(uint32_t key) const { return GetWaitJob(key) ? 1 : 0; }
    int DeleteJob(CVXJobPool* pool, uint32_t key) { return pool ? pool->Delete(key) : 0; }

    void WaitJobLock() { m_lockWait.Enter(); }
    void WaitJobUnlock() { m_lockWait.Leave(); }
    void CompleteJobLock() { m_lockComp.Enter(); }
    void CompleteJobUnlock() { m_lockComp.Leave(); }

    CVXJobPool m_poolWait;
    CVXJobPool m_poolComp;

private:
    bool IsCurrentKey(uint32_t key) const { return m_pCurJob && m_pCurJob->GetKey() == key; }

    const int m_nMaxComp;
    std::unique_ptr<CVXJob> m_pFixJob;
    std::unique_ptr<CVXJob> m_pCurJob;
    CVXMutex m_lockWait;
    CVXMutex m_lockComp;
};
