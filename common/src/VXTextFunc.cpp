/*
 * Converts zero-terminated texts between UTF-16 and UTF-8, builds heap copies, splits a text into
 * lines and turns times into text and back. Each conversion runs the converter twice, first
 * without an output to size the result and then to fill it; the sizes count the terminator, and 0
 * means there is no result. The functions share no state, and the blocks they hand out belong to
 * the caller.
 */
#include "VXTextFunc.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "VXMemory.h"
#include "VXUtfConv.h"

namespace {

// The UTF-8 bytes of text with its terminating zero, or 0 when that passes int.
int Utf8Size(const VXWChar* text, size_t units)
{
    const size_t n = vx::utf::Utf16ToUtf8(text, units, nullptr) + 1;
    return n <= size_t(INT_MAX) ? int(n) : 0;
}

int Utf16Size(const char* text, size_t bytes)
{
    const size_t n = vx::utf::Utf8ToUtf16(text, bytes, nullptr) + 1;
    return n <= size_t(INT_MAX) ? int(n) : 0;
}

// n must be the size Utf8Size gave for the same text, since the terminator goes into the last
// byte.
void ToUtf8(const VXWChar* text, size_t units, char* out, int n)
{
    vx::utf::Utf16ToUtf8(text, units, out);
    out[n - 1] = '\0';
}

void ToUtf16(const char* text, size_t bytes, VXWChar* out, int n)
{
    vx::utf::Utf8ToUtf16(text, bytes, out);
    out[n - 1] = 0;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi in the C locale, saturating at the int range as the C library does.
int32_t ReadInt(const char* text, const char* end)
{
    while (text < end && IsSpace(*text))
        ++text;
    bool negative = false;
    if (text < end && (*text == '+' || *text == '-'))
        negative = *text++ == '-';
    int64_t value = 0;
    // Digits stop counting once the value passes 2147483648, which keeps it well inside 64 bits
    // yet too large for int32_t, so the tests below saturate it.
    for (; text < end && *text >= '0' && *text <= '9'; ++text)
        if (value <= int64_t(INT32_MAX) + 1)
            value = value * 10 + (*text - '0');
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return INT32_MAX;
    return value < INT32_MIN ? INT32_MIN : int32_t(value);
}

} // namespace

// Returns the size needed even when out is null or too small, and then writes nothing, so a first
// call can measure.
int VXI_UnicodeToUTF8(const VXWChar* text, char* out, int outSize)
{
    if (!text)
        return 0;
    const size_t units = vx::utf::Length(text);
    const int n = Utf8Size(text, units);
    if (out && n > 0 && outSize >= n)
        ToUtf8(text, units, out, n);
    return n;
}

int VXI_UnicodeToUTF8(const VXWChar* text, char** out)
{
    if (!text || !out)
        return 0;
    const size_t units = vx::utf::Length(text);
    const int n = Utf8Size(text, units);
    auto* block = n > 0 ? static_cast<char*>(VXI_Malloc(size_t(n))) : nullptr;
    if (!block)
        return 0;
    ToUtf8(text, units, block, n);
    *out = block;
    return n;
}

int VXI_UTF8ToUnicode(const char* text, VXWChar* out, int outUnits)
{
    if (!text || !out)
        return 0;
    const size_t bytes = std::strlen(text);
    const int n = Utf16Size(text, bytes);
    if (n > 0 && outUnits >= n)
        ToUtf16(text, bytes, out, n);
    return n;
}

int VXI_UTF8ToUnicode(const char* text, VXWChar** out)
{
    if (!text || !out)
        return 0;
    const size_t bytes = std::strlen(text);
    const int n = Utf16Size(text, bytes);
    *out = n > 0 ? static_cast<VXWChar*>(VXI_Malloc(size_t(n) * sizeof(VXWChar))) : nullptr;
    if (!*out)
        return 0;
    ToUtf16(text, bytes, *out, n);
    return n;
}

// The result is prefix followed by text. A null prefix means none, but an empty one gives null, as
// an empty text does.
char* VXI_StrCopy(const char* text, const char* prefix)
{
    if (!text || !*text || (prefix && !*prefix))
        return nullptr;
    const size_t prefixLength = prefix ? std::strlen(prefix) : 0;
    const size_t textLength = std::strlen(text);
    auto* block = static_cast<char*>(VXI_Malloc(prefixLength + textLength + 1));
    if (!block)
        return nullptr;
    if (prefixLength)
        std::memcpy(block, prefix, prefixLength);
    std::memcpy(block + prefixLength, text, textLength + 1);
    return block;
}

char* VXI_StrCat(char* block, const char* text)
{
    if (!block || !text || !*text)
        return block;
    const size_t blockLength = std::strlen(block);
    const size_t textLength = std::strlen(text);
    auto* grown = static_cast<char*>(VXI_Realloc(block, blockLength + textLength + 1));
    if (!grown)
        return block;
    std::memcpy(grown + blockLength, text, textLength + 1);
    return grown;
}

int VXI_GetLineString(const VXWChar* text, CVXArray<CVXWString>& lines)
{
    lines.RemoveAll();
    if (!text || !*text)
        return 0;
    const VXWChar* start = text;
    for (const VXWChar* p = text;; ++p) {
        if (*p == u'\r' || *p == u'\n' || *p == 0) {
            lines.Add(CVXWString(start, int(p - start)));
            if (*p == 0)
                break;
            // Takes \r\n as one break, while \n\r counts as two. A text that ends in a break
            // yields a last empty line: "a\r\n" gives "a" and "".
            if (p[0] == u'\r' && p[1] == u'\n')
                ++p;
            start = p + 1;
        }
    }
    return lines.GetCount();
}

void VXI_StringToTime(const char* text, SVX_MTIME& time)
{
    time = SVX_MTIME{};
    if (!text || !std::strchr(text, ':'))
        return;
    int32_t fields[4];
    int count = 0;
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p != ':' && *p != 0)
            continue;
        // An empty field before the first ':' is not counted ("::" later is).
        if (start != text || p != text) {
            // A fifth field rejects the whole text, and time stays all zero.
            if (count == 4)
                return;
            fields[count++] = ReadInt(start, p);
        }
        if (*p == 0)
            break;
        start = p + 1;
    }
    // The field count picks the row, so a short time is read from its small end: "5:30" sets
    // minutes to 5 and seconds to 30, and only four fields reach frames.
    uint8_t* targets[4][4] = {
        {&time.seconds},
        {&time.minutes, &time.seconds},
        {&time.hours, &time.minutes, &time.seconds},
        {&time.hours, &time.minutes, &time.seconds, &time.frames},
    };
    // Only the low 8 bits are kept: 300 becomes 44.
    for (int i = 0; i < count; ++i)
        *targets[count - 1][i] = uint8_t(uint32_t(fields[i]) & 0xFFu);
}

int VXI_TimeToString(char* buffer, const SVX_MTIME* time)
{
    if (!buffer || !time)
        return 0;
    // Four byte values of up to three digits and three colons take at most 15 characters, so 16
    // hold the terminator too; the caller must provide that many.
    std::snprintf(buffer, 16, "%2d:%2d:%2d:%2d", time->hours, time->minutes, time->seconds, time->frames);
    return 1;
}

void VXI_DebugStringOut(const char* text)
{
    if (text)
        std::fputs(text, stderr);
}
