// Object roots: the reference-counted root and the two plain roots.
#pragma once

#include "VXDefs.h"

// Reference-counted root, born with one reference held by its creator.
// The count is a plain int: an object shared by threads is counted under its
// owner's lock. Such objects end only through Release.
class VX_API CVXRBase {
public:
    CVXRBase() = default;
    CVXRBase(const CVXRBase& other) : m_nRef(other.m_nRef) {}
    CVXRBase& operator=(const CVXRBase& other)
    {
        m_nRef = other.m_nRef;
        return *this;
    }

    // Returns the count as it was before the call.
    int AddRef() { return m_nRef++; }
    // Deletes the object when the count falls from 1 to 0.
    virtual void Release()
    {
        if (m_nRef-- == 1)
            delete this;
    }
    int GetRef() const { return m_nRef; }

protected:
    virtual ~CVXRBase() = default;

private:
    int m_nRef = 1;
};

// Plain root with a virtual destructor; assigning copies nothing.
class VX_API CVXBase {
public:
    CVXBase() = default;
    CVXBase(const CVXBase&) = default;
    CVXBase& operator=(const CVXBase&) { return *this; }
    virtual ~CVXBase() = default;

    static void Release(CVXBase* object) { delete object; }
};

// Plain root of the typed values, value lists and the wide string.
class VX_API CVXObject {
public:
    virtual ~CVXObject() = default;
};
