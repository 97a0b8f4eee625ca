// CVXRObjPool: a list of reference-counted objects that holds one reference
// on each and gives them all back when destroyed. Owned by its holder (a
// cache pool, an owner's list, a graphic object); guarded by its holder's
// lock, used by one thread at a time. Not copyable: the references are its.
#pragma once

#include "VXArray.h"
#include "VXBase.h"
#include "VXDefs.h"

class VX_API CVXRObjPool : public CVXBase {
public:
    CVXRObjPool() = default;
    CVXRObjPool(const CVXRObjPool&) = delete;
    CVXRObjPool& operator=(const CVXRObjPool&) = delete;
    ~CVXRObjPool() override { RemoveAll(); }

    int GetCount() const { return m_list.GetCount(); }
    // Unchecked: 0 <= i < count is the caller's duty.
    CVXRBase* GetAt(int i) const { return m_list.Get(i); }
    // Takes over the caller's reference on object; null is ignored.
    void Add(CVXRBase* object)
    {
        if (object && m_list.Add(object) < 0)
            object->Release();
    }
    // Removes element i and hands its reference to the caller; null when out
    // of range.
    CVXRBase* TakeAt(int i) { return m_list.TakeAt(i); }
    // Gives back every reference, last element first.
    void RemoveAll()
    {
        while (m_list.GetCount() > 0)
            m_list.TakeAt(m_list.GetCount() - 1)->Release();
        m_list.RemoveAll();
    }

private:
    CVXPTRArray<CVXRBase> m_list;
};
