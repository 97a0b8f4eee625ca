/*
 * Converts text between UTF-16 and UTF-8 and parses lines, number lists and URL escapes on top of
 * that. URL decoding goes through UTF-8 bytes and back, so that escaped multi-byte characters are
 * joined before conversion. Both list parsers share one splitter and differ in how they read a
 * number.
 */
#include "ZETextUtil.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "VXMemory.h"
#include "VXTextFunc.h"

namespace {

// The C library's atof in the C locale: leading blanks, an optional sign,
// then as much of a number as there is; 0 when none.
float ReadFloatC(const char* text)
{
    // from_chars skips no blanks and takes no plus sign, so both are passed over first. It leaves
    // value untouched when it finds no number, hence the starting 0.
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    std::from_chars(text, text + std::strlen(text), value);
    return static_cast<float>(value);
}

// Calls part(text, length) for every part of text cut at separator, the
// cut continuing one character after the separator's first character.
template <class Part>
int ForEachPart(const char* text, const char* separator, Part part)
{
    int count = 0;
    const size_t separatorLength = std::strlen(separator);
    const char* start = text;
    while (true) {
        // An empty separator would match everywhere without end; here it makes the whole text one
        // part.
        const char* hit = separatorLength ? std::strstr(start, separator) : nullptr;
        if (!hit) {
            part(std::string(start));
            return count + 1;
        }
        part(std::string(start, static_cast<size_t>(hit - start)));
        ++count;
        // With "; " as separator, "1; 2" gives "1" and " 2"; the blank stays in the second part.
        start = hit + 1;
    }
}

int HexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int ZE_WideToUtf8(const VXWChar* text, char** out)
{
    if (!text || !out)
        return 0;
    // The first call has no buffer and only measures; the second fills the block. On failure *out
    // is left as it was.
    const int bytes = VXI_UnicodeToUTF8(text, nullptr, 0);
    auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(bytes)));
    if (!block)
        return 0;
    VXI_UnicodeToUTF8(text, block, bytes);
    *out = block;
    return bytes;
}

int ZE_WideToAnsi(const VXWChar* text, char** out) { return ZE_WideToUtf8(text, out); }

int ZE_Utf8ToCString(const char* text, CVXWString& out)
{
    if (!text)
        return 0;
    VXWChar* units = nullptr;
    const int count = VXI_UTF8ToUnicode(text, &units);
    if (!units)
        return 0;
    // The converter hands over a block of its own, which must go back through VXI_Free and not
    // free.
    out.SetString(units);
    VXI_Free(units);
    return count;
}

int ZE_SplitLines(CVXWString& text, CVXArray<CVXWString>& lines)
{
    lines.RemoveAll();
    if (text.IsEmpty())
        return 0;
    const VXWChar* units = text.GetString();
    const int length = text.GetLength();
    int start = 0;
    for (int i = 0; i < length; ++i) {
        if (units[i] == u'\n') {
            lines.Add(CVXWString(units + start, i - start));
            start = i + 1;
        }
    }
    // The remainder is added even when empty, so "a\n" gives two lines, "a" and "".
    lines.Add(CVXWString(units + start, length - start));
    // The text is emptied last because units was taken from it.
    text.Empty();
    return lines.GetCount();
}

bool ZE_UrlDecode(CVXWString& text)
{
    if (text.IsEmpty()) {
        text.Empty();
        return false;
    }
    char* utf8 = nullptr;
    if (!ZE_WideToUtf8(text.GetString(), &utf8)) {
        text.Empty();
        return false;
    }
    std::string decoded;
    bool good = true;
    for (const char* p = utf8; *p && good; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '%') {
            const int high = HexDigit(static_cast<unsigned char>(p[1]));
            // The second digit is read only if the first was valid, so a "%" at the end never
            // looks past the terminator. "%41" gives 4 * 16 + 1 = 65, the letter A.
            const int low = high < 0 ? -1 : HexDigit(static_cast<unsigned char>(p[2]));
            good = low >= 0;
            if (good) {
                decoded += static_cast<char>(high * 16 + low);
                p += 2;
            }
        } else if (c == '+') {
            // Only a literal '+' is a blank: an escaped "%2B" must stay '+'.
            decoded += ' ';
        } else {
            // Blanks, control characters and bytes above ASCII must come escaped.
            good = c > 0x20 && c < 0x7F;
            decoded += static_cast<char>(c);
        }
    }
    std::free(utf8);
    CVXWString result;
    // An escaped zero is refused, as it would cut the text short at c_str.
    if (good && !decoded.empty() && decoded.find('\0') == std::string::npos)
        ZE_Utf8ToCString(decoded.c_str(), result);
    if (result.IsEmpty()) {
        text.Empty();
        return false;
    }
    text = result;
    return true;
}

int CZEIntArray::ParseList(const char* text, const char* separator)
{
    // The old content goes even when an argument is null.
    RemoveAll();
    if (!text || !separator)
        return 0;
    // Empty parts count as 0: "1,,3" cut at "," gives 1, 0, 3, and an empty text gives a single 0.
    return ForEachPart(text, separator, [this](const std::string& part) { Add(std::atoi(part.c_str())); });
}

int CZEFloatArray::ParseList(const char* text)
{
    RemoveAll();
    if (!text)
        return 0;
    return ForEachPart(text, ":", [this](const std::string& part) { Add(ReadFloatC(part.c_str())); });
}
