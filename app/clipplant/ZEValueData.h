// CZEValueData: a small keyed list of typed values (the parameters of an
// effect, a transition or a unit by parameter number) and its text form
// `KIND_key="value" ` that the asset databases store and the snapshots and
// clipboard keep. Numbers are written and read in the C locale whatever the
// user's; strings are written with '"' and '\' escaped by a backslash and read
// back whole. The list owns its values unless it is marked borrowed. One
// thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "QFObject.h"
#include "VXArray.h"
#include "VXWString.h"
#include "ZEData.h"

enum : int {
    ZE_VALUE_BYTE = 0,
    ZE_VALUE_INT = 1,
    ZE_VALUE_FLOAT = 2,
    ZE_VALUE_POINT = 3,
    ZE_VALUE_FPOINT = 4,
    ZE_VALUE_SIZE = 5,
    ZE_VALUE_FSIZE = 6,
    ZE_VALUE_OBJPTR = 8,
    ZE_VALUE_SOPTR = 9,
    ZE_VALUE_DPTR2 = 10,
};

class CZETypeValue : public CZEData {
public:
    explicit CZETypeValue(int key) : m_nKey(key) {}
    CZETypeValue(const CZETypeValue&) = delete;
    CZETypeValue& operator=(const CZETypeValue&) = delete;
    // Takes a value of the class's own layout (pointer kinds: the pointer).
    virtual void SetValue(const void* value) = 0;

    int32_t m_nKey;
};

// The plain kinds: one class shape, the type code picks layout and text.
template <class T, int Type>
class CZEPlainValue : public CZETypeValue {
public:
    static constexpr int kType = Type;
    CZEPlainValue(int key, const T& value) : CZETypeValue(key), m_value(value) {}
    int GetType() const override { return Type; }
    const void* GetValueAddress() const override { return &m_value; }
    void SetValue(const void* value) override { m_value = *static_cast<const T*>(value); }
    void AppendText(std::string& out) const override;

    T m_value;
};

struct SZE_INT_PAIR {
    int32_t a = 0, b = 0;
};
struct SZE_FLOAT_PAIR {
    float a = 0, b = 0;
};

using CZEBYTEValue = CZEPlainValue<uint8_t, ZE_VALUE_BYTE>;
using CZEINTValue = CZEPlainValue<int32_t, ZE_VALUE_INT>;
using CZEFLOATValue = CZEPlainValue<float, ZE_VALUE_FLOAT>;
using CZEPOINTValue = CZEPlainValue<SZE_INT_PAIR, ZE_VALUE_POINT>;
using CZEFPOINTValue = CZEPlainValue<SZE_FLOAT_PAIR, ZE_VALUE_FPOINT>;
using CZESIZEValue = CZEPlainValue<SZE_INT_PAIR, ZE_VALUE_SIZE>;
using CZEFSIZEValue = CZEPlainValue<SZE_FLOAT_PAIR, ZE_VALUE_FSIZE>;

// An owned object; its text is always empty (it never comes back from text).
class CZEOBJPTRValue : public CZETypeValue {
public:
    CZEOBJPTRValue(int key, CQFObject* object) : CZETypeValue(key), m_pObject(object) {}
    ~CZEOBJPTRValue() override { delete m_pObject; }
    int GetType() const override { return ZE_VALUE_OBJPTR; }
    const void* GetValueAddress() const override { return m_pObject; }
    // Replaces the pointer only (the old object stays its owner's).
    void SetValue(const void* value) override { m_pObject = static_cast<CQFObject*>(const_cast<void*>(value)); }
    void AppendText(std::string& out) const override;

    CQFObject* m_pObject;
};

// An owned string (mark 1: a wide string object) or plain block.
class CZESOPTRValue : public CZETypeValue {
public:
    CZESOPTRValue(int key, void* pointer, int mark) : CZETypeValue(key), m_pPointer(pointer), m_nMark(mark) {}
    ~CZESOPTRValue() override { Free(); }
    int GetType() const override { return ZE_VALUE_SOPTR; }
    const void* GetValueAddress() const override { return m_pPointer; }
    void SetValue(const void* value) override;
    void AppendText(std::string& out) const override;
    const CVXWString* GetString() const { return m_nMark == 1 ? static_cast<const CVXWString*>(m_pPointer) : nullptr; }

    void* m_pPointer;
    int32_t m_nMark;

private:
    void Free();
};

class CZEValueData : public CQFObject {
public:
    CZEValueData() = default;
    CZEValueData(const CZEValueData&) = delete;
    CZEValueData& operator=(const CZEValueData&) = delete;
    ~CZEValueData() override { RemoveAll(); }

    void RemoveAll();
    void SetByte(int key, uint8_t value);
    void SetInt(int key, int32_t value);
    void SetFloat(int key, float value);
    void SetPoint(int key, const int32_t value[2]);
    void SetSize(int key, const int32_t value[2]);
    void SetFPoint(int key, const float value[2]);
    void SetFSize(int key, const float value[2]);
    void SetObjectRef(int key, CQFObject* object);
    // Takes the string over.
    void SetObjectString(int key, CVXWString* text);
    // Appends a value made elsewhere, which the list then owns (unless it
    // borrows); the cursor resets.
    void Adopt(CZETypeValue* value);
    // Steps a set cursor to the next value: 1 on it, else 0 with no cursor.
    int MoveNext();

    int GetCount() const { return m_values.GetCount(); }
    CZETypeValue* GetAt(int i) const { return m_values[i]; }
    CZETypeValue* Find(int key) const;

    // False (out empty) for an empty list.
    bool ToText(std::string& out) const;
    // True with the values of text; false with an empty list for any kind
    // key outside the eight that travel through text or a malformed pair.
    bool FromText(const char* text);

    bool m_bBorrowed = false;
    int32_t m_nCursor = -1;
    CZETypeValue* m_pCursor = nullptr;

private:
    template <class V, class T>
    void Set(int key, const T& value);
    // The value held under key when it is of that kind (a text block's
    // mark too); a value of another kind is dropped in favour of the one
    // made (null: appended), which takes its place.
    CZETypeValue* Held(int key, int type, int mark = -1);
    void Place(CZETypeValue* value);

    CVXPTRArray<CZETypeValue> m_values;
};
