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

} // namespace vx
