// The plain filter services as rows derived from the effect records
// (VXGLVFCatalogRows.cpp): an identifier, the class it builds, the defaults
// its init callback sets and what its get-image callback reads per frame
// into which uniform. One family of callbacks runs every row
// (VXGLVFFilterService.cpp); a hook names the few rows whose work is more
// than their reads. Immutable: any thread may read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "VXGLVFCatalogRow.h"

struct STVXGLVF_FILTER_ROW {
    const char* id = nullptr;
    const STVXGLVF_EFFECT_ROW* effect = nullptr; // the class it builds
    int typeId = 0;
    std::span<const STVXGLVF_FILTER_DEFAULT> defaults = {};
    std::span<const STVXGLVF_FILTER_READ> reads = {};
    EVXGLVF_FILTER_HOOK hook = EVXGLVF_FHOOK_NONE;

    std::span<const STVXGLVF_FILTER_DEFAULT> Defaults() const { return defaults; }
    std::span<const STVXGLVF_FILTER_READ> Reads() const { return reads; }
};
// How many plain filters there are: the records hold that many (checked
// where they are derived).
inline constexpr size_t kVXGLVFFilterCount = 198;

// The 198 plain filter rows, in record order.
std::span<const STVXGLVF_FILTER_ROW> VXGLVF_FilterRows();
// The 200 identifiers of the filter list, in registration order (the rows'
// and "VXGLVF.Saturation" and "VXGLVF.Shape.Mask.Blur").
std::span<const char* const> VXGLVF_FilterOrder();
// The row of id among the plain rows, or null.
const STVXGLVF_FILTER_ROW* VXGLVF_FindFilterRow(const char* id);
// The core saturation filter's row ("ivalue", key frame "level" ÷ 100 → "Level").
const STVXGLVF_FILTER_ROW& VXGLVF_SaturationRow();
// Resolves every row's reads to the indexes of their uniforms (at module
// registration; later calls find them done).
void VXGLVF_ResolveReads();
// The index of each read's uniform among the values of the row's class, in
// read order; -1 where the class has no such uniform.
std::span<const int16_t> VXGLVF_ReadUniforms(const STVXGLVF_FILTER_ROW& row);
// "identifier: uniform" for every read whose uniform its class lacks.
std::vector<std::string> VXGLVF_UnresolvedReads();
