#include "VXMemory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Every block carries a 32-byte header in front of the caller's bytes: it
// keeps the block 32-byte aligned and records the size VXI_Realloc needs.
constexpr size_t kAlign = 32;
constexpr size_t kHeader = 32;

struct BlockHeader {
    size_t size;
};

size_t* SizeSlot(void* p)
{
    return &reinterpret_cast<BlockHeader*>(static_cast<char*>(p) - kHeader)->size;
}

} // namespace

void* VXI_Malloc(size_t size)
{
    if (size > std::numeric_limits<size_t>::max() - kHeader - kAlign)
        return nullptr;
    const size_t total = (kHeader + size + kAlign - 1) / kAlign * kAlign;
    void* raw = std::aligned_alloc(kAlign, total);
    if (!raw)
        return nullptr;
    void* p = static_cast<char*>(raw) + kHeader;
    *SizeSlot(p) = size;
    return p;
}

void* VXI_Realloc(void* p, size_t size)
{
    if (!p)
        return VXI_Malloc(size);
    if (size == 0) {
        VXI_Free(p);
        return nullptr;
    }
    void* moved = VXI_Malloc(size);
    if (!moved)
        return nullptr;
    const size_t old = *SizeSlot(p);
    std::memcpy(moved, p, old < size ? old : size);
    VXI_Free(p);
    return moved;
}

void VXI_Free(void* p)
{
    if (p)
        std::free(static_cast<char*>(p) - kHeader);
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
