// CVXMIEditLock: keeps a change of the services a consumer plays (clips and
// blanks of a play list, tracks and transitions of a tractor, attached
// filters, sections) from running beside that consumer's frame fetch. The
// framework's consumer holds its own service lock while it pulls a frame
// through the whole graph; an edit that holds the same lock sees no fetch
// half done, and no fetch sees an edit half done.
//
// The guarded consumer and the thread that edits are registered by the one
// who owns the consumer (the preview controller). Only that thread locks:
// services that change their own graph while a frame is made (on a consumer's
// thread) already run under the fetch. The framework's lock is not recursive,
// so the depth of the editing thread is counted here and nested edits lock
// once. A service's own lock (LockService) takes the edit lock first. Never
// hold it across a call that waits for the consumer's threads (a
// stop): those threads wait for this lock; CVXMIEditUnlock lets go meanwhile.
#pragma once

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXMIEditLock {
public:
    CVXMIEditLock();
    ~CVXMIEditLock();
    CVXMIEditLock(const CVXMIEditLock&) = delete;
    CVXMIEditLock& operator=(const CVXMIEditLock&) = delete;

    // Makes consumer (a reference taken) the service whose fetch edits wait
    // for, and the calling thread the editing one; null forgets it.
    static void Guard(mlt_service consumer);
    // Forgets consumer when it is the guarded one.
    static void Forget(mlt_service consumer);
    // 1 when the calling thread holds the lock of service (null: of any).
    static int IsHeld(mlt_service service = nullptr);

private:
    friend class CVXMIEditUnlock;
    friend class CVXMIEditFetch;
    // A service's own lock comes after the edit lock (CVXMIService::
    // LockService), in the order a fetch takes them.
    friend class CVXMIService;
    static void Enter();
    static void Leave();
    bool m_bEntered = false;
};

// Marks a frame fetch of the guarded consumer made on the editing thread
// itself (a grab of the shown frame): the framework holds the lock for it, so
// edits and service locks taken meanwhile on this thread take nothing more.
// The thread must not hold the edit lock already.
class VX_API CVXMIEditFetch {
public:
    CVXMIEditFetch();
    ~CVXMIEditFetch();
    CVXMIEditFetch(const CVXMIEditFetch&) = delete;
    CVXMIEditFetch& operator=(const CVXMIEditFetch&) = delete;
};

// Lets go of the edit lock for a scope when the calling thread holds it, and
// takes it back, as deep as before, at the scope's end.
class VX_API CVXMIEditUnlock {
public:
    CVXMIEditUnlock();
    ~CVXMIEditUnlock();
    CVXMIEditUnlock(const CVXMIEditUnlock&) = delete;
    CVXMIEditUnlock& operator=(const CVXMIEditUnlock&) = delete;

private:
    mlt_service m_hHeld = nullptr; // one reference while let go
    int m_nDepth = 0;
};
