/*
 * Manages a realloc-grown buffer whose capacity and length are tracked apart.
 */
#include "QVData.h"

#include <algorithm>
#include <cstdlib>

int CQVData::Reserve(int32_t capacity)
{
    if (capacity < 0)
        return 0;
    // A null buffer goes on even for capacity 0 and gets one byte, the closing zero.
    if (m_pData && capacity <= m_nCapacity)
        return 1;
    // One more byte for the zero after the capacity; size_t cannot overflow.
    auto* grown = static_cast<unsigned char*>(std::realloc(m_pData, static_cast<size_t>(capacity) + 1));
    // On failure realloc leaves the old block valid, so m_pData must not be overwritten before
    // this check.
    if (!grown)
        return 0;
    m_pData = grown;
    m_nCapacity = capacity;
    m_pData[capacity] = 0;
    return 1;
}

void CQVData::Free()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nLength = 0;
}

void CQVData::SetLength(int32_t length) { m_nLength = std::clamp(length, 0, m_nCapacity); }
