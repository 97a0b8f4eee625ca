/*
 * Keeps one verdict under a mutex, so callers within an interval share a single reading.
 */
#include "VXGLVFMemoryWatch.h"

#include "VXGLVFRendPool.h"
#include "VXSysFunc.h"

CVXGLVFMemoryWatch::CVXGLVFMemoryWatch(Reader reader) : m_reader(reader ? reader : &VXI_GetAvailMem) {}

bool CVXGLVFMemoryWatch::IsShort(Clock::time_point now)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // A now before the last reading has a negative age, which would otherwise pass as fresh.
    if (m_bRead && now >= m_lastRead && now - m_lastRead < kInterval)
        return m_bShort;
    uint64_t pageFile = 0;
    const uint64_t avail = m_reader(&pageFile);
    m_bShort = VXGLVF_MemoryIsShort(avail, pageFile);
    m_bRead = true;
    m_lastRead = now;
    return m_bShort;
}
