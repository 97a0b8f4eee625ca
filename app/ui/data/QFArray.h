// CQFArray, the framework classes' growable array, and CQFTPtrArray, the
// pointer array that owns its elements (removing one or destroying the array
// deletes them through their virtual destructors; copies are not allowed).
// Owned by their holder; one thread at a time.
#pragma once

#include <type_traits>

#include "VXArray.h"

template <class T>
class CQFArray : public CVXArray<T> {
public:
    // An index out of range is logged and answers a value-initialised T.
    T GetAt(int i) const
    {
        if (i >= 0 && i < this->GetCount())
            return this->Get(i);
        VXI_LogOut(EVX_LOG_ERROR, "CQFArray::GetAt: index %d outside 0..%d", i, this->GetCount() - 1);
        return T{};
    }
    // An index out of range is logged and ignored.
    void SetAt(int i, const T& value)
    {
        if (i >= 0 && i < this->GetCount())
            this->Get(i) = value;
        else
            VXI_LogOut(EVX_LOG_ERROR, "CQFArray::SetAt: index %d outside 0..%d", i, this->GetCount() - 1);
    }
};

template <class P>
class CQFTPtrArray : public CVXOBJArray<std::remove_pointer_t<P>> {
    static_assert(std::is_pointer_v<P>, "CQFTPtrArray holds pointers: CQFTPtrArray<T*>");

public:
    // Deletes every element and frees the storage.
    void RemoveAll() { this->DeleteAll(); }
    // Deletes element i; ignored out of range.
    void RemoveAt(int i) { this->DeleteAt(i); }
};
