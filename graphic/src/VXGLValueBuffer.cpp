/*
 * Keeps its own copy of a byte value, inline up to kInline bytes and on the heap above that, with
 * a null m_pHeap marking the inline case.
 */
#include "VXGLValueBuffer.h"

#include <cstring>

#include "VXMemory.h"

bool CVXGLValueBuffer::Set(const void* bytes, int length)
{
    // Such input keeps the old value and still counts as success.
    if (!bytes || length < 0)
        return true;
    if (length <= kInline) {
        // bytes may point into our own block: copy before freeing it.
        std::memmove(m_inline, bytes, size_t(length));
        VXI_Free(m_pHeap);
        m_pHeap = nullptr;
    } else if (length != m_nLength || !m_pHeap) {
        // The old block is freed only after the copy, so bytes may point into it and a failed
        // allocation keeps the old value.
        auto* block = static_cast<unsigned char*>(VXI_Malloc(size_t(length) + 1));
        if (!block)
            return false;
        std::memcpy(block, bytes, size_t(length));
        block[length] = 0;
        VXI_Free(m_pHeap);
        m_pHeap = block;
    } else {
        std::memmove(m_pHeap, bytes, size_t(length));
    }
    m_nLength = length;
    return true;
}

void CVXGLValueBuffer::Clear()
{
    VXI_Free(m_pHeap);
    m_pHeap = nullptr;
    m_nLength = 0;
}

bool CVXGLValueBuffer::Equals(const void* bytes, int length) const
{
    if (length != m_nLength)
        return false;
    return length == 0 || (bytes && std::memcmp(Get(), bytes, size_t(length)) == 0);
}

const unsigned char* CVXGLValueBuffer::Get() const
{
    if (!m_nLength)
        return nullptr;
    return m_pHeap ? m_pHeap : m_inline;
}
