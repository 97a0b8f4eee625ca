// A recursive lock that becomes usable once Init succeeds; before that every
// operation does nothing. Owned by the object it guards; any thread may lock it.
#pragma once

#include <memory>
#include <mutex>

#include "VXDefs.h"

class VX_API CVXMutex {
public:
    CVXMutex();
    CVXMutex(const CVXMutex&) = delete;
    CVXMutex& operator=(const CVXMutex&) = delete;
    virtual ~CVXMutex();

    // 1 when the lock exists (a second call keeps the first lock), 0 when it
    // could not be made.
    int Init();

    // The thread that holds the lock may enter again; each Enter is matched by
    // one Leave on the same thread.
    void Enter();
    void Leave();
    // 1 when the lock was taken; 0 when it is held by another thread or was
    // never made.
    int TryEnter();

private:
    std::unique_ptr<std::recursive_mutex> m_pSection;
};

// Holds a CVXMutex for a scope, or until Leave. Lives on the locking thread.
class CVXMutexLock {
public:
    explicit CVXMutexLock(CVXMutex& mutex) : m_pMutex(&mutex) { mutex.Enter(); }
    CVXMutexLock(const CVXMutexLock&) = delete;
    CVXMutexLock& operator=(const CVXMutexLock&) = delete;
    ~CVXMutexLock() { Leave(); }

    void Leave()
    {
        if (m_pMutex)
            m_pMutex->Leave();
        m_pMutex = nullptr;
    }

private:
    CVXMutex* m_pMutex;
};
