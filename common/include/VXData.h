// Byte buffers: CVXData (VXI_Malloc block), CVXRawData (ordinary heap) and the
// read-only view CVXRORawData. The block always holds capacity + 1 bytes so a
// terminating zero fits behind the content. Fields are public: text classes
// and the pack loader set the length after filling the buffer.
// Copies are deep: each buffer owns its own block.
#pragma once

#include <cstddef>

#include "VXDefs.h"

// A buffer's address and length, handed by value.
struct SVX_DATA {
    unsigned char* pData = nullptr;
    int nSize = 0;
};

class VX_API CVXData {
public:
    CVXData() = default;
    explicit CVXData(int n);
    CVXData(const CVXData& other);
    CVXData& operator=(const CVXData& other);
    virtual ~CVXData();

    // Allocates capacity n (resizing, content kept, when a buffer exists).
    virtual int Alloc(int n);
    // Resizes to capacity n keeping content; cuts the length when it exceeds n.
    virtual int ReAlloc(int n);
    virtual void Free();
    // Zeroes all capacity bytes and the length.
    virtual void ClearData();

    void GetData(SVX_DATA& data) const;

    unsigned char* m_pData = nullptr;
    int m_nCapacity = 0;
    int m_nLength = 0;

protected:
    virtual void* RawAlloc(size_t bytes);
    virtual void* RawRealloc(void* p, size_t bytes);
    virtual void RawFree(void* p);
    void CopyFrom(const CVXData& other);
};

// The same buffer over the ordinary process heap (malloc/realloc/free).
class VX_API CVXRawData : public CVXData {
public:
    CVXRawData() = default;
    explicit CVXRawData(int n);
    CVXRawData(const CVXRawData& other);
    CVXRawData& operator=(const CVXRawData& other);
    ~CVXRawData() override;

protected:
    void* RawAlloc(size_t bytes) override;
    void* RawRealloc(void* p, size_t bytes) override;
    void RawFree(void* p) override;
};

// A read-only view of bytes owned elsewhere; it never allocates or frees.
class VX_API CVXRORawData : public CVXRawData {
public:
    CVXRORawData(const unsigned char* bytes, int size);
    CVXRORawData(const CVXRORawData& other);
    CVXRORawData& operator=(const CVXRORawData& other);
    ~CVXRORawData() override;

    int IsValid() const { return m_pData && m_nLength ? 1 : 0; }

    int Alloc(int) override { return 0; }
    int ReAlloc(int) override { return 0; }
    void ClearData() override {}
    // Forgets the view without freeing anything.
    void Free() override;
};
