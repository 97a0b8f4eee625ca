// CVXGLVFYuvPass: the chain's last phase for an encoder that takes YCbCr.
// For planar 4:2:0 two draws turn the chain's RGBA output texture into the
// three planes (luma at full size; Cb and Cr at half size in both
// directions, each the mean of its 2 x 2 pixels); for packed 4:2:2 (the
// framework's "yuv422", Y0 Cb Y1 Cr) one draw writes a texel per pixel pair,
// chroma the pair's mean. The bytes are read back straight into the
// caller's picture: 1.5 or 2 bytes a pixel instead of 4, and no
// RGBA-to-YCbCr conversion on the CPU. Alpha is not read: the planes carry the colour as a
// CPU conversion of the RGBA picture would. Packed 4:2:2 may instead end the
// chain's last phase itself (BeginPackedPhase): no RGBA picture, no draw of
// the pass's own. Owned by the render object; used
// under the manager mutex with the GL context current.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <framework/mlt.h>

#include "VXDefs.h"

// The YCbCr the encoder wants: its matrix (a framework colour space number,
// 601 or 709) and range.
struct STVXGLVF_YUV_SPACE {
    int32_t colorspace = 709;
    bool fullRange = false;
};

// The space the framework's CPU converter gives a frame's YCbCr picture:
// the matrix of the profile the frame's producer renders in, and full range
// only where the consumer asks for it ("consumer.color_range").
VX_API STVXGLVF_YUV_SPACE VXGLVF_EncoderSpace(mlt_frame frame);

// The planes of a framework 4:2:0 picture of width x height at image, as its
// CPU converter lays them out and encoders read them: Y, then Cb and Cr of
// (width + 1) / 2 x (height + 1) / 2, each row packed (an odd size rounds
// chroma up). mlt_image_format_planes of framework 7.12 does not agree (it
// puts Cr elsewhere), nor does mlt_image_format_size for odd sizes: the
// picture's bytes are VXGLVF_Yuv420Size.
VX_API void VXGLVF_Yuv420Planes(uint8_t* image, int width, int height, uint8_t* planes[3], int strides[3]);
VX_API int VXGLVF_Yuv420Size(int width, int height);
// The bytes of a framework picture of format (mlt_image_format) and size laid
// out by the same rule: 4:2:0 as above, packed 4:2:2 in rows of (width + 1)
// / 2 pairs (FFmpeg's YUYV), anything else as mlt_image_format_size.
VX_API int VXGLVF_ImageSize(int format, int width, int height);

class CVXGLVFYuvPass {
public:
    CVXGLVFYuvPass() = default;
    CVXGLVFYuvPass(const CVXGLVFYuvPass&) = delete;
    CVXGLVFYuvPass& operator=(const CVXGLVFYuvPass&) = delete;
    virtual ~CVXGLVFYuvPass();

    // True for the colour spaces the pass has a matrix for.
    static bool Supports(const STVXGLVF_YUV_SPACE& space);

    // Converts the RGBA texture source (width x height, GL's row order: the
    // picture's top row last) into planes[0..2] (Y, Cb, Cr; rows top first,
    // strides[i] bytes apart; the chroma planes as VXGLVF_Yuv420Planes). False, with the planes
    // unspecified, when a GL object cannot be made.
    bool Convert(uint32_t source, int width, int height, const STVXGLVF_YUV_SPACE& space, uint8_t* const planes[3],
                 const int strides[3]);
    // Converts it into packed 4:2:2 at image (width * 2 bytes a row, rows top
    // first); width must be even. False as Convert.
    bool ConvertPacked(uint32_t source, int width, int height, const STVXGLVF_YUV_SPACE& space, uint8_t* image);
    // The bytes of the targets' stores as GL holds them (for tests).
    uint64_t GetTargetBytes() const;

    // Packed 4:2:2 drawn by the chain's last phase itself, one fragment a
    // pixel pair (no RGBA picture and no pass of its own): makes the packed
    // target for width x height (even) and gives its frame buffer and the
    // text that ends the phase's program (the matrix and the pair's step as
    // constants, then main: each pixel rounded to the 8-bit levels an RGBA
    // target would have stored, then converted as ConvertPacked does). The
    // phase must draw with its rows turned over (top row at y = 0) into a
    // viewport of width / 2 x height. False when a GL object cannot be made.
    bool BeginPackedPhase(int width, int height, const STVXGLVF_YUV_SPACE& space, uint32_t* frameBuffer,
                          std::string* footer);
    // Reads what the phase drew into image as ConvertPacked lays it out.
    void ReadPackedPhase(uint8_t* image);

private:
    static constexpr int kTextures = 4;
    // Programs kept: the five of a size and space (luma and chroma at four
    // samples a texel and one, packed 4:2:2), and those of another.
    static constexpr size_t kKeptPrograms = 10;
    bool Ready();
    // The program of pass (0 luma, 1 chroma, 2 packed 4:2:2) with samples a
    // texel, the matrix of Begin and the size written in as constants; 0
    // when it cannot be made.
    uint32_t Program(int pass, int samples);
    // Binds the source and works out the matrix for a picture of width x
    // height, keeping the caller's frame buffer and viewport for End.
    bool Begin(uint32_t source, int width, int height, const STVXGLVF_YUV_SPACE& space, bool packed);
    // Works out the matrix rows of space into m_rows; false for a space
    // without a matrix.
    bool SetMatrix(const STVXGLVF_YUV_SPACE& space);
    // The matrix rows as constants of a program.
    std::string RowConstants() const;
    void End();
    // Sizes the targets of one layout (planar or packed) for a picture of
    // width x height, the other layout's to a texel (a store is memory
    // whether it is drawn or not); false on failure.
    bool Size(int width, int height, bool packed);
    // Draws one plane pass (its program, the matrix of Begin) into the frame
    // buffer's attachments and reads each back into its plane.
    bool Draw(int pass, int samplesPerTexel, int targetWidth, int targetHeight, uint8_t* const planes[2],
              const int strides[2], int planeCount);

    struct Linked {
        std::string text;
        uint32_t program = 0;
    };
    std::vector<Linked> m_linked; // newest first
    uint32_t m_nVertex = 0;
    float m_rows[3][4] = {}; // the luma, Cb and Cr rows of the matrix, offset last
    uint32_t m_nVertexArray = 0;
    uint32_t m_nFrameBuffer = 0;
    uint32_t m_nSampler = 0; // nearest, for the source
    // Luma, Cb, Cr targets; four samples a texel where the plane's width
    // allows (RGBA8), else one (R8); the packed 4:2:2 target (RGBA8).
    uint32_t m_textures[kTextures] = {};
    int32_t m_nPreviousFrameBuffer = 0;
    int32_t m_viewport[4] = {};
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    bool m_bPacked = false; // the layout the targets are sized for
    bool m_bFailed = false;
};
