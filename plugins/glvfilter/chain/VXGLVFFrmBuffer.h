// CVXGLVFFrmBuffer: a GL frame buffer with one colour texture, pooled by the
// render pool or owned by the render object; CVXGLVFPixelBuffer: the render
// object's pixel buffer for read-back. Used with the GL context current.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class CVXGLVFTexture;

class CVXGLVFFrmBuffer {
public:
    // records: the buffer remembers its texture and is its owner in the
    // texture's eyes (pooled buffers); the render object's does not.
    explicit CVXGLVFFrmBuffer(bool records);
    CVXGLVFFrmBuffer(const CVXGLVFFrmBuffer&) = delete;
    CVXGLVFFrmBuffer& operator=(const CVXGLVFFrmBuffer&) = delete;
    virtual ~CVXGLVFFrmBuffer();

    bool HasName() const { return m_nName != 0; }
    // 1 when attached, 0 when the buffer has no GL name.
    int Attach(CVXGLVFTexture* texture);
    // Forgets the attached texture (the texture is going away or moving on).
    void Detach();
    // Detaches the texture in GL too, which keeps a deleted texture's store
    // while a frame buffer has it attached (the texture is being deleted).
    void LetGo();

    bool m_bRecords;
    uint32_t m_nName = 0;
    CVXGLVFTexture* m_pTexture = nullptr; // not owned
};

class CVXGLVFPixelBuffer {
public:
    CVXGLVFPixelBuffer();
    CVXGLVFPixelBuffer(const CVXGLVFPixelBuffer&) = delete;
    CVXGLVFPixelBuffer& operator=(const CVXGLVFPixelBuffer&) = delete;
    virtual ~CVXGLVFPixelBuffer();

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    uint64_t m_nCapacity = 0;
    uint32_t m_nName = 0;
};
