// Values a few catalogue classes derive from their named uniforms once per
// draw, on the CPU: a software rasteriser runs every uniform-only expression
// of a source again for each block of pixels, so work such as a black-body
// fit or a colour conversion of a uniform colour is done here instead and
// handed to the source as one float array, "u_derived" (VXPFIX_u_derived in
// the source). The named uniforms stay bound as the catalogue lists them.
#pragma once

#include "VXGLVFEffect.h"

class CVXGLVFCatalogEffect;

struct STVXGLVF_DERIVED_ROW {
    int typeId;
    int count; // floats in the array, at most kMaxDerived
    // The named values the function reads (each one changes the array).
    const char* const* reads;
    int readCount;
    // Fills out[0..count) from the effect's current values for an output of
    // the given size.
    void (*compute)(CVXGLVFCatalogEffect& effect, const STVXGLVF_SIZE& output, float* out);
};

constexpr int kVXGLVFMaxDerived = 12;
constexpr const char* kVXGLVFDerivedName = "u_derived";

// The derived values of typeId, or null when the class has none.
const STVXGLVF_DERIVED_ROW* VXGLVF_FindDerivedRow(int typeId);
