#include "VXMemory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Every block is an ordinary heap block with the caller's bytes at the first
// 32-byte boundary at least 16 bytes in; the 16 bytes in front of them keep
// the heap block's address and the size VXI_Realloc needs. Resizing goes
// through the heap's realloc, so large blocks grow in place (by remapping)
// instead of being copied into fresh pages every time.
constexpr uintptr_t kAlign = 32;
constexpr size_t kSlack = 32; // room for the header plus the alignment step

struct BlockHeader {
    void* raw;
    size_t size;
};

BlockHeader* HeaderOf(void* p) { return reinterpret_cast<BlockHeader*>(static_cast<char*>(p) - sizeof(BlockHeader)); }

char* AlignedIn(void* raw)
{
    const uintptr_t first = reinterpret_cast<uintptr_t>(raw) + sizeof(BlockHeader);
    return reinterpret_cast<char*>((first + kAlign - 1) & ~(kAlign - 1));
}

void* Place(void* raw, size_t size)
{
    char* p = AlignedIn(raw);
    *HeaderOf(p) = {raw, size};
    return p;
}

} // namespace

static_assert(sizeof(BlockHeader) == 16, "the header fills the gap before a 32-byte boundary");

void* VXI_Malloc(size_t size)
{
    if (size > std::numeric_limits<size_t>::max() - kSlack)
        return nullptr;
    void* raw = std::malloc(size + kSlack);
    return raw ? Place(raw, size) : nullptr;
}

void* VXI_Realloc(void* p, size_t size)
{
    if (!p)
        return VXI_Malloc(size);
    if (size == 0) {
        VXI_Free(p);
        return nullptr;
    }
    if (size > std::numeric_limits<size_t>::max() - kSlack)
        return nullptr;
    const BlockHeader old = *HeaderOf(p);
    const size_t oldOffset = static_cast<char*>(p) - static_cast<char*>(old.raw);
    void* raw = std::realloc(old.raw, size + kSlack);
    if (!raw)
        return nullptr; // the old block is untouched
    // The heap keeps the bytes at the same offset from its block; move them
    // when the new block puts the 32-byte boundary elsewhere.
    char* moved = AlignedIn(raw);
    const size_t newOffset = moved - static_cast<char*>(raw);
    if (newOffset != oldOffset)
        std::memmove(moved, static_cast<char*>(raw) + oldOffset, old.size < size ? old.size : size);
    return Place(raw, size);
}

void VXI_Free(void* p)
{
    if (p)
        std::free(HeaderOf(p)->raw);
}

namespace {
constexpr int64_t kChainHeader = 16;
}

void* CVXMemBlock::CreateBlock(int64_t count, int64_t size)
{
    if (count <= 0 || size <= 0 || count > (std::numeric_limits<int64_t>::max() - kChainHeader) / size)
        return nullptr;
    const int64_t bytes = count * size + kChainHeader;
    if (static_cast<uint64_t>(bytes) > std::numeric_limits<size_t>::max())
        return nullptr;
    auto* block = static_cast<char*>(VXI_Malloc(static_cast<size_t>(bytes)));
    if (!block)
        return nullptr;
    void* data = block + kChainHeader;
    std::memcpy(block, &data, sizeof(void*));
    std::memcpy(block + 8, &m_pHead, sizeof(void*));
    m_pHead = block;
    return data;
}

void CVXMemBlock::FreeAllBlock()
{
    while (m_pHead) {
        void* next;
        std::memcpy(&next, static_cast<char*>(m_pHead) + 8, sizeof(void*));
        VXI_Free(m_pHead);
        m_pHead = next;
    }
}
