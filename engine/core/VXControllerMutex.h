// CVXControllerMutex: the preview controller's recursive lock, which also
// knows which thread holds it and how deeply, so that a call into the preview
// consumer can let go of it for its duration: the consumer's threads wait for
// this lock in the frame-shown handler, and a stop (join), a purge or a
// "refresh" that waits on them while the lock is held would never return.
// Owned by the controller; any thread.
#pragma once

#include <atomic>
#include <thread>

#include "VXDefs.h"
#include "VXMutex.h"

class VX_API CVXControllerMutex {
public:
    CVXControllerMutex() { m_mutex.Init(); }
    CVXControllerMutex(const CVXControllerMutex&) = delete;
    CVXControllerMutex& operator=(const CVXControllerMutex&) = delete;

    void Enter();
    void Leave();
    // 1 when the calling thread holds the lock.
    int IsHeld() const;
    // Leaves every level the calling thread holds and answers how many (0
    // when it holds none); EnterAgain takes them back.
    int LeaveAll();
    void EnterAgain(int depth);

private:
    CVXMutex m_mutex;
    // Only the owner finds its own id here (it stored it itself), so the
    // owner needs no ordering: the mutex orders the data it guards, and an
    // ordered owner would also order unlocked accesses for race checkers.
    std::atomic<std::thread::id> m_owner{};
    int m_nDepth = 0; // written only by the owner
};

// Holds the controller mutex for a scope. Lives on the locking thread.
class CVXControllerLock {
public:
    explicit CVXControllerLock(CVXControllerMutex& mutex) : m_mutex(mutex) { m_mutex.Enter(); }
    CVXControllerLock(const CVXControllerLock&) = delete;
    CVXControllerLock& operator=(const CVXControllerLock&) = delete;
    ~CVXControllerLock() { m_mutex.Leave(); }

private:
    CVXControllerMutex& m_mutex;
};

// Lets go of the controller mutex for a scope when the calling thread holds
// it, and takes it back at the end. Lives on the calling thread.
class CVXControllerUnlock {
public:
    explicit CVXControllerUnlock(CVXControllerMutex& mutex) : m_mutex(mutex), m_nDepth(mutex.LeaveAll()) {}
    CVXControllerUnlock(const CVXControllerUnlock&) = delete;
    CVXControllerUnlock& operator=(const CVXControllerUnlock&) = delete;
    ~CVXControllerUnlock() { m_mutex.EnterAgain(m_nDepth); }

private:
    CVXControllerMutex& m_mutex;
    int m_nDepth;
};
