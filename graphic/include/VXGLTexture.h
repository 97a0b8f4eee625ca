// CVXGLTexture: a 2D texture of the graphics device, optionally with a pixel
// buffer it is filled through. Owned by its user (a source, a render target);
// made, filled and destroyed only while the graphics context is current on the
// calling thread. Not copyable: it owns GL names.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"

class CVXRGLSampler;

// Format codes of the device's textures.
enum EVXGL_TEX_FORMAT : int32_t {
    EVXGL_TEX_FORMAT_RGB_FROM_BGRA = 3, // GL_RGB, filled from BGRA bytes
    EVXGL_TEX_FORMAT_RGBA = 4,
};

enum EVXGL_TEX_FLAG : int32_t {
    EVXGL_TEX_FLAG_UNPACK_BUFFER = 1,
};

class VX_API CVXGLTexture {
public:
    CVXGLTexture();
    CVXGLTexture(const CVXGLTexture&) = delete;
    CVXGLTexture& operator=(const CVXGLTexture&) = delete;
    // Drops the sampler reference only; the GL texture must have been
    // destroyed (DestroyTexture) while the context was current.
    ~CVXGLTexture();

    // Makes level 0 at size in a format code (EVXGL_TEX_FLAG bits add a pixel
    // buffer); 0, leaving the texture empty, for a bad size or format or on a
    // GL error. The texture bound on the active unit stays bound.
    int CreateTexture(ST_SIZE size, int format, int flags);
    // Copies height rows of stride bytes (at most one row pitch each) through
    // the pixel buffer into level 0; 0 without texture, pixel buffer or pixels.
    int UploadPixels(const void* pixels, int stride);
    // Frees the GL objects and drops the sampler reference; empties the record.
    void DestroyTexture();
    // Samples red where blue is stored and the reverse (for blue-first
    // pictures), or as stored; nothing without a texture.
    void SetRedBlueSwapped(bool swapped);

    bool Exists() const { return m_nName != 0; }
    // Bytes per row in the pixel buffer: rows padded to 4 bytes.
    int GetRowPitch() const;

    uint32_t m_nTarget;
    int32_t m_nFlags = 0;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    uint32_t m_nName = 0;
    uint32_t m_nPixelBuffer = 0;
    uint32_t m_nPixelType;
    uint32_t m_nDataFormat;
    uint32_t m_nInternalFormat;
    int32_t m_nFormat = 0;
    // The sampler last applied (a counted reference), or null.
    CVXRGLSampler* m_pSampler = nullptr;

private:
    void Reset();
};
