/*
 * Keeps shared units findable by hash, makes missing ones and drops idle ones. The pool owns one
 * reference on each unit it lists, so a count of 1 means that nobody else holds it.
 */
#include "VXGCUnitPool.h"

#include "VXLogObject.h"

CVXGCUnitPool::~CVXGCUnitPool()
{
    if (m_pNullUnit)
        m_pNullUnit->Release();
    m_pNullUnit = nullptr;
}

// Does nothing at a limit of -1 or while the count is within the limit. Beyond it every idle unit
// goes, not just the excess: 12 units with a limit of 10 and 5 idle leave 7. Walking backwards
// keeps removals from shifting items still to be visited.
void CVXGCUnitPool::Trim()
{
    if (m_nLimit == -1 || GetCount() <= m_nLimit)
        return;
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetUnit(i)->GetRef() <= 1)
            TakeAt(i)->Release();
}

void CVXGCUnitPool::ReleaseShared(CVXGCUnit* unit)
{
    if (!unit)
        return;
    // Once the pool's reference is given back the pool must not point at
    // the unit any more, whoever else still holds it.
    if (unit == m_pNullUnit) {
        m_pNullUnit = nullptr;
        unit->Release();
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i) == unit) {
            TakeAt(i)->Release();
            return;
        }
    }
}

CVXGCUnit* CVXGCUnitPool::FindOrAdd(const CVXLogObject* object)
{
    const uint32_t hash = object->GetHashCode();
    for (int i = 0; i < GetCount(); ++i)
        if (GetUnit(i)->GetHashCode() == hash)
            return GetUnit(i);
    CVXGCUnit* unit = NewUnit();
    if (!unit)
        return nullptr;
    if (!unit->Create(object)) {
        unit->Release();
        return nullptr;
    }
    const int before = GetCount();
    Add(unit);
    return GetCount() > before ? unit : nullptr;
}

int CVXObjGCUnitPool::Find(uint32_t hash) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetHold(i)->GetHashCode() == hash)
            return i;
    return -1;
}
