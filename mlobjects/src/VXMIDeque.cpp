/*
 * Holds untyped pointers in a core deque that it creates and closes, where a nonzero back picks
 * the back end and 0 the front; closing does not free the items.
 */
#include "VXMIDeque.h"

CVXMIDeque::CVXMIDeque() : m_hDeque(mlt_deque_init()) {}

CVXMIDeque::~CVXMIDeque()
{
    if (m_hDeque)
        mlt_deque_close(m_hDeque);
}

int CVXMIDeque::GetCount() const
{
    return m_hDeque ? mlt_deque_count(m_hDeque) : 0;
}

int CVXMIDeque::Push(void* item, int back)
{
    if (!m_hDeque)
        return 1;
    return back ? mlt_deque_push_back(m_hDeque, item) : mlt_deque_push_front(m_hDeque, item);
}

// Null means an empty deque or a stored null, so ask GetCount first where that matters.
void* CVXMIDeque::Pop(int back)
{
    if (!m_hDeque)
        return nullptr;
    return back ? mlt_deque_pop_back(m_hDeque) : mlt_deque_pop_front(m_hDeque);
}

void* CVXMIDeque::Peek(int back) const
{
    if (!m_hDeque)
        return nullptr;
    return back ? mlt_deque_peek_back(m_hDeque) : mlt_deque_peek_front(m_hDeque);
}

void* CVXMIDeque::PeekByIndex(int index) const
{
    return m_hDeque ? mlt_deque_peek(m_hDeque, index) : nullptr;
}
