// The generated backgrounds and shapes as rows derived from the effect
// records (VXGLVFCatalogRows.cpp): an identifier, the catalogue class it
// builds, the defaults its init callback sets in order and what its
// get-image callback reads per frame (VXGLVFGeneratorPart.h). One family of
// callbacks runs every row (VXGLVFGeneratorService.cpp); a hook names the
// few rows whose work is more than their reads (clocks, pie chart, value
// constructors). Immutable: any thread may read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// The uniforms a hook sets besides the reads, by name, in the order of
// STVXGLVF_GEN_UNIFORMS::hook.
inline constexpr std::array<const char*, 12> kVXGLVFPieChartUniforms = {
    "u_value1", "u_value2", "u_value3", "u_value4", "u_value5", "u_value6",
    "u_value7", "u_value8", "u_value9", "u_value10", "u_show_chart", "u_animated"};
inline constexpr std::array<const char*, 5> kVXGLVFClockUniforms = {"time_speed", "u_Hour", "u_Minute",
                                                                    "u_Seconds", "u_Second"};
inline constexpr std::array<const char*, 3> kVXGLVFValueCtorUniforms = {"u_line_thickness", "u_color1",
                                                                        "u_amount"};
std::span<const char* const> VXGLVF_GenHookUniformNames(EVXGLVF_GEN_HOOK hook);

// A generator row's uniforms as indexes among its class's values (-1: the
// class has none of that name), resolved once so that frames compare no
// names: each read's, the picture size's ("u_resolution") and its hook's.
struct STVXGLVF_GEN_UNIFORMS {
    std::span<const int16_t> reads;
    int16_t resolution = -1;
    std::span<const int16_t> hook;
};
// Resolved with the filter rows' reads (VXGLVF_ResolveReads); a row that is
// none of the lists' gets empty spans.
const STVXGLVF_GEN_UNIFORMS& VXGLVF_GenUniforms(const STVXGLVF_GEN_ROW& row);
// "identifier: uniform" for every named read whose uniform its class lacks
// (a hook's names differ between its classes: the clocks' seconds, the two
// value constructors').
std::vector<std::string> VXGLVF_UnresolvedGenUniforms();
