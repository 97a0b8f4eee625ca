// CVXStrPtr: a non-owning slice {first character, length} of 8-bit text, not
// necessarily zero-terminated at its end; what the effect-file lexer hands
// around. Copied by value; the text belongs to someone else and must outlive
// the slice. Not thread-safe.
#pragma once

#include "VXDefs.h"

class VX_API CVXStrPtr {
public:
    CVXStrPtr() = default;
    CVXStrPtr(const char* text, int length) : m_pStr(text), m_nLength(length) {}

    // The decimal integer at the slice's start as strtol reads it (C locale);
    // the reading may run past the slice while digits follow. 0 for a null slice.
    int GetInt() const;
    // The number at the slice's start as strtod reads it in the C locale,
    // narrowed to float. 0 for a null slice.
    float GetFloat() const;
    // 1 when the slice is non-empty and holds only '+', '-' and digits.
    int IsIntStr() const;

    // Signed byte comparison as if the slice(s) ended in a zero: -1, 0 or 1.
    int Comp(const char* text) const;
    int Comp(const CVXStrPtr* other) const;
    int IsEqual(const char* text) const { return Comp(text) == 0 ? 1 : 0; }
    int IsEqual(const CVXStrPtr* other) const { return Comp(other) == 0 ? 1 : 0; }

    const char* m_pStr = nullptr;
    int m_nLength = 0;
};
