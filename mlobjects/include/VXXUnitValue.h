// Keyed 32-bit values of key-frame undo records: CVXXUnitValue with its int
// and float kinds, and CVXUnitValueArray, which owns them. Owned by the undo
// record that holds them; not thread-safe.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXTypeValue.h"

class VX_API CVXXUnitValue {
public:
    CVXXUnitValue(const CVXXUnitValue&) = delete;
    CVXXUnitValue& operator=(const CVXXUnitValue&) = delete;
    virtual ~CVXXUnitValue();

    virtual EVX_VALUE_TYPE GetType() const = 0;
    // The value's 32 bits.
    virtual void* GetData() = 0;

    // A parameter index or an attribute id.
    int GetKey() const { return m_nKey; }

protected:
    explicit CVXXUnitValue(int key) : m_nKey(key) {}

private:
    int32_t m_nKey;
};

template <class V, EVX_VALUE_TYPE kKind>
class VX_API CVXUnitValueT : public CVXXUnitValue {
public:
    CVXUnitValueT(int key, V value) : CVXXUnitValue(key), m_value(value) {}

    EVX_VALUE_TYPE GetType() const override { return kKind; }
    void* GetData() override { return &m_value; }

private:
    V m_value;
};

class VX_API CVXUnitIntValue final : public CVXUnitValueT<int32_t, EVX_VALUE_INT> {
public:
    using CVXUnitValueT::CVXUnitValueT;
};

class VX_API CVXUnitFloatValue final : public CVXUnitValueT<float, EVX_VALUE_FLOAT> {
public:
    using CVXUnitValueT::CVXUnitValueT;
};

class VX_API CVXUnitValueArray : public CVXOBJArray<CVXXUnitValue> {};
