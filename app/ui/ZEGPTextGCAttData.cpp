/*
 * Maps numeric part codes to the attribute data's members; an unknown code gives null, and then
 * CreateLogUnit makes no object. The caller gets a pointer into the data itself.
 */
#include "ZEGPTextGCAttData.h"

CZEGCUnitData* CZEGPObjGCAttData::GetUnitData(int code) { return code == 4 ? &m_fillBrush : nullptr; }

CVXLogObject* CZEGPObjGCAttData::CreateLogUnit(int code)
{
    const CZEGCUnitData* part = GetUnitData(code);
    return part ? part->CreateDrawObject() : nullptr;
}

CZEGCUnitData* CZEGPTextGCAttData::GetUnitData(int code)
{
    switch (code) {
    case 1: return &m_font;
    case 2: return &m_outline;
    case 4: return &m_fillBrush;
    case 5: return &m_secondBrush;
    case 6: return &m_shadow;
    default: return nullptr;
    }
}
