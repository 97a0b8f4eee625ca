#include "VXMutex.h"

#include <new>

CVXMutex::CVXMutex() = default;

CVXMutex::~CVXMutex() = default;

int CVXMutex::Init()
{
    // Replacing a lock another thread may hold would break its exclusion.
    if (!m_pSection)
        m_pSection.reset(new (std::nothrow) std::recursive_mutex);
    return m_pSection ? 1 : 0;
}

void CVXMutex::Enter()
{
    if (m_pSection)
        m_pSection->lock();
}

void CVXMutex::Leave()
{
    if (m_pSection)
        m_pSection->unlock();
}

int CVXMutex::TryEnter() { return m_pSection && m_pSection->try_lock() ? 1 : 0; }
