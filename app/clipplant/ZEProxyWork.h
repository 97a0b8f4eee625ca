// What the clip manager needs of the background proxy work: whether a media
// gets a proxy, a proxy asked for on load (queued when the file is missing),
// jobs cancelled when their media goes, and the finished jobs whose media
// switch to their new proxy files. The background-work manager registers its
// work with ZE_SetProxyWork and keeps ownership; without one, media load
// without proxies. UI thread, except that the work runs its jobs on its own
// thread: queued jobs change only under its lock.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXWString.h"

class CZEMediaData;

// A finished job: the media file key and the media waiting for its proxy.
// The work keeps it in its list of finished jobs.
struct SZE_PROXY_JOB {
    uint32_t key = 0;
    CVXPTRArray<CZEMediaData> media; // borrowed
};

class CZEProxyWork {
public:
    virtual ~CZEProxyWork() = default;
    virtual int IsProxyCandidate(CZEMediaData* media) = 0;
    // 0 (path empty) for no candidate; else 1 with the proxy file's path when
    // it exists, or an empty path when a job was queued or joined.
    virtual int RequestProxy(CZEMediaData* media, CVXWString& path) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    // Drops media from its queued job or marks its running job cancelled;
    // called under the lock.
    virtual void CancelProxyJob(CZEMediaData* media) = 0;
    virtual void DropQueuedJobs() = 0;
    // The next finished job, or null.
    virtual SZE_PROXY_JOB* TakeFinishedJob() = 0;
    // Ends with the path separator.
    virtual const CVXWString& GetProxyFolder() const = 0;
};

inline CZEProxyWork* g_pZEProxyWork = nullptr;
inline void ZE_SetProxyWork(CZEProxyWork* work) { g_pZEProxyWork = work; }
inline CZEProxyWork* ZE_GetProxyWork() { return g_pZEProxyWork; }
