// Rendering one catalogue effect class through the real GL chain, as its
// service builds it, over pictures in memory: what contact sheets and the
// effects' look tests draw with. Needs the effects manager started and its
// context current on the calling thread (CVXGLVFContextLock).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "EffectDefaults.h"

class CVXGLVFManager;
class CVXGLVFProgramCache;
struct STVXGLVF_EFFECT_ROW;

// RGBA8, postmultiplied, sRGB-encoded, top row first.
struct STVXEFFECT_PICTURE {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// What the services set per frame: the transition's progress and the time in
// seconds (for "iTime").
struct STVXEFFECT_MOMENT {
    float progress = 0.5f;
    float time = 1.0f;
};

// Renders row over inputs (its input count of them: a then b for a
// transition) into a width x height picture. "u_resolution" becomes the output
// size, "u_progress" and "iTime" come from moment, then values (by uniform
// name) are written where the service would write them. An empty picture and
// error when a value names no uniform of the row or the chain fails.
STVXEFFECT_PICTURE VXRenderCatalogEffect(CVXGLVFManager* manager, CVXGLVFProgramCache* cache,
                                         const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values,
                                         std::span<const STVXEFFECT_PICTURE> inputs, int width, int height,
                                         STVXEFFECT_MOMENT moment, std::string& error);
