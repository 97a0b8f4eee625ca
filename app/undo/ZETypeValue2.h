// The old/new value pairs of the undo value records: one holder per value
// kind, each keyed by its parameter id and holding a first and a second
// value. Pointer kinds own what they hold (but plain pointers): replacing a
// pair or destroying the holder destroys what it no longer holds, an object
// or string held twice once. Owned by their record; one thread at a time.
#pragma once

#include <cstdint>

#include "QFObject.h"
#include "ZEValueData.h"

struct SZE_UNDO_POINT {
    int32_t x = 0, y = 0;
};
struct SZE_UNDO_SIZE {
    int32_t cx = 0, cy = 0;
};
struct SZE_UNDO_FPOINT {
    float x = 0, y = 0;
};
struct SZE_UNDO_FSIZE {
    float cx = 0, cy = 0;
};

inline constexpr int ZE_VALUE_PTR2 = 7;

// A pair never travels as text and changes only through its SetPair.
class CZETypeValue2 : public CZETypeValue {
public:
    using CZETypeValue::CZETypeValue;
    const void* GetValueAddress() const override { return GetData(nullptr); }
    void SetValue(const void*) override {}
    void AppendText(std::string&) const override {}
    // The first and the second value (pointer kinds: the pointer itself;
    // data blocks with their length when length is given).
    virtual const void* GetData(int* length) const = 0;
    virtual const void* GetData2(int* length) const = 0;
};

template <class T, int Type>
class CZEPlainValue2 final : public CZETypeValue2 {
public:
    CZEPlainValue2(int key, const T& first, const T& second) : CZETypeValue2(key), m_first(first), m_second(second) {}
    int GetType() const override { return Type; }
    const void* GetData(int*) const override { return &m_first; }
    const void* GetData2(int*) const override { return &m_second; }
    void SetPair(const T& first, const T& second) { m_first = first, m_second = second; }

    T m_first;
    T m_second;
};

using CZEBYTEValue2 = CZEPlainValue2<uint8_t, ZE_VALUE_BYTE>;
using CZEINTValue2 = CZEPlainValue2<int32_t, ZE_VALUE_INT>;
using CZEFLOATValue2 = CZEPlainValue2<float, ZE_VALUE_FLOAT>;
using CZEPOINTValue2 = CZEPlainValue2<SZE_UNDO_POINT, ZE_VALUE_POINT>;
using CZEFPOINTValue2 = CZEPlainValue2<SZE_UNDO_FPOINT, ZE_VALUE_FPOINT>;
using CZESIZEValue2 = CZEPlainValue2<SZE_UNDO_SIZE, ZE_VALUE_SIZE>;
using CZEFSIZEValue2 = CZEPlainValue2<SZE_UNDO_FSIZE, ZE_VALUE_FSIZE>;

// Plain pointers, not owned.
class CZEPTRValue2 final : public CZETypeValue2 {
public:
    CZEPTRValue2(int key, void* first, void* second) : CZETypeValue2(key), m_pFirst(first), m_pSecond(second) {}
    int GetType() const override { return ZE_VALUE_PTR2; }
    const void* GetData(int*) const override { return m_pFirst; }
    const void* GetData2(int*) const override { return m_pSecond; }
    void SetPair(void* first, void* second) { m_pFirst = first, m_pSecond = second; }

    void* m_pFirst;
    void* m_pSecond;
};

// Two owned objects.
class CZEOBJPTRValue2 final : public CZETypeValue2 {
public:
    CZEOBJPTRValue2(int key, CQFObject* first, CQFObject* second)
        : CZETypeValue2(key), m_pFirst(first), m_pSecond(second)
    {
    }
    ~CZEOBJPTRValue2() override { SetPair(nullptr, nullptr); }
    int GetType() const override { return ZE_VALUE_OBJPTR; }
    const void* GetData(int*) const override { return m_pFirst; }
    const void* GetData2(int*) const override { return m_pSecond; }
    // Destroys the objects it held that it no longer holds.
    void SetPair(CQFObject* first, CQFObject* second);

    CQFObject* m_pFirst;
    CQFObject* m_pSecond;
};

// Two owned strings: wide string objects when the owner flag is 1, else
// plain blocks of malloc.
class CZESOPTRValue2 final : public CZETypeValue2 {
public:
    CZESOPTRValue2(int key, void* first, void* second, int ownerFlag)
        : CZETypeValue2(key), m_nOwnerFlag(ownerFlag), m_pFirst(first), m_pSecond(second)
    {
    }
    ~CZESOPTRValue2() override { SetPair(nullptr, nullptr); }
    int GetType() const override { return ZE_VALUE_SOPTR; }
    const void* GetData(int*) const override { return m_pFirst; }
    const void* GetData2(int*) const override { return m_pSecond; }
    // Frees the strings it held that it no longer holds (as before, by the
    // owner flag given at construction).
    void SetPair(void* first, void* second);

    int32_t m_nOwnerFlag;
    void* m_pFirst;
    void* m_pSecond;

private:
    void Free(void* pointer) const;
};

// Two byte blocks, copied in (one zero byte after each) and freed here.
class CZEDPTRValue2 final : public CZETypeValue2 {
public:
    CZEDPTRValue2(int key, const void* first, int firstLength, const void* second, int secondLength);
    ~CZEDPTRValue2() override;
    CZEDPTRValue2(const CZEDPTRValue2&) = delete;
    CZEDPTRValue2& operator=(const CZEDPTRValue2&) = delete;
    int GetType() const override { return ZE_VALUE_DPTR2; }
    const void* GetData(int* length) const override;
    const void* GetData2(int* length) const override;
    void SetPair(const void* first, int firstLength, const void* second, int secondLength);

private:
    struct Block {
        uint8_t* data = nullptr;
        int32_t length = 0;
    };
    static void Copy(Block& block, const void* data, int length);

    Block m_first;
    Block m_second;
};
