/*
 * Formats UTF-16 text in one pass over the format string. WFormatV copies plain units to a Sink
 * and, at each '%', has ReadConversion fill a Conversion, by whose kind it picks the function that
 * takes the argument and writes it. Numbers and text alike reach the Sink through PutField, which
 * does the padding. The argument list is shared by reference, so arguments must be taken strictly
 * in the order the format names them. A conversion that fails stops the loop and turns the answer
 * into -1.
 */
#include "VXWFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vx {

namespace {

// Counts every unit of the result and stores those that fit, so one pass
// serves both measuring (no destination) and writing.
class Sink {
public:
    // A size of 0 counts as no destination, so m_size - 1 in Finish cannot wrap around.
    Sink(VXWChar* dst, size_t size) : m_dst(size ? dst : nullptr), m_size(size) {}

    void Put(VXWChar c)
    {
        // One unit is kept back for the terminator: with a size of 4, "hello" stores "hel", Finish
        // writes the zero at index 3 and the answer is 5.
        if (m_dst && m_count + 1 < m_size)
            m_dst[m_count] = c;
        ++m_count;
    }
    void Fill(VXWChar c, int64_t n)
    {
        // A negative n writes nothing; PutField relies on this when the text is wider than the
        // field.
        for (; n > 0; --n)
            Put(c);
    }
    // ASCII text produced by the number conversions.
    void Put(std::string_view text)
    {
        for (char c : text)
            Put(VXWChar(static_cast<unsigned char>(c)));
    }
    void Put(std::u16string_view text)
    {
        for (VXWChar c : text)
            Put(c);
    }

    // Terminates what was stored; the full length, or -1 past an int.
    int Finish()
    {
        if (m_dst)
            m_dst[std::min(m_count, m_size - 1)] = 0;
        return m_count <= size_t(INT_MAX) ? int(m_count) : -1;
    }

private:
    VXWChar* m_dst;
    size_t m_size;
    size_t m_count = 0;
};

enum class Length { None, Char, Short, Long, LongLong, IntMax, Size, PtrDiff };

// What stands between a '%' and its conversion letter. A precision of -1 means none was given,
// which differs from 0: integers then keep their zero flag, floats take 6 digits and strings are
// read to their end.
struct Conversion {
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    int width = 0;
    int precision = -1;
    Length length = Length::None;
    VXWChar kind = 0;
};

bool IsDigit(VXWChar c) { return c >= u'0' && c <= u'9'; }

// A decimal count; false when it does not fit an int.
bool ReadCount(const VXWChar*& p, int& value)
{
    // The limit is tested after each digit, so the 64-bit n cannot overflow however long the
    // number is. No digits at all count as 0, which makes "%d" width 0 and "%.f" precision 0.
    int64_t n = 0;
    for (; IsDigit(*p); ++p) {
        n = n * 10 + (*p - u'0');
        if (n > INT_MAX)
            return false;
    }
    value = int(n);
    return true;
}

// Reads flags, width, precision and length after a '%'; false for anything
// this formatter does not support.
bool ReadConversion(const VXWChar*& p, va_list& arguments, Conversion& conv)
{
    // In the switch, continue goes on to the next unit of the format, while the default case falls
    // to the break that ends the loop. Flags may therefore come in any order and repeat.
    for (;; ++p) {
        switch (*p) {
        case u'-': conv.left = true; continue;
        case u'0': conv.zero = true; continue;
        case u'+': conv.plus = true; continue;
        case u' ': conv.space = true; continue;
        default: break;
        }
        break;
    }
    if (*p == u'*') {
        ++p;
        const int width = va_arg(arguments, int);
        // INT_MIN has no positive counterpart in an int, so the negation below would overflow.
        if (width == INT_MIN)
            return false;
        // A negative width from the arguments means left alignment: -8 acts as the '-' flag with
        // width 8.
        conv.left |= width < 0;
        conv.width = width < 0 ? -width : width;
    } else if (!ReadCount(p, conv.width)) {
        return false;
    }
    if (*p == u'.') {
        ++p;
        if (*p == u'*') {
            ++p;
            const int precision = va_arg(arguments, int);
            conv.precision = precision < 0 ? -1 : precision;
        } else if (!ReadCount(p, conv.precision)) {
            return false;
        }
    }
    switch (*p) {
    case u'h':
        conv.length = p[1] == u'h' ? Length::Char : Length::Short;
        p += conv.length == Length::Char ? 2 : 1;
        break;
    case u'l':
        conv.length = p[1] == u'l' ? Length::LongLong : Length::Long;
        p += conv.length == Length::LongLong ? 2 : 1;
        break;
    case u'j': conv.length = Length::IntMax; ++p; break;
    case u'z': conv.length = Length::Size; ++p; break;
    case u't': conv.length = Length::PtrDiff; ++p; break;
    default: break;
    }
    conv.kind = *p;
    // p stays on the conversion letter, and the loop in WFormatV steps past it. When the format
    // ends too early p is on the terminator, and the false answer keeps the loop from stepping
    // beyond it.
    return conv.kind != 0;
}

int64_t SignedArgument(Length length, va_list& arguments)
{
    // Types narrower than int arrive promoted to int, so they are read as int and then cut down:
    // 300 under %hhd prints 44. Each case must take the type the caller passed, or the arguments
    // after it are misread.
    switch (length) {
    case Length::Char: return static_cast<signed char>(va_arg(arguments, int));
    case Length::Short: return static_cast<short>(va_arg(arguments, int));
    case Length::LongLong: return va_arg(arguments, long long);
    case Length::IntMax: return va_arg(arguments, intmax_t);
    case Length::Size: return va_arg(arguments, ptrdiff_t);
    case Length::PtrDiff: return va_arg(arguments, ptrdiff_t);
    case Length::None:
    case Length::Long: break;
    }
    return va_arg(arguments, int);
}

uint64_t UnsignedArgument(Length length, va_list& arguments)
{
    switch (length) {
    case Length::Char: return static_cast<unsigned char>(va_arg(arguments, unsigned));
    case Length::Short: return static_cast<unsigned short>(va_arg(arguments, unsigned));
    case Length::LongLong: return va_arg(arguments, unsigned long long);
    case Length::IntMax: return va_arg(arguments, uintmax_t);
    case Length::Size: return va_arg(arguments, size_t);
    case Length::PtrDiff: return static_cast<size_t>(va_arg(arguments, ptrdiff_t));
    case Length::None:
    case Length::Long: break;
    }
    // Read as 32 bits and widened without sign, so -1 under %u prints 4294967295.
    return va_arg(arguments, unsigned);
}

// Writes sign, zero padding and body within the field width.
template <class Text>
void PutField(Sink& sink, const Conversion& conv, std::string_view sign, int64_t zeros, Text body,
              bool zeroPad)
{
    // Summed in 64 bits, as a width or precision may be near INT_MAX. Zero padding goes between
    // sign and body: 42 under "%+06d" has used = 3, gains 3 zeros and prints "+00042" with no
    // spaces left over.
    int64_t used = int64_t(sign.size()) + zeros + int64_t(body.size());
    if (zeroPad && !conv.left && used < conv.width) {
        zeros += conv.width - used;
        used = conv.width;
    }
    const int64_t spaces = conv.width - used;
    if (!conv.left)
        sink.Fill(u' ', spaces);
    sink.Put(sign);
    sink.Fill(u'0', zeros);
    sink.Put(body);
    if (conv.left)
        sink.Fill(u' ', spaces);
}

std::string_view SignOf(bool negative, const Conversion& conv)
{
    // '+' wins over the space flag when both are given.
    return negative ? "-" : conv.plus ? "+" : conv.space ? " " : "";
}

void PutInteger(Sink& sink, const Conversion& conv, va_list& arguments)
{
    const bool isSigned = conv.kind == u'd' || conv.kind == u'i';
    bool negative = false;
    uint64_t magnitude;
    if (isSigned) {
        const int64_t value = SignedArgument(conv.length, arguments);
        negative = value < 0;
        // Negated as unsigned because the lowest int64_t has no positive counterpart; its
        // magnitude, 9223372036854775808, fits only in uint64_t.
        magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    } else {
        magnitude = UnsignedArgument(conv.length, arguments);
    }
    const int base = conv.kind == u'x' || conv.kind == u'X' ? 16 : 10;

    // The longest body is the 20 decimal digits of the largest uint64_t, so to_chars cannot run
    // out of room.
    std::array<char, 24> digits{};
    char* end = digits.data();
    // A precision of 0 prints no digits for 0.
    if (magnitude != 0 || conv.precision != 0)
        end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, base).ptr;
    if (conv.kind == u'X')
        std::transform(digits.data(), end, digits.data(),
                       [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    const std::string_view body(digits.data(), size_t(end - digits.data()));
    // The precision is a minimum count of digits: 42 under "%.5d" gets 3 zeros. With a precision
    // the zero flag is ignored, so 5 under "%08.3d" prints five spaces and "005".
    const int64_t zeros = std::max<int64_t>(conv.precision - int64_t(body.size()), 0);
    PutField(sink, conv, isSigned ? SignOf(negative, conv) : "", zeros, body,
             conv.zero && conv.precision < 0);
}

bool PutFloat(Sink& sink, const Conversion& conv, va_list& arguments)
{
    const double value = va_arg(arguments, double);
    const bool upper = conv.kind == u'F' || conv.kind == u'E' || conv.kind == u'G';
    // The sign comes from the sign bit and the digits from fabs below, so -0.0 keeps its minus,
    // which a test for value < 0 would drop.
    const std::string_view sign = SignOf(std::signbit(value), conv);
    if (!std::isfinite(value)) {
        const bool nan = std::isnan(value);
        PutField(sink, conv, sign, 0,
                 std::string_view(upper ? (nan ? "NAN" : "INF") : (nan ? "nan" : "inf")), false);
        return true;
    }
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    // Room for DBL_MAX's 309 integer digits, an exponent and the precision.
    constexpr int kMaxPrecision = 1 << 20;
    if (precision > kMaxPrecision)
        return false;
    const size_t room = 400 + size_t(precision);
    std::array<char, 512> small;
    std::unique_ptr<char[]> large;
    char* text = small.data();
    // The stack buffer serves precisions up to 112 (400 + 112 = 512); larger ones take the heap.
    if (room > small.size()) {
        large.reset(new char[room]);
        text = large.get();
    }
    const std::chars_format format = conv.kind == u'f' || conv.kind == u'F' ? std::chars_format::fixed
                                     : conv.kind == u'e' || conv.kind == u'E'
                                         ? std::chars_format::scientific
                                         : std::chars_format::general;
    const auto result = std::to_chars(text, text + room, std::fabs(value), format, precision);
    if (result.ec != std::errc())
        return false;
    if (upper)
        std::transform(text, result.ptr, text, [](char c) { return c == 'e' ? 'E' : c; });
    PutField(sink, conv, sign, 0, std::string_view(text, size_t(result.ptr - text)), conv.zero);
    return true;
}

void PutString(Sink& sink, const Conversion& conv, va_list& arguments)
{
    const VXWChar* text = va_arg(arguments, const VXWChar*);
    std::u16string_view body;
    if (!text) {
        // As glibc: "(null)" unless the precision cuts it, then nothing.
        if (conv.precision < 0 || conv.precision >= 6)
            body = u"(null)";
    } else {
        size_t n = 0;
        // The precision bounds the reading: the text need not be terminated.
        while ((conv.precision < 0 || n < size_t(conv.precision)) && text[n])
            ++n;
        body = std::u16string_view(text, n);
    }
    PutField(sink, conv, "", 0, body, false);
}

} // namespace

int WFormatV(VXWChar* dst, size_t size, const VXWChar* format, va_list arguments)
{
    if (!format)
        return -1;
    Sink sink(dst, size);
    // A copy is needed because the helpers take va_list by reference: where va_list is an array
    // type, the parameter has decayed to a pointer and would not bind.
    va_list args;
    va_copy(args, arguments);
    bool ok = true;
    for (const VXWChar* p = format; ok && *p; ++p) {
        if (*p != u'%') {
            sink.Put(*p);
            continue;
        }
        ++p;
        Conversion conv;
        if (!ReadConversion(p, args, conv)) {
            ok = false;
            break;
        }
        // l is accepted where C ignores it (%lf) or means the wide form (%ls, %lc).
        const bool plain = conv.length == Length::None || conv.length == Length::Long;
        switch (conv.kind) {
        case u'%': sink.Put(u'%'); break;
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X': PutInteger(sink, conv, args); break;
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G': ok = plain && PutFloat(sink, conv, args); break;
        case u's':
            ok = plain;
            if (ok)
                PutString(sink, conv, args);
            break;
        case u'c':
            ok = plain;
            if (ok) {
                const VXWChar c = VXWChar(va_arg(args, int));
                PutField(sink, conv, "", 0, std::u16string_view(&c, 1), false);
            }
            break;
        default: ok = false; break;
        }
    }
    va_end(args);
    // Finish runs after a failure too, so the destination is terminated and holds what came before
    // the bad conversion. Only a null format leaves it untouched.
    const int length = sink.Finish();
    return ok ? length : -1;
}

} // namespace vx
