// CVXIFKFrameValueData: the values of every parameter at one key, the form in
// which a key's values are copied and pasted. Owned by its holder (the
// clipboard that keeps it); owns its values. Not thread-safe.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXXValue.h"

class VX_API CVXIFKFrameValueData {
public:
    // position: the frame of the key the values come from, carried unchanged.
    explicit CVXIFKFrameValueData(int position) : m_nPosition(position) {}
    // Two records would delete the same values: copy with Duplicate.
    CVXIFKFrameValueData(const CVXIFKFrameValueData&) = delete;
    CVXIFKFrameValueData& operator=(const CVXIFKFrameValueData&) = delete;
    ~CVXIFKFrameValueData();

    int GetPosition() const { return m_nPosition; }

    void Add(int value);
    void Add(float value);

    int GetCount() const { return m_values.GetCount(); }
    // Out of range: null, EVX_VALUE_NONE and null.
    CVXXValue* Get(int index) const;
    EVX_VALUE_TYPE GetType(int index) const;
    // The value's own 32 bits.
    void* GetValue(int index) const;

    // A new record with the same position and a copy of every value; float
    // values stay float, every other value becomes an int of the same bits.
    // The caller owns it.
    CVXIFKFrameValueData* Duplicate() const;

private:
    int32_t m_nPosition;
    CVXOBJArray<CVXXValue> m_values;
};
