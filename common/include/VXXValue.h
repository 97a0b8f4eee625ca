// Unkeyed values held by position (key-frame value lists, drawing-object
// extension values): CVXXValue and its int, float and size kinds.
// Owned by their holder; not thread-safe.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXTypeValue.h"

class VX_API CVXXValue {
public:
    virtual ~CVXXValue();
    virtual EVX_VALUE_TYPE GetType() const = 0;
    // The value's address.
    virtual void* GetData() = 0;

protected:
    CVXXValue() = default;
    CVXXValue(const CVXXValue&) = default;
    CVXXValue& operator=(const CVXXValue&) = default;
};

template <class V, EVX_VALUE_TYPE kKind>
class VX_API CVXRecordXValue : public CVXXValue {
public:
    static constexpr EVX_VALUE_TYPE kType = kKind;

    explicit CVXRecordXValue(V value) : m_value(value) {}

    EVX_VALUE_TYPE GetType() const override { return kKind; }
    void* GetData() override { return &m_value; }

    const V& Value() const { return m_value; }

private:
    V m_value;
};

#define VX_RECORD_XVALUE(Name, V, kind)                                                     \
    class VX_API Name final : public CVXRecordXValue<V, kind> {                             \
    public:                                                                                 \
        using CVXRecordXValue::CVXRecordXValue;                                             \
    }
VX_RECORD_XVALUE(CVXIntValue, int32_t, EVX_VALUE_INT);
VX_RECORD_XVALUE(CVXFloatValue, float, EVX_VALUE_FLOAT);
VX_RECORD_XVALUE(CVXSizeValue, ST_SIZE, EVX_VALUE_SIZE);
#undef VX_RECORD_XVALUE
