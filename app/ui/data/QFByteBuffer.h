// CQFByteBuffer: a growable byte block that always keeps one byte more than
// its capacity for a terminating zero (web answers are read into it as text).
// Owned by value by its holder, which frees it; copies are not allowed; one
// thread at a time.
#pragma once

#include <cstdint>

struct CQFByteBuffer {
    CQFByteBuffer() = default;
    CQFByteBuffer(const CQFByteBuffer&) = delete;
    CQFByteBuffer& operator=(const CQFByteBuffer&) = delete;
    ~CQFByteBuffer() { Free(); }

    // (Re)allocates the block to capacity + 1 bytes; a length beyond the new
    // capacity is cut and zero-terminated. 0 when memory is short (the old
    // block stays), else 1.
    int Reserve(uint32_t capacity);
    // Releases the block; length and capacity become 0.
    void Free();

    uint8_t* data = nullptr;
    uint32_t length = 0;
    uint32_t capacity = 0;
};
