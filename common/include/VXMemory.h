// The base library's memory functions and the block-chain allocator.
// Blocks handed between deliverables are always VXI_Malloc blocks, so any of
// them can free what it receives with VXI_Free. Safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "VXDefs.h"

// 32-byte aligned block of at least size bytes; null when memory is exhausted.
VX_API void* VXI_Malloc(size_t size);
// Resizes a block keeping min(old, new) bytes; size 0 frees p and answers null;
// a failure answers null and leaves p untouched.
VX_API void* VXI_Realloc(void* p, size_t size);
// Frees a block of VXI_Malloc/VXI_Realloc; null is ignored.
VX_API void VXI_Free(void* p);

// A chain of VXI_Malloc blocks freed all at once; serves list node pools.
// Each block is a 16-byte header {data address, next block} and the data.
// Owned by its holder; not thread-safe.
class VX_API CVXMemBlock {
public:
    CVXMemBlock() = default;
    CVXMemBlock(const CVXMemBlock&) = delete;
    CVXMemBlock& operator=(const CVXMemBlock&) = delete;
    ~CVXMemBlock() { FreeAllBlock(); }

    // A 16-byte aligned area of count * size bytes, or null when that product
    // is 0 (or negative, or too large) or memory is exhausted.
    void* CreateBlock(int64_t count, int64_t size);
    void FreeAllBlock();

private:
    void* m_pHead = nullptr;
};
