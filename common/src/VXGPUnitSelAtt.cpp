/*
 * Records how the brushes of other units compare with a base unit's brush, object 4. Parts that
 * are not brush parts are ignored, and without a base nothing is registered.
 */
#include "VXGPUnitSelAtt.h"

#include "VXLogObject.h"
#include "VXRGPUnitAtt.h"

int CVXGPUnitSelAtt::IsMultiSelAtt(int type, uint8_t key)
{
    if (!IsBrushPart(type))
        return 0;
    // A full record answers 1 whatever the key.
    return (m_brushValue.IsFull() || m_brushValue.IsRegOtherValue(key)) ? 1 : 0;
}

int CVXGPUnitSelAtt::IsFull() { return m_brushValue.IsFull(); }

int CVXGPUnitSelAtt::IsNull() { return m_brushValue.IsNull(); }

void CVXGPUnitSelAtt::RegSelOther(int type, CVXLogObject* object)
{
    if (IsBrushPart(type) && m_pBase)
        m_brushValue.RegOther(m_pBase->GetObject(4), object);
}

void CVXGPUnitSelAtt::RegSelOther(const CVXRGPUnitAtt* other)
{
    if (other && m_pBase)
        m_brushValue.RegOther(m_pBase->GetObject(4), const_cast<CVXRGPUnitAtt*>(other)->GetObject(4));
}
