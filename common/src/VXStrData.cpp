/*
 * Builds narrow and wide text piece by piece in a growing buffer. Both classes are thin:
 * NarrowText and WideText do the work on the data object, and the overloads without a length
 * measure the text and pass it on to the one that takes a length. CVXStrData holds its data object
 * by pointer, CVXWStrData as a member.
 */
#include "VXStrData.h"

#include "VXData.h"
#include "VXStrPtr.h"
#include "VXTextCore.h"

using vx::NarrowText;
using vx::WideText;

// A fresh builder's buffer reads as an empty text until the first Add.
CVXStrData::CVXStrData(int n) : m_pData(new CVXData(n > 0 ? n : 0))
{
    if (m_pData->m_pData)
        m_pData->m_pData[0] = 0;
}

// The data object is deleted in the destructor, so a copy needs one of its own; sharing the
// pointer would delete it twice.
CVXStrData::CVXStrData(const CVXStrData& other) : m_pData(new CVXData(*other.m_pData)) {}

CVXStrData& CVXStrData::operator=(const CVXStrData& other)
{
    *m_pData = *other.m_pData;
    return *this;
}

CVXStrData::~CVXStrData() { delete m_pData; }

int CVXStrData::GetLength() const { return m_pData->m_nLength; }
char* CVXStrData::GetBuffer() const { return NarrowText::Data(*m_pData); }

// Points just past the text, where the next character would go: with a length of 3 it is the
// buffer plus 3. Null without a buffer.
char* CVXStrData::GetCurDataPtr() const
{
    char* data = GetBuffer();
    return data ? data + GetLength() : nullptr;
}

void CVXStrData::SetSize(int n) { NarrowText::Reserve(*m_pData, n); }
void CVXStrData::Add(char c) { NarrowText::AppendChar(*m_pData, c); }
void CVXStrData::Add(const char* text) { Add(text, NarrowText::Measure(text)); }
void CVXStrData::Add(const char* text, int n) { NarrowText::Append(*m_pData, text, n); }

void CVXStrData::Add(const CVXStrPtr* slice)
{
    if (slice)
        Add(slice->m_pStr, slice->m_nLength);
}

CVXWStrData::CVXWStrData(int n) : m_data(n) {}

void CVXWStrData::Empty() { WideText::Empty(m_data); }
void CVXWStrData::SetSize(int n) { WideText::Reserve(m_data, n); }
void CVXWStrData::Set(const CVXWStrData& other) { Set(other.GetData(), other.GetLength()); }
void CVXWStrData::Set(const VXWChar* text) { Set(text, WideText::Measure(text)); }
void CVXWStrData::Set(const VXWChar* text, int n) { WideText::Assign(m_data, text, n); }
void CVXWStrData::Add(VXWChar c) { WideText::AppendChar(m_data, c); }
void CVXWStrData::Add(const VXWChar* text) { Add(text, WideText::Measure(text)); }
void CVXWStrData::Add(const VXWChar* text, int n) { WideText::Append(m_data, text, n); }

// Tells equal from unequal and gives no order: differing lengths return -1 whichever is longer.
// Two empty builders also return -1, unlike the overload below, where empty equals empty.
int CVXWStrData::Compare(const CVXWStrData& other) const
{
    if (GetLength() == 0 || GetLength() != other.GetLength())
        return -1;
    return WideText::Compare(m_data.m_pData, other.m_data.m_pData);
}

// A builder without buffer and a null text both read as the empty text.
int CVXWStrData::Compare(const VXWChar* text) const
{
    return WideText::Compare(m_data.m_pData ? m_data.m_pData : u"", text ? text : u"");
}

int CVXWStrData::CompareNoCase(const VXWChar* text) const
{
    return WideText::CompareNoCase(m_data.m_pData ? m_data.m_pData : u"", text ? text : u"");
}

// An empty text gives null even if a buffer is allocated, so callers must not expect a terminated
// empty string.
const VXWChar* CVXWStrData::GetData() const
{
    return m_data.m_nCount ? m_data.m_pData : nullptr;
}
