// Rendering one catalogue effect class through the real GL chain, as its
// service builds it, over pictures in memory: what contact sheets and the
// effects' look tests draw with. Needs the effects manager started and its
// context current on the calling thread (CVXGLVFContextLock).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "EffectDefaults.h"
#include "VXGLVFEffect.h"

class CVXGLVFChain;
class CVXGLVFEFParam;
class CVXGLVFManager;
class CVXGLVFProgramCache;
class CVXGLVFRendPool;
struct STVXGLVF_EFFECT_ROW;

// RGBA8, postmultiplied, top row first; encoded by the chain's output curve
// (sRGB unless a render names another).
struct STVXEFFECT_PICTURE {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// What the services set per frame: the transition's progress and the time in
// seconds (for "iTime" and "u_iTime").
struct STVXEFFECT_MOMENT {
    float progress = 0.5f;
    float time = 1.0f;
};

// Renders row over inputs (its input count of them: a then b for a
// transition) into a width x height picture. "u_resolution" becomes the output
// size, "u_progress", "iTime" and "u_iTime" come from moment, then values (by uniform
// name) are written where the service would write them. An empty picture and
// error when a value names no uniform of the row or the chain fails.
// outputCurve is the curve the chain encodes its output with
// (VXGLVF_GAMMA_*): the program's preview and export ask for BT.709.
STVXEFFECT_PICTURE VXRenderCatalogEffect(CVXGLVFManager* manager, CVXGLVFProgramCache* cache,
                                         const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values,
                                         std::span<const STVXEFFECT_PICTURE> inputs, int width, int height,
                                         STVXEFFECT_MOMENT moment, std::string& error,
                                         int outputCurve = VXGLVF_GAMMA_SRGB);

// The chain VXRenderCatalogEffect draws, kept for drawing again (benchmarks):
// the effect's value store outlives the chain that owns the effect.
struct STVXEFFECT_CHAIN {
    STVXEFFECT_CHAIN();
    ~STVXEFFECT_CHAIN();
    STVXEFFECT_CHAIN(STVXEFFECT_CHAIN&&) noexcept;
    STVXEFFECT_CHAIN& operator=(STVXEFFECT_CHAIN&&) noexcept;
    std::unique_ptr<CVXGLVFEFParam> store;
    std::unique_ptr<CVXGLVFChain> chain;
};

// Builds and compiles that chain with the row's and the inputs' flags less
// clearFlags (a one-phase chain without the own-phase flag 0x200, say); the
// inputs' pixels are uploaded at the first render. Empty chain and error on
// failure.
STVXEFFECT_CHAIN VXBuildCatalogChain(CVXGLVFRendPool* pool, CVXGLVFProgramCache* cache,
                                     const STVXGLVF_EFFECT_ROW& row, const VXEffectValues& values,
                                     std::span<const STVXEFFECT_PICTURE> inputs, int width, int height,
                                     STVXEFFECT_MOMENT moment, uint32_t clearFlags, std::string& error,
                                     int outputCurve = VXGLVF_GAMMA_SRGB);
