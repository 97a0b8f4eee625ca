// CVXString: the 8-bit (UTF-8) text of the base library, over an owned
// CVXData whose block always holds a zero behind the last character once a
// buffer exists. A string that never held text has no buffer. Owned by value
// by its holder, copies are deep; not thread-safe.
#pragma once

#include <cstdarg>

#include "VXDefs.h"

class CVXData;

class VX_API CVXString {
public:
    CVXString();
    CVXString(const CVXString& other);
    CVXString(const char* text);
    // n characters from text; a null text gives an empty string.
    CVXString(const char* text, int n);
    virtual ~CVXString();

    int GetLength() const;
    // The characters the buffer holds before it must grow.
    int GetCapacity() const;
    int IsEmpty() const;
    // The buffer; null while the string has never held text.
    const char* GetString() const;
    char* GetBuffer();
    // Grows for n characters and answers the buffer; the length is unchanged.
    char* GetBuffer(int n);
    // n = -1: the length becomes the characters before the first zero.
    void ReleaseBuffer(int n = -1);
    // A VXI_Malloc copy with a terminating zero for the caller to VXI_Free;
    // null when the string is empty.
    char* CopyString() const;

    void SetString(const CVXString& other);
    void SetString(const char* text);
    void SetString(const char* text, int n);
    void Append(const CVXString& other);
    void Append(const char* text);
    void Append(const char* text, int n);
    void AppendChar(char c);
    // Both answer the new length.
    int Insert(int pos, const char* text);
    int Insert(int pos, const char* text, int n);
    int Delete(int pos, int n = 1);

    CVXString Left(int n) const;
    CVXString Right(int n) const;
    CVXString Mid(int pos, int n) const;

    CVXString& operator=(const CVXString& other);
    CVXString& operator=(const char* text);
    CVXString& operator+=(const CVXString& other);
    CVXString& operator+=(const char* text);
    CVXString& operator+=(char c);
    CVXString& operator+=(unsigned char c);

    // A string that never held text (or a null text) equals anything.
    bool operator==(const CVXString& other) const;
    bool operator==(const char* text) const;
    // Not a negation of ==: all three answer Compare's -1, 0 or 1.
    int operator!=(const CVXString& other) const;
    int operator!=(const char* text) const;
    // Unsigned byte comparison: -1, 0 or 1; 0 when either side has no text.
    int Compare(const char* text) const;
    // ASCII letters folded, other bytes compared unsigned: -1, 0 or 1;
    // 0 when either side is null.
    int CompareNoCase(const char* text) const;

    // 0 outside 0 .. length - 1.
    char GetAt(int i) const;
    // Ignored outside 0 .. length - 1.
    void SetAt(int i, char c);
    // First occurrence at or after start, or -1.
    int Find(const char* text, int start = 0) const;
    // Both answer the number of replacements.
    int Replace(const char* find, const char* with);
    int Replace(char oldChar, char newChar);

    // printf formatting (the C library's vsnprintf); the text is left as it
    // was when formatting fails.
    void Format(const char* format, ...) VX_PRINTF(2, 3);
    void FormatV(const char* format, va_list arguments) VX_PRINTF(2, 0);

    // Length 0 with the buffer kept.
    void Empty();

private:
    void SetLength(int n);

    CVXData* m_pData;
};
