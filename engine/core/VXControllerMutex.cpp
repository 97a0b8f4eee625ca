/*
 * Counts one thread's nested entries into a mutex and notes that thread as owner; LeaveAll answers
 * the depth it gave up, for EnterAgain to restore.
 */
#include "VXControllerMutex.h"

void CVXControllerMutex::Enter()
{
    m_mutex.Enter();
    if (m_nDepth++ == 0)
        m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void CVXControllerMutex::Leave()
{
    if (!IsHeld())
        return;
    // The owner is cleared while the mutex is still held, or the next holder's id could be
    // overwritten.
    if (--m_nDepth == 0)
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_mutex.Leave();
}

int CVXControllerMutex::IsHeld() const { return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id() ? 1 : 0; }

int CVXControllerMutex::LeaveAll()
{
    if (!IsHeld())
        return 0;
    const int depth = m_nDepth;
    for (int i = 0; i < depth; ++i)
        Leave();
    return depth;
}

void CVXControllerMutex::EnterAgain(int depth)
{
    for (int i = 0; i < depth; ++i)
        Enter();
}
