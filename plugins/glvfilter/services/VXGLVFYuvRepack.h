// Planar 4:2:0 Y'CbCr to the encoder's packed 4:2:2 (Y0 Cb Y1 Cr) on the CPU,
// for the pictures of clips that need no GL on their way to an export. Each
// chroma row serves the two picture rows it was sampled for, as swscale's
// unscaled converter repeats it; the framework's converter asks swscale for
// full chroma interpolation with accurate rounding instead, which takes its
// scaling path: a filtered pass over every plane of every 1080p frame, a
// third of the CPU an export of one clip spends outside the encoder. The
// encoder's 4:2:0 then averages the two repeated rows back into the source's
// own chroma. Any thread.
#pragma once

#include <cstdint>

#include <framework/mlt.h>

// Packs the 4:2:0 picture of width x height at source (the layout of
// VXGLVF_Yuv420Planes) into target (width * 2 bytes a row); width must be
// even.
void VXGLVF_PackYuv420(const uint8_t* source, int width, int height, uint8_t* target);

// Converts frame's 4:2:0 picture (*image, *format mlt_image_yuv420p) to
// packed 4:2:2 when it can keep the Y'CbCr as it is: an even width and the
// range the consumer asks for. The frame then holds the new picture, and
// *image and *format name it. False, with nothing changed, otherwise.
bool VXGLVF_RepackYuv420(mlt_frame frame, uint8_t** image, mlt_image_format* format);
