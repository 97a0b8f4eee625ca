// CVXResUnitID: names a shipped picture by (field type, resource type, index):
// a row of the image-name table for normal ids, a resource of the
// extra-resources library otherwise. A plain value, copied freely; one
// thread at a time.
#pragma once

#include <cstdint>

#include "VXDefs.h"

enum EVX_RES_FIELD_TYPE : int32_t {
    EVX_RES_FIELD_NORMAL = 0, // image pack
    EVX_RES_FIELD_EXTRA = 1, // extra resources; every non-zero value counts as this
};

class VX_API CVXResUnitID {
public:
    // (0, -1, -1): empty.
    CVXResUnitID() = default;
    // A normal id: (0, -1, index).
    explicit CVXResUnitID(int32_t index) : m_nIndex(index) { }
    CVXResUnitID(int32_t index, int32_t type, EVX_RES_FIELD_TYPE fieldType)
        : m_eFieldType(fieldType), m_nResType(type), m_nIndex(index)
    {
    }

    void Set(int32_t index, int32_t type, EVX_RES_FIELD_TYPE fieldType)
    {
        m_eFieldType = fieldType;
        m_nResType = type;
        m_nIndex = index;
    }
    void Set(const CVXResUnitID& other) { *this = other; }

    void Empty() { Set(-1, -1, EVX_RES_FIELD_NORMAL); }
    // Only the index tells: (1, 3, -1) is empty too.
    int IsEmpty() const { return m_nIndex == -1 ? 1 : 0; }
    int IsNormalRes() const { return m_eFieldType == EVX_RES_FIELD_NORMAL ? 1 : 0; }

    EVX_RES_FIELD_TYPE GetFieldType() const { return m_eFieldType; }
    // The extra-resources library's resource type; normal ids do not use it.
    int32_t GetResType() const { return m_nResType; }
    int32_t GetIndex() const { return m_nIndex; }

    int IsEqual(const CVXResUnitID& other) const
    {
        return m_eFieldType == other.m_eFieldType && m_nResType == other.m_nResType && m_nIndex == other.m_nIndex ? 1
                                                                                                                  : 0;
    }
    int operator==(const CVXResUnitID& other) const { return IsEqual(other); }
    int operator!=(const CVXResUnitID& other) const { return IsEqual(other) ? 0 : 1; }

    // The name hash over the UTF-16 text "<field type>:<resource type>:<index>".
    uint32_t GetHashCode() const;

private:
    EVX_RES_FIELD_TYPE m_eFieldType = EVX_RES_FIELD_NORMAL;
    int32_t m_nResType = -1;
    int32_t m_nIndex = -1;
};
