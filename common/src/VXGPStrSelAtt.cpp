#include "VXGPStrSelAtt.h"

#include "VXLogObject.h"
#include "VXRGPUnitAtt.h"

CVXOTLogObjValue* CVXGPStrSelAtt::RecordOf(int type)
{
    switch (type) {
    case 1:
        return &m_fontValue;
    case 2:
        return &m_borderValue;
    case 6:
        return &m_shadowValue;
    default:
        return nullptr;
    }
}

int CVXGPStrSelAtt::IsMultiSelAtt(int type, uint8_t key)
{
    if (CVXOTLogObjValue* record = RecordOf(type))
        return record->IsRegOtherValue(key);
    return CVXGPUnitSelAtt::IsMultiSelAtt(type, key);
}

int CVXGPStrSelAtt::IsFull()
{
    return (m_fontValue.IsFull() && m_borderValue.IsFull() && m_shadowValue.IsFull() && CVXGPUnitSelAtt::IsFull())
               ? 1
               : 0;
}

// A record that is full keeps no values, so emptiness alone would call a
// selection whose fonts differ in everything "no difference".
int CVXGPStrSelAtt::IsNull()
{
    return (m_fontValue.IsNull() && m_borderValue.IsNull() && m_shadowValue.IsNull() && CVXGPUnitSelAtt::IsNull())
               ? 1
               : 0;
}

void CVXGPStrSelAtt::RegSelOther(int type, CVXLogObject* object)
{
    if (!m_pBase)
        return;
    if (CVXOTLogObjValue* record = RecordOf(type))
        record->RegOther(m_pBase->GetObject(type), object);
    else
        CVXGPUnitSelAtt::RegSelOther(type, object);
}

void CVXGPStrSelAtt::RegSelOther(const CVXRGPUnitAtt* other)
{
    if (!other || !m_pBase)
        return;
    // GetObject is a non-const lookup; nothing is changed through it.
    auto* source = const_cast<CVXRGPUnitAtt*>(other);
    for (int type : {1, 2, 6})
        RegSelOther(type, source->GetObject(type));
    CVXGPUnitSelAtt::RegSelOther(other);
}
