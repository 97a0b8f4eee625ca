// CVXPackScratch: a pack's buffer for packed bytes on their way to the
// decoder. It only grows, to the largest block read so far, and counts the
// blocks decoded through it. Owned by its pack; guarded by the pack's lock.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace vx::pack {

class CVXPackScratch {
public:
    CVXPackScratch() = default;
    CVXPackScratch(const CVXPackScratch&) = delete;
    CVXPackScratch& operator=(const CVXPackScratch&) = delete;
    ~CVXPackScratch() { std::free(m_pData); }

    // 1 when the buffer holds at least bytes; a failed growth keeps the old
    // buffer and capacity.
    int Reserve(int32_t bytes)
    {
        if (bytes <= m_nCapacity)
            return 1;
        void* grown = std::realloc(m_pData, static_cast<size_t>(bytes));
        if (!grown)
            return 0;
        m_pData = static_cast<unsigned char*>(grown);
        m_nCapacity = bytes;
        return 1;
    }

    unsigned char* Data() const { return m_pData; }
    int32_t Capacity() const { return m_nCapacity; }

    // Blocks handed to the decoder so far: a cache hit leaves it unchanged.
    uint32_t DecodeCount() const { return m_nDecodes; }
    void CountDecode() { ++m_nDecodes; }

private:
    unsigned char* m_pData = nullptr;
    int32_t m_nCapacity = 0;
    uint32_t m_nDecodes = 0;
};

} // namespace vx::pack
