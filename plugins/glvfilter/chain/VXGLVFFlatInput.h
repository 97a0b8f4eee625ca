// CVXGLVFFlatInput: a chain input that uploads an interleaved RGB, RGBA or
// one-channel CPU image into a pooled texture (sampler "Tex"), once per new
// pixel pointer, or once for a picture unchanged between frames. Owned by its image record, then by the chain node; used on
// the rendering consumer thread under the manager mutex. The pixels are not
// owned: the frame keeps them alive while the chain renders.
#pragma once

#include "VXGLVFInput.h"

class VX_API CVXGLVFFlatInput : public CVXGLVFInput {
public:
    enum PixelFormat : int32_t {
        kRGB = 0,
        kRGBAPremultiplied = 1,
        kRGBAPostmultiplied = 2,
        kRed = 6,
    };
    enum Fixup : int32_t {
        kFixNone = 0,
        kFixSwapRB = 1,
        kFixRedToGrey = 2,
    };
    static constexpr int kTypeId = 12;

    // componentType: GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT, GL_HALF_FLOAT or GL_FLOAT.
    CVXGLVFFlatInput(int32_t pixelFormat, int32_t fixup, uint32_t componentType, uint32_t width,
                     uint32_t height, CVXGLVFRendPool* pool);

    int GetTypeId() const override { return kTypeId; }
    int GetAlphaHandling() const override;
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    void SetInputOption(int option, int value) override;

    int CanSupplyMipmaps() const override { return 1; }
    int CanOutputLinearGamma() const override;
    int GetColorSpace() const override { return m_nColorSpace; }
    int GetGammaCurve() const override { return m_nGammaCurve; }
    // 8-bit pictures only; the answer is kept until new pixels come.
    bool GetOneColour(float rgba[4]) override;
    // The box (left, top, right, bottom, rows top first) outside of which
    // every pixel is transparent black (all its bytes 0): 8-bit pictures
    // with alpha only; kept until new pixels come.
    bool GetClearBox(int32_t box[4]);
    // Changes with each upload and with how the texture is read.
    uint64_t GetContentStamp() const override;

    // New pixels (rows of the image width); the next SetGLState uploads them.
    // A serial (non-zero) names what they show: the same pixels under the
    // serial of the last upload keep its texture.
    void SetPixelData(const void* pixels, uint64_t serial = 0);

    int32_t GetPixelFormat() const { return m_nPixelFormat; }
    uint32_t GetComponentType() const { return m_nComponentType; }
    int32_t GetFixup() const { return m_nFixup; }
    int32_t GetOutputLinearGamma() const { return m_bOutputLinearGamma; }

private:
    uint32_t InternalFormat() const;
    uint32_t ClientFormat() const;

    uint32_t m_nComponentType;
    int32_t m_bNeedsMipmaps = 0;
    int32_t m_bMipmapsMade = 0; // by the upload of m_texture
    uint64_t m_nUploads = 0;
    bool m_bNearest = false; // how the last SetGLState bound m_texture
    int32_t m_bOutputLinearGamma = 0;
    int32_t m_nColorSpace = VXGLVF_CS_REC709;
    int32_t m_nGammaCurve = VXGLVF_GAMMA_REC709;
    int32_t m_nPixelFormat;
    int32_t m_nFixup;
    int32_t m_nTexUnit = 0;
    int32_t m_bFlipRows = 0; // VXGLVF_OPT_FLIP_ROWS, for the next draw
    int32_t m_bPointReads = 0; // VXGLVF_OPT_POINT_READS, for the next draw
    CVXGLVFRendPool* m_pPool; // not owned
    VXGLVFPooledTex m_texture;
    int32_t m_nRowLength;
    const void* m_pPixels = nullptr;
    uint64_t m_nSerial = 0; // of m_pPixels, 0 unknown
    int32_t m_nOneColour = -1; // for m_pPixels: -1 not asked yet, 0 no, 1 m_oneColour
    float m_oneColour[4] = {};
    int32_t m_nClearBox = -1; // for m_pPixels: -1 not asked yet, 0 none, 1 m_clearBox
    int32_t m_clearBox[4] = {};
};
