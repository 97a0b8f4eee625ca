/*
 * Keeps values of different types under integer keys, and Set leaves one entry for a key however
 * often it is called. The Set overloads all go to Put, which adds a new value object, refills one
 * of the same kind, or replaces and deletes one of another kind. An object value deletes the
 * object it holds when it is destroyed, while a block value keeps its own copy of the bytes.
 */
#include "VXTypeValue.h"

#include <cstdlib>
#include <functional>
#include <vector>

CVXTypeValue::~CVXTypeValue() = default;

CVXOBJPTRValue::~CVXOBJPTRValue() { delete m_pObject; }

void CVXOBJPTRValue::SetData(void* source, int)
{
    m_pObject = static_cast<CVXObject*>(source);
}

CVXDPTRValue::CVXDPTRValue(int key, unsigned char* data, int size) : CVXTypeValue(key)
{
    SetData(data, size);
}

CVXDPTRValue::~CVXDPTRValue() { Delete(m_pData, m_nSize); }

void* CVXDPTRValue::GetData(int* size)
{
    if (size)
        *size = m_nSize;
    return m_pData;
}

void CVXDPTRValue::SetData(void* source, int size)
{
    if (!source || size < 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(source);
    // A source inside our own block would be freed by Create before the copy.
    std::vector<unsigned char> own;
    if (m_pData && std::greater_equal<const unsigned char*>()(bytes, m_pData) &&
        std::less<const unsigned char*>()(bytes, m_pData + m_nSize + 1)) {
        own.assign(bytes, bytes + size);
        bytes = own.data();
    }
    if (!Create(m_pData, m_nSize, size))
        return;
    std::memmove(m_pData, bytes, static_cast<size_t>(size));
    m_pData[size] = 0;
}

// Makes a block of n bytes plus one for the closing zero; a block that already has this size is
// reused. On failure the old bytes are gone and the size is 0.
int CVXDPTRValue::Create(unsigned char*& block, int& size, int n)
{
    if (block && size == n)
        return 1;
    Delete(block, size);
    if (n < 0)
        return 0;
    block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (!block)
        return 0;
    size = n;
    return 1;
}

void CVXDPTRValue::Delete(unsigned char*& block, int& size)
{
    std::free(block);
    block = nullptr;
    size = 0;
}

// For a block value this is the stored pointer itself, so it lasts only until a Set of the key
// brings another size or kind.
void* CVXValueData::Get(int key, int* size)
{
    CVXTypeValue* value = GetValue(key);
    return value ? value->GetData(size) : nullptr;
}

CVXTypeValue* CVXValueData::GetValue(int key)
{
    const int i = IndexOf(key);
    return i < 0 ? nullptr : m_values.Get(i);
}

int CVXValueData::IndexOf(int key) const
{
    for (int i = 0; i < m_values.GetCount(); ++i)
        if (m_values.Get(i)->GetID() == key)
            return i;
    return -1;
}

template <class Kind, class... Args>
void CVXValueData::Put(int key, void* source, int size, Args... make)
{
    const int i = IndexOf(key);
    if (i < 0) {
        m_values.Add(new Kind(key, make...));
        return;
    }
    CVXTypeValue* old = m_values.Get(i);
    if (old->GetType() == Kind::kType) {
        old->SetData(source, size);
        return;
    }
    // The new value is built before the old one goes, so an exception from new leaves the entry as
    // it was.
    m_values.Set(i, new Kind(key, make...));
    delete old;
}

void CVXValueData::Set(int key, unsigned char value)
{
    Put<CVXBYTEValue>(key, &value, sizeof(value), value);
}

void CVXValueData::Set(int key, int value)
{
    Put<CVXINTValue>(key, &value, sizeof(value), value);
}

void CVXValueData::Set(int key, float value)
{
    Put<CVXFLOATValue>(key, &value, sizeof(value), value);
}

void CVXValueData::Set(int key, const ST_POINT& value)
{
    ST_POINT copy = value;
    Put<CVXPOINTValue>(key, &copy, sizeof(copy), copy);
}

void CVXValueData::Set(int key, const ST_SIZE& value)
{
    ST_SIZE copy = value;
    Put<CVXSIZEValue>(key, &copy, sizeof(copy), copy);
}

void CVXValueData::Set(int key, const ST_FPOINT& value)
{
    ST_FPOINT copy = value;
    Put<CVXFPOINTValue>(key, &copy, sizeof(copy), copy);
}

void CVXValueData::Set(int key, const ST_FSIZE& value)
{
    ST_FSIZE copy = value;
    Put<CVXFSIZEValue>(key, &copy, sizeof(copy), copy);
}

void CVXValueData::Set(int key, CVXObject* object)
{
    // The object itself is the source here, not the address of a variable, because SetData stores
    // the pointer. The value later deletes it, so it must come from new and have no other owner.
    Put<CVXOBJPTRValue>(key, object, 0, object);
}

void CVXValueData::Set(int key, unsigned char* data, int size)
{
    Put<CVXDPTRValue>(key, data, size, data, size);
}
