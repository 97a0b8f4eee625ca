#include "VXHashFormat.h"

#include <bit>
#include <cmath>

#include "VXHash.h"

namespace vx {
namespace {

constexpr uint32_t Step(uint32_t h, char16_t unit) { return h * 33u + static_cast<uint32_t>(unit); }
constexpr uint32_t Digit(uint32_t h, uint32_t digit) { return h * 33u + uint32_t('0') + digit; }

// "%f": six decimals of the exact binary value rounded half to even, as
// std::to_chars rounds, and the sign of negative zero and of negatives that
// round to zero. The value is mantissa * 2^exponent exactly, and below 1e12
// the millionths fit 64 bits.
bool HashFixed(double value, uint32_t& h)
{
    if (!(std::fabs(value) < 1e12))
        return false;
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biased = int(bits >> 52) & 0x7FF;
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (biased ? uint64_t(1) << 52 : 0);
    const int exponent = (biased ? biased : 1) - 1075;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 1000000u;
    uint64_t millionths = 0;
    if (exponent >= 0) {
        millionths = uint64_t(scaled << exponent);
    } else if (exponent > -128) {
        // Below 2^-127 of a scaled value under 2^73 every value rounds to 0.
        const int shift = -exponent;
        unsigned __int128 q = scaled >> shift;
        const unsigned __int128 rest = scaled - (q << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1)))
            ++q;
        millionths = uint64_t(q);
    }
    h = Step(HashDecimal(millionths / 1000000, bits >> 63, h), u'.');
    // Six decimals, leading zeros kept.
    const uint32_t fraction = uint32_t(millionths % 1000000);
    h = Digit(Digit(Digit(h, fraction / 100000), fraction / 10000 % 10), fraction / 1000 % 10);
    h = Digit(Digit(Digit(h, fraction / 100 % 10), fraction / 10 % 10), fraction % 10);
    return true;
}

} // namespace

bool HashFormatV(const VXWChar* format, va_list arguments, uint32_t& h)
{
    for (const VXWChar* p = format; *p; ++p) {
        if (*p != u'%') {
            h = Step(h, *p);
            continue;
        }
        ++p;
        if (*p == u'd')
            h = HashDecimal(int64_t(va_arg(arguments, int)), h);
        else if (*p != u'f' || !HashFixed(va_arg(arguments, double), h))
            return false;
    }
    return true;
}

} // namespace vx
