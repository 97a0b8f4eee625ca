/*
 * Wraps a logical object to add an extra value to it, and passes the queries about type and state
 * on to the wrapped base. Without a base it answers as a null, empty and disabled object.
 */
#include "VXExtLogObject.h"

#include "VXHash.h"

CVXExtLogObject::CVXExtLogObject(CVXLogObject* base) : CVXLogObject(nullptr), m_pBase(base) {}

EVX_LOG_OBJ_TYPE CVXExtLogObject::GetObjType() const { return m_pBase ? m_pBase->GetObjType() : EVX_LOG_OBJ_NONE; }
EVX_LOG_CONTEXT_TYPE CVXExtLogObject::GetContextType() const { return EVX_LOG_CONTEXT_EXT; }
int CVXExtLogObject::IsNullType() const { return m_pBase ? m_pBase->IsNullType() : 1; }
int CVXExtLogObject::IsEmpty() const { return m_pBase ? m_pBase->IsEmpty() : 1; }
int CVXExtLogObject::IsEnable() const { return m_pBase ? m_pBase->IsEnable() : 0; }
int CVXExtLogObject::IsTileMode() const { return m_pBase ? m_pBase->IsTileMode() : 0; }
int CVXExtLogObject::IsGradEachMode() const { return m_pBase ? m_pBase->IsGradEachMode() : 0; }
CVXLogObject* CVXExtLogObject::Clone() const { return nullptr; }

void CVXExtLogObject::MakeHashCode()
{
    if (!m_pBase) {
        m_nHashCode = 0;
        return;
    }
    // The base's hash seeds the hash of the extra value's text, so both parts affect the result.
    CVXWString text;
    GetExtHashString(text);
    m_nHashCode = vx::HashUnits(text.GetString(), GetBaseHashCode());
}
