// CVXMIDeque: the framework core's double-ended queue of untyped items, which
// it owns and closes (the items stay the caller's). Owned by its maker; no
// lock, one thread at a time.
#pragma once

#include <framework/mlt.h>

#include "VXDefs.h"

class VX_API CVXMIDeque {
public:
    CVXMIDeque();
    CVXMIDeque(const CVXMIDeque&) = delete;
    CVXMIDeque& operator=(const CVXMIDeque&) = delete;
    virtual ~CVXMIDeque();

    int GetCount() const;
    // back not 0: at the back, else at the front. The core's answer (0 on
    // success).
    int Push(void* item, int back);
    // Null when empty.
    void* Pop(int back);
    void* Peek(int back) const;
    void* PeekByIndex(int index) const;

private:
    mlt_deque m_hDeque = nullptr;
};
