/*
 * Wraps a counted UTF-16 text held in m_data and leaves the work on it to the WideText functions.
 * Overloads narrow down to one form that takes a pointer and a count: a bare pointer is measured
 * first, while another CVXWString supplies the length it already knows. Operators go through the
 * named methods, so a change to SetString, Append or Compare reaches them too. Left, Right and Mid
 * have WideText work out a range and build a new string from it.
 */
#include "VXWString.h"

#include "VXTData.h"
#include "VXTextCore.h"

using vx::WideText;

CVXWString::CVXWString() = default;

// The stored length is passed on rather than measured again, so the copy does not depend on where
// the first zero unit stands.
CVXWString::CVXWString(const CVXWString& other) : CVXWString(other.GetString(), other.GetLength()) {}

CVXWString::CVXWString(const VXWChar* text) : CVXWString(text, WideText::Measure(text)) {}

CVXWString::CVXWString(const VXWChar* text, int n)
{
    WideText::Init(m_data, text, n);
}

CVXWString::~CVXWString() = default;

int CVXWString::GetLength() const { return m_data.m_nCount; }
int CVXWString::GetCapacity() const { return m_data.m_nCapacity; }
int CVXWString::IsEmpty() const { return m_data.m_nCount == 0 ? 1 : 0; }
const VXWChar* CVXWString::GetString() const { return WideText::Data(m_data); }
// Writing through this pointer does not change m_nCount; a caller that makes the text longer or
// shorter has to set the length itself.
VXWChar* CVXWString::GetBuffer() { return WideText::Data(m_data); }
VXWChar* CVXWString::GetBuffer(int n) { return WideText::Reserve(m_data, n); }
void CVXWString::ReleaseBuffer(int n) { WideText::ReleaseBuffer(m_data, n); }
VXWChar* CVXWString::CopyString() const { return WideText::Copy(m_data); }
void CVXWString::SetLength(int n) { WideText::SetLength(m_data, n); }
void CVXWString::Empty() { WideText::Empty(m_data); }

void CVXWString::SetString(const CVXWString& other) { SetString(other.GetString(), other.GetLength()); }
void CVXWString::SetString(const VXWChar* text) { SetString(text, WideText::Measure(text)); }
void CVXWString::SetString(const VXWChar* text, int n) { WideText::Assign(m_data, text, n); }
void CVXWString::Append(const CVXWString& other) { Append(other.GetString(), other.GetLength()); }
void CVXWString::Append(const VXWChar* text) { Append(text, WideText::Measure(text)); }
void CVXWString::Append(const VXWChar* text, int n) { WideText::Append(m_data, text, n); }
void CVXWString::AppendChar(VXWChar c) { WideText::AppendChar(m_data, c); }

int CVXWString::Insert(int pos, const VXWChar* text)
{
    return Insert(pos, text, WideText::Measure(text));
}

int CVXWString::Insert(int pos, const VXWChar* text, int n)
{
    return WideText::Insert(m_data, pos, text, n);
}

int CVXWString::Delete(int pos, int n) { return WideText::Delete(m_data, pos, n); }

CVXWString CVXWString::Left(int n) const
{
    const vx::TextRange r = WideText::Left(GetLength(), n);
    // An empty range passes null and 0, so no pointer is formed from r.pos when there is nothing
    // to copy.
    return CVXWString(r.count ? GetString() + r.pos : nullptr, r.count);
}

CVXWString CVXWString::Right(int n) const
{
    const vx::TextRange r = WideText::Right(GetLength(), n);
    return CVXWString(r.count ? GetString() + r.pos : nullptr, r.count);
}

CVXWString CVXWString::Mid(int pos, int n) const
{
    const vx::TextRange r = WideText::Mid(GetLength(), pos, n);
    return CVXWString(r.count ? GetString() + r.pos : nullptr, r.count);
}

CVXWString& CVXWString::operator=(const CVXWString& other)
{
    // Without this test, assigning a string to itself would have SetString copy from the very
    // buffer it is filling.
    if (this != &other)
        SetString(other);
    return *this;
}

CVXWString& CVXWString::operator=(const VXWChar* text)
{
    SetString(text);
    return *this;
}

CVXWString& CVXWString::operator+=(const CVXWString& other)
{
    Append(other);
    return *this;
}

CVXWString& CVXWString::operator+=(const VXWChar* text)
{
    Append(text);
    return *this;
}

CVXWString& CVXWString::operator+=(VXWChar c)
{
    AppendChar(c);
    return *this;
}

CVXWString& CVXWString::operator+=(unsigned char c)
{
    // The byte is widened by value, with no code page involved: 0xE9 becomes U+00E9.
    AppendChar(VXWChar(c));
    return *this;
}

bool CVXWString::operator==(const CVXWString& other) const { return Compare(other.GetString()) == 0; }
bool CVXWString::operator==(const VXWChar* text) const { return Compare(text) == 0; }
// Both forms of != answer Compare's int as it is, so unequal texts give some nonzero value, not
// necessarily 1; do not compare the result with true.
int CVXWString::operator!=(const CVXWString& other) const { return Compare(other.GetString()); }
int CVXWString::operator!=(const VXWChar* text) const { return Compare(text); }
int CVXWString::Compare(const VXWChar* text) const { return WideText::Compare(GetString(), text); }

int CVXWString::CompareNoCase(const VXWChar* text) const
{
    return WideText::CompareNoCase(GetString(), text);
}

// An index out of range answers 0, which looks the same as a zero unit stored in the text.
VXWChar CVXWString::GetAt(int i) const { return i >= 0 && i < GetLength() ? GetString()[i] : 0; }

void CVXWString::SetAt(int i, VXWChar c)
{
    // The upper bound leaves out the position at GetLength(), so this can neither overwrite a
    // terminator there nor lengthen the text; an index out of range is ignored.
    if (i >= 0 && i < GetLength())
        GetBuffer()[i] = c;
}

int CVXWString::Find(const VXWChar* text, int start) const
{
    return WideText::Find(m_data, text, start);
}

int CVXWString::Replace(const VXWChar* find, const VXWChar* with)
{
    return WideText::Replace(m_data, find, with);
}

int CVXWString::Replace(VXWChar oldChar, VXWChar newChar)
{
    return WideText::ReplaceChar(m_data, oldChar, newChar);
}

void CVXWString::Format(const VXWChar* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CVXWString::FormatV(const VXWChar* format, va_list arguments)
{
    WideText::FormatV(m_data, format, arguments);
}

// The whole length serves as a count meaning "to the end": at position 2 of 5 units it asks for 5
// though 3 remain, and leaves the cutting to WideText::Mid.
CVXWString CVXWString::Mid(int pos) const { return Mid(pos, GetLength()); }
