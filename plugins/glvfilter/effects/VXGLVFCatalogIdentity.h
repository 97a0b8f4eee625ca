// Catalogue classes whose values can leave the picture as it is. Their
// sources test for those values and return the input unchanged, but a
// software rasteriser has no branch on a uniform: it runs the skipped side for
// every block of pixels, masked. At those values the class therefore draws
// with a pass-through source that reads the input exactly as the full source
// returns it, so the picture stays the same byte for byte while the work of
// the skipped side goes. The variant (CVXGLVFEffect::GetVariant) tells the
// chain which of the two sources the values need.
#pragma once

class CVXGLVFCatalogEffect;

struct STVXGLVF_IDENTITY_ROW {
    int typeId;
    // Whether the current values take the source's own early return; it
    // repeats the source's test on the values as they are uploaded.
    bool (*leavesPicture)(const CVXGLVFCatalogEffect& effect);
    // The pass-through source: the full source's input read and its return.
    const char* source;
};

// The row of typeId, or null when the class has no pass-through.
const STVXGLVF_IDENTITY_ROW* VXGLVF_FindIdentityRow(int typeId);

// Whether classes with a row draw through their pass-through at values that
// leave the picture (on by default). Off, every class compiles its full
// source; the benchmark's byte check and the tests compare both.
void VXGLVF_SetPassThroughSources(bool on);
bool VXGLVF_PassThroughSources();
