/*
 * Implements growable byte buffers that track a capacity and a used length, with one byte
 * allocated beyond the capacity for a closing zero. CVXData does the shared work through the
 * RawAlloc, RawRealloc and RawFree hooks; CVXRawData redirects them to malloc and free.
 * CVXRORawData owns nothing and merely points at bytes that must outlive it.
 */
#include "VXData.h"

#include <cstdlib>
#include <cstring>

#include "VXMemory.h"

// The constructors cannot dispatch to a subclass's allocator, so each class
// allocates its first block with its own functions.
CVXData::CVXData(int n)
{
    if (n > 0 && (m_pData = static_cast<unsigned char*>(VXI_Malloc(size_t(n) + 1)))) {
        m_nCapacity = n;
        m_pData[n] = 0;
    }
}

CVXData::CVXData(const CVXData& other) { CopyFrom(other); }

CVXData& CVXData::operator=(const CVXData& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CVXData::~CVXData()
{
    // The subclass destructors free their own blocks first.
    if (m_pData)
        VXI_Free(m_pData);
}

void* CVXData::RawAlloc(size_t bytes) { return VXI_Malloc(bytes); }
void* CVXData::RawRealloc(void* p, size_t bytes) { return VXI_Realloc(p, bytes); }
void CVXData::RawFree(void* p) { VXI_Free(p); }

// Frees the current block first, so callers must rule out self-assignment. The whole capacity and
// the extra byte are copied, not just the used length. If the allocation fails, this buffer ends
// up empty.
void CVXData::CopyFrom(const CVXData& other)
{
    Free();
    if (other.m_pData && Alloc(other.m_nCapacity)) {
        std::memcpy(m_pData, other.m_pData, size_t(other.m_nCapacity) + 1);
        m_nLength = other.m_nLength;
    }
}

// Resizes when a block already exists. Zero is a valid capacity and yields a block of one byte.
int CVXData::Alloc(int n)
{
    if (m_pData)
        return ReAlloc(n);
    if (n < 0)
        return 0;
    auto* p = static_cast<unsigned char*>(RawAlloc(size_t(n) + 1));
    if (!p)
        return 0;
    m_pData = p;
    m_nCapacity = n;
    m_pData[n] = 0;
    return 1;
}

int CVXData::ReAlloc(int n)
{
    if (!m_pData)
        return Alloc(n);
    if (n < 0)
        return 0;
    // A failed realloc leaves the old block alive, so the members change only after success.
    auto* p = static_cast<unsigned char*>(RawRealloc(m_pData, size_t(n) + 1));
    if (!p)
        return 0;
    m_pData = p;
    m_nCapacity = n;
    // Shrinking below the used length cuts the data: length 100 resized to 40 becomes length 40,
    // with a zero at offset 40.
    if (static_cast<unsigned>(m_nLength) > static_cast<unsigned>(n)) {
        m_nLength = n;
        m_pData[n] = 0;
    }
    return 1;
}

void CVXData::Free()
{
    if (m_pData)
        RawFree(m_pData);
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nLength = 0;
}

void CVXData::ClearData()
{
    if (!m_pData)
        return;
    std::memset(m_pData, 0, size_t(m_nCapacity));
    m_nLength = 0;
}

void CVXData::GetData(SVX_DATA& data) const
{
    // The caller gets the internal pointer, which holds only until the buffer is resized or freed.
    data.pData = m_pData;
    data.nSize = m_nLength;
}

CVXRawData::CVXRawData(int n)
{
    if (n > 0 && (m_pData = static_cast<unsigned char*>(std::malloc(size_t(n) + 1)))) {
        m_nCapacity = n;
        m_pData[n] = 0;
    }
}

CVXRawData::CVXRawData(const CVXRawData& other) : CVXData() { CopyFrom(other); }

CVXRawData& CVXRawData::operator=(const CVXRawData& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CVXRawData::~CVXRawData()
{
    if (m_pData)
        std::free(m_pData);
    // The base destructor runs next and would pass a remaining pointer to VXI_Free, though this
    // block came from malloc.
    m_pData = nullptr;
}

void* CVXRawData::RawAlloc(size_t bytes) { return std::malloc(bytes); }
void* CVXRawData::RawRealloc(void* p, size_t bytes) { return std::realloc(p, bytes); }
void CVXRawData::RawFree(void* p) { std::free(p); }

CVXRORawData::CVXRORawData(const unsigned char* bytes, int size)
{
    if (bytes && size > 0) {
        m_pData = const_cast<unsigned char*>(bytes);
        m_nCapacity = m_nLength = size;
    }
}

// Copies share the same outside bytes; nothing is duplicated.
CVXRORawData::CVXRORawData(const CVXRORawData& other) : CVXRawData()
{
    m_pData = other.m_pData;
    m_nCapacity = other.m_nCapacity;
    m_nLength = other.m_nLength;
}

CVXRORawData& CVXRORawData::operator=(const CVXRORawData& other)
{
    m_pData = other.m_pData;
    m_nCapacity = other.m_nCapacity;
    m_nLength = other.m_nLength;
    return *this;
}

// Clears the pointer without freeing it, so that the base destructors do not release the caller's
// memory.
CVXRORawData::~CVXRORawData() { Free(); }

void CVXRORawData::Free()
{
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nLength = 0;
}
