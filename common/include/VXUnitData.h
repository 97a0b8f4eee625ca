// Bags of unit values keyed by an unsigned number, kept per engine object:
// CVXUnitData, its units CVXXUnit and their six kinds. A bag owns its units;
// owned by its holder; not thread-safe.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXTypeValue.h"

// One unit: kind code, key and an 8-byte value that the bag reads and writes
// at the width of the accessor used, whatever the kind.
class VX_API CVXXUnit {
public:
    virtual ~CVXXUnit();

    int32_t GetKind() const { return m_nKind; }
    uint32_t GetKey() const { return m_nKey; }

    template <class V>
    V Read() const
    {
        static_assert(sizeof(V) <= sizeof(m_value) && std::is_trivially_copyable_v<V>);
        V v;
        std::memcpy(&v, m_value, sizeof(V));
        return v;
    }
    template <class V>
    void Write(V v)
    {
        static_assert(sizeof(V) <= sizeof(m_value) && std::is_trivially_copyable_v<V>);
        std::memcpy(m_value, &v, sizeof(V));
    }

protected:
    CVXXUnit(EVX_VALUE_TYPE kind, uint32_t key) : m_nKind(kind), m_nKey(key) {}
    CVXXUnit(const CVXXUnit&) = default;
    CVXXUnit& operator=(const CVXXUnit&) = default;

private:
    int32_t m_nKind;
    uint32_t m_nKey;
    alignas(8) unsigned char m_value[8] = {};
};

template <class V, EVX_VALUE_TYPE kKind>
class VX_API CVXRecordUnit : public CVXXUnit {
public:
    CVXRecordUnit(uint32_t key, V value) : CVXXUnit(kKind, key) { Write(value); }
};

#define VX_RECORD_UNIT(Name, V, kind)                                                       \
    class VX_API Name final : public CVXRecordUnit<V, kind> {                               \
    public:                                                                                 \
        using CVXRecordUnit::CVXRecordUnit;                                                 \
    }
VX_RECORD_UNIT(CVXByteUnit, unsigned char, EVX_VALUE_BYTE);
VX_RECORD_UNIT(CVXFloatUnit, float, EVX_VALUE_FLOAT);
VX_RECORD_UNIT(CVXIntUnit, int32_t, EVX_VALUE_INT);
VX_RECORD_UNIT(CVXInt64Unit, int64_t, EVX_VALUE_INT64);
VX_RECORD_UNIT(CVXPtrUnit, void*, EVX_VALUE_PTR); // the pointee is not owned
#undef VX_RECORD_UNIT

// Owns a VXI_Malloc copy of a byte block (length + 1 bytes, the last zero);
// its value field is the block's address. Not copyable (two owners would
// free the block twice).
class VX_API CVXDataUnit final : public CVXXUnit {
public:
    // Starts with a copy of bytes (see Assign).
    CVXDataUnit(uint32_t key, const unsigned char* bytes, int length);
    CVXDataUnit(const CVXDataUnit&) = delete;
    CVXDataUnit& operator=(const CVXDataUnit&) = delete;
    ~CVXDataUnit() override;

    unsigned char* GetBlock() const { return Read<unsigned char*>(); }
    int GetLength() const { return m_nLength; }

    // Frees the old block and keeps a copy of length bytes; null bytes, a
    // length below 1 or exhausted memory leave the unit empty (null, 0).
    void Assign(const unsigned char* bytes, int length);

private:
    int32_t m_nLength = 0;
};

class VX_API CVXUnitData {
public:
    explicit CVXUnitData(uint32_t id) : m_nID(id) {}
    CVXUnitData(const CVXUnitData&) = delete;
    CVXUnitData& operator=(const CVXUnitData&) = delete;
    virtual ~CVXUnitData();

    uint32_t GetID() const { return m_nID; }

    // Deletes every unit and frees the array.
    void ClearAll() { m_units.DeleteAll(); }

    // The first unit with the key read at the accessor's width (its kind is
    // not compared); fallback when no unit has the key.
    unsigned char GetByte(uint32_t key, unsigned char fallback) const;
    float GetFloat(uint32_t key, float fallback) const;
    int GetInt(uint32_t key, int fallback) const;
    int64_t GetInt64(uint32_t key, int64_t fallback) const;
    void* GetPtr(uint32_t key) const;
    // A data unit's block and length; null and size 0 when no unit has the
    // key or its unit is not a data unit.
    unsigned char* GetData(uint32_t key, int& size) const;

    // An existing unit with the key takes the value at the setter's width
    // and keeps its kind; else a unit of the setter's kind is appended. A
    // data unit with the key is replaced in place instead, as writing over
    // its block address would lose the block.
    void SetByte(uint32_t key, unsigned char value);
    void SetFloat(uint32_t key, float value);
    void SetInt(uint32_t key, int value);
    void SetInt64(uint32_t key, int64_t value);
    void SetPtr(uint32_t key, void* value);
    // The data unit with the key (a unit of another kind is replaced in
    // place; none: one is appended) takes a copy of the bytes (see Assign).
    void SetData(uint32_t key, const unsigned char* bytes, int length);

    // Deletes the first unit with the key; nothing when there is none.
    void Clear(uint32_t key);

protected:
    CVXXUnit* GetUnit(uint32_t key) const;
    void CheckType(int32_t, CVXXUnit*) const {}

private:
    int IndexOf(uint32_t key) const;
    // Puts unit in place of the one at i (deleting it), or appends it when
    // i is -1.
    void Replace(int i, CVXXUnit* unit);
    template <class Unit, class V>
    void Put(uint32_t key, V value);

    uint32_t m_nID;
    CVXOBJArray<CVXXUnit> m_units;
};
