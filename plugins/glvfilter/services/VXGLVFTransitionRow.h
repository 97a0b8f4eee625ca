// The transition services as rows of data: an identifier, the catalogue
// class it builds (by type id), the manager counter its frame orders come
// from, the defaults its init callback sets (in order) and the form of its
// per-frame values. One family of callbacks runs every row
// (VXGLVFTransitionService.cpp). Immutable: any thread may read.
#pragma once

#include <cstdint>
#include <span>

#include "VXGLVFFilterRow.h"

// What a transition reads per frame and hands its class.
enum EVXGLVF_TRANS_FORM : uint8_t {
    // "reverse" negated as u_reverse, "direction.type" as u_direction_type
    // (int, or float where the class holds it so), the eased and clamped
    // progress as u_progress, and u_resolution where the class has it.
    EVXGLVF_TFORM_EASED,
    // "direction.type" as the blend mode or matte kind, u_reverse; no progress.
    EVXGLVF_TFORM_MODE,
    // As EASED with the three intensities, the progress neither eased nor
    // clamped.
    EVXGLVF_TFORM_DISPLACEMENT,
    // The mix weights: "mix" (or the progress) eased, clamped, turned by
    // "reverse", handed to the class's constructor.
    EVXGLVF_TFORM_FADE,
    // Nothing read: two inputs composited, no store.
    EVXGLVF_TFORM_OVERLAY,
};

struct STVXGLVF_TRANSITION_ROW {
    const char* id;
    int typeId; // catalogue class (VXGLVF_FindEffectRow)
    int counter; // manager frame-order counter
    EVXGLVF_TRANS_FORM form;
    bool linearAt2; // linear easing when "direction.type" is 2
    const STVXGLVF_FILTER_DEFAULT* defaults;
    int defaultCount;

    std::span<const STVXGLVF_FILTER_DEFAULT> Defaults() const { return {defaults, static_cast<size_t>(defaultCount)}; }
};

// The 39 transition rows, in registration order.
std::span<const STVXGLVF_TRANSITION_ROW> VXGLVF_TransitionRows();
