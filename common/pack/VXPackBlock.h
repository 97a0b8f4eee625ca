// Reading one entry of a resource pack: the entry's LZ4 block is checked
// against the file, read into the pack's scratch buffer and decoded into the
// caller's buffer. Free functions over a CVXPackSource; the caller holds the
// pack's lock.
#pragma once

#include <cstdint>

#include "VXPackScratch.h"
#include "VXResToc.h"

namespace vx::pack {

// The pack file as the reading library keeps it. Implemented by each
// library over its own file type; used under the pack's lock.
class CVXPackSource {
public:
    // The file's size in bytes, or -1 when it cannot be told.
    virtual int64_t Size() = 0;
    // Reads exactly bytes at offset from the start; false on a short read.
    virtual bool ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes) = 0;

protected:
    ~CVXPackSource() = default;
};

// The entry's unpacked size when both sizes are positive 32-bit values and
// the block lies wholly below 2 GiB, else 0: such an entry cannot be read.
int32_t UnpackedSize(const ST_RES_ENTRY& entry);

// Decodes the entry's block from packed (its packed size of bytes) into
// destination, which holds at least capacity bytes. Answers the unpacked
// size, or 0 when the capacity is short or the block does not decode to
// exactly the unpacked size.
int32_t DecodeBlock(const ST_RES_ENTRY& entry, const unsigned char* packed, unsigned char* destination,
                    int32_t capacity);

// Reads and decodes the entry's block from source through scratch. Answers
// the unpacked size, or 0 when the capacity is short, the block lies outside
// the file, the scratch cannot grow, the read falls short or decoding fails;
// destination may then hold partial bytes.
int32_t ReadBlock(CVXPackSource& source, const ST_RES_ENTRY& entry, CVXPackScratch& scratch,
                  unsigned char* destination, int32_t capacity);

} // namespace vx::pack
