// CVXGLVFInput: base of the chain inputs that upload a CPU image (flat RGB(A)
// and planar YCbCr); adds what the chain asks of an input's output. Owned by
// its image record, then by the chain node; used on the rendering consumer
// thread under the manager mutex.
#pragma once

#include <memory>

#include "VXGLVFEffect.h"
#include "VXGLVFRendPool.h"

// Colour-space codes (primaries).
enum : int32_t {
    VXGLVF_CS_REC709 = 0, // also sRGB
    VXGLVF_CS_REC601_525 = 1,
    VXGLVF_CS_REC601_625 = 2,
    VXGLVF_CS_REC2020 = 3,
};

// Input options (SetInputOption).
enum : int {
    VXGLVF_OPT_NEEDS_MIPMAPS = 0,
    VXGLVF_OPT_OUTPUT_LINEAR_GAMMA = 1,
    // Set by the phase before each draw: 1 when every effect of the phase
    // reads at its pixel, so a plane of the phase's size is read at its
    // texel centres only.
    VXGLVF_OPT_POINT_READS = 2,
    // Set by the phase before each draw: 1 when the phase draws as for
    // pictures of earlier phases (GL's row order, bottom row first), so an
    // input it reads directly (stored top row first) reads its rows turned
    // over; so does an effect that uploads a picture of its own (the text
    // and picture motion). Inputs always drawn in a phase of their own
    // ignore it.
    VXGLVF_OPT_FLIP_ROWS = 3,
};

// A pooled texture an input holds: going out of scope gives it back.
struct CVXGLVFPoolReturn {
    CVXGLVFRendPool* pool = nullptr;
    void operator()(CVXGLVF2DTex* texture) const
    {
        if (pool)
            pool->Put2DTex(texture);
    }
};
using VXGLVFPooledTex = std::unique_ptr<CVXGLVF2DTex, CVXGLVFPoolReturn>;

class VX_API CVXGLVFInput : public CVXGLVFEffect {
public:
    int IsInput() const override { return 1; }
    int GetInputCount() const override { return 0; }
    // Grows size to the input's own size when that holds it on both sides.
    void FitSizeInto(STVXGLVF_SIZE& size) const override;
    // A non-zero size: whether it equals the input's; 0 × 0 becomes it.
    int MatchSize(STVXGLVF_SIZE& size) const override;

    virtual int CanSupplyMipmaps() const = 0;
    virtual int CanOutputLinearGamma() const = 0;
    virtual int GetColorSpace() const = 0;
    virtual int GetGammaCurve() const = 0;
    // True, with the colour the input's program would hand the chain at every
    // pixel, when its picture is one colour: a phase of this input alone then
    // clears its target to it instead of uploading and drawing the picture.
    virtual bool GetOneColour(float rgba[4])
    {
        (void)rgba;
        return false;
    }

    STVXGLVF_SIZE GetSize() const { return {m_nWidth, m_nHeight}; }

protected:
    CVXGLVFInput(uint32_t width, uint32_t height) : m_nWidth(width), m_nHeight(height) {}

    uint32_t m_nWidth;
    uint32_t m_nHeight;
};
