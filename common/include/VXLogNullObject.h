// CVXLogNullObject: the kinds that draw nothing (null pen, border, brush):
// always enabled, no parameters, and a hash of "kind:0" with no flag byte, so
// every null object of a kind is equal whatever flags it was given. Owned by
// its creator; one thread at a time.
#pragma once

#include <cstdint>
#include <new>

#include "VXLogObject.h"

// Self is the final class, Kind its kind root (CVXLogPen, CVXLogBorder,
// CVXLogBrush), which names the kind number kObjType.
template <class Self, class Kind>
class VX_API CVXLogNullObject : public Kind {
public:
    CVXLogNullObject() : Kind(nullptr) { this->m_nHashCode = GetHashCodeEx(); }
    // A copy is enabled whatever flags its source was given later.
    CVXLogNullObject(const CVXLogNullObject& other) : Kind(nullptr) { this->m_nHashCode = other.m_nHashCode; }
    CVXLogNullObject& operator=(const CVXLogNullObject& other)
    {
        this->m_nHashCode = other.m_nHashCode;
        return *this;
    }

    static uint32_t GetHashCodeEx() { return CVXLogObject::HashText(nullptr, u"%d:%d", int(Kind::kObjType), 0); }

    // Every type enum of a kind names its null kind 0.
    auto GetType() const -> decltype(static_cast<const Kind*>(nullptr)->GetType()) override { return {}; }
    int IsNullType() const override { return 1; }
    int IsEmpty() const override { return 1; }
    CVXLogObject* Clone() const override { return new (std::nothrow) Self(static_cast<const Self&>(*this)); }
};
