// One fuzz input run through the pack reader: the input names up to eight
// entries (their offsets and sizes), a path to look up and the bytes of the
// pack file, so look-up, the block checks and the decoder all see hostile
// values. Shared by the libFuzzer target and the regression test that replays
// the inputs it found; inline so each compiles it with its own flags.
//
// Input: [n][n x (offset, packed size, unpacked size) as little-endian u32]
//        [path length][path][pack file bytes]
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VXPackBlock.h"
#include "VXResToc.h"

namespace vx::pack::fuzz {

class CMemorySource final : public CVXPackSource {
public:
    CMemorySource(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
    int64_t Size() override { return int64_t(m_nSize); }
    bool ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes) override
    {
        if (bytes < 0 || uint64_t(offset) + uint64_t(bytes) > m_nSize)
            return false;
        if (bytes > 0)
            std::memcpy(buffer, m_pData + offset, size_t(bytes));
        return true;
    }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
};

class CInput {
public:
    CInput(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
    uint8_t U8() { return m_nPos < m_nSize ? m_pData[m_nPos++] : 0; }
    uint32_t U32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(U8()) << (8 * i);
        return v;
    }
    std::string Text(size_t n)
    {
        n = std::min(n, m_nSize - m_nPos);
        std::string s(reinterpret_cast<const char*>(m_pData + m_nPos), n);
        m_nPos += n;
        return s;
    }
    const uint8_t* Rest() const { return m_pData + m_nPos; }
    size_t RestSize() const { return m_nSize - m_nPos; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

// Claims above this are only checked against a small buffer: a fuzz input
// of a few KiB cannot decode to more.
constexpr int32_t kMaxDecode = 1 << 16;

inline void Run(const uint8_t* data, size_t size)
{
    static const char* const kNames[] = {"a", "b", "c.frag", "d.png", "", "a", "f/g", "h"};
    CInput in(data, size);
    std::vector<ST_RES_ENTRY> entries(in.U8() % 9);
    for (size_t i = 0; i < entries.size(); ++i) {
        const uint32_t offset = in.U32();
        const uint32_t packed = in.U32();
        const uint32_t unpacked = in.U32();
        entries[i] = ST_RES_ENTRY{kNames[i], offset, packed, unpacked, EVX_RES_KIND_TEXT};
    }
    const std::string path = in.Text(in.U8() % 64);

    // The entries both at the top and in "f/", beside an empty folder "e".
    const ST_RES_FOLDER empty{"e", nullptr, 0, nullptr, 0};
    const ST_RES_FOLDER sub{"f", nullptr, 0, entries.data(), int32_t(entries.size())};
    const ST_RES_FOLDER* const folders[] = {&empty, &sub};
    const ST_RES_FOLDER root{"root", folders, 2, entries.data(), int32_t(entries.size())};
    const ST_RES_ENTRY* found = FindEntry(&root, path.c_str());
    if (found && (found < entries.data() || found >= entries.data() + entries.size()))
        __builtin_trap(); // look-up answered something outside the table

    CMemorySource source(in.Rest(), in.RestSize());
    CVXPackScratch scratch;
    for (const ST_RES_ENTRY& entry : entries) {
        const int32_t unpacked = UnpackedSize(entry);
        if (unpacked > kMaxDecode) {
            unsigned char small[16];
            if (ReadBlock(source, entry, scratch, small, int32_t(sizeof small)) != 0)
                __builtin_trap(); // a capacity below the unpacked size must fail
            continue;
        }
        // Exactly the claimed size, so any write past it is caught.
        std::unique_ptr<unsigned char[]> out(new unsigned char[size_t(std::max(unpacked, 1))]);
        const int32_t read = ReadBlock(source, entry, scratch, out.get(), unpacked);
        if (read != 0 && read != unpacked)
            __builtin_trap(); // a success must deliver exactly the unpacked size
    }
}

} // namespace vx::pack::fuzz
