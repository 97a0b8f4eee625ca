/*
 * Stores values of several kinds under 32-bit keys, as heap units in one list that IndexOf scans
 * from the front. Setters reuse the unit already under the key where its kind allows and otherwise
 * pass a new one to Replace, so setting a key again adds no second unit. Getters read the unit's
 * value, or answer a fallback when the key is absent. Data units own a copy of the caller's bytes,
 * which is why Put and SetData look at the kind before they write.
 */
#include "VXUnitData.h"

#include "VXMemory.h"

CVXXUnit::~CVXXUnit() = default;

CVXDataUnit::CVXDataUnit(uint32_t key, const unsigned char* bytes, int length)
    : CVXXUnit(EVX_VALUE_DATAPTR, key)
{
    Assign(bytes, length);
}

CVXDataUnit::~CVXDataUnit() { VXI_Free(GetBlock()); }

void CVXDataUnit::Assign(const unsigned char* bytes, int length)
{
    // The copy carries one extra zero byte that m_nLength leaves out: 3 bytes take a block of 4,
    // with block[3] = 0 and a length of 3. Null bytes, a length of 0 or less, or a failed
    // allocation leave the unit with no block and length 0, and the old data is gone as well.
    unsigned char* block = nullptr;
    if (bytes && length > 0) {
        block = static_cast<unsigned char*>(VXI_Malloc(static_cast<size_t>(length) + 1));
        if (block) {
            std::memcpy(block, bytes, static_cast<size_t>(length));
            block[length] = 0;
        }
    }
    // Freed after the copy, so bytes may come from the old block.
    VXI_Free(GetBlock());
    Write(block);
    m_nLength = block ? length : 0;
}

CVXUnitData::~CVXUnitData() { ClearAll(); }

int CVXUnitData::IndexOf(uint32_t key) const
{
    for (int i = 0; i < m_units.GetCount(); ++i)
        if (m_units.Get(i)->GetKey() == key)
            return i;
    return -1;
}

CVXXUnit* CVXUnitData::GetUnit(uint32_t key) const
{
    const int i = IndexOf(key);
    return i < 0 ? nullptr : m_units.Get(i);
}

unsigned char CVXUnitData::GetByte(uint32_t key, unsigned char fallback) const
{
    const CVXXUnit* unit = GetUnit(key);
    return unit ? unit->Read<unsigned char>() : fallback;
}

float CVXUnitData::GetFloat(uint32_t key, float fallback) const
{
    const CVXXUnit* unit = GetUnit(key);
    return unit ? unit->Read<float>() : fallback;
}

int CVXUnitData::GetInt(uint32_t key, int fallback) const
{
    const CVXXUnit* unit = GetUnit(key);
    return unit ? unit->Read<int32_t>() : fallback;
}

int64_t CVXUnitData::GetInt64(uint32_t key, int64_t fallback) const
{
    const CVXXUnit* unit = GetUnit(key);
    return unit ? unit->Read<int64_t>() : fallback;
}

void* CVXUnitData::GetPtr(uint32_t key) const
{
    const CVXXUnit* unit = GetUnit(key);
    return unit ? unit->Read<void*>() : nullptr;
}

unsigned char* CVXUnitData::GetData(uint32_t key, int& size) const
{
    const CVXXUnit* unit = GetUnit(key);
    // The kind must be tested before the cast below. The pointer answered is the unit's own block,
    // not a copy, so it must not be used once the key is set again or cleared.
    if (!unit || unit->GetKind() != EVX_VALUE_DATAPTR) {
        size = 0;
        return nullptr;
    }
    const auto* data = static_cast<const CVXDataUnit*>(unit);
    size = data->GetLength();
    return data->GetBlock();
}

void CVXUnitData::Replace(int i, CVXXUnit* unit)
{
    if (i < 0) {
        m_units.Add(unit);
        return;
    }
    CVXXUnit* old = m_units.Get(i);
    m_units.Set(i, unit);
    // Deleted last, when the list no longer points to it.
    delete old;
}

template <class Unit, class V>
void CVXUnitData::Put(uint32_t key, V value)
{
    // A plain unit is overwritten where it stands. A data unit is replaced instead: writing over
    // its block pointer would lose the block, and the destructor would later free the new value as
    // if it were one.
    const int i = IndexOf(key);
    CVXXUnit* unit = i < 0 ? nullptr : m_units.Get(i);
    if (unit && unit->GetKind() != EVX_VALUE_DATAPTR)
        unit->Write(value);
    else
        Replace(i, new Unit(key, value));
}

void CVXUnitData::SetByte(uint32_t key, unsigned char value) { Put<CVXByteUnit>(key, value); }
void CVXUnitData::SetFloat(uint32_t key, float value) { Put<CVXFloatUnit>(key, value); }
void CVXUnitData::SetInt(uint32_t key, int value) { Put<CVXIntUnit>(key, int32_t{value}); }
void CVXUnitData::SetInt64(uint32_t key, int64_t value) { Put<CVXInt64Unit>(key, value); }
void CVXUnitData::SetPtr(uint32_t key, void* value) { Put<CVXPtrUnit>(key, value); }

void CVXUnitData::SetData(uint32_t key, const unsigned char* bytes, int length)
{
    const int i = IndexOf(key);
    CVXXUnit* unit = i < 0 ? nullptr : m_units.Get(i);
    if (unit && unit->GetKind() == EVX_VALUE_DATAPTR)
        static_cast<CVXDataUnit*>(unit)->Assign(bytes, length);
    else
        Replace(i, new CVXDataUnit(key, bytes, length));
}

void CVXUnitData::Clear(uint32_t key)
{
    const int i = IndexOf(key);
    if (i >= 0)
        m_units.DeleteAt(i);
}
