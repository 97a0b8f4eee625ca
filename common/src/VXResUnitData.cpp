/*
 * Hands out the buffer's bytes and length, or null and 0 when it holds none.
 */
#include "VXResUnitData.h"

CVXResUnitData::~CVXResUnitData() = default;

const char* CVXResUnitData::GetData(int& length) const
{
    length = m_data.m_pData && m_data.m_nLength > 0 ? m_data.m_nLength : 0;
    return length ? reinterpret_cast<const char*>(m_data.m_pData) : nullptr;
}
