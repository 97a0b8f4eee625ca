// CVXGLVFYCbCrInput: a chain input that uploads a YCbCr image (three planes,
// Y plus interleaved CbCr, one interleaved texture, packed 4:2:2, or three
// planes whose chroma it interleaves as it uploads) into
// pooled textures and converts it to RGB with the format's matrix. Owned by
// its image record, then by the chain node; used on the rendering consumer
// thread under the manager mutex. The planes are not owned.
#pragma once

#include <cstdint>
#include <vector>

#include "VXGLVFYCbCrMatrix.h"
#include "VXGLVFYUVInput.h"

class VX_API CVXGLVFYCbCrInput : public CVXGLVFYUVInput {
public:
    enum Splitting : int32_t {
        kPlanar = 0,            // Y, Cb and Cr planes
        kSplitYAndCbCr = 1,     // Y plane and one interleaved CbCr plane
        kInterleaved = 2,       // one texture of Y, Cb, Cr texels
        kPacked422 = 3,         // one texture of Y0 Cb Y1 Cr texels (MLT's 4:2:2)
        // Y, Cb and Cr planes handed in, Cb and Cr uploaded as one texture of
        // pairs (then drawn as kSplitYAndCbCr): a read of both is one fetch
        // where the planes take two, each costing a software renderer about
        // as much as the other, for a copy of the chroma on the CPU.
        kPlanarCbCrTogether = 4,
    };
    static constexpr int kTypeId = 20;

    CVXGLVFYCbCrInput(const STVXGLVF_YCBCR_FORMAT& format, int32_t colorSpace, int32_t gammaCurve,
                      uint32_t width, uint32_t height, int32_t splitting, uint32_t componentType,
                      CVXGLVFRendPool* pool);
    ~CVXGLVFYCbCrInput() override;

    int GetTypeId() const override { return kTypeId; }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_BLANK; }
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    void SetInputOption(int option, int value) override;

    int CanSupplyMipmaps() const override { return m_nSplitting == kInterleaved; }
    int CanOutputLinearGamma() const override { return 0; }
    int GetColorSpace() const override { return m_nColorSpace; }
    int GetGammaCurve() const override { return m_nGammaCurve; }

    void SetPixelData(const uint8_t* const* planes, int count) override;
    void ReleaseTextures() override;

    const STVXGLVF_YCBCR_FORMAT& GetFormat() const { return m_format; }
    int GetTextureCount() const { return m_nTextures; }
    // Chroma sampling offsets as the last SetGLState computed them.
    const float* GetCbOffset() const { return m_cbOffset; }
    const float* GetCrOffset() const { return m_crOffset; }

    // The sampling offset of chroma sited at position (0..1 within a
    // subsampled texel) with factor subsampling on a plane of planeSize.
    static float ChromaOffset(float position, int subsampling, uint32_t planeSize);

private:
    struct Plane {
        uint32_t width = 0;
        uint32_t height = 0;
        int32_t rowLength = 0;
        const uint8_t* pixels = nullptr;
    };

    uint32_t PlaneFormat(int plane) const;
    uint32_t PlaneClientFormat(int plane) const;
    // 4:2:0 chroma in planes of its own, sited as decoders hand it out (left
    // of each two columns, between each two rows): one sample to each 2 x 2
    // block of luma, whose reads a phase drawn halved works out from the
    // samples around the block.
    bool ChromaPerBlock() const;
    // Cb and Cr in one texture of pairs, as handed in or interleaved here.
    bool CbCrTogether() const { return m_nSplitting == kSplitYAndCbCr || m_nSplitting == kPlanarCbCrTogether; }
    // The pairs of the Cb and Cr planes, for kPlanarCbCrTogether.
    const void* InterleaveChroma();

    int32_t m_nColorSpace;
    int32_t m_nGammaCurve;
    STVXGLVF_YCBCR_FORMAT m_format;
    int32_t m_nSplitting;
    int32_t m_bNeedsMipmaps = 0;
    int32_t m_bPointReads = 0; // VXGLVF_OPT_POINT_READS, for the next draw
    int32_t m_bFlipRows = 0;   // VXGLVF_OPT_FLIP_ROWS, for the next draw
    uint32_t m_nComponentType;
    CVXGLVFRendPool* m_pPool; // not owned
    int32_t m_nUnitY = 0;
    double m_matrix[9] = {};
    int m_nTextures;
    VXGLVFPooledTex m_textures[3];
    Plane m_planes[3];
    std::vector<uint8_t> m_cbcr; // the interleaved chroma's rows, kept for the next picture
    int32_t m_nUnitSV1 = 0;
    int32_t m_nUnitSV2 = 0;
    float m_offset[3] = {};
    float m_cbOffset[2] = {};
    float m_crOffset[2] = {};
    // Luma's texture coordinates to chroma's: 1 but for an odd size, whose
    // chroma plane holds half a sample more than half the luma.
    float m_cbCrScale[2] = {1.0f, 1.0f};
};
