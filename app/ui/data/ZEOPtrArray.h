// CZEOPtrArray: the program's owning pointer array: removing an element
// deletes it, destroying the array deletes all. Owned by its holder; one
// thread at a time.
#pragma once

#include "VXArray.h"

template <class T>
class CZEOPtrArray : public CVXOBJArray<T> {
public:
    void RemoveAt(int i) { this->DeleteAt(i); }
    void RemoveAll() { this->DeleteAll(); }
};
