// GL textures of the effect chain: CVXGLVFTexture (name, size, unit), the
// output frame texture CVXGLVFFrmTex and the pooled intermediate texture
// CVXGLVF2DTex (both made and deleted by the render pool), and the effect
// texture CVXGLVFXTexture owned by the effect that uses it (noise, weights,
// bitmaps). Used with the GL context current under the manager mutex.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLVFEffect.h"

class CVXGLVFFrmBuffer;

// The pixel format of internalFormat for uploads (BGR order when bgr is set);
// *type receives the pixel type, left unchanged for formats not listed.
uint32_t VXGLVF_PixelFormatFor(uint32_t internalFormat, int bgr, uint32_t* type);
// Bytes per texel of internalFormat; 0 when unknown.
uint32_t VXGLVF_BytesPerTexel(uint32_t internalFormat);

class CVXGLVFTexture {
public:
    CVXGLVFTexture() = default;
    CVXGLVFTexture(const CVXGLVFTexture&) = delete;
    CVXGLVFTexture& operator=(const CVXGLVFTexture&) = delete;
    // Deletes the GL texture.
    virtual ~CVXGLVFTexture();

    // Binds to GL_TEXTURE_2D of the active unit when on, else unbinds.
    virtual void Bind(int on);
    virtual void SetOwner(CVXGLVFFrmBuffer* frameBuffer) { (void)frameBuffer; }

    STVXGLVF_SIZE GetSize() const { return {m_nWidth, m_nHeight}; }

    uint32_t m_nName = 0;
    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
    int32_t m_nUnit = 0;
};

// The RGBA8 texture a chain renders a frame into.
class CVXGLVFFrmTex : public CVXGLVFTexture {
public:
    // Makes the texture (the active unit keeps its binding); false when GL
    // gives no name.
    bool Create(uint32_t width, uint32_t height);
    void Bind(int on) override;

    // The name of the picture a chain drew into it last (CVXGLVFChain::
    // RenderToTarget), 0 unknown.
    uint64_t m_nContent = 0;
};

// A pooled texture (intermediate results and input uploads).
class CVXGLVF2DTex : public CVXGLVFTexture {
public:
    ~CVXGLVF2DTex() override;

    // Makes the texture, from tightly packed R, G, B(, A) rows when data is
    // given; the active unit keeps its binding. false when GL gives no name.
    bool Create(const STVXGLVF_SIZE& size, uint32_t internalFormat, const void* data);
    // The base level, and every smaller level once mipmaps were made.
    uint64_t ByteSize() const;
    void Bind(int on) override;
    void SetOwner(CVXGLVFFrmBuffer* frameBuffer) override { m_pOwner = frameBuffer; }
    // Binds the texture on unit, filtered linearly (from the nearest
    // mipmap level with mipmaps), or nearest when it is read only at its
    // texel centres, where a linear read gives the texel itself.
    void BindAt(int unit, int mipmaps, bool nearest = false);
    // Uploads the whole texture from data rows of rowLength pixels.
    void Upload(int unit, int mipmaps, const void* data, int rowLength, bool nearest = false);
    // Makes the smaller levels from the base level of the bound texture.
    void GenerateMipmaps();

    CVXGLVFFrmBuffer* m_pOwner = nullptr; // not owned
    int32_t m_nInternalFormat = -1;
    uint32_t m_nPixelType;
    uint32_t m_nPixelFormat;
    bool m_bMipmapped = false; // its smaller levels exist (they stay allocated)

    CVXGLVF2DTex();
};

// A texture an effect owns (noise, weights, bitmaps).
class CVXGLVFXTexture {
public:
    // bgr: the data handed in has blue first. Making it leaves the active
    // unit's binding alone.
    CVXGLVFXTexture(uint32_t internalFormat, int repeat, int bgr, int linear);
    CVXGLVFXTexture(const CVXGLVFXTexture&) = delete;
    CVXGLVFXTexture& operator=(const CVXGLVFXTexture&) = delete;
    virtual ~CVXGLVFXTexture();

    void Allocate(const STVXGLVF_SIZE& size, const void* data);
    // Binds on unit and uploads data of pixelType; a new internal format or
    // size re-specifies the texture, a new type alone just takes effect.
    void Upload(int unit, const STVXGLVF_SIZE& size, uint32_t internalFormat, uint32_t pixelType,
                const void* data);

    uint32_t m_nName = 0;
    uint32_t m_nInternalFormat;
    uint32_t m_nPixelFormat;
    uint32_t m_nPixelType;
    STVXGLVF_SIZE m_size;
    int32_t m_nUnit = -1;
    int m_nBgr; // pixel formats of later internal formats keep this order
};
