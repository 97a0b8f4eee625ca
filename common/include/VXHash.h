// The program's one name hash: h = 5381, then h = h * 33 + unit, wrapping at
// 32 bits. What counts as a unit (signed bytes, UTF-16 code units) is the
// caller's choice, so both forms are here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

constexpr uint32_t kHashSeed = 5381;

// Continues a hash over bytes read as signed 8-bit values.
constexpr uint32_t HashBytes(const char* text, uint32_t h = kHashSeed)
{
    if (text)
        for (; *text; ++text)
            h = h * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*text)));
    return h;
}

// Continues a hash over UTF-16 code units.
constexpr uint32_t HashUnits(const char16_t* text, uint32_t h = kHashSeed)
{
    if (text)
        for (; *text; ++text)
            h = h * 33u + static_cast<uint32_t>(*text);
    return h;
}

// Continues a hash over the decimal digits of magnitude, after a '-' when
// negative: the text "%d" writes, the same in bytes and in UTF-16. Two digits
// a step: h * 33 * 33 + the pair's units, without writing the text; the hash
// texts of drawing objects are mostly such numbers.
constexpr uint32_t HashDecimal(uint64_t magnitude, bool negative, uint32_t h = kHashSeed)
{
    // The units of the pair i, '0' + i / 10 then '0' + i % 10, as one step.
    const auto pair = [](uint32_t i) { return uint32_t('0' * 33 + '0') + i + 23u * (i / 10u); };
    if (negative)
        h = h * 33u + uint32_t('-');
    uint8_t pairs[10] = {};
    int count = 0;
    while (magnitude >= 100) {
        pairs[count++] = uint8_t(magnitude % 100);
        magnitude /= 100;
    }
    h = magnitude >= 10 ? h * 1089u + pair(uint32_t(magnitude)) : h * 33u + uint32_t('0' + magnitude);
    while (count)
        h = h * 1089u + pair(pairs[--count]);
    return h;
}

constexpr uint32_t HashDecimal(int64_t n, uint32_t h = kHashSeed)
{
    return HashDecimal(n < 0 ? 0u - uint64_t(n) : uint64_t(n), n < 0, h);
}

static_assert(HashDecimal(int64_t(-2147483648)) == HashBytes("-2147483648"));
static_assert(HashDecimal(int64_t(0)) == HashBytes("0") && HashDecimal(int64_t(7)) == HashBytes("7"));
static_assert(HashDecimal(int64_t(1234567890)) == HashBytes("1234567890"));
static_assert(HashDecimal(uint64_t(18446744073709551615u), false) == HashBytes("18446744073709551615"));

} // namespace vx
