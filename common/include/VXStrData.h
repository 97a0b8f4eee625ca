// Growable text builders: CVXStrData for 8-bit text (over an owned CVXData) and
// CVXWStrData for UTF-16 text (over a CVXTData held by value). Both keep a zero
// behind the last character once a buffer exists and grow by the strings' rule.
// Owned by value by their holder, copies are deep; not thread-safe.
#pragma once

#include "VXDefs.h"
#include "VXTData.h"

class CVXData;
class CVXStrPtr;

class VX_API CVXStrData {
public:
    // Room for n characters; no buffer when n is 0.
    explicit CVXStrData(int n = 0);
    CVXStrData(const CVXStrData& other);
    CVXStrData& operator=(const CVXStrData& other);
    ~CVXStrData();

    int GetLength() const;
    // The buffer, null while there is none.
    char* GetBuffer() const;
    // Where the next character goes (buffer + length).
    char* GetCurDataPtr() const;
    // Grows for n characters; the length is unchanged.
    void SetSize(int n);

    void Add(char c);
    // A null text is ignored.
    void Add(const char* text);
    // n bytes of text; n = 0 (or a null text) is ignored.
    void Add(const char* text, int n);
    // The slice's characters; null is ignored.
    void Add(const CVXStrPtr* slice);

private:
    CVXData* m_pData;
};

class VX_API CVXWStrData {
public:
    // Room for n units (count 0).
    explicit CVXWStrData(int n = 0);

    // Count 0 with the buffer kept.
    void Empty();
    // Grows for n units; the length is unchanged.
    void SetSize(int n);
    // An empty source (or null text, or n = 0) empties this builder.
    void Set(const CVXWStrData& other);
    void Set(const VXWChar* text);
    void Set(const VXWChar* text, int n);
    void Add(VXWChar c);
    // A null text is ignored.
    void Add(const VXWChar* text);
    void Add(const VXWChar* text, int n);

    // -1 when this builder is empty or the counts differ, else the unsigned
    // code-unit comparison (-1, 0, 1).
    int Compare(const CVXWStrData& other) const;
    // Against a zero-terminated text; a builder that never held text and a
    // null text both count as empty.
    int Compare(const VXWChar* text) const;
    // ASCII letters folded; empty and null as for Compare.
    int CompareNoCase(const VXWChar* text) const;

    // The units, or null when the count is 0.
    const VXWChar* GetData() const;
    int GetLength() const { return m_data.m_nCount; }

private:
    CVXWData m_data;
};
