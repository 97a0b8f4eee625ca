// The track overlay without GL for a clip that needs nothing but its size:
// its pending chain holds only the normalisers' resample and placement over
// its own opaque picture. libswscale scales that picture straight into the
// format asked, at its place in the output; what the clip leaves uncovered
// is the colour of the uniform track under it (the base track), cleared at
// the output's size. A preview's RGB picture of a Y'CbCr clip is scaled in
// Y'CbCr and converted after (or, at one size, with bilinear chroma): a
// third to a half of the one step's time. Anything else (an effect, a key-framed motion, a
// picture with transparency, a track with pictures under a letterboxed clip)
// stays in the GL chain. Also, for an export's transition filter, a chain
// input's picture scaled to the output on the CPU where only its size waits
// on it. Consumer threads.
#pragma once

#include <cstdint>

#include <framework/mlt.h>

class CVXGLVFImgData;

// What the overlay of b over a needs to be done on the CPU.
struct STVXGLVF_CPU_OVERLAY {
    const uint8_t* pixels = nullptr; // b's kept picture (the frame owns it)
    mlt_image_format sourceFormat = mlt_image_none;
    int sourceWidth = 0, sourceHeight = 0;
    bool blueFirst = false;          // the kept bytes lie B, G, R(, A)
    int left = 0, top = 0, width = 0, height = 0; // b's place in the output
    bool clear = false;              // the output around b is cleared to base
    mlt_color base = {0, 0, 0, 255};
};

// True when b's picture (as its own fetch in the chain format answered) is an
// opaque picture with at most a resample and a placement pending, placed
// inside the width x height output, and either fills the output or lies over
// a uniform opaque colour track a; plan then says how. asked must be a CPU
// format. Reads the frames' pending records without taking them. False
// always while the environment's "VXGLVF_GL_SCALE" is 1.
bool VXGLVF_PlanCpuOverlay(mlt_frame a, const uint8_t* imageA, mlt_frame b, const uint8_t* imageB,
                           mlt_image_format asked, int width, int height, STVXGLVF_CPU_OVERLAY& plan);

// Makes a's picture the overlay planned: width x height in the format asked,
// tagged with b's colour properties. 0, or 1 (a unchanged) without memory
// or a scaler.
int VXGLVF_RunCpuOverlay(mlt_frame a, mlt_frame b, const STVXGLVF_CPU_OVERLAY& plan, mlt_image_format asked,
                         int width, int height, uint8_t** image, mlt_image_format* format);

// True when handle is one of the filters attached to the frame's clip (its
// producer or cut parent), found by address: nothing is read through a
// handle that is no service.
bool VXGLVF_AttachedFilter(mlt_frame frame, const void* handle);

// True when the picture kept for b under record is opaque: a format without
// alpha, or RGBA whose every pixel is opaque; nor has the frame an alpha mask.
bool VXGLVF_OpaqueKeptPicture(mlt_frame b, const CVXGLVFImgData& record);

// When frame's picture (handle, as its fetch in the chain format answered)
// waits on nothing but the normalisers' resample and a placement that fills
// the width x height output, and is an opaque picture of another size: scales
// the kept Y'CbCr picture to width x height in its own format on the CPU (as
// the track overlay scales a clip), makes it the frame's chain input and
// answers the frame's own picture handle; the normalisers' pending passes go
// with the frame unused. Any other picture, or while the environment's
// "VXGLVF_GL_SCALE" is 1: handle unchanged. Under the manager's mutex.
uint8_t* VXGLVF_ScaleChainInput(mlt_frame frame, uint8_t* handle, int width, int height);

// In a preview, a's picture made b's opaque 8-bit Y'CbCr picture (handle
// imageB, its fetch in the chain format) that fills the width x height
// frame, in RGB or RGBA asked, through the overlay's cheaper preview
// conversion. False, a unchanged, for any other picture or format and in an
// export.
bool VXGLVF_PreviewRgbCover(mlt_frame a, mlt_frame b, const uint8_t* imageB, mlt_image_format asked, int width,
                            int height, uint8_t** image, mlt_image_format* format);
