/*
 * Compares objects by the identity of their handles; two objects without a handle are equal.
 */
#include "VXMIObject.h"

CVXMIObject::~CVXMIObject()
{
    m_hHandle = nullptr;
}

int CVXMIObject::IsEqual(const CVXMIObject* other) const
{
    return other && other->m_hHandle == m_hHandle ? 1 : 0;
}

int CVXMIObject::IsEqual(const void* handle) const
{
    return handle == m_hHandle ? 1 : 0;
}
