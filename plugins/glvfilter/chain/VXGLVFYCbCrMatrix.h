// The YCbCr format of a planar input and the matrix and offsets that turn
// its samples into RGB. Pure; any thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"

// Luma coefficient sets.
enum EVXGLVF_LUMA : int32_t {
    EVXGLVF_LUMA_REC601 = 0,
    EVXGLVF_LUMA_REC709 = 1,
    EVXGLVF_LUMA_REC2020 = 2,
};

// Held by the YCbCr input and copied into its image record, which finds the
// planes with it.
struct STVXGLVF_YCBCR_FORMAT {
    int32_t lumaCoefficients = EVXGLVF_LUMA_REC601;
    int32_t fullRange = 0;
    int32_t numLevels = 0; // 0 means 256
    int32_t chromaSubsamplingX = 1;
    int32_t chromaSubsamplingY = 1;
    float cbPositionX = 0.5f;
    float cbPositionY = 0.5f;
    float crPositionX = 0.5f;
    float crPositionY = 0.5f;
};

// Fills offsets (subtracted from the samples first) and the YCbCr-to-RGB
// matrix (nine doubles, column by column). pixelType is the GL component type
// of the planes: GL_UNSIGNED_SHORT folds the scale from the format's levels to
// 16 bits into both. An unknown coefficient set gives the identity and zero
// offsets, with a log line.
VX_API void VXGLVF_ComputeYCbCrMatrix(const STVXGLVF_YCBCR_FORMAT& format, float offsets[3],
                                      double matrix[9], uint32_t pixelType);
