/*
 * Reads and writes a shape's frame values by their engine ids, with 0 as the answer when no unit
 * is held.
 */
#include "ZEEIFFrameUnits.h"

#include "VXIFObjUnit.h"

int CZEEIFFrameShapeUnit::IsAnchored()
{
    int32_t mode = 0;
    return m_pUnit && m_pUnit->GetValue(1, &mode, 0) && mode == 1 ? 1 : 0;
}

int CZEEIFFrameShapeUnit::SetAnchored(int anchored)
{
    int32_t mode = anchored ? 1 : 0;
    return SetCell(1, &mode);
}

float CZEEIFFrameShapeUnit::ReadFloat(int id)
{
    float value = 0;
    return m_pUnit && m_pUnit->GetValue(id, &value, 0) ? value : 0.0f;
}

int CZEEIFRectFrameUnit::GetFrameSize(float* out)
{
    if (!out)
        return 0;
    // Cleared first, so a caller without a unit gets 0 by 0, not stale numbers.
    out[0] = out[1] = 0;
    return m_pUnit ? m_pUnit->GetValue(5, out, 0) : 0;
}

int CZEEIFRectFrameUnit::SetFrameSize(const float* size) { return size ? SetCell(5, size) : 0; }
