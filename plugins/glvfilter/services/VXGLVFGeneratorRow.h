// The generated backgrounds and shapes as rows derived from the effect
// records (VXGLVFCatalogRows.cpp): an identifier, the catalogue class it
// builds, the defaults its init callback sets in order and what its
// get-image callback reads per frame (VXGLVFGeneratorPart.h). One family of
// callbacks runs every row (VXGLVFGeneratorService.cpp); a hook names the
// few rows whose work is more than their reads (clocks, pie chart, value
// constructors). Immutable: any thread may read.
#pragma once

#include <cstdint>
#include <span>

#include "VXGLVFCatalogRow.h"

struct STVXGLVF_GEN_ROW {
    const char* id = nullptr;
    const STVXGLVF_EFFECT_ROW* effect = nullptr; // the class it builds
    int typeId = 0;
    std::span<const STVXGLVF_GEN_DEFAULT> defaults = {};
    std::span<const STVXGLVF_GEN_READ> reads = {};
    int readCount = 0; // reads.size(), for the service's bound
    EVXGLVF_GEN_HOOK hook = EVXGLVF_GHOOK_NONE;
    uint8_t flags = 0; // EVXGLVF_GEN_FLAG

    std::span<const STVXGLVF_GEN_DEFAULT> Defaults() const { return defaults; }
    std::span<const STVXGLVF_GEN_READ> Reads() const { return reads; }
};

// The 32 background rows and the 24 shape rows, in registration order.
std::span<const STVXGLVF_GEN_ROW> VXGLVF_BackgroundRows();
std::span<const STVXGLVF_GEN_ROW> VXGLVF_ShapeRows();
// "VXGLVF.Shape.Mask.Blur" (registered by the filter list).
const STVXGLVF_GEN_ROW& VXGLVF_MaskBlurRow();
