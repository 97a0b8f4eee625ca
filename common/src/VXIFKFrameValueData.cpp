/*
 * Keeps the int and float values of one position as typed objects that are read by index. Lookups
 * share Get, so an index out of range yields a null pointer or EVX_VALUE_NONE.
 */
#include "VXIFKFrameValueData.h"

#include <cstring>

CVXIFKFrameValueData::~CVXIFKFrameValueData() = default;

void CVXIFKFrameValueData::Add(int value)
{
    m_values.Add(new CVXIntValue(value));
}

void CVXIFKFrameValueData::Add(float value)
{
    m_values.Add(new CVXFloatValue(value));
}

CVXXValue* CVXIFKFrameValueData::Get(int index) const
{
    return index >= 0 && index < m_values.GetCount() ? m_values[index] : nullptr;
}

EVX_VALUE_TYPE CVXIFKFrameValueData::GetType(int index) const
{
    const CVXXValue* value = Get(index);
    return value ? value->GetType() : EVX_VALUE_NONE;
}

void* CVXIFKFrameValueData::GetValue(int index) const
{
    CVXXValue* value = Get(index);
    return value ? value->GetData() : nullptr;
}

// Builds new value objects, so later changes to the copy leave this one alone; the caller owns it.
// Anything not float is read as a 32-bit integer.
CVXIFKFrameValueData* CVXIFKFrameValueData::Duplicate() const
{
    auto* copy = new CVXIFKFrameValueData(m_nPosition);
    for (CVXXValue* value : m_values) {
        if (value->GetType() == EVX_VALUE_FLOAT) {
            float v;
            std::memcpy(&v, value->GetData(), sizeof v);
            copy->Add(v);
        } else {
            int32_t v;
            std::memcpy(&v, value->GetData(), sizeof v);
            copy->Add(static_cast<int>(v));
        }
    }
    return copy;
}
