// CVXMIObject: root of the framework wrappers, holding one handle of the
// framework core (or null). Releasing the handle is the derived wrapper's job;
// owned by whoever made the wrapper, used by one thread at a time.
#pragma once

#include "VXDefs.h"

class VX_API CVXMIObject {
public:
    CVXMIObject() = default;
    // Wrappers are passed by pointer: a copy would close the handle twice.
    CVXMIObject(const CVXMIObject&) = delete;
    CVXMIObject& operator=(const CVXMIObject&) = delete;
    virtual ~CVXMIObject();

    // 1 when other is not null and holds the same handle.
    int IsEqual(const CVXMIObject* other) const;
    // 1 when the handle equals the pointer (two nulls are equal).
    int IsEqual(const void* handle) const;

protected:
    void* m_hHandle = nullptr;
};
