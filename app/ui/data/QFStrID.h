// String-id keyed values: CQFStrID (a narrow name with its djb2 hash over
// signed bytes), the typed value CQFSIDXValue with its int form
// CQFSIDIntValue, and the owning arrays CQFStrIDArry and CQFSIDXValueArry,
// found by name. Owned by their holder; one thread at a time.
#pragma once

#include <cstdint>

#include "QFArray.h"
#include "VXString.h"

class CQFStrID {
public:
    explicit CQFStrID(const char* text = nullptr);
    virtual ~CQFStrID() = default;

    const CVXString& GetText() const { return m_strText; }
    int32_t GetHash() const { return m_nHash; }
    // djb2 over signed bytes: 5381, then h * 33 + byte, wrapping at 32 bits.
    static int32_t HashOf(const char* text);

private:
    CVXString m_strText;
    int32_t m_nHash;
};

class CQFSIDXValue : public CQFStrID {
public:
    using CQFStrID::CQFStrID;
    // The value's type code.
    virtual int GetType() const = 0;
    // The value's address.
    virtual void* GetData() = 0;
};

class CQFSIDIntValue : public CQFSIDXValue {
public:
    explicit CQFSIDIntValue(const char* text = nullptr, int value = 0) : CQFSIDXValue(text), m_nValue(value) {}
    int GetType() const override { return 1; }
    void* GetData() override { return &m_nValue; }

private:
    int m_nValue;
};

class CQFStrIDArry : public CQFTPtrArray<CQFStrID*> {
public:
    // Index of the first entry whose name equals name (found by hash, then
    // confirmed by the text, so two names sharing a hash stay apart); -1 for
    // a null name, an empty array or no match.
    int Find(const char* name) const;
};

class CQFSIDXValueArry : public CQFStrIDArry {
public:
    // The entry at i as a typed value; null out of range.
    CQFSIDXValue* GetValueAt(int i) const;
};
