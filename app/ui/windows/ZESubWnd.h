// CZESubWnd: a base window that remembers the object it works for (an
// untyped owner pointer given at construction, never dereferenced here);
// its subclasses add a show operation. The window object is owned by its
// creator; UI thread only.
#pragma once

#include "ZEWnd.h"

class CZESubWnd : public CZEWnd {
public:
    explicit CZESubWnd(void* owner = nullptr) : m_pOwner(owner) {}

    void* m_pOwner;
};
