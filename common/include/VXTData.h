// CVXTData: a typed element buffer (VXI_Malloc block) that always has room for
// one element behind its capacity, so text kept in it can be zero-terminated.
// Carries the wide texts (the library uses the char16_t instance). Owned by its
// holder, copies are deep; not thread-safe.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "VXDefs.h"
#include "VXMemory.h"

template <typename T, typename ARG_T = T>
class CVXTData {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved byte-wise");

public:
    CVXTData() = default;
    // Room for n elements (plus one); no terminator is written, count 0.
    explicit CVXTData(int n)
    {
        if (n > 0 && (m_pData = static_cast<T*>(VXI_Malloc(Bytes(n)))))
            m_nCapacity = n;
    }
    CVXTData(const CVXTData& other) { CopyFrom(other); }
    CVXTData& operator=(const CVXTData& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    virtual ~CVXTData() { Free(); }

    // Capacity n; resizes (content kept) when elements are present. 0 on failure.
    int Alloc(int n)
    {
        if (m_pData)
            return ReAlloc(n);
        if (n < 0)
            return 0;
        T* p = static_cast<T*>(VXI_Malloc(Bytes(n)));
        if (!p)
            return 0;
        m_pData = p;
        m_nCapacity = n;
        return 1;
    }

    // Capacity n keeping content; a count above n is cut and element n zeroed.
    // 0 on failure with the old block kept.
    int ReAlloc(int n)
    {
        if (n < 0)
            return 0;
        T* p = static_cast<T*>(VXI_Realloc(m_pData, Bytes(n)));
        if (!p)
            return 0;
        m_pData = p;
        m_nCapacity = n;
        if (m_nCount > n) {
            m_nCount = n;
            m_pData[n] = T();
        }
        return 1;
    }

    void Free()
    {
        VXI_Free(m_pData);
        m_pData = nullptr;
        m_nCapacity = 0;
        m_nCount = 0;
    }

    // Bytes in use.
    int GetDataSize() const { return m_nElemSize * m_nCount; }

    // Public like CVXData's: the text classes set the count after filling.
    T* m_pData = nullptr;
    int m_nCapacity = 0;
    int m_nCount = 0;
    int m_nElemSize = int(sizeof(T));

private:
    static size_t Bytes(int n) { return (size_t(n) + 1) * sizeof(T); }

    void CopyFrom(const CVXTData& other)
    {
        Free();
        if (other.m_pData && Alloc(other.m_nCapacity)) {
            std::memcpy(m_pData, other.m_pData, Bytes(other.m_nCapacity));
            m_nCount = other.m_nCount;
        }
    }
};

// The wide-text instance.
using CVXWData = CVXTData<VXWChar, VXWChar>;
