// Keyed typed values (CVXTypeValue and its kinds) and the list that keys them
// (CVXValueData), with the value-kind codes shared by every value family.
// Owned by their holder (a list owns its values); not thread-safe.
#pragma once

#include <cstdint>
#include <cstring>

#include "VXArray.h"
#include "VXBase.h"
#include "VXDefs.h"
#include "VXGeometry.h"

// Kind codes of typed values, positional values and unit bags.
enum EVX_VALUE_TYPE : uint8_t {
    EVX_VALUE_NONE = 0,
    EVX_VALUE_BYTE = 1,
    EVX_VALUE_FLOAT = 2,
    EVX_VALUE_INT = 3,
    EVX_VALUE_INT64 = 4,
    EVX_VALUE_SIZE = 5,
    EVX_VALUE_POINT = 6,
    EVX_VALUE_FSIZE = 7,
    EVX_VALUE_FPOINT = 8,
    EVX_VALUE_PTR = 9,     // untyped pointer, not owned
    EVX_VALUE_OBJPTR = 10, // CVXObject pointer, owned
    EVX_VALUE_DATAPTR = 11 // owned byte block with its size
};

// A value with an int key.
class VX_API CVXTypeValue : public CVXObject {
public:
    ~CVXTypeValue() override;

    virtual EVX_VALUE_TYPE GetType() const = 0;
    // The value's address (or the held pointer); size receives the byte
    // count where the kind has one.
    virtual void* GetData(int* size) = 0;
    // Takes a new value from source; see each kind for what size means.
    virtual void SetData(void* source, int size) = 0;

    int GetID() const { return m_nKey; }

protected:
    explicit CVXTypeValue(int key) : m_nKey(key) {}
    CVXTypeValue(const CVXTypeValue&) = default;
    CVXTypeValue& operator=(const CVXTypeValue&) = default;

private:
    int32_t m_nKey;
};

// The kinds holding a plain record by value. SetData copies the record from
// source; a null source or a size below the record's is ignored.
template <class V, EVX_VALUE_TYPE kKind>
class VX_API CVXRecordTypeValue : public CVXTypeValue {
public:
    static constexpr EVX_VALUE_TYPE kType = kKind;

    CVXRecordTypeValue(int key, V value) : CVXTypeValue(key), m_value(value) {}

    EVX_VALUE_TYPE GetType() const override { return kKind; }
    void* GetData(int*) override { return &m_value; }
    void SetData(void* source, int size) override
    {
        if (source && size >= static_cast<int>(sizeof(V)))
            std::memcpy(&m_value, source, sizeof(V));
    }

    const V& Value() const { return m_value; }

private:
    V m_value;
};

#define VX_RECORD_TYPE_VALUE(Name, V, kind)                                                 \
    class VX_API Name final : public CVXRecordTypeValue<V, kind> {                          \
    public:                                                                                 \
        using CVXRecordTypeValue::CVXRecordTypeValue;                                       \
    }
VX_RECORD_TYPE_VALUE(CVXBYTEValue, unsigned char, EVX_VALUE_BYTE);
VX_RECORD_TYPE_VALUE(CVXFLOATValue, float, EVX_VALUE_FLOAT);
VX_RECORD_TYPE_VALUE(CVXINTValue, int32_t, EVX_VALUE_INT);
VX_RECORD_TYPE_VALUE(CVXSIZEValue, ST_SIZE, EVX_VALUE_SIZE);
VX_RECORD_TYPE_VALUE(CVXPOINTValue, ST_POINT, EVX_VALUE_POINT);
VX_RECORD_TYPE_VALUE(CVXFSIZEValue, ST_FSIZE, EVX_VALUE_FSIZE);
VX_RECORD_TYPE_VALUE(CVXFPOINTValue, ST_FPOINT, EVX_VALUE_FPOINT);
#undef VX_RECORD_TYPE_VALUE

// Owns a CVXObject and deletes it when it ends. SetData takes source as the
// new object and does not delete the previous one: whoever replaces it
// takes it over. Not copyable (two owners would delete the object twice).
class VX_API CVXOBJPTRValue final : public CVXTypeValue {
public:
    static constexpr EVX_VALUE_TYPE kType = EVX_VALUE_OBJPTR;

    CVXOBJPTRValue(int key, CVXObject* object) : CVXTypeValue(key), m_pObject(object) {}
    CVXOBJPTRValue(const CVXOBJPTRValue&) = delete;
    CVXOBJPTRValue& operator=(const CVXOBJPTRValue&) = delete;
    ~CVXOBJPTRValue() override;

    EVX_VALUE_TYPE GetType() const override { return kType; }
    void* GetData(int*) override { return m_pObject; }
    void SetData(void* source, int size) override;

private:
    CVXObject* m_pObject;
};

// Owns a copy of a byte block with a zero byte behind it. A failed or
// refused copy leaves it empty (null, size 0). Not copyable (two owners
// would free the block twice).
class VX_API CVXDPTRValue final : public CVXTypeValue {
public:
    static constexpr EVX_VALUE_TYPE kType = EVX_VALUE_DATAPTR;

    CVXDPTRValue(int key, unsigned char* data, int size);
    CVXDPTRValue(const CVXDPTRValue&) = delete;
    CVXDPTRValue& operator=(const CVXDPTRValue&) = delete;
    ~CVXDPTRValue() override;

    EVX_VALUE_TYPE GetType() const override { return kType; }
    // The block; size receives its length when not null.
    void* GetData(int* size) override;
    // Copies size bytes from source; a null source or a negative size
    // changes nothing. A block of the same size is reused.
    void SetData(void* source, int size) override;

protected:
    // Makes block hold n bytes (plus the zero byte), keeping a block of that
    // size; 0 when the allocation fails (block null, size 0).
    static int Create(unsigned char*& block, int& size, int n);
    static void Delete(unsigned char*& block, int& size);

private:
    unsigned char* m_pData = nullptr;
    int32_t m_nSize = 0;
};

// The keyed values of one owner, in insertion order, one value per key.
// Owns its values. Not copyable (two lists would delete the values twice).
class VX_API CVXValueData : public CVXObject {
public:
    CVXValueData() = default;
    CVXValueData(const CVXValueData&) = delete;
    CVXValueData& operator=(const CVXValueData&) = delete;
    ~CVXValueData() override = default;

    int GetCount() const { return m_values.GetCount(); }

    // The value's GetData(size); null when no value has the key.
    void* Get(int key, int* size);

    // An existing value of the overload's kind takes the new value through
    // SetData; an existing value of another kind is deleted and replaced, in
    // its place, by a new value of the overload's kind; else a new value is
    // appended.
    void Set(int key, unsigned char value);
    void Set(int key, int value);
    void Set(int key, float value);
    void Set(int key, const ST_POINT& value);
    void Set(int key, const ST_SIZE& value);
    void Set(int key, const ST_FPOINT& value);
    void Set(int key, const ST_FSIZE& value);
    // The list owns object from here on (see CVXOBJPTRValue::SetData).
    void Set(int key, CVXObject* object);
    void Set(int key, unsigned char* data, int size);

    void DeleteAll() { m_values.DeleteAll(); }

private:
    CVXTypeValue* GetValue(int key);
    int IndexOf(int key) const;
    template <class Kind, class... Args>
    void Put(int key, void* source, int size, Args... make);

    CVXOBJArray<CVXTypeValue> m_values;
};
