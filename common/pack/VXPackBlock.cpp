#include "VXPackBlock.h"

#include <cstdint>

#include <lz4.h>

namespace vx::pack {

namespace {

// Offsets go to a signed 32-bit seek, so no block may end past 2 GiB - 1.
constexpr uint64_t kPackLimit = INT32_MAX;

uint64_t BlockEnd(const ST_RES_ENTRY& entry) { return uint64_t(entry.nOffset) + entry.nPackedSize; }

} // namespace

int32_t UnpackedSize(const ST_RES_ENTRY& entry)
{
    if (entry.nPackedSize == 0 || entry.nUnpackedSize == 0 || entry.nUnpackedSize > INT32_MAX ||
        BlockEnd(entry) > kPackLimit)
        return 0;
    return static_cast<int32_t>(entry.nUnpackedSize);
}

int32_t DecodeBlock(const ST_RES_ENTRY& entry, const unsigned char* packed, unsigned char* destination,
                    int32_t capacity)
{
    const int32_t size = UnpackedSize(entry);
    if (!packed || !destination || size == 0 || capacity < size)
        return 0;
    // The decoder is bounded by the unpacked size, so a malformed block can
    // neither write past it nor read past its packed size.
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(packed), reinterpret_cast<char*>(destination),
                                            static_cast<int>(entry.nPackedSize), size);
    return decoded == size ? size : 0;
}

int32_t ReadBlock(CVXPackSource& source, const ST_RES_ENTRY& entry, CVXPackScratch& scratch,
                  unsigned char* destination, int32_t capacity)
{
    const int32_t size = UnpackedSize(entry);
    if (!destination || size == 0 || capacity < size)
        return 0;
    // A truncated file fails here, before the scratch grows for a block that
    // is not there.
    const int64_t fileSize = source.Size();
    if (fileSize < 0 || BlockEnd(entry) > uint64_t(fileSize))
        return 0;
    const auto packedSize = static_cast<int32_t>(entry.nPackedSize);
    if (!scratch.Reserve(packedSize) || !source.ReadAt(entry.nOffset, scratch.Data(), packedSize))
        return 0;
    scratch.CountDecode();
    return DecodeBlock(entry, scratch.Data(), destination, capacity);
}

} // namespace vx::pack
