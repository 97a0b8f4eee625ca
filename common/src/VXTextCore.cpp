/*
 * Carries out the text operations for narrow and wide strings as static templates that keep no
 * state of their own: the caller's buffer holds the block, its capacity and its length. Operations
 * that grow a text in place call Reserve, check the capacity themselves, copy, and finish with
 * SetLength, which writes the terminator. Insert, Replace and FormatV build the result in a fresh
 * buffer and swap it in with Adopt, so the old text survives a failed allocation and may itself
 * serve as input.
 */
#include "VXTextCore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "VXArray.h"
#include "VXCLocale.h"
#include "VXMemory.h"
#include "VXWFormat.h"

namespace vx {

namespace {

// The largest capacity whose block (capacity + 1 characters) an int can count.
constexpr int kMaxCapacity = INT_MAX - 1;

// Takes overlapping ranges, which Delete needs to shift a tail and Assign to copy a text out of
// its own block. A null pointer or a count of zero or less copies nothing, so callers need not
// test for the ends of a text.
template <class Char>
void CopyChars(Char* dst, const Char* src, int n)
{
    if (dst && src && n > 0)
        std::memmove(dst, src, sizeof(Char) * size_t(n));
}

template <class Char>
using Unsigned = std::make_unsigned_t<Char>;

template <class Char>
Unsigned<Char> FoldAscii(Char c)
{
    const auto u = Unsigned<Char>(c);
    return u >= 'A' && u <= 'Z' ? Unsigned<Char>(u + ('a' - 'A')) : u;
}

// Walks both texts until the folded characters differ or both end together. A text that is the
// start of a longer one sorts first, since its zero is below any other unsigned character: "ab"
// against "abc" compares 0 with 'c' and gives -1.
template <class Char, class Fold>
int CompareWith(const Char* a, const Char* b, Fold fold)
{
    if (!a || !b)
        return 0;
    for (;; ++a, ++b) {
        const auto x = fold(*a);
        const auto y = fold(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (!x)
            return 0;
    }
}

// Numbers are written with '.' whatever the user's locale.
int VFormat(char* dst, size_t size, const char* format, va_list arguments)
{
    const ScopedCLocale cLocale;
    return std::vsnprintf(dst, size, format, arguments);
}

int VFormat(VXWChar* dst, size_t size, const VXWChar* format, va_list arguments)
{
    return WFormatV(dst, size, format, arguments);
}

} // namespace

template <class Char>
int TextCore<Char>::Measure(const Char* text)
{
    if (!text)
        return 0;
    const size_t n = std::char_traits<Char>::length(text);
    return n <= size_t(kMaxCapacity) ? int(n) : -1;
}

template <class Char>
void TextCore<Char>::Init(Buffer& b, const Char* text, int n)
{
    if (!text || n <= 0 || !b.Alloc(n))
        return;
    CopyChars(Data(b), text, n);
    SetLength(b, n);
}

template <class Char>
Char* TextCore<Char>::Reserve(Buffer& b, int n)
{
    // Counted in 64 bits because n + 1 and the growth below can pass the int range. The added
    // character means that a capacity of exactly n still triggers growth.
    const int64_t need = int64_t(n) + 1;
    if (b.m_nCapacity >= need)
        return Data(b);
    const int64_t length = Length(b);
    // Half the length again keeps appending amortised constant; past 1 GiB
    // characters, 1 MiB steps keep the over-allocation bounded.
    const int64_t grown = length <= (int64_t(1) << 30) ? length + length / 2
                                                       : length + (int64_t(1) << 20);
    // With length 10, a request for 12 needs 13 and gets 15; a request for 100 needs 101 and gets
    // 101.
    const int64_t target = std::min<int64_t>(std::max({grown, need, length}), kMaxCapacity);
    if (target >= need && b.ReAlloc(int(target)))
        Data(b)[length] = 0;
    return Data(b);
}

template <class Char>
void TextCore<Char>::SetLength(Buffer& b, int n)
{
    if (!Data(b) || n < 0 || n > b.m_nCapacity)
        return;
    TextBuffer<Char>::Length(b) = n;
    Data(b)[n] = 0;
}

template <class Char>
void TextCore<Char>::ReleaseBuffer(Buffer& b, int n)
{
    if (n != -1) {
        SetLength(b, n);
        return;
    }
    const Char* d = Data(b);
    if (!d)
        return;
    // Without a zero the search stops at the capacity, which becomes the length, and SetLength
    // puts the terminator in the extra character behind it.
    SetLength(b, int(std::find(d, d + b.m_nCapacity, Char(0)) - d));
}

template <class Char>
void TextCore<Char>::Empty(Buffer& b)
{
    if (Length(b) != 0)
        SetLength(b, 0);
}

// Hands b the new block and leaves the old one in fresh, which releases it at the end of the
// caller's scope; pointers into the old text must not be used after that.
template <class Char>
void TextCore<Char>::Adopt(Buffer& b, Buffer& fresh)
{
    std::swap(b.m_pData, fresh.m_pData);
    std::swap(b.m_nCapacity, fresh.m_nCapacity);
    std::swap(TextBuffer<Char>::Length(b), TextBuffer<Char>::Length(fresh));
}

// Growth may move the block, so a text taken from the buffer itself is found
// again by its offset afterwards.
template <class Char>
static ptrdiff_t OffsetInBlock(const Char* data, int capacity, const Char* text)
{
    // The pointers may belong to unrelated blocks, where only std::less and its kin promise an
    // ordering. The + 1 counts the terminator's place as part of the block.
    if (!data || !std::less_equal<const Char*>()(data, text) ||
        !std::less<const Char*>()(text, data + capacity + 1))
        return -1;
    return text - data;
}

template <class Char>
void TextCore<Char>::Assign(Buffer& b, const Char* text, int n)
{
    if (n < 0)
        return;
    if (n == 0 || !text) {
        Empty(b);
        return;
    }
    const ptrdiff_t at = OffsetInBlock(Data(b), b.m_nCapacity, text);
    Reserve(b, n);
    // Reserve reports no failure of its own, so the capacity tells whether the text fits; if not,
    // the old text stays.
    if (b.m_nCapacity < n)
        return;
    CopyChars(Data(b), at >= 0 ? Data(b) + at : text, n);
    SetLength(b, n);
}

template <class Char>
void TextCore<Char>::Append(Buffer& b, const Char* text, int n)
{
    const int length = Length(b);
    if (!text || n <= 0 || n > kMaxCapacity - length)
        return;
    const ptrdiff_t at = OffsetInBlock(Data(b), b.m_nCapacity, text);
    Reserve(b, length + n);
    if (b.m_nCapacity < length + n)
        return;
    CopyChars(Data(b) + length, at >= 0 ? Data(b) + at : text, n);
    SetLength(b, length + n);
}

template <class Char>
void TextCore<Char>::AppendChar(Buffer& b, Char c)
{
    // The common case, room behind the text, skips the general path.
    Char* d = Data(b);
    int& length = TextBuffer<Char>::Length(b);
    if (d && length < b.m_nCapacity) {
        d[length] = c;
        d[++length] = 0;
        return;
    }
    Append(b, &c, 1);
}

template <class Char>
int TextCore<Char>::Insert(Buffer& b, int pos, const Char* text, int n)
{
    const int length = Length(b);
    if (!text || n <= 0 || n > kMaxCapacity - length)
        return length;
    pos = std::clamp(pos, 0, length);
    // One block of the exact result size; the old one (which the text may lie
    // in) is freed only after the copy.
    Buffer fresh;
    if (!fresh.Alloc(length + n))
        return length;
    Char* out = Data(fresh);
    const Char* old = Data(b);
    CopyChars(out, old, pos);
    CopyChars(out + pos, text, n);
    CopyChars(out + pos + n, old ? old + pos : nullptr, length - pos);
    SetLength(fresh, length + n);
    Adopt(b, fresh);
    return length + n;
}

template <class Char>
int TextCore<Char>::Delete(Buffer& b, int pos, int n)
{
    const int length = Length(b);
    pos = std::max(pos, 0);
    n = std::max(n, 0);
    if (pos >= length)
        return length;
    // With length 10, pos 7 and n 100, n becomes 3 and only the terminator is left to move.
    n = std::min(n, length - pos);
    if (n < 1)
        return length;
    // The tail moves down with its terminator.
    CopyChars(Data(b) + pos, Data(b) + pos + n, length - pos - n + 1);
    TextBuffer<Char>::Length(b) = length - n;
    return length - n;
}

template <class Char>
TextRange TextCore<Char>::Left(int length, int n)
{
    return {0, std::clamp(n, 0, length)};
}

template <class Char>
TextRange TextCore<Char>::Right(int length, int n)
{
    n = std::clamp(n, 0, length);
    return {length - n, n};
}

template <class Char>
TextRange TextCore<Char>::Mid(int length, int pos, int n)
{
    pos = std::max(pos, 0);
    n = std::max(n, 0);
    // A start past the end gives an empty run at the end. Length 5, pos 3 and n 10 give {3, 2}.
    if (pos > length)
        return {length, 0};
    return {pos, std::min(n, length - pos)};
}

template <class Char>
int TextCore<Char>::Find(const Buffer& b, const Char* text, int start)
{
    if (!text || start < 0 || start >= Length(b))
        return -1;
    // The search ends at the first zero, as the text functions would.
    const std::basic_string_view<Char> haystack(Data(b) + start);
    const size_t at = haystack.find(text);
    return at == haystack.npos ? -1 : start + int(at);
}

template <class Char>
int TextCore<Char>::Replace(Buffer& b, const Char* find, const Char* with)
{
    const int length = Length(b);
    // A null find or with leaves p at 0 and ends the call below; an empty with is allowed and
    // removes the hits.
    const int p = find && with ? Measure(find) : 0;
    const int w = with ? Measure(with) : -1;
    if (p <= 0 || p > length || w < 0)
        return 0;

    const Char* old = Data(b);
    const std::basic_string_view<Char> text(old), pattern(find, size_t(p));
    CVXArray<int> hits;
    // The search resumes behind each hit, so hits do not overlap: "aa" in "aaa" is found once, at
    // 0.
    for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + p)) {
        if (hits.Add(int(at)) < 0)
            return 0;
    }
    const int count = hits.GetCount();
    if (count == 0)
        return 0;

    // Length 10 with three hits of 2 characters replaced by 5 gives 10 + 3 * 3 = 19.
    const int64_t result = int64_t(length) + int64_t(w - p) * count;
    if (result > kMaxCapacity)
        return 0;
    if (result == 0) {
        Empty(b);
        return count;
    }
    Buffer fresh;
    if (!fresh.Alloc(int(result)))
        return 0;
    Char* out = Data(fresh);
    int from = 0;
    for (int hit : hits) {
        CopyChars(out, old + from, hit - from);
        out += hit - from;
        CopyChars(out, with, w);
        out += w;
        from = hit + p;
    }
    // Copies up to length, so characters behind an embedded zero survive although the search did
    // not reach them.
    CopyChars(out, old + from, length - from);
    SetLength(fresh, int(result));
    Adopt(b, fresh);
    return count;
}

template <class Char>
int TextCore<Char>::ReplaceChar(Buffer& b, Char oldChar, Char newChar)
{
    const int length = Length(b);
    if (oldChar == newChar || length == 0)
        return 0;
    int count = 0;
    for (Char *c = Data(b), *end = c + length; c != end; ++c) {
        if (*c == oldChar) {
            *c = newChar;
            ++count;
        }
    }
    return count;
}

template <class Char>
int TextCore<Char>::Compare(const Char* a, const Char* b)
{
    return CompareWith(a, b, [](Char c) { return Unsigned<Char>(c); });
}

template <class Char>
int TextCore<Char>::CompareNoCase(const Char* a, const Char* b)
{
    return CompareWith(a, b, FoldAscii<Char>);
}

template <class Char>
Char* TextCore<Char>::Copy(const Buffer& b)
{
    const int length = Length(b);
    if (length == 0)
        return nullptr;
    auto* copy = static_cast<Char*>(VXI_Malloc(sizeof(Char) * (size_t(length) + 1)));
    if (copy) {
        CopyChars(copy, Data(b), length);
        copy[length] = 0;
    }
    return copy;
}

template <class Char>
void TextCore<Char>::FormatV(Buffer& b, const Char* format, va_list arguments)
{
    if (!format)
        return;
    // Each formatting pass uses up its va_list, so both work on copies and the caller's list stays
    // unread.
    va_list measuring;
    va_copy(measuring, arguments);
    const int measured = VFormat(nullptr, 0, format, measuring);
    va_end(measuring);
    if (measured >= kMaxCapacity)
        return;
    // When measuring fails, 4096 characters are tried, and a result that does not fit is dropped
    // below. Otherwise a text measured at 12 characters gets 13, the terminator included.
    const int size = measured < 0 ? 4096 : measured + 1;

    // The arguments may point into this very text, so the result goes into a
    // new block that replaces the old one only once formatting succeeded.
    Buffer fresh;
    if (!fresh.Alloc(size))
        return;
    va_list writing;
    va_copy(writing, arguments);
    const int written = VFormat(Data(fresh), size_t(size), format, writing);
    va_end(writing);
    if (written < 0 || written >= size)
        return;
    SetLength(fresh, written);
    Adopt(b, fresh);
}

// The header declares these two as extern, so their definitions come from here; another character
// type needs a TextBuffer specialization and a line here.
template class TextCore<char>;
template class TextCore<VXWChar>;

} // namespace vx
