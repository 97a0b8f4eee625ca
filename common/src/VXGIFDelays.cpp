#include "VXGIFDelays.h"

#include <cstring>

namespace {

constexpr unsigned char kExtension = 0x21;
constexpr unsigned char kImage = 0x2C;
constexpr unsigned char kGraphicControl = 0xF9;
constexpr size_t kScreenEnd = 13; // signature and logical screen descriptor

// The bytes of a colour table that flags announce.
size_t ColourTableBytes(unsigned char flags) { return (flags & 0x80) ? size_t(3) << ((flags & 7) + 1) : 0; }

} // namespace

std::vector<int32_t> ReadGIFDelays(const unsigned char* bytes, size_t size)
{
    std::vector<int32_t> delays;
    if (!bytes || size < kScreenEnd || std::memcmp(bytes, "GIF8", 4) != 0)
        return delays;
    size_t pos = kScreenEnd + ColourTableBytes(bytes[10]);
    // Skips data sub-blocks up to and past their terminator; false when the
    // bytes end first.
    auto skipSubBlocks = [&]() {
        while (pos < size) {
            const size_t length = bytes[pos++];
            if (length == 0)
                return true;
            pos += length;
        }
        return false;
    };
    int32_t pending = -1;
    while (pos < size) {
        const unsigned char tag = bytes[pos++];
        if (tag == kExtension) {
            if (pos >= size)
                break;
            const unsigned char label = bytes[pos++];
            // Block size (4), flags, delay (little-endian), transparent index.
            if (label == kGraphicControl && pos + 3 < size && bytes[pos] >= 4)
                pending = int32_t(bytes[pos + 2] | bytes[pos + 3] << 8);
            if (!skipSubBlocks())
                break;
        } else if (tag == kImage) {
            // Position and size (8 bytes), flags, a local colour table, the
            // LZW code size, then the data.
            if (pos + 9 > size)
                break;
            pos += 9 + ColourTableBytes(bytes[pos + 8]) + 1;
            delays.push_back(pending);
            pending = -1;
            if (!skipSubBlocks())
                break;
        } else {
            break; // the trailer or a broken block
        }
    }
    return delays;
}
