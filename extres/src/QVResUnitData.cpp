/*
 * Lends callers the resource's bytes, still owned by this object.
 */
#include "QVResUnitData.h"

const char* CQVResUnitData::GetData(int& length) const
{
    // A null buffer forces length 0, so null is returned.
    length = m_data.GetData() ? m_data.GetLength() : 0;
    return length > 0 ? reinterpret_cast<const char*>(m_data.GetData()) : nullptr;
}
