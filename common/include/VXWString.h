// CVXWString: the UTF-16 text of the base library (lengths and positions count
// code units), over a CVXTData held in the string itself that always holds a
// zero behind the last unit once a buffer exists. A string that never held
// text has no buffer and allocates nothing: a project's open makes thousands
// of empty ones. Owned by value by its holder, copies are deep; not
// thread-safe.
#pragma once

#include <cstdarg>

#include "VXBase.h"
#include "VXDefs.h"
#include "VXTData.h"

class VX_API CVXWString : public CVXObject {
public:
    CVXWString();
    CVXWString(const CVXWString& other);
    CVXWString(const VXWChar* text);
    // n units from text; a null text gives an empty string.
    CVXWString(const VXWChar* text, int n);
    ~CVXWString() override;

    int GetLength() const;
    // The units the buffer holds before it must grow.
    int GetCapacity() const;
    int IsEmpty() const;
    // The buffer; null while the string has never held text.
    const VXWChar* GetString() const;
    VXWChar* GetBuffer();
    // Grows for n units and answers the buffer; the length is unchanged.
    VXWChar* GetBuffer(int n);
    // n = -1: the length becomes the units before the first zero.
    void ReleaseBuffer(int n = -1);
    // A VXI_Malloc copy with a terminating zero for the caller to VXI_Free;
    // null when the string is empty.
    VXWChar* CopyString() const;

    void SetString(const CVXWString& other);
    void SetString(const VXWChar* text);
    void SetString(const VXWChar* text, int n);
    void Append(const CVXWString& other);
    void Append(const VXWChar* text);
    void Append(const VXWChar* text, int n);
    void AppendChar(VXWChar c);
    // Both answer the new length.
    int Insert(int pos, const VXWChar* text);
    int Insert(int pos, const VXWChar* text, int n);
    int Delete(int pos, int n = 1);

    CVXWString Left(int n) const;
    CVXWString Right(int n) const;
    CVXWString Mid(int pos, int n) const;
    CVXWString Mid(int pos) const;

    CVXWString& operator=(const CVXWString& other);
    CVXWString& operator=(const VXWChar* text);
    CVXWString& operator+=(const CVXWString& other);
    CVXWString& operator+=(const VXWChar* text);
    CVXWString& operator+=(VXWChar c);
    // The byte value 0-255 as one code unit.
    CVXWString& operator+=(unsigned char c);

    // A string that never held text (or a null text) equals anything.
    bool operator==(const CVXWString& other) const;
    bool operator==(const VXWChar* text) const;
    // Not a negation of ==: all three answer Compare's -1, 0 or 1.
    int operator!=(const CVXWString& other) const;
    int operator!=(const VXWChar* text) const;
    // Unsigned code-unit comparison: -1, 0 or 1; 0 when either side has no text.
    int Compare(const VXWChar* text) const;
    // ASCII letters folded, other units compared unsigned: -1, 0 or 1;
    // 0 when either side is null.
    int CompareNoCase(const VXWChar* text) const;

    // 0 outside 0 .. length - 1.
    VXWChar GetAt(int i) const;
    // Ignored outside 0 .. length - 1.
    void SetAt(int i, VXWChar c);
    // First occurrence at or after start, or -1.
    int Find(const VXWChar* text, int start = 0) const;
    // Both answer the number of replacements.
    int Replace(const VXWChar* find, const VXWChar* with);
    int Replace(VXWChar oldChar, VXWChar newChar);

    // printf formatting of UTF-16 text by the library's own formatter:
    // %d %i %u %x %X %f %s %ls (a char16_t* argument) %c (a code unit) %% with
    // flags, width, precision and the length modifiers h l ll z. The text is
    // left as it was when formatting fails.
    void Format(const VXWChar* format, ...);
    void FormatV(const VXWChar* format, va_list arguments);

    // Length 0 with the buffer kept.
    void Empty();

private:
    void SetLength(int n);

    CVXWData m_data;
};
