/*
 * Converts between UTF-16 and UTF-8 one code point at a time: each loop decodes a code point from
 * the source, putting U+FFFD for what is ill-formed, and hands it to PutUtf8 or PutUtf16 to
 * encode. With a null destination the same loop only counts, so a caller can measure, allocate and
 * convert again, as ToUtf8 does. The destination's size is not passed in, so it must hold the
 * measured count.
 */
#include "VXUtfConv.h"

#include <cstdint>

namespace vx::utf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Writes the UTF-8 form of c at out (when not null); answers its byte count.
size_t PutUtf8(char32_t c, char* out)
{
    // The lead byte tells the length and each later byte carries six bits: U+20AC gives E2 82 AC.
    // Surrogates are not checked here; Utf16ToUtf8 has replaced unpaired ones before the call.
    unsigned char b[4];
    size_t n;
    if (c < 0x80) {
        b[0] = static_cast<unsigned char>(c);
        n = 1;
    } else if (c < 0x800) {
        b[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
        b[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        n = 2;
    } else if (c < 0x10000) {
        b[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
        b[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        b[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        n = 3;
    } else {
        b[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
        b[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        b[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        b[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        n = 4;
    }
    if (out)
        for (size_t i = 0; i < n; ++i)
            out[i] = static_cast<char>(b[i]);
    return n;
}

size_t PutUtf16(char32_t c, VXWChar* out)
{
    if (c < 0x10000) {
        if (out)
            out[0] = static_cast<VXWChar>(c);
        return 1;
    }
    if (out) {
        // The 20 bits left after the subtraction are split in two halves: U+1F600 becomes 0xF600,
        // which gives D83D and DE00.
        c -= 0x10000;
        out[0] = static_cast<VXWChar>(0xD800 + (c >> 10));
        out[1] = static_cast<VXWChar>(0xDC00 + (c & 0x3FF));
    }
    return 2;
}

// Decodes one code point at text[i] and advances i. An ill-formed sequence
// yields one U+FFFD for its longest valid start (the Unicode practice of
// maximal subparts), so a bad byte never swallows the good text after it.
char32_t NextUtf8(const unsigned char* text, size_t count, size_t& i)
{
    const unsigned char lead = text[i++];
    if (lead < 0x80)
        return lead;
    size_t more;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII, and 80 to BF
    // because they only continue a sequence; these end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return kReplacement;
    }
    for (size_t k = 0; k < more; ++k) {
        if (i >= count)
            return kReplacement;
        // The byte is looked at before i moves, so one that does not belong stays to be read as
        // the next lead: E2 82 41 gives one U+FFFD and then 'A'.
        const unsigned char b = text[i];
        const unsigned char lo = k == 0 ? low : 0x80;
        const unsigned char hi = k == 0 ? high : 0xBF;
        if (b < lo || b > hi)
            return kReplacement;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c;
}

} // namespace

size_t Utf16ToUtf8(const VXWChar* text, size_t count, char* out)
{
    if (!text)
        return 0;
    size_t written = 0;
    for (size_t i = 0; i < count; ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < count && IsLowSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step of i skips the
            // low half, which would otherwise be read again as unpaired.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        written += PutUtf8(c, out ? out + written : nullptr);
    }
    return written;
}

size_t Utf8ToUtf16(const char* text, size_t count, VXWChar* out)
{
    if (!text)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t written = 0;
    // The loop has no step of its own: NextUtf8 moves i by at least one byte, even for a bad one,
    // so it ends.
    for (size_t i = 0; i < count;)
        written += PutUtf16(NextUtf8(bytes, count, i), out ? out + written : nullptr);
    return written;
}

size_t Length(const VXWChar* text)
{
    size_t n = 0;
    if (text)
        while (text[n])
            ++n;
    return n;
}

std::string ToUtf8(const VXWChar* text)
{
    const size_t units = Length(text);
    // The first pass sizes the string and the second fills it; both must see the same text, or the
    // second could write past the end.
    std::string s(Utf16ToUtf8(text, units, nullptr), '\0');
    Utf16ToUtf8(text, units, s.data());
    return s;
}

} // namespace vx::utf
