/*
 * A narrow string that owns one CVXData for its whole life and leaves the text work to NarrowText.
 * Overloads without a length measure the text and call the one that takes a length, and the
 * operators call the named methods, so each operation has a single place where it reaches the
 * buffer. Since m_pData is set by every constructor, the methods use it without a null check.
 */
#include "VXString.h"

#include "VXData.h"
#include "VXTextCore.h"

using vx::NarrowText;

CVXString::CVXString() : m_pData(new CVXData) {}

// Uses the known length, so the text is not measured again, and gives the copy a data object of
// its own.
CVXString::CVXString(const CVXString& other) : CVXString(other.GetString(), other.GetLength()) {}

CVXString::CVXString(const char* text) : CVXString(text, NarrowText::Measure(text)) {}

// The other text constructors end here. The data object must exist before Init, which only fills
// it.
CVXString::CVXString(const char* text, int n) : m_pData(new CVXData)
{
    NarrowText::Init(*m_pData, text, n);
}

CVXString::~CVXString() { delete m_pData; }

int CVXString::GetLength() const { return m_pData->m_nLength; }
int CVXString::GetCapacity() const { return m_pData->m_nCapacity; }
int CVXString::IsEmpty() const { return m_pData->m_nLength == 0 ? 1 : 0; }
const char* CVXString::GetString() const { return NarrowText::Data(*m_pData); }
// Writing through this pointer does not change m_nLength, so the caller has to keep the length in
// step.
char* CVXString::GetBuffer() { return NarrowText::Data(*m_pData); }
char* CVXString::GetBuffer(int n) { return NarrowText::Reserve(*m_pData, n); }
void CVXString::ReleaseBuffer(int n) { NarrowText::ReleaseBuffer(*m_pData, n); }
char* CVXString::CopyString() const { return NarrowText::Copy(*m_pData); }
void CVXString::SetLength(int n) { NarrowText::SetLength(*m_pData, n); }
void CVXString::Empty() { NarrowText::Empty(*m_pData); }

void CVXString::SetString(const CVXString& other) { SetString(other.GetString(), other.GetLength()); }
void CVXString::SetString(const char* text) { SetString(text, NarrowText::Measure(text)); }
void CVXString::SetString(const char* text, int n) { NarrowText::Assign(*m_pData, text, n); }
void CVXString::Append(const CVXString& other) { Append(other.GetString(), other.GetLength()); }
void CVXString::Append(const char* text) { Append(text, NarrowText::Measure(text)); }
void CVXString::Append(const char* text, int n) { NarrowText::Append(*m_pData, text, n); }
void CVXString::AppendChar(char c) { NarrowText::AppendChar(*m_pData, c); }

int CVXString::Insert(int pos, const char* text)
{
    return Insert(pos, text, NarrowText::Measure(text));
}

int CVXString::Insert(int pos, const char* text, int n)
{
    return NarrowText::Insert(*m_pData, pos, text, n);
}

int CVXString::Delete(int pos, int n) { return NarrowText::Delete(*m_pData, pos, n); }

CVXString CVXString::Left(int n) const
{
    // The helper works out only a position and a count from the length and touches no text. With a
    // count of 0, null is passed and the result is an empty string.
    const vx::TextRange r = NarrowText::Left(GetLength(), n);
    return CVXString(r.count ? GetString() + r.pos : nullptr, r.count);
}

CVXString CVXString::Right(int n) const
{
    const vx::TextRange r = NarrowText::Right(GetLength(), n);
    return CVXString(r.count ? GetString() + r.pos : nullptr, r.count);
}

CVXString CVXString::Mid(int pos, int n) const
{
    const vx::TextRange r = NarrowText::Mid(GetLength(), pos, n);
    return CVXString(r.count ? GetString() + r.pos : nullptr, r.count);
}

CVXString& CVXString::operator=(const CVXString& other)
{
    // Assigning a string to itself would hand Assign a source that lies in the buffer it is about
    // to overwrite.
    if (this != &other)
        SetString(other);
    return *this;
}

CVXString& CVXString::operator=(const char* text)
{
    SetString(text);
    return *this;
}

CVXString& CVXString::operator+=(const CVXString& other)
{
    Append(other);
    return *this;
}

CVXString& CVXString::operator+=(const char* text)
{
    Append(text);
    return *this;
}

CVXString& CVXString::operator+=(char c)
{
    AppendChar(c);
    return *this;
}

CVXString& CVXString::operator+=(unsigned char c)
{
    // The byte keeps its bits: 0xE9 is stored as 0xE9, though it reads as -23 where char is
    // signed.
    AppendChar(char(c));
    return *this;
}

// Only the pointer goes to Compare, so the other string's stored length plays no part in the
// result.
bool CVXString::operator==(const CVXString& other) const { return Compare(other.GetString()) == 0; }
bool CVXString::operator==(const char* text) const { return Compare(text) == 0; }
// Returns Compare's result as it is, so any nonzero value means different. Test it as a condition
// and not against 1.
int CVXString::operator!=(const CVXString& other) const { return Compare(other.GetString()); }
int CVXString::operator!=(const char* text) const { return Compare(text); }
int CVXString::Compare(const char* text) const { return NarrowText::Compare(GetString(), text); }

int CVXString::CompareNoCase(const char* text) const
{
    return NarrowText::CompareNoCase(GetString(), text);
}

// An index outside the text gives 0, which looks the same as a zero byte inside it.
char CVXString::GetAt(int i) const { return i >= 0 && i < GetLength() ? GetString()[i] : 0; }

void CVXString::SetAt(int i, char c)
{
    // The index equal to the length is refused too, so the closing zero cannot be overwritten. The
    // length stays as it is, even if c is 0.
    if (i >= 0 && i < GetLength())
        GetBuffer()[i] = c;
}

int CVXString::Find(const char* text, int start) const
{
    return NarrowText::Find(*m_pData, text, start);
}

int CVXString::Replace(const char* find, const char* with)
{
    return NarrowText::Replace(*m_pData, find, with);
}

int CVXString::Replace(char oldChar, char newChar)
{
    return NarrowText::ReplaceChar(*m_pData, oldChar, newChar);
}

void CVXString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The work sits in FormatV so that other variadic functions can pass their own list on.
    FormatV(format, arguments);
    va_end(arguments);
}

// The list is used up by this call. The caller still has to end it with va_end and must not read
// from it again.
void CVXString::FormatV(const char* format, va_list arguments)
{
    NarrowText::FormatV(*m_pData, format, arguments);
}
