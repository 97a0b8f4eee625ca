/*
 * Keeps listeners in an ordered array and calls the matching ones synchronously, each later answer
 * replacing the one before.
 */
#include "ZEListenerPool.h"

void CZEListenerPool::AddListener(CZEListener* listener, uint32_t mask)
{
    if (listener)
        m_entries.Add(CZEListenAdapter{listener, mask});
}

void CZEListenerPool::RemoveListener(CZEListener* listener)
{
    if (!listener)
        return;
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        if (m_entries[i].listener == listener) {
            m_entries.Remove(i);
            return;
        }
    }
}

int CZEListenerPool::Notify(intptr_t argument, uint32_t bits)
{
    int answer = 0;
    // By index: a listener may add entries while it is called.
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        const CZEListenAdapter entry = m_entries[i];
        // A mask may hold more than the event: mask 5 accepts bits 1, but not bits 3, since 5 & 3
        // is 1.
        if (entry.listener && (entry.mask & bits) == bits)
            answer = entry.listener->OnListen(argument, bits);
    }
    return answer;
}
