#include "VXResUnitID.h"

#include <charconv>

#include "VXHash.h"

uint32_t CVXResUnitID::GetHashCode() const
{
    // Three 32-bit numbers (11 characters each at most) and two colons.
    char text[40];
    char* end = text + sizeof(text);
    char* p = text;
    const int32_t parts[] = {static_cast<int32_t>(m_eFieldType), m_nResType, m_nIndex};
    for (int32_t part : parts) {
        if (p != text)
            *p++ = ':';
        p = std::to_chars(p, end, part).ptr;
    }
    // The text is ASCII, so each byte is its UTF-16 code unit.
    uint32_t h = vx::kHashSeed;
    for (const char* c = text; c != p; ++c)
        h = h * 33u + static_cast<uint32_t>(static_cast<unsigned char>(*c));
    return h;
}
