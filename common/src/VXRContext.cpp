/*
 * Base of the realised drawing objects: owns a clone of the logical object and, optionally, an
 * extension that refers to it, and answers hash and equality from them.
 */
#include "VXRContext.h"

#include "VXLogObject.h"

CVXRContext::~CVXRContext() { DeleteLogObject(); }

void* CVXRContext::GetHandle() { return m_hHandle; }

uint32_t CVXRContext::GetHashCode() const
{
    // The extension comes first because it also covers the value the object was scaled with.
    if (m_pExtLogObject)
        return m_pExtLogObject->GetHashCode();
    return m_pLogObject ? m_pLogObject->GetHashCode() : 0;
}

int CVXRContext::IsEqual(const CVXLogObject& object) const
{
    return (m_pExtLogObject && m_pExtLogObject->IsEqual(object)) || (m_pLogObject && m_pLogObject->IsEqual(object))
               ? 1
               : 0;
}

void CVXRContext::Delete() { DeleteLogObject(); }

void CVXRContext::DeleteLogObject()
{
    // The extension refers to the logical object, so it goes first.
    delete m_pExtLogObject;
    m_pExtLogObject = nullptr;
    delete m_pLogObject;
    m_pLogObject = nullptr;
}

void CVXRContext::SetLogObject(const CVXLogObject& object)
{
    // Deletes before cloning, so object must not be the held one.
    DeleteLogObject();
    m_pLogObject = object.Clone();
}
