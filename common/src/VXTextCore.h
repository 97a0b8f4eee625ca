// vx::TextCore: the text algorithms shared by the narrow and wide strings and
// builders (growth, set, append, insert, delete, find, replace, compare,
// format), written once over the two buffer types. Internal to VXCommon;
// callers hold the buffer and its thread rules.
#pragma once

#include <cstdarg>

#include "VXData.h"
#include "VXDefs.h"
#include "VXTData.h"

namespace vx {

// Uniform access to the buffer under each character type: CVXData's length is
// m_nLength, CVXTData's is its count.
template <class Char>
struct TextBuffer;

template <>
struct TextBuffer<char> {
    using Type = CVXData;
    static char* Data(const CVXData& b) { return reinterpret_cast<char*>(b.m_pData); }
    static int& Length(CVXData& b) { return b.m_nLength; }
    static int Length(const CVXData& b) { return b.m_nLength; }
};

template <>
struct TextBuffer<VXWChar> {
    using Type = CVXWData;
    static VXWChar* Data(const CVXWData& b) { return b.m_pData; }
    static int& Length(CVXWData& b) { return b.m_nCount; }
    static int Length(const CVXWData& b) { return b.m_nCount; }
};

// A run of characters [pos, pos + count) picked by Left, Right and Mid.
struct TextRange {
    int pos;
    int count;
};

template <class Char>
class TextCore {
public:
    using Buffer = typename TextBuffer<Char>::Type;

    static Char* Data(const Buffer& b) { return TextBuffer<Char>::Data(b); }
    static int Length(const Buffer& b) { return TextBuffer<Char>::Length(b); }

    // Length of a zero-terminated text: 0 for null, -1 when it does not fit
    // an int (every operation treats a negative count as nothing to do).
    static int Measure(const Char* text);

    // Fills a fresh buffer with exactly n characters (no buffer for n = 0 or a
    // null text): the constructors' rule.
    static void Init(Buffer& b, const Char* text, int n);

    // Room for n characters plus the terminator by the shared growth rule.
    // Answers the buffer, which may still be too small when memory ran out.
    static Char* Reserve(Buffer& b, int n);
    // Length n and a terminator, when a buffer exists and n fits its capacity.
    static void SetLength(Buffer& b, int n);
    // n = -1: length up to the first zero within the capacity.
    static void ReleaseBuffer(Buffer& b, int n);
    // Length 0 with the buffer kept.
    static void Empty(Buffer& b);

    // SetString/Append: n = 0 empties (Assign) or does nothing (Append); a null
    // text or a negative n changes nothing but Assign's emptying. The text may
    // lie in the buffer itself.
    static void Assign(Buffer& b, const Char* text, int n);
    static void Append(Buffer& b, const Char* text, int n);
    static void AppendChar(Buffer& b, Char c);
    static int Insert(Buffer& b, int pos, const Char* text, int n);
    static int Delete(Buffer& b, int pos, int n);

    static TextRange Left(int length, int n);
    static TextRange Right(int length, int n);
    static TextRange Mid(int length, int pos, int n);

    static int Find(const Buffer& b, const Char* text, int start);
    static int Replace(Buffer& b, const Char* find, const Char* with);
    static int ReplaceChar(Buffer& b, Char oldChar, Char newChar);

    // -1, 0 or 1 over unsigned characters; 0 when either text is null.
    static int Compare(const Char* a, const Char* b);
    // The same with ASCII letters folded to lower case.
    static int CompareNoCase(const Char* a, const Char* b);

    // A VXI_Malloc copy with a terminator; null when the buffer is empty.
    static Char* Copy(const Buffer& b);

    // Measures, grows, then formats; the length is left as it was on failure.
    static void FormatV(Buffer& b, const Char* format, va_list arguments);

private:
    // Swaps the contents of two buffers.
    static void Adopt(Buffer& b, Buffer& fresh);
};

extern template class TextCore<char>;
extern template class TextCore<VXWChar>;

using NarrowText = TextCore<char>;
using WideText = TextCore<VXWChar>;

} // namespace vx
